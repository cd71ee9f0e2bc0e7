// The placing of labels: the least shift of a label along its line that keeps it a gap clear
// of the texts already placed, either way, within its reach, several boxes moving as one.
#include "LabelPlacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using Quad = LabelPlacer::Quad;

Quad Rect(double x0, double y0, double x1, double y1)
{
    return { AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y0, 0.0), AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x0, y1, 0.0) };
}

// A text reading upwards, its baseline on the right edge.
Quad Upright(double x0, double y0, double x1, double y1)
{
    return { AcGePoint3d(x1, y0, 0.0), AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x0, y1, 0.0), AcGePoint3d(x0, y0, 0.0) };
}

// A square of side 2 about (cx, cy) turned 45 degrees.
Quad Diamond(double cx, double cy)
{
    const double r = std::sqrt(2.0);
    return { AcGePoint3d(cx, cy - r, 0.0), AcGePoint3d(cx + r, cy, 0.0), AcGePoint3d(cx, cy + r, 0.0),
        AcGePoint3d(cx - r, cy, 0.0) };
}

const double kRoot2 = std::sqrt(2.0);
// The texts of these cases are 2 high: a text moved keeps a third of that from the others,
// and the margin beyond it.
const double kGap = 2.0 / 3.0 + LabelPlacer::kRoundingMargin;

struct ShiftCase {
    const char* name;
    std::vector<Quad> placed;
    std::vector<Quad> moving;
    AcGeVector3d direction;
    double least, most;
    std::optional<double> shift;
};

TEST(LabelPlacer, TheLeastShiftAlongTheLineThatClearsThePlacedTexts)
{
    const AcGeVector3d x(1.0, 0.0, 0.0);
    const AcGeVector3d up(0.0, 1.0, 0.0);
    const AcGeVector3d slope(1.0 / kRoot2, 1.0 / kRoot2, 0.0);
    const ShiftCase cases[] = {
        { "clear already", { Rect(0, 0, 10, 2) }, { Rect(11, 0, 15, 2) }, x, -20, 20, 0.0 },
        { "a gap short of the next is too close", { Rect(0, 0, 10, 2) }, { Rect(10.1, 0, 14, 2) }, x, -20, 20,
            kGap - 0.1 },
        { "over the right end goes right", { Rect(0, 0, 10, 2) }, { Rect(8, 0, 12, 2) }, x, -20, 20, 2 + kGap },
        { "over the left end goes left", { Rect(0, 0, 10, 2) }, { Rect(-2, 0, 3, 2) }, x, -20, 20, -3 - kGap },
        { "no room between two: past the nearer", { Rect(0, 0, 10, 2), Rect(12.5, 0, 20, 2) }, { Rect(7, 0, 11, 2) }, x,
            -20, 20, -11 - kGap },
        { "room between two", { Rect(0, 0, 10, 2), Rect(16, 0, 20, 2) }, { Rect(8, 0, 12, 2) }, x, -20, 20, 2 + kGap },
        { "along a slope it clears on the nearer side", { Rect(0, 0, 2, 2) }, { Rect(0.5, 0, 2.5, 2) }, slope, -20, 20,
            (1.5 + kGap) * kRoot2 },
        { "out of reach", { Rect(0, 0, 10, 2) }, { Rect(4, 0, 6, 2) }, x, -3, 3, std::nullopt },
        { "the reach's end when it clears", { Rect(0, 0, 10, 2) }, { Rect(8, 0, 12, 2) }, x, 0, 2 + kGap, 2 + kGap },
        { "moving across a text's line", { Rect(0, 0, 10, 2) }, { Rect(2, 1, 5, 3) }, up, -10, 10, 1 + kGap },
        { "moving along a text that spans the way stays blocked", { Rect(-50, 0, 50, 2) }, { Rect(2, 1, 5, 3) }, x, -20,
            20, std::nullopt },
        { "boxes moving as one: the last to clear decides", { Rect(0, 0, 10, 2) },
            { Rect(8, 0, 12, 2), Rect(3, -3, 9, 1) }, up, -10, 10, -2 - kGap },
        { "turned boxes clear by their edges, not their extents", { Diamond(0, 0) }, { Rect(1.2, 1.2, 3, 3) }, x, -10,
            10, 0.0 },
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        LabelPlacer placer;
        for (const Quad& q : c.placed)
            placer.Occupy(q);
        const std::optional<double> shift = placer.FreeShift(c.moving, c.direction, c.least, c.most);
        ASSERT_EQ(shift.has_value(), c.shift.has_value());
        if (shift) {
            EXPECT_NEAR(*shift, *c.shift, 1e-9);
        }
    }
}

