// The elevation completed after the plan: the cap's heights, length and column spacing, the
// stirrup lines at the plan's stirrup positions with their spacings, the side-bar rows with their
// dots, fans and spacings, the stirrup kinds' heights and lengths; and the leader fan and the
// line-entity intersections it is built with.
#include "DrawingDesignFixture.h"
#include "DrawnGeometry.h"

#include "AcDbAlignedDimension.h"
#include "AcDbCircle.h"
#include "AcDbLine.h"
#include "AcDbText.h"
#include "CGLGZ_EtDraw.h"
#include "CTov_InitDraw.h"
#include "DimensionText.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

} // namespace

class Elevation : public DrawingDesignFixture, protected ElevationLines {
protected:
    // The example as the run hands it to the drawing, changed by the test, its checks and
    // corrections made, the section view, the bar shapes and the plan drawn; the elevation next.
    void Prepare(const char* example, CGLGZ_EtDraw& draw, int half = 0, const ModelChange& change = {})
    {
        LoadAsTheRun(example, change);
        AttachAsTheRun(draw);
        ASSERT_NO_FATAL_FAILURE(RunToBarShapes(draw, half));
        double depth = 0.0;
        ASSERT_EQ(draw.DrawMainView(AcGePoint3d(200.0, 180.0, 0.0), depth), 1);
        before = modelSpace().size();
        MeasureElevationLines(draw, geometry);
    }

    std::vector<AcGePoint3d> CirclesOf(double radius) const
    {
        std::vector<AcGePoint3d> out;
        for (AcDbObjectId id : Drawn()) {
            if (ReadBack<AcDbCircle> c(id); c && std::fabs(c->radius() - radius) < kTol)
                out.push_back(c->center());
        }
        return out;
    }
    double Outers() const
    {
        const CHLGZ_MoreInfo& more = model.GetMoreInfo();
        return GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType())
            + GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType());
    }
};

