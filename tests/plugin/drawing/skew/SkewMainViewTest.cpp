// The plan "平面" of the skew-section drawing: its outline and skew angles against the geometry
// of the skew examples, the end tapers' inner contours, the pier columns with their centre
// lines, the bars and stirrups inside the outline, a plan whose stirrups cannot be placed, and
// the stirrup row over the plan, the same in both drawings.
#include "SkewDrawFixture.h"

#include "CGLGZ_CapDraw_PlanWork.h"
#include "CGLGZ_EtDraw.h"

#include "AcDb3PointAngularDimension.h"
#include "AcDbArc.h"
#include "AcDbCircle.h"
#include "AcDbLine.h"
#include "AcDbText.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kTol = 1e-6;
constexpr double kPi = 3.1415926535;

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

double Cot(double degrees) { return std::cos(degrees * kPi / 180.0) / std::sin(degrees * kPi / 180.0); }

} // namespace

class SkewMainView : public SkewDrawFixture, protected PlanCorners {
protected:
    // The example prepared up to the span rows; the plan's expected corners from the geometry.
    void Prepare(const char* example, CGLGZ_BtDraw& draw, int half = 0, const ModelChange& change = {})
    {
        ASSERT_NO_FATAL_FAILURE(PrepareSkewToSpanRows(example, draw, half, change));
        MarkDrawn();
        MeasurePlanCorners(origin, draw.m_dScale, geometry, 15.0);
    }

    AcGePoint3dArray Outline() const
    {
        AcGePoint3dArray outline;
        for (const AcGePoint3d& p : { ll, lr, ur, ul })
            outline.append(p);
        return outline;
    }

    // The dimensions of the stirrup row over the plan, from left to right.
    std::vector<Dim> StirrupRow() const
    {
        std::vector<Dim> row;
        for (const Dim& d : Dims()) {
            if (d.x1.y > yc + hw && std::fabs(d.x1.y - d.x2.y) < kTol && std::fabs(d.line.y - d.x1.y - 4.0) < kTol)
                row.push_back(d);
        }
        std::sort(row.begin(), row.end(), [](const Dim& a, const Dim& b) { return a.x1.x + a.x2.x < b.x1.x + b.x2.x; });
        return row;
    }

    // The labels written over the plan's top edge, under its title and scale, from left to right.
    struct RowLabel {
        AcGePoint3d at;
        std::wstring text;
    };
    std::vector<RowLabel> StirrupRowLabels() const
    {
        std::vector<RowLabel> labels;
        for (const AcDbObjectId& id : Of<AcDbText>()) {
            ReadBack<AcDbText> t(id);
            const AcGePoint3d at = t->alignmentPoint();
            if (at.y > yc + hw && at.y < yc + hw + 8.0)
                labels.push_back({ at, std::wstring(t->textStringConst()) });
        }
        std::sort(labels.begin(), labels.end(), [](const RowLabel& a, const RowLabel& b) { return a.at.x < b.at.x; });
        return labels;
    }

    const AcGePoint3d origin { 200.0, 180.0, 0.0 };
};

