// The bar shape details of the skew-section drawing: the segment labels of a bottom-plate bar,
// the strengthening-bar shapes and the details of a whole design on its sheets.
#include "DrawingDesignFixture.h"

#include "AcDbPolyline.h"
#include "AcDbExtents.h"
#include "AcDbText.h"
#include "CGLGZ_BtDraw.h"
#include "CGLGZ_EtDraw.h"
#include "MavUtils.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kTol = 1e-6;

struct Label {
    std::wstring text;
    AcGePoint3d point;
    double angle;
};

// The texts among the ids, in order, with where they stand and how they turn.
std::vector<Label> LabelsOf(const AcDbObjectIdArray& ids)
{
    std::vector<Label> out;
    for (const AcDbObjectId& id : ids) {
        ReadBack<AcDbText> text(id);
        if (text)
            out.push_back({ text->textStringConst(), text->alignmentPoint(), text->rotation() });
    }
    return out;
}

int LinesAmong(const AcDbObjectIdArray& ids)
{
    int n = 0;
    for (const AcDbObjectId& id : ids) {
        ReadBack<AcDbLine> line(id);
        n += line ? 1 : 0;
    }
    return n;
}

// Distance from a point to the nearest straight piece of a polyline.
double DistanceToShape(AcDbObjectId shape, const AcGePoint3d& p)
{
    ReadBack<AcDbPolyline> pl(shape);
    double best = 1e300;
    if (!pl)
        return best;
    for (unsigned int i = 0; i + 1 < pl->numVerts(); ++i) {
        AcGePoint3d a, b;
        pl->getPointAt(i, a);
        pl->getPointAt(i + 1, b);
        const AcGeVector3d ab = b - a;
        const double t = ab.length() > 0.0 ? std::clamp((p - a).dotProduct(ab) / ab.dotProduct(ab), 0.0, 1.0) : 0.0;
        best = std::min(best, p.distanceTo(a + ab * t));
    }
    return best;
}

// A callout's leader: the line rising 5 by 5 to its shelf.
bool IsCalloutLeader(const AcGePoint3d& start, const AcGePoint3d& end)
{
    const AcGeVector3d d = end - start;
    return std::fabs(std::fabs(d.x) - 5.0) < 1e-6 && std::fabs(d.y - 5.0) < 1e-6;
}

} // namespace

class SkewShapeLabelsTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        for (const wchar_t* name : { L"04-钢筋", L"08-标注" }) {
            AcDbObjectId id;
            MavUtils::createLayerEx(name, L"Continuous", id, 1, false, false, false, false, 0);
        }
        draw.m_pDesign = &design;
        draw.m_dScale = 50.0;
        draw.m_dLabelHeight = 2.5;
        draw.m_dWidthFactor = 0.7;
        draw.m_dBendAllowance = 20.0;
        draw.m_bHalfDrawing = 0;
    }

    // A mark whose shape is a polyline through the points, with its bars' lengths (m).
    CHLGZ_SteelCode Shape(std::initializer_list<AcGePoint2d> points, double shortest, double longest)
    {
        auto* pl = new AcDbPolyline();
        unsigned int i = 0;
        for (const AcGePoint2d& p : points)
            pl->addVertexAt(i++, p);
        AcDbObjectId id;
        EXPECT_TRUE(AppendToModelSpace(pl, id));
        pl->close();
        CHLGZ_SteelCode record;
        record.aEntityIds.append(id);
        record.dMinLength = shortest;
        record.dMaxLength = longest;
        return record;
    }

    CHLGZ_PierInfo design;
    CGLGZ_BtDraw draw;
};

// A pier cap's bottom-plate bar: legs 10, slopes 10 by 10, bottom 80 (drawing units, scale 50).
#define PIER_BAR { { 0, 30 }, { 0, 20 }, { 10, 10 }, { 90, 10 }, { 100, 20 }, { 100, 30 } }
// An abutment cap's: legs 30 and a bottom of 100.
#define ABUTMENT_BAR { { 0, 30 }, { 0, 0 }, { 100, 0 }, { 100, 30 } }

TEST_F(SkewShapeLabelsTest, EverySegmentOfABarOfOneLengthIsLabelledAlongIt)
{
    CHLGZ_SteelCode record = Shape(PIER_BAR, 6.0, 6.0);
    draw.LabelShapeSegments(record);
    const std::vector<Label> labels = LabelsOf(record.aEntityIds);
    // Five segment labels, then the two slope triangles' ratios.
    ASSERT_EQ(labels.size(), 5u + 4u);
    const Label expected[] = {
        { L"50", { -0.25, 25, 0 }, kPi / 2 },
        { L"70.7", { 5.0 + 0.25 * std::sqrt(0.5), 15.0 + 0.25 * std::sqrt(0.5), 0 }, -kPi / 4 },
        { L"400", { 50, 10.25, 0 }, 0.0 },
        { L"70.7", { 95.0 - 0.25 * std::sqrt(0.5), 15.0 + 0.25 * std::sqrt(0.5), 0 }, kPi / 4 },
        // The last segment is turned over.
        { L"50", { 100.25, 25, 0 }, kPi / 2 + kPi },
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(labels[i].text, expected[i].text) << i;
        EXPECT_TRUE(Same(labels[i].point, expected[i].point, 1e-6)) << i;
        EXPECT_NEAR(std::remainder(labels[i].angle - expected[i].angle, 2 * kPi), 0.0, 1e-6) << i;
    }
    EXPECT_EQ(LinesAmong(record.aEntityIds), 6);
}

TEST_F(SkewShapeLabelsTest, BarsOfDifferingLengthsGetTheVaryingRunsRange)
{
    struct Case {
        const char* name;
        int abutment;
        int half;
        std::vector<std::wstring> texts;
        AcGePoint3d range;
        int lines;
    } cases[] = {
        // Fixed 48.28 units = 2.414 m; the range adds 4 bend allowances of 20 mm.
        { "pier", 0, 0, { L"50", L"70.7", L"70.7", L"50", L"406.6~376.6" }, { 50, 10.25, 0 }, 6 },
        // Labels end with the halved run; the range is halved and moved off the cut.
        { "pier half", 0, 1, { L"50", L"70.7", L"406.6~376.6/2" }, { 40, 10.25, 0 }, 3 },
        // Fixed 60 units = 3 m; the range (left empty here) adds two right-angle bend allowances.
        { "abutment", 1, 0, { L"150", L"150", L"" }, { 50, 0.25, 0 }, 0 },
    };
    const double h = 2.0
        * std::trunc(GetBendAllowance(
            design.GetMoreInfo().GetSkeletonDiameter(), design.GetMoreInfo().GetSkeletonBarType(), kPi / 2))
        / 10.0;
    const std::wstring abutmentRange
        = std::wstring(FormatFixed(340.0 + h, -1).GetString()) + L"~" + FormatFixed(310.0 + h, -1).GetString();
    for (Case& c : cases) {
        for (std::wstring& t : c.texts)
            if (t.empty())
                t = abutmentRange;
        draw.m_bAbutment = c.abutment;
        draw.m_bHalfDrawing = c.half;
        CHLGZ_SteelCode record = c.abutment ? Shape(ABUTMENT_BAR, 6.1, 6.4) : Shape(PIER_BAR, 6.1, 6.4);
        draw.LabelShapeSegments(record);
        const std::vector<Label> labels = LabelsOf(record.aEntityIds);
        ASSERT_GE(labels.size(), c.texts.size()) << c.name;
        // The labels in the order of the segments, the range after them, level.
        std::vector<std::wstring> texts;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            texts.push_back(labels[i].text);
            if (labels[i].text.find(L'~') != std::wstring::npos) {
                EXPECT_TRUE(Same(labels[i].point, c.range)) << c.name;
                EXPECT_EQ(labels[i].angle, 0.0) << c.name;
            }
        }
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(LinesAmong(record.aEntityIds), c.lines) << c.name;
    }
}

TEST_F(SkewShapeLabelsTest, AHalfDrawingHalvesTheVaryingRunAndStopsThere)
{
    draw.m_bHalfDrawing = 1;
    CHLGZ_SteelCode record = Shape(PIER_BAR, 6.0, 6.0);
    draw.LabelShapeSegments(record);
    const std::vector<Label> labels = LabelsOf(record.aEntityIds);
    ASSERT_EQ(labels.size(), 3u + 2u);
    EXPECT_EQ(labels[2].text, L"400/2");
    EXPECT_TRUE(Same(labels[2].point, AcGePoint3d(40, 10.25, 0)));
}

TEST_F(SkewShapeLabelsTest, AVerticalSecondSegmentReadsDownwardAndOthersUpward)
{
    draw.m_bAbutment = 1;
    CHLGZ_SteelCode record = Shape({ { 0, 0 }, { 0, 20 }, { 0, 40 }, { 30, 40 } }, 3.0, 3.0);
    draw.LabelShapeSegments(record);
    const std::vector<Label> labels = LabelsOf(record.aEntityIds);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_NEAR(labels[0].angle, kPi / 2, 1e-9);
    EXPECT_NEAR(std::remainder(labels[1].angle + kPi / 2, 2 * kPi), 0.0, 1e-9);
    // A level last segment is written upside down.
    EXPECT_NEAR(labels[2].angle, kPi, 1e-9);
}