// The left end's height, its end height and rise (a cap with end parts), the overall length
// over the top (to the middle of a half drawing), worded at the column centre lines when the
// ends are skewed differently.
TEST_F(Elevation, HeightsAndLengthOfTheCap)
{
    struct Case {
        const char* example;
        int half;
        double rightAngle;
        double heightOffset;
        double heightLine;
        const wchar_t* lengthText;
    };
    const Case cases[] = {
        { "sample.glt", 0, 0.0, -1.0, -8.0, L"<>" },
        { "sample.glt", 0, 75.0, -1.0, -8.0, L"墩柱中心线处：<>" },
        { "abutment.glt", 0, 0.0, 0.0, -9.0, L"<>" },
        { "abutment.glt", 1, 0.0, 0.0, -13.5, L"<>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + (c.half ? " half" : "") + (c.rightAngle ? " skewed apart" : ""));
        app().docManager().newDocument();
        CGLGZ_EtDraw draw;
        Prepare(c.example, draw, c.half, [&](CHLGZ_PierInfo&, CBent_BasicGeometry& g) {
            if (c.rightAngle != 0.0)
                g.dRightAngle = c.rightAngle;
        });
        ASSERT_EQ(draw.DrawElevation(), 1);
        const double x = l2.start.x;
        EXPECT_NE(FindDim(P(x + c.heightOffset, top), P(x + c.heightOffset, bottom), x + c.heightOffset + c.heightLine,
                      true),
            nullptr);
        const Dim* endHeight = FindDim(l2.start, l2.end, x - 4.0, true);
        const Dim* rise = FindDim(P(x, bottom), l2.end, x - 4.0, true);
        EXPECT_EQ(endHeight != nullptr, !draw.m_bAbutment);
        EXPECT_EQ(rise != nullptr, !draw.m_bAbutment);
        const double right = c.half ? xm : l3.start.x;
        const Dim* length = FindDim(P(x, top + 1.0), P(right, top + 1.0), top + 9.0 + lh, false);
        ASSERT_NE(length, nullptr);
        EXPECT_EQ(length->text, c.lengthText);
    }
}

// The chain under the cap: end to first column, column to column, last column to end; a half
// drawing stops at its middle with the column before it. The outer spans lie on the chain's
// line beside the end parts' widths, 6 nearer the cap on an abutment cap.
TEST_F(Elevation, ColumnSpacingChainReachesTheMiddle)
{
    for (int half : { 0, 1 }) {
        const char* example = half ? "abutment.glt" : "sample.glt";
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_EtDraw draw;
        Prepare(example, draw, half);
        ASSERT_EQ(draw.DrawElevation(), 1);
        const int n = static_cast<int>(draw.m_lines.GetSize());
        const double y = draw.m_lines[4].end.y;
        const double outerFirst = draw.m_bAbutment ? 0.0 : -4.0;
        const double outerLine = draw.m_bAbutment ? -4.0 : -10.0;
        EXPECT_NE(FindDim(P(l2.end.x, y + outerFirst), P(draw.m_lines[4].end.x, y + outerFirst), y + outerLine, false),
            nullptr);
        int spans = 0;
        for (int i = 4; i + 1 < n; ++i) {
            const double a = draw.m_lines[i].end.x, b = draw.m_lines[i + 1].end.x;
            const Dim* d = FindDim(P(a, y - 4.0), P(b, y - 4.0), y - 10.0, false);
            EXPECT_EQ(d != nullptr, !half || b <= xm + kTol) << i;
            spans += d != nullptr;
        }
        EXPECT_GT(spans, 0);
        if (half) {
            // Four columns: the middle lies in the second span.
            EXPECT_NE(FindDim(P(draw.m_lines[5].end.x, y - 4.0), P(xm, y - 4.0), y - 10.0, false), nullptr);
            for (const Dim& d : Dims())
                EXPECT_LE(std::max(d.x1.x, d.x2.x), xm + kTol);
        } else {
            EXPECT_NE(FindDim(P(draw.m_lines[n - 1].end.x, y - 4.0), P(l3.end.x, y - 4.0), y - 10.0, false), nullptr);
        }
    }
}

// The outer spans' texts stand between the cap's end and the face of the column under it, a
// third of their height clear of both: over the span's middle "122.5" of the whole abutment at
// 1:50 stood across the column's face and break line, which read through it.
TEST_F(Elevation, OuterSpanTextsStandClearOfTheColumnsDrawnUnderTheCap)
{
    for (int half : { 0, 1 }) {
        SCOPED_TRACE(half ? "half" : "whole");
        app().docManager().newDocument();
        CGLGZ_EtDraw draw;
        Prepare("abutment.glt", draw, half);
        ASSERT_EQ(draw.DrawElevation(), 1);
        const int n = static_cast<int>(draw.m_lines.GetSize());
        const double halfColumn = geometry.dColumnDiameter / draw.m_dScale / 2.0;
        const double y = draw.m_lines[4].end.y;
        struct Span {
            double end, face;
        };
        std::vector<Span> spans { { l2.end.x, draw.m_lines[4].end.x - halfColumn } };
        if (!half)
            spans.push_back({ l3.end.x, draw.m_lines[n - 1].end.x + halfColumn });
        for (const Span& span : spans) {
            int found = 0;
            for (AcDbObjectId id : Drawn()) {
                double x = 0.0;
                {
                    ReadBack<AcDbAlignedDimension> d(id);
                    if (!d || std::fabs(d->xLine1Point().y - y) > kTol || std::fabs(d->xLine2Point().y - y) > kTol)
                        continue;
                    const double a = std::min(d->xLine1Point().x, d->xLine2Point().x);
                    const double b = std::max(d->xLine1Point().x, d->xLine2Point().x);
                    if (std::fabs(a - std::min(span.end, span.face)) > halfColumn + kTol
                        || std::fabs(b - std::max(span.end, span.face)) > halfColumn + kTol)
                        continue;
                    x = d->textPosition().x;
                }
                ++found;
                double length = 0.0;
                const double width = MeasureDimensionText(id, length);
                EXPECT_GE(x - width / 2.0, std::min(span.end, span.face) + 2.5 / 3.0);
                EXPECT_LE(x + width / 2.0, std::max(span.end, span.face) - 2.5 / 3.0);
            }
            EXPECT_EQ(found, 1) << span.end;
        }
    }
}

// One upright bar line a stirrup position of the plan (the laid-out ones and those at the ends),
// round the plate bars: the top cover under the top and the bottom cover over the underside of
// the middle part, higher along an end part's bottom; none right of a half drawing's middle. The
// spacings run over the cap from end to end, the first from the end face to the first stirrup
// alone (the abutment's first stirrup stands one spacing, 10, in: a run from the face would read
// as a stirrup at the face), and in a whole drawing the last from the last stirrup to the face:
// the whole abutment's chain reads "10|22X10|...|22X10|10", its last piece, 100 mm, as long as
// the spacings before it and alone all the same.
TEST_F(Elevation, StirrupLinesStandAtThePlansPositions)
{
    struct Case {
        const char* example;
        int half;
        double endPiece; // mm, the pieces from the end faces to the stirrups nearest them; 0: not checked
    };
    const Case cases[] = {
        { "sample.glt", 0, 0.0 },
        { "abutment.glt", 1, 100.0 },
        { "abutment-whole.glt", 0, 100.0 },
    };
    for (const auto& [example, half, endPiece] : cases) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_EtDraw draw;
        Prepare(example, draw, half);
        ASSERT_EQ(draw.DrawElevation(), 1);
        std::vector<double> expected;
        for (const AcGeDoubleArray* list :
            { &draw.m_dLeftEndStirrups, &draw.m_dStirrupPositions, &draw.m_dRightEndStirrups }) {
            for (int i = 0; i < list->length(); ++i) {
                if (!half || (*list)[i] <= xm + 1.0 / s)
                    expected.push_back((*list)[i]);
            }
        }
        ASSERT_FALSE(expected.empty());
        if (!half) {
            EXPECT_FALSE(draw.m_dLeftEndStirrups.isEmpty());
        }
        const double half_outers = Outers() / (2.0 * s);
        const double upper = top - model.GetTopCover() / s + half_outers;
        const double lower = bottom + model.GetBottomCover() / s - half_outers;
        std::vector<double> drawn;
        for (const Segment& l : LinesOn(L"04-钢筋")) {
            if (std::fabs(l.a.x - l.b.x) > kTol)
                continue;
            drawn.push_back(l.a.x);
            EXPECT_NEAR(std::max(l.a.y, l.b.y), upper, kTol);
            const double x = l.a.x;
            const bool inEndPart = !draw.m_bAbutment && (x < l0.end.x - kTol || x > l1.end.x + kTol);
            if (inEndPart) {
                EXPECT_GT(std::min(l.a.y, l.b.y), lower + kTol) << x;
            } else {
                EXPECT_NEAR(std::min(l.a.y, l.b.y), lower, kTol) << x;
            }
        }
        std::sort(expected.begin(), expected.end());
        std::sort(drawn.begin(), drawn.end());
        ASSERT_EQ(drawn.size(), expected.size());
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i], expected[i], kTol);
        // The spacing chain over the top: from the left end on, to the right end or the middle.
        double from = 1e300, to = -1e300;
        const Dim* first = nullptr;
        const Dim* last = nullptr;
        const std::vector<Dim> dims = Dims();
        for (const Dim& d : dims) {
            if (std::fabs(d.x1.y - (top + lh + 2.0)) < kTol && std::fabs(d.line.y - (top + lh + 6.0)) < kTol) {
                from = std::min({ from, d.x1.x, d.x2.x });
                to = std::max({ to, d.x1.x, d.x2.x });
                if (std::min(d.x1.x, d.x2.x) < l2.end.x + kTol)
                    first = &d;
                if (std::max(d.x1.x, d.x2.x) > l3.end.x - kTol)
                    last = &d;
            }
        }
        EXPECT_NEAR(from, l2.end.x, kTol);
        EXPECT_NEAR(to, half ? expected.back() : l3.end.x, kTol);
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(std::max(first->x1.x, first->x2.x), expected.front(), kTol);
        EXPECT_EQ(first->text, L"");
        if (endPiece > 0.0) {
            EXPECT_NEAR(expected.front() - l2.end.x, endPiece / s, kTol);
        }
        if (!half) {
            ASSERT_NE(last, nullptr);
            EXPECT_NEAR(std::min(last->x1.x, last->x2.x), expected.back(), kTol);
            if (endPiece > 0.0) {
                EXPECT_NEAR(l3.end.x - expected.back(), endPiece / s, kTol);
                EXPECT_EQ(last->text.find(L'X'), std::wstring::npos) << last->text;
            }
        }
    }
}

