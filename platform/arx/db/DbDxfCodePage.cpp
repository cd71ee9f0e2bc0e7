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

// A page whose characters take one or two bytes: a lead byte from 0x81 on (Shift-JIS also has
// one-byte characters 0xA1 to 0xDF).
bool isDoubleByte(const char* encoding)
{
    return std::string_view(encoding) == "CP932" || std::string_view(encoding) == "CP936" ||
           std::string_view(encoding) == "CP949" || std::string_view(encoding) == "CP950";
}

// Whether the value holds a UTF-8 character of three bytes or more, as every Chinese, Japanese
// or Korean character in UTF-8 is: two-byte pairs alone (GBK's "图注" is CD BC D7 A2) are
// valid UTF-8 by chance as often as not.
bool hasLongUtf8(const std::vector<AcDbDxfGroup>& groups)
{
    return std::any_of(groups.begin(), groups.end(), [](const AcDbDxfGroup& g) {
        return std::any_of(g.value.begin(), g.value.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0xE0; });
    });
}

// Whether the value ends in a lead byte of a double-byte page without its second byte (a long
// text's piece cut between the two bytes).
bool endsInCutLeadByte(const char* encoding, const std::string& value)
{
    const bool shiftJis = std::string_view(encoding) == "CP932";
    std::size_t i = 0;
    while (i < value.size()) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        const bool lead = c >= 0x81 && c != 0xFF && !(shiftJis && c >= 0xA0 && c <= 0xDF);
        if (lead && i + 1 == value.size())
            return true;
        i += lead ? 2 : 1;
    }
    return false;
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
    if (version.size() != 6 || version.compare(0, 2, "AC") != 0 || version >= "AC1021")
        return;
    const char* encoding = iconvName(headerValue(groups, "$DWGCODEPAGE"));
    if (allUtf8(groups) && (!isDoubleByte(encoding) || hasLongUtf8(groups)))
        return;
    mEncoding = encoding;
}

void DbDxfCodePage::toUtf8(std::vector<AcDbDxfGroup>& groups) const
{
    if (mEncoding == nullptr)
        return;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        AcDbDxfGroup& g = groups[i];
        // A long text's pieces (code 3, the last one code 1) may part a double-byte character:
        // its lead byte goes on with the next piece.
        if (isDoubleByte(mEncoding) && g.code == 3 && i + 1 < groups.size() &&
            (groups[i + 1].code == 3 || groups[i + 1].code == 1) && endsInCutLeadByte(mEncoding, g.value)) {
            groups[i + 1].value.insert(0, 1, g.value.back());
            g.value.pop_back();
        }
        if (!isAscii(g.value))
            g.value = converted(mEncoding, g.value);
    }
}
