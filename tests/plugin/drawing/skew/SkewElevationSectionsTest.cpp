// The skew-section elevation after the plan: the L part's side-bar rows and their tally, the
// plan's stirrup kinds' mean lengths; and in the cross sections the side bars' leaders and the
// stirrup marks written once the marks are numbered.
#include "SkewDrawFixture.h"

#include "AcDbBlockReference.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

struct Text {
    AcGePoint3d at;
    std::wstring text;
    double angle;
};

} // namespace

class SkewElevationSections : public SkewDrawFixture {
protected:
    // The example up to the elevation: grouped, its plan drawn.
    void PrepareToElevation(const char* example, CGLGZ_BtDraw& draw, int half = 0)
    {
        ASSERT_NO_FATAL_FAILURE(PrepareSkewToSpanRows(example, draw, half));
        draw.GroupBarShapes();
        double depth = 0.0;
        ASSERT_EQ(draw.DrawMainView(draw.MainViewOrigin(), depth), 1);
        MarkDrawn();
    }

    std::vector<Text> TextsDrawn() const
    {
        std::vector<Text> out;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbText> t(id); t)
                out.push_back({ t->alignmentPoint(), t->textStringConst(), t->rotation() });
        return out;
    }
};

// Under the L part's top bar a row every nominal side-bar spacing down to the main part's top,
// each a bar line with an arrow beside the left end; every row counts a bar on either face. A
// rectangular section has no such rows and tallies none. A row stops the end cover inside
// either end face, as the bars the table counts do: the L section is 10400 long with end
// covers of 50, so a row runs from 50 to 10350 from its left end.
TEST_F(SkewElevationSections, TheLPartsSideBarRowsAreDrawnAndTallied)
{
    for (const char* example : { "l-section.glt", "square-two-columns.glt" }) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(PrepareToElevation(example, draw));
        draw.m_nExtraBarCount = 99;
        ASSERT_EQ(draw.DrawElevation(), 1);
        const double s = draw.m_dScale;
        const double top = draw.m_lines[2].start.y;
        std::vector<double> expected;
        if (geometry.dLHeight > 0.0) {
            const double spacing = model.GetMoreInfo().GetSideBarSpacing();
            for (double h = geometry.dLHeight - model.GetTopCover() - spacing; h > 0.0; h -= spacing)
                expected.push_back(top + h / s);
            ASSERT_FALSE(expected.empty());
        }
        EXPECT_EQ(draw.m_nExtraBarCount, 2 * static_cast<int>(expected.size()));
        const std::vector<Segment> bars = LinesOn(L"04-钢筋");
        const double left = draw.m_lines[2].start.x;
        for (double y : expected)
            EXPECT_TRUE(HasSegment(bars, AcGePoint3d(left + 50.0 / s, y, 0.0), AcGePoint3d(left + 10350.0 / s, y, 0.0)))
                << y;
        // No bar line runs in the L part where no row is due.
        for (const Segment& l : bars) {
            if (std::fabs(l.a.y - l.b.y) < kTol && l.a.y > top + kTol) {
                EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [&](double y) {
                    return std::fabs(y - l.a.y) < kTol;
                })) << l.a.y;
            }
        }
    }
}

