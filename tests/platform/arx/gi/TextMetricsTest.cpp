// The text metrics: widths of narrow and wide characters, width factor and slant, the box
// and placement of a single line, and multiline texts with their formatting codes.
#include "TextMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(TextMetricsTest, WidthsOfNarrowAndWideCharactersWithTheWidthFactor)
{
    struct Case {
        const wchar_t* text;
        double height, widthFactor, expected;
    };
    for (const Case& c : {Case{L"", 10, 1, 0}, Case{L"12", 10, 1, 14}, Case{L"盖梁", 10, 1, 20},
                          Case{L"盖梁", 10, 0.7, 14}, Case{L"N1", 5, 1, 7.25}, Case{L"Φ25", 2.5, 0.8, 4.2},
                          Case{L"（）", 3, 1, 6}, Case{L"ll", 10, 1, 6}}) {
        SCOPED_TRACE(testing::Message() << "case " << c.expected);
        EXPECT_NEAR(TextMetrics::measure(c.text, c.height, c.widthFactor), c.expected, 1e-9);
    }
    EXPECT_TRUE(TextMetrics::isWide(L'钢'));
    EXPECT_TRUE(TextMetrics::isWide(0xFF0C)); // full-width comma
    EXPECT_FALSE(TextMetrics::isWide(L'A'));
    EXPECT_DOUBLE_EQ(TextMetrics::charWidth(L'0'), 0.7);
    EXPECT_LT(TextMetrics::charWidth(L'i'), TextMetrics::charWidth(L'm'));
}

TEST(TextMetricsTest, BoxSpansWhatItsCharactersReachAndWidensWithTheSlant)
{
    // Digits and capitals stand on the baseline; a wide character hangs the lower part of its
    // em square under the baseline; descenders and brackets reach the descent; the deepest
    // counts. Every box ends at the cap height.
    struct Case {
        const wchar_t* text;
        double minY, maxY;
    };
    const double wide = -10.0 * (1.0 - 0.88) / 0.88;
    for (const Case& c : {Case{L"AB", 0.0, 10.0}, Case{L"14", 0.0, 10.0}, Case{L"直径", wide, 10.0},
                          Case{L"(mm)", -3.0, 10.0}, Case{L"Kg", -3.0, 10.0}, Case{L"长度1", wide, 10.0},
                          Case{L"N1/2", -3.0, 10.0}, Case{L"5&32", -3.0, 10.0}, Case{L"", -3.0, 10.0}}) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.text).size() << " characters, " << c.minY);
        const TextMetrics::Box b = TextMetrics::box(c.text, 10);
        EXPECT_NEAR(b.minY, c.minY, 1e-9);
        EXPECT_NEAR(b.maxY, c.maxY, 1e-9);
    }
    const TextMetrics::Box plain = TextMetrics::box(L"AB", 10);
    EXPECT_DOUBLE_EQ(plain.minX, 0.0);
    EXPECT_DOUBLE_EQ(plain.maxX, 15.0);
    const TextMetrics::Box slanted = TextMetrics::box(L"ABg", 10, 1.0, kPi / 12);
    EXPECT_NEAR(slanted.maxX, TextMetrics::measure(L"ABg", 10) + 10.0 * std::tan(kPi / 12), 1e-9);
    EXPECT_NEAR(slanted.minX, -3.0 * std::tan(kPi / 12), 1e-9);
    EXPECT_DOUBLE_EQ(TextMetrics::measure(L"AB", 10, 1.0, kPi / 12), 15.0);
}

