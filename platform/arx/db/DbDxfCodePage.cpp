#include "DbDxfCodePage.h"

#include "CIconvConverter.h"
#include "CodePage.h"
#include "DbDxfGroupValues.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

struct Page {
    const char* dxfName;
    const char* iconvName;
};

// The names are kept as literals: the converter caches its descriptors by these pointers.
const Page kPages[] = {
    {"ANSI_874", "CP874"},   {"ANSI_932", "CP932"},   {"ANSI_936", "CP936"},   {"ANSI_949", "CP949"},
    {"ANSI_950", "CP950"},   {"ANSI_1250", "CP1250"}, {"ANSI_1251", "CP1251"}, {"ANSI_1252", "CP1252"},
    {"ANSI_1253", "CP1253"}, {"ANSI_1254", "CP1254"}, {"ANSI_1255", "CP1255"}, {"ANSI_1256", "CP1256"},
    {"ANSI_1257", "CP1257"}, {"ANSI_1258", "CP1258"},
};
const char* const kDefaultPage = "CP1252";
const std::string kReplacement = "\xEF\xBF\xBD";

// The value of the header variable: the group after its "9 $NAME", empty when there is none.
std::string_view headerValue(const std::vector<AcDbDxfGroup>& groups, std::string_view name)
{
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups[i].code == 0 && groups[i].value == "ENDSEC")
            break;
        if (groups[i].code == 9 && DbDxfGroupValues::trimmed(groups[i].value) == name)
            return DbDxfGroupValues::trimmed(groups[i + 1].value);
    }
    return {};
}

bool isAscii(const std::string& value)
{
    return std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool allUtf8(const std::vector<AcDbDxfGroup>& groups)
{
    std::wstring ignored;
    return std::all_of(groups.begin(), groups.end(),
                       [&](const AcDbDxfGroup& g) { return isAscii(g.value) || Utf8ToWide(g.value, ignored); });
}

const char* iconvName(std::string_view dxfName)
{
    std::string upper(dxfName);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Page& page : kPages)
        if (upper == page.dxfName)
            return page.iconvName;
    return kDefaultPage;
}

// The value in UTF-8, each byte that starts no character of the page as U+FFFD.
std::string converted(const char* encoding, const std::string& value)
{
    const CIconvConverter converter("UTF-8", encoding);
    std::string out;
    std::size_t pos = 0;
    while (pos < value.size()) {
        const CIconvConverter::Result result = converter.Convert(value.data() + pos, value.size() - pos, out);
        if (result.status == CIconvConverter::Status::Ok)
            break;
        if (result.status == CIconvConverter::Status::Unavailable)
            return value;
        out += kReplacement;
        pos += result.offset + 1;
    }
    return out;
}

} // namespace

DbDxfCodePage::DbDxfCodePage(const std::vector<AcDbDxfGroup>& groups)
{
    const std::string_view version = headerValue(groups, "$ACADVER");
    if (version.size() != 6 || version.compare(0, 2, "AC") != 0 || version >= "AC1021" || allUtf8(groups))
        return;
    mEncoding = iconvName(headerValue(groups, "$DWGCODEPAGE"));
}

void DbDxfCodePage::toUtf8(std::vector<AcDbDxfGroup>& groups) const
{
    if (mEncoding == nullptr)
        return;
    for (AcDbDxfGroup& g : groups)
        if (!isAscii(g.value))
            g.value = converted(mEncoding, g.value);
}
