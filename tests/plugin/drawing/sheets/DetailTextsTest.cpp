// The texts of the details kept off the drawing's own lines: a dimension's text across a bar
// moved along its line by the label pass, and a skeleton detail's chain text by a centre line
// moved aside as the chain is drawn. Dimensions are made as the drawing makes them, their texts
// 2.5 high in a box 3.25 high standing 0.375 over the dimension line.
#include "FrameworkFixture.h"

#include "AcDbAlignedDimension.h"
#include "AcDbBlockTableRecordIterator.h"
#include "AcDbDatabase.h"
#include "AcDbExtents.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbLine.h"
#include "AcDbMText.h"
#include "AcDbPolyline.h"
#include "AcDbText.h"
#include "CGLGZ_EtDraw.h"
#include "CTov_DwgDataBase.h"
#include "DimensionText.h"
#include "MavEntityLib.h"
#include "MavUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// What a text keeps from a line it does not label: a third of its box.
constexpr double kThird = 3.25 / 3.0;

// The box of a text as drawn.
AcDbExtents TextExtents(AcDbObjectId id)
{
    AcDbExtents e;
    ReadBack<AcDbText> t(id);
    t->getGeomExtents(e);
    return e;
}

// The frame of a framed mark as drawn: its mask's corners.
AcDbExtents FrameExtents(AcDbObjectId id)
{
    ReadBack<AcDbText> t(id);
    AcArray<AcGePoint3d> corners;
    MavUtils::cornerPoint(t.operator->(), corners);
    AcDbExtents e;
    for (int i = 0; i < corners.length(); ++i)
        e.addPoint(corners[i]);
    return e;
}

// The box of a dimension's text as its block draws it.
AcDbExtents TextBoxOf(AcDbObjectId dimension)
{
    AcDbExtents box;
    ReadBack<AcDbDimension> d(dimension);
    if (!d)
        return box;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, d->dimBlockId(), AcDb::kForRead) != Acad::eOk)
        return box;
    for (AcDbBlockTableRecordIterator it(block, true, true); !it.done(); it.step()) {
        AcDbEntity* e = nullptr;
        if (it.getEntity(e, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents text;
        if ((AcDbText::cast(e) != nullptr || AcDbMText::cast(e) != nullptr) && e->getGeomExtents(text) == Acad::eOk)
            box.addExt(text);
        e->close();
    }
    block->close();
    return box;
}

// The least distance between a box and a segment: none where they meet.
double BoxToSegment(const AcDbExtents& box, const AcGePoint3d& a, const AcGePoint3d& b)
{
    const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
    auto inBox = [&](const AcGePoint3d& p) { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; };
    auto toSegment = [](const AcGePoint3d& p, const AcGePoint3d& s, const AcGePoint3d& t) {
        const AcGeVector3d st = t - s;
        const double u = std::clamp((p - s).dotProduct(st) / st.lengthSqrd(), 0.0, 1.0);
        return p.distanceTo(s + st * u);
    };
    const AcGePoint3d corners[4] = { lo, { hi.x, lo.y, 0.0 }, hi, { lo.x, hi.y, 0.0 } };
    double nearest = HUGE_VAL;
    for (int k = 0; k < 4; ++k) {
        const AcGePoint3d& p = corners[k];
        const AcGePoint3d& q = corners[(k + 1) % 4];
        nearest = std::min({ nearest, toSegment(p, a, b), toSegment(a, p, q), toSegment(b, p, q) });
        // A segment crossing an edge meets the box.
        const double d1 = (q - p).crossProduct(a - p).z, d2 = (q - p).crossProduct(b - p).z;
        const double d3 = (b - a).crossProduct(p - a).z, d4 = (b - a).crossProduct(q - a).z;
        if (d1 * d2 < 0.0 && d3 * d4 < 0.0)
            return 0.0;
    }
    return inBox(a) || inBox(b) ? 0.0 : nearest;
}

// How far apart two boxes stand, box to box: less than nothing where they overlap.
double Apart(const AcDbExtents& a, const AcDbExtents& b)
{
    return std::max({ b.minPoint().x - a.maxPoint().x, a.minPoint().x - b.maxPoint().x, b.minPoint().y - a.maxPoint().y,
        a.minPoint().y - b.maxPoint().y });
}

// The boxes of marks of a cage's bottom bar (at y 0, from x 0 to length) written at x, each
// checked to stand by it: over the bar, its box no further from it than its height, along the bar
// within it and near where it was written (its middle within its width and six of its heights of
// x); further along it would mark the next V's bars.
std::vector<AcDbExtents> ByTheBottomBar(const std::vector<AcDbObjectId>& marks, double length, double x)
{
    std::vector<AcDbExtents> boxes;
    for (const AcDbObjectId& mark : marks) {
        const AcDbExtents box = TextExtents(mark);
        const double height = box.maxPoint().y - box.minPoint().y, width = box.maxPoint().x - box.minPoint().x;
        EXPECT_TRUE(box.minPoint().y > 0.0 && box.minPoint().y < height) << box.minPoint().y;
        EXPECT_TRUE(box.minPoint().x > 0.0 && box.maxPoint().x < length) << box.minPoint().x;
        EXPECT_LE(std::fabs((box.minPoint().x + box.maxPoint().x) / 2.0 - x), width + 6.0 * height);
        boxes.push_back(box);
    }
    return boxes;
}

} // namespace

class DetailTexts : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Fresh();
    }

    // A new drawing with the layers and styles of a run at 1:50, and the drawing made in it.
    void Fresh()
    {
        app().docManager().newDocument();
        for (const wchar_t* name : { L"02-结构", L"04-钢筋", L"08-标注", L"09-文本", L"13-中心" }) {
            AcDbObjectId id;
            MavUtils::createLayerEx(name, L"Continuous", id, 1, false, false, false, false, 0);
        }
        draw = std::make_unique<CGLGZ_EtDraw>();
        AcDbObjectId id;
        draw->CreateTextStyle(L"DM", 0.0, 0.0, id);
        draw->CreateDimStyle(L"DIM50", 5.0, id);
        draw->m_dScale = 50.0;
        draw->m_dTitleHeight = 5.0;
        draw->m_dLabelHeight = 2.5;
        draw->m_bHalfDrawing = 0;
        draw->SelectDimStyle(50.0);
    }

    // An elevation's level bars, 80 long, one at each height.
    void LevelBars(std::initializer_list<double> heights)
    {
        MavUtils::selectLayer(L"04-钢筋");
        for (const double y : heights) {
            auto* bar = new AcDbPolyline();
            bar->addVertexAt(0, AcGePoint2d(0.0, y));
            bar->addVertexAt(1, AcGePoint2d(80.0, y));
            AcDbObjectId id;
            ASSERT_TRUE(AppendToModelSpace(bar, id));
            bar->close();
        }
    }

    // A skeleton detail's cage: its bottom and top bars, 80 long, height apart.
    void Cage(double height, double length = 80.0)
    {
        draw->m_drawnItems.BeginItem(L"骨架大样A");
        Line(L"04-钢筋", 0.0, 0.0, length, 0.0);
        Line(L"04-钢筋", 0.0, height, length, height);
    }

    AcDbObjectId Line(const wchar_t* layer, double x0, double y0, double x1, double y1)
    {
        MavUtils::selectLayer(layer);
        AcDbObjectId id;
        draw->DrawLine(AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0), &id);
        return id;
    }

    // An elevation's cage 80 long and 20 high, stirrups 2 apart, in its outline a unit outside.
    void ElevationCage()
    {
        Line(L"04-钢筋", 0.0, 0.0, 80.0, 0.0);
        Line(L"04-钢筋", 0.0, 20.0, 80.0, 20.0);
        for (int k = 1; k < 40; ++k)
            Line(L"04-钢筋", 2.0 * k, 0.0, 2.0 * k, 20.0);
        Line(L"02-结构", -1.0, 21.0, 81.0, 21.0);
        Line(L"02-结构", -1.0, -1.0, 81.0, -1.0);
        Line(L"02-结构", -1.0, -1.0, -1.0, 21.0);
        Line(L"02-结构", 81.0, -1.0, 81.0, 21.0);
    }

    // A piece of a chain along a bar at y 0, its line 4 over the bar: its text's middle written
    // at x at, and up over where the chain set it.
    struct RowPiece {
        double from, to;
        const wchar_t* text;
        double at, up = 0.0;
    };

    // The chain's dimensions drawn piece by piece, each text moved where its piece has it.
    std::vector<AcDbObjectId> Row(const std::vector<RowPiece>& pieces)
    {
        std::vector<AcDbObjectId> ids;
        for (const RowPiece& r : pieces) {
            AcDbObjectId id;
            draw->DrawDimension(AcGePoint3d(r.from, 0.0, 0.0), AcGePoint3d(r.to, 0.0, 0.0), 0.0, 4.0, &id, r.text);
            MoveDimensionText(id, r.at - (r.from + r.to) / 2.0, r.up, 0);
            ids.push_back(id);
        }
        return ids;
    }

    // An item's title (5 high) at (40, 30) with its scale as the drawing writes it, in the title
    // style on the frame's layer: its text, its two underlines and its scale, where it has one.
    std::vector<AcDbObjectId> Title(const wchar_t* item, const wchar_t* title, const wchar_t* scale)
    {
        AcDbObjectId style;
        draw->CreateTextStyle(L"BT", 0.0, 0.0, style);
        MavUtils::createLayerEx(L"01-图框", L"Continuous", style, 1, false, false, false, false, 0);
        draw->m_drawnItems.BeginItem(item);
        const std::vector<AcDbObjectId> before = modelSpace();
        EXPECT_EQ(draw->AddBoxedText(AcGePoint3d(40.0, 30.0, 0.0), title, scale), 1);
        const std::vector<AcDbObjectId> all = modelSpace();
        return std::vector<AcDbObjectId>(all.begin() + static_cast<long>(before.size()), all.end());
    }

    std::unique_ptr<CGLGZ_EtDraw> draw;
};