// Over an end part the bottom-plate bar is bent, and the stirrups there vary in height: at each
// position the height is the vertical distance between the drawn top-plate and bottom-plate
// bars, and the shortest and the longest of each end get a callout up their own line, its
// dimension line 3 to the right of it. Over a flat bottom (abutment cap) the shortest and the
// longest are the first position's one height: one callout, not two written on each other.
TEST_F(Elevation, EndPartStirrupsShowTheirShortestAndLongestHeight)
{
    // The sample: 1600 high, its ends 1000 high and 1800 long, covers 50, ends skewed to 70
    // degrees. At 300 and 900 mm from an end face the underside lies 1000 + 600 x 300 / 1800 =
    // 1100 and 1300 under the top; the bottom-plate bar's leg stands over it by its shift along
    // the cap, 50 / sin 70 / sin b (tan b = 1 / 3, sin b = 1 / sqrt 10), times tan b, and the
    // top-plate bar 50 under the top.
    const double overUnderside = 50.0 * std::sqrt(10.0) / std::sin(70.0 * 3.1415926535 / 180.0) / 3.0;
    const double shortest = 1100.0 - 50.0 - overUnderside;
    const double longest = 1300.0 - 50.0 - overUnderside;
    for (const char* example : { "sample.glt", "abutment.glt" }) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_EtDraw draw;
        Prepare(example, draw);
        const double left = draw.m_lines[2].start.x;
        const double right = draw.m_lines[3].start.x;
        const std::vector<double> xs[2] = { { left + 900.0 / s, left + 300.0 / s }, { right - 300.0 / s, right - 900.0 / s } };
        for (int end = 0; end < 2; ++end) {
            AcGeDoubleArray& list = end == 0 ? draw.m_dLeftEndStirrups : draw.m_dRightEndStirrups;
            list.setLogicalLength(0);
            for (double x : xs[end])
                list.append(x);
        }
        ASSERT_EQ(draw.DrawElevation(), 1);
        for (int end = 0; end < 2; ++end) {
            SCOPED_TRACE(end);
            std::vector<std::pair<double, double>> measured;
            for (const Dim& d : Dims())
                if (std::fabs(d.x1.x - d.x2.x) < kTol && std::fabs(d.line.x - d.x1.x - 3.0) < kTol)
                    for (double x : xs[end])
                        if (std::fabs(d.x1.x - x) < kTol)
                            measured.emplace_back(std::fabs(std::fabs(x - (end == 0 ? left : right)) * s - 300.0) < 1e-6
                                    ? shortest : longest,
                                std::fabs(d.x2.y - d.x1.y) * s);
            if (draw.m_bAbutment) {
                EXPECT_EQ(measured.size(), 1u);
                continue;
            }
            ASSERT_EQ(measured.size(), 2u);
            for (const auto& [expected, drawn] : measured)
                EXPECT_NEAR(drawn, expected, 1e-6);
        }
    }
}