TEST(LabelPlacer, OverlapIsOfTheBoxesThemselves)
{
    EXPECT_TRUE(LabelPlacer::Overlap(Rect(0, 0, 2, 2), Rect(1, 1, 3, 3)));
    EXPECT_FALSE(LabelPlacer::Overlap(Rect(0, 0, 2, 2), Rect(2, 0, 4, 2)));
    EXPECT_FALSE(LabelPlacer::Overlap(Diamond(0, 0), Rect(1.2, 1.2, 3, 3)));
    EXPECT_TRUE(LabelPlacer::Overlap(Diamond(0, 0), Rect(0.5, 0.5, 3, 3)));
    LabelPlacer placer;
    placer.Occupy(Rect(0, 0, 2, 2));
    EXPECT_TRUE(placer.Covers({ Rect(5, 5, 6, 6), Rect(1, 1, 3, 3) }));
    EXPECT_FALSE(placer.Covers({ Rect(5, 5, 6, 6) }));
}

TEST(LabelPlacer, TextsOnOneLineKeepAThirdOfTheirHeightApart)
{
    LabelPlacer placer;
    placer.Occupy(Rect(0, 0, 6, 3));
    // "20" then "10" half a unit on: read as "2010".
    EXPECT_TRUE(placer.Covers({ Rect(6.5, 0, 10, 3) }));
    EXPECT_FALSE(placer.Covers({ Rect(7.1, 0, 10, 3) }));
    // A smaller text beside it keeps a third of its own height.
    EXPECT_TRUE(placer.Covers({ Rect(6.5, 1, 9, 2.5) }));
    EXPECT_FALSE(placer.Covers({ Rect(6.7, 1, 9, 2.5) }));
    // The next line of texts, as close, is no run of one line.
    EXPECT_FALSE(placer.Covers({ Rect(0, 3.5, 6, 6.5) }));
    // Tiny texts still keep the least gap.
    LabelPlacer tiny;
    tiny.Occupy(Rect(0, 0, 1, 0.9));
    EXPECT_TRUE(tiny.Covers({ Rect(1.5, 0, 2.5, 0.9) }));
    EXPECT_FALSE(tiny.Covers({ Rect(1.7, 0, 2.5, 0.9) }));
}

