// A framed mark standing out past the cap's outline goes back into the concrete where a place
// inside is clear, else it stays.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using label_spread::BackIntoTheConcrete;
using label_spread::Outline;
using Quad = LabelPlacer::Quad;

Quad Rect(double x0, double y0, double x1, double y1)
{
    return { AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y0, 0.0), AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x0, y1, 0.0) };
}

// A cap 40 long and 20 high, its outline held as lines; a frame 4 wide and 2.5 high reading
// along x, out past the cap's right end (x 44 to 48). A frame set clear keeps a third of its
// height and the rounding margin from what it stands by.
const Outline kCap { AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0), AcGePoint3d(40, 20, 0), AcGePoint3d(0, 20, 0) };
const Quad kOut = Rect(44, 9, 48, 11.5);
const double kClear = 2.5 / 3.0 + LabelPlacer::kRoundingMargin;

LabelPlacer WithTheCap(const std::vector<Quad>& texts)
{
    LabelPlacer placer;
    for (size_t i = 0; i < kCap.size(); ++i)
        placer.OccupyLine(kCap[i], kCap[(i + 1) % kCap.size()], 0);
    for (const Quad& text : texts)
        placer.Occupy(text);
    return placer;
}

TEST(FramedMarks, AMarkOutOfTheConcreteComesBackInWhereAPlaceInsideIsClear)
{
    struct Case {
        const char* name;
        std::vector<Quad> texts;
        double least, most;
        bool along;
        std::optional<AcGeVector3d> by;
        // A bar across the mark's line (at this x) that a place is refused for where the frame
        // comes nearer it than its clearance, and how far short of the place given the one found
        // may stand (a refused place is passed by steps).
        double barAt = -100.0, within = 1e-9;
    };
    const Case cases[] = {
        { "just inside the end", {}, -30, 0, true, AcGeVector3d(40 - kClear - 48, 0, 0) },
        { "past a text inside the end", { Rect(31, 9, 39, 11.5) }, -30, 0, true,
            AcGeVector3d(31 - kClear - 48, 0, 0) },
        // A text the length of the cap on the mark's line: two half heights over it the frame
        // would touch it, three (3.75) clear it.
        { "its line full: a step over it", { Rect(1, 9, 39, 11.5) }, -30, 0, true,
            AcGeVector3d(40 - kClear - 48, 3.75, 0) },
        { "its line full and refused off it", { Rect(1, 9, 39, 11.5) }, -30, 0, false, std::nullopt },
        { "no room inside", { Rect(1, 1, 39, 19) }, -30, 0, true, std::nullopt },
        { "its bar ends short of the cap", {}, -6, 0, true, std::nullopt },
        // Just inside the end the frame (x 35.2 to 39.2) stands over a bar at 37: the next place
        // along, its frame's end its clearance short of that bar, is taken.
        { "the nearest place over another bar", {}, -30, 0, true, AcGeVector3d(37 - kClear - 48, 0, 0), 37.0,
            0.25 },
        { "every place along over another bar", {}, -10.5, 0, false, std::nullopt, 37.0 },
    };
    for (const Case& c : cases) {
        const auto by = BackIntoTheConcrete(WithTheCap(c.texts), kOut, c.least, c.most, { kCap },
            [&](const AcGeVector3d& v) {
                return (c.along || v.y == 0.0) && (44 + v.x - kClear > c.barAt || 48 + v.x + kClear < c.barAt);
            });
        ASSERT_EQ(by.has_value(), c.by.has_value()) << c.name;
        if (by) {
            EXPECT_LE(by->x, c.by->x + 1e-9) << c.name;
            EXPECT_NEAR(by->x, c.by->x, c.within) << c.name;
            EXPECT_NEAR(by->y, c.by->y, 1e-9) << c.name;
        }
    }
}

// A bar along x at y 0 and a mark's frame 4 by 2.5 over it, its foot 6 off the bar: another frame
// standing between them, nearer the bar and over some of the mark's length, reads as the bar's
// mark and the two as a pair.
TEST(FramedMarks, AnotherMarkBetweenAMarkAndItsBarIsToldByItsPlaceAcrossAndAlong)
{
    const std::vector<label_spread::Segment> bar { { AcGePoint3d(-20, 0, 0), AcGePoint3d(20, 0, 0) } };
    const Quad mark = Rect(0, 6, 4, 8.5);
    struct Case {
        const char* name;
        Quad other;
        bool between;
    };
    const Case cases[] = {
        { "nearer the bar, over half its length", Rect(2, 2, 6, 4.5), true },
        { "on the bar's other side", Rect(2, -4.5, 6, -2), false },
        { "nearer the bar, past its end", Rect(5, 2, 9, 4.5), false },
        { "further from the bar", Rect(2, 10, 6, 12.5), false },
        { "reading across it", { AcGePoint3d(2.5, 2, 0), AcGePoint3d(2.5, 6, 0), AcGePoint3d(0, 6, 0),
                                   AcGePoint3d(0, 2, 0) },
            false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(label_spread::AnotherMarkBetween(mark, bar, { c.other }), c.between) << c.name;
}

} // namespace