TEST(TextMetricsTest, PlacementFollowsTheAlignmentModes)
{
    // "盖梁" at height 10 is 20 wide.
    struct Case {
        int horz, vert;
        double x, y;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 0, -10, 0}, Case{2, 0, -20, 0}, Case{4, 0, -10, -5},
                          Case{0, 1, 0, 3}, Case{0, 2, 0, -5}, Case{0, 3, 0, -10}, Case{2, 3, -20, -10}}) {
        SCOPED_TRACE(testing::Message() << c.horz << "/" << c.vert);
        const TextMetrics::Placement p = TextMetrics::place(L"盖梁", 10, 1.0, 0.0, c.horz, c.vert);
        EXPECT_DOUBLE_EQ(p.originX, c.x);
        EXPECT_DOUBLE_EQ(p.originY, c.y);
        EXPECT_DOUBLE_EQ(p.width, 20.0);
    }
    // Aligned scales the height, fit the width factor, to span the distance between the points.
    const TextMetrics::Placement aligned = TextMetrics::place(L"盖梁", 10, 1.0, 0.0, 3, 0, 40.0);
    EXPECT_DOUBLE_EQ(aligned.height, 20.0);
    EXPECT_DOUBLE_EQ(aligned.widthFactor, 1.0);
    const TextMetrics::Placement fit = TextMetrics::place(L"盖梁", 10, 1.0, 0.0, 5, 0, 40.0);
    EXPECT_DOUBLE_EQ(fit.height, 10.0);
    EXPECT_DOUBLE_EQ(fit.widthFactor, 2.0);
    EXPECT_DOUBLE_EQ(fit.width, 40.0);
}

TEST(TextMetricsTest, LineLayoutPutsEachGlyphInItsMeasuredCell)
{
    const TextMetrics::Layout l = TextMetrics::layoutLine(L"A盖1", 10, 0.5);
    ASSERT_EQ(l.glyphs.size(), 3u);
    EXPECT_DOUBLE_EQ(l.glyphs[1].x, 3.75);
    EXPECT_DOUBLE_EQ(l.glyphs[1].width, 5.0);
    EXPECT_DOUBLE_EQ(l.glyphs[2].x, 8.75);
    EXPECT_DOUBLE_EQ(l.glyphs[2].x + l.glyphs[2].width, TextMetrics::measure(L"A盖1", 10, 0.5));
}

TEST(TextMetricsTest, ControlCodesStandForTheirSymbols)
{
    EXPECT_EQ(TextMetrics::decodeControlCodes(L"%%c25 %%d %%p1 100%%%"), std::wstring(L"\u00D825 \u00B0 \u00B11 100%"));
    EXPECT_EQ(TextMetrics::decodeControlCodes(L"%%x"), L"%%x");
}

TEST(TextMetricsTest, MultilineCodesChangeHeightWidthAndStack)
{
    // \H0.7x; scales the height of what follows; { } ends the change.
    TextMetrics::Layout l = TextMetrics::layoutMText(L"{\\H0.5x;AB}C", 10);
    ASSERT_EQ(l.glyphs.size(), 3u);
    EXPECT_DOUBLE_EQ(l.glyphs[0].height, 5.0);
    EXPECT_DOUBLE_EQ(l.glyphs[2].height, 10.0);
    EXPECT_DOUBLE_EQ(l.glyphs[2].x, 7.5);
    EXPECT_DOUBLE_EQ(l.box.width(), 15.0);

    // \W sets the width factor; \S3^; is a raised 3 at 0.7 of the height.
    l = TextMetrics::layoutMText(L"{\\W0.5;12}m\\S3^;", 10);
    ASSERT_EQ(l.glyphs.size(), 4u);
    EXPECT_DOUBLE_EQ(l.glyphs[1].x + l.glyphs[1].width, 7.0);
    EXPECT_DOUBLE_EQ(l.glyphs[3].height, 7.0);
    EXPECT_GT(l.glyphs[3].y, l.glyphs[2].y);
    EXPECT_DOUBLE_EQ(l.box.width(), 7.0 + 8.5 + 0.7 * 7.0);

    // A fraction puts a bar between its two texts, the wider giving the width.
    l = TextMetrics::layoutMText(L"\\S1/25;", 10);
    ASSERT_EQ(l.bars.size(), 1u);
    EXPECT_NEAR(l.bars[0].x1 - l.bars[0].x0, 2 * 0.7 * 7.0, 1e-9);

    // Literals and hard spaces.
    l = TextMetrics::layoutMText(L"a\\\\b\\{\\~c", 10);
    std::wstring chars;
    for (const auto& g : l.glyphs)
        chars.push_back(g.ch);
    EXPECT_EQ(chars, L"a\\b{ c");

    // A "\U+" escape with four hexadecimal digits is its character; one that names no
    // character a text can hold shows its letters as any unknown code does.
    const std::pair<const wchar_t*, const wchar_t*> escapes[] = {
        {L"\\U+94a2\\U+7B4B", L"\u94a2\u7b4b"},
        {L"\\U+ZZZZ", L"U+ZZZZ"},
        {L"\\U+12", L"U+12"},
        {L"\\U+0000", L"U+0000"},
        {L"\\U+D800", L"U+D800"},
    };
    for (std::size_t i = 0; i < std::size(escapes); ++i) {
        chars.clear();
        for (const auto& g : TextMetrics::layoutMText(escapes[i].first, 10).glyphs)
            chars.push_back(g.ch);
        EXPECT_EQ(chars, escapes[i].second) << "escape case " << i;
    }
}

