// Labels with no place along their lines: a name written character by character down a line steps
// further from the line, no more than its clearance nor its height; a detail's dimension text
// across a bar turns over to the other side of its line, between the points it measures.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "PlainDimensionsFixture.h"

#include "AcDbAlignedDimension.h"
#include "MavEntityLib.h"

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

// Seven characters 2.5 square, 3 apart, down the right of a line at x 0 (the first from y 17.5 to
// 20), held to their column (no room along it). A weld's stroke at the line's head ends short of
// the first character, closer than its clearance. Texts across the column 1 over the first
// character and 1 under the last leave it no place up or down.
label_spread::Label Name(double x0, std::optional<label_spread::Label::Aside> aside)
{
    label_spread::Label name;
    for (int i = 0; i < 7; ++i)
        name.boxes.push_back(Rect(x0, 17.5 - 3.0 * i, x0 + 2.5, 20.0 - 3.0 * i));
    name.direction = AcGeVector3d(0.0, -1.0, 0.0);
    name.aside = aside;
    return name;
}

LabelPlacer ByAWeld(double weldEnd, const std::vector<Quad>& texts)
{
    LabelPlacer placer;
    placer.OccupyDrawnLine(AcGePoint3d(-0.7, 19.0, 0.0), AcGePoint3d(weldEnd, 19.0, 0.0));
    placer.Occupy(Rect(-5.0, 21.0, 10.0, 23.5));
    placer.Occupy(Rect(-5.0, -4.0, 10.0, -1.5));
    for (const Quad& text : texts)
        placer.Occupy(text);
    return placer;
}

TEST(LabelSlides, ANameDownALineWithNoPlaceAlongItStepsAsideNoFurtherThanItsClearance)
{
    // A third of the characters' height.
    const double clearance = 2.5 / 3.0;
    const label_spread::Label::Aside right { AcGeVector3d(1.0, 0.0, 0.0), 0.0 };
    struct Case {
        const char* name;
        // Where the first character begins, where the weld's stroke ends.
        double x0, weldEnd;
        std::vector<Quad> texts;
        std::optional<label_spread::Label::Aside> aside;
        bool moved;
    };
    const Case cases[] = {
        { "0.7 short of the weld: just clear of it", 1.4, 0.7, {}, right, true },
        { "a text beside it, no room aside", 1.4, 0.7, { Rect(4.0, 15.0, 8.0, 17.5) }, right, false },
        { "the way from its line not known", 1.4, 0.7, {}, std::nullopt, false },
        { "already its height off its line", 2.5, 1.8, {}, right, false },
    };
    for (const Case& c : cases) {
        label_spread::Label name = Name(c.x0, c.aside);
        const LabelPlacer placer = ByAWeld(c.weldEnd, c.texts);
        ASSERT_TRUE(placer.NearLine(name.boxes, 0)) << c.name;
        EXPECT_EQ(label_spread::MakeWay(placer, name), c.moved) << c.name;
        const double x = name.boxes.front()[0].x;
        if (c.moved) {
            EXPECT_GE(x, c.weldEnd + clearance) << c.name;
            EXPECT_LE(x, c.weldEnd + clearance + 0.01) << c.name;
            EXPECT_FALSE(placer.NearLine(name.boxes, 0)) << c.name;
        } else {
            EXPECT_DOUBLE_EQ(x, c.x0) << c.name;
        }
        for (size_t i = 0; i < name.boxes.size(); ++i)
            EXPECT_DOUBLE_EQ(name.boxes[i][0].y, 17.5 - 3.0 * static_cast<double>(i)) << c.name;
    }
}