// Beside the left end of a half drawing the side-bar rows' arrows (0.37 wide toward the face)
// stand clear of the heights' texts there: a height's text stands 0.75 beyond its line and is
// 2.5 across, and keeps a third of that (2.5 / 3) from an arrow. Out from the face: the rows of
// a cap with end parts, their fan reaching 8.5 and the arrows 2 beyond, by the end height at 4
// and the left height at 9 (its text from 9.75 to 12.25) go to 12.25 + 2.5 / 3 + 0.37; the L
// part's rows, 6 out, by the L part's height at 4 (its text to 7.25) to 7.25 + 2.5 / 3 + 0.37;
// a half abutment's arrows 11.5 out stand between the face and its height's line at 13.5; arrows
// already past the texts stay.
TEST(ElevationArrows, RowArrowsStandClearOfTheHeightsTextsBesideTheLeftEnd)
{
    const struct {
        const char* name;
        double out;
        std::vector<double> lines;
        double expected;
    } cases[] = {
        { "rows of a cap with end parts", 10.5, { 4.0, 9.0 }, 12.25 + 2.5 / 3.0 + 0.37 },
        { "the L part's rows", 6.0, { 4.0 }, 7.25 + 2.5 / 3.0 + 0.37 },
        { "a half abutment's rows", 11.5, { 13.5 }, 11.5 },
        { "arrows past the texts", 14.0, { 4.0, 9.0 }, 14.0 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CGLGZ_CapDraw::ArrowsClearOfHeights(c.out, c.lines), c.expected, 1e-9) << c.name;
}

// One bar line a side-bar row, at the design's spacings down from the top cover, from the end
// cover inside one end of the outline to the end cover inside the other, with a dot inside each
// end (a half drawing's rows run to its cut without one), as long as the bars the table counts
// (the abutment's 1400 cm less two covers of 5); the rows under the middle of the height fanned
// at their left ends, those over it at their right ends (whole drawing only), each circle with
// the side bars' number; the rows' spacings beside the view.
//
// The table's side bars, one a row on either face, each the row drawn (a half drawing's twice)
// and a 90-degree hook at either end: the side bars of both are of 12, type 1, so a hook is
// 12 x 10.93 = 131.16 and a bar 262.32 longer than its row. The abutment's nine rows 140 apart
// from 190 to 1310 down, over its flat bottom, each 14000 - 2 x 50 = 13900 drawn (1390 cm):
// 18 bars of 14162.32. The sample's nine rows 150 apart from 200 to 1400 down: the six down to
// 950 run above its 1000 high end faces, 12600 - 100 = 12500; the three under them end on the
// end parts' bottoms, rising 600 over 1800 from the end faces, 300, 750 and 1200 in at 1100,
// 1250 and 1400 down, so 11900, 11000 and 10100: 108000 in all, 110360.88 with the hooks.
TEST_F(Elevation, SideBarRowsAtTheSpacings)
{
    struct Case {
        const char* example;
        int half;
        double longest, shortest, total; // m, the side bars' record
    };
    const Case cases[] = {
        { "sample.glt", 0, 12.76232, 10.36232, 2.0 * 110.36088 },
        { "abutment.glt", 1, 14.16232, 14.16232, 18.0 * 14.16232 },
    };
    for (const auto& [example, half, longest, shortest, total] : cases) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_EtDraw draw;
        Prepare(example, draw, half);
        // The side bars' mark follows the marks before it (the plan's stirrup kinds', whose
        // records the elevation's stirrup lengths go to, left where they are).
        CHLGZ_SteelCode mark;
        mark.nNumber = 7;
        mark.nBarType = 1;
        mark.nDiameter = 12;
        if (draw.m_steelCodes.IsEmpty())
            draw.m_steelCodes.Add(CHLGZ_SteelCode());
        draw.m_nGroupedMarks = static_cast<int>(draw.m_steelCodes.Add(mark));
        draw.m_nClosingMarks = 1;
        ASSERT_EQ(draw.DrawElevation(), 1);
        const AcGeDoubleArray& spacings = model.GetMoreInfo().GetSideSpacings();
        ASSERT_GT(spacings.length(), 2);
        std::vector<double> levels;
        double y = top - model.GetTopCover() / s;
        for (int i = 0; i + 1 < spacings.length(); ++i)
            levels.push_back(y -= spacings[i] / s);
        const std::vector<Segment> bars = LinesOn(L"04-钢筋");
        int below = 0;
        for (double level : levels) {
            // Above the end faces' lower corners the rows end the end cover inside the end faces.
            const double cover = model.GetEndCover() / s;
            if (level > l2.end.y) {
                const double right = half ? xm : l3.start.x - cover;
                EXPECT_TRUE(HasSegment(bars, P(l2.start.x + cover, level), P(right, level))) << level;
            } else {
                bool found = false;
                for (const Segment& b : bars)
                    found = found || (std::fabs(b.a.y - level) < kTol && std::fabs(b.b.y - level) < kTol);
                EXPECT_TRUE(found) << level;
            }
            below += level < (top + bottom) / 2.0;
        }
        const CHLGZ_SteelCode& sideBars = draw.m_steelCodes[draw.m_nGroupedMarks];
        EXPECT_NEAR(sideBars.dMaxLength, longest, 1e-9);
        EXPECT_NEAR(sideBars.dMinLength, shortest, 1e-9);
        EXPECT_NEAR(sideBars.dTotalLength, total, 1e-9);
        const std::vector<AcGePoint3d> dots = CirclesOf(0.3);
        EXPECT_EQ(dots.size(), levels.size() * (half ? 1 : 2));
        const std::vector<AcGePoint3d> circles = CirclesOf(draw.m_dMarkRadius);
        ASSERT_EQ(circles.size(), half ? 1u : 2u);
        EXPECT_GT(below, 1);
        // The lower fan left of the view, the upper right of it.
        EXPECT_LT(circles[0].x, l2.start.x + (draw.m_bAbutment ? 0.0 : geometry.dLeftWidth / s));
        if (!half) {
            EXPECT_GT(circles[1].x, l3.start.x);
        }
        int numbers = 0;
        for (AcDbObjectId id : Drawn()) {
            ReadBack<AcDbText> text(id);
            if (!text || std::wstring(text->textStringConst()) != L"7")
                continue;
            ++numbers;
            EXPECT_TRUE(Same(text->alignmentPoint(), circles[0]) || Same(text->alignmentPoint(), circles.back()));
        }
        EXPECT_EQ(numbers, static_cast<int>(circles.size()));
        // The spacings: cover, the rows' spacings, cover, from the top down.
        const double sign = half ? -1.0 : 1.0;
        const double reach = 2.0 + 1.5 + 2.0 * draw.m_dMarkRadius;
        const double x = (half ? l2.start.x : l3.start.x) + sign * reach + sign * (draw.m_bAbutment ? 3.0 : 2.0);
        EXPECT_NE(FindDim(P(x, top), P(x, top - model.GetTopCover() / s), x + sign * (draw.m_bAbutment ? 9.0 : 5.0),
                      true),
            nullptr);
    }
}