// The range of a differing run that slopes stands level at its middle; an arc among the
// segments is labelled with its length along it, like any other segment.
TEST_F(SkewShapeLabelsTest, ARangeStandsLevelAndAnArcIsLabelledByItsLength)
{
    draw.m_bAbutment = 1;
    CHLGZ_SteelCode record = Shape({ { 0, 30 }, { 0, 10 }, { 100, 0 }, { 100, 30 } }, 6.1, 6.4);
    {
        AcDbPolyline* pl = nullptr;
        ASSERT_EQ(acdbOpenObject(pl, record.aEntityIds[0], AcDb::kForWrite), Acad::eOk);
        // The first segment a half circle of radius 10 from (0, 30) to (0, 10): 31.416 units.
        pl->setBulgeAt(0, 1.0);
        pl->close();
    }
    draw.LabelShapeSegments(record);
    const std::vector<Label> labels = LabelsOf(record.aEntityIds);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, L"157.1");
    EXPECT_EQ(labels[1].text, L"150");
    EXPECT_NE(labels[2].text.find(L'~'), std::wstring::npos);
    EXPECT_EQ(labels[2].angle, 0.0);
    EXPECT_TRUE(Same(labels[2].point, AcGePoint3d(50, 5.25, 0)));
}

TEST_F(SkewShapeLabelsTest, AShapeThatCannotBeOpenedGetsNothing)
{
    CHLGZ_SteelCode record;
    draw.LabelShapeSegments(record);
    EXPECT_EQ(record.aEntityIds.length(), 0);
    record.aEntityIds.append(AcDbObjectId::kNull);
    draw.LabelShapeSegments(record);
    EXPECT_EQ(record.aEntityIds.length(), 1);
}

TEST_F(SkewShapeLabelsTest, AStraightBarShowsItsLengthOrRangeOverThePartShown)
{
    struct Case {
        int half;
        double shortest, longest;
        std::wstring text;
        AcGePoint3d at;
    } cases[] = {
        { 0, 7.9, 7.9, L"790", { 50, 10.25, 0 } },
        { 1, 7.9, 7.9, L"790/2", { 25, 10.25, 0 } },
        { 0, 7.8, 8.0, L"800~780", { 50, 10.25, 0 } },
        { 1, 7.8, 8.0, L"(800~780)/2", { 25, 10.25, 0 } },
    };
    // The cap's end faces at 0 and 100: its middle at 50.
    draw.m_lines.SetSize(4);
    draw.m_lines[2].start.set(0, 0, 0);
    draw.m_lines[3].start.set(100, 0, 0);
    for (const Case& c : cases) {
        draw.m_bHalfDrawing = c.half;
        CHLGZ_SteelCode record = Shape({ { 0, 10 }, { 50, 10 }, { 100, 10 } }, c.shortest, c.longest);
        record.aPoints.append(AcGePoint3d(0, 10, 0));
        record.aPoints.append(AcGePoint3d(100, 10, 0));
        draw.DrawStraightBarDetail(record);
        const std::vector<Label> labels = LabelsOf(record.aEntityIds);
        ASSERT_EQ(labels.size(), 1u) << c.text;
        EXPECT_EQ(labels[0].text, c.text);
        EXPECT_TRUE(Same(labels[0].point, c.at)) << c.text;
    }
}

// A straight bar that a half drawing cuts at the cap's middle (here 50, its end faces at 0 and
// 100): its detail shows the left half, which reads the whole length, halved, over the half
// shown; in both classes, a bar of several points on one line too. At 1:50 the 100 units are
// 500 cm. A bar across the middle off its centre (30 to 60, 150 cm) is not halved: it reads its
// own length over the part shown. A bar left of the middle, a whole drawing, and the normal class's bar of two points at
// a top row (not cut) read their length as it is, over the middle of the bar.
TEST_F(SkewShapeLabelsTest, AStraightBarCutAtTheMiddleReadsItsWholeLengthHalved)
{
    struct Case {
        bool normal;
        int half;
        bool cutAtMiddle;
        std::initializer_list<AcGePoint2d> points;
        const wchar_t* text;
        double x;
    };
    const Case cases[] = {
        { false, 1, true, { { 0, 10 }, { 60, 10 }, { 100, 10 } }, L"500/2", 25.0 },
        { false, 0, true, { { 0, 10 }, { 60, 10 }, { 100, 10 } }, L"500", 50.0 },
        { true, 1, true, { { 0, 10 }, { 100, 10 } }, L"500/2", 25.0 },
        { true, 1, true, { { 0, 10 }, { 40, 10 } }, L"200", 20.0 },
        { false, 1, true, { { 30, 10 }, { 45, 10 }, { 60, 10 } }, L"150", 40.0 },
        { true, 1, false, { { 0, 10 }, { 100, 10 } }, L"500", 50.0 },
        { true, 0, true, { { 0, 10 }, { 100, 10 } }, L"500", 50.0 },
    };
    CGLGZ_EtDraw normal;
    normal.m_pDesign = &design;
    normal.m_dScale = 50.0;
    normal.m_dLabelHeight = 2.5;
    normal.m_dWidthFactor = 0.7;
    for (CGLGZ_CapDraw* d : { static_cast<CGLGZ_CapDraw*>(&draw), static_cast<CGLGZ_CapDraw*>(&normal) }) {
        d->m_lines.SetSize(4);
        d->m_lines[2].start.set(0, 0, 0);
        d->m_lines[3].start.set(100, 0, 0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.normal ? "normal " : "skew ") + std::to_string(c.points.size()) + " points, half "
            + std::to_string(c.half));
        CGLGZ_CapDraw& d = c.normal ? static_cast<CGLGZ_CapDraw&>(normal) : static_cast<CGLGZ_CapDraw&>(draw);
        d.m_bHalfDrawing = c.half;
        CHLGZ_SteelCode record = Shape(c.points, 5.0, 5.0);
        for (const AcGePoint2d& p : c.points)
            record.aPoints.append(AcGePoint3d(p.x, p.y, 0));
        d.DrawStraightBarDetail(record, c.cutAtMiddle);
        const std::vector<Label> labels = LabelsOf(record.aEntityIds);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, c.text);
        EXPECT_NEAR(labels[0].point.x, c.x, kTol);
    }
}

// The shared drawers as the skew drawing draws them: a top-plate bar of differing lengths reads
// the range of its run (longest first, less the legs, with the run's bends) where the normal
// drawing writes a letter; a straight bar's slope gets no triangle.
TEST_F(SkewShapeLabelsTest, TheSharedDrawersWriteRangesAndNoSlopeTriangles)
{
    CHLGZ_SteelCode top = Shape({ { 0, 20 }, { 0, 30 }, { 50, 30 }, { 100, 30 }, { 100, 20 } }, 5.8, 6.0);
    draw.DrawTopPlateBarDetail(top);
    const CHLGZ_MoreInfo& more = design.GetMoreInfo();
    const double a = 2.0 * GetBendAllowance(more.GetSkeletonDiameter(), more.GetSkeletonBarType(), kPi / 2.0) / 10.0;
    // The legs are 20 units, 1 m at 1:50.
    const std::wstring range = std::wstring(FormatFixed(500.0 + a, -1).GetString()) + L"~"
        + FormatFixed(480.0 + a, -1).GetString();
    bool found = false;
    for (const Label& l : LabelsOf(top.aEntityIds))
        found = found || (l.text == range && std::fabs(l.point.x - 50.0) < kTol);
    EXPECT_TRUE(found) << "no " << std::string(range.begin(), range.end());
    EXPECT_EQ(LabelsOf(top.aEntityIds).size(), 3u) << "two legs and the run";

    CHLGZ_SteelCode sloped = Shape({ { 0, 0 }, { 10, 10 }, { 50, 10 } }, 2.0, 2.0);
    for (const AcGePoint3d& p : { AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(50, 10, 0) })
        sloped.aPoints.append(p);
    draw.DrawStraightBarDetail(sloped);
    EXPECT_EQ(LabelsOf(sloped.aEntityIds).size(), 2u);
    EXPECT_EQ(LinesAmong(sloped.aEntityIds), 0);
}

