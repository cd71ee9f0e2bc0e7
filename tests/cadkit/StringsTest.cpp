// Texts: fixed-decimal number texts, tokens of a line, numbers read from text entities and
// the name and stem of a file path.
#include "CadkitFixture.h"

#include "MavUtils.h"

#include "AcDbLine.h"
#include "AcDbText.h"

#include <memory>

namespace {

std::wstring taken(wchar_t* text)
{
    // Owning the returned buffer with an array deleter frees it once it is copied, so the tests
    // leak nothing; a null return shows as "<null>" and fails the comparison readably instead of
    // crashing.
    std::unique_ptr<wchar_t[]> owned(text);
    return owned ? std::wstring(owned.get()) : L"<null>";
}

} // namespace

TEST(NumberTexts, FixedDecimalsWithAPointOrABlank)
{
    // f2str separates the decimals with a point and f1str with a blank; with 0 decimals, 12.7
    // rounds to 13 and the separator still ends the text.
    EXPECT_EQ(taken(MavUtils::f2str(3.14159, 2)), L"3.14");
    EXPECT_EQ(taken(MavUtils::f1str(3.14159, 2)), L"3 14");
    EXPECT_EQ(taken(MavUtils::f2str(12.7, 0)), L"13.");
    EXPECT_EQ(taken(MavUtils::f1str(12.7, 0)), L"13 ");
    EXPECT_EQ(taken(MavUtils::f2str(1.0, 3)), L"1.000");
    EXPECT_EQ(taken(MavUtils::f2str(-2.5, 1)), L"-2.5");
    EXPECT_EQ(taken(MavUtils::StrToChar(L"盖梁 N1")), L"盖梁 N1");
}

TEST(Tokens, NthTokenOfALine)
{
    // n picks a token counted from 1, with blanks, commas and semicolons as separators; result is
    // the return value and token is the caller's string afterwards.
    const struct {
        int n;
        const wchar_t* text;
        int result;
        const wchar_t* token;
    } cases[] = {
        {2, L"a, b;d", 1, L"b"},
        {1, L"  a, b;d ", 1, L"a"},
        {3, L"a, b;d", 1, L"d"},
        {5, L"a b", 1, L"b"},
        {1, L"   ", 0, L"kept"},
        {-1, L"a b", 0, L"kept"},
    };
    // An n past the end gives the last token ("b" for 5 of "a b"), while a blank text or a
    // negative n returns 0 and leaves "kept" untouched.
    for (const auto& c : cases) {
        CString token = L"kept";
        EXPECT_EQ(MavUtils::getSubstrAt(c.n, c.text, token), c.result) << c.n << " " << CString(c.text).ToUtf8();
        EXPECT_EQ(token, CString(c.token)) << c.n;
    }
    // No round at all: the caller's token is only trimmed of separators.
    CString token = L";;kept,,";
    EXPECT_EQ(MavUtils::getSubstrAt(0, L"a b", token), 1);
    EXPECT_EQ(token, CString(L"kept"));
}

// Every character a digit or a point: the empty text too, but no sign, blank or exponent.
TEST(Tokens, PlainNumbersOnly)
{
    // Full-width digits are not ASCII digits and fail, while any number of points passes.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"12.5", 1}, {L"12", 1}, {L".5", 1}, {L"12.", 1}, {L"-12.5", 0}, {L"1e5", 0}, {L"1 2", 0},
        {L"", 1}, {L".", 1}, {L"1.2.3", 1}, {L"１２", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MavUtils::isNumeric(text), expected) << CString(text).ToUtf8();
}

TEST(FilePaths, NameAfterTheLastSeparatorAndStemBeforeTheLastPoint)
{
    // Where a case expects "kept", the call must leave the caller's string as it was: "A1.glt" has
    // no separator for a name, and ".glt" has nothing before its point for a stem.
    const struct {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* stem;
    } cases[] = {
        {L"C:\\盖梁\\A1.glt", L"A1.glt", L"C:\\盖梁\\A1"},
        {L"/home/u/cap.glt", L"cap.glt", L"/home/u/cap"},
        {L"A1.glt", L"kept", L"A1"},
        {L"\\A1", L"kept", L"kept"},
        {L"dir\\", L"kept", L"kept"},
        {L".glt", L"kept", L"kept"},
        {L"", L"kept", L"kept"},
    };
    for (const auto& c : cases) {
        CString name = L"kept";
        CString stem = L"kept";
        MavUtils::getFileName(c.path, name);
        MavUtils::deleteFilePostfix(c.path, stem);
        EXPECT_EQ(name, CString(c.name)) << CString(c.path).ToUtf8();
        EXPECT_EQ(stem, CString(c.stem)) << CString(c.path).ToUtf8();
    }
}

using TextEntities = CadkitFixture;

TEST_F(TextEntities, NumberIsReadFromASingleLineTextOrAnAlertTellsWhyNot)
{
    double value = 0.0;
    EXPECT_EQ(MavUtils::isNumericText(add(new AcDbText(AcGePoint3d(0, 0, 0), L"12.5")), value), 1);
    EXPECT_EQ(value, 12.5);

    // A value other than the expected result shows that each failing call below leaves the
    // out-value alone.
    value = 3.0;
    EXPECT_EQ(MavUtils::isNumericText(add(new AcDbText(AcGePoint3d(0, 0, 0), L"盖梁")), value), 0);
    EXPECT_EQ(MavUtils::isNumericText(add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))), value), 0);
    EXPECT_EQ(MavUtils::isNumericText(AcDbObjectId::kNull, value), 0);
    EXPECT_EQ(value, 3.0);
    // Each failure raises one alert, in call order: a text without a number, an entity that is not
    // text, a null id.
    const auto boxes = mBoxes->Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, L"所选文本中无数字!");
    EXPECT_EQ(boxes[1].text, L"您所选的不是文本！");
    EXPECT_EQ(boxes[2].text, L"选则文本失败!");
}