// The plan's stirrup kinds take the heights of their stirrups in the elevation: the kinds at the
// skewed ends of a cap with end parts stand along the end parts' sloping bottoms and get the
// range of their heights in place of "0"; the laid-out kinds stand in the middle part at one
// height and keep their text. Each gets its legs and hooks added to its total.
TEST_F(Elevation, StirrupKindsTakeTheirHeights)
{
    CGLGZ_EtDraw draw;
    Prepare("sample.glt", draw);
    const int n = static_cast<int>(draw.m_steelCodes.GetSize());
    std::vector<double> totals;
    for (int i = 0; i < n; ++i)
        totals.push_back(draw.m_steelCodes[i].dTotalLength);
    ASSERT_EQ(draw.DrawElevation(), 1);
    // The sample's stirrups, all closed: one round the outer columns, four between neighbouring
    // skeleton columns; a kind each, then their skewed kinds.
    ASSERT_EQ(model.GetMainFace().GetStirrups().GetSize(), 5);
    ASSERT_EQ(n, 4);
    const CHLGZ_MoreInfo& more = model.GetMoreInfo();
    const double h = geometry.dMiddleHeight - model.GetTopCover() - model.GetBottomCover() + Outers();
    const double hook = GetHookLength(more.GetStirrupDiameter(), more.GetStirrupBarType(), 90, 0.0);
    const double positions = draw.m_dStirrupPositions.length();
    const int stirrups[2] = { 1, 4 };
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const CHLGZ_SteelCode& kind = draw.m_steelCodes[k];
        const CHLGZ_SteelCode& skewed = draw.m_steelCodes[2 + k];
        ASSERT_EQ(skewed.aTexts.GetSize(), 2);
        const std::wstring range(skewed.aTexts[1].GetString());
        const size_t tilde = range.find(L'~');
        ASSERT_NE(tilde, std::wstring::npos) << range;
        EXPECT_LT(std::stod(range.substr(0, tilde)), std::stod(range.substr(tilde + 1)));
        // The tallest stand at the middle part's full height, 154.75 cm, which reads 154.8 as the
        // table rounds a half.
        EXPECT_DOUBLE_EQ(h, 1547.5);
        EXPECT_EQ(range.substr(tilde + 1), L"154.8");
        EXPECT_TRUE(kind.aTexts[1].IsEmpty());
        EXPECT_NEAR(kind.dTotalLength - totals[k], stirrups[k] * positions * (2.0 * h + 2.0 * hook) / 1000.0, 1e-6);
        EXPECT_GT(skewed.dTotalLength, totals[2 + k]);
    }
}

