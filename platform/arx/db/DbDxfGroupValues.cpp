// Group-code ranges as the DXF format assigns them. Handles, names and texts are not checked:
// any text is a text, and a handle no object has reads as no reference.
#include "CodePage.h"
#include "DbDxfGroupValues.h"

#include <charconv>
#include <cmath>

namespace {

enum class Kind { Text, Real, Integer };

struct Range {
    int lowest;
    int highest;
    Kind kind;
};

Kind kindOf(int code)
{
    static const Range kRanges[] = {
        {10, 59, Kind::Real},       {60, 99, Kind::Integer},    {110, 149, Kind::Real},
        {160, 179, Kind::Integer},  {210, 239, Kind::Real},     {270, 299, Kind::Integer},
        {370, 389, Kind::Integer},  {400, 409, Kind::Integer},  {420, 429, Kind::Integer},
        {440, 459, Kind::Integer},  {460, 469, Kind::Real},     {1010, 1059, Kind::Real},
        {1060, 1071, Kind::Integer},
    };
    for (const Range& r : kRanges)
        if (code >= r.lowest && code <= r.highest)
            return r.kind;
    return Kind::Text;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The value is one number, blanks around it allowed. A number too small for a double reads as
// zero; one too large for it is not finite.
bool isFiniteNumber(const std::string& value)
{
    std::size_t begin = 0, end = value.size();
    while (begin < end && isBlank(value[begin]))
        ++begin;
    while (end > begin && isBlank(value[end - 1]))
        --end;
    if (begin < end && value[begin] == '+')
        ++begin;
    if (begin == end)
        return false;
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(value.data() + begin, value.data() + end, v);
    if (ptr != value.data() + end)
        return false;
    if (ec == std::errc::result_out_of_range)
        return value.find("e-") != std::string::npos || value.find("E-") != std::string::npos;
    return ec == std::errc() && std::isfinite(v);
}

} // namespace

namespace DbDxfGroupValues {

std::wstring problem(const AcDbDxfGroup& group)
{
    if (kindOf(group.code) == Kind::Text || isFiniteNumber(group.value))
        return {};
    return quoted(group.value) + L" is not a number (group code " + std::to_wstring(group.code) + L")";
}

bool holdsControlBytes(const std::string& line)
{
    for (char c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
            return true;
    return false;
}

std::wstring quoted(const std::string& value)
{
    const std::size_t kLongest = 40;
    std::string shown = value.substr(0, kLongest);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    std::wstring text = Utf8ToWideLossy(shown);
    for (wchar_t& c : text)
        if (c == 0xFFFD)
            c = L'?';
    return L"'" + text + (value.size() > kLongest ? L"...'" : L"'");
}

} // namespace DbDxfGroupValues