// The L part's rows' spacings stand outside the end face they are written by, each row's arrow
// where the chain's extension lines start, 6 out from the chain's points, the chain's line 3
// further toward the face. Beside the left end of a half drawing the arrows keep clear of the
// L part's height's text (its line 4 out, its text 2.5 across from 4.75 to 7.25, a third of
// 2.5 from an arrow 0.37 wide): 7.25 + 2.5 / 3 + 0.37 out, the line 3 further out. Beside the
// right end of a whole drawing the line stands out by a text's box (3.25 across, 0.375 off the
// line) and its clearance (a third of the box) and 0.05 over, 4.7583 out; the arrows 3 beyond
// it. The L section's L part, 500 high, has two rows (300 and 150 over the main part's top) and
// the chain two dimensions (the top cover, the rows' spacings). (Drawn from the right face
// itself the chain's line stood 9 inside it, its texts over the L part's bars.)
TEST_F(SkewElevationSections, TheLPartsRowSpacingsStandOutsideTheEnd)
{
    for (int half : { 1, 0 }) {
        SCOPED_TRACE(half ? "half" : "whole");
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(PrepareToElevation("l-section.glt", draw, half));
        ASSERT_EQ(draw.DrawElevation(), 1);
        const double top = draw.m_lines[2].start.y;
        const double lh = geometry.dLHeight / draw.m_dScale;
        const double arrowsOut = half ? 7.25 + 2.5 / 3.0 + 0.37 : 4.75833333333 + 3.0;
        const double lineOut = half ? arrowsOut + 3.0 : 4.75833333333;
        const double face = half ? draw.m_lines[2].start.x : draw.m_lines[3].start.x;
        const double out = half ? -1.0 : 1.0;
        int chain = 0;
        for (const Dim& d : Dims()) {
            if (std::fabs(d.x1.x - d.x2.x) > kTol || std::min(d.x1.y, d.x2.y) < top - kTol
                || std::max(d.x1.y, d.x2.y) > top + lh + kTol || std::fabs(d.x1.x - (face + out * arrowsOut)) > 1e-6)
                continue;
            ++chain;
            EXPECT_NEAR(d.line.x, face + out * lineOut, 1e-6);
        }
        EXPECT_EQ(chain, 2);
        int arrows = 0;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbBlockReference> ref(id); ref && ref->position().y > top + kTol && ref->position().y < top + lh) {
                ++arrows;
                EXPECT_NEAR(ref->position().x, face + out * arrowsOut, 1e-6);
            }
        EXPECT_EQ(arrows, 2);
    }
}

// The plan counts each stirrup kind's stirrups and the elevation settles their total length; the
// quantity table reads the mean, which is at least the two legs of a stirrup.
TEST_F(SkewElevationSections, ThePlansStirrupKindsGetTheirMeanLengths)
{
    for (const char* example : { "l-section.glt", "square-two-columns.glt", "abutment.glt" }) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(PrepareToElevation(example, draw));
        ASSERT_EQ(draw.DrawElevation(), 1);
        ASSERT_GE(draw.m_nPlanStirrupRecords, 0);
        const int n = static_cast<int>(draw.m_steelCodes.GetSize());
        ASSERT_LT(draw.m_nPlanStirrupRecords, n);
        const double legs = 2.0 * (geometry.dMiddleHeight - model.GetTopCover() - model.GetBottomCover()) / 1000.0;
        double endHeight = std::min(geometry.dLeftEndHeight, geometry.dRightEndHeight);
        if (endHeight <= 0.0)
            endHeight = geometry.dMiddleHeight;
        const double shortLegs = 2.0 * (endHeight - model.GetTopCover() - model.GetBottomCover()) / 1000.0;
        int counted = 0;
        for (int r = draw.m_nPlanStirrupRecords; r < n; ++r) {
            const CHLGZ_SteelCode& code = draw.m_steelCodes[r];
            EXPECT_EQ(code.nDiameter, model.GetMoreInfo().GetStirrupDiameter());
            if (code.nCount == 0)
                continue;
            ++counted;
            EXPECT_NEAR(code.dAverageLength, code.dTotalLength / code.nCount, kTol);
            EXPECT_GT(code.dAverageLength, std::min(legs, shortLegs) / 2.0);
        }
        EXPECT_GT(counted, 0);
        // The first stirrup of the face is of the first kind; the L section's runs round the L
        // part, which the bar tables count, and its kind has no record of the plan.
        const bool lSection = std::string(example) == "l-section.glt";
        EXPECT_EQ(draw.PlanStirrupRecord(0), lSection ? -1 : draw.m_nPlanStirrupRecords);
        EXPECT_EQ(draw.PlanStirrupRecord(-1), -1);
    }
}