// Leaders from a row of bars to a base line beside it, drawn in to the middle, a tail square to
// it and a circle beyond: two bars both to the middle, three the middle one straight, four with
// the middle pair meeting at the tail; one bar draws nothing.
TEST_F(Elevation, LeaderFanOverRowsOfBars)
{
    struct Case {
        std::vector<AcGePoint3d> points;
        std::vector<Segment> lines;
        AcGePoint3d centre;
    };
    const Case cases[] = {
        { { P(0, 0), P(0, -4) }, { { P(0, 0), P(-2, -2) }, { P(0, -4), P(-2, -2) }, { P(-2, -2), P(-3.5, -2) } },
            P(-6, -2) },
        { { P(0, 0), P(0, -4), P(0, -8) },
            { { P(-2, -2), P(-2, -6) }, { P(0, -4), P(-2, -4) }, { P(0, 0), P(-2, -2) }, { P(0, -8), P(-2, -6) },
                { P(-2, -4), P(-3.5, -4) } },
            P(-6, -4) },
        { { P(0, 0), P(0, -4), P(0, -8), P(0, -12) },
            { { P(-2, -2), P(-2, -10) }, { P(0, 0), P(-2, -2) }, { P(0, -4), P(-2, -6) }, { P(0, -8), P(-2, -6) },
                { P(0, -12), P(-2, -10) }, { P(-2, -6), P(-3.5, -6) } },
            P(-6, -6) },
    };
    CTov_InitDraw setup;
    setup.m_dElevationScale = 100.0;
    setup.m_dSectionScale = 40.0;
    setup.Run();
    CGLGZ_EtDraw draw;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points.size());
        before = modelSpace().size();
        AcGePoint3dArray points;
        for (const AcGePoint3d& p : c.points)
            points.append(p);
        AcGePoint3d centre = P(99, 99);
        ASSERT_EQ(draw.DrawLeaderFan(centre, points, 0.0, -2.0, -1.5, 2.5), 1);
        EXPECT_TRUE(Same(centre, c.centre));
        const std::vector<Segment> lines = LinesOn(L"08-标注");
        EXPECT_EQ(lines.size(), c.lines.size());
        for (const Segment& l : c.lines)
            EXPECT_TRUE(HasSegment(lines, l.a, l.b)) << l.a.x << "," << l.a.y << " " << l.b.x << "," << l.b.y;
        const std::vector<AcGePoint3d> circles = CirclesOf(2.5);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_TRUE(Same(circles[0], c.centre));
    }
    before = modelSpace().size();
    AcGePoint3dArray one;
    one.append(P(0, 0));
    AcGePoint3d centre = P(99, 99);
    EXPECT_EQ(draw.DrawLeaderFan(centre, one, 0.0, -2.0, -1.5, 2.5), 0);
    EXPECT_TRUE(Same(centre, P(99, 99)));
    EXPECT_TRUE(Drawn().empty());
}