// The corners lie on each end's skew line through its end centre, hw / sin a from it; a whole
// plan is closed, a half one stops at the middles of its long edges with no centre line along its
// cut. A pier cap's tapers begin at the end widths (only the left one in a half plan); an
// abutment cap has none.
TEST_F(SkewMainView, OutlineFollowsTheSkewedEnds)
{
    struct Case {
        const char* example;
        int half;
    };
    for (const Case& c : { Case { "square-two-columns.glt", 0 }, Case { "square-two-columns.glt", 1 },
             Case { "abutment.glt", 0 }, Case { "l-section.glt", 0 } }) {
        SCOPED_TRACE(std::string(c.example) + (c.half ? " half" : ""));
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(Prepare(c.example, draw, c.half));
        double depth = -1.0;
        ASSERT_EQ(draw.DrawMainView(origin, depth), 1);
        EXPECT_EQ(depth, 0.0);
        const std::vector<Segment> outline = LinesOn(L"02-结构");
        const AcGePoint3d top = MidPoint(ul, ur), bottom = MidPoint(ll, lr);
        EXPECT_TRUE(HasSegment(outline, ll, ul));
        EXPECT_TRUE(HasSegment(LinesOn(L"13-中心"), P(xl - 4.5, yc), P(c.half ? origin.x + 4.5 : xr + 4.5, yc)));
        if (c.half) {
            EXPECT_TRUE(HasSegment(outline, bottom, ll));
            EXPECT_TRUE(HasSegment(outline, ul, top));
            EXPECT_FALSE(HasSegment(outline, ur, lr));
            // No centre line along the cut across the plan.
            const AcGeVector3d along = (top - bottom).normal();
            for (const Segment& l : LinesOn(L"13-中心")) {
                const bool onCut = std::fabs(along.crossProduct(l.a - bottom).length()) < kTol
                    && std::fabs(along.crossProduct(l.b - bottom).length()) < kTol;
                EXPECT_FALSE(onCut && l.a.distanceTo(l.b) >= top.distanceTo(bottom)) << l.a.x << ", " << l.a.y;
            }
        } else {
            for (const Segment& edge : { Segment { ur, lr }, Segment { lr, ll }, Segment { ul, ur } })
                EXPECT_TRUE(HasSegment(outline, edge.a, edge.b));
        }
        const std::vector<Segment> contours = LinesOn(L"12-内廓");
        const double lw = geometry.dLeftWidth / s, rw = geometry.dRightWidth / s;
        const bool pier = !draw.m_bAbutment;
        EXPECT_EQ(HasSegment(contours, P(ll.x + lw, ll.y), P(ul.x + lw, ul.y)), pier);
        EXPECT_EQ(HasSegment(contours, P(ur.x - rw, ur.y), P(lr.x - rw, lr.y)), pier && !c.half);
        if (geometry.dLeftAngle == 90.0 && geometry.dRightAngle == 90.0) {
            EXPECT_TRUE(Of<AcDb3PointAngularDimension>().empty());
            EXPECT_NEAR(ul.x, xl, kTol);
        }
    }
}