// Framed marks side by side read as one box when level over any part of their height; texts
// only when level over half of it. Frames one over the other, edge on edge, are two rows.
TEST(LabelPlacer, TextsRunTogetherLevelByTheLeastPartOfTheirHeight)
{
    struct Case {
        const char* name;
        Quad next;
        double leastLevel;
        bool together;
    };
    const Quad mark = Rect(0, 0, 6, 3);
    const Case cases[] = {
        { "level by half its height", Rect(6.5, 1.5, 10, 4.5), 0.5, true },
        { "level by a third, as texts", Rect(6.5, 2, 10, 5), 0.5, false },
        { "level by a third, as frames", Rect(6.5, 2, 10, 5), 0.0, true },
        { "edge on edge, as frames", Rect(6.5, 3, 10, 6), 0.0, false },
        { "level but a height apart, as frames", Rect(9, 0, 12, 3), 0.0, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelPlacer::RunTogether(mark, c.next, c.leastLevel), c.together) << c.name;
}

// A text standing across another (a hook's "14" upright beside a level "4.8") keeps the same
// third of the smaller one's height from it: touching, the two read as one text ("14 4.8").
TEST(LabelPlacer, TextsOfTwoDirectionsKeepAThirdOfTheirHeightApart)
{
    LabelPlacer placer;
    placer.Occupy(Rect(0, 0, 6, 3));
    // An upright text 2 wide across: the least height is 2 (a third: 0.67).
    EXPECT_TRUE(placer.Crowds({ Upright(6.0, 0, 8, 5) })) << "touching";
    EXPECT_TRUE(placer.Crowds({ Upright(6.5, 0, 8.5, 5) })) << "0.5 off";
    EXPECT_FALSE(placer.Crowds({ Upright(6.7, 0, 8.7, 5) })) << "0.7 off";
    EXPECT_FALSE(placer.Crowds({ Upright(0, 3.7, 2, 8.7) })) << "0.7 over it";
    EXPECT_FALSE(placer.Crowds({ Rect(6.5, 0, 10, 3) })) << "one on its line is not across it";
    EXPECT_TRUE(placer.Crowds({ Upright(0, 3.5, 2, 8.5) })) << "0.5 over it";
}

// A dimension's text stands 0.375 over its own line; the next dimension of its chain runs on
// along the same line; the line of the row over it must keep a third of the text's height.
TEST(LabelPlacer, TextsKeepClearOfLinesNotTheirs)
{
    const AcGePoint3d a(0, 0, 0), b(10, 0, 0), c(20, 0, 0);
    LabelPlacer placer;
    placer.OccupyLine(a, b, 1);
    placer.OccupyLine(b, c, 2);
    const Quad text = Rect(3, 0.375, 12, 2.875);
    EXPECT_FALSE(placer.NearLine({ text }, 1)) << "its own line and the one it runs on into";
    EXPECT_TRUE(placer.NearLine({ text }, 3)) << "another label's text on those lines";
    placer.OccupyLine(AcGePoint3d(0, 3.5, 0), AcGePoint3d(20, 3.5, 0), 4);
    EXPECT_TRUE(placer.NearLine({ text }, 1)) << "the next row's line 0.625 over a text 2.5 high";
    EXPECT_FALSE(placer.NearLine({ Rect(3, 0.375, 12, 2.6) }, 1)) << "0.9 under it is clear";
    // The least way down clears the row over it; sent further down, the text does not stand
    // across its own line: it goes past it whole, a third of its height under it (touching it,
    // the line would strike through the text), or not at all.
    const std::optional<double> least = placer.FreeShift({ text }, AcGeVector3d(0, 1, 0), -4, 0, 1);
    ASSERT_TRUE(least.has_value());
    EXPECT_NEAR(*least, 3.5 - (2.5 / 3.0 + LabelPlacer::kRoundingMargin) - 2.875, 1e-9);
    const std::optional<double> down = placer.FreeShift({ text }, AcGeVector3d(0, 1, 0), -4, -0.5, 1);
    ASSERT_TRUE(down.has_value());
    EXPECT_NEAR(*down, -2.875 - (2.5 / 3.0 + LabelPlacer::kRoundingMargin), 1e-9);
    EXPECT_FALSE(placer.FreeShift({ text }, AcGeVector3d(0, 1, 0), -3.5, -0.5, 1).has_value())
        << "no room a third of its height under its line";
    // Slid along its line a text under it keeps to its side.
    const Quad under = Rect(3, -2.6, 8, -0.1);
    const std::optional<double> along = placer.FreeShift({ under }, AcGeVector3d(1, 0, 0), -2, 2, 1);
    ASSERT_TRUE(along.has_value());
    EXPECT_NEAR(*along, 0.0, 1e-9);
    // A text that may stand by any line sees none.
    EXPECT_FALSE(placer.NearLine({ text }, LabelPlacer::kTextsOnly));
}

// A leader from (0, 0) to (10, 4) by the lines placed: another label's line it crosses or comes
// within the gap of, by its end too (a fan's leader starting just under it), is near it; a line
// further than the gap is not, nor are the owner's own lines however close, nor a line on the
// leader's own straight line far past its end.
TEST(LabelPlacer, ALeaderFindsTheOtherLabelsLinesItComesWithinTheGapOf)
{
    struct Case {
        const char* name;
        AcGePoint3d a, b;
        int owner;
        bool near;
    };
    const Case cases[] = {
        { "crossed", AcGePoint3d(5, 0, 0), AcGePoint3d(5, 4, 0), 2, true },
        { "its end 0.3 under", AcGePoint3d(5, 1.7, 0), AcGePoint3d(3, 0.3, 0), 2, true },
        { "its end 0.6 under", AcGePoint3d(5, 1.4, 0), AcGePoint3d(3, 0.3, 0), 2, false },
        { "the owner's own", AcGePoint3d(5, 0, 0), AcGePoint3d(5, 4, 0), 1, false },
        // On the leader's own straight line: near only where it reaches within the gap of it.
        { "on its line, 20 past its end", AcGePoint3d(30, 12, 0), AcGePoint3d(35, 14, 0), 2, false },
        { "on its line, overlapping its end", AcGePoint3d(8, 3.2, 0), AcGePoint3d(15, 6, 0), 2, true },
    };
    for (const Case& c : cases) {
        LabelPlacer placer;
        placer.OccupyLine(c.a, c.b, c.owner);
        const auto near = placer.ForeignLinesNear(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 4, 0), 1, 0.42);
        EXPECT_EQ(near.size(), c.near ? 1u : 0u) << c.name;
        if (c.near && near.size() == 1u) {
            EXPECT_TRUE(near[0].first.isEqualTo(c.a) && near[0].second.isEqualTo(c.b)) << c.name;
        }
    }
}