// Each face's side bars are dots inside the stirrups' legs, on the outer columns' lines (the legs
// 0.3 + 0.1 outside the columns, the dots 0.3 + 0.1 inside the legs), each led out to where a
// leader 2 units long turned by -60 degrees from the line out of its face, from 0.8 outside the
// columns, ends: 0.8 + 1 across and 2 sin 60 = 1.7320508 up out of the left face, down out of
// the right one. The leaders are joined and the side bars' mark stands at the end, once a face.
TEST_F(SkewElevationSections, SideBarsAreLedOutAndJoinedToTheirMark)
{
    CGLGZ_BtDraw draw;
    ASSERT_NO_FATAL_FAILURE(PrepareToElevation("square-two-columns.glt", draw));
    ASSERT_EQ(draw.DrawElevation(), 1);
    MarkDrawn();
    AcGePoint3d origin(100.0, 100.0, 0.0);
    double depth = 0.0;
    draw.DrawColumnSection(origin, model.GetSectionPositions()[0], 0, depth);
    const CString mark = draw.SideBarMarkText();
    ASSERT_FALSE(mark.IsEmpty());
    int marks = 0;
    for (const Text& t : TextsDrawn())
        marks += t.text == mark.GetString() ? 1 : 0;
    EXPECT_EQ(marks, 2);
    int upLeft = 0;
    int downRight = 0;
    for (const Segment& l : LinesOn(L"08-标注")) {
        const double dx = l.b.x - l.a.x;
        const double dy = l.b.y - l.a.y;
        upLeft += std::fabs(dy - 1.7320508) < 1e-6 && std::fabs(dx + 1.8) < kTol;
        downRight += std::fabs(dy + 1.7320508) < 1e-6 && std::fabs(dx - 1.8) < kTol;
    }
    const int levels = draw.m_pDesign->GetMoreInfo().GetSideSpacings().length() - 1;
    ASSERT_GT(levels, 0);
    EXPECT_EQ(upLeft, levels);
    EXPECT_EQ(downRight, levels);
    // The joining leader of each face: a polyline through the leaders' ends and on by its tail.
    int joined = 0;
    for (AcDbObjectId id : Drawn())
        if (ReadBack<AcDbPolyline> p(id); p && !p->isClosed() && layerOf(id) == L"08-标注"
            && static_cast<int>(p->numVerts()) == levels + 1)
            ++joined;
    EXPECT_EQ(joined, 2);
}

// The stirrup marks are written only once the marks are numbered: each stirrup kind's "N" and
// mark, upright inside the section; an L part's two stirrups keep the marks on their sides.
TEST_F(SkewElevationSections, StirrupMarksOfTheSectionsFollowTheNumbering)
{
    for (const char* example : { "square-two-columns.glt", "l-section.glt" }) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(PrepareToElevation(example, draw));
        ASSERT_EQ(draw.DrawElevation(), 1);
        AcGePoint3d origin(100.0, 100.0, 0.0);
        double depth = 0.0;
        draw.DrawColumnSection(origin, model.GetSectionPositions()[0], 0, depth);
        ASSERT_FALSE(draw.m_sectionStirrupAnchors.empty());
        const bool l = geometry.dLHeight > 0.0;
        std::vector<int> kinds;
        for (const auto& a : draw.m_sectionStirrupAnchors) {
            if (l) {
                EXPECT_GE(a.stirrup, 2);
            }
            const int record = draw.PlanStirrupRecord(a.stirrup);
            EXPECT_EQ(std::count(kinds.begin(), kinds.end(), record), 0);
            kinds.push_back(record);
        }
        MarkDrawn();
        draw.WriteSectionStirrupMarks();
        EXPECT_TRUE(draw.m_sectionStirrupAnchors.empty());
        std::vector<std::wstring> written;
        const double half = geometry.dWidth / draw.m_dSectionScale / 2.0;
        for (const Text& t : TextsDrawn()) {
            EXPECT_NEAR(t.angle, 1.57079632675, 1e-6);
            EXPECT_GT(t.at.x, origin.x - half);
            EXPECT_LT(t.at.x, origin.x + half);
            written.push_back(t.text);
        }
        ASSERT_EQ(written.size(), kinds.size());
        for (size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(written[i], std::wstring(L"N") + draw.m_steelCodes[kinds[i]].FormatMark().GetString());
    }
}