// One angle dimension a skewed end, vertex at the end centre, from a reference line square to
// the axis to the end edge: at the left end the line runs up under 90 and down over 90, at the
// right end the other way; a half plan puts the right one at the middle of the plan.
TEST_F(SkewMainView, SkewAngleDimensionsAtTheEnds)
{
    struct Case {
        double left;
        double right;
        int half;
        std::vector<double> footYs;
    };
    const Case cases[] = {
        { 60.0, 90.0, 0, { +1.0 } },
        { 90.0, 120.0, 0, { +1.0 } },
        { 120.0, 60.0, 0, { -1.0, -1.0 } },
        { 80.0, 80.0, 1, { +1.0, -1.0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(Prepare("square-two-columns.glt", draw, c.half, [&](CHLGZ_PierInfo&, CBent_BasicGeometry& g) {
            g.dLeftAngle = c.left;
            g.dRightAngle = c.right;
        }));
        double depth = 0.0;
        ASSERT_EQ(draw.DrawMainView(origin, depth), 1);
        // The left edge leans right at its top by hw cot a.
        EXPECT_NEAR(ul.x - xl, hw * Cot(c.left), kTol);
        EXPECT_TRUE(HasSegment(LinesOn(L"02-结构"), ll, ul));
        ExpectPlanEndAngleMarks(xl, c.half ? origin.x : xr, yc, hw, c.left, c.right, c.footYs);
    }
}

// A circle at each column axis with two centre lines reaching 2.25 past it; in a half plan a
// column on the middle is its left half and those right of it are left out.
TEST_F(SkewMainView, PierColumnsWithTheirCentreLines)
{
    for (int half : { 0, 1 }) {
        SCOPED_TRACE(half);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(Prepare("abutment.glt", draw, half));
        const int columns = draw.m_lines.GetSize() - 4;
        ASSERT_EQ(columns, 4);
        const double xm = (draw.m_lines[2].end.x + draw.m_lines[3].end.x) / 2.0;
        // A column moved onto the middle.
        draw.m_lines[5].end.x = xm;
        double depth = 0.0;
        ASSERT_EQ(draw.DrawMainView(origin, depth), 1);
        const double r = geometry.dColumnDiameter / s / 2.0;
        const std::vector<AcDbObjectId> circles = Of<AcDbCircle>(L"12-内廓");
        ASSERT_EQ(circles.size(), half ? 1u : 4u);
        const std::vector<Segment> centres = LinesOn(L"13-中心");
        for (int i = 0; i < columns; ++i) {
            const double xc = draw.m_lines[4 + i].end.x;
            const bool drawn = !half || xc <= xm + 0.01;
            EXPECT_EQ(HasSegment(centres, P(xc, yc - r - 2.25), P(xc, yc + r + 2.25)), drawn) << i;
            const double rightEnd = half && i == 1 ? xc : xc + r + 2.25;
            EXPECT_EQ(HasSegment(centres, P(xc - r - 2.25, yc), P(rightEnd, yc)), drawn) << i;
        }
        ReadBack<AcDbCircle> first(circles[0]);
        EXPECT_TRUE(Same(first->center(), P(draw.m_lines[4].end.x, yc)));
        EXPECT_NEAR(first->radius(), r, kTol);
        const std::vector<AcDbObjectId> arcs = Of<AcDbArc>(L"12-内廓");
        ASSERT_EQ(arcs.size(), half ? 1u : 0u);
        if (half) {
            ReadBack<AcDbArc> arc(arcs[0]);
            EXPECT_TRUE(Same(arc->center(), P(xm, yc)));
            EXPECT_NEAR(arc->startAngle(), kPi / 2.0, 1e-9);
            EXPECT_NEAR(arc->endAngle(), 3.0 * kPi / 2.0, 1e-9);
        }
    }
}

// Every bar and stirrup line of the plan lies inside its outline, a half plan's left of the
// middle; the plan's stirrups were laid out.
TEST_F(SkewMainView, BarsAndStirrupsLieInsideTheOutline)
{
    struct Case {
        const char* example;
        int half;
    };
    for (const Case& c : { Case { "square-two-columns.glt", 0 }, Case { "square-two-columns.glt", 1 },
             Case { "abutment.glt", 1 }, Case { "l-section.glt", 0 } }) {
        SCOPED_TRACE(std::string(c.example) + (c.half ? " half" : ""));
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(Prepare(c.example, draw, c.half));
        double depth = 0.0;
        ASSERT_EQ(draw.DrawMainView(origin, depth), 1);
        const std::vector<Segment> bars = LinesOn(L"04-钢筋");
        ASSERT_GT(bars.size(), 10u);
        const AcGePoint3dArray outline = Outline();
        const AcGePoint3d top = MidPoint(ul, ur), bottom = MidPoint(ll, lr);
        for (const Segment& bar : bars) {
            for (const AcGePoint3d& p : { bar.a, bar.b }) {
                EXPECT_TRUE(InsideOutline(outline, p)) << p.x << ", " << p.y;
                // Left of the skewed middle line, or a stirrup standing on it.
                const double middle = bottom.x + (p.y - bottom.y) * (top.x - bottom.x) / (top.y - bottom.y);
                if (c.half) {
                    EXPECT_LE(p.x, middle + 0.1 / s + kTol);
                }
            }
        }
        EXPECT_FALSE(draw.m_dStirrupPositions.isEmpty());
    }
}

// Side covers that leave no room across the plan: its stirrups cannot be drawn and the plan
// gives 0, after its outline.
TEST_F(SkewMainView, NoRoomForTheStirrupsFails)
{
    CGLGZ_BtDraw draw;
    ASSERT_NO_FATAL_FAILURE(Prepare("square-two-columns.glt", draw, 0));
    model.SetSideCover(geometry.dWidth);
    double depth = 0.0;
    EXPECT_EQ(draw.DrawMainView(origin, depth), 0);
    EXPECT_TRUE(HasSegment(LinesOn(L"02-结构"), ll, ul));
}

// In a half plan a stirrup standing within 0.1 mm of the middle (at the drawing's scale) is drawn
// whole in the skew-section drawing; the normal-section drawing leaves out any stirrup right of
// the middle line, and so does the skew one beyond that tolerance.
TEST_F(SkewMainView, StirrupOnTheMiddleStaysWhole)
{
    struct Case {
        double x;
        bool skew;
        bool drawn;
    };
    const Case cases[] = {
        { 0.0005, true, true },
        { 0.0005, false, false },
        { 0.002, true, false },
        { -0.5, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + (c.skew ? " skew" : " normal"));
        CGLGZ_BtDraw bt;
        CGLGZ_EtDraw et;
        CGLGZ_CapDraw& draw = c.skew ? static_cast<CGLGZ_CapDraw&>(bt) : static_cast<CGLGZ_CapDraw&>(et);
        draw.m_dScale = 100.0;
        draw.m_bHalfDrawing = 1;
        draw.m_steelCodes.Add(CHLGZ_SteelCode());
        CGLGZ_CapDraw::PlanStirrupWork w;
        w.middleBottom = P(0.0, 0.0);
        w.middleTop = P(0.0, 10.0);
        MarkDrawn();
        draw.DrawStirrupLine(w, 0, P(c.x, 1.0), P(c.x, 9.0));
        // No layers are set up here: every line drawn counts.
        std::vector<Segment> lines;
        for (AcDbObjectId id : Drawn()) {
            if (ReadBack<AcDbLine> line(id); line)
                lines.push_back({ line->startPoint(), line->endPoint() });
        }
        EXPECT_EQ(HasSegment(lines, P(c.x, 1.0), P(c.x, 9.0)), c.drawn);
        EXPECT_EQ(lines.size(), c.drawn ? 1u : 0u);
        // Drawn or not, the stirrup is one of the cap's and counted whole.
        EXPECT_EQ(draw.m_steelCodes[0].nCount, 1);
        EXPECT_NEAR(draw.m_steelCodes[0].dTotalLength, 8.0, 1e-9);
    }
}

// The stirrup row over the plan runs from the outline's top corners; the skew-section drawing
// dimensions it, a chain of dimensions, and the normal-section drawing writes it, one label a
// run of equal spacings. The abutment squared, its stirrups 10 cm apart throughout and its end
// cover such that the bars and the first stirrup stand one spacing, 10 cm, inside either end:
// over 1400 cm the stirrups stand at 10, 20, ... 1390. Both read 10 | 138X10 | 10 whole and
// 10 | 69X10 to the middle half, the pieces from an end to the nearest stirrup on their own
// (merged into the run, "140X10" from end to end read as two stirrups more than the plan holds,
// at the ends).
TEST_F(SkewMainView, TheStirrupRowsEndPiecesStandApartDimensionedOrWritten)
{
    struct Case {
        bool skew;
        int half;
        std::vector<std::pair<double, std::wstring>> pieces; // cm, text (empty: the length measured)
    };
    const Case cases[] = {
        { true, 0, { { 10.0, L"" }, { 1380.0, L"138X10" }, { 10.0, L"" } } },
        { true, 1, { { 10.0, L"" }, { 690.0, L"69X10" } } },
        { false, 0, { { 10.0, L"10" }, { 1380.0, L"138X10" }, { 10.0, L"10" } } },
        { false, 1, { { 10.0, L"10" }, { 690.0, L"69X10" } } },
    };
    const ModelChange squared = [](CHLGZ_PierInfo& m, CBent_BasicGeometry& g) {
        g.dLeftAngle = g.dRightAngle = 90.0;
        CHLGZ_MoreInfo& more = m.GetMoreInfo();
        more.SetStirrupSpacing(100.0);
        more.SetDenseStirrupSpacing(100.0);
        m.SetEndCover(100.0 - GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType()));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skew ? "skew" : "normal") + (c.half ? " half" : " whole"));
        app().docManager().newDocument();
        CGLGZ_BtDraw bt;
        CGLGZ_EtDraw et;
        CGLGZ_CapDraw& draw = c.skew ? static_cast<CGLGZ_CapDraw&>(bt) : static_cast<CGLGZ_CapDraw&>(et);
        if (c.skew) {
            ASSERT_NO_FATAL_FAILURE(PrepareSkewToSpanRows("abutment.glt", bt, c.half, squared));
        } else {
            LoadAsTheRun("abutment.glt", squared);
            AttachAsTheRun(et);
            ASSERT_NO_FATAL_FAILURE(RunToBarShapes(et, c.half));
        }
        ASSERT_EQ(geometry.dLength, 14000.0);
        // The plan under the elevation, as the run lays them out.
        const AcGePoint3d under((draw.m_lines[2].end.x + draw.m_lines[3].end.x) / 2.0, 180.0, 0.0);
        MeasurePlanCorners(under, draw.m_dScale, geometry, draw.PlanAxisGap());
        MarkDrawn();
        double depth = 0.0;
        ASSERT_EQ(c.skew ? bt.DrawMainView(under, depth) : et.DrawMainView(under, depth), 1);
        const std::vector<Dim> row = StirrupRow();
        const std::vector<RowLabel> labels = StirrupRowLabels();
        ASSERT_EQ(row.size(), c.skew ? c.pieces.size() : 0u);
        ASSERT_EQ(labels.size(), c.skew ? 0u : c.pieces.size());
        double x = xl;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const double from = x;
            x += c.pieces[i].first * 10.0 / s;
            if (!c.skew) {
                EXPECT_EQ(labels[i].text, c.pieces[i].second) << i;
                EXPECT_NEAR(labels[i].at.x, (from + x) / 2.0, kTol) << i;
                continue;
            }
            EXPECT_NEAR(std::min(row[i].x1.x, row[i].x2.x), from, kTol) << i;
            EXPECT_NEAR(std::max(row[i].x1.x, row[i].x2.x), x, kTol) << i;
            // A measured length, narrowed or not, or the run's count and spacing.
            const std::wstring text = row[i].text == L"{\\W0.7;<>}" ? L"" : row[i].text;
            EXPECT_EQ(text, c.pieces[i].second) << i;
        }
    }
}