// A framed mark 4 long and 2 high with another 0.3 past its right end (apart from it by the
// gap), hemmed in: it need come no nearer to the boxes and lines it stands nearer than the gap
// to already, and may stay across a line through it; it keeps the gap from what it stands clear of.
TEST(LabelPlacer, AHemmedInBoxGoesNoNearerToWhatItStandsCloseTo)
{
    const Quad mark = Rect(0, 0, 4, 2), apart = Rect(4.3, 0, 8, 2);
    const double clear = kGap - 0.3;
    struct Line {
        AcGePoint3d a, b;
    };
    const Line over { AcGePoint3d(-20, 2.3, 0), AcGePoint3d(20, 2.3, 0) };
    const struct {
        const char* name;
        std::vector<Quad> placed;
        std::vector<Line> lines;
        std::optional<double> shift;
    } cases[] = {
        { "under a line 0.3 over it: along it", {}, { over }, -clear },
        { "over a text 0.3 under it: along it", { Rect(-5, -2.3, 5, -0.3) }, {}, -clear },
        { "a text 0.5 before it holds it", { Rect(-2.5, 0, -0.5, 2) }, { over }, std::nullopt },
        { "a line through it stays through it", {}, { over, { AcGePoint3d(1, -5, 0), AcGePoint3d(1, 5, 0) } }, -clear },
        { "a line it leaves it keeps the gap from", {}, { over, { AcGePoint3d(3.9, -5, 0), AcGePoint3d(3.9, 5, 0) } },
            -(0.1 + kGap) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LabelPlacer placer;
        placer.Occupy(apart);
        for (const Quad& q : c.placed)
            placer.Occupy(q);
        for (const Line& l : c.lines)
            placer.OccupyLine(l.a, l.b, 0);
        EXPECT_FALSE(placer.FreeShift({ mark }, AcGeVector3d(1, 0, 0), -3, 3).has_value());
        const std::optional<double> shift = placer.NoNearerShift({ mark }, AcGeVector3d(1, 0, 0), -3, 3, 0, { apart });
        ASSERT_EQ(shift.has_value(), c.shift.has_value());
        if (shift) {
            EXPECT_NEAR(*shift, *c.shift, 1e-9);
        }
    }
}

// A detail's own lines: a bar's length may stand close along its bar, not across it; a bar
// running up to a text keeps the text's clearance; the least shift clears the bar across it.
TEST(LabelPlacer, TextsStandAlongADetailsBarsButNotAcrossThem)
{
    LabelPlacer placer;
    placer.OccupyDrawnLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
    EXPECT_FALSE(placer.NearLine({ Rect(3, 0.2, 9, 2.7) }, 0)) << "a length 0.2 over its bar";
    EXPECT_TRUE(placer.NearLine({ Rect(3, -1, 9, 1.5) }, 0)) << "the bar through the length";
    placer.OccupyDrawnLine(AcGePoint3d(12, 0, 0), AcGePoint3d(12, 10, 0));
    EXPECT_TRUE(placer.NearLine({ Rect(3, 0.2, 11.5, 2.7) }, 0)) << "a bar rising 0.5 past its end";
    EXPECT_FALSE(placer.NearLine({ Rect(3, 0.2, 11, 2.7) }, 0)) << "1 short of it is clear";
    EXPECT_FALSE(placer.NearLine({ Rect(3, 0.2, 11.5, 2.7) }, LabelPlacer::kTextsOnly));
    const std::optional<double> shift = placer.FreeShift({ Rect(10, 2, 16, 4.5) }, AcGeVector3d(1, 0, 0), -10, 10);
    ASSERT_TRUE(shift.has_value());
    EXPECT_NEAR(*shift, 2.0 + 2.5 / 3.0 + LabelPlacer::kRoundingMargin, 1e-9) << "past the rising bar";
}

// A bar detail's bar keeps the lengths along it off by the gap a length is written at (0.25),
// over it or under it; a length stepped across its bar stops at that gap, not on the bar.
TEST(LabelPlacer, ABarKeepsTheTextsAlongItOffByItsGap)
{
    LabelPlacer placer;
    placer.OccupyDrawnLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0), 0.25);
    struct Case {
        double bottom;
        bool near;
        const char* what;
    };
    const Case cases[] = {
        { 0.3, false, "0.3 over it" },
        { 0.2, true, "0.2 over it" },
        { 0.01, true, "its foot on it" },
        { -2.8, false, "its head 0.3 under it" },
        { -2.6, true, "its head 0.1 under it" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(placer.NearLine({ Rect(3, c.bottom, 9, c.bottom + 2.5) }, 0), c.near) << c.what;
    const std::optional<double> shift = placer.FreeShift({ Rect(3, -2.6, 9, -0.1) }, AcGeVector3d(0, 1, 0), -5, 5);
    ASSERT_TRUE(shift.has_value());
    EXPECT_NEAR(*shift, -0.15, 1e-9) << "down to the gap under the bar";
}

} // namespace