TEST_F(SkewShapeLabelsTest, SlopeMarksSitUnderTheSlopeWithTheRatioOnTheirLegs)
{
    struct Case {
        AcGePoint3d corner, end;
        double a, b;
        AcGePoint3d q1, q2, q3;
        std::wstring horizontal, vertical;
    } cases[] = {
        // Falling to the right at 1:2.5: the triangle left of the end, above its level.
        { { 0, 20, 0 }, { 25, 10, 0 }, 5.0, 9.0, { 20, 10, 0 }, { 11, 10, 0 }, { 11, 13.6, 0 }, L"2.5", L"1" },
        // Falling to the left at 2:1.
        { { 30, 30, 0 }, { 20, 10, 0 }, 5.0, 9.0, { 25, 10, 0 }, { 34, 10, 0 }, { 34, 28, 0 }, L"1", L"2" },
        // A straight bar's 1:10, rising to the left: the slope runs close over the short upright leg.
        { { 0, 11, 0 }, { 100, 1, 0 }, 2.5, 3.0, { 97.5, 1, 0 }, { 94.5, 1, 0 }, { 94.5, 1.3, 0 }, L"10", L"1" },
        // The same falling to the left from under its level.
        { { 100, -9, 0 }, { 0, 1, 0 }, 2.5, 3.0, { 2.5, 1, 0 }, { 5.5, 1, 0 }, { 5.5, 0.7, 0 }, L"10", L"1" },
        // A straight bar's 1:12.5 either way: the "1", gone down level with the ratio, wider than
        // the level leg, keeps clear of it.
        { { 0, 9, 0 }, { 100, 1, 0 }, 2.5, 3.0, { 97.5, 1, 0 }, { 94.5, 1, 0 }, { 94.5, 1.24, 0 }, L"12.5", L"1" },
        { { 100, -7, 0 }, { 0, 1, 0 }, 2.5, 3.0, { 2.5, 1, 0 }, { 5.5, 1, 0 }, { 5.5, 0.76, 0 }, L"12.5", L"1" },
    };
    for (const Case& c : cases) {
        AcDbObjectIdArray ids;
        draw.DrawSlopeTriangle(c.corner, c.end, c.a, c.b, ids);
        ASSERT_EQ(ids.length(), 5);
        std::vector<Segment> lines;
        for (int i = 0; i < 3; ++i) {
            ReadBack<AcDbLine> line(ids[i]);
            ASSERT_TRUE(line);
            lines.push_back({ line->startPoint(), line->endPoint() });
        }
        EXPECT_TRUE(HasSegment(lines, c.q1, c.q2));
        EXPECT_TRUE(HasSegment(lines, c.q2, c.q3));
        EXPECT_TRUE(HasSegment(lines, c.q3, c.q1));
        const std::vector<Label> labels = LabelsOf(ids);
        EXPECT_EQ(labels[0].text, c.horizontal);
        EXPECT_EQ(labels[1].text, c.vertical);
        // The upright leg's text: a steep slope's ratio turned along the leg; a shallow slope's
        // "1" upright beside the leg, away from the triangle, a third of its height off.
        ReadBack<AcDbText> upright(ids[4]);
        ASSERT_TRUE(upright);
        if (c.vertical != L"1") {
            EXPECT_NEAR(upright->rotation(), kPi / 2.0, 1e-9);
            continue;
        }
        EXPECT_NEAR(upright->rotation(), 0.0, 1e-12);
        AcDbExtents box;
        ASSERT_EQ(upright->getGeomExtents(box), Acad::eOk);
        const double gap = upright->height() / 3.0;
        if (c.q1.x > c.q2.x) {
            EXPECT_LE(box.maxPoint().x, c.q2.x - gap + 1e-6);
        } else {
            EXPECT_GE(box.minPoint().x, c.q2.x + gap - 1e-6);
        }
        // Where the bar leaves room, it stands from the leg's middle.
        if (c.a == 5.0) {
            EXPECT_NEAR(upright->alignmentPoint().y, (c.q2.y + c.q3.y) / 2.0, 1e-9);
        }
        // Clear of the ratio by a third of its height, across or along.
        ReadBack<AcDbText> ratio(ids[3]);
        ASSERT_TRUE(ratio);
        AcDbExtents other;
        ASSERT_EQ(ratio->getGeomExtents(other), Acad::eOk);
        const double apart = std::max(other.minPoint().x - box.maxPoint().x, box.minPoint().x - other.maxPoint().x);
        const double over = std::max(other.minPoint().y - box.maxPoint().y, box.minPoint().y - other.maxPoint().y);
        EXPECT_GE(std::max(apart, over), gap - 1e-6) << c.horizontal;
        // Clear of the sloping bar by a third of its height, on the triangle's side of it.
        const AcGeVector3d run = (c.end - c.corner).normal();
        const AcGeVector3d across(-run.y, run.x, 0.0);
        const double triangleSide = (c.q2 - c.corner).dotProduct(across) > 0.0 ? 1.0 : -1.0;
        for (const AcGePoint3d& corner : { box.minPoint(), box.maxPoint(), AcGePoint3d(box.minPoint().x, box.maxPoint().y, 0),
                 AcGePoint3d(box.maxPoint().x, box.minPoint().y, 0) })
            EXPECT_GE(triangleSide * (corner - c.corner).dotProduct(across), gap - 1e-6) << c.horizontal;
    }
    // A vertical segment has no slope.
    AcDbObjectIdArray ids;
    draw.DrawSlopeTriangle({ 0, 0, 0 }, { 0, 10, 0 }, 5.0, 9.0, ids);
    EXPECT_EQ(ids.length(), 0);
}

class SkewStrengtheningShapesTest : public SkewShapeLabelsTest {
protected:
    void SetUp() override
    {
        SkewShapeLabelsTest::SetUp();
        for (const wchar_t* name : { L"02-结构", L"13-中心" }) {
            AcDbObjectId id;
            MavUtils::createLayerEx(name, L"Continuous", id, 1, false, false, false, false, 0);
        }
        geometry.dLength = 12000.0;
        draw.m_pGeometry = &geometry;
        CHLGZ_ExtendSteel& steel = design.GetExtendSteel();
        steel.SetEdgeInnerDistance(500.0);
        steel.SetMiddlePierDistance(800.0);
        steel.SetMidSpanDistance(1000.0);
        steel.SetTopDiameter(25);
        steel.SetBottomDiameter(22);
        steel.SetEdgeTopSwitch(1);
        steel.SetMiddleTopSwitch(0);
        steel.SetBottomSwitch(0);
        steel.SetSameAsEdgeSwitch(0);
        // The last grouped mark: the numbers after it are kept for the strengthening bars.
        CHLGZ_SteelCode last;
        last.nNumber = 9;
        draw.m_steelCodes.Add(last);
        draw.m_nGroupedMarks = 1;
    }

    // Bars of a group: a layer and a length (m) each.
    static void Bars(CHLGZ_SteelCode& group, std::initializer_list<std::pair<int, double>> bars)
    {
        for (const auto& [layer, length] : bars) {
            group.aTags.append(layer);
            group.aLengths.append(length);
            ++group.nCount;
        }
    }

    // The marks appended after the last one the test set.
    std::vector<CHLGZ_SteelCode> Appended() const
    {
        std::vector<CHLGZ_SteelCode> out;
        for (INT_PTR i = 1; i < draw.m_steelCodes.GetSize(); ++i)
            out.push_back(draw.m_steelCodes[i]);
        return out;
    }

    CBent_BasicGeometry geometry {};
};

TEST_F(SkewStrengtheningShapesTest, EachLayerIsAPrimedMarkOfTheSameNumberShorterByTheDecrement)
{
    design.GetExtendSteel().SetMultiLayerDecrement(50.0);
    Bars(draw.m_edgeTopBars, { { 0, 3.0 }, { 1, 3.0 }, { 2, 3.0 }, { 0, 3.2 }, { 1, 3.2 }, { 2, 3.2 } });
    draw.DrawStrengtheningBarShapes();
    const std::vector<CHLGZ_SteelCode> marks = Appended();
    ASSERT_EQ(marks.size(), 3u);
    const double hook = GetHookLength(25, 1, 90, 0.0);
    for (int i = 0; i < 3; ++i) {
        const CHLGZ_SteelCode& m = marks[i];
        EXPECT_EQ(m.nNumber, 10);
        EXPECT_EQ(m.nPrimed, i);
        EXPECT_EQ(m.FormatMark(), i == 0 ? CString(L"10") : CString(L"10'"));
        EXPECT_EQ(m.nDiameter, 25);
        EXPECT_EQ(m.nCount, 2);
        EXPECT_EQ(CGLGZ_BtDraw::PlacementState(m), 2);
        // Less the inner distance and 50 mm a layer, to the centimetre.
        EXPECT_NEAR(m.dMinLength, 2.5 - 0.05 * i, 1e-9);
        EXPECT_NEAR(m.dMaxLength, 2.7 - 0.05 * i, 1e-9);
        EXPECT_NEAR(m.dTotalLength, 3.1 + 2.0 * hook / 1000.0 - 0.1 * i, 1e-9);
        // The leg drawn 50 mm shorter a layer, right of the joint.
        ASSERT_EQ(m.aPoints.length(), 5);
        EXPECT_NEAR(m.aPoints[3].x - m.aPoints[2].x, (500.0 - 50.0 * i) / 50.0, 1e-9);
        EXPECT_NEAR(m.aPoints[2].x - m.aPoints[1].x, (2600.0 - 50.0 * i) / 50.0, 1e-9);
    }
    // The range over the left part and the leg beside it, in centimetres.
    const std::vector<Label> labels = LabelsOf(marks[1].aEntityIds);
    std::vector<std::wstring> texts;
    for (const Label& l : labels)
        texts.push_back(l.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"265~245"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"45"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"墩柱中心线"), texts.end());
    // The callout gives the layer's average length, bars of differing lengths.
    CString average;
    average.Format(L"平均%.0f", marks[1].dTotalLength * 100.0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::wstring(average.GetString())), texts.end());
}