// A skeleton detail's chain of three pieces measured along a bar at y 0 (0 to 40, 40 to 42, 42 to
// 80), its line 4 under the bar, so that its texts stand between the line and the bar with the
// extension lines running up through them: "10", wider than its piece 2 long, has the extension
// lines at x 40 and 42 through it, and goes along its line out past them, a third of its box
// clear. The same chain over the bar, its texts beyond its line, where the extension lines stop
// short of them, stays as it is drawn.
TEST_F(DetailTexts, AChainTextWiderThanItsPieceGoesOutPastTheExtensionLinesRunningThroughIt)
{
    const struct {
        const char* name;
        double offset;
        bool moves;
    } cases[] = { { "under the bar", -4.0, true }, { "over the bar", 4.0, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_drawnItems.BeginItem(L"骨架大样A");
        Line(L"04-钢筋", 0.0, 0.0, 80.0, 0.0);
        AcDbObjectId id;
        draw->DrawDimension(AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(40.0, 0.0, 0.0), 0.0, c.offset, &id, L"200");
        draw->DrawDimension(AcGePoint3d(40.0, 0.0, 0.0), AcGePoint3d(42.0, 0.0, 0.0), 0.0, c.offset, &id, L"10");
        AcDbObjectId last;
        draw->DrawDimension(AcGePoint3d(42.0, 0.0, 0.0), AcGePoint3d(80.0, 0.0, 0.0), 0.0, c.offset, &last, L"190");
        const AcDbExtents before = TextBoxOf(id);
        ASSERT_LT(before.minPoint().x, 40.0);
        ASSERT_GT(before.maxPoint().x, 42.0);
        draw->SpreadLabels(1);
        const AcDbExtents after = TextBoxOf(id);
        EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
        if (!c.moves) {
            EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
            continue;
        }
        const bool left = after.maxPoint().x <= 40.0 - kThird + 0.01;
        const bool right = after.minPoint().x >= 42.0 + kThird - 0.01;
        EXPECT_TRUE(left || right) << after.minPoint().x << " to " << after.maxPoint().x;
        EXPECT_LT(std::min(std::fabs(after.maxPoint().x - 40.0), std::fabs(after.minPoint().x - 42.0)), kThird + 0.05);
    }
}

// A skeleton detail's cage 6 high (bars at y 0 and 6, less than four of its texts' boxes, as at
// 1:150) over a crowded chain: twenty pieces 4 long under it, their line at y -4, each text
// "1000" wider than its piece. With no room along their line the texts do not rise off it into
// the cage, where they would read among the bars as no row's numbers: each keeps its row.
TEST_F(DetailTexts, ACrowdedRowsTextsUnderASmallCageKeepToTheirRow)
{
    Cage(6.0);
    std::vector<AcDbObjectId> row;
    for (int k = 0; k < 20; ++k) {
        AcDbObjectId id;
        draw->DrawDimension(AcGePoint3d(4.0 * k, 0.0, 0.0), AcGePoint3d(4.0 * k + 4.0, 0.0, 0.0), 0.0, -4.0, &id, L"1000");
        row.push_back(id);
    }
    const AcDbExtents first = TextBoxOf(row.front());
    ASSERT_GT(first.maxPoint().x - first.minPoint().x, 4.0);
    draw->SpreadLabels(1);
    for (const AcDbObjectId& id : row) {
        const AcDbExtents after = TextBoxOf(id);
        EXPECT_NEAR(after.minPoint().y, first.minPoint().y, 1e-9) << after.minPoint().x;
    }
}

// A skeleton detail's bar mark "N18" written 12 past its cage's end (the cage's bars at y 0 and at
// the case's height, 80 long): by a cage small for its marks (6 high, as at 1:150) it comes
// within its own width of the end, where it still reads by the bars ending there; by a cage
// tall for them (40 high, as at 1:50) it stays where it was written.
TEST_F(DetailTexts, ABarMarkPastASmallCagesEndComesWithinItsWidthOfTheEnd)
{
    const struct {
        const char* name;
        double height;
        bool moves;
    } cases[] = { { "a small cage", 6.0, true }, { "a tall cage", 40.0, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        Cage(c.height);
        AcDbObjectId mark;
        draw->AddLabelText(mark, AcGePoint3d(92.0, 2.0, 0.0), L"N18", 0, 0.0, 0);
        const AcDbExtents before = TextExtents(mark);
        const double width = before.maxPoint().x - before.minPoint().x;
        ASSERT_GT(before.minPoint().x, 80.0 + width);
        draw->SpreadLabels(1);
        const AcDbExtents after = TextExtents(mark);
        EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
        if (c.moves)
            EXPECT_LE(after.maxPoint().x, 80.0 + width + 0.01);
        else
            EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
    }
}

// A skeleton detail's cage small for its marks (bars at y 0 and 6, 80 long, as at 1:150), stirrups
// every 2 up to its end at x 80, and a lone text standing past the end on the level of "N18",
// written among the stirrups by the end: with no clear place in the cage the mark makes way along
// its line out past the end and past the text, a third of its height clear of each. Past "150" it
// stands further out than its own width, where it reads by no bar: it comes back beside the end,
// within its width and clearance of it, over or under the text by up to twice its height. Past "9"
// it stands less than its width out and stays there, on its line.
TEST_F(DetailTexts, ABarMarkOutPastASmallCagesEndFurtherThanItsWidthComesBackBesideIt)
{
    const struct {
        const char* name;
        const wchar_t* text;
        double at;
        bool comesBack;
    } cases[] = { { "further out than its width", L"150", 84.0, true }, { "less far out", L"9", 82.0, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        Cage(6.0);
        for (int k = 1; k <= 40; ++k)
            Line(L"04-钢筋", 2.0 * k, 0.0, 2.0 * k, 6.0);
        AcDbObjectId text, mark;
        draw->AddLabelText(text, AcGePoint3d(c.at, 2.0, 0.0), c.text, 0, 0.0, 0);
        draw->AddLabelText(mark, AcGePoint3d(75.0, 2.0, 0.0), L"N18", 0, 0.0, 0);
        const AcDbExtents before = TextExtents(mark), lone = TextExtents(text);
        const double width = before.maxPoint().x - before.minPoint().x;
        const double third = (before.maxPoint().y - before.minPoint().y) / 3.0;
        ASSERT_GE(lone.minPoint().x, 80.0 + third);
        ASSERT_NEAR(lone.minPoint().y, before.minPoint().y, 1e-9);
        ASSERT_EQ(lone.maxPoint().x + third - 80.0 > width, c.comesBack);
        draw->SpreadLabels(1);
        const AcDbExtents after = TextExtents(mark);
        if (!c.comesBack) {
            EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
            EXPECT_GE(after.minPoint().x, lone.maxPoint().x + third - 1e-3);
            EXPECT_LT(after.minPoint().x - 80.0, width);
            continue;
        }
        EXPECT_GE(after.minPoint().x, 80.0 + third - 1e-3);
        EXPECT_LE(after.maxPoint().x, 80.0 + width + third + 0.01);
        EXPECT_LE(std::fabs(after.minPoint().y - before.minPoint().y), 6.0 * third + 1e-6);
        const AcDbExtents stood = TextExtents(text);
        EXPECT_GE(std::max({ stood.minPoint().y - after.maxPoint().y, after.minPoint().y - stood.maxPoint().y,
                      stood.minPoint().x - after.maxPoint().x, after.minPoint().x - stood.maxPoint().x }),
            third - 1e-3);
    }
}

// A skeleton detail's cage 40 high, its bottom-plate bar drawn 0.6 thick (lines at y 0 and 0.6),
// the level run of the next bar over it along the whole cage (lines 4.2 and 5.0 up) and a row
// under the cage ("226" measuring 0 to 20, "107" 60 to 80, their line at y -4). "N2" (2.5 high)
// written 1.25 under the plate bar at x 40 stands on the line of the row's texts, far from them
// along it, and finds no place in the cage a third of its height clear of the bars: once the items
// stand on their sheets it goes straight over its bar as far from it as it was written, between
// its bar and the run, off the row's line. Where the run leaves less than its height over its bar
// (lines 2.6 and 3.4 up) it stays where it was written. Where a stack of bars lies along its bar
// (a bar drawn at 1.2 and 2.0, each line nearer the one before than a third of its height) it goes
// over the stack instead. Where other runs at y 2.5 end 1.0 left and right of where it would
// stand, it would read as theirs ("N2 ——"): it stays; 6.0 from it (over twice its height) it goes.
TEST_F(DetailTexts, APlateBarsMarkOnARowsLineGoesOverItsBarWhereTheBarsLeaveItsHeight)
{
    const struct {
        const char* name;
        double run;
        bool stack;
        double endsApart;
        double rises;
    } cases[] = {
        { "a gap of 3.6 over the bar", 4.2, false, 0.0, 5.0 },
        { "a gap of 2.0", 2.6, false, 0.0, 0.0 },
        { "a stack along the bar", 7.0, true, 0.0, 7.0 },
        { "runs ending 1.0 from its place", 5.6, false, 1.0, 0.0 },
        { "runs ending 6.0 from its place", 5.6, false, 6.0, 5.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        Cage(40.0);
        Line(L"04-钢筋", 0.0, 0.6, 80.0, 0.6);
        Line(L"04-钢筋", 0.0, c.run, 80.0, c.run);
        Line(L"04-钢筋", 0.0, c.run + 0.8, 80.0, c.run + 0.8);
        if (c.stack) {
            Line(L"04-钢筋", 0.0, 1.2, 80.0, 1.2);
            Line(L"04-钢筋", 0.0, 2.0, 80.0, 2.0);
        }
        AcDbObjectId left, right, mark;
        draw->DrawDimension(AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(20.0, 0.0, 0.0), 0.0, -4.0, &left, L"226");
        draw->DrawDimension(AcGePoint3d(60.0, 0.0, 0.0), AcGePoint3d(80.0, 0.0, 0.0), 0.0, -4.0, &right, L"107");
        draw->AddLabelText(mark, AcGePoint3d(40.0, -1.0, 0.0), L"N2", 1, 0.0, 0);
        const AcDbExtents before = TextExtents(mark), row = TextBoxOf(left);
        ASSERT_NEAR(before.maxPoint().y, -1.25, 0.01);
        ASSERT_NEAR(before.minPoint().y, -3.75, 0.01);
        ASSERT_LT(before.minPoint().y, row.maxPoint().y);
        if (c.endsApart > 0.0) {
            Line(L"04-钢筋", 0.0, 2.5, before.minPoint().x - c.endsApart, 2.5);
            Line(L"04-钢筋", before.maxPoint().x + c.endsApart, 2.5, 80.0, 2.5);
        }
        draw->SpreadLabels(0);
        const AcDbExtents after = TextExtents(mark);
        EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
        EXPECT_NEAR(after.minPoint().y - before.minPoint().y, c.rises, 0.01);
        if (c.rises > 0.0) {
            EXPECT_GT(after.minPoint().y, c.stack ? 2.0 : 0.6);
            EXPECT_LT(after.maxPoint().y, c.run);
        }
    }
}

// Three marks of a skeleton detail's bottom bar, "N3", "N9" and "N4", written on one another in a
// cage 6 high (bars at y 0 and 6, as at 1:150, "N13" on "N14"): at the middle of a cage 80 long,
// and a third along one 16 long, where set one at a time, each along the bar to the nearest place
// clear of those set before, two stood side by side on the bar's line less than a third of their
// height apart and read as one label ("N9 N3"). Once the items stand on their sheets they take
// their places together: each still by the bottom bar (see ByTheBottomBar), none closer to another
// than a third of their height, and two on one line at least their height apart, box to box. A
// row under the cage measuring from the top bar (its line at y -4) runs its extension lines down
// through the cage: one 2 right of where the marks were written, the other 10 right, and none of
// the marks stands within a third of its height of either ("N16" on the extension line of "90").
TEST_F(DetailTexts, TheMarksOfASmallCageWrittenOnOneAnotherReadApartAlongTheirBar)
{
    const struct {
        const char* name;
        double length, at;
        bool row;
    } cases[] = {
        { "middle of a long cage", 80.0, 40.0, false },
        { "a third along a short one", 16.0, 16.0 / 3.0, false },
        { "extension lines through a long cage", 80.0, 40.0, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        Cage(6.0, c.length);
        AcDbObjectId row;
        if (c.row)
            draw->DrawDimension(AcGePoint3d(c.at + 2.0, 6.0, 0.0), AcGePoint3d(c.at + 10.0, 6.0, 0.0), 0.0, -10.0, &row,
                L"80");
        std::vector<AcDbObjectId> marks;
        for (const wchar_t* text : { L"N3", L"N9", L"N4" }) {
            AcDbObjectId mark;
            draw->AddLabelText(mark, AcGePoint3d(c.at, 0.25, 0.0), text, 0, 0.0, 0);
            marks.push_back(mark);
        }
        draw->SpreadLabels(0);
        const std::vector<AcDbExtents> boxes = ByTheBottomBar(marks, c.length, c.at);
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const AcDbExtents& a = boxes[i];
                const AcDbExtents& b = boxes[j];
                const double height = a.maxPoint().y - a.minPoint().y;
                EXPECT_GE(Apart(a, b), height / 3.0 - 0.01) << i << " and " << j;
                if (a.minPoint().y < b.maxPoint().y && b.minPoint().y < a.maxPoint().y) {
                    EXPECT_GE(Apart(a, b), height - 0.01) << i << " and " << j << " read as one";
                }
            }
        for (const double x : { c.at + 2.0, c.at + 10.0 })
            for (const AcDbExtents& box : boxes)
                if (c.row) {
                    const double third = (box.maxPoint().y - box.minPoint().y) / 3.0;
                    EXPECT_GE(BoxToSegment(box, AcGePoint3d(x, -4.0, 0.0), AcGePoint3d(x, 6.0, 0.0)), third - 0.01)
                        << "by the line at " << x;
                }
    }
}

// Two rows of a skeleton detail's chains under a bar at y 0: the inner one's text "5.8" (its piece
// 20 to 30) set down under its line at y -4, as a crowded row's second level stands, and the
// outer row's "145.8" (0 to 40) over its line at y -12, straight under it and less than a box
// apart with neither line between them: they read as one number on two lines. The text of the
// longer piece goes along its line until it stands clear of the other's box by a third of its
// own; the short piece's text stays by its piece. Where the two stand a box and more apart, or
// a row's line runs between them, they stay.
TEST_F(DetailTexts, TextsFacingEachOtherWithNoLineBetweenStandApartAlongTheirLines)
{
    const struct {
        const char* name;
        double outerLine;
        double innerDrop;
        bool moves;
    } cases[] = {
        { "facing closer than a box", -12.0, -4.0, true },
        { "facing a box and more apart", -16.0, -4.0, false },
        { "the inner row's line between them", -10.0, 0.0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_drawnItems.BeginItem(L"骨架大样A");
        Line(L"04-钢筋", 0.0, 0.0, 80.0, 0.0);
        AcDbObjectId inner;
        draw->DrawDimension(AcGePoint3d(20.0, 0.0, 0.0), AcGePoint3d(30.0, 0.0, 0.0), 0.0, -4.0, &inner, L"5.8");
        if (c.innerDrop != 0.0)
            MoveDimensionText(inner, 0.0, c.innerDrop, 0);
        AcDbObjectId outer;
        draw->DrawDimension(AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(40.0, 0.0, 0.0), 0.0, c.outerLine, &outer, L"145.8");
        const AcDbExtents innerBefore = TextBoxOf(inner);
        const AcDbExtents before = TextBoxOf(outer);
        ASSERT_LT(before.minPoint().x, innerBefore.maxPoint().x);
        ASSERT_GT(before.maxPoint().x, innerBefore.minPoint().x);
        draw->SpreadLabels(1);
        const AcDbExtents innerAfter = TextBoxOf(inner);
        const AcDbExtents after = TextBoxOf(outer);
        EXPECT_NEAR(innerAfter.minPoint().x, innerBefore.minPoint().x, 1e-9);
        EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
        if (!c.moves) {
            EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
            continue;
        }
        const double apart = std::max(innerAfter.minPoint().x - after.maxPoint().x, after.minPoint().x - innerAfter.maxPoint().x);
        EXPECT_GE(apart, kThird - 0.01);
        EXPECT_LT(apart, kThird + 0.05);
    }
}

// A skeleton detail's length 40 long, its text ("1324.9/2", centred at x 20) across an upright
// bar at x 20: the label pass's last step moves the text along its line, the least way, to a
// third of its box from the bar, its dimension staying where it is. A text already standing off
// its line with a leader back to it stays: moved along, its leader would cross the texts by it.
TEST_F(DetailTexts, ADimensionsTextOnADetailsBarMovesAlongItsLineClearOfIt)
{
    const struct {
        const char* name;
        bool withLeader;
        bool moves;
    } cases[] = { { "as the drawing makes it", false, true }, { "off its line with a leader", true, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_drawnItems.BeginItem(L"骨架大样A");
        Line(L"04-钢筋", 20.0, -2.0, 20.0, 12.0);
        AcDbObjectId id;
        draw->DrawDimension(AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(40.0, 0.0, 0.0), 4.0, 0.0, &id, L"1324.9/2");
        if (c.withLeader) {
            AcDbDimension* d = nullptr;
            ASSERT_EQ(acdbOpenObject(d, id, AcDb::kForWrite), Acad::eOk);
            d->setDimtmove(1);
            d->close();
        }
        const AcDbExtents before = TextBoxOf(id);
        ASSERT_LT(before.minPoint().x, 20.0);
        ASSERT_GT(before.maxPoint().x, 20.0);
        draw->SpreadLabels(1);
        const AcDbExtents after = TextBoxOf(id);
        EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
        EXPECT_NEAR(after.maxPoint().y, before.maxPoint().y, 1e-9);
        ReadBack<AcDbAlignedDimension> d(id);
        EXPECT_TRUE(d->xLine1Point().isEqualTo(AcGePoint3d(0.0, 4.0, 0.0)));
        EXPECT_TRUE(d->xLine2Point().isEqualTo(AcGePoint3d(40.0, 4.0, 0.0)));
        if (!c.moves) {
            EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
            continue;
        }
        const double gap = after.minPoint().x > 20.0 ? after.minPoint().x - 20.0 : 20.0 - after.maxPoint().x;
        EXPECT_GE(gap, kThird - 0.01);
        EXPECT_LT(gap, kThird + 0.05);
    }
}

// A chain text centred at x 20 under an upright centre line at x 20 (the chain 0 to 40 along
// y 0, its text's box from 0.375 to 3.625): a line through the text, or whose foot stands less
// than a third of the box over it, has the text moved aside along its line to 1.2 (a third of
// its box and a little over) right of it; a line whose foot stands 3 over it leaves the text
// where it is.
TEST_F(DetailTexts, AChainTextByACentreLineOrJustUnderItsFootMovesAside)
{
    const struct {
        const char* name;
        double foot;
        bool moves;
    } cases[] = {
        { "through the text", -5.0, true },
        { "foot 0.5 over the text", 3.625 + 0.5, true },
        { "foot 3 over the text", 3.625 + 3.0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Line(L"13-中心", 20.0, 30.0, 20.0, c.foot);
        draw->ReadDetailCentreLines();
        draw->DrawHalfDetailChain({ 0.0, 40.0 }, 0.0, 0.0, 0.0);
        const std::vector<AcDbObjectId> dimensions = entitiesOf<AcDbAlignedDimension>();
        ASSERT_EQ(dimensions.size(), 1u);
        const AcDbExtents box = TextBoxOf(dimensions.front());
        EXPECT_NEAR(box.minPoint().y, 0.375, 0.05);
        EXPECT_NEAR(box.maxPoint().y, 3.625, 0.05);
        if (c.moves) {
            EXPECT_NEAR(box.minPoint().x, 20.0 + 1.2, 0.05);
        } else {
            EXPECT_NEAR((box.minPoint().x + box.maxPoint().x) / 2.0, 20.0, 0.05);
        }
    }
}

// A bar falling at 45 degrees from (-30, 40) to (10, 0) and running on level to (40, 0); a
// callout whose leader rises from (14, 0) up to the left, parallel to the fall and 2.8 off it,
// stands with its texts across the fall. Moved along its leader it stays on the fall's line, so
// the whole callout goes right along the level piece, its leader's foot on that piece and its
// slant kept, until its texts keep a third of their height from the fall. On a level bar alone
// the callout keeps its foot.
TEST_F(DetailTexts, ACalloutWhoseLeaderRunsAlongItsBarGoesAlongThePieceAtItsFoot)
{
    const struct {
        const char* name;
        bool fall;
    } cases[] = { { "by a fall parallel to its leader", true }, { "on a level bar alone", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        draw->m_drawnItems.BeginItem(L"大样6");
        if (c.fall)
            Line(L"04-钢筋", -30.0, 40.0, 10.0, 0.0);
        Line(L"04-钢筋", 10.0, 0.0, 40.0, 0.0);
        CHLGZ_SteelCode mark;
        mark.nCount = 4;
        mark.nDiameter = 28;
        mark.nNumber = 6;
        mark.dMinLength = mark.dMaxLength = 10.48;
        ASSERT_EQ(draw->DrawBarCallout(AcGePoint3d(14.0, 0.0, 0.0), &mark, 1), 1);
        draw->SpreadLabels(1);
        ReadBack<AcDbLine> leader(mark.aEntityIds[0]);
        ASSERT_TRUE(leader);
        const AcGeVector3d slant = leader->endPoint() - leader->startPoint();
        EXPECT_GT(slant.y, 0.0);
        EXPECT_NEAR(slant.x, -slant.y, 1e-9);
        EXPECT_NEAR(leader->startPoint().y, 0.0, 1e-9);
        if (!c.fall) {
            EXPECT_NEAR(leader->startPoint().x, 14.0, 1e-9);
            continue;
        }
        EXPECT_GT(leader->startPoint().x, 14.0);
        EXPECT_LE(leader->startPoint().x, 40.0);
        // Each text's box on the far side of the fall (x + y > 10), a third of 2.5 from it.
        for (int k = 2; k <= 4; ++k) {
            ReadBack<AcDbText> text(mark.aEntityIds[k]);
            ASSERT_TRUE(text);
            AcDbExtents box;
            ASSERT_EQ(text->getGeomExtents(box), Acad::eOk);
            const double nearest = (box.minPoint().x + box.minPoint().y - 10.0) / std::sqrt(2.0);
            EXPECT_GE(nearest, 2.5 / 3.0 - 0.01) << "text " << k;
        }
    }
}

// A bar bent down in a V 10 deep, as a detail at 1:100 draws it: level from x -40 to -10 at y 10,
// down to (0, 0), up to (10, 10), level on to x 40; over its right half the bars of the details
// above at y 15, 20, 25 and 30, each less than the callout's height (5.5) over the one under it. The callout of bar 6 drawn with
// its leader's foot on the V's left leg at (-5, 5): its length, its shelf's end and its circle
// stand across the V's right leg and the level run by it. Out along its leader (three times its
// length) or up its own leg it stands across one of the bars over it: it goes whole to the nearest clear
// place on the next pieces of its bar, its foot on the level run left of the V, its leader at
// its slant and no shorter, no text and not the circle across a bar (along one a text may stand
// close).
TEST_F(DetailTexts, ACalloutInABendTooSmallForItGoesOnToTheNextPieceOfItsBar)
{
    draw->m_dWidthFactor = 0.7;
    draw->m_drawnItems.BeginItem(L"大样6");
    const AcGePoint3d shape[5] = { { -40.0, 10.0, 0.0 }, { -10.0, 10.0, 0.0 }, { 0.0, 0.0, 0.0 }, { 10.0, 10.0, 0.0 },
        { 40.0, 10.0, 0.0 } };
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> bars;
    for (int k = 0; k < 4; ++k) {
        Line(L"04-钢筋", shape[k].x, shape[k].y, shape[k + 1].x, shape[k + 1].y);
        bars.emplace_back(shape[k], shape[k + 1]);
    }
    for (double y : { 15.0, 20.0, 25.0, 30.0 }) {
        Line(L"04-钢筋", 0.0, y, 40.0, y);
        bars.emplace_back(AcGePoint3d(0.0, y, 0.0), AcGePoint3d(40.0, y, 0.0));
    }
    CHLGZ_SteelCode mark;
    mark.nCount = 6;
    mark.nDiameter = 28;
    mark.nNumber = 6;
    mark.dMinLength = mark.dMaxLength = 17.03;
    ASSERT_EQ(draw->DrawBarCallout(AcGePoint3d(-5.0, 5.0, 0.0), &mark, 0), 1);
    auto boxOf = [](AcDbObjectId id) {
        AcDbEntity* e = nullptr;
        AcDbExtents box;
        if (acdbOpenObject(e, id, AcDb::kForRead) == Acad::eOk) {
            e->getGeomExtents(box);
            e->close();
        }
        return box;
    };
    auto nearestBar = [&](AcDbObjectId id) {
        double nearest = HUGE_VAL;
        for (const auto& [a, b] : bars)
            nearest = std::min(nearest, BoxToSegment(boxOf(id), a, b));
        return nearest;
    };
    // The length text, the count and the circle (ids 3, 2 and 5) as drawn: across the right leg.
    ASSERT_LT(std::min({ nearestBar(mark.aEntityIds[2]), nearestBar(mark.aEntityIds[3]), nearestBar(mark.aEntityIds[5]) }),
        1e-3);
    draw->SpreadLabels(1);
    ReadBack<AcDbLine> leader(mark.aEntityIds[0]);
    ASSERT_TRUE(leader);
    const AcGePoint3d foot = leader->startPoint();
    EXPECT_NEAR(foot.y, 10.0, 1e-9);
    EXPECT_GE(foot.x, -40.0);
    EXPECT_LE(foot.x, -10.0);
    const AcGeVector3d slant = leader->endPoint() - foot;
    EXPECT_NEAR(slant.x, slant.y, 1e-9);
    EXPECT_GE(slant.x, 5.0 - 1e-9);
    for (int k : { 2, 3, 4, 5 })
        EXPECT_GT(nearestBar(mark.aEntityIds[k]), 1e-3) << "entity " << k;
}

// A height 40 measured up a centre line at x 20, its dimension line on the centre line and its
// text ("150") 0.375 left of it, as the elevation writes a height at a support: in the elevation
// the text steps out from its line, away from it, until its box keeps a third of its height
// (3.25 / 3) from the centre line, the dimension staying where it is; in a skeleton detail the
// pass leaves such a text where its chain put it.
TEST_F(DetailTexts, AViewsDimensionTextOnACentreLineStepsOutFromItsLine)
{
    const struct {
        const wchar_t* item;
        bool steps;
    } cases[] = { { L"立面", true }, { L"骨架大样A", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps ? "elevation" : "skeleton detail");
        Fresh();
        draw->m_drawnItems.BeginItem(c.item);
        Line(L"13-中心", 20.0, -5.0, 20.0, 45.0);
        AcDbObjectId id;
        draw->DrawDimension(AcGePoint3d(20.0, 0.0, 0.0), AcGePoint3d(20.0, 40.0, 0.0), 0.0, 0.0, &id, L"150");
        const AcDbExtents before = TextBoxOf(id);
        ASSERT_NEAR(before.maxPoint().x, 20.0 - 0.375, 0.05);
        draw->SpreadLabels(1);
        const AcDbExtents after = TextBoxOf(id);
        EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
        ReadBack<AcDbAlignedDimension> d(id);
        EXPECT_TRUE(d->xLine1Point().isEqualTo(AcGePoint3d(20.0, 0.0, 0.0)));
        EXPECT_TRUE(d->xLine2Point().isEqualTo(AcGePoint3d(20.0, 40.0, 0.0)));
        EXPECT_NEAR(after.maxPoint().x, c.steps ? 20.0 - kThird : before.maxPoint().x, 0.01);
    }
}

// A cage under a top-plate bar at y 20: its bottom-plate bar rising along an end part from
// (20, 0) to (0, 14) (or level at y 0), stirrups every 2 from x 2 to 38 from that bar up to the
// top one, the concrete's top at y 21 and its bottom at y -1, and the height at x 3 measured up the stirrup from the bottom bar (y 11.9, or 0) to
// the top bar, its line 3 right of it and its text ("104.3", its box 2.5 to 3.25 across) 1 right
// of it, as the elevation measures an end part's stirrup: the stirrups at x 2 and 4 run through
// the text. Recorded as an end part's height, its text goes along its line, down past the end of
// its dimension under the sloping bar, until its box keeps a third of its height from every bar,
// and no lower than the bars reach (y 0). Under a level bottom the bars leave no such place: it
// goes on out of the cage, over the concrete's top or under its bottom, a third of its height
// clear of it and no more than its box's height further ("128.1" read "L28.1" with a bar through
// its first digit). Any other text of the view stays (their marks stand among the cage's bars by
// drawing). The dimension stays where it is.
TEST_F(DetailTexts, AnEndPartsHeightAcrossTheCageGoesOutPastAnEndOfItsLine)
{
    enum Where { Stays, UnderTheSlope, OutOfTheCage };
    const struct {
        const char* name;
        double end; // the bottom bar's height at the end, x 0
        bool recorded;
        Where where;
    } cases[] = {
        { "an end part's height", 14.0, true, UnderTheSlope },
        { "a height over a level bottom", 0.0, true, OutOfTheCage },
        { "another text of the view", 14.0, false, Stays },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_drawnItems.BeginItem(L"立面");
        auto bottom = [&](double x) { return x < 20.0 ? c.end * (20.0 - x) / 20.0 : 0.0; };
        Line(L"04-钢筋", 0.0, c.end, 20.0, 0.0);
        Line(L"04-钢筋", 20.0, 0.0, 40.0, 0.0);
        Line(L"04-钢筋", 0.0, 20.0, 40.0, 20.0);
        Line(L"02-结构", 0.0, 21.0, 40.0, 21.0);
        Line(L"02-结构", 0.0, -1.0, 40.0, -1.0);
        for (int k = 1; k < 20; ++k)
            Line(L"04-钢筋", 2.0 * k, bottom(2.0 * k), 2.0 * k, 20.0);
        AcDbObjectId id;
        draw->DrawDimension(AcGePoint3d(3.0, bottom(3.0), 0.0), AcGePoint3d(3.0, 20.0, 0.0), 0.0, 3.0, &id, L"104.3");
        if (c.recorded)
            draw->m_idsEndPartHeights.push_back(id);
        const AcDbExtents before = TextBoxOf(id);
        ASSERT_LT(before.minPoint().x, 4.0);
        ASSERT_GT(before.maxPoint().x, 4.0);
        draw->SpreadLabels(1);
        const AcDbExtents after = TextBoxOf(id);
        EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
        ReadBack<AcDbAlignedDimension> d(id);
        EXPECT_TRUE(d->xLine1Point().isEqualTo(AcGePoint3d(3.0, bottom(3.0), 0.0)));
        EXPECT_TRUE(d->xLine2Point().isEqualTo(AcGePoint3d(3.0, 20.0, 0.0)));
        if (c.where == Stays) {
            EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
        } else if (c.where == UnderTheSlope) {
            // Under the sloping bar at the box's right edge by a third of 3.25, over y 0.
            EXPECT_LE(after.maxPoint().y, bottom(after.maxPoint().x) - kThird + 0.01);
            EXPECT_GE(after.minPoint().y, 0.0 - 0.01);
        } else {
            const double under0 = -1.0 - kThird;
            const double over0 = 21.0 + kThird;
            const bool under = after.maxPoint().y <= under0 + 0.01 && after.maxPoint().y >= under0 - 3.25 - 0.01;
            const bool over = after.minPoint().y >= over0 - 0.01 && after.minPoint().y <= over0 + 3.25 + 0.01;
            EXPECT_TRUE(under || over) << after.minPoint().y << " to " << after.maxPoint().y;
        }
    }
}

// The same level cage, its left end closed by the concrete at x -1, with rows of dimensions
// 4 over the concrete's top and 4 under its bottom: the height's text has no place past either
// end of its line. It steps aside out of the cage, to its left, a third of its height clear of
// the concrete, and stays within the stretch its dimension measures, a leader back to its line.
// With a mark ("N9") standing where that leader would run, it takes no place whose leader runs
// through a text; it takes room over the cap instead, its leader back to the middle of its line
// running up beside the line, clear of the mark.
TEST_F(DetailTexts, AnEndPartsHeightWithNoRoomPastItsLineStepsAsideOutOfTheCage)
{
    const struct {
        const char* name;
        bool markInTheWay;
    } cases[] = { { "a clear way out", false }, { "a mark in the leader's way", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_drawnItems.BeginItem(L"立面");
        Line(L"04-钢筋", 0.0, 0.0, 40.0, 0.0);
        Line(L"04-钢筋", 0.0, 20.0, 40.0, 20.0);
        for (int k = 1; k < 20; ++k)
            Line(L"04-钢筋", 2.0 * k, 0.0, 2.0 * k, 20.0);
        Line(L"02-结构", -1.0, 21.0, 40.0, 21.0);
        Line(L"02-结构", -1.0, -1.0, 40.0, -1.0);
        Line(L"02-结构", -1.0, -1.0, -1.0, 21.0);
        AcDbObjectId row;
        draw->DrawDimension(AcGePoint3d(-1.0, 21.0, 0.0), AcGePoint3d(40.0, 21.0, 0.0), 0.0, 4.0, &row, L"410");
        draw->DrawDimension(AcGePoint3d(-1.0, -1.0, 0.0), AcGePoint3d(40.0, -1.0, 0.0), 0.0, -4.0, &row, L"410");
        AcDbObjectId id;
        draw->DrawDimension(AcGePoint3d(3.0, 0.0, 0.0), AcGePoint3d(3.0, 20.0, 0.0), 0.0, 3.0, &id, L"104.3");
        draw->m_idsEndPartHeights.push_back(id);
        AcDbObjectId mark;
        if (c.markInTheWay) {
            const double lineX = ReadBack<AcDbAlignedDimension>(id)->dimLinePoint().x;
            draw->AddLabelText(mark, AcGePoint3d((lineX - 1.0) / 2.0, 8.0, 0.0), L"N9", 0, 0.0, 0);
            AcDbExtents box;
            ASSERT_EQ(ReadBack<AcDbText>(mark)->getGeomExtents(box), Acad::eOk);
            ASSERT_LT(box.minPoint().y, 10.0);
            ASSERT_GT(box.maxPoint().y, 10.0);
        }
        draw->SpreadLabels(1);
        const AcDbExtents after = TextBoxOf(id);
        ReadBack<AcDbAlignedDimension> d(id);
        if (c.markInTheWay) {
            EXPECT_EQ(d->dimtmove(), 1);
            EXPECT_GE(after.minPoint().y, 21.0 + kThird - 0.01);
            continue;
        }
        EXPECT_LE(after.maxPoint().x, -1.0 - kThird + 0.01);
        EXPECT_GE(after.minPoint().y, -0.01);
        EXPECT_LE(after.maxPoint().y, 20.01);
        EXPECT_EQ(d->dimtmove(), 1);
    }
}

// A hook's bend round the centre (0, 0) in a bar detail, its radius lines (drawn with the
// detail) from the centre down to (0, -10) and left to (-10, 0), the radius "R=10" written along
// the left one, and the hook's length "14" written at the centre, its box from x 0 on: the
// vertical radius line runs down its edge. "14" keeps its clearance (a third of 2.5) from the
// radius lines, which are not its own; "R=10" stays by the line it labels.
TEST_F(DetailTexts, AHooksLengthKeepsOffTheRadiusLinesOfItsBend)
{
    draw->m_drawnItems.BeginItem(L"大样7");
    CHLGZ_SteelCode record;
    record.aEntityIds.append(Line(L"08-标注", 0.0, 0.0, 0.0, -10.0));
    record.aEntityIds.append(Line(L"08-标注", 0.0, 0.0, -10.0, 0.0));
    AcDbObjectId radius;
    draw->AddLabelText(radius, AcGePoint3d(-5.0, 0.0, 0.0), L"R=10", 0, 0.0, 0);
    record.aEntityIds.append(radius);
    AcDbObjectId hook;
    draw->AddLabelText(hook, AcGePoint3d(0.0, -5.0, 0.0), L"14", 0, 0.0, 0);
    record.aEntityIds.append(hook);
    draw->m_steelCodes.Add(record);
    const AcDbExtents radiusBefore = TextExtents(radius);
    ASSERT_LT(TextExtents(hook).minPoint().x, 0.0);
    draw->SpreadLabels(1);
    const AcDbExtents after = TextExtents(hook);
    EXPECT_TRUE(after.minPoint().x >= 2.5 / 3.0 - 0.01 || after.maxPoint().x <= -2.5 / 3.0 + 0.01)
        << after.minPoint().x << " to " << after.maxPoint().x;
    EXPECT_TRUE(TextExtents(radius).minPoint().isEqualTo(radiusBefore.minPoint()));
}

// A hooked bar detail at 1:100: 12.5 m long, its straight part drawn 4000 mm (40 units, x -20
// to 20) and broken at x -10 by the break symbol, 3 wide and 4.2 high whatever the scale; its
// range "1010~1250" written centred on the break, 0.5 over the bar. The text goes along its bar
// until its box keeps a third of its height from the symbol, and stays over its bar. A bar short
// enough to be drawn whole has no symbol, and its text stays.
TEST_F(DetailTexts, ALengthOnABarsBreakSymbolGoesAlongItsBarClearOfIt)
{
    const struct {
        const char* name;
        double metres;
        bool broken;
    } cases[] = { { "drawn shortened", 12.5, true }, { "drawn whole", 3.0, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_dScale = 100.0;
        draw->m_drawnItems.BeginItem(L"大样22");
        MavUtils::selectLayer(L"04-钢筋");
        CHLGZ_SteelCode record;
        record.nDiameter = 12;
        record.nBarType = 1;
        record.dMinLength = record.dMaxLength = c.metres;
        ASSERT_EQ(draw->DrawHookedBarDetail(record, 0), 1);
        const double level = record.aPoints[1].y;
        ASSERT_EQ(record.aEntityIds.length(), c.broken ? 3 : 1);
        MavUtils::selectLayer(L"08-标注");
        AcDbObjectId id;
        draw->AddLabelText(id, AcGePoint3d(-10.0, level + 0.5, 0.0), L"1010~1250", 0, 0.0, 0);
        auto box = [&] {
            ReadBack<AcDbText> t(id);
            AcDbExtents e;
            t->getGeomExtents(e);
            return e;
        };
        const AcDbExtents before = box();
        ASSERT_LT(before.minPoint().x, -11.5);
        ASSERT_GT(before.maxPoint().x, -8.5);
        draw->SpreadLabels(1);
        const AcDbExtents after = box();
        EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
        if (!c.broken) {
            EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
            continue;
        }
        // The symbol's four points, as the bar's break draws them round (-10, level).
        const AcGePoint3d zigzag[4] = { { -11.5, level, 0.0 }, { -10.5, level - 2.1, 0.0 },
            { -9.5, level + 2.1, 0.0 }, { -8.5, level, 0.0 } };
        for (int k = 0; k < 3; ++k)
            EXPECT_GE(BoxToSegment(after, zigzag[k], zigzag[k + 1]), 2.5 / 3.0 - 0.01)
                << "stroke " << k << ", text " << after.minPoint().x << " to " << after.maxPoint().x;
        const double middle = (after.minPoint().x + after.maxPoint().x) / 2.0;
        EXPECT_GE(middle, -20.0);
        EXPECT_LE(middle, 20.0);
    }
}

// A bar detail's first run 24 long (x 0 to 24 at y 0) crossed at x 12 by a support's centre line,
// its range "247.6~253.8" (about 12 long) written over the run's middle, a hook's length by the
// run's left end and another text right of the centre line on the run's line: on the run, on its
// line and on either side of the centre line, and straight over or under it, the range stands on
// a line or a text. It stands a step over or under the run with its middle by the run, not past
// the run's end beyond the hook's length, and clear of the centre line and the texts.
TEST_F(DetailTexts, ALengthWithNoRoomOnItsPieceStandsAStepOffItRatherThanPastItsEnd)
{
    draw->m_dWidthFactor = 0.7;
    draw->m_drawnItems.BeginItem(L"大样7");
    Line(L"04-钢筋", 0.0, 0.0, 24.0, 0.0);
    Line(L"13-中心", 12.0, -20.0, 12.0, 20.0);
    AcDbObjectId hook, other, range;
    draw->AddLabelText(hook, AcGePoint3d(1.0, -1.0, 0.0), L"0~8.8", 0, 0.0, 0);
    draw->AddLabelText(other, AcGePoint3d(22.0, -1.0, 0.0), L"L7", 0, 0.0, 0);
    draw->AddLabelText(range, AcGePoint3d(12.0, -1.0, 0.0), L"247.6~253.8", 0, 0.0, 0);
    const AcDbExtents before = TextExtents(range);
    ASSERT_GT(before.maxPoint().x - before.minPoint().x + 2.5 / 3.0, 12.0);
    draw->SpreadLabels(1);
    const AcDbExtents after = TextExtents(range);
    const double middle = (after.minPoint().x + after.maxPoint().x) / 2.0;
    EXPECT_GE(middle, 0.0);
    EXPECT_LE(middle, 24.0);
    EXPECT_GE(BoxToSegment(after, AcGePoint3d(12.0, -20.0, 0.0), AcGePoint3d(12.0, 20.0, 0.0)), 2.5 / 3.0 - 0.01);
    for (const AcDbObjectId id : { hook, other }) {
        const AcDbExtents text = TextExtents(id);
        const bool apart = after.minPoint().x > text.maxPoint().x || after.maxPoint().x < text.minPoint().x
            || after.minPoint().y > text.maxPoint().y || after.maxPoint().y < text.minPoint().y;
        EXPECT_TRUE(apart);
    }
}

// A level cage 80 long closed by the concrete at x -1 and x 81, its top at y 21, its bottom at
// y -1, stirrups every 2, with rows of dimensions 4 over the top and 4 under the bottom, and the
// section's name ("I-I") over the upper row: the height at x 40 finds no place by its line, in
// the cage or aside from it among the stirrups, and under the bottom or over the top the rows
// stand closer than its text's length and clearance either side. The row over the top, the title
// with it, goes up until the text stands over the top a third of its height clear of it and of
// the row, and no further than a third of that more, a leader back to its line; the row under
// the bottom stays, and the dimension measures what it did. Where a
// centre line runs up through the height's text and on through the rows, going up makes no room,
// and the rows stay where they were.
TEST_F(DetailTexts, AnEndPartsHeightWithNoRoomByItsLineTakesRoomOverTheCap)
{
    const struct {
        const char* name;
        bool centreLine;
    } cases[] = { { "rows over the cap", false }, { "a centre line up through the rows", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_drawnItems.BeginItem(L"立面");
        ElevationCage();
        AcDbObjectId over;
        AcDbObjectId under;
        draw->DrawDimension(AcGePoint3d(-1.0, 21.0, 0.0), AcGePoint3d(81.0, 21.0, 0.0), 0.0, 4.0, &over, L"820");
        draw->DrawDimension(AcGePoint3d(-1.0, -1.0, 0.0), AcGePoint3d(81.0, -1.0, 0.0), 0.0, -4.0, &under, L"820");
        AcDbObjectId title;
        draw->AddLabelText(title, AcGePoint3d(10.0, 32.0, 0.0), L"I-I", 0, 0.0, 0);
        const double titleAt = ReadBack<AcDbText>(title)->position().y;
        AcDbObjectId id;
        draw->DrawDimension(AcGePoint3d(40.0, 0.0, 0.0), AcGePoint3d(40.0, 20.0, 0.0), 0.0, -3.0, &id, L"104.3");
        draw->m_idsEndPartHeights.push_back(id);
        const AcDbExtents before = TextBoxOf(id);
        if (c.centreLine) {
            const double x = (before.minPoint().x + before.maxPoint().x) / 2.0;
            Line(L"13-中心", x, -3.0, x, 40.0);
        }
        draw->SpreadLabels(1);
        const AcDbExtents after = TextBoxOf(id);
        const double rowOver = ReadBack<AcDbAlignedDimension>(over)->dimLinePoint().y;
        EXPECT_NEAR(ReadBack<AcDbAlignedDimension>(under)->dimLinePoint().y, -5.0, 1e-9);
        ReadBack<AcDbAlignedDimension> d(id);
        EXPECT_TRUE(d->xLine1Point().isEqualTo(AcGePoint3d(40.0, 0.0, 0.0)));
        EXPECT_TRUE(d->xLine2Point().isEqualTo(AcGePoint3d(40.0, 20.0, 0.0)));
        if (c.centreLine) {
            EXPECT_NEAR(rowOver, 25.0, 1e-9);
            EXPECT_LE(after.maxPoint().y, 20.0);
            EXPECT_NEAR(ReadBack<AcDbText>(title)->position().y, titleAt, 1e-9);
            continue;
        }
        EXPECT_GE(after.minPoint().y, 21.0 + kThird - 0.01);
        EXPECT_LE(after.minPoint().y, 21.0 + kThird + 0.05);
        EXPECT_GE(rowOver - after.maxPoint().y, kThird - 0.01);
        EXPECT_LE(rowOver - after.maxPoint().y, kThird + kThird / 3.0 + 0.05);
        EXPECT_NEAR(ReadBack<AcDbText>(title)->position().y, titleAt + rowOver - 25.0, 1e-9);
        // Off the end of its line, among the rows: the leader shows which height it is.
        EXPECT_EQ(d->dimtmove(), 1);
    }
}

// The same cage and rows as above, the height's text raised over the cap: a mark ("N9") standing
// across the way from the middle of its line up to the text keeps it from drawing its leader
// there (it would strike the mark through); the text stands over the cap as before, without one.
TEST_F(DetailTexts, AHeightOverTheCapDrawsNoLeaderThroughAText)
{
    Fresh();
    draw->m_drawnItems.BeginItem(L"立面");
    ElevationCage();
    AcDbObjectId row;
    draw->DrawDimension(AcGePoint3d(-1.0, 21.0, 0.0), AcGePoint3d(81.0, 21.0, 0.0), 0.0, 4.0, &row, L"820");
    draw->DrawDimension(AcGePoint3d(-1.0, -1.0, 0.0), AcGePoint3d(81.0, -1.0, 0.0), 0.0, -4.0, &row, L"820");
    AcDbObjectId id;
    draw->DrawDimension(AcGePoint3d(40.0, 0.0, 0.0), AcGePoint3d(40.0, 20.0, 0.0), 0.0, -3.0, &id, L"104.3");
    draw->m_idsEndPartHeights.push_back(id);
    const double lineX = ReadBack<AcDbAlignedDimension>(id)->dimLinePoint().x;
    AcDbObjectId mark;
    draw->AddLabelText(mark, AcGePoint3d(lineX - 1.0, 15.5, 0.0), L"N9", 0, 0.0, 0);
    draw->SpreadLabels(1);
    const AcDbExtents after = TextBoxOf(id);
    AcDbExtents markBox;
    ASSERT_EQ(ReadBack<AcDbText>(mark)->getGeomExtents(markBox), Acad::eOk);
    EXPECT_GE(after.minPoint().y, 21.0 + kThird - 0.01);
    // The mark still stands across the way from the line's middle (y 10) up to the text.
    const double middleX = (after.minPoint().x + after.maxPoint().x) / 2.0;
    const double middleY = (after.minPoint().y + after.maxPoint().y) / 2.0;
    const double t = (markBox.minPoint().y + markBox.maxPoint().y) / 2.0;
    const double wayX = lineX + (middleX - lineX) * (t - 10.0) / (middleY - 10.0);
    ASSERT_LT(markBox.minPoint().x, wayX);
    ASSERT_GT(markBox.maxPoint().x, wayX);
    EXPECT_NE(ReadBack<AcDbAlignedDimension>(id)->dimtmove(), 1);
}

// A bend's angle measured round the centre (0, 0) from (0, 20) to (-20, 0), its arc 12 from the
// centre with an arrow at either end along it, and the radius lines to both ends with the radius
// written at the middle of the one to (0, 20), along it on the arc's side, as a detail writes
// them ("R=10.5", 9.6 long from y 5.2 to 14.8, 1 to 3.5 left of its line): the arc (x -1 to
// -3.5 at y 11.5 to 12) and its arrow at (0, 12) (2.5 long, into the arc) cross the text. The
// label pass keeps texts off an angle's arc and arrows as off a dimension line: the text goes
// along its line until its box keeps its clearance (a third of its height, 2.5 / 3) from both.
TEST_F(DetailTexts, ARadiusTextKeepsOffTheArcOfItsBendsAngle)
{
    draw->m_drawnItems.BeginItem(L"大样3");
    AcDbObjectId dimension;
    CGLGZ_CapDraw::DrawAngularDimension(AcGePoint3d(0.0, 20.0, 0.0), AcGePoint3d(-20.0, 0.0, 0.0),
        AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(0.0, 12.0, 0.0), &dimension);
    ASSERT_FALSE(dimension.isNull());
    Line(L"08-标注", 0.0, 0.0, 0.0, 20.0);
    Line(L"08-标注", 0.0, 0.0, -20.0, 0.0);
    AcDbObjectId text;
    draw->AddLabelText(text, AcGePoint3d(0.0, 10.0, 0.0), L"R=10.5", 0, 3.1415926535 / 2.0, 0);
    // How near the text's box comes to the arc and to the arrow at its upper end.
    auto nearest = [&]() {
        ReadBack<AcDbText> t(text);
        AcDbExtents box;
        t->getGeomExtents(box);
        auto from = [&](const AcGePoint3d& p) {
            const double dx = std::max({ box.minPoint().x - p.x, 0.0, p.x - box.maxPoint().x });
            const double dy = std::max({ box.minPoint().y - p.y, 0.0, p.y - box.maxPoint().y });
            return std::hypot(dx, dy);
        };
        double d = 1e300;
        for (int k = 0; k <= 900; ++k) {
            const double a = (900 + k) * 3.1415926535 / 1800.0;
            d = std::min(d, from(AcGePoint3d(12.0 * std::cos(a), 12.0 * std::sin(a), 0.0)));
        }
        for (int k = 0; k <= 25; ++k)
            d = std::min(d, from(AcGePoint3d(-0.1 * k, 12.0, 0.0)));
        return d;
    };
    ASSERT_LT(nearest(), 0.1);
    draw->SpreadLabels(1);
    EXPECT_GE(nearest(), 2.5 / 3.0 - 0.05);
}

// A section's chain of widths over its top (y 0), its texts 3 over it. Seven pieces of 0.5, 3.8,
// 3, 3.8, 3, 3.8 and 0.5 (at 1:100) are narrower than their texts: the chain steps every second
// crowded inner text off the line, and set again they stand on the first text's level, their
// middles in the order of their pieces, a third of their box (3.25) apart. Three pieces of 30,
// 36 and 30 hold their texts: their texts stay where the chain put them.
TEST_F(DetailTexts, ASectionsCrowdedChainReadsInTheOrderOfItsPiecesOnOneLevel)
{
    const struct {
        const char* name;
        std::vector<double> xs;
        bool crowded;
    } cases[] = {
        { "crowded", { 0.0, 0.5, 4.3, 7.3, 11.1, 14.1, 17.9, 18.4 }, true },
        { "roomy", { 0.0, 30.0, 66.0, 96.0 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        AcGePoint2dArray points;
        for (double x : c.xs)
            points.append(AcGePoint2d(x, 0.0));
        const AcDbHandle from = acdbHostApplicationServices()->workingDatabase()->handseed();
        draw->DrawRebarCallout2d(points, 0.0, 3.0, 1, 11, nullptr, 1);
        const std::vector<AcDbObjectId> chain = CGLGZ_CapDraw::DimensionsSince(from);
        ASSERT_EQ(chain.size(), c.xs.size() - 1);
        std::vector<AcDbExtents> drawn;
        for (AcDbObjectId id : chain)
            drawn.push_back(TextBoxOf(id));
        draw->SetSectionChainInOrder(chain);
        for (size_t i = 0; i < chain.size(); ++i) {
            const AcDbExtents box = TextBoxOf(chain[i]);
            if (!c.crowded) {
                EXPECT_NEAR(box.minPoint().x, drawn[i].minPoint().x, 1e-6) << "text " << i;
                EXPECT_NEAR(box.minPoint().y, drawn[i].minPoint().y, 1e-6) << "text " << i;
                continue;
            }
            EXPECT_NEAR(box.minPoint().y, drawn.front().minPoint().y, 1e-6) << "text " << i;
            if (i > 0) {
                EXPECT_GE(box.minPoint().x - TextBoxOf(chain[i - 1]).maxPoint().x, 3.25 / 3.0) << "text " << i;
            }
        }
    }
}

// A skeleton detail's row of two pieces over a bar at y 0 ("2X60" measuring 0 to 20, "1" 20 to
// 50), its texts set the other way round, each over the other's piece: "1" at x 5, "2X60" at
// x 35, as the label pass's moves one by one left them in the crowded rows at 1:100. The two
// trade places along their line, the texts keeping the room they took: "2X60" starts where "1"
// started, "1" ends where "2X60" ended, each then over its own piece. Where the trade would set a
// text on a bar it stood clear of (an upright bar just right of where "1" stands, under where
// "2X60" would stand), or further from its own piece than it stood ("2X60" over its piece at
// x 10, "1" at x -10 before the row's start: "2X60" would go to about x -10), the two stay.
TEST_F(DetailTexts, TheTextsOfARowStandingTheOtherWayRoundTradePlaces)
{
    const struct {
        const char* name;
        bool barInTheWay;
        double firstAt, secondAt;
        bool trades;
    } cases[] = { { "clear", false, 35.0, 5.0, true }, { "a bar in the way", true, 35.0, 5.0, false },
        { "further from its piece", false, 10.0, -10.0, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // A half drawing: a whole one then sets the row's texts as mirror images about its middle.
        draw->m_bHalfDrawing = 1;
        draw->m_drawnItems.BeginItem(L"骨架大样A");
        Line(L"04-钢筋", 0.0, 0.0, 80.0, 0.0);
        const std::vector<AcDbObjectId> ids
            = Row({ { 0.0, 20.0, L"2X60", c.firstAt }, { 20.0, 50.0, L"1", c.secondAt } });
        const AcDbObjectId first = ids[0], second = ids[1];
        const AcDbExtents a = TextBoxOf(first);
        const AcDbExtents b = TextBoxOf(second);
        ASSERT_GT(a.maxPoint().x - a.minPoint().x, b.maxPoint().x - b.minPoint().x + 2.0 * kThird + 1.0);
        if (c.barInTheWay) {
            const double x = b.maxPoint().x + kThird + 0.5;
            Line(L"04-钢筋", x, -2.0, x, 12.0);
        }
        draw->SpreadLabels(1);
        const AcDbExtents aAfter = TextBoxOf(first);
        const AcDbExtents bAfter = TextBoxOf(second);
        EXPECT_NEAR(aAfter.minPoint().y, a.minPoint().y, 1e-9);
        EXPECT_NEAR(bAfter.minPoint().y, b.minPoint().y, 1e-9);
        if (!c.trades) {
            EXPECT_NEAR(aAfter.minPoint().x, a.minPoint().x, 1e-9);
            EXPECT_NEAR(bAfter.minPoint().x, b.minPoint().x, 1e-9);
            continue;
        }
        EXPECT_NEAR(aAfter.minPoint().x, b.minPoint().x, 1e-6);
        EXPECT_NEAR(bAfter.maxPoint().x, a.maxPoint().x, 1e-6);
        const double firstMiddle = (aAfter.minPoint().x + aAfter.maxPoint().x) / 2.0;
        const double secondMiddle = (bAfter.minPoint().x + bAfter.maxPoint().x) / 2.0;
        EXPECT_TRUE(firstMiddle > 0.0 && firstMiddle < 20.0) << firstMiddle;
        EXPECT_TRUE(secondMiddle > 20.0 && secondMiddle < 50.0) << secondMiddle;
    }
}

// A skeleton detail's row over a bar at y 0: "X1" measuring 0 to 12 (written at x 10), "2X60"
// 12 to 24, halved by an upright centre line at x 18, "30" 24 to 30 (written at x 26), and "10"
// 30 to 31 written on the row's second level, a level higher. "2X60" stands past "X1" at the
// row's start (x -6), as the label pass's moves one by one left it in the crowded rows at 1:100
// ("2X60 X1 30"). Its own level has no room for it over its piece beside the centre line, and a
// trade with "X1" would set it on "X1"; it goes over its piece on the second level, clear of the
// centre line, between "X1" and "30", and the row reads in order (once the items stand on
// their sheets).
TEST_F(DetailTexts, ARowsTextPastItsNeighbourGoesOverItsPieceOnTheRowsOtherLevel)
{
    draw->m_bHalfDrawing = 1;
    draw->m_drawnItems.BeginItem(L"骨架大样A");
    Line(L"04-钢筋", 0.0, 0.0, 40.0, 0.0);
    Line(L"13-中心", 18.0, -2.0, 18.0, 16.0);
    const std::vector<AcDbObjectId> ids = Row({ { 0.0, 12.0, L"X1", 10.0 }, { 12.0, 24.0, L"2X60", -6.0 },
        { 24.0, 30.0, L"30", 26.0 }, { 30.0, 31.0, L"10", 30.5, 4.384 } });
    const AcDbExtents drawn = TextBoxOf(ids[1]);
    ASSERT_GT(drawn.maxPoint().x - drawn.minPoint().x, 6.0 - 2.0 * kThird);
    draw->SpreadLabels(1);
    draw->SpreadLabels(0);
    const AcDbExtents moved = TextBoxOf(ids[1]);
    const double middle = (moved.minPoint().x + moved.maxPoint().x) / 2.0;
    EXPECT_TRUE(middle > 12.0 && middle < 24.0) << middle;
    EXPECT_TRUE(moved.maxPoint().x <= 18.0 - kThird + 1e-3 || moved.minPoint().x >= 18.0 + kThird - 1e-3)
        << moved.minPoint().x << " " << moved.maxPoint().x;
    EXPECT_NEAR(moved.minPoint().y, TextBoxOf(ids[3]).minPoint().y, 1e-6);
    double previous = -HUGE_VAL;
    for (const AcDbObjectId& id : ids) {
        const AcDbExtents box = TextBoxOf(id);
        const double m = (box.minPoint().x + box.maxPoint().x) / 2.0;
        EXPECT_GT(m, previous);
        previous = m;
    }
}

// A skeleton detail's row of one level over a bar at y 0: "X1" measuring 0 to 7 (written at
// x 3.5), "2X30" 7 to 19, halved by an upright centre line at x 13, "15" 19 to 22 (written at
// x 20.5); "2X30" stands past "X1" at the row's start (x -8), as the label pass left the five
// supports' "2X30". Beside the centre line over its piece each half is a little narrower than
// "2X30" with its gaps; "X1" goes a little way out past the row's start, still at its piece,
// and "2X30" stands between it and the centre line, the three apart and in order.
TEST_F(DetailTexts, ARowsTextPastItsNeighbourFindsRoomOverItsPieceWithTheNeighbourPushedAside)
{
    draw->m_bHalfDrawing = 1;
    draw->m_drawnItems.BeginItem(L"骨架大样A");
    Line(L"04-钢筋", 0.0, 0.0, 30.0, 0.0);
    Line(L"13-中心", 13.0, -2.0, 13.0, 12.0);
    const std::vector<AcDbObjectId> ids
        = Row({ { 0.0, 7.0, L"X1", 3.5 }, { 7.0, 19.0, L"2X30", -8.0 }, { 19.0, 22.0, L"15", 20.5 } });
    std::vector<AcDbExtents> drawn;
    for (const AcDbObjectId& id : ids)
        drawn.push_back(TextBoxOf(id));
    const double width = drawn[1].maxPoint().x - drawn[1].minPoint().x;
    ASSERT_GT(width + 2.0 * kThird, 13.0 - drawn[0].maxPoint().x);
    ASSERT_GT(width + 2.0 * kThird, drawn[2].minPoint().x - 13.0);
    draw->SpreadLabels(1);
    draw->SpreadLabels(0);
    const AcDbExtents first = TextBoxOf(ids[0]), moved = TextBoxOf(ids[1]), last = TextBoxOf(ids[2]);
    const double middle = (moved.minPoint().x + moved.maxPoint().x) / 2.0;
    EXPECT_TRUE(middle > 7.0 && middle < 19.0) << middle;
    EXPECT_LE(moved.maxPoint().x, 13.0 - kThird + 1e-3);
    EXPECT_GE(moved.minPoint().x - first.maxPoint().x, kThird - 1e-3);
    EXPECT_LT(first.maxPoint().x, drawn[0].maxPoint().x);
    EXPECT_GT(first.maxPoint().x, 0.0);
    EXPECT_NEAR(last.minPoint().x, drawn[2].minPoint().x, 1e-9);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NEAR(TextBoxOf(ids[i]).minPoint().y, drawn[i].minPoint().y, 1e-9) << i;
    }
}

// The plan's end chain: "6.6" measuring a piece 1 long at the row's start (0 to 1), written over
// it, and "19X10" measuring 1 to 40, written past the row's start left of "6.6", as the label pass's
// moves left them at 1:100 where callouts stood over the long piece; both a little higher over
// their line than drawn, clear of the extension lines' ends. The two trade places: "6.6",
// too wide for its piece, stands left of the row's start as at 1:50, "19X10" right of it, the
// row in order. (A first piece long enough for its text keeps its text over it: see the trade
// above, "further from its piece".)
TEST_F(DetailTexts, AShortEndPiecesTextTradesPlacesOutPastTheRowsEnd)
{
    draw->m_bHalfDrawing = 1;
    draw->m_drawnItems.BeginItem(L"平面");
    const std::vector<AcDbObjectId> ids = Row({ { 0.0, 1.0, L"6.6", 0.5, 2.0 }, { 1.0, 40.0, L"19X10", -8.0, 2.0 } });
    const AcDbObjectId first = ids[0], second = ids[1];
    const AcDbExtents a = TextBoxOf(first);
    const AcDbExtents b = TextBoxOf(second);
    ASSERT_GE(a.minPoint().x - b.maxPoint().x, kThird);
    ASSERT_GT(a.maxPoint().x - a.minPoint().x, 1.0);
    draw->SpreadLabels(1);
    const AcDbExtents aAfter = TextBoxOf(first);
    const AcDbExtents bAfter = TextBoxOf(second);
    EXPECT_NEAR(aAfter.minPoint().x, b.minPoint().x, 1e-6);
    EXPECT_NEAR(bAfter.maxPoint().x, a.maxPoint().x, 1e-6);
    EXPECT_LE(aAfter.maxPoint().x, 0.0);
    EXPECT_NEAR(aAfter.minPoint().y, a.minPoint().y, 1e-9);
    EXPECT_NEAR(bAfter.minPoint().y, b.minPoint().y, 1e-9);
}

// A chain of the plan under it: "5" measuring 0 to 14, written at x 13, and "1" measuring 14 to
// 40, written at x 15.5 across an upright centre line there, with two more centre lines 2.5
// apart right of it, too close for the text to stand between them. The nearest clear place for
// "1" lies left of "5" (reading "1 5" over the pieces "5 1", and the two trading places back
// set "1" over the piece of "5"); it goes right instead, past the lines, where it stands over
// its own piece and the chain reads in order.
TEST_F(DetailTexts, APlanChainsTextMovingOffALineStaysBetweenItsNeighbours)
{
    draw->m_drawnItems.BeginItem(L"平面");
    for (const double x : { 15.5, 18.0, 20.5 })
        Line(L"13-中心", x, -2.0, x, 12.0);
    const std::vector<AcDbObjectId> ids = Row({ { 0.0, 14.0, L"5", 13.0 }, { 14.0, 40.0, L"1", 15.5 } });
    const AcDbObjectId first = ids[0], second = ids[1];
    draw->SpreadLabels(1);
    const AcDbExtents a = TextBoxOf(first);
    const AcDbExtents b = TextBoxOf(second);
    const double firstMiddle = (a.minPoint().x + a.maxPoint().x) / 2.0;
    const double secondMiddle = (b.minPoint().x + b.maxPoint().x) / 2.0;
    EXPECT_NEAR(firstMiddle, 13.0, 1e-6);
    EXPECT_GT(secondMiddle, firstMiddle);
    EXPECT_GE(b.minPoint().x, 20.5 + kThird - 0.05);
    EXPECT_LT(secondMiddle, 40.0);
}

// The plan's "19X10", set under its chain's line, and the skewed stirrups' spacing "9.4" written
// under it 0.3 apart: the two read as one number written on two lines. They step apart across
// their line to a third of their height (2.5) and stay where they stand along it.
TEST_F(DetailTexts, TwoTextsOneOverTheOtherStandAThirdOfTheirHeightApart)
{
    draw->m_drawnItems.BeginItem(L"平面");
    AcDbObjectId over, under;
    draw->AddLabelText(over, AcGePoint3d(20.0, 10.0, 0.0), L"19X10", 0, 0.0, 0);
    const AcDbExtents o = TextExtents(over);
    draw->AddLabelText(under, AcGePoint3d(20.0, o.minPoint().y - 0.05, 0.0), L"9.4", 1, 0.0, 0);
    const AcDbExtents u = TextExtents(under);
    ASSERT_NEAR(o.minPoint().y - u.maxPoint().y, 0.3, 0.2);
    draw->SpreadLabels(1);
    const AcDbExtents oAfter = TextExtents(over), uAfter = TextExtents(under);
    EXPECT_GE(oAfter.minPoint().y - uAfter.maxPoint().y, 2.5 / 3.0 - 1e-3);
    EXPECT_NEAR(oAfter.minPoint().x, o.minPoint().x, 1e-9);
    EXPECT_NEAR(uAfter.minPoint().x, u.minPoint().x, 1e-9);
    EXPECT_LE(oAfter.minPoint().y - o.minPoint().y + u.minPoint().y - uAfter.minPoint().y, 2.5 / 3.0);
}

// An elevation's top bar (a polyline at y 20 under the outline's top at y 21) with a second bar
// running along it lower down, stirrups every 2 across both: "N1" and "N3" hang under the top bar
// side by side, their frames closer than a third of their height, with lone texts close by on
// either side of them ("180" and "150"), so that neither mark has room along its line. With the
// second bar at y 9 "N1" steps off its line, under "N3": the two frames stand apart, each mark
// clear of the outline and of the second bar by a third of its height and nearer its own bar.
// With the second bar at y 12 the only place clear of the texts is nearer the second bar, where
// the mark would read as that bar's: both stay on their line (stepped off with the elevation's
// bars and outline not kept clear of, a mark went over the next bar or onto the outline).
TEST_F(DetailTexts, AFramedMarkWithNoRoomAlongItsLineStepsOffItByItsOwnBar)
{
    auto gap = [](const AcDbExtents& a, const AcDbExtents& b) {
        return std::max(b.minPoint().x - a.maxPoint().x, a.minPoint().x - b.maxPoint().x);
    };
    for (const double under : { 9.0, 12.0 }) {
        SCOPED_TRACE(under);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        draw->m_drawnItems.BeginItem(L"立面");
        ASSERT_NO_FATAL_FAILURE(LevelBars({ 20.0, under }));
        for (int k = 1; k < 40; ++k)
            Line(L"04-钢筋", 2.0 * k, 0.0, 2.0 * k, 20.0);
        Line(L"02-结构", -1.0, 21.0, 81.0, 21.0);
        Line(L"02-结构", -1.0, -1.0, 81.0, -1.0);
        AcDbObjectId n1, n3, left, right;
        draw->AddLabelText(n1, AcGePoint3d(40.0, 20.0, 0.0), L"N1", 1, 0.0, 1);
        draw->AddLabelText(n3, AcGePoint3d(43.38, 20.0, 0.0), L"N3", 1, 0.0, 1);
        draw->AddLabelText(left, AcGePoint3d(36.05, 20.0, 0.0), L"180", 1, 0.0, 0);
        draw->AddLabelText(right, AcGePoint3d(47.71, 20.0, 0.0), L"150", 1, 0.0, 0);
        const AcDbExtents n1Before = FrameExtents(n1), n3Before = FrameExtents(n3);
        const double height = n1Before.maxPoint().y - n1Before.minPoint().y;
        ASSERT_LT(gap(n1Before, n3Before), height / 3.0);
        draw->SpreadLabels(0);
        const AcDbExtents a = FrameExtents(n1), b = FrameExtents(n3);
        if (under > 10.0) {
            EXPECT_NEAR(a.minPoint().y, n1Before.minPoint().y, 1e-6);
            EXPECT_NEAR(b.minPoint().y, n3Before.minPoint().y, 1e-6);
            continue;
        }
        const bool level = std::min(a.maxPoint().y, b.maxPoint().y) > std::max(a.minPoint().y, b.minPoint().y);
        EXPECT_TRUE(!level || gap(a, b) >= height / 3.0 - 1e-6) << gap(a, b);
        for (const AcDbExtents& f : { a, b }) {
            EXPECT_LE(f.maxPoint().y, 21.0 - height / 3.0 + 1e-6);
            EXPECT_GE(f.minPoint().y, under + height / 3.0 - 1e-6);
            EXPECT_LT(20.0 - f.maxPoint().y, f.minPoint().y - under);
        }
    }
}

// The many supports' top bars: three polylines 0.69 apart (y 20, 19.31, 18.62) under the
// outline's top at y 20.4, stirrups every 2 across them. "N8", "N1" and "N3" hang under their own
// bars side by side, "N8" a third of their height and a little more from "N1", "N1" 0.56 from
// "N3", with "150" close past "N3": no mark has room along its line, and stepped off one reads
// as the next bar's or stands on the outline. "N1" goes left to a third of its height from "N3"
// and takes "N8" along by as much, where "N8" has room (nothing beside it); with "180" close
// beside "N8" neither moves. With the outline's top 0.4 over N1's frame, closer than a third of
// its height, the two go along it all the same, no nearer to it.
TEST_F(DetailTexts, AFramedMarkWithNoRoomOfItsOwnTakesItsNeighbourAlong)
{
    auto gap = [](const AcDbExtents& a, const AcDbExtents& b) { return b.minPoint().x - a.maxPoint().x; };
    const struct {
        bool crowded, underTheOutline;
    } cases[] = { { false, false }, { true, false }, { false, true } };
    for (const auto& [crowded, underTheOutline] : cases) {
        SCOPED_TRACE(testing::Message() << crowded << underTheOutline);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        draw->m_drawnItems.BeginItem(L"立面");
        ASSERT_NO_FATAL_FAILURE(LevelBars({ 20.0, 19.31, 18.62 }));
        AcDbObjectId n8, n1, n3, right, left;
        draw->AddLabelText(n1, AcGePoint3d(40.0, 20.0, 0.0), L"N1", 1, 0.0, 1);
        const AcDbExtents n1Before = FrameExtents(n1);
        const double top = underTheOutline ? n1Before.maxPoint().y + 0.4 : 21.0;
        Line(L"02-结构", -1.0, top, 81.0, top);
        Line(L"02-结构", -1.0, -1.0, 81.0, -1.0);
        const double width = n1Before.maxPoint().x - n1Before.minPoint().x;
        const double height = n1Before.maxPoint().y - n1Before.minPoint().y;
        draw->AddLabelText(n3, AcGePoint3d(40.0 + width + 0.56, 19.31, 0.0), L"N3", 1, 0.0, 1);
        draw->AddLabelText(n8, AcGePoint3d(40.0 - width - 0.86, 18.62, 0.0), L"N8", 1, 0.0, 1);
        // The lone texts' characters 0.9 and a little more from the frames.
        draw->AddLabelText(right, AcGePoint3d(40.0 + 1.5 * width + 0.56 + 2.93, 19.31, 0.0), L"150", 1, 0.0, 0);
        if (crowded)
            draw->AddLabelText(left, AcGePoint3d(40.0 - 1.5 * width - 0.86 - 2.55, 18.62, 0.0), L"180", 1, 0.0, 0);
        const AcDbExtents n8Before = FrameExtents(n8), n3Before = FrameExtents(n3);
        ASSERT_LT(gap(n1Before, n3Before), height / 3.0);
        ASSERT_GE(gap(n8Before, n1Before), height / 3.0);
        draw->SpreadLabels(0);
        const AcDbExtents a = FrameExtents(n8), b = FrameExtents(n1), c = FrameExtents(n3);
        for (const auto& [after, before] : { std::pair(a, n8Before), std::pair(b, n1Before), std::pair(c, n3Before) })
            EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-6);
        EXPECT_NEAR(c.minPoint().x, n3Before.minPoint().x, 1e-6);
        if (crowded) {
            EXPECT_NEAR(a.minPoint().x, n8Before.minPoint().x, 1e-6);
            EXPECT_NEAR(b.minPoint().x, n1Before.minPoint().x, 1e-6);
            continue;
        }
        EXPECT_GE(gap(b, c), height / 3.0 - 1e-6);
        EXPECT_GE(gap(a, b), height / 3.0 - 1e-6);
        EXPECT_NEAR(a.minPoint().x - n8Before.minPoint().x, b.minPoint().x - n1Before.minPoint().x, 1e-6);
        EXPECT_LT(n1Before.minPoint().x - b.minPoint().x, height);
    }
}

// A framed mark "N6" hangs under a bar at y 20 with its middle on a bar's section (a circle 0.3
// round) and "N11" beside it, their frames 0.62 apart. Framed, N6 is no circle's number: the two
// go apart to a third of their height, on their line and in their order, each less than its
// height from where it stood; so too with N11 on a section of its own (its section's square no
// wall for N6), and with N6 written a second time on itself (the copy stays, no neighbour for
// N6 to make way from). Not framed, the text is the circle's number and stays where it stands.
TEST_F(DetailTexts, AFramedMarkOnABarsSectionStandsApartFromItsNeighbour)
{
    const struct {
        int framed;
        bool n11OnASection, n6Twice;
    } cases[] = { { 1, false, false }, { 0, false, false }, { 1, true, false }, { 1, false, true } };
    for (const auto& [framed, n11OnASection, n6Twice] : cases) {
        SCOPED_TRACE(testing::Message() << framed << n11OnASection << n6Twice);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        draw->m_drawnItems.BeginItem(L"立面");
        ASSERT_NO_FATAL_FAILURE(LevelBars({ 20.0 }));
        Line(L"02-结构", -1.0, 21.0, 81.0, 21.0);
        Line(L"02-结构", -1.0, -1.0, 81.0, -1.0);
        AcDbObjectId n6, n11, copy;
        draw->AddLabelText(n6, AcGePoint3d(40.0, 20.0, 0.0), L"N6", 1, 0.0, framed);
        if (n6Twice)
            draw->AddLabelText(copy, AcGePoint3d(40.0, 20.0, 0.0), L"N6", 1, 0.0, framed);
        const AcDbExtents n6Before = FrameExtents(n6), characters = TextExtents(n6);
        const double height = n6Before.maxPoint().y - n6Before.minPoint().y;
        draw->AddLabelText(n11, AcGePoint3d(n6Before.maxPoint().x + 2.5, 20.0, 0.0), L"N11", 1, 0.0, 1);
        const AcDbExtents n11Before = FrameExtents(n11);
        ASSERT_LT(n11Before.minPoint().x - n6Before.maxPoint().x, height / 3.0);
        MavUtils::selectLayer(L"04-钢筋");
        draw->DrawCircle(characters.minPoint() + (characters.maxPoint() - characters.minPoint()) / 2.0, 0.3);
        if (n11OnASection) {
            const AcDbExtents n11Characters = TextExtents(n11);
            draw->DrawCircle(
                n11Characters.minPoint() + (n11Characters.maxPoint() - n11Characters.minPoint()) / 2.0, 0.3);
        }
        draw->SpreadLabels(0);
        const AcDbExtents a = FrameExtents(n6), b = FrameExtents(n11);
        EXPECT_NEAR(a.minPoint().y, n6Before.minPoint().y, 1e-6);
        EXPECT_NEAR(b.minPoint().y, n11Before.minPoint().y, 1e-6);
        if (!framed) {
            EXPECT_NEAR(a.minPoint().x, n6Before.minPoint().x, 1e-6);
            continue;
        }
        EXPECT_GE(b.minPoint().x - a.maxPoint().x, height / 3.0 - 1e-6);
        EXPECT_LT(std::fabs(a.minPoint().x - n6Before.minPoint().x), height);
        EXPECT_LT(std::fabs(b.minPoint().x - n11Before.minPoint().x), height);
        if (n6Twice) {
            EXPECT_NEAR(FrameExtents(copy).minPoint().x, n6Before.minPoint().x, 1e-6);
        }
    }
}

// The coarse elevation's top bars: "N1" and "N3" hang under a bar at y 20 side by side, their
// frames 0.6 apart, under the outline's top 0.4 over them; a second bar at y 18 runs through
// their frames. "N8" hangs 0.5 under N1 with the end of its frame under N1's, "N9" likewise
// under N3 with the start of its frame: no mark has room along its line clear of them, and
// stepped off one reads as the second bar's. The bar at y 18 runs through the gap between N1 and
// N3 too, where it would read as a divider in one box: N1, standing no nearer to N8 and to the
// outline as it goes, goes left to two thirds of its height from N3 (a bar along both through the
// gap parts them by two clearances); N3 stays.
TEST_F(DetailTexts, AFramedMarkHemmedInGoesAlongItsLineNoNearerToWhatItStandsCloseTo)
{
    draw->m_dWidthFactor = 0.7;
    draw->m_drawnItems.BeginItem(L"立面");
    ASSERT_NO_FATAL_FAILURE(LevelBars({ 20.0, 18.0 }));
    AcDbObjectId n1, n3, n8, n9;
    draw->AddLabelText(n1, AcGePoint3d(40.0, 20.0, 0.0), L"N1", 1, 0.0, 1);
    const AcDbExtents n1Before = FrameExtents(n1);
    const double width = n1Before.maxPoint().x - n1Before.minPoint().x;
    const double height = n1Before.maxPoint().y - n1Before.minPoint().y;
    const double characters = TextExtents(n1).maxPoint().x - TextExtents(n1).minPoint().x;
    draw->AddLabelText(n3, AcGePoint3d(40.0 + width + 0.6, 20.0, 0.0), L"N3", 1, 0.0, 1);
    const AcDbExtents n3Before = FrameExtents(n3);
    const double under = 20.0 - height - 0.5;
    const double n8At = n1Before.minPoint().x + 0.15 - width + characters / 2.0;
    const double n9At = n3Before.maxPoint().x - 0.15 + characters / 2.0;
    draw->AddLabelText(n8, AcGePoint3d(n8At, under, 0.0), L"N8", 1, 0.0, 1);
    draw->AddLabelText(n9, AcGePoint3d(n9At, under, 0.0), L"N9", 1, 0.0, 1);
    const double top = n1Before.maxPoint().y + 0.4;
    Line(L"02-结构", -1.0, top, 81.0, top);
    Line(L"02-结构", -1.0, -1.0, 81.0, -1.0);
    ASSERT_LT(n3Before.minPoint().x - n1Before.maxPoint().x, height / 3.0);
    ASSERT_GT(FrameExtents(n8).maxPoint().x, n1Before.minPoint().x);
    ASSERT_LT(FrameExtents(n9).minPoint().x, n3Before.maxPoint().x);
    const AcDbExtents n8Before = FrameExtents(n8), n9Before = FrameExtents(n9);
    draw->SpreadLabels(0);
    const AcDbExtents a = FrameExtents(n1), b = FrameExtents(n3);
    EXPECT_GE(b.minPoint().x - a.maxPoint().x, 2.0 * height / 3.0 - 1e-6);
    EXPECT_LT(b.minPoint().x - a.maxPoint().x, 2.0 * height / 3.0 + 0.1);
    for (const auto& [id, before] : { std::pair(n1, n1Before), std::pair(n3, n3Before), std::pair(n8, n8Before),
             std::pair(n9, n9Before) })
        EXPECT_NEAR(FrameExtents(id).minPoint().y, before.minPoint().y, 1e-6);
    for (const auto& [id, before] : { std::pair(n3, n3Before), std::pair(n8, n8Before), std::pair(n9, n9Before) })
        EXPECT_NEAR(FrameExtents(id).minPoint().x, before.minPoint().x, 1e-6);
}

// A plan's title "平面" (5 high) at (40, 30) over its middle chain: the piece from 20 to 60 under
// it, its text "10X15" in the middle 1.2 under the lower underline, clear of that line by a third
// of its own box but reading as the title's subtitle. Once the views have their places the text
// goes along its line out from under the underlines; the title stays.
TEST_F(DetailTexts, AChainTextJustUnderATitleGoesAlongItsLineFromUnderIt)
{
    const std::vector<AcDbObjectId> group = Title(L"平面", L"平面", L"");
    ASSERT_GE(group.size(), 3u);
    const AcDbObjectId title = group[0], lower = group[2];
    ReadBack<AcDbLine> underline(lower);
    ASSERT_TRUE(underline);
    const double u = underline->startPoint().y, u0 = underline->startPoint().x, u1 = underline->endPoint().x;
    const AcDbExtents titleBefore = TextExtents(title);
    AcDbObjectId text;
    draw->DrawDimension(AcGePoint3d(20.0, 0.0, 0.0), AcGePoint3d(60.0, 0.0, 0.0), 0.0, u - 1.2 - 3.25 - 0.375, &text,
        L"10X15");
    const AcDbExtents was = TextBoxOf(text);
    ASSERT_LT(was.minPoint().x, u1);
    ASSERT_GT(was.maxPoint().x, u0);
    draw->SpreadLabels(0);
    const AcDbExtents now = TextBoxOf(text);
    EXPECT_NEAR(now.minPoint().y, was.minPoint().y, 1e-9);
    EXPECT_TRUE(now.maxPoint().x <= u0 || now.minPoint().x >= u1) << now.minPoint().x << " to " << now.maxPoint().x;
    EXPECT_GE(now.minPoint().x, 20.0 - 1e-9);
    EXPECT_LE(now.maxPoint().x, 60.0 + 1e-9);
    EXPECT_NEAR(TextExtents(title).minPoint().y, titleBefore.minPoint().y, 1e-9);
    EXPECT_NEAR(TextExtents(title).minPoint().x, titleBefore.minPoint().x, 1e-9);
}

// A skeleton detail's title "骨架大样A" (5 high) at (40, 30), its scale "（1：50）" after its
// underlines standing 0.3 over the text "30" of its first row. Once the items stand on their
// sheets the title goes up with its underlines and its scale, by no more than its height, and
// the scale stands a third of the row text's height (2.5) clear of it; the row stays. It stays
// where a line of the view over it stands 1 over the title (nearer than a third of the title's
// height already). Where its sheet's inner border is 1.55 over the title, its margin 1.5, the
// title stays and the row goes down as far instead, unless another item standing 0.25 under the
// row (its extension lines end at 0.75) leaves it no room there.
TEST_F(DetailTexts, ASkeletonDetailsScaleOnItsFirstRowGoesUpWithItsTitleWhereThereIsRoom)
{
    struct Case {
        const char* what;
        double lineOver, borderOver;
        bool itemUnder, lifts, lowers;
    };
    const Case cases[] = { { "room over it", -1.0, 100.0, false, true, false },
        { "a line over it", 1.0, 100.0, false, false, false },
        { "the sheet's border over it", -1.0, 1.55, false, false, true },
        { "the border over it, an item under it", -1.0, 1.55, true, false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const std::vector<AcDbObjectId> group = Title(L"骨架大样A", L"骨架大样A", L"（1：50）");
        ASSERT_EQ(group.size(), 4u);
        const AcDbExtents title = TextExtents(group[0]), scale = TextExtents(group[3]);
        const AcGePoint3d upper = ReadBack<AcDbLine>(group[1])->startPoint();
        const AcGePoint3d lower = ReadBack<AcDbLine>(group[2])->startPoint();
        const double line = scale.minPoint().y - 0.3 - 3.25 - 0.375;
        AcDbObjectId row;
        draw->DrawDimension(AcGePoint3d(scale.minPoint().x - 2.0, 0.0, 0.0),
            AcGePoint3d(scale.maxPoint().x + 2.0, 0.0, 0.0), 0.0, line, &row, L"30");
        const AcDbExtents rowText = TextBoxOf(row);
        ASSERT_NEAR(Apart(scale, rowText), 0.3, 0.05);
        if (c.lineOver > 0.0) {
            draw->m_drawnItems.BeginItem(L"Ⅱ－Ⅱ");
            const double y = title.maxPoint().y + c.lineOver;
            Line(L"08-标注", 20.0, y, 80.0, y);
        }
        if (c.itemUnder) {
            draw->m_drawnItems.BeginItem(L"Ⅲ－Ⅲ");
            Line(L"08-标注", 20.0, 0.5, 80.0, -3.0);
        }
        draw->m_ptsSheetOrigins.append(AcGePoint3d(0.0, title.maxPoint().y + c.borderOver - 282.0, 0.0));
        draw->SpreadLabels(0);
        const double by = TextExtents(group[0]).minPoint().y - title.minPoint().y;
        const double down = rowText.minPoint().y - TextBoxOf(row).minPoint().y;
        EXPECT_NEAR(TextExtents(group[0]).minPoint().x, title.minPoint().x, 1e-9);
        EXPECT_NEAR(ReadBack<AcDbLine>(group[1])->startPoint().y, upper.y + by, 1e-9);
        EXPECT_NEAR(ReadBack<AcDbLine>(group[2])->startPoint().y, lower.y + by, 1e-9);
        EXPECT_NEAR(TextExtents(group[3]).minPoint().y, scale.minPoint().y + by, 1e-9);
        EXPECT_EQ(by > 1e-9, c.lifts) << by;
        EXPECT_EQ(down > 1e-9, c.lowers) << down;
        EXPECT_GE(by, -1e-9);
        EXPECT_GE(down, -1e-9);
        EXPECT_LE(by + down, 5.0);
        if (c.lifts || c.lowers) {
            EXPECT_GE(Apart(TextExtents(group[3]), TextBoxOf(row)), 2.5 / 3.0 - 1e-9);
        }
    }
}

// A column section's left face at x 0 with its side bars' fan: leaders from the dots up out to
// x -0.6, joined from the lowest up and on by a tail 1.5 to the left at y 10.73, the mark "20"
// written 2 beyond the tail's end. Where the heights' extension line by the face runs just over
// the mark (at y 12.5, half a unit over its box), the mark steps under it, a third of its height
// clear, and stays at the tail's end: not slid back onto the tail and the fan, nor out past the
// extension lines. With nothing by it, the mark stays where it was written.
TEST_F(DetailTexts, ASectionsSideBarsMarkKeepsToItsTailsEndClearOfTheHeightsExtensionLine)
{
    for (const bool chain : { true, false }) {
        SCOPED_TRACE(chain ? "extension line over the mark" : "nothing by the mark");
        Fresh();
        draw->m_drawnItems.BeginItem(L"截面1");
        Line(L"02-结构", 0.0, 0.0, 0.0, 20.0);
        AcGePoint3dArray fan;
        for (const double y : { 2.0, 5.5, 9.0 }) {
            Line(L"08-标注", 1.2, y, -0.6, y + 1.73);
            fan.append(AcGePoint3d(-0.6, y + 1.73, 0.0));
        }
        fan.append(AcGePoint3d(-2.1, 10.73, 0.0));
        MavUtils::selectLayer(L"08-标注");
        MavEntityLib entities;
        AcDbObjectId joined;
        entities.createPolyline(fan, false, joined);
        AcDbObjectId mark;
        entities.createText(AcGePoint3d(-4.1, 10.73, 0.0), L"20", L"DM", 2.5, 0.7, 0.0, mark);
        if (chain) {
            AcDbObjectId heights;
            draw->DrawDimension(AcGePoint3d(-3.0, 0.0, 0.0), AcGePoint3d(-3.0, 12.5, 0.0), 0.0, -6.0, &heights, L"125");
        }
        const AcDbExtents before = TextExtents(mark);
        const double third = 2.5 / 3.0;
        ASSERT_GT(before.maxPoint().y, 12.5 - third);
        draw->SpreadLabels(1);
        const AcDbExtents after = TextExtents(mark);
        if (!chain) {
            EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
            EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
            continue;
        }
        EXPECT_LE(after.maxPoint().y, 12.5 - third + 0.05);
        EXPECT_LE(after.maxPoint().x, -2.1) << "on the tail";
        EXPECT_LE(std::fabs(after.minPoint().x - before.minPoint().x), 2.5) << "off the tail's end";
        EXPECT_GE(after.maxPoint().y, 10.73) << "no longer by the tail's line";
    }
}

// The plan's right end chain on the line of the left one: "19X10" measuring 60 to 80, written at
// its middle, and "6.6" the short end piece 80 to 81 right of it; the left chain's "19X10" (0 to
// 20) on the same line far off. Centre lines every 2 from 52 to 78 leave the long piece's text no
// place over it. It goes along its line the least way past them within its own chain, out past
// "6.6", and stands by its line: not past the lines left of its piece's start, 12 and more off
// its line toward the other chain, where nothing it measures stands.
TEST_F(DetailTexts, APlanChainsTextGoesNoFurtherTowardTheOtherChainThanItsPiecesEnd)
{
    draw->m_drawnItems.BeginItem(L"平面");
    for (double x = 52.0; x <= 78.0 + 1e-9; x += 2.0)
        Line(L"13-中心", x, -2.0, x, 12.0);
    const std::vector<AcDbObjectId> ids
        = Row({ { 0.0, 20.0, L"19X10", 10.0 }, { 60.0, 80.0, L"19X10", 70.0 }, { 80.0, 81.0, L"6.6", 80.5 } });
    const AcDbExtents drawn = TextBoxOf(ids[1]);
    const double width = drawn.maxPoint().x - drawn.minPoint().x;
    draw->SpreadLabels(1);
    const AcDbExtents now = TextBoxOf(ids[1]);
    EXPECT_GE(now.maxPoint().x, 60.0) << now.minPoint().x << " to " << now.maxPoint().x;
    EXPECT_LE(now.minPoint().x, 81.0 + width) << now.minPoint().x << " to " << now.maxPoint().x;
    EXPECT_GE(now.minPoint().x, 78.0 + kThird - 0.05);
    EXPECT_NEAR(now.minPoint().y, drawn.minPoint().y, 1e-9);
}

// The elevation's side-bar fan at its left end: dots 0.5 inside the cage at heights 1.5, 6 and
// 10.5, their leaders out to the base line 2 left of them, the tail 1.5 on and the circle with
// "20" beyond it. The framed mark "N7" hung under its level bar at height 3, written over the
// lowest leader, stands on the fan as drawn: it goes along its bar clear of the fan's lines by a
// third of its frame's height, no further than two of its heights, level where it stood. Written
// clear of the fan it stays.
TEST_F(DetailTexts, AFramedMarkOnASideBarFanGoesAlongItsBarClearOfTheFansLines)
{
    for (const double at : { 1.0, 12.0 }) {
        SCOPED_TRACE(at);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        draw->m_drawnItems.BeginItem(L"立面");
        ElevationCage();
        ASSERT_NO_FATAL_FAILURE(LevelBars({ 3.0 }));
        AcGePoint3dArray dots;
        for (const double y : { 1.5, 6.0, 10.5 })
            dots.append(AcGePoint3d(0.5, y, 0.0));
        AcGePoint3d centre;
        ASSERT_EQ(draw->DrawLeaderFan(centre, dots, 0.0, -2.0, -1.5, 1.5), 1);
        AcDbObjectId number, mark;
        MavEntityLib().createText(centre, L"20", L"DM", 2.5, 0.7, 0.0, number);
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> fan;
        for (const AcDbObjectId& id : modelSpace())
            if (ReadBack<AcDbLine> line(id); line && layerOf(id) == L"08-标注")
                fan.emplace_back(line->startPoint(), line->endPoint());
        ASSERT_EQ(fan.size(), 5U);
        draw->AddLabelText(mark, AcGePoint3d(at, 3.0, 0.0), L"N7", 1, 0.0, 1);
        const AcDbExtents before = FrameExtents(mark);
        const double height = before.maxPoint().y - before.minPoint().y;
        auto fromTheFan = [&fan](const AcDbExtents& frame) {
            double nearest = HUGE_VAL;
            for (const auto& [a, b] : fan)
                nearest = std::min(nearest, BoxToSegment(frame, a, b));
            return nearest;
        };
        const bool onTheFan = fromTheFan(before) < height / 3.0;
        ASSERT_EQ(onTheFan, at < 5.0);
        draw->SpreadLabels(0);
        const AcDbExtents after = FrameExtents(mark);
        EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-6);
        if (!onTheFan) {
            EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-6);
            continue;
        }
        EXPECT_GE(fromTheFan(after), height / 3.0 - 1e-6);
        EXPECT_LE(std::fabs(after.minPoint().x - before.minPoint().x), 2.0 * height + 1e-6);
    }
}

// A view's title (5 high) at (40, 30) over a row of labels written where a row of dimensions
// would stand, their tops 0.45 under the lower underline (closer than a third of their height,
// 2.5): "24X10" under its middle, "13X10" and "11X15" either side, as the plan's row of stirrup
// spacings stood round its title. While the items are drawn apart the plan's title goes up, its
// underlines and scale with it, until its lower underline stands over the labels by a third of
// its own height at least, the room it keeps under them once on its sheet (lifted only clear of
// the labels, it left them in that room, to be pushed down off their row then); the labels stay
// where they were written, along x the title too. A skeleton detail's title stays where it is,
// its labels making way (lifted off its own at 1:100, the detail's marks found fewer places among
// its bars).
TEST_F(DetailTexts, AViewsTitleOnItsOwnLabelsGoesUpOffThem)
{
    const struct {
        const char* name;
        const wchar_t* item;
        bool lifted;
    } cases[] = { { "plan", L"平面", true }, { "skeleton detail", L"骨架大样A", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        AcDbObjectId style;
        draw->CreateTextStyle(L"BT", 0.0, 0.0, style);
        MavUtils::createLayerEx(L"01-图框", L"Continuous", style, 1, false, false, false, false, 0);
        draw->m_drawnItems.BeginItem(c.item);
        const std::vector<AcDbObjectId> before = modelSpace();
        ASSERT_EQ(draw->AddBoxedText(AcGePoint3d(40.0, 30.0, 0.0), L"平面", L""), 1);
        const AcDbObjectId title = modelSpace()[before.size()], lower = modelSpace()[before.size() + 2];
        double u = 0.0;
        {
            ReadBack<AcDbLine> underline(lower);
            ASSERT_TRUE(underline);
            u = underline->startPoint().y;
        }
        const AcDbExtents titleBefore = TextExtents(title);
        std::vector<AcDbObjectId> labels(3);
        draw->AddLabelText(labels[0], AcGePoint3d(40.0, u - 0.2, 0.0), L"24X10", 1, 0.0, 0);
        draw->AddLabelText(labels[1], AcGePoint3d(28.0, u - 0.2, 0.0), L"13X10", 1, 0.0, 0);
        draw->AddLabelText(labels[2], AcGePoint3d(52.0, u - 0.2, 0.0), L"11X15", 1, 0.0, 0);
        std::vector<AcDbExtents> written;
        for (const AcDbObjectId& id : labels)
            written.push_back(TextExtents(id));
        draw->SpreadLabels(1);
        for (size_t i = 0; i < labels.size() && c.lifted; ++i) {
            EXPECT_NEAR(TextExtents(labels[i]).minPoint().x, written[i].minPoint().x, 1e-9) << i;
            EXPECT_NEAR(TextExtents(labels[i]).minPoint().y, written[i].minPoint().y, 1e-9) << i;
        }
        const AcDbExtents titleNow = TextExtents(title);
        EXPECT_NEAR(titleNow.minPoint().x, titleBefore.minPoint().x, 1e-9);
        ReadBack<AcDbLine> underline(lower);
        ASSERT_TRUE(underline);
        if (c.lifted) {
            for (const AcDbExtents& label : written) {
                ASSERT_LT(u - label.maxPoint().y, 2.5 / 3.0);
                EXPECT_GE(underline->startPoint().y - label.maxPoint().y, 5.0 / 3.0 - 1e-3);
            }
        } else {
            EXPECT_NEAR(titleNow.minPoint().y, titleBefore.minPoint().y, 1e-9);
        }
    }
}