// The extreme intersection of a line, extended, with the entities that open: the lowest or the
// highest, the leftmost or the rightmost; none leaves the point as it was.
TEST_F(Elevation, EdgeIntersectionPicksTheExtremeHit)
{
    AcDbObjectIdArray ids;
    for (double y : { 0.0, 5.0 }) {
        AcDbLine* line = new AcDbLine(P(0, y), P(10, y));
        AcDbObjectId id;
        ASSERT_TRUE(AppendToModelSpace(line, id));
        line->close();
        ids.append(id);
    }
    ids.append(AcDbObjectId());
    AcGePoint3dArray hits;
    EXPECT_EQ(CGLGZ_CapDraw::IntersectLineWithEntities(P(3, 1), P(3, 2), ids, hits), 2);
    AcGePoint3d p = P(-1, -1);
    ASSERT_EQ(CGLGZ_CapDraw::FindEdgeIntersection(P(3, 1), P(3, 2), ids, 0, 1, p), 1);
    EXPECT_TRUE(Same(p, P(3, 5)));
    ASSERT_EQ(CGLGZ_CapDraw::FindEdgeIntersection(P(3, 1), P(3, 2), ids, 0, 0, p), 1);
    EXPECT_TRUE(Same(p, P(3, 0)));
    // Parallel to both lines, and beyond their ends: no hit.
    p = P(-1, -1);
    EXPECT_EQ(CGLGZ_CapDraw::FindEdgeIntersection(P(0, 1), P(1, 1), ids, 1, 0, p), 0);
    EXPECT_EQ(CGLGZ_CapDraw::FindEdgeIntersection(P(20, 1), P(20, 2), ids, 1, 0, p), 0);
    EXPECT_TRUE(Same(p, P(-1, -1)));
}