// Bars of one length: the callout gives the bar's whole length, hooks included, as the quantity
// table does, not the part beyond the column that the range label shows.
TEST_F(SkewStrengtheningShapesTest, TheCalloutOfBarsOfOneLengthGivesTheirWholeLength)
{
    Bars(draw.m_edgeTopBars, { { 0, 3.0 }, { 0, 3.0 } });
    draw.DrawStrengtheningBarShapes();
    const std::vector<CHLGZ_SteelCode> marks = Appended();
    ASSERT_EQ(marks.size(), 1u);
    const CHLGZ_SteelCode& m = marks[0];
    const double hook = GetHookLength(25, 1, 90, 0.0);
    EXPECT_NEAR(m.dTotalLength, 3.0 + 2.0 * hook / 1000.0, 1e-9);
    // The range label keeps the length less the inner distance.
    EXPECT_NEAR(m.dMinLength, 2.5, 1e-9);
    EXPECT_NEAR(m.dMaxLength, 2.5, 1e-9);
    CString whole;
    whole.Format(L"%.0f", m.dTotalLength * 100.0);
    std::vector<std::wstring> texts;
    for (const Label& l : LabelsOf(m.aEntityIds))
        texts.push_back(l.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::wstring(whole.GetString())), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"250"), texts.end());
}

// The lengths written along the shape are the range label's two, the part left of the column's
// centre (3 m less the 50 cm inner distance) over the middle of points 1 and 2 and the part past
// it (50) over the first quarter of points 2 to 3; the hooks are left to the callout's whole
// length (355) and get no text of their own (a 25 mm ribbed bar's hook would read 27.3).
TEST_F(SkewStrengtheningShapesTest, TheShapeWritesTheRangeLabelAndNoHooks)
{
    Bars(draw.m_edgeTopBars, { { 0, 3.0 }, { 0, 3.0 } });
    draw.DrawStrengtheningBarShapes();
    const std::vector<CHLGZ_SteelCode> marks = Appended();
    ASSERT_EQ(marks.size(), 1u);
    const AcGePoint3dArray& p = marks[0].aPoints;
    ASSERT_EQ(p.length(), 5);
    const AcGePoint3d first((p[1].x + p[2].x) / 2.0, (p[1].y + p[2].y) / 2.0 + 0.25, 0.0);
    const AcGePoint3d second((3.0 * p[2].x + p[3].x) / 4.0, (3.0 * p[2].y + p[3].y) / 4.0 + 0.25, 0.0);
    int found = 0;
    for (const Label& l : LabelsOf(marks[0].aEntityIds)) {
        EXPECT_NE(l.text, L"27.3") << "a hook written";
        if (l.text == L"250" && l.point.distanceTo(first) < 1e-9)
            ++found;
        if (l.text == L"50" && l.point.distanceTo(second) < 1e-9)
            ++found;
    }
    EXPECT_EQ(found, 2);
}

// A mid-span bottom bar, 2 m about the span's centre line, 1 m each side: its label reads the
// part each side, "100" and "100", as a top bar's does, drawn half or whole.
TEST_F(SkewStrengtheningShapesTest, AMidSpanBarsHalvesReadTheSameDrawnHalfOrWhole)
{
    CHLGZ_ExtendSteel& steel = design.GetExtendSteel();
    steel.SetEdgeTopSwitch(0);
    steel.SetBottomSwitch(1);
    for (int half : { 1, 0 }) {
        SCOPED_TRACE(half);
        draw.m_bHalfDrawing = half;
        draw.m_midSpanBars = CHLGZ_SteelCode();
        Bars(draw.m_midSpanBars, { { 0, 2.0 }, { 0, 2.0 } });
        draw.DrawStrengtheningBarShapes();
        const CHLGZ_SteelCode& mark = draw.m_steelCodes[draw.m_steelCodes.GetSize() - 1];
        const AcGePoint3dArray& p = mark.aPoints;
        ASSERT_EQ(p.length(), 5);
        // Over the middle of points 1 and 2, and a quarter along points 2 to 3.
        const AcGePoint3d left((p[1].x + p[2].x) / 2.0, (p[1].y + p[2].y) / 2.0 + 0.25, 0.0);
        const AcGePoint3d right((3.0 * p[2].x + p[3].x) / 4.0, (3.0 * p[2].y + p[3].y) / 4.0 + 0.25, 0.0);
        std::vector<std::wstring> halves;
        bool centreLine = false;
        for (const Label& l : LabelsOf(mark.aEntityIds)) {
            if (l.point.distanceTo(left) < 1e-9 || l.point.distanceTo(right) < 1e-9)
                halves.push_back(l.text);
            centreLine = centreLine || l.text == L"跨径中心线";
        }
        EXPECT_EQ(halves, (std::vector<std::wstring> { L"100", L"100" }));
        EXPECT_TRUE(centreLine);
    }
}

TEST_F(SkewStrengtheningShapesTest, GroupsAreDrawnWhenSwitchedOnAndMergedWhenAlike)
{
    struct Case {
        const char* name;
        int edge, middle, bottom, same;
        double decrement;
        std::vector<int> diameters;
        std::vector<double> longest;
    } cases[] = {
        // A decrement below a millimetre puts every bar in one layer: one shape a group. Each
        // group loses its own distance: the edge columns' 0.5, the middle columns' 0.8, mid-span 1.0.
        { "all", 1, 1, 1, 0, 0.5, { 25, 25, 22 }, { 2.7, 3.2, 5.0 } },
        // Alike top bars are drawn with the edge columns' (inner distance and rounding).
        { "merged", 1, 1, 0, 1, 0.0, { 25 }, { 3.5 } },
        { "bottom only", 0, 1, 1, 0, 0.0, { 25, 22 }, { 3.2, 5.0 } },
    };
    for (const Case& c : cases) {
        draw.m_steelCodes.SetSize(1);
        draw.m_edgeTopBars.Reset();
        draw.m_middleTopBars.Reset();
        draw.m_midSpanBars.Reset();
        CHLGZ_ExtendSteel& steel = design.GetExtendSteel();
        steel.SetEdgeTopSwitch(c.edge);
        steel.SetMiddleTopSwitch(c.middle);
        steel.SetBottomSwitch(c.bottom);
        steel.SetSameAsEdgeSwitch(c.same);
        steel.SetMultiLayerDecrement(c.decrement);
        Bars(draw.m_edgeTopBars, { { 0, 3.0 }, { 1, 3.2 } });
        Bars(draw.m_middleTopBars, { { 0, 4.0 }, { 1, 3.5 } });
        Bars(draw.m_midSpanBars, { { 0, 6.0 } });
        draw.DrawStrengtheningBarShapes();
        const std::vector<CHLGZ_SteelCode> marks = Appended();
        ASSERT_EQ(marks.size(), c.diameters.size()) << c.name;
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].nDiameter, c.diameters[i]) << c.name;
            EXPECT_NEAR(marks[i].dMaxLength, c.longest[i], 1e-9) << c.name;
            EXPECT_EQ(marks[i].nNumber, 10 + static_cast<int>(i)) << c.name;
        }
        EXPECT_EQ(draw.m_middleTopBars.nCount, c.same ? 0 : 2) << c.name;
    }
}

TEST_F(SkewStrengtheningShapesTest, AnLShapedSectionAddsItsExtraBar)
{
    design.GetExtendSteel().SetEdgeTopSwitch(0);
    draw.DrawStrengtheningBarShapes();
    EXPECT_TRUE(Appended().empty());
    // The L part: one bar over the cap less the end covers, with its hooks.
    geometry.nSectionForm = 1;
    geometry.dLHeight = 400.0;
    geometry.dWidth = 2000.0;
    geometry.dLWidth = 600.0;
    design.SetSideCover(50.0);
    draw.m_nExtraBarCount = 3;
    draw.DrawStrengtheningBarShapes();
    const std::vector<CHLGZ_SteelCode> marks = Appended();
    ASSERT_EQ(marks.size(), 1u);
    const CHLGZ_SteelCode& bar = marks[0];
    // The L part's side bars are counted under the side-bar mark, not here.
    EXPECT_EQ(bar.FormatMark(), CString(L"1'"));
    EXPECT_EQ(bar.nCount, 1);
    const CHLGZ_MoreInfo& more = design.GetMoreInfo();
    const double hook = GetHookLength(more.GetSkeletonDiameter(), more.GetSkeletonBarType(), 90, 0.0);
    const double length = (12000.0 - 2.0 * design.GetEndCover() + 2.0 * hook) / 1000.0;
    EXPECT_NEAR(bar.dMinLength, length, 1e-9);
    EXPECT_NEAR(bar.dTotalLength, length, 1e-9);
    // Drawn 4000 mm long with a break mark.
    ASSERT_EQ(bar.aPoints.length(), 4);
    EXPECT_NEAR(bar.aPoints[2].x - bar.aPoints[1].x, 4000.0 / 50.0, 1e-9);
    EXPECT_GT(bar.ptMax.x, bar.ptMin.x);
}