// A mark standing in line with a bar past its end reads as the bar running into it ("N2" flush
// with the bar's end): it keeps its clearance from the end, as from a bar across it, where one
// over or under the bar, or on it, may stand close.
TEST(LabelPlacer, ATextInLineWithABarPastItsEndKeepsItsClearance)
{
    LabelPlacer placer;
    placer.OccupyDrawnLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
    const double clearance = 2.5 / 3.0;
    struct Case {
        double from;
        double bottom;
        bool near;
        const char* what;
    };
    const Case cases[] = {
        { 20.01, -1.25, true, "flush with the end" },
        { 20.0 + clearance - 0.01, -1.25, true, "short of its clearance past the end" },
        { 20.0 + clearance + 0.01, -1.25, false, "its clearance past the end" },
        { 14.0, 0.2, false, "over the bar by its end" },
        { 20.01, 0.2, false, "over the line past the end" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(placer.NearLine({ Rect(c.from, c.bottom, c.from + 4.0, c.bottom + 2.5) }, 0), c.near) << c.what;
    const std::optional<double> shift = placer.FreeShift({ Rect(20.01, -1.25, 24.01, 1.25) }, AcGeVector3d(1, 0, 0), 0, 5);
    ASSERT_TRUE(shift.has_value());
    EXPECT_NEAR(*shift, clearance - 0.01 + LabelPlacer::kRoundingMargin, 1e-9) << "out along the bar past its end";
}