// Seven characters 2.5 square, 19 apart down the right of a line (the first from y 100 to 102.5),
// free to slide along it from 2 up to the given distance down. A text 0.5 under the second
// character is nearer than twice their height: the name slides down 10.5, the second character
// then 5 under it (up it would have to go 4.5, past its room), or up the 4.5 where its room
// reaches that far; with less room down than 10.5 it stays. A text midway between two
// characters (6.5 and 7.5 from them), one beside the column, or one over less than half of its
// width (0.4 of 2.5) leaves the name where it is.
TEST(LabelSlides, ANameDownALineSlidesClearOfTheTextsOverAndUnderItsCharacters)
{
    struct Case {
        const char* name;
        Quad text;
        double up, down;
        std::optional<double> shift;
    };
    const Case cases[] = {
        { "0.5 under a character", Rect(1.4, 78.0, 6.0, 80.5), 2.0, 15.0, 10.5 },
        { "0.5 under a character, room up", Rect(1.4, 78.0, 6.0, 80.5), 10.0, 15.0, -4.5 },
        { "0.5 under a character, no room", Rect(1.4, 78.0, 6.0, 80.5), 2.0, 8.0, std::nullopt },
        { "midway between two characters", Rect(1.4, 90.0, 6.0, 92.5), 2.0, 15.0, std::nullopt },
        { "beside the column", Rect(4.5, 78.0, 9.0, 80.5), 2.0, 15.0, std::nullopt },
        { "over 0.4 of the column's width only", Rect(3.5, 78.0, 8.0, 80.5), 2.0, 15.0, std::nullopt },
        { "over 1.5 of the column's width", Rect(2.4, 78.0, 8.0, 80.5), 2.0, 15.0, 10.5 },
    };
    for (const Case& c : cases) {
        label_spread::Label name;
        for (int i = 0; i < 7; ++i)
            name.boxes.push_back(Rect(1.4, 100.0 - 19.0 * i, 3.9, 102.5 - 19.0 * i));
        name.direction = AcGeVector3d(0.0, -1.0, 0.0);
        name.aside = label_spread::Label::Aside { AcGeVector3d(1.0, 0.0, 0.0), 0.0 };
        name.least = -c.up;
        name.most = c.down;
        const std::optional<double> shift = label_spread::ShiftOffTheColumnsTexts(name, { c.text });
        ASSERT_EQ(shift.has_value(), c.shift.has_value()) << c.name;
        if (shift) {
            EXPECT_NEAR(*shift, *c.shift, 1e-9) << c.name;
        }
    }
}

// A bar's length reads by its piece: no other label's line runs between them, but for a leader
// meeting the way between them at the piece. A leg from (0, 0) to (4, 0), its length 2.5 high
// with its middle at (3, 2.5), read across to (3, 0).
TEST(LabelSlides, ALengthReadsByItsPieceWithNoOtherLabelsLineBetween)
{
    struct Case {
        const char* name;
        AcGePoint3d a, b;
        bool reads;
    };
    const Case cases[] = {
        { "a leader between", AcGePoint3d(1.0, -0.5, 0.0), AcGePoint3d(5.0, 3.5, 0.0), false },
        { "a leader standing on the piece where the way meets it", AcGePoint3d(3.0, 0.0, 0.0), AcGePoint3d(6.0, 3.0, 0.0), true },
        { "a leader standing on the piece, meeting the way over it", AcGePoint3d(1.0, 0.0, 0.0), AcGePoint3d(7.0, 6.0, 0.0), false },
        { "a leader beside", AcGePoint3d(5.0, 0.5, 0.0), AcGePoint3d(9.0, 4.5, 0.0), true },
        { "a shelf over it", AcGePoint3d(-1.0, 4.5, 0.0), AcGePoint3d(8.0, 4.5, 0.0), true },
    };
    for (const Case& c : cases) {
        label_spread::Label length;
        length.boxes = { Rect(1.875, 1.25, 4.125, 3.75) };
        length.piece = ShapePiece { AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(4.0, 0.0, 0.0) };
        LabelPlacer placer;
        placer.OccupyLine(c.a, c.b, 5);
        EXPECT_EQ(label_spread::LengthReadsByItsPiece(placer, length), c.reads) << c.name;
    }
}