TEST_F(SkewStrengtheningShapesTest, BarFiguresAreShortenedTo4000AndNeedALength)
{
    struct Case {
        double lower, upper, leg;
        int drawn;
        double left, right;
        int entities;
    } cases[] = {
        { 2000.0, 3000.0, 500.0, 1, 2500.0, 500.0, 1 },
        // 8000 mm in all: both parts halved, broken left of the joint.
        { 6000.0, 8000.0, 1000.0, 1, 3500.0, 500.0, 3 },
        { 0.0, 0.0, 0.0, 0, 0.0, 0.0, 0 },
    };
    for (const Case& c : cases) {
        CHLGZ_SteelCode record;
        record.nBarType = 1;
        EXPECT_EQ(draw.DrawTwoPartBarDetail(record, c.lower, c.upper, c.leg, 1, 0), c.drawn);
        EXPECT_EQ(record.aEntityIds.length(), c.entities);
        if (!c.drawn)
            continue;
        ASSERT_EQ(record.aPoints.length(), 5);
        EXPECT_NEAR(record.aPoints[2].x - record.aPoints[1].x, c.left / 50.0, 1e-9);
        EXPECT_NEAR(record.aPoints[3].x - record.aPoints[2].x, c.right / 50.0, 1e-9);
        // Hooks down at a column.
        EXPECT_LT(record.aPoints[0].y, 0.0);
    }
    // A straight bar no longer than its hooks has no figure.
    CHLGZ_SteelCode hooked;
    hooked.nDiameter = 12;
    hooked.nBarType = 1;
    hooked.dMaxLength = 0.1;
    EXPECT_EQ(draw.DrawHookedBarDetail(hooked, 0), 0);
    EXPECT_EQ(hooked.aEntityIds.length(), 0);
}

// A group's mark is read from the last mark of the list: with the list empty, a group to draw
// (one alone, or the middle columns' joined to the edge columns') ends the run with the
// invalid-argument failure and adds no mark; with no group to draw nothing is read, and the
// L-shaped section's extra bar, numbered on its own, is drawn.
TEST_F(SkewStrengtheningShapesTest, AnEmptyMarkListFailsAGroupToDrawAndNothingElse)
{
    CHLGZ_ExtendSteel& steel = design.GetExtendSteel();
    struct Case {
        const char* name;
        int edge, middle, bottom, same;
        bool topBarsInTheMiddle;
        bool throws;
    } cases[] = {
        { "edge", 1, 0, 0, 0, false, true },
        { "middle joined to edge", 1, 1, 0, 1, true, true },
        { "mid-span", 0, 0, 1, 0, false, true },
        { "switched off", 0, 0, 0, 0, false, false },
    };
    for (const Case& c : cases) {
        draw.m_steelCodes.RemoveAll();
        draw.m_edgeTopBars.Reset();
        draw.m_middleTopBars.Reset();
        draw.m_midSpanBars.Reset();
        steel.SetEdgeTopSwitch(c.edge);
        steel.SetMiddleTopSwitch(c.middle);
        steel.SetBottomSwitch(c.bottom);
        steel.SetSameAsEdgeSwitch(c.same);
        Bars(c.topBarsInTheMiddle ? draw.m_middleTopBars : draw.m_edgeTopBars, { { 0, 3.0 } });
        Bars(draw.m_midSpanBars, { { 0, 6.0 } });
        if (c.throws)
            EXPECT_THROW(draw.DrawStrengtheningBarShapes(), CInvalidArgException) << c.name;
        else
            EXPECT_NO_THROW(draw.DrawStrengtheningBarShapes()) << c.name;
        EXPECT_EQ(draw.m_steelCodes.GetSize(), 0) << c.name;
    }
    // Groups without bars read no mark either.
    steel.SetEdgeTopSwitch(1);
    draw.m_edgeTopBars.Reset();
    draw.m_midSpanBars.Reset();
    geometry.nSectionForm = 1;
    geometry.dLHeight = 400.0;
    geometry.dWidth = 2000.0;
    geometry.dLWidth = 600.0;
    ASSERT_NO_THROW(draw.DrawStrengtheningBarShapes());
    ASSERT_EQ(draw.m_steelCodes.GetSize(), 1);
    EXPECT_EQ(draw.m_steelCodes[0].FormatMark(), CString(L"1'"));
}

// A skew example shaped as the shared base shapes its bars, numbered, with one mark a bar
// polyline and the two closing marks after them, and the skew drawing laid out to draw the
// details.
class SkewShapeDetailsTest : public DrawingDesignFixture {
protected:
    void Prepare(const char* example, int half)
    {
        LoadAsTheRun(example);
        AttachAsTheRun(draw);
        AttachAsTheRun(shaper);
        draw.m_bHalfDrawing = half;
        draw.NormalizeSupports();
        draw.CheckSideBarSpacing();
        draw.ReportStrengtheningBars();
        draw.PrepareDrawing();
        ASSERT_EQ(draw.NumberBarsAndCheck(), 1);
        ASSERT_EQ(draw.DecideAbutment(), 1);
        draw.m_idLeaderArrow = draw.GetLeaderArrowBlock();
        draw.m_dBendAllowance = draw.SkeletonBendAllowance();
        if (half)
            draw.LayoutViews();
        else
            draw.LayoutViewsAlternative();
        ASSERT_NO_FATAL_FAILURE(RunToBarShapes(shaper, half));
        draw.m_lines.Copy(shaper.m_lines);
        // One mark a polyline of a bar, in numbering order.
        int number = 0;
        for (CHLGZ_BASSteel* bar : CGLGZ_CapDraw::BarsInNumberingOrder(model.GetMainFace()))
            for (int side : { 1, -1 }) {
                const AcDbObjectId id = side > 0 ? bar->GetFirstId() : bar->GetSecondId();
                if (id.isNull())
                    continue;
                // A half drawing's marks name the bars of its left half.
                const AcGePoint3dArray& points = side > 0 ? bar->GetFirstPoints() : bar->GetSecondPoints();
                const double middle = (shaper.m_lines[2].start.x + shaper.m_lines[3].start.x) / 2.0;
                if (half && points.length() > 0 && points[0].x > middle)
                    continue;
                CHLGZ_SteelCode mark;
                mark.nNumber = ++number;
                mark.aTags.append(side * bar->GetTag());
                mark.nCount = 2;
                mark.nDiameter = model.GetMoreInfo().GetSkeletonDiameter();
                const double length = CGLGZ_CapDraw::GetPolylineLength(id) * draw.m_dScale / 1000.0;
                mark.AddLength(length);
                mark.AddLength(length);
                draw.m_steelCodes.Add(mark);
            }
        draw.AppendClosingMarks();
        for (INT_PTR i = draw.m_nGroupedMarks; i < draw.m_steelCodes.GetSize(); ++i) {
            draw.m_steelCodes[i].dMaxLength = 6.2;
            draw.m_steelCodes[i].dMinLength = 6.2;
            draw.m_steelCodes[i].nCount = 4;
        }
    }

    // The details that the packing placed: those whose entities no other detail carries.
    std::vector<const CHLGZ_SteelCode*> PlacedDetails() const
    {
        std::vector<const CHLGZ_SteelCode*> out;
        for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i) {
            const CHLGZ_SteelCode& c = draw.m_steelCodes[i];
            if (c.aEntityIds.length() == 0)
                continue;
            bool carried = false;
            for (INT_PTR j = 0; j < draw.m_steelCodes.GetSize() && !carried; ++j)
                carried = j != i && draw.m_steelCodes[j].aEntityIds.length() > c.aEntityIds.length()
                    && draw.m_steelCodes[j].aEntityIds.contains(c.aEntityIds[0]);
            if (!carried)
                out.push_back(&c);
        }
        return out;
    }

    void ExpectOneDetailAMarkOnTheSheets(const char* example, int half);

    CGLGZ_BtDraw draw;
    CGLGZ_EtDraw shaper;
};