// On a cap whose ends are skewed alike (the sample, 70 degrees at both ends) a whole plan's row
// runs from the outline's top corners, which stand hw cot 70 = 6.55 (at 1:50) right of either
// end on the axis: the first stirrup stands 215 cm from the left end on the axis (the
// elevation's end run, 15 + 33X10 = 345 cm, less the plan's 13X10), so the first piece reads
// 215 - 32.8 = 182.2 cm and the last, to the right corner, 215 + 32.8 = 247.8 cm, in both drawings.
TEST_F(SkewMainView, AWholeStirrupRowRunsFromTheOutlinesTopCorners)
{
    for (const bool skew : { false, true }) {
        SCOPED_TRACE(skew ? "skew" : "normal");
        app().docManager().newDocument();
        CGLGZ_BtDraw bt;
        CGLGZ_EtDraw et;
        CGLGZ_CapDraw& draw = skew ? static_cast<CGLGZ_CapDraw&>(bt) : static_cast<CGLGZ_CapDraw&>(et);
        if (skew) {
            ASSERT_NO_FATAL_FAILURE(PrepareSkewToSpanRows("sample.glt", bt, 0));
        } else {
            LoadAsTheRun("sample.glt");
            AttachAsTheRun(et);
            ASSERT_NO_FATAL_FAILURE(RunToBarShapes(et, 0));
        }
        ASSERT_EQ(geometry.dLeftAngle, 70.0);
        ASSERT_EQ(geometry.dRightAngle, 70.0);
        const AcGePoint3d under((draw.m_lines[2].end.x + draw.m_lines[3].end.x) / 2.0, 180.0, 0.0);
        MeasurePlanCorners(under, draw.m_dScale, geometry, draw.PlanAxisGap());
        MarkDrawn();
        double depth = 0.0;
        ASSERT_EQ(skew ? bt.DrawMainView(under, depth) : et.DrawMainView(under, depth), 1);
        const double first = xl + 2150.0 / s;
        const double last = xr - 2150.0 / s;
        ASSERT_NEAR(ul.x - xl, 900.0 * Cot(70.0) / s, kTol);
        if (skew) {
            const std::vector<Dim> row = StirrupRow();
            ASSERT_GT(row.size(), 2u);
            EXPECT_NEAR(std::min(row.front().x1.x, row.front().x2.x), ul.x, kTol);
            EXPECT_NEAR(std::max(row.front().x1.x, row.front().x2.x), first, kTol);
            EXPECT_NEAR(std::min(row.back().x1.x, row.back().x2.x), last, kTol);
            EXPECT_NEAR(std::max(row.back().x1.x, row.back().x2.x), ur.x, kTol);
        } else {
            const std::vector<RowLabel> labels = StirrupRowLabels();
            ASSERT_GT(labels.size(), 2u);
            EXPECT_EQ(labels.front().text, L"182.2");
            EXPECT_NEAR(labels.front().at.x, (ul.x + first) / 2.0, kTol);
            EXPECT_EQ(labels.back().text, L"247.8");
            EXPECT_NEAR(labels.back().at.x, (last + ur.x) / 2.0, kTol);
        }
    }
}