// A length of a leg from (0, 0) to (4, 0) with a callout's line through it or between it and the
// leg steps off its line the least way that sets no line between the two: under its leg, its top
// the gap the bar keeps its lengths at under it (a step over the line would be less). A text of
// no piece takes the least step clear of the line, over it, or stays where nothing is on it.
TEST(LabelSlides, ALengthNeverStepsOverALineAwayFromItsPiece)
{
    const double clearance = 2.5 / 3.0;
    const double alongTheBar = 0.5;
    struct Case {
        const char* name;
        double y0;
        AcGePoint3d a, b;
        // The bottom of a text of no piece once it made way.
        double bottomOfNoPiece;
    };
    const Case cases[] = {
        { "a shelf through it", 0.9, AcGePoint3d(-2.0, 1.5, 0.0), AcGePoint3d(8.0, 1.5, 0.0), 1.5 + clearance },
        // y = x + 0.3: over its middle, not yet between; a text of no piece goes over it, its
        // bottom right corner its clearance from it.
        { "a leader through it", 0.9, AcGePoint3d(-1.5, -1.2, 0.0), AcGePoint3d(5.0, 5.3, 0.0),
            3.45 + clearance * std::sqrt(2.0) },
        // Its middle 6.25 over its leg, further than a text steps off its line (2.5 heights): it
        // goes as far as the leg's other side.
        { "a shelf between it and its leg", 5.0, AcGePoint3d(-2.0, 3.0, 0.0), AcGePoint3d(8.0, 3.0, 0.0), 5.0 },
    };
    for (const Case& c : cases)
        for (const bool ofAPiece : { true, false }) {
            label_spread::Label length;
            length.boxes = { Rect(0.9, c.y0, 3.15, c.y0 + 2.5) };
            length.text = L"16";
            if (ofAPiece) {
                length.piece = ShapePiece { AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(4.0, 0.0, 0.0) };
                length.bound = true;
            }
            LabelPlacer placer;
            placer.OccupyDrawnLine(AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(4.0, 0.0, 0.0), alongTheBar);
            placer.OccupyLine(c.a, c.b, 5);
            ASSERT_TRUE(label_spread::MakeWay(placer, length)) << c.name << (ofAPiece ? "" : ", no piece");
            const Quad& box = length.boxes.front();
            if (ofAPiece) {
                EXPECT_NEAR(box[3].y, -alongTheBar, 0.01) << c.name;
            } else {
                EXPECT_NEAR(box[0].y, c.bottomOfNoPiece, 0.01) << c.name << ", no piece";
            }
        }
}

// A length over its leg from (0, 0) to (4, 0), 2.5 high from 0.5 up, with a callout's texts (its
// column) over it: nearer than its height and over a third of its length or more, it reads as the
// callout's third line, not by its leg; and it steps under the leg, its top at the gap the bar
// keeps its lengths at. Under its leg, the leg between it and a column over the leg, it reads by
// the leg.
TEST(LabelSlides, ALengthJustUnderACalloutsTextsReadsAsTheirNextLine)
{
    struct Case {
        const char* name;
        Quad column;
        bool reads;
        double y0 = 0.5;
        bool upright = false;
    };
    const Case cases[] = {
        { "1 over it", Rect(0.5, 4.0, 6.0, 9.0), false },
        { "a text's height over it", Rect(0.5, 5.5, 6.0, 10.5), true },
        { "under a quarter of its length", Rect(2.6, 4.0, 8.0, 9.0), true },
        { "a third of its length", Rect(2.4, 4.0, 8.0, 9.0), false },
        { "its leg between", Rect(0.5, 0.5, 6.0, 5.5), true, -3.0 },
        { "written upright", Rect(0.5, 4.0, 6.0, 9.0), true, 0.5, true },
    };
    const double alongTheBar = 0.5;
    for (const Case& c : cases) {
        label_spread::Label length;
        length.boxes = { Rect(0.9, c.y0, 3.15, c.y0 + 2.5) };
        if (c.upright) {
            // Read up along x = 3.15, from y 0.9 to 3.15.
            const Quad& q = length.boxes.front();
            length.boxes = { { q[1], AcGePoint3d(3.15, 3.15, 0.0), AcGePoint3d(0.65, 3.15, 0.0), AcGePoint3d(0.65, 0.9, 0.0) } };
        }
        length.text = L"14";
        length.piece = ShapePiece { AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(4.0, 0.0, 0.0) };
        length.bound = true;
        LabelPlacer placer;
        placer.OccupyDrawnLine(AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(4.0, 0.0, 0.0), alongTheBar);
        placer.SetColumn(5, c.column);
        EXPECT_EQ(label_spread::LengthReadsByItsPiece(placer, length), c.reads) << c.name;
        if (c.reads)
            continue;
        ASSERT_TRUE(label_spread::MakeWay(placer, length)) << c.name;
        EXPECT_NEAR(length.boxes.front()[3].y, -alongTheBar, 0.01) << c.name;
    }
}