void SkewShapeDetailsTest::ExpectOneDetailAMarkOnTheSheets(const char* example, int half)
{
    ASSERT_NO_FATAL_FAILURE(Prepare(example, half));
    const int marks = static_cast<int>(draw.m_steelCodes.GetSize());
    ASSERT_GT(draw.m_nGroupedMarks, 3);
    EXPECT_EQ(draw.DrawShapeDetails(), 1);
    // Every mark has its detail and is placed, strengthening bars included.
    EXPECT_GE(draw.m_steelCodes.GetSize(), marks);
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i) {
        const CHLGZ_SteelCode& c = draw.m_steelCodes[i];
        EXPECT_GT(c.aEntityIds.length(), 0) << "mark " << c.nNumber;
        EXPECT_LT(CGLGZ_BtDraw::PlacementState(c), 0) << "mark " << c.nNumber;
    }
    // No stirrups from the bar tables, no stirrup to complain of.
    EXPECT_EQ(Count(transcript(), L"一个箍筋无法绘制大样!"), 0);
    // The closing mark (the side bars) is a hooked bar, drawn whole.
    int hooked = 0;
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i) {
        const CHLGZ_SteelCode& c = draw.m_steelCodes[i];
        hooked += CGLGZ_BtDraw::PlacementState(c) == -4 && c.aPoints.length() == 4 ? 1 : 0;
    }
    EXPECT_EQ(hooked, 1);
    // A bent bar's callout points at its bar: the bar's point list runs past the shape on the
    // line it was built on, and hooks end it in arcs.
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i) {
        const CHLGZ_SteelCode& c = draw.m_steelCodes[i];
        if (CGLGZ_BtDraw::PlacementState(c) != -3 || c.aEntityIds.length() == 0)
            continue;
        int leaders = 0;
        for (const AcDbObjectId& id : c.aEntityIds) {
            ReadBack<AcDbLine> line(id);
            if (!line || !IsCalloutLeader(line->startPoint(), line->endPoint()))
                continue;
            ++leaders;
            EXPECT_LT(DistanceToShape(c.aEntityIds[0], line->startPoint()), 0.01) << "mark " << c.nNumber;
        }
        EXPECT_EQ(leaders, 1) << "mark " << c.nNumber;
    }
    // The placed details lie on sheets and apart from one another.
    const std::vector<const CHLGZ_SteelCode*> placed = PlacedDetails();
    for (const CHLGZ_SteelCode* c : placed) {
        bool onSheet = false;
        for (const AcGePoint3d& o : draw.m_ptsSheetOrigins)
            onSheet = onSheet
                || (c->ptMin.x >= o.x - kTol && c->ptMax.x <= o.x + 420.0 + kTol && c->ptMin.y >= o.y - kTol
                    && c->ptMax.y <= o.y + 277.0 + kTol);
        EXPECT_TRUE(onSheet) << "mark " << c->nNumber << " at " << c->ptMin.x << "," << c->ptMin.y << " to " << c->ptMax.x << "," << c->ptMax.y;
    }
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const CHLGZ_SteelCode& p = *placed[a];
            const CHLGZ_SteelCode& q = *placed[b];
            const bool overlap = p.ptMin.x < q.ptMax.x - kTol && q.ptMin.x < p.ptMax.x - kTol
                && p.ptMin.y < q.ptMax.y - kTol && q.ptMin.y < p.ptMax.y - kTol;
            EXPECT_FALSE(overlap) << "marks " << p.nNumber << " and " << q.nNumber;
        }
    // A half drawing of two supports ends the hung details with the span's centre line, named
    // one character under the other.
    int named = 0;
    for (const CHLGZ_SteelCode* c : placed)
        for (const Label& l : LabelsOf(c->aEntityIds))
            named += l.text == L"盖" || l.text == L"线" ? 1 : 0;
    const int supports = draw.m_pSupports->length();
    EXPECT_EQ(named, half && supports % 2 == 0 ? 2 : 0);
    // The quantity table came with them.
    bool table = false;
    for (AcDbObjectId id : modelSpace()) {
        ReadBack<AcDbText> text(id);
        table = table
            || (text
                && std::wstring(text->textStringConst())
                    == (draw.m_bAbutment ? L"一个桥台盖梁材料数量表" : L"一个桥墩盖梁材料数量表"));
    }
    EXPECT_TRUE(table);
}

TEST_F(SkewShapeDetailsTest, AHalfDrawingGetsOneDetailAMarkOnTheSheetsWithoutOverlaps)
{
    ExpectOneDetailAMarkOnTheSheets("square-two-columns.glt", 1);
}

TEST_F(SkewShapeDetailsTest, AWholeDrawingGetsOneDetailAMarkOnTheSheetsWithoutOverlaps)
{
    ExpectOneDetailAMarkOnTheSheets("square-two-columns.glt", 0);
}

// An abutment cap's hung details are too tall for the room under the views: they start a sheet
// of their own, with the table beside or under them.
TEST_F(SkewShapeDetailsTest, AnAbutmentsDetailsGoOnSheetsOfTheirOwn)
{
    ExpectOneDetailAMarkOnTheSheets("abutment.glt", 0);
}

TEST_F(SkewShapeDetailsTest, AHalfAbutmentOfFourSupportsNamesTheSpanCentre)
{
    ExpectOneDetailAMarkOnTheSheets("abutment.glt", 1);
}

TEST_F(SkewShapeDetailsTest, StrengthenedColumnsAddPlateBarsAndStirrupsNeedTheirPoints)
{
    ASSERT_NO_FATAL_FAILURE(Prepare("square-two-columns.glt", 0));
    // Two columns with top and bottom plate bars of their own.
    AcGeIntArray& codes = model.GetExtendSteel().GetCodes();
    codes.removeAll();
    for (int code : { 1000, 0, 1000 })
        codes.append(code);
    // Two stirrups from the bar tables, the second without its outline.
    draw.m_nTableMarksStart = static_cast<int>(draw.m_steelCodes.GetSize());
    CHLGZ_SteelCode stirrup;
    stirrup.nNumber = 30;
    stirrup.nCount = 40;
    stirrup.dMinLength = stirrup.dMaxLength = stirrup.dTotalLength = 4.2;
    for (const AcGePoint3d& p : { AcGePoint3d(0, 0, 0), AcGePoint3d(-20, 0, 0), AcGePoint3d(-20, -30, 0),
             AcGePoint3d(0, -30, 0), AcGePoint3d(0, 0, 0) })
        stirrup.aPoints.append(p);
    draw.m_steelCodes.Add(stirrup);
    stirrup.nNumber = 31;
    stirrup.aPoints.setLogicalLength(1);
    draw.m_steelCodes.Add(stirrup);
    draw.m_nStirrupMarks = 2;
    const int top = draw.m_steelCodes[0].nCount;
    const int bottom = draw.m_steelCodes[1].nCount;
    app().transcript().clear();
    draw.DrawShapeDetails();
    const auto mark = [&](int number) -> const CHLGZ_SteelCode& {
        for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i)
            if (draw.m_steelCodes[i].nNumber == number)
                return draw.m_steelCodes[i];
        ADD_FAILURE() << "no mark " << number;
        return draw.m_steelCodes[0];
    };
    EXPECT_EQ(mark(1).nCount, top + 2);
    EXPECT_EQ(mark(2).nCount, bottom + 2);
    // The stirrup with its outline is drawn in the stirrups' diameter with its sides labelled.
    const CHLGZ_SteelCode& drawn = mark(30);
    EXPECT_EQ(drawn.nDiameter, model.GetMoreInfo().GetStirrupDiameter());
    std::vector<std::wstring> texts;
    for (const Label& l : LabelsOf(drawn.aEntityIds))
        texts.push_back(l.text);
    const std::wstring width = FormatFixed(20 * draw.m_dScale / 10.0, -1).GetString();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), width), 2);
    // The other is left out with one message.
    EXPECT_EQ(mark(31).aEntityIds.length(), 0);
    EXPECT_EQ(Count(transcript(), L"一个箍筋无法绘制大样!"), 1);
}

// The stirrup marks that the bar tables of an L-shaped section add each get a detail of their
// own, drawn half or whole; the plan's stirrup kinds before them are not taken for them.
TEST_F(SkewShapeDetailsTest, TheBarTablesStirrupMarksOfAnLSectionAreEachDetailed)
{
    for (int symmetric : { 1, 0 }) {
        SCOPED_TRACE(symmetric);
        const auto load = [&](CGLGZ_BtDraw& d) {
            app().docManager().newDocument();
            LoadAsTheRun("l-section.glt", [&](CHLGZ_PierInfo& m, CBent_BasicGeometry&) { m.SetGeneralSymmetric(symmetric); });
            AttachAsTheRun(d);
        };
        // Without the details the mark list keeps its order: the bar tables' marks by number.
        CGLGZ_BtDraw plan;
        load(plan);
        ASSERT_EQ(plan.Draw(0), 1);
        ASSERT_GT(plan.m_nStirrupMarks, 0);
        ASSERT_GE(plan.m_nTableMarksStart, 0);
        std::vector<int> numbers;
        for (int i = 0; i < plan.m_nStirrupMarks; ++i)
            numbers.push_back(plan.m_steelCodes[plan.m_nTableMarksStart + i].nNumber);
        CGLGZ_BtDraw full;
        load(full);
        ASSERT_EQ(full.Draw(1), 1);
        for (int number : numbers) {
            int found = 0;
            for (INT_PTR i = 0; i < full.m_steelCodes.GetSize(); ++i) {
                const CHLGZ_SteelCode& c = full.m_steelCodes[i];
                if (c.nNumber != number || c.nPrimed != 0)
                    continue;
                ++found;
                EXPECT_EQ(c.nDiameter, model.GetMoreInfo().GetStirrupDiameter()) << "mark " << number;
                EXPECT_GT(c.aEntityIds.length(), 0) << "mark " << number;
                EXPECT_TRUE(CGLGZ_CapDraw::IsPlaced(c)) << "mark " << number;
            }
            EXPECT_EQ(found, 1) << "mark " << number;
        }
    }
}

