// Group-code ranges as the DXF format assigns them. Names and texts are not checked (any text
// is a text), nor are references (a handle no object has reads as no reference); a record's own
// handle must be hexadecimal, or absent as in files that keep no handles.
#include "CodePage.h"
#include "DbDxfGroupValues.h"

#include <charconv>
#include <cmath>

namespace {

enum class Kind { Text, Real, Integer, Handle };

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
    if (code == 5 || code == 105)
        return Kind::Handle;
    for (const Range& r : kRanges)
        if (code >= r.lowest && code <= r.highest)
            return r.kind;
    return Kind::Text;
}

enum class Number { Finite, TooLarge, None };

// The value is one number, blanks around it allowed. A number too small for a double reads as
// zero; one too large for it is too large for every field.
Number numberIn(const std::string& value)
{
    const std::string_view text = DbDxfGroupValues::trimmed(value);
    std::size_t begin = 0;
    const std::size_t end = text.size();
    if (begin < end && text[begin] == '+')
        ++begin;
    if (begin == end)
        return Number::None;
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, v);
    if (ptr != text.data() + end)
        return Number::None;
    if (ec == std::errc::result_out_of_range) {
        const bool tiny = value.find("e-") != std::string::npos || value.find("E-") != std::string::npos;
        return tiny ? Number::Finite : Number::TooLarge;
    }
    return ec == std::errc() && std::isfinite(v) ? Number::Finite : Number::None;
}

// Empty for a finite number, else why the value is none.
std::wstring numberProblem(const AcDbDxfGroup& group, const std::wstring& code)
{
    switch (numberIn(group.value)) {
    case Number::Finite:
        return {};
    case Number::TooLarge:
        return DbDxfGroupValues::quoted(group.value) + L" is too large" + code;
    case Number::None:
        break;
    }
    return DbDxfGroupValues::quoted(group.value) + L" is not a number" + code;
}

// A finite number that is also written as a whole one: a sign and digits, no point or exponent
// (a fraction or "5e1" in an integer field would otherwise read as another number).
bool isWholeNumber(const std::string& value)
{
    std::string_view text = DbDxfGroupValues::trimmed(value);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Empty, as in files that keep no handles, or up to sixteen hexadecimal digits.
bool isHandle(const std::string& value)
{
    const std::string_view text = DbDxfGroupValues::trimmed(value);
    return text.size() <= 16 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

} // namespace

namespace DbDxfGroupValues {

std::wstring problem(const AcDbDxfGroup& group)
{
    const std::wstring code = L" (group code " + std::to_wstring(group.code) + L")";
    switch (kindOf(group.code)) {
    case Kind::Text:
        return {};
    case Kind::Handle:
        return isHandle(group.value) ? std::wstring() : quoted(group.value) + L" is not a handle" + code;
    case Kind::Real:
        return numberProblem(group, code);
    case Kind::Integer:
        if (std::wstring problem = numberProblem(group, code); !problem.empty())
            return problem;
        return isWholeNumber(group.value) ? std::wstring() : quoted(group.value) + L" is not a whole number" + code;
    }
    return {};
}

std::string_view trimmed(const std::string& value)
{
    const std::size_t begin = value.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    return std::string_view(value).substr(begin, value.find_last_not_of(" \t") + 1 - begin);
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