// Every stirrup of the main face stands in the section round the bar columns it names (the L
// part's first two round the L part): a shape on the bars' layer reaching just past its first
// and last column and over most of the height. Each stirrup mark stands beside a leg of one.
TEST_F(SkewElevationSections, EveryStirrupIsDrawnRoundItsColumnsAndMarkedOnALeg)
{
    for (const char* example : { "abutment.glt", "square-two-columns.glt", "l-section.glt" }) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(PrepareToElevation(example, draw));
        ASSERT_EQ(draw.DrawElevation(), 1);
        MarkDrawn();
        AcGePoint3d origin(100.0, 100.0, 0.0);
        double depth = 0.0;
        draw.DrawColumnSection(origin, model.GetSectionPositions()[0], 0, depth);
        draw.WriteSectionStirrupMarks();
        struct Box {
            double minX, maxX, minY, maxY;
        };
        std::vector<Box> shapes;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbPolyline> p(id); p && layerOf(id) == L"04-钢筋" && p->numVerts() >= 4) {
                Box b { 1e300, -1e300, 1e300, -1e300 };
                for (unsigned i = 0; i < p->numVerts(); ++i) {
                    AcGePoint2d v;
                    p->getPointAt(i, v);
                    b = { std::min(b.minX, v.x), std::max(b.maxX, v.x), std::min(b.minY, v.y), std::max(b.maxY, v.y) };
                }
                shapes.push_back(b);
            }
        // The bar columns from the left face: the side cover, then the design's spacings.
        const double s = draw.m_dSectionScale;
        std::vector<double> xs { origin.x - geometry.dWidth / s / 2.0 + model.GetSideCover() / s };
        for (int c = 0; c < draw.m_dSkeletonSpacings.length(); ++c)
            xs.push_back(xs.back() + draw.m_dSkeletonSpacings[c] / s);
        const auto& stirrups = model.GetMainFace().GetStirrups();
        const INT_PTR first = geometry.dLHeight > 0.0 ? 2 : 0;
        ASSERT_GT(stirrups.GetSize(), first);
        for (INT_PTR i = first; i < stirrups.GetSize(); ++i) {
            int lo = stirrups[i].GetStartColumn();
            int hi = stirrups[i].GetEndColumn();
            lo = lo < 1 ? hi : lo;
            hi = hi < 1 ? lo : hi;
            SCOPED_TRACE(testing::Message() << "stirrup " << i << " columns " << lo << "-" << hi);
            const double l = xs[static_cast<size_t>(std::min(lo, hi) - 1)];
            const double r = xs[static_cast<size_t>(std::max(lo, hi) - 1)];
            const bool found = std::any_of(shapes.begin(), shapes.end(), [&](const Box& b) {
                return b.minX < l && b.minX > l - 1.0 && b.maxX > r && b.maxX < r + 1.0
                    && b.maxY - b.minY > 0.5 * geometry.dMiddleHeight / s;
            });
            EXPECT_TRUE(found);
        }
        int marks = 0;
        for (const Text& t : TextsDrawn()) {
            if (t.text.empty() || t.text[0] != L'N')
                continue;
            ++marks;
            SCOPED_TRACE(std::string(t.text.begin(), t.text.end()));
            EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [&](const Box& b) {
                const bool onLeg = std::fabs(t.at.x - b.minX) < 0.5 || std::fabs(t.at.x - b.maxX) < 0.5;
                return onLeg && t.at.y > b.minY && t.at.y < b.maxY;
            }));
        }
        EXPECT_GT(marks, 0);
    }
}