// A length over a bar from (0, 0) to (12, 0), a text over its left part and a leader leaning left
// over its right part, its foot (6.5, 0.5) clear of the bar: along the bar it goes no further
// than up to the leader, which would come between it and the bar on the way (a slide of 1.6 of
// the 1.83 the text asks); it steps under its bar instead. A text of no piece slides past the
// leader's foot, its left side a clearance right of it.
TEST(LabelSlides, ALengthSlidesAlongItsPieceNoFurtherThanALeaderLeaningOverIt)
{
    const double clearance = 2.5 / 3.0;
    const double alongTheBar = 0.5;
    for (const bool ofAPiece : { true, false }) {
        label_spread::Label length;
        length.boxes = { Rect(3.0, 0.5, 5.25, 3.0) };
        length.text = L"16";
        length.least = -3.0, length.most = 6.0;
        if (ofAPiece) {
            length.piece = ShapePiece { AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(12.0, 0.0, 0.0) };
            length.bound = true;
        }
        LabelPlacer placer;
        placer.OccupyDrawnLine(AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(12.0, 0.0, 0.0), alongTheBar);
        placer.Occupy(Rect(-2.0, 0.5, 4.0, 3.0));
        placer.OccupyLine(AcGePoint3d(6.5, 0.5, 0.0), AcGePoint3d(4.0, 0.5 + 2.5 * 5.0 / 3.0, 0.0), 5);
        ASSERT_TRUE(label_spread::MakeWay(placer, length)) << ofAPiece;
        const Quad& box = length.boxes.front();
        if (ofAPiece) {
            EXPECT_NEAR(box[3].y, -alongTheBar, 0.01);
            EXPECT_NEAR(box[0].x, 3.0, 0.01);
        } else {
            EXPECT_NEAR(box[0].x, 6.5 + clearance, 0.01);
            EXPECT_NEAR(box[0].y, 0.5, 0.01);
        }
    }
}

// A horizontal dimension from (0, 0) to (width, 0), its line 4 under the points, read back as
// the label pass reads it: its text's box, its own lines kept in the placer as its own.
class TurnOver : public PlainDimensionsFixture {
protected:
    label_spread::Label Dimension(double width, const wchar_t* text, LabelPlacer& placer, int owner)
    {
        return Dimension(0.0, width, -1.0, text, placer, owner);
    }

    // A dimension from (from, 0) to (to, 0), its extension lines from 3 under the points, its line
    // textOffset further.
    label_spread::Label Dimension(
        double from, double to, double textOffset, const wchar_t* text, LabelPlacer& placer, int owner)
    {
        AcDbObjectId id;
        mDraw.DrawDimension(AcGePoint3d(from, 0, 0), AcGePoint3d(to, 0, 0), -3.0, textOffset, &id, text);
        return Read(id, placer, owner);
    }

    // A dimension along x measuring a and b, its line at the height given: an aligned one where
    // they stand level, else a rotated one (its text placed freely, as the aligned ones' is).
    label_spread::Label Measuring(
        const AcGePoint3d& a, const AcGePoint3d& b, double line, LabelPlacer& placer, int owner)
    {
        AcDbObjectId id;
        if (a.y == b.y) {
            const AcGeVector3d up(0.0, 3.0, 0.0);
            mDraw.DrawDimension(a + up, b + up, -3.0, line - a.y, &id, nullptr);
            return Read(id, placer, owner);
        }
        MavEntityLib lib;
        EXPECT_EQ(lib.createDimRotation(id, 0.0, a, b, AcGePoint3d(a.x, line, 0.0), nullptr, db()->dimstyle(), L""),
            Acad::eOk);
        AcDbDimension* d = nullptr;
        if (acdbOpenObject(d, id, AcDb::kForWrite) == Acad::eOk) {
            d->setDimtmove(2);
            d->close();
        }
        return Read(id, placer, owner);
    }

    // The label the pass reads from a dimension: its text's box, its own lines kept in the placer
    // as its own.
    label_spread::Label Read(AcDbObjectId id, LabelPlacer& placer, int owner)
    {
        label_spread::Label label;
        label.dimension = id;
        label.owner = owner;
        ReadBack<AcDbDimension> dim(id);
        if (!dim)
            return label;
        const label_spread::DimensionBlock block = label_spread::ReadDimensionBlock(dim.operator->());
        label.boxes = block.texts;
        for (const auto& [a, b] : block.lines)
            placer.OccupyLine(a, b, owner);
        label.least = -10.0, label.most = 10.0;
        return label;
    }
};