// A cap whose ends are alike has its stirrups alike about its middle, whichever way its ends
// lean: the elevation's stirrups pair off about the middle, and the middle pier column's
// densified stirrups (its zone of 1200 mm each side at 100 mm, 1:50) reach as far either side.
TEST_F(Elevation, StirrupsOfACapWithEndsAlikeStandAlikeAboutItsMiddle)
{
    for (double rightAngle : { 70.0, 110.0 }) {
        SCOPED_TRACE(rightAngle);
        app().docManager().newDocument();
        CGLGZ_EtDraw draw;
        Prepare("sample.glt", draw, 0, [&](CHLGZ_PierInfo&, CBent_BasicGeometry& g) { g.dRightAngle = rightAngle; });
        ASSERT_EQ(draw.DrawElevation(), 1);
        const AcGeDoubleArray xs = draw.ElevationStirrupPositions();
        ASSERT_GT(xs.length(), 20);
        const double middle = (draw.m_lines[2].end.x + draw.m_lines[3].end.x) / 2.0;
        for (int i = 0; i < xs.length(); ++i)
            EXPECT_NEAR(xs[i] + xs[xs.length() - 1 - i], 2.0 * middle, 1e-6) << i;
        const double column = draw.m_lines[5].end.x;
        EXPECT_NEAR(column, middle, 1e-6);
        for (double x = column - 24.0; x <= column + 24.0 + 1e-9; x += 2.0) {
            bool found = false;
            for (int i = 0; i < xs.length(); ++i)
                found = found || std::fabs(xs[i] - x) < 1e-6;
            EXPECT_TRUE(found) << x - column;
        }
    }
}
