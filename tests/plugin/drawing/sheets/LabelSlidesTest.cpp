// Labels with no place along their lines: a name written character by character down a line steps
// further from the line, no more than its clearance; a detail's dimension text across a bar turns
// over to the other side of its line, between the points it measures.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "FrameworkFixture.h"

#include "AcDbAlignedDimension.h"
#include "CTov_DrawEntity.h"
#include "CTov_InitDraw.h"
#include "MavUtils.h"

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

// A horizontal dimension from (0, 0) to (width, 0), its line 4 under the points, read back as
// the label pass reads it: its text's box, its own lines kept in the placer as its own.
class TurnOver : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        CTov_InitDraw setup;
        ASSERT_EQ(setup.Run(), 1);
        AcDbObjectId style;
        ASSERT_EQ(mDraw.CreateDimStyle(L"DIM10", 1.0, style), 1);
        ASSERT_EQ(db()->setDimstyle(style), Acad::eOk);
    }

    label_spread::Label Dimension(double width, const wchar_t* text, LabelPlacer& placer, int owner)
    {
        AcDbObjectId id;
        mDraw.DrawDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(width, 0, 0), -3.0, -1.0, &id, text);
        label_spread::Label label;
        label.dimension = id;
        label.owner = owner;
        ReadBack<AcDbAlignedDimension> dim(id);
        if (!dim)
            return label;
        const label_spread::DimensionBlock block = label_spread::ReadDimensionBlock(dim.operator->());
        label.boxes = block.texts;
        for (const auto& [a, b] : block.lines)
            placer.OccupyLine(a, b, owner);
        label.least = -10.0, label.most = 10.0;
        return label;
    }

    CTov_DrawEntity mDraw;
};

TEST_F(TurnOver, ADimensionTextAcrossABarTurnsUnderItsLineBetweenItsPoints)
{
    struct Case {
        const char* name;
        double width;
        const wchar_t* text;
        // Another dimension's text under the line, level with the turned text, this far along
        // from its place and this long (none: no other text).
        std::optional<double> otherAt;
        double otherLength = 0.0;
        bool turned;
    };
    const Case cases[] = {
        { "room under its line", 40.0, L"170", std::nullopt, 0.0, true },
        { "another text level with it along the line", 40.0, L"170", 0.0, 40.0, false },
        { "another text level with it further along", 40.0, L"170", 12.0, 4.0, true },
        { "no room between its points", 4.0, L"1234.5", std::nullopt, 0.0, false },
    };
    for (const Case& c : cases) {
        LabelPlacer placer;
        label_spread::Label label = Dimension(c.width, c.text, placer, 1);
        ASSERT_EQ(label.boxes.size(), 1U) << c.name;
        const Quad box = label.boxes.front();
        const AcGePoint3d middle = LabelPlacer::Middle(box);
        const double height = box[0].distanceTo(box[3]);
        ASSERT_GT(middle.y, -4.0) << c.name;
        // A bar across the text, rising at 45 degrees through its middle.
        placer.OccupyDrawnLine(middle + AcGeVector3d(-3, -3, 0), middle + AcGeVector3d(3, 3, 0));
        std::vector<label_spread::Label> labels { label };
        if (c.otherAt) {
            label_spread::Label other;
            other.dimension = label.dimension;
            other.item = label.item;
            const double x = middle.x + *c.otherAt;
            const double y = -4.0 - (middle.y + 4.0);
            other.boxes = { Rect(x - c.otherLength / 2.0, y - height / 2.0, x + c.otherLength / 2.0, y + height / 2.0) };
            labels.push_back(other);
        }
        label_spread::Label& turned = labels.front();
        EXPECT_EQ(label_spread::TurnOverItsLine(placer, turned, labels), c.turned) << c.name;
        const AcGePoint3d now = LabelPlacer::Middle(turned.boxes.front());
        if (!c.turned) {
            EXPECT_TRUE(now.isEqualTo(middle)) << c.name;
            continue;
        }
        // As far under the line as it stood over it, between the measured points, clear of the
        // bar, and the dimension's own text moved with it.
        EXPECT_NEAR(now.y, -4.0 - (middle.y + 4.0), 1e-9) << c.name;
        const auto [from, to] = LabelPlacer::Span(turned.boxes.front(), AcGeVector3d::kXAxis);
        EXPECT_GE(from, -1e-9) << c.name;
        EXPECT_LE(to, c.width + 1e-9) << c.name;
        EXPECT_FALSE(placer.NearLine(turned.boxes, turned.owner)) << c.name;
        if (c.otherAt) {
            const auto [otherFrom, otherTo] = LabelPlacer::Span(labels.back().boxes.front(), AcGeVector3d::kXAxis);
            EXPECT_TRUE(from >= otherTo + height || to <= otherFrom - height) << c.name;
        }
        ReadBack<AcDbAlignedDimension> dim(turned.dimension);
        ASSERT_TRUE(dim) << c.name;
        EXPECT_NEAR(dim->textPosition().y - now.y, 0.0, 0.5) << c.name;
    }
}

} // namespace