TEST_F(TurnOver, ADimensionTextTurnsUnderItsLineBetweenItsPointsApartFromTheOtherTexts)
{
    enum class Other { None, AlongTheLine, TwoAlong, Facing };
    struct Case {
        const char* name;
        double width;
        const wchar_t* text;
        // A bar across the text, rising at 45 degrees through its middle.
        bool bar;
        // Another dimension's text: level with the turned text along the whole line, or 2 past
        // its end; or, a line further down, over that line just under the turned text.
        Other other;
        bool turned;
    };
    const Case cases[] = {
        { "across a bar, room under its line", 40.0, L"170", true, Other::None, true },
        { "another text level with it along the line", 40.0, L"170", true, Other::AlongTheLine, false },
        { "another text level with it 2 past its end", 40.0, L"170", false, Other::TwoAlong, true },
        { "another text facing it under its line", 40.0, L"170", false, Other::Facing, false },
        { "no room between its points", 4.0, L"1234.5", true, Other::None, false },
    };
    for (const Case& c : cases) {
        LabelPlacer placer;
        label_spread::Label label = Dimension(c.width, c.text, placer, 1);
        ASSERT_EQ(label.boxes.size(), 1U) << c.name;
        const Quad box = label.boxes.front();
        const AcGePoint3d middle = LabelPlacer::Middle(box);
        const double height = box[0].distanceTo(box[3]);
        const auto [from0, to0] = LabelPlacer::Span(box, AcGeVector3d::kXAxis);
        ASSERT_GT(middle.y, -4.0) << c.name;
        const double under = -4.0 - (middle.y + 4.0);
        if (c.bar)
            placer.OccupyDrawnLine(middle + AcGeVector3d(-3, -3, 0), middle + AcGeVector3d(3, 3, 0));
        std::vector<label_spread::Label> labels { label };
        if (c.other == Other::Facing) {
            // Measured 8.5 under the first, its line 12.5 under the first's points.
            LabelPlacer elsewhere;
            label_spread::Label other = Dimension(0.0, c.width, -1.0, L"170", elsewhere, 2);
            AcDbAlignedDimension* moved = nullptr;
            ASSERT_EQ(acdbOpenObject(moved, other.dimension, AcDb::kForWrite), Acad::eOk);
            moved->setXLine1Point(moved->xLine1Point() + AcGeVector3d(0, -8.5, 0));
            moved->setXLine2Point(moved->xLine2Point() + AcGeVector3d(0, -8.5, 0));
            moved->setDimLinePoint(moved->dimLinePoint() + AcGeVector3d(0, -8.5, 0));
            moved->close();
            other.boxes = { LabelPlacer::Shifted(box, AcGeVector3d(0, -8.5, 0)) };
            placer.Occupy(other.boxes.front());
            labels.push_back(other);
        } else if (c.other != Other::None) {
            LabelPlacer elsewhere;
            label_spread::Label other = Dimension(100.0, 110.0, -1.0, L"90", elsewhere, 2);
            const double x0 = c.other == Other::AlongTheLine ? -10.0 : to0 + 2.0;
            const double x1 = c.other == Other::AlongTheLine ? c.width + 10.0 : x0 + 4.0;
            other.boxes = { Rect(x0, under - height / 2.0, x1, under + height / 2.0) };
            placer.Occupy(other.boxes.front());
            labels.push_back(other);
        }
        label_spread::Label& turned = labels.front();
        const label_spread::LabelTest any = [](const label_spread::Label&) { return true; };
        EXPECT_EQ(label_spread::TurnOverItsLine(placer, turned, labels, any), c.turned) << c.name;
        const AcGePoint3d now = LabelPlacer::Middle(turned.boxes.front());
        if (!c.turned) {
            EXPECT_TRUE(now.isEqualTo(middle)) << c.name;
            continue;
        }
        // As far under the line as it stood over it, a clearance inside the measured points (a
        // third of its height), clear of the bar and of the other text by a box's height along,
        // and the dimension's own text moved with it.
        EXPECT_NEAR(now.y, under, 1e-9) << c.name;
        const auto [from, to] = LabelPlacer::Span(turned.boxes.front(), AcGeVector3d::kXAxis);
        EXPECT_GE(from, height / 3.0 - 1e-9) << c.name;
        EXPECT_LE(to, c.width - height / 3.0 + 1e-9) << c.name;
        EXPECT_FALSE(placer.NearLine(turned.boxes, turned.owner)) << c.name;
        if (c.other == Other::TwoAlong) {
            const auto [otherFrom, otherTo] = LabelPlacer::Span(labels.back().boxes.front(), AcGeVector3d::kXAxis);
            EXPECT_TRUE(from >= otherTo + height || to <= otherFrom - height) << c.name;
            EXPECT_LT(to, to0) << c.name;
        }
        ReadBack<AcDbAlignedDimension> dim(turned.dimension);
        ASSERT_TRUE(dim) << c.name;
        EXPECT_NEAR(dim->textPosition().y - now.y, 0.0, 0.5) << c.name;
        EXPECT_NEAR(dim->textPosition().x - now.x, 0.0, 0.5) << c.name;
    }
}