// The entry draws the details, and with them the quantity table, only for a full drawing.
class SkewShapeDetailsEntryTest : public DrawingDesignFixture {
protected:
    bool DrawsTheQuantityTable(int full)
    {
        LoadAsTheRun("square-two-columns.glt");
        CGLGZ_BtDraw draw;
        AttachAsTheRun(draw);
        EXPECT_EQ(draw.Draw(full), 1);
        for (AcDbObjectId id : modelSpace()) {
            ReadBack<AcDbText> text(id);
            if (text && std::wstring(text->textStringConst()) == L"一个桥墩盖梁材料数量表")
                return true;
        }
        return false;
    }
};

TEST_F(SkewShapeDetailsEntryTest, AFullDrawingDrawsTheDetails) { EXPECT_TRUE(DrawsTheQuantityTable(1)); }

TEST_F(SkewShapeDetailsEntryTest, APlanOnlyDrawingDrawsNoDetails) { EXPECT_FALSE(DrawsTheQuantityTable(0)); }

class SkewStirrupMarksTest : public SkewShapeLabelsTest {
protected:
    void SetUp() override
    {
        SkewShapeLabelsTest::SetUp();
        geometry.dMiddleHeight = 1600.0;
        geometry.dLeftEndHeight = 1000.0;
        geometry.dRightEndHeight = 1000.0;
        geometry.dRightAngle = 90.0;
        draw.m_pGeometry = &geometry;
        design.SetTopCover(50.0);
        design.SetBottomCover(50.0);
        for (double spacing : { 200.0, 200.0, 200.0 })
            draw.m_dSkeletonSpacings.append(spacing);
        // Stirrups round columns 1 to 3 and 2 to 4.
        for (const auto& [start, end] : { std::pair(1, 3), std::pair(2, 4) }) {
            CHLGZ_PAFSteel stirrup;
            stirrup.SetStartColumn(start);
            stirrup.SetEndColumn(end);
            design.GetMainFace().GetStirrups().Add(stirrup);
        }
        CHLGZ_SteelCode last;
        last.nNumber = 20;
        draw.m_steelCodes.Add(last);
    }

    // A stirrup's length (m) round its width w and the section's height, with both hooks.
    double Length(double w) const
    {
        const CHLGZ_MoreInfo& more = design.GetMoreInfo();
        const double outer = GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType())
            + GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
        const double u = GetHookLength(more.GetStirrupDiameter(), more.GetStirrupBarType(), 135, 5.0);
        return 2.0 * (w + outer + Height() + u) / 1000.0;
    }
    double Height() const
    {
        const CHLGZ_MoreInfo& more = design.GetMoreInfo();
        return 1500.0 + GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType())
            + GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
    }

    // The two stirrups' column ranges: 1 to 3 and 2 to 4.
    static CGLGZ_BtDraw::StirrupArrangement Arrangement()
    {
        CGLGZ_BtDraw::StirrupArrangement a;
        a.first[0] = 1;
        a.first[1] = 3;
        a.second[0] = 2;
        a.second[1] = 4;
        a.hasSecond = 1;
        return a;
    }

    CBent_BasicGeometry geometry {};
};

TEST_F(SkewStirrupMarksTest, TheSectionsStirrupsThenTheSkewedPartsByRange)
{
    // The left end skewed at 60 degrees, its part's 3 positions all skew stirrups; the right end
    // square, its part's 2 positions as high as the section.
    geometry.dLeftAngle = 60.0;
    CGLGZ_BtDraw::StirrupArrangement counts = Arrangement();
    counts.rows = 10;
    counts.skewPositions[0] = 3;
    counts.restStirrups = 2;
    counts.restHeights = { Height(), Height() };
    EXPECT_EQ(draw.AddStirrupMarks(counts), 6);
    ASSERT_EQ(draw.m_steelCodes.GetSize(), 7);
    EXPECT_EQ(draw.m_nStirrupMarks, 6);
    const int bars[] = { 10, 10, 3, 3, 2, 2 };
    for (int i = 0; i < 6; ++i) {
        const CHLGZ_SteelCode& m = draw.m_steelCodes[i + 1];
        EXPECT_EQ(m.nNumber, 21 + i);
        EXPECT_EQ(m.nCount, bars[i]) << i;
        ASSERT_EQ(m.aPoints.length(), 5);
        EXPECT_NEAR(m.aPoints[2].y, -Height() / 50.0, 1e-9);
    }
    // The square end's stirrups keep the section's width and height.
    EXPECT_NEAR(draw.m_steelCodes[1].dAverageLength, Length(400.0), 1e-9);
    EXPECT_NEAR(draw.m_steelCodes[5].dAverageLength, Length(400.0), 1e-9);
    EXPECT_EQ(draw.m_steelCodes[5].dMinLength, draw.m_steelCodes[5].dMaxLength);
    // The skew stirrups over the taper: wider along the skewed end, lower by the end's drop,
    // shown as an average.
    const CHLGZ_MoreInfo& more = design.GetMoreInfo();
    const double w = 400.0 + GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType())
        + GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
    const double along = w / std::sin(60.0 * kPi / 180.0) - w;
    const CHLGZ_SteelCode& skew = draw.m_steelCodes[3];
    EXPECT_NEAR(skew.dAverageLength, Length(400.0) + 2.0 * along / 1000.0 - 0.6, 1e-9);
    EXPECT_GT(skew.dMinLength, skew.dMaxLength);
    const std::wstring range = std::wstring(FormatFixed((Height() - 600.0) / 10.0, -1).GetString()) + L"~"
        + FormatFixed(Height() / 10.0, -1).GetString();
    EXPECT_EQ(std::wstring(skew.aTexts[1].GetString()), range);
}

// A skew stirrup falls by its own end's drop from the middle height (1600): the left end 1000
// high drops 600, the right end 1300 high 300. Skewed at one end, that end's drop gives the
// lowest height and the mean; skewed at both (3 positions left, 1 right), the deeper drop gives
// the lowest and the mean drop is (3 × 600 + 300) / 4 = 525. Positions held at a square end are
// no skew stirrups: with 3 at the square left end and 1 at the skewed right one, the mark is that
// 1 bar, its mean the right end's alone (not a quarter of it).
TEST_F(SkewStirrupMarksTest, EachSkewedEndFallsFromItsOwnHeight)
{
    const struct {
        const char* name;
        double leftAngle;
        double rightAngle;
        int left;
        int right;
        double lowest;
        double meanDrop;
        int bars;
    } cases[] = {
        { "left skewed", 60.0, 90.0, 3, 0, 600.0, 600.0, 3 },
        { "right skewed", 90.0, 60.0, 0, 1, 300.0, 300.0, 1 },
        { "both skewed", 60.0, 60.0, 3, 1, 600.0, 525.0, 4 },
        { "square end holding positions", 90.0, 60.0, 3, 1, 300.0, 300.0, 1 },
    };
    geometry.dRightEndHeight = 1300.0;
    const CHLGZ_MoreInfo& more = design.GetMoreInfo();
    const double w = 400.0 + GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType())
        + GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
    const double along = w / std::sin(60.0 * kPi / 180.0) - w;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        geometry.dLeftAngle = c.leftAngle;
        geometry.dRightAngle = c.rightAngle;
        draw.m_steelCodes.SetSize(1);
        CGLGZ_BtDraw::StirrupArrangement counts = Arrangement();
        counts.rows = 10;
        counts.skewPositions[0] = c.left;
        counts.skewPositions[1] = c.right;
        EXPECT_EQ(draw.AddStirrupMarks(counts), 4);
        const CHLGZ_SteelCode& skew = draw.m_steelCodes[3];
        EXPECT_EQ(skew.nCount, c.bars);
        EXPECT_NEAR(skew.dAverageLength, Length(400.0) + 2.0 * along / 1000.0 - c.meanDrop / 1000.0, 1e-9);
        const std::wstring range = std::wstring(FormatFixed((Height() - c.lowest) / 10.0, -1).GetString()) + L"~"
            + FormatFixed(Height() / 10.0, -1).GetString();
        EXPECT_EQ(std::wstring(skew.aTexts[1].GetString()), range);
    }
}