TEST(TextMetricsTest, ParagraphsStackDownwardAndAttachmentMovesTheBox)
{
    const TextMetrics::Layout top = TextMetrics::layoutMText(L"AB\\P盖", 10, 1.0, 0.0, 0.0, 1.0, 1);
    ASSERT_EQ(top.glyphs.size(), 3u);
    EXPECT_DOUBLE_EQ(top.glyphs[0].y, -10.0);
    EXPECT_NEAR(top.glyphs[2].y, -10.0 - 10.0 * 5.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(top.box.maxY, 0.0);
    EXPECT_DOUBLE_EQ(top.box.minX, 0.0);
    EXPECT_DOUBLE_EQ(top.box.width(), 15.0);
    const double h = top.box.height();

    // Middle-centre: the location is the box's centre; the shorter line centres in the box.
    const TextMetrics::Layout mid = TextMetrics::layoutMText(L"AB\\P盖", 10, 1.0, 0.0, 0.0, 1.0, 5);
    EXPECT_NEAR(mid.box.minX, -7.5, 1e-9);
    EXPECT_NEAR(mid.box.maxY, h / 2.0, 1e-9);
    EXPECT_NEAR(mid.glyphs[2].x, -5.0, 1e-9);
    // Bottom-right.
    const TextMetrics::Layout br = TextMetrics::layoutMText(L"AB\\P盖", 10, 1.0, 0.0, 0.0, 1.0, 9);
    EXPECT_NEAR(br.box.maxX, 0.0, 1e-9);
    EXPECT_NEAR(br.box.minY, 0.0, 1e-9);
}

// A multiline text's ink is what its characters draw, level with the frame its attachment
// places: from the lowest stroke under the last line's baseline (a wide character's 0.12 of its
// 0.88 em, none for digits and capitals) to the top of the highest, across as the frame. The
// one-line frame hangs 0.3 of the height under the baseline; the lines stand 5/3 of the height
// apart; the stacks are 0.7 of the height, a raised one 0.3 of the height over the baseline, a
// fraction's upper text 0.6 over it and its lower 0.3 under it. Where nothing is drawn, the ink
// is the frame.
TEST(TextMetricsTest, MultilineInkIsWhatItsCharactersDraw)
{
    const double wide = 0.12 / 0.88;
    struct Case {
        const char* what;
        const wchar_t* contents;
        double height;
        int attachment;
        double low, high, left, right;
    };
    const Case cases[] = {
        // Bottom-right: the frame's foot 0.9 under the last baseline, the first line's top a
        // line's spacing and a height over that baseline.
        { "two lines, a raised 3 in the last", L"上部\\P{\\H0.7x;\\S3^;}下部", 3.0, 9, 0.9 - 3.0 * wide,
            3.0 + 5.0 + 0.9, -(2.0 + 0.7 * 0.7 * 0.7) * 3.0, 0.0 },
        // Middle-centre as the quantity table writes its concrete: the baseline 0.35 of the
        // height under the middle; the raised 3 (0.7 of its 2.8, 0.84 over the baseline) tops at
        // 2.8, under the capitals' 4.
        { "the concrete's label", L"C30混凝土（m{\\H0.7x;\\S3^;}）", 4.0, 5, -1.4 - 4.0 * wide, -1.4 + 4.0,
            -(0.75 + 2 * 0.7 + 5.0 + 0.85 + 0.7 * 0.7 * 0.7) * 4.0 / 2.0,
            (0.75 + 2 * 0.7 + 5.0 + 0.85 + 0.7 * 0.7 * 0.7) * 4.0 / 2.0 },
        { "figures", L"170", 3.0, 5, -1.05, -1.05 + 3.0, -3 * 0.7 * 3.0 / 2.0, 3 * 0.7 * 3.0 / 2.0 },
        // Top-left: the fraction's upper text stands 0.3 of the height over the frame's top.
        { "a fraction", L"\\S1/25;", 10.0, 1, -13.0, 3.0, 0.0, 2 * 0.7 * 7.0 },
        // Nothing drawn: the frame, one line's 1.3 heights under the top.
        { "no characters", L"", 10.0, 1, -13.0, 0.0, 0.0, 0.0 },
        { "spaces only", L"  ", 10.0, 1, -13.0, 0.0, 0.0, 10.0 },
        { "a hard space", L"\\~", 10.0, 1, -13.0, 0.0, 0.0, 5.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextMetrics::Box ink = TextMetrics::layoutMText(c.contents, c.height, 1.0, 0.0, 0.0, 1.0, c.attachment).ink;
        EXPECT_NEAR(ink.minY, c.low, 1e-9);
        EXPECT_NEAR(ink.maxY, c.high, 1e-9);
        EXPECT_NEAR(ink.minX, c.left, 1e-9);
        EXPECT_NEAR(ink.maxX, c.right, 1e-9);
    }
}

// A single line's ink: from the lowest its characters reach (a descender 0.3 of the height, a
// wide character 0.12 of its 0.88 em, a space nothing) to the cap height; an empty line keeps
// the descent.
TEST(TextMetricsTest, LineInkSpansWhatItsCharactersReach)
{
    const struct {
        const wchar_t* text;
        double low, right;
    } cases[] = {
        { L"A盖1", -10.0 * 0.12 / 0.88, (0.75 + 1.0 + 0.7) * 5.0 },
        { L"gy", -3.0, 2 * 0.6 * 5.0 },
        { L"", -3.0, 0.0 },
        { L" ", 0.0, 0.5 * 5.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        const TextMetrics::Box ink = TextMetrics::layoutLine(c.text, 10, 0.5).ink;
        EXPECT_NEAR(ink.minY, c.low, 1e-9);
        EXPECT_NEAR(ink.maxY, 10.0, 1e-9);
        EXPECT_NEAR(ink.minX, 0.0, 1e-9);
        EXPECT_NEAR(ink.maxX, c.right, 1e-9);
    }
}

TEST(TextMetricsTest, WrappingBreaksAtSpacesOrBetweenWideCharacters)
{
    // "AB CD" with a width of 20 (at height 10 each capital is 7.5): "AB" / "CD", the space
    // at the break dropped.
    const TextMetrics::Layout l = TextMetrics::layoutMText(L"AB CD", 10, 1.0, 0.0, 20.0);
    ASSERT_EQ(l.glyphs.size(), 4u);
    EXPECT_EQ(l.glyphs[2].ch, L'C');
    EXPECT_DOUBLE_EQ(l.glyphs[2].x, 0.0);
    EXPECT_LT(l.glyphs[2].y, l.glyphs[0].y);
    EXPECT_DOUBLE_EQ(l.box.width(), 20.0);

    const TextMetrics::Layout cjk = TextMetrics::layoutMText(L"钢筋混凝土", 10, 1.0, 0.0, 25.0);
    int lines = 0;
    double lastY = 1.0;
    for (const auto& g : cjk.glyphs) {
        if (g.y != lastY)
            ++lines;
        lastY = g.y;
        EXPECT_LE(g.x + g.width, 25.0 + 1e-9);
    }
    EXPECT_EQ(lines, 3);
}

} // namespace