// Three rows of distances from one point (x 40), 10, 18 and 30 long, their lines 4, 8.76 and 13.52
// under the points (a text's box and a third of its height apart, as the rows stand on the
// sheets), each text over its line; beside them, 60 along, a fourth row measured from another
// point on the second's level. A bar across the first text, where under its line it would stand
// level with the second's text: the rows from its point turn under their lines together (a row
// whose text stands under its line already stays), or none where one of them finds no clear
// place there; the placer's boxes follow them.
TEST_F(TurnOver, RowsFromOnePointTurnTogetherOrNotAtAll)
{
    const label_spread::LabelTest any = [](const label_spread::Label&) { return true; };
    struct Case {
        const char* name;
        // A text under the last line; the last row's text under its line already; the second row
        // one that may not turn (the third then stands too far beyond the first to turn with it).
        bool blocked, lastTurned, secondStays;
    };
    const Case cases[] = {
        { "room under every line", false, false, false },
        { "a text under the last line", true, false, false },
        { "the last row's text under its line already", false, true, false },
        { "the second row may not turn", true, false, true },
    };
    for (const Case& c : cases) {
        LabelPlacer placer;
        std::vector<label_spread::Label> labels;
        const double lengths[3] = { 10.0, 18.0, 30.0 };
        for (int k = 0; k < 3; ++k)
            labels.push_back(Dimension(40.0 - lengths[k], 40.0, -1.0 - 4.76 * k, nullptr, placer, k + 1));
        labels.push_back(Dimension(-40.0, -20.0, -1.0 - 4.76, nullptr, placer, 4));
        if (c.lastTurned) {
            label_spread::Label& last = labels[2];
            const double under = -4.0 - 4.76 * 2;
            label_spread::MoveBy(last, AcGeVector3d(0, 2.0 * (under - LabelPlacer::Middle(last.boxes.front()).y), 0));
        }
        std::vector<AcGePoint3d> before;
        for (const label_spread::Label& row : labels) {
            ASSERT_EQ(row.boxes.size(), 1U) << c.name;
            before.push_back(LabelPlacer::Middle(row.boxes.front()));
            placer.Occupy(row.boxes.front());
        }
        const Quad firstBefore = labels.front().boxes.front();
        placer.OccupyDrawnLine(before[0] + AcGeVector3d(-3, -3, 0), before[0] + AcGeVector3d(3, 3, 0));
        if (c.blocked && !c.secondStays)
            placer.Occupy(Rect(0.0, -19.0, 40.0, -14.0));
        label_spread::Label& first = labels.front();
        const label_spread::LabelTest mayTurn
            = [&](const label_spread::Label& row) { return !c.secondStays || &row != &labels[1]; };
        ASSERT_FALSE(label_spread::TurnOverItsLine(placer, first, labels, any)) << c.name;
        EXPECT_EQ(label_spread::TurnOverItsRows(placer, first, labels, any, mayTurn), !c.blocked) << c.name;
        for (int k = 0; k < 4; ++k) {
            const AcGePoint3d now = LabelPlacer::Middle(labels[k].boxes.front());
            const double line = -4.0 - 4.76 * (k == 3 ? 1 : k);
            const bool stays = c.blocked || k == 3 || (k == 2 && c.lastTurned);
            if (stays)
                EXPECT_TRUE(now.isEqualTo(before[k])) << c.name << " row " << k;
            else
                EXPECT_NEAR(now.y - line, line - before[k].y, 1e-9) << c.name << " row " << k;
        }
        if (!c.blocked) {
            EXPECT_FALSE(placer.NearLine(first.boxes, first.owner)) << c.name;
            EXPECT_TRUE(placer.Overlaps(first.boxes)) << c.name;
            EXPECT_FALSE(placer.Overlaps({ firstBefore })) << c.name;
        }
    }
}

