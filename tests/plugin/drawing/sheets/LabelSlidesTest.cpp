// A name written character by character down a line that finds no place along its column steps
// further from the line, no more than its clearance, where that clears it.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Quad = LabelPlacer::Quad;

Quad Rect(double x0, double y0, double x1, double y1)
{
    return { AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y0, 0.0), AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x0, y1, 0.0) };
}

// Seven characters 2.5 square, 3 apart, down the right of a line at x 0 (x 1.4 to 3.9, the first
// from y 17.5 to 20), held to their column (no room along it). A weld's stroke at the line's head
// ends at x 0.7, 0.7 short of the first character: closer than its clearance (a third of 2.5).
// Texts across the column 1 over the first character and 1 under the last leave it no place up
// or down.
label_spread::Label Name(std::optional<AcGeVector3d> aside)
{
    label_spread::Label name;
    for (int i = 0; i < 7; ++i)
        name.boxes.push_back(Rect(1.4, 17.5 - 3.0 * i, 3.9, 20.0 - 3.0 * i));
    name.direction = AcGeVector3d(0.0, -1.0, 0.0);
    name.aside = aside;
    return name;
}

LabelPlacer ByAWeld(const std::vector<Quad>& texts)
{
    LabelPlacer placer;
    placer.OccupyDrawnLine(AcGePoint3d(-0.7, 19.0, 0.0), AcGePoint3d(0.7, 19.0, 0.0));
    placer.Occupy(Rect(-5.0, 21.0, 10.0, 23.5));
    placer.Occupy(Rect(-5.0, -4.0, 10.0, -1.5));
    for (const Quad& text : texts)
        placer.Occupy(text);
    return placer;
}

TEST(LabelSlides, ANameDownALineWithNoPlaceAlongItStepsAsideNoFurtherThanItsClearance)
{
    const double clearance = 2.5 / 3.0;
    struct Case {
        const char* name;
        std::vector<Quad> texts;
        std::optional<AcGeVector3d> aside;
        bool moved;
    };
    const Case cases[] = {
        { "away from its line, just clear of the weld", {}, AcGeVector3d(1.0, 0.0, 0.0), true },
        { "a text beside it, no room aside", { Rect(4.0, 15.0, 8.0, 17.5) }, AcGeVector3d(1.0, 0.0, 0.0), false },
        { "the way from its line not known", {}, std::nullopt, false },
    };
    for (const Case& c : cases) {
        label_spread::Label name = Name(c.aside);
        const LabelPlacer placer = ByAWeld(c.texts);
        ASSERT_TRUE(placer.NearLine(name.boxes, 0)) << c.name;
        EXPECT_EQ(label_spread::MakeWay(placer, name), c.moved) << c.name;
        const double x = name.boxes.front()[0].x;
        if (c.moved) {
            EXPECT_GE(x, 0.7 + clearance) << c.name;
            EXPECT_LE(x, 0.7 + clearance + 0.01) << c.name;
            EXPECT_FALSE(placer.NearLine(name.boxes, 0)) << c.name;
        } else {
            EXPECT_DOUBLE_EQ(x, 1.4) << c.name;
        }
        for (size_t i = 0; i < name.boxes.size(); ++i)
            EXPECT_DOUBLE_EQ(name.boxes[i][0].y, 17.5 - 3.0 * static_cast<double>(i)) << c.name;
    }
}

} // namespace