// Ends skewed at different angles: each end's skew stirrups run along their own end. Round
// columns 1 to 3 (400 + 13.0 + 30.0 = 443 wide, 1500 + 43 = 1543 high, hooks 12 × (7.89 + 5) =
// 154.68 each), the left end at 75 degrees (skewed 15) is 443 / sin 75 = 458.63 wide along it and
// falls 600, the right end at 60 (skewed 30) 443 / sin 60 = 511.53 wide and falls 300:
// 2 × (458.63 + 1543 + 154.68 − 300) = 3712.61 and 2 × (511.53 + 1543 + 154.68 − 150) = 4118.42;
// 3 positions left and 2 right give the mean (3 × 3712.61 + 2 × 4118.42) / 5 = 3874.94. The
// second range, columns 2 to 4 with 300 between the last two (500 + 43 = 543 wide), has its own
// mark the same way: 543 / sin 75 = 562.15 and 543 / sin 60 = 627.00 along the ends,
// 2 × (562.15 + 1543 + 154.68 − 300) = 3919.67 and 2 × (627.00 + 1543 + 154.68 − 150) = 4349.36,
// the mean (3 × 3919.67 + 2 × 4349.36) / 5 = 4091.55.
TEST_F(SkewStirrupMarksTest, EachSkewedEndsStirrupsRunAlongTheirOwnEnd)
{
    geometry.dLeftAngle = 75.0;
    geometry.dRightAngle = 60.0;
    geometry.dRightEndHeight = 1300.0;
    draw.m_dSkeletonSpacings[2] = 300.0;
    CGLGZ_BtDraw::StirrupArrangement counts = Arrangement();
    counts.rows = 10;
    counts.skewPositions[0] = 3;
    counts.skewPositions[1] = 2;
    EXPECT_EQ(draw.AddStirrupMarks(counts), 4);
    const CHLGZ_SteelCode& skew = draw.m_steelCodes[3];
    EXPECT_EQ(skew.nCount, 5);
    EXPECT_NEAR(skew.dAverageLength, 3.87494, 1e-5);
    EXPECT_EQ(std::wstring(skew.aTexts[0].GetString()), L"45.9~51.2");
    EXPECT_EQ(std::wstring(skew.aTexts[1].GetString()), L"94.3~154.3");
    // Drawn as wide as the wider.
    ASSERT_EQ(skew.aPoints.length(), 5);
    EXPECT_NEAR(skew.aPoints[1].x, -511.532 / 50.0, 1e-4);
    const CHLGZ_SteelCode& second = draw.m_steelCodes[4];
    EXPECT_EQ(second.nCount, 5);
    EXPECT_NEAR(second.dAverageLength, 4.09155, 1e-5);
    EXPECT_EQ(std::wstring(second.aTexts[0].GetString()), L"56.2~62.7");
    EXPECT_EQ(std::wstring(second.aTexts[1].GetString()), L"94.3~154.3");
    // Both ends at 60 degrees: one width, no range of widths.
    geometry.dLeftAngle = 60.0;
    draw.m_steelCodes.SetSize(1);
    EXPECT_EQ(draw.AddStirrupMarks(counts), 4);
    EXPECT_TRUE(draw.m_steelCodes[3].aTexts[0].IsEmpty());
}

// The other stirrups of the skewed part stand where the end part's bottom falls: as high as
// the elevation draws them, their range of heights in the detail and their mean in the table.
TEST_F(SkewStirrupMarksTest, TheSkewedPartsOtherStirrupsTakeTheElevationsHeights)
{
    CGLGZ_BtDraw::StirrupArrangement counts = Arrangement();
    counts.rows = 10;
    counts.restStirrups = 6;
    counts.restHeights = { Height() - 600.0, Height() - 300.0, Height(), Height(), Height() - 300.0, Height() - 600.0 };
    EXPECT_EQ(draw.AddStirrupMarks(counts), 4);
    const std::wstring range = std::wstring(FormatFixed((Height() - 600.0) / 10.0, -1).GetString()) + L"~"
        + FormatFixed(Height() / 10.0, -1).GetString();
    // Both column ranges are two spacings of 200 wide.
    const double w = 400.0;
    for (int i : { 3, 4 }) {
        const CHLGZ_SteelCode& rest = draw.m_steelCodes[i];
        EXPECT_EQ(rest.nCount, 6) << i;
        EXPECT_NEAR(rest.dMinLength, Length(w) - 1.2, 1e-9) << i;
        EXPECT_NEAR(rest.dMaxLength, Length(w), 1e-9) << i;
        EXPECT_NEAR(rest.dAverageLength, Length(w) - 0.6, 1e-9) << i;
        EXPECT_EQ(std::wstring(rest.aTexts[1].GetString()), range) << i;
    }
    // The section's stirrups keep its full height.
    EXPECT_EQ(draw.m_steelCodes[1].dMinLength, draw.m_steelCodes[1].dMaxLength);
}

// An L part 400 high over columns 1 and 2 (bars 50 and 250 from the left face of a 400 wide
// part), which neither stirrup rises round, gets its own stirrup at every position under one
// mark after the sections': round the L part's bars 50 inside either face, 300 between them
// (100 past column 2), 1900 high where the section is whole. The
// left end skewed at 60 degrees holds 3 of them, wider along it and lower by up to the end's
// 600 drop; the square right end's 2 stand 300 and 600 lower, as the elevation draws them.
TEST_F(SkewStirrupMarksTest, TheLPartsOwnStirrupTakesTheEndPartsHeightsAndSkew)
{
    geometry.dLeftAngle = 60.0;
    geometry.dLHeight = 400.0;
    geometry.nSectionForm = 1;
    geometry.dLWidth = 400.0;
    design.SetSideCover(50.0);
    CGLGZ_BtDraw::StirrupArrangement counts = Arrangement();
    counts.upstand[0] = 1;
    counts.upstand[1] = 2;
    counts.hasUpstand = 1;
    counts.rows = 10;
    counts.skewPositions[0] = 3;
    counts.restStirrups = 2;
    counts.restHeights = { Height() - 300.0, Height() - 600.0 };
    EXPECT_EQ(draw.AddStirrupMarks(counts), 7);
    const CHLGZ_SteelCode& own = draw.m_steelCodes[3];
    EXPECT_EQ(own.nNumber, 23);
    EXPECT_EQ(own.nCount, 15);
    const CHLGZ_MoreInfo& more = design.GetMoreInfo();
    const double w = 300.0 + GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType())
        + GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
    const double along = (w / std::sin(60.0 * kPi / 180.0) - w) / 1000.0;
    // Whole: round 300 and 400 higher than the main part's section.
    const double whole = Length(300.0) + 0.8;
    // 10 whole; 3 along the skew, 0.6 shorter on average; 0.6 and 1.2 shorter at the square end.
    EXPECT_NEAR(own.dAverageLength, whole + (3.0 * 2.0 * along - 3.0 * 0.6 - 0.6 - 1.2) / 15.0, 1e-9);
    EXPECT_NEAR(own.dMinLength, whole - 1.2, 1e-9);
    EXPECT_NEAR(own.dMaxLength, whole + 2.0 * along, 1e-9);
    const std::wstring range = std::wstring(FormatFixed((Height() + 400.0 - 600.0) / 10.0, -1).GetString()) + L"~"
        + FormatFixed((Height() + 400.0) / 10.0, -1).GetString();
    EXPECT_EQ(std::wstring(own.aTexts[1].GetString()), range);
    ASSERT_EQ(own.aPoints.length(), 5);
    EXPECT_NEAR(own.aPoints[2].y, -(Height() + 400.0) / 50.0, 1e-9);
    // The other stirrups keep to the main part.
    EXPECT_NEAR(draw.m_steelCodes[1].dAverageLength, Length(400.0), 1e-9);
    // A cap square at both ends, as high as its middle throughout: every one whole.
    geometry.dLeftAngle = 90.0;
    draw.m_steelCodes.SetSize(1);
    counts.skewPositions[0] = 0;
    counts.restHeights = { Height(), Height() };
    EXPECT_EQ(draw.AddStirrupMarks(counts), 5);
    EXPECT_EQ(draw.m_steelCodes[3].nCount, 12);
    EXPECT_NEAR(draw.m_steelCodes[3].dAverageLength, whole, 1e-9);
    EXPECT_EQ(draw.m_steelCodes[3].dMinLength, draw.m_steelCodes[3].dMaxLength);
    EXPECT_TRUE(draw.m_steelCodes[3].aTexts[1].IsEmpty());
}

TEST_F(SkewStirrupMarksTest, ARepeatedStirrupCountsTwiceAndASkewEndMeasuresAlongIt)
{
    geometry.dLeftAngle = 60.0;
    geometry.dRightAngle = 60.0;
    CGLGZ_BtDraw::StirrupArrangement counts = Arrangement();
    counts.rows = 10;
    counts.repeats = 1;
    // Both ends' skewed parts, 3 positions each.
    counts.skewPositions[0] = 3;
    counts.skewPositions[1] = 3;
    EXPECT_EQ(draw.AddStirrupMarks(counts), 2);
    EXPECT_EQ(draw.m_steelCodes[1].nCount, 20);
    EXPECT_EQ(draw.m_steelCodes[2].nCount, 12);
    const CHLGZ_MoreInfo& more = design.GetMoreInfo();
    const double w = 400.0 + GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType())
        + GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
    const double along = w / std::sin(60.0 * kPi / 180.0) - w;
    EXPECT_NEAR(draw.m_steelCodes[2].dAverageLength, Length(400.0) + 2.0 * along / 1000.0 - 0.6, 1e-6);
    // No mark list, no stirrup marks.
    draw.m_steelCodes.RemoveAll();
    EXPECT_EQ(draw.AddStirrupMarks(counts), 0);
    EXPECT_EQ(draw.m_steelCodes.GetSize(), 0);
}