// Three rows of distances from one point (x 40), 10, 18 and 30 long, measured from points at y -3:
// the first's line 1.69 under them (as a middle support's stands once its rows are apart), the
// second's 4.76 further, the third's a spacing beyond that; the first two texts over their lines,
// the third's under its line already; a bar across the first text. Hung under its line, the
// second's text (a box 3.25 high) comes within its clearance of the third's line where that
// stands 4.25 under it: the first two rows go out by what they lack (their lines and texts) and
// turn; or nothing moves. Their lines go no more than a clearance (1.08), and stop short of where
// each turning row's extension lines start, 0.75 off each of its points, by no less than what
// they would move.
TEST_F(TurnOver, RowsShortOfRoomUnderTheLastGoOutByWhatTheyLackAndTurn)
{
    const label_spread::LabelTest any = [](const label_spread::Label&) { return true; };
    const double offset = 0.75;
    // A text 1.2 over the first line, beside its text: none, a label, or a text only the placer
    // holds (a title).
    enum class Over { None, Label, Held };
    enum class Nearer { None, SecondRow, FirstFarPoint };
    struct Case {
        const char* name;
        // The first line's distance under the points; the third line's spacing under the second;
        // the third row's text over its line too.
        double room, spacing;
        Over over;
        bool thirdOver;
        // A point nearer its line than the first row's points: the second row's (both), or the
        // first row's far one (x 40, measured as a rotated dimension), 1.0 over its line.
        Nearer nearer;
        bool turned;
    };
    const Case cases[] = {
        { "the third line 4.25 under the second", 1.69, 4.25, Over::None, false, Nearer::None, true },
        { "room under the second line already", 1.69, 4.76, Over::None, false, Nearer::None, false },
        { "a text the first line would come near", 1.69, 4.25, Over::Label, false, Nearer::None, false },
        { "a title the first line would come near", 1.69, 4.25, Over::Held, false, Nearer::None, false },
        { "no row staying beyond them", 1.69, 4.25, Over::None, true, Nearer::None, false },
        { "the first line would pass where its extension lines start", 1.0, 4.25, Over::None, false, Nearer::None,
            false },
        { "the second line would pass where its extension lines start", 1.69, 4.25, Over::None, false,
            Nearer::SecondRow, false },
        { "the first line would pass where its far extension line starts", 1.69, 4.25, Over::None, false,
            Nearer::FirstFarPoint, false },
        { "short by more than a clearance", 3.0, 3.5, Over::None, false, Nearer::None, false },
    };
    for (const Case& c : cases) {
        LabelPlacer placer;
        std::vector<label_spread::Label> labels;
        const double first = -3.0 - c.room;
        const double lines[3] = { first, first - 4.76, first - 4.76 - c.spacing };
        const double lengths[3] = { 10.0, 18.0, 30.0 };
        for (int k = 0; k < 3; ++k) {
            AcGePoint3d a(40.0 - lengths[k], -3.0, 0.0);
            AcGePoint3d b(40.0, -3.0, 0.0);
            if (c.nearer == Nearer::SecondRow && k == 1)
                a.y = b.y = lines[k] + 1.0;
            if (c.nearer == Nearer::FirstFarPoint && k == 0)
                b.y = lines[k] + 1.0;
            labels.push_back(Measuring(a, b, lines[k], placer, k + 1));
        }
        if (!c.thirdOver) {
            label_spread::Label& third = labels[2];
            label_spread::MoveBy(
                third, AcGeVector3d(0, 2.0 * (lines[2] - LabelPlacer::Middle(third.boxes.front()).y), 0));
        }
        const Quad over = Rect(31.0, first + 1.2, 32.5, first + 3.7);
        if (c.over == Over::Label) {
            label_spread::Label text;
            text.owner = 9;
            text.boxes = { over };
            labels.push_back(text);
        }
        if (c.over == Over::Held)
            placer.Occupy(over);
        std::vector<AcGePoint3d> before;
        std::vector<std::vector<label_spread::EndPoints>> linesBefore;
        for (const label_spread::Label& row : labels) {
            ASSERT_EQ(row.boxes.size(), 1U) << c.name;
            before.push_back(LabelPlacer::Middle(row.boxes.front()));
            linesBefore.push_back(label_spread::DimensionLinesOf(row));
            placer.Occupy(row.boxes.front());
        }
        placer.OccupyDrawnLine(before[0] + AcGeVector3d(-3, -3, 0), before[0] + AcGeVector3d(3, 3, 0));
        label_spread::Label& firstRow = labels.front();
        ASSERT_FALSE(label_spread::TurnOverItsLine(placer, firstRow, labels, any)) << c.name;
        if (c.spacing < 4.5) {
            ASSERT_FALSE(label_spread::TurnOverItsRows(placer, firstRow, labels, any, any)) << c.name;
        }
        EXPECT_EQ(label_spread::TurnOverItsRowsMovedOut(placer, firstRow, labels, any, any), c.turned) << c.name;
        const Quad& box = firstRow.boxes.front();
        const double clearance = box[0].distanceTo(box[3]) / 3.0;
        for (int k = 0; k < 3; ++k) {
            ReadBack<AcDbDimension> dim(labels[k].dimension);
            const std::optional<label_spread::MeasuredPoints> points = label_spread::PointsOf(labels[k].dimension);
            ASSERT_TRUE(dim && points) << c.name;
            const double line = points->onLine.y;
            const AcGePoint3d now = LabelPlacer::Middle(labels[k].boxes.front());
            if (!c.turned || k == 2) {
                EXPECT_NEAR(line, lines[k], 1e-9) << c.name << " row " << k;
                EXPECT_TRUE(now.isEqualTo(before[k])) << c.name << " row " << k;
                continue;
            }
            EXPECT_GT(line, lines[k]) << c.name << " row " << k;
            EXPECT_LE(line - lines[k], clearance) << c.name << " row " << k;
            EXPECT_LE(line, -3.0 - offset) << c.name << " row " << k;
            EXPECT_NEAR(now.y, line - 2.0, 1e-9) << c.name << " row " << k;
            EXPECT_NEAR(dim->textPosition().y, now.y, 0.5) << c.name << " row " << k;
        }
        if (c.turned) {
            // Hung under its line, the second's text keeps its clearance from the third's line and
            // goes no further than it needs to.
            const Quad& second = labels[1].boxes.front();
            const double under = std::min({ second[0].y, second[1].y, second[2].y, second[3].y });
            EXPECT_GE(under - lines[2], clearance) << c.name;
            EXPECT_LE(under - lines[2], clearance + 0.01) << c.name;
            EXPECT_FALSE(placer.NearLine(labels[1].boxes, labels[1].owner)) << c.name;
            EXPECT_FALSE(placer.NearLine(firstRow.boxes, firstRow.owner)) << c.name;
        }
        // The placer holds each row's lines where they now are, not where they were; its box too.
        for (int k = 0; k < 3; ++k) {
            const bool moved = c.turned && k < 2;
            const std::vector<label_spread::EndPoints> now = label_spread::DimensionLinesOf(labels[k]);
            ASSERT_FALSE(now.empty()) << c.name << " row " << k;
            for (const auto& [a, b] : now) {
                EXPECT_EQ(placer.VacateLine(a, b), std::optional<int>(k + 1)) << c.name << " row " << k;
            }
            for (const auto& [a, b] : moved ? linesBefore[k] : std::vector<label_spread::EndPoints>()) {
                EXPECT_EQ(placer.VacateLine(a, b), std::nullopt) << c.name << " row " << k;
            }
            EXPECT_TRUE(placer.Overlaps(labels[k].boxes)) << c.name << " row " << k;
        }
    }
}

// A name read from its characters written down a line at x 5 learns which side of the line it
// stands and where the line stands that way.
class NameDownALine : public FrameworkFixture {
};

TEST_F(NameDownALine, LearnsItsSideOfTheLine)
{
    for (const double side : { 1.0, -1.0 }) {
        MavEntityLib lib;
        AcDbObjectId line;
        ASSERT_EQ(lib.createLine(AcGePoint3d(5, 20, 0), AcGePoint3d(5, 0, 0), line), Acad::eOk);
        AcDbObjectIdArray characters;
        for (int i = 0; i < 3; ++i) {
            AcDbObjectId id;
            ASSERT_EQ(lib.createText(AcGePoint3d(5.0 + side * 2.0 - 1.0, 16.0 - 3.0 * i, 0), L"中", L"Standard", 2.5,
                          1.0, 0.0, id),
                Acad::eOk);
            characters.append(id);
        }
        const label_spread::Label name = label_spread::CalloutLabel(characters, AcDbObjectId::kNull, line);
        ASSERT_TRUE(name.aside.has_value()) << side;
        EXPECT_NEAR(name.aside->way.x, side, 1e-9) << side;
        EXPECT_NEAR(name.aside->way.y, 0.0, 1e-9) << side;
        EXPECT_NEAR(name.aside->line, 5.0 * side, 1e-9) << side;
    }
}

} // namespace
