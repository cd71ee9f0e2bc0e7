// The skeleton details of the normal-section drawing: the bar shapes of every skeleton kind of
// the sample with their leg lengths and ends, one detail a group of kinds at its origin with its
// centre lines, welds, dimensions, ranges and title, and details on new sheets when they do not
// fit; the weld pieces, the column table and the bar look-ups they are built with.
#include "DrawingDesignFixture.h"
#include "DrawnGeometry.h"
#include "DrawingConstants.h"

#include "AcDbAlignedDimension.h"
#include "AcDbBlockReference.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbText.h"
#include "CGLGZ_CapDraw_BarShapeWork.h"
#include "CGLGZ_EtDraw.h"
#include "CTov_InitDraw.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kTol = 1e-6;

using Lines = CArray<LineInfo, const LineInfo&>;

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

std::vector<double> Values(const CGLGZ_EtDraw& draw, const wchar_t* name)
{
    for (INT_PTR i = 0; i < draw.m_vars.GetSize(); ++i)
        if (draw.m_vars[i].GetName() == name)
            return std::vector<double>(draw.m_vars[i].GetValues().begin(), draw.m_vars[i].GetValues().end());
    return {};
}

void ExpectValues(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << what << " of kind " << i;
}

} // namespace

class SkeletonDetails : public DrawingDesignFixture {
protected:
    // The example as the entry has it when the views begin: checked, numbered, its skeletons
    // planned, the text settings made, the views laid out and the section view drawn.
    void Prepare(CGLGZ_EtDraw& draw, const char* example, const Change& change = {})
    {
        LoadAsTheRun(example, {}, change);
        AttachAsTheRun(draw);
        ASSERT_NO_FATAL_FAILURE(RunEntryToSectionView(draw));
        s = draw.m_dScale;
        app().transcript().clear();
    }

    // The extents of what the drawing's item of that name holds.
    static SheetSpace::Box ItemExtents(CGLGZ_EtDraw& draw, const wchar_t* name)
    {
        SheetSpace::Box box;
        for (const DrawnItems::Item& item : draw.m_drawnItems.Collect()) {
            if (item.name == name) {
                EXPECT_TRUE(CGLGZ_CapDraw::ExtentsOf(item.ids, box));
            }
        }
        return box;
    }

    // The abutment example drawn by the normal-section drawing: a symmetric abutment cap, so a
    // half drawing.
    static void BendDownInNormalSections(CBent_PierInfo& d, CBent_BasicGeometry&)
    {
        d.GetMoreInfo().SetBendDownMode(0);
    }

    // Texts of a layer that read as given, with their alignment points.
    static std::vector<AcGePoint3d> TextsAt(const std::wstring& text, const wchar_t* layer = nullptr)
    {
        std::vector<AcGePoint3d> out;
        for (AcDbObjectId id : entitiesOf<AcDbText>()) {
            ReadBack<AcDbText> t(id);
            if (t->textStringConst() == text && (layer == nullptr || layerOf(id) == layer))
                out.push_back(t->alignmentPoint());
        }
        return out;
    }

    // The dimensions whose text is given, by the y of their first extension-line point.
    static std::vector<AcGePoint3d> DimensionsReading(const std::wstring& text)
    {
        std::vector<AcGePoint3d> out;
        for (AcDbObjectId id : entitiesOf<AcDbAlignedDimension>()) {
            ReadBack<AcDbAlignedDimension> d(id);
            if (d->dimensionTextString() == text)
                out.push_back(d->xLine1Point());
        }
        return out;
    }

    static std::vector<AcGePoint3d> WeldMarks()
    {
        std::vector<AcGePoint3d> out;
        for (AcDbObjectId id : entitiesOf<AcDbBlockReference>()) {
            ReadBack<AcDbBlockReference> ref(id);
            ReadBack<AcDbBlockTableRecord> block(ref->blockTableRecord());
            const ACHAR* name = nullptr;
            if (block && block->getName(name) == Acad::eOk && std::wstring(name).rfind(L"BRI-HLHF_", 0) == 0) {
                EXPECT_EQ(layerOf(id), L"07-辅助");
                out.push_back(ref->position());
            }
        }
        return out;
    }

    double s = 1.0;
};

// Every kind's bars lie inside its own outline, whose ends are the skeleton column's skewed
// ends; the trimmed bar's legs are its top runs from the kind's ends to the first bends (1300
// past the end supports); only the kinds that lead a detail keep drawn polylines. The outlines
// by hand (drawing units at 1:50): the columns at 850 and 425 off the axis (kinds A, B) and on it
// (C) reach 2200 + y cot 70° before the first axis and 2200 - y cot 70° past the last, 8200
// apart: the whole 12600 of the cap along each column. Each stands under its detail's title as
// the section's outline stands under the section's, its top 24 under the title point, lifted by
// the title's ordinate less that point and 12: 12 under the title. C shares B's detail and is
// tried out at its scratch place, 500 right and lifted by the first title's ordinate less 200
// and the section's title point, and 4: its top 220 under the first title.
TEST_F(SkeletonDetails, EveryKindIsShapedInsideItsOwnEnds)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    draw.ShapeShownSkeletonKind();
    ASSERT_EQ(draw.m_faces.GetSize(), 3);
    ASSERT_EQ(draw.m_ptsDetailOrigins.length(), 2);
    const double firstY = draw.m_ptsDetailOrigins[0].y;
    const double tops[3] = { firstY - 12.0, draw.m_ptsDetailOrigins[1].y - 12.0, firstY - 220.0 };
    const double rights[3] = { 0.0, 0.0, 500.0 };
    const double ends[3][2] = { { 2509.3747, 1890.6253 }, { 2354.6873, 2045.3127 }, { 2200.0, 2200.0 } };
    // The cut extents of the planning: 1209.3747 off each column's ends.
    const double trimmed[3][2] = { { 1300.0, 681.2506 }, { 1145.3127, 835.9379 }, { 990.6253, 990.6253 } };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The end faces 1000 high, the end parts 1800 long down to the underside 1600 under the top.
        const double axis = draw.m_lines[4].end.x + rights[k];
        const double left = axis - ends[k][0] / s;
        const double right = axis + 8200.0 / s + ends[k][1] / s;
        const double top = tops[k];
        const AcGePoint3dArray outline = Points({ P(left, top), P(left, top - 20.0), P(left + 36.0, top - 32.0),
            P(right - 36.0, top - 32.0), P(right, top - 20.0), P(right, top) });
        // The top-plate bar's corners the end cover and the bar's outer diameter (34.5) in from the
        // ends, the top cover under the top; the bottom-plate bar's bottom the bottom cover over the
        // underside.
        const AcGePoint3dArray& plate = draw.m_faces[k].GetLTLSteel().GetFirstPoints();
        ASSERT_EQ(plate.length(), 5);
        EXPECT_TRUE(Same(plate[1], P(left + 84.5 / s, top - 1.0)));
        EXPECT_TRUE(Same(plate[3], P(right - 84.5 / s, top - 1.0)));
        const AcGePoint3dArray& bottom = draw.m_faces[k].GetLBLSteel().GetFirstPoints();
        ASSERT_EQ(bottom.length(), 6);
        EXPECT_NEAR(bottom[2].y, top - 31.0, kTol);
        EXPECT_NEAR(bottom[0].x, left + 1.0, kTol);
        EXPECT_NEAR(bottom[5].x, right - 1.0, kTol);
        int shaped = 0;
        CGLGZ_CapDraw::BarShapeWork::ForEachBar(draw.m_faces[k], [&](CHLGZ_BASSteel& bar) {
            for (const AcGePoint3dArray* list : { &bar.GetFirstPoints(), &bar.GetSecondPoints() })
                for (const AcGePoint3d& p : *list)
                    EXPECT_TRUE(InsideOutline(outline, p)) << "bar " << bar.GetTag() << " at " << p.x << ", " << p.y;
            if (bar.GetFirstPoints().isEmpty())
                return;
            ++shaped;
            AcDbEntity* entity = nullptr;
            const bool open = acdbOpenObject(entity, bar.GetFirstId(), AcDb::kForRead) == Acad::eOk;
            if (entity != nullptr)
                entity->close();
            EXPECT_EQ(open, k < 2) << "bar " << bar.GetTag();
        });
        EXPECT_GE(shaped, 20);
        const CHLGZ_LUTSteel& bar = draw.m_faces[k].GetLUTSteels()[0];
        ASSERT_EQ(bar.GetTag(), draw.m_nTrimmedBar) << "the bars sorted by their first right distance";
        EXPECT_NEAR(bar.GetFirstLegLength(), trimmed[k][0] + 1300.0, 1e-3);
        EXPECT_NEAR(bar.GetLastLegLength(), trimmed[k][1] + 1300.0, 1e-3);
        // The other bar's legs are its outer legs, rising (falling) at the bend angle.
        const CHLGZ_LUTSteel& other = draw.m_faces[k].GetLUTSteels()[1];
        const AcGePoint3dArray& p = other.GetFirstPoints();
        bool first = false;
        for (int i = 1; i < p.length() && !first; ++i)
            first = std::fabs(p[i].distanceTo(p[i - 1]) * s - other.GetFirstLegLength()) < 1e-6
                && std::fabs((p[i].y - p[i - 1].y) - (p[i].x - p[i - 1].x)) < 1e-9;
        EXPECT_TRUE(first) << other.GetFirstLegLength();
        EXPECT_GT(other.GetLastLegLength(), 0.0);
    }
    // The design's own main face is back, its shapes those of the kind the views show (C).
    EXPECT_EQ(model.GetMainFace().GetLUTSteels()[1].GetPointX(0), 1300.0);
    EXPECT_EQ(transcript(), L"");
}

// Details "骨架大样A" and "骨架大样B、C" at their origins with the caption of the scale; their
// support centre lines, weld marks and the dimensions named "X1" to "X4"; the size table's
// variables of every kind: X3 and X4 run from the skeleton's ends (the end cover inside the
// column's skewed ends) to the end supports, X1 and X2 from the trimmed bar's ends to the next
// run ends (1000 and 900 at the first support, 600 at the last), each kind by its own ends.
TEST_F(SkeletonDetails, EachGroupIsDrawnAtItsOriginWithItsKindsLengths)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    draw.ShapeShownSkeletonKind();
    ASSERT_EQ(draw.m_ptsDetailOrigins.length(), 2);
    const wchar_t* titles[2] = { L"骨架大样A", L"骨架大样B、C" };
    const double hm = geometry.dMiddleHeight / s;
    std::vector<AcGePoint3d> welds = WeldMarks();
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        const AcGePoint3d origin = draw.m_ptsDetailOrigins[g];
        const std::vector<AcGePoint3d> title = TextsAt(titles[g], L"09-文本");
        ASSERT_EQ(title.size(), 1u);
        // A's crowded row over the cage takes a second level (a text box and a third of it over
        // the first, 0.375 over the line): its title rises to stand a unit clear over it, no
        // further than the second level's top over the row's line and a unit. B、C's row reads
        // on one level, its texts closer under the title than a unit: the title rises clear of
        // them, and the detail is to go down by what detail A over it leaves too little room for.
        EXPECT_NEAR(title[0].x, origin.x, kTol);
        EXPECT_GT(title[0].y, origin.y + kTol);
        if (g == 0) {
            EXPECT_LE(title[0].y, origin.y + kDimensionTextBox * 7.0 / 3.0 + 0.05 + 0.375 + 1.0 + kTol);
        } else {
            EXPECT_LE(title[0].y, origin.y + kDimensionTextBox + 0.375 + 1.0 + kTol);
            ASSERT_EQ(draw.m_detailDrops.size(), 1u);
            EXPECT_GT(draw.m_detailDrops[0].drop, kTol);
            EXPECT_LT(draw.m_detailDrops[0].drop, title[0].y - origin.y);
        }
        EXPECT_EQ(TextsAt(L"（1：50）").size(), 3u) << "the section view's and the two details'";
        // The outline lifted by the origin less the section view's title point, plus 12: the
        // section view's outline top lies 24 and the L part's height under its title, so the
        // cap's top is 12 and the L part's height under the detail's title. The centre lines 6
        // over it and 5 under the underside.
        const double top = origin.y - 12.0 - geometry.dLHeight / s;
        int centres = 0;
        for (AcDbObjectId id : entitiesOf<AcDbLine>()) {
            ReadBack<AcDbLine> line(id);
            if (layerOf(id) != L"13-中心" || std::fabs(line->startPoint().y - (top + 6.0)) > kTol)
                continue;
            EXPECT_NEAR(line->endPoint().y, top - hm - 5.0, kTol);
            EXPECT_NEAR(line->startPoint().x, draw.m_lines[4 + centres].end.x, kTol);
            ++centres;
        }
        EXPECT_EQ(centres, 3);
        // The chains over the top bars measure at the bars and stand 4 over them.
        int upper = 0;
        for (AcDbObjectId id : entitiesOf<AcDbAlignedDimension>()) {
            ReadBack<AcDbAlignedDimension> d(id);
            const AcGePoint3d a = d->xLine1Point();
            if (std::fabs(a.y - d->xLine2Point().y) > kTol || a.y < top - 2.0 || a.y > origin.y)
                continue;
            EXPECT_NEAR(d->dimLinePoint().y - a.y, 4.0, kTol);
            ++upper;
        }
        EXPECT_GT(upper, 5);
        // Welds and dimensions between the title and the chains under the skeleton: a row of the
        // bottom bars' dimensions and the chain along the bottom, 5 apart.
        const auto inDetail = [&](const AcGePoint3d& p) { return p.y < origin.y && p.y > top - hm - 15.0; };
        EXPECT_GT(std::count_if(welds.begin(), welds.end(), inDetail), 40);
        welds.erase(std::remove_if(welds.begin(), welds.end(), inDetail), welds.end());
        // One dimension of each variable: X1, X2 over the top bars, X3, X4 under the skeleton.
        for (const wchar_t* name : { L"X1", L"X2", L"X3", L"X4" }) {
            const std::vector<AcGePoint3d> dims = DimensionsReading(name);
            EXPECT_EQ(std::count_if(dims.begin(), dims.end(), inDetail), 1) << name;
        }
    }
    EXPECT_TRUE(welds.empty()) << "every weld lies in a detail";
    const double cover = model.GetEndCover();
    ExpectValues(Values(draw, L"X1"), { 300.0, 245.3127, 90.6253 }, "X1");
    ExpectValues(Values(draw, L"X2"), { 81.2506, 235.9379, 390.6253 }, "X2");
    ExpectValues(Values(draw, L"X3"), { 2509.3747 - cover, 2354.6873 - cover, 2200.0 - cover }, "X3");
    ExpectValues(Values(draw, L"X4"), { 1890.6253 - cover, 2045.3127 - cover, 2200.0 - cover }, "X4");
}

// Kinds B and C share a detail but not their ends: B's trimmed bar reaches 1145.3 before the
// first support and 835.9 past the last, C's 990.6 before and 990.6 past, and the upper bars'
// runs end 900 from the end supports in both. The chain along the top shows only what both have:
// "X1" from the bar's end to the place 900 before the first support, "X2" from the place 600
// past the last one to the bar's end (so that C's values, 90.6 and 390.6, are the lengths the
// names stand on), and nothing past B's end: the piece from it to 900 is B's alone, C's bar
// runs past that place.
TEST_F(SkeletonDetails, ASharedDetailShowsAlongTheTopOnlyWhatEveryKindHas)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    draw.ShapeShownSkeletonKind();
    ASSERT_EQ(draw.m_ptsDetailOrigins.length(), 2);
    const AcGePoint3d origin = draw.m_ptsDetailOrigins[1];
    const Lines lines = draw.SkeletonKindLines(1, draw.SkeletonDetailOffset(origin));
    const double first = lines[4].end.x;
    const double last = lines[lines.GetSize() - 1].end.x;
    const double top = origin.y - 12.0 - geometry.dLHeight / s;
    struct Piece {
        double a, b;
        std::wstring text;
    };
    std::vector<Piece> pieces;
    for (AcDbObjectId id : entitiesOf<AcDbAlignedDimension>()) {
        ReadBack<AcDbAlignedDimension> d(id);
        const double y = d->xLine1Point().y;
        if (y < origin.y && y > top - 3.0 && std::fabs(d->xLine2Point().y - y) < kTol)
            pieces.push_back({ std::min(d->xLine1Point().x, d->xLine2Point().x),
                std::max(d->xLine1Point().x, d->xLine2Point().x), d->dimensionTextString() });
    }
    ASSERT_GT(pieces.size(), 10u);
    auto named = [&](const std::wstring& name) {
        const auto it = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.text == name; });
        return it == pieces.end() ? Piece { 0.0, 0.0, L"" } : *it;
    };
    const Piece x1 = named(L"X1");
    EXPECT_NEAR(x1.a, first - 1145.3127 / s, 1e-5);
    EXPECT_NEAR(x1.b, first - 900.0 / s, 1e-6);
    const Piece x2 = named(L"X2");
    EXPECT_NEAR(x2.a, last + 600.0 / s, 1e-6);
    EXPECT_NEAR(x2.b, last + 835.9379 / s, 1e-5);
    for (const Piece& p : pieces) {
        EXPECT_GE(p.a, x1.a - 1e-5) << std::string(p.text.begin(), p.text.end());
        EXPECT_LE(p.b, x2.b + 1e-5) << std::string(p.text.begin(), p.text.end());
        if (p.text != L"X1" && p.text != L"X2") {
            EXPECT_TRUE(p.b <= x1.b + 1e-6 || p.a >= x1.b - 1e-6) << "a piece on X1's: " << std::string(p.text.begin(), p.text.end());
            EXPECT_TRUE(p.b <= x2.a + 1e-6 || p.a >= x2.b - 1e-6) << "a piece on X2's: " << std::string(p.text.begin(), p.text.end());
        }
    }
    ExpectValues(Values(draw, L"X1"), { 300.0, 245.3127, 90.6253 }, "X1");
    ExpectValues(Values(draw, L"X2"), { 81.2506, 235.9379, 390.6253 }, "X2");
}

// The kinds of a half drawing's one detail: each kind's "X1" in the size table is the run from
// its own trimmed bar's end to the place the detail measures the run from (900 before the first
// axis, where the upper bar at the support ends), so two kinds' values differ by as much as their
// bars' ends do, not by their extents alone. The abutment's skeleton columns stand 950, 570 and
// 190 off the axis (kinds A, B, C), their left ends 1225 + y cot 80° from the first axis:
// 1392.5106, 1325.5064, 1258.5021; the cut takes 1392.5106 - 1150 = 242.5106 off each, so the
// trimmed bar reaches 1150, 1082.9958 and 1015.9915 before the axis. A half drawing draws every
// kind in the cap's own outline, whose end lies 1225 before the axis: a bar ends the end cover
// and its outer diameter inside it, 1225 - 50 - 30 = 1145, and kind A's bar stops there.
TEST_F(SkeletonDetails, EachKindOfASharedDetailHasTheRunItsNameStandsOn)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "abutment.glt", BendDownInNormalSections);
    draw.ShapeShownSkeletonKind();
    ASSERT_EQ(draw.m_bHalfDrawing, 1);
    ASSERT_EQ(draw.m_faces.GetSize(), 3);
    ExpectValues(Values(draw, L"X1"), { 1145.0 - 900.0, 1082.9958 - 900.0, 1015.9915 - 900.0 }, "X1");
}

// Under a detail every bottom bar of a span is dimensioned from the axes to its two ends, one
// row a bar 5 apart; the leader arrows at the bars' ends stand 4 over the level of the chain
// along the bottom, which lies a row under the last bar row.
TEST_F(SkeletonDetails, BottomBarsAreDimensionedAndArrowedUnderTheDetail)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    draw.ShapeShownSkeletonKind();
    const AcGePoint3d origin = draw.m_ptsDetailOrigins[0];
    const Lines lines = draw.SkeletonKindLines(0, draw.SkeletonDetailOffset(origin));
    CHLGZ_FaceInfo& face = draw.m_faces[0];
    const AcGePoint3dArray& plate = face.GetLBLSteel().GetFirstPoints();
    double lower = plate.first().y;
    for (const AcGePoint3d& p : plate)
        lower = std::min(lower, p.y);
    std::vector<std::pair<double, double>> measured;
    for (AcDbObjectId id : entitiesOf<AcDbAlignedDimension>()) {
        ReadBack<AcDbAlignedDimension> d(id);
        if (d->xLine1Point().y < origin.y && d->xLine1Point().y > lower - 30.0)
            measured.emplace_back(std::min(d->xLine1Point().x, d->xLine2Point().x),
                std::max(d->xLine1Point().x, d->xLine2Point().x));
    }
    auto has = [&](double a, double b) {
        return std::count_if(measured.begin(), measured.end(), [&](const std::pair<double, double>& m) {
            return std::fabs(m.first - a) < kTol && std::fabs(m.second - b) < kTol;
        });
    };
    int rows = 0;
    int bars = 0;
    const int n = static_cast<int>(lines.GetSize()) - 4;
    for (int j = 0; j + 1 < n; ++j) {
        const auto& span = face.GetSupports()[j].GetLPMSteels();
        int row = 0;
        for (INT_PTR b = 0; b < span.GetSize(); ++b) {
            const AcGePoint3dArray& p = span[b].GetFirstPoints();
            if (p.length() < 2)
                continue;
            EXPECT_GE(has(lines[4 + j].end.x, p.first().x), 1) << "span " << j << " bar " << b;
            EXPECT_GE(has(p.last().x, lines[5 + j].end.x), 1) << "span " << j << " bar " << b;
            ++row;
            ++bars;
        }
        rows = std::max(rows, row);
    }
    ASSERT_GT(bars, 0);
    // The rows stand 1 under the bottom bar, so that the first row's texts keep clear of it; the
    // arrows stand 4 over the chain under the rows.
    const double arrows = lower - 1.0 - 5.0 * rows + 4.0;
    int found = 0;
    for (AcDbObjectId id : entitiesOf<AcDbBlockReference>()) {
        ReadBack<AcDbBlockReference> ref(id);
        if (ref->blockTableRecord() != draw.m_idLeaderArrow || ref->position().y > origin.y
            || ref->position().y < lower - 30.0)
            continue;
        EXPECT_NEAR(ref->position().y, arrows, kTol);
        ++found;
    }
    EXPECT_GT(found, 0);
}

// A detail keeps the origin the layout gave it; one the layout gave no origin opens the next
// sheet and stands at its top.
TEST_F(SkeletonDetails, DetailsThatDoNotFitGoToNewSheets)
{
    for (bool placed : { true, false }) {
        SCOPED_TRACE(placed ? "laid out" : "no origin");
        app().docManager().newDocument();
        CGLGZ_EtDraw draw;
        Prepare(draw, "sample.glt");
        ASSERT_EQ(draw.m_ptsDetailOrigins.length(), 2);
        const AcGePoint3d first = draw.m_ptsDetailOrigins[0];
        if (!placed)
            draw.m_ptsDetailOrigins.setLogicalLength(0);
        draw.ShapeShownSkeletonKind();
        ASSERT_EQ(draw.m_ptsDetailOrigins.length(), 2);
        if (placed) {
            // 132 less the detail's 91.5 and the gap of 5 is under the title block's top (30).
            EXPECT_TRUE(draw.m_ptsDetailOrigins[0].isEqualTo(first));
            EXPECT_EQ(draw.m_bDetailsOnSheet, 1);
        }
        const int sheets = draw.m_ptsSheetOrigins.length();
        EXPECT_EQ(sheets, placed ? 2 : 4) << "the layout's two and one a detail";
        // Laid out, the second detail stays where the layout put it, 57 under the first (its
        // foreseen height 52 leaves 18 over the sheet's bottom); without an origin it starts a
        // sheet of its own.
        const AcGePoint3d last = draw.m_ptsSheetOrigins[sheets - 1];
        EXPECT_NEAR(draw.m_ptsDetailOrigins[1].y, placed ? first.y - 57.0 : last.y + 277.0 - 4.0, kTol);
        const std::vector<AcGePoint3d> title = TextsAt(L"骨架大样B、C");
        ASSERT_EQ(title.size(), 1u);
        // Over its origin: its row over the cage reads on one level, its title rising a unit
        // clear of the row's texts.
        EXPECT_NEAR(title[0].x, draw.m_ptsDetailOrigins[1].x, kTol);
        EXPECT_GT(title[0].y, draw.m_ptsDetailOrigins[1].y + kTol);
    }
}

// B、C's title rises clear of its row's texts where detail A over it leaves less room than that:
// the detail (title, cage, rows, marks) goes down by the rest as one, once the views are drawn,
// and its title runs into no more of detail A than at its origin; detail A stays where it is.
TEST_F(SkeletonDetails, ADetailGoesDownByTheRoomItsTitleLacksOverIt)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    draw.ShapeShownSkeletonKind();
    ASSERT_EQ(draw.m_detailDrops.size(), 1u);
    EXPECT_TRUE(draw.m_detailDrops[0].name == L"骨架大样B");
    const double drop = draw.m_detailDrops[0].drop;
    auto extents = [&](const wchar_t* name) { return ItemExtents(draw, name); };
    auto titleBox = [&]() {
        AcDbObjectIdArray ids;
        for (AcDbObjectId id : entitiesOf<AcDbText>()) {
            if (ReadBack<AcDbText> t(id); t->textStringConst() == std::wstring(L"骨架大样B、C"))
                ids.append(id);
        }
        SheetSpace::Box box;
        EXPECT_TRUE(CGLGZ_CapDraw::ExtentsOf(ids, box));
        return box;
    };
    // Detail A's entities the box runs into.
    auto intoA = [&](const SheetSpace::Box& box) {
        int into = 0;
        for (const DrawnItems::Item& item : draw.m_drawnItems.Collect())
            for (int i = 0; item.name == L"骨架大样A" && i < item.ids.length(); ++i) {
                AcDbObjectIdArray one;
                one.append(item.ids[i]);
                SheetSpace::Box o;
                into += CGLGZ_CapDraw::ExtentsOf(one, o) && o.Overlaps(box, 0.0) ? 1 : 0;
            }
        return into;
    };
    const SheetSpace::Box a = extents(L"骨架大样A");
    const SheetSpace::Box b = extents(L"骨架大样B");
    const SheetSpace::Box title = titleBox();
    EXPECT_EQ(draw.DropDetailsIntoRoomUnder(), drop);
    EXPECT_TRUE(draw.m_detailDrops.empty());
    const SheetSpace::Box aAfter = extents(L"骨架大样A");
    const SheetSpace::Box bAfter = extents(L"骨架大样B");
    const SheetSpace::Box titleAfter = titleBox();
    EXPECT_NEAR(aAfter.y0, a.y0, kTol);
    EXPECT_NEAR(aAfter.y1, a.y1, kTol);
    EXPECT_NEAR(bAfter.y0, b.y0 - drop, kTol);
    EXPECT_NEAR(titleAfter.y0, title.y0 - drop, kTol);
    // Risen by the whole step, the title would run into detail A; gone down with its detail it
    // touches no more of it than at its origin, and still stands over it.
    const std::vector<AcGePoint3d> at = TextsAt(L"骨架大样B、C");
    ASSERT_EQ(at.size(), 1u);
    EXPECT_GT(at[0].y, draw.m_ptsDetailOrigins[1].y + kTol);
    EXPECT_LT(intoA(titleAfter), intoA(title));
    EXPECT_LE(intoA(titleAfter), intoA(titleAfter.Shifted(0.0, draw.m_ptsDetailOrigins[1].y - at[0].y)));
}

// A detail the layout gave no origin stands at the top of a sheet of its own, where A's crowded
// row over the cage has no room to take its second level by rising: the rows over it and the
// title rise by the level's step while drawn, and once the views are drawn the detail goes down
// by that step as one (cage, rows, marks), its title back at the sheet's top; detail B、C goes
// down by its own drop, not A's.
TEST_F(SkeletonDetails, ADetailAtItsSheetsTopGoesDownByTheStepItsCrowdedRowTakes)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    draw.m_ptsDetailOrigins.setLogicalLength(0);
    draw.ShapeShownSkeletonKind();
    ASSERT_EQ(draw.m_detailDrops.size(), 2u);
    EXPECT_TRUE(draw.m_detailDrops[0].name == L"骨架大样A");
    EXPECT_TRUE(draw.m_detailDrops[1].name == L"骨架大样B");
    const double drop = draw.m_detailDrops[0].drop;
    const AcGePoint3d origin = draw.m_ptsDetailOrigins[0];
    auto extents = [&](const wchar_t* name) { return ItemExtents(draw, name); };
    const SheetSpace::Box a = extents(L"骨架大样A");
    const SheetSpace::Box b = extents(L"骨架大样B");
    std::vector<AcGePoint3d> title = TextsAt(L"骨架大样A", L"09-文本");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_GT(drop, kDimensionTextBox);
    EXPECT_NEAR(title[0].y - origin.y, drop, kTol);
    const double dropB = draw.m_detailDrops[1].drop;
    EXPECT_EQ(draw.DropDetailsIntoRoomUnder(), std::max(drop, dropB));
    EXPECT_TRUE(draw.m_detailDrops.empty());
    title = TextsAt(L"骨架大样A", L"09-文本");
    EXPECT_TRUE(title[0].isEqualTo(origin));
    const SheetSpace::Box aAfter = extents(L"骨架大样A");
    const SheetSpace::Box bAfter = extents(L"骨架大样B");
    EXPECT_NEAR(aAfter.y0, a.y0 - drop, kTol);
    EXPECT_NEAR(aAfter.y1, a.y1 - drop, kTol);
    EXPECT_NEAR(bAfter.y0, b.y0 - dropB, kTol);
    EXPECT_NEAR(bAfter.y1, b.y1 - dropB, kTol);
}

// A symmetric abutment cap is a half drawing: every detail is titled "骨架大样A" a quarter of
// the cap left of its origin, only the centre lines up to the middle are drawn, the four
// supports put the span's centre line with its seven characters at the middle, the lengths
// that differ are ranges in centimetres and no bar reaches past the middle.
TEST_F(SkeletonDetails, AHalfDrawingGivesRangesAndTheSpansCentreLine)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "abutment.glt", BendDownInNormalSections);
    ASSERT_EQ(draw.m_bHalfDrawing, 1);
    ASSERT_EQ(draw.m_nGroups, 1);
    CHLGZ_FaceInfo shaped = draw.ShapeShownSkeletonKind();
    for (INT_PTR k = 0; k < draw.m_faces.GetSize(); ++k)
        draw.ClipViewAtMiddle(draw.m_faces[k], draw.m_lines);
    const AcGePoint3d origin = draw.m_ptsDetailOrigins[0];
    const std::vector<AcGePoint3d> title = TextsAt(L"骨架大样A", L"09-文本");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NEAR(title[0].x, origin.x - geometry.dLength / s / 4.0, kTol);
    const double middle = (draw.m_lines[2].end.x + draw.m_lines[3].end.x) / 2.0;
    const double top = origin.y - 12.0 - geometry.dLHeight / s;
    std::vector<double> xs;
    for (AcDbObjectId id : entitiesOf<AcDbLine>()) {
        ReadBack<AcDbLine> line(id);
        if (layerOf(id) == L"13-中心" && std::fabs(line->startPoint().y - (top + 6.0)) < kTol)
            xs.push_back(line->startPoint().x);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 3u) << "two supports and the middle";
    EXPECT_NEAR(xs[2], middle, kTol);
    const wchar_t* characters[7] = { L"盖", L"梁", L"跨", L"径", L"中", L"心", L"线" };
    double above = 1e300;
    for (const wchar_t* c : characters) {
        const std::vector<AcGePoint3d> at = TextsAt(c, L"08-标注");
        ASSERT_EQ(at.size(), 1u) << c;
        EXPECT_NEAR(at[0].x, middle + draw.m_dLabelHeight, kTol);
        EXPECT_LT(at[0].y, above);
        above = at[0].y;
    }
    // No name, but the ranges: X3 from column 0's ends, 1392.5106 and 1057.4894, less the end
    // cover of 50.
    for (const wchar_t* name : { L"X1", L"X2", L"X3", L"X4" })
        EXPECT_TRUE(DimensionsReading(name).empty()) << name;
    EXPECT_EQ(DimensionsReading(L"100.7~134.3").size(), 1u);
    int ranges = 0;
    for (AcDbObjectId id : entitiesOf<AcDbAlignedDimension>()) {
        ReadBack<AcDbAlignedDimension> d(id);
        ranges += d->dimensionTextString().find(L'~') != std::wstring::npos;
        EXPECT_LE(std::max(d->xLine1Point().x, d->xLine2Point().x), middle + 0.05);
    }
    EXPECT_EQ(ranges, 2) << "X1 and X3";
    // A chain piece ending on the middle shows its measured length, the half it spans, in
    // centimetres: no "/2" of the whole. The abutment's two such pieces are the halves of pieces
    // of 125 and 155 that the middle cuts.
    std::multiset<double> halves;
    for (AcDbObjectId id : entitiesOf<AcDbAlignedDimension>()) {
        ReadBack<AcDbAlignedDimension> d(id);
        const double from = std::min(d->xLine1Point().x, d->xLine2Point().x);
        const double to = std::max(d->xLine1Point().x, d->xLine2Point().x);
        if (std::fabs(d->xLine1Point().y - d->xLine2Point().y) > kTol || std::fabs(to - middle) > 0.05)
            continue;
        halves.insert(std::round((to - from) * s) / 10.0);
        const std::wstring text = d->dimensionTextString();
        EXPECT_TRUE(text.empty() || text == L"<>") << "the measured length, not " << std::string(text.begin(), text.end());
    }
    EXPECT_EQ(halves, (std::multiset<double> { 62.5, 77.5 }));
    for (AcDbObjectId id : entitiesOf<AcDbPolyline>()) {
        ReadBack<AcDbPolyline> pl(id);
        if (layerOf(id) != L"04-钢筋")
            continue;
        for (unsigned int i = 0; i < pl->numVerts(); ++i) {
            AcGePoint3d v;
            pl->getPointAt(i, v);
            if (v.y < origin.y && v.y > top - 100.0) {
                EXPECT_LE(v.x, middle + 1e-6);
            }
        }
    }
    for (const AcGePoint3d& weld : WeldMarks())
        EXPECT_LE(weld.x, middle + 0.05);
}

// The trial run shapes the kinds that share an earlier kind's detail, and only those: the
// sample with its right end at 75° has kinds A to E, of which B and C share a detail, and D and
// E (groups 0, 1, 1, 3, 3, each named by its first kind). C and E are shaped and measured, A, B
// and D, which lead their groups, are left to their details; nothing tried stays drawn.
TEST_F(SkeletonDetails, TheTrialRunShapesTheKindsThatLeadNoGroup)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt", [](CBent_PierInfo&, CBent_BasicGeometry& g) { g.dRightAngle = 75.0; });
    ASSERT_EQ(draw.m_faces.GetSize(), 5);
    MarkDrawn();
    EXPECT_EQ(draw.PrepareSkeletonShapes(), 1);
    for (int k = 0; k < 5; ++k) {
        const bool shaped = !draw.m_faces[k].GetLTLSteel().GetFirstPoints().isEmpty();
        EXPECT_EQ(shaped, k == 2 || k == 4) << "kind " << static_cast<char>('A' + k);
    }
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(SkeletonDetails, AGroupCountThatDoesNotMatchTheKindsDrawsNothing)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    draw.m_nGroups = 3;
    EXPECT_EQ(draw.DrawSkeletonDetails(), 0);
    EXPECT_EQ(transcript(), L"出现内部错误，程序意外终止(2,3)，内部编号0607181628\n");
    EXPECT_TRUE(TextsAt(L"骨架大样A").empty());
}

// The last straight bar decides a column lacking it (2), else the last bent-up bar (1).
TEST_F(SkeletonDetails, TheEndTypeOfAColumnIsTheLastBarsItLacks)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    CHLGZ_FaceInfo& face = model.GetMainFace();
    std::vector<CHLGZ_BASSteel*> straight;
    std::vector<CHLGZ_BASSteel*> bent;
    CGLGZ_CapDraw::BarShapeWork::ForEachBar(face, [&](CHLGZ_BASSteel& bar) {
        bar.SetColumnText(L"111111111");
        if (bar.GetKind() == 2 || bar.GetKind() == 3)
            straight.push_back(&bar);
        if (bar.GetKind() >= 4 && bar.GetKind() <= 7)
            bent.push_back(&bar);
    });
    ASSERT_FALSE(straight.empty());
    ASSERT_FALSE(bent.empty());
    straight.back()->SetColumnText(L"110111111");
    straight.front()->SetColumnText(L"011111111");
    bent.back()->SetColumnText(L"101111111");
    const int expected[] = { 0, 1, 2, 0 };
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(draw.GetSkeletonEndType(column), expected[column]) << column;
    EXPECT_EQ(transcript(), L"");
    EXPECT_EQ(draw.GetSkeletonEndType(-1), 0);
    EXPECT_EQ(transcript(), L"出现内部错误(0608011724)\n");
}

// Bars by number: on a face, over the kinds by the entity drawn, and added to a bar group.
TEST_F(SkeletonDetails, BarsAreFoundByNumberAndGrouped)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    draw.ShapeShownSkeletonKind();
    CHLGZ_FaceInfo& a = draw.m_faces[0];
    AcDbObjectIdArray ids;
    AcGeIntArray numbers;
    const int collected = draw.CollectFaceBarNumbers(ids, numbers, a, 1);
    EXPECT_EQ(collected, ids.length());
    EXPECT_EQ(numbers[0], a.GetLTLSteel().GetTag());
    EXPECT_EQ(numbers[1], a.GetLBLSteel().GetTag());
    EXPECT_EQ(draw.FindFaceBar(numbers[1], a), &a.GetLBLSteel());
    EXPECT_EQ(draw.FindFaceBar(9999, a), nullptr);
    // An upper bent-up bar at the last support with a right branch only: its right entity.
    CHLGZ_LPTSteel* oneSided = nullptr;
    CArray<CHLGZ_LPTSteel, const CHLGZ_LPTSteel&>& last = a.GetSupports()[2].GetLPTSteels();
    for (INT_PTR i = 0; i < last.GetSize(); ++i)
        if (last[i].GetFirstId().isNull() == false && !last[i].GetSecondId().isNull())
            oneSided = &last[i];
    EXPECT_EQ(draw.FindKindBar(a.GetLTLSteel().GetTag()), &a.GetLTLSteel());
    EXPECT_EQ(draw.FindKindBar(-a.GetLTLSteel().GetTag()), nullptr) << "no right entity";
    CHLGZ_SteelCode group;
    group.nNumber = 7;
    EXPECT_EQ(draw.AddBarToGroup(2.0, 0, group, &a.GetLTLSteel(), 1, 0), 1);
    EXPECT_EQ(draw.AddBarToGroup(2.0, 3, group, &a.GetLTLSteel(), 0, 0), 0) << "no right entity";
    EXPECT_EQ(group.nCount, 1);
    ASSERT_EQ(group.aTags.length(), 1);
    EXPECT_EQ(group.aTags[0], a.GetLTLSteel().GetTag());
    EXPECT_EQ(group.aPoints[0].x, a.GetLTLSteel().GetFirstLegLength() / s) << "its first leg, drawing units";
    EXPECT_EQ(group.aPoints[0].y, 0.0);
    EXPECT_EQ(group.aPoints[0].z, 2.0);
    EXPECT_EQ(a.GetLTLSteel().GetFirstMarkText(), L"7");
    if (oneSided != nullptr) {
        EXPECT_EQ(draw.AddBarToGroup(0.0, 2, group, oneSided, 0, 0), 1);
        EXPECT_EQ(group.nCount, 3);
        EXPECT_EQ(group.aTags[1], -oneSided->GetTag());
        EXPECT_EQ(oneSided->GetSecondMarkText(), L"7");
    }
    EXPECT_EQ(draw.AddBarToGroup(0.0, 1, group, nullptr, 1, 1), 0);
}

// Weld marks between bars lying on each other, at the drawing's scale of 1 for whole units.
class SkeletonWelds : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        draw.m_dScale = 1.0;
        draw.m_dDetailWeld = 3.0;
        draw.m_dDetailDiameter = 1.0;
        draw.m_dDetailMiddle = 1000.0;
        for (int t = 0; t < 3; ++t)
            draw.m_idWeldBlocks[t] = draw.GetWeldBlock(3.0, 1.0, t);
    }
    static int Marks() { return static_cast<int>(entitiesOf<AcDbBlockReference>().size()); }
    CGLGZ_EtDraw draw;
};

TEST_F(SkeletonWelds, RowsStacksAndRunsOfBentUpBars)
{
    // A straight bar from 0 to 20: positions whose weld would leave the bar are skipped; the
    // welds of a top bar stand one unit under it (their insertion the right end, turned half
    // round), those of a bottom bar one unit over it (the left end, unturned).
    AcGeDoubleArray positions;
    for (double x : { 1.0, 1.5, 10.0, 18.5, 19.0 })
        positions.append(x);
    for (int below : { 1, 0 }) {
        SCOPED_TRACE(below);
        const int before = Marks();
        draw.DrawWeldRow(Points({ P(0, 0), P(20, 0) }), below, 3.0, positions, 0);
        ASSERT_EQ(Marks() - before, 3);
        std::vector<double> xs;
        for (AcDbObjectId id : entitiesOf<AcDbBlockReference>()) {
            ReadBack<AcDbBlockReference> ref(id);
            if (std::fabs(ref->position().y - (below ? -1.0 : 1.0)) > kTol)
                continue;
            xs.push_back(ref->position().x);
            EXPECT_NEAR(std::fabs(ref->rotation()), below ? 3.1415926535 : 0.0, 1e-6);
        }
        std::sort(xs.begin(), xs.end());
        const double side = below ? 1.5 : -1.5;
        ASSERT_EQ(xs.size(), 3u);
        EXPECT_NEAR(xs[0], 1.5 + side, kTol);
        EXPECT_NEAR(xs[1], 10.0 + side, kTol);
        EXPECT_NEAR(xs[2], 18.5 + side, kTol);
    }
    ASSERT_EQ(Marks(), 6);
    // A weld 3 diameters under the upper level gets 2 further welds over it; equal levels none.
    draw.DrawWeldStack(P(0, 0), P(3, 0), P(0, -1), 3.0, -5.0, 0);
    EXPECT_EQ(Marks(), 8);
    draw.DrawWeldStack(P(0, 0), P(3, 0), P(0, 1), 3.0, -5.0, 0);
    EXPECT_EQ(Marks(), 12) << "toward the lower level, 5 diameters";
    draw.DrawWeldStack(P(0, 0), P(3, 0), P(0, 1), 2.0, 2.0, 0);
    EXPECT_EQ(Marks(), 12);
    // Runs of an upper bar raised over the levels of its legs (upper level = run level, so no
    // stacks); its ends are inclined pieces of 5, each one weld.
    struct Case {
        double run;
        int welds;
    };
    const Case cases[] = { { 2.9, 0 }, { 4.0, 1 }, { 5.9, 1 }, { 6.0, 2 }, { 9.0, 2 }, { 9.5, 3 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        const int before = Marks();
        draw.DrawBarWelds(Points({ P(0, 0), P(3, 4), P(3 + c.run, 4), P(6 + c.run, 0) }), 1, 4.0, 0.0, 0);
        EXPECT_EQ(Marks() - before, c.welds + 2);
    }
    // Fewer than four points: no weld at all.
    const int before = Marks();
    draw.DrawBarWelds(Points({ P(0, 0), P(3, 4), P(9, 4) }), 1, 4.0, 0.0, 0);
    EXPECT_EQ(Marks(), before);
}

// An upper bent-up bar whose end lies back along the top bar (level, one weld long) and whose
// polyline repeats the corner there: the end is welded to the top bar it lies on, once, and no
// stack runs down from it to the lower level, where no bar lies under it; the bar is welded as
// the same bar drawn without the repeated corner.
TEST_F(SkeletonWelds, ARepeatedCornerIsNoBendOfTheBar)
{
    const AcGePoint3dArray repeated
        = Points({ P(3, 20), P(0, 20), P(0, 20), P(0, 20), P(10, 10), P(20, 20), P(40, 20), P(50, 10) });
    const AcGePoint3dArray drawnOnce = Points({ P(3, 20), P(0, 20), P(10, 10), P(20, 20), P(40, 20), P(50, 10) });
    std::vector<std::vector<AcGePoint3d>> marks;
    for (const AcGePoint3dArray* bar : { &repeated, &drawnOnce }) {
        const size_t before = entitiesOf<AcDbBlockReference>().size();
        draw.DrawBarWelds(*bar, 1, 20.0, 0.0, 0);
        const std::vector<AcDbObjectId> refs = entitiesOf<AcDbBlockReference>();
        std::vector<AcGePoint3d> at;
        for (size_t k = before; k < refs.size(); ++k)
            at.push_back(ReadBack<AcDbBlockReference>(refs[k])->position());
        marks.push_back(at);
    }
    // The end's one weld, the run's weld at each end and in its middle (20 > 3 welds), the far
    // inclined end's one: all on the bar, at its level or on its leg.
    ASSERT_EQ(marks[0].size(), 5u);
    ASSERT_EQ(marks[1].size(), marks[0].size());
    int atTheEnd = 0;
    for (size_t k = 0; k < marks[0].size(); ++k) {
        EXPECT_TRUE(marks[0][k].isEqualTo(marks[1][k])) << k;
        EXPECT_GE(marks[0][k].y, 10.0 - kTol) << k;
        if (std::fabs(marks[0][k].x - 3.0) < kTol || std::fabs(marks[0][k].x) < kTol)
            ++atTheEnd;
    }
    EXPECT_EQ(atTheEnd, 1) << "one weld at the bar's end on the top bar";
}

// A lower bent-up bar (levels 0 and 4) lying on the bottom bar from 3 to 12 and raised from 15
// to 27, its polyline repeating the corner before the raised run: a lower bar's raised run lies
// on no bar and gets no weld, nor a stack down from it, the repeat or not. The run on the bottom
// bar (9 long: three welds, so one at each end and none in the middle) and the inclined ends
// (5 long, one weld each) are welded, every mark at the bottom level: each level weld stands at
// its run's right end (turned away from the point before the run, which lies over it), each
// end's weld at the inclined piece's right end.
TEST_F(SkeletonWelds, ARepeatedCornerHidesNoRaisedRunOfALowerBar)
{
    const AcGePoint3dArray repeated
        = Points({ P(0, 4), P(3, 0), P(12, 0), P(15, 4), P(15, 4), P(27, 4), P(30, 0) });
    const AcGePoint3dArray drawnOnce = Points({ P(0, 4), P(3, 0), P(12, 0), P(15, 4), P(27, 4), P(30, 0) });
    for (const AcGePoint3dArray* bar : { &repeated, &drawnOnce }) {
        SCOPED_TRACE(bar == &repeated ? "repeated corner" : "each corner once");
        const size_t before = entitiesOf<AcDbBlockReference>().size();
        draw.DrawBarWelds(*bar, 0, 4.0, 0.0, 0);
        const std::vector<AcDbObjectId> refs = entitiesOf<AcDbBlockReference>();
        std::vector<double> xs;
        for (size_t k = before; k < refs.size(); ++k) {
            ReadBack<AcDbBlockReference> ref(refs[k]);
            EXPECT_NEAR(ref->position().y, 0.0, kTol) << ref->position().x;
            xs.push_back(ref->position().x);
        }
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), 4u);
        EXPECT_NEAR(xs[0], 3.0, kTol) << "the left end's weld";
        EXPECT_NEAR(xs[1], 6.0, kTol) << "the bottom run's first weld, 3 to 6";
        EXPECT_NEAR(xs[2], 12.0, kTol) << "the bottom run's last weld, 9 to 12";
        EXPECT_NEAR(xs[3], 30.0, kTol) << "the right end's weld";
    }
}

// The lengths along every rebar column of the sample (metres): with both ends at 70° every
// support line is parallel to them and every column reads 2.2, 4.1, 4.1, 2.2; a right end of 60°
// turns the lines, and the limits over the columns part.
TEST_F(SkeletonDetails, TheColumnTableMeasuresAlongEveryColumn)
{
    for (double right : { 70.0, 60.0 }) {
        SCOPED_TRACE(right);
        CGLGZ_EtDraw draw;
        Load("sample.glt", [&](CBent_PierInfo&, CBent_BasicGeometry& g) { g.dRightAngle = right; });
        CorbeldrawCommand::ProjectSkewLengths(model, geometry);
        CorbeldrawCommand::TrimEndParts(model, geometry);
        Attach(draw);
        draw.m_nSupportCode = 0;
        ASSERT_EQ(draw.NumberBarsAndCheck(), 1);
        draw.CheckSideBarSpacing();
        AcGeDoubleArray table;
        AcGeDoubleArray positions;
        ASSERT_EQ(draw.ComputeColumnPositions(table, positions, 0), 1);
        const int columns = model.GetMainFace().GetBarColumnCount();
        ASSERT_EQ(positions.length(), 5);
        EXPECT_NEAR(positions[1], 2.2, kTol);
        EXPECT_NEAR(positions[3], 10.4, kTol);
        ASSERT_EQ(table.length(), 4 * columns);
        AcGeDoubleArray greatest, smallest, firstRow, lastRow;
        ASSERT_EQ(draw.ComputeSpanLimits(greatest, smallest, firstRow, lastRow), 1);
        ASSERT_EQ(greatest.length(), 4);
        for (int r = 0; r < columns; ++r) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += table[r * 4 + k];
            if (right == 70.0) {
                for (int k = 0; k < 4; ++k)
                    EXPECT_NEAR(table[r * 4 + k], k == 0 || k == 3 ? 2.2 : 4.1, kTol);
            } else {
                EXPECT_NEAR(table[r * 4], 2.2, kTol) << "the first support at the left end's angle";
            }
            EXPECT_GT(sum, 0.0);
        }
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(firstRow[k], table[k], kTol);
            EXPECT_NEAR(lastRow[k], table[(columns - 1) * 4 + k], kTol);
        }
        // The last support takes the right end's angle: only the spans between turned lines part.
        EXPECT_NEAR(greatest[3], smallest[3], kTol);
        EXPECT_EQ(std::fabs(greatest[1] - smallest[1]) > 1e-3, right != 70.0);
        // Equal spans: the middle spans share the distance between the outer supports.
        draw.m_nSupportCode = 1;
        ASSERT_EQ(draw.ComputeColumnPositions(table, positions, 0), 1);
        EXPECT_NEAR(table[1], table[2], kTol);
    }
    // One column or no support: no table.
    CGLGZ_EtDraw draw;
    Load("sample.glt");
    Attach(draw);
    model.GetMainFace().SetBarColumnCount(1);
    AcGeDoubleArray table;
    AcGeDoubleArray positions;
    EXPECT_EQ(draw.ComputeColumnPositions(table, positions, 0), 0);
}

// A kind's upper bars by the end type of its column: the bar the planning trimmed (13 in the
// sample) has 12 points, two at each bent-up end, two a run over each of the three supports
// and one where the legs of each of the two spans meet; a column lacking the last bent-up bar
// (end type 1) ends it one point earlier, at the foot of its last leg. The other upper bar keeps
// its 13 points. The plate bars' runs along the cap: the top-plate bar's between its legs, the
// end cover and a diameter (34.5) inside each end; the bottom-plate bar's between the corners
// where its bottom, 50 over the underside, meets the legs that follow the end parts' undersides
// (1800 long, rising 600) shifted 50 / sin 70 / sin b along the cap (tan b = 1 / 3): 12600 -
// 2 x (1800 + 50 sqrt 10 / sin 70 - 3 x 50).
TEST_F(SkeletonDetails, AColumnLackingTheLastBentUpBarEndsTheTrimmedBarAPointEarlier)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "sample.glt");
    draw.ShapeShownSkeletonKind();
    ASSERT_EQ(draw.m_nTrimmedBar, 13);
    const Lines lines = draw.SkeletonKindLines(0, draw.SkeletonDetailOffset(draw.m_ptsDetailOrigins[0]));
    const double bottomRun
        = 12600.0 - 2.0 * (1800.0 + 50.0 * std::sqrt(10.0) / std::sin(70.0 * 3.1415926535 / 180.0) - 150.0);
    const double topRun = 12600.0 - 2.0 * (50.0 + 34.5);
    struct Case {
        int endType;
        int trimmedPoints;
    };
    AcGePoint3dArray full;
    for (const Case& c : { Case { 0, 12 }, Case { 1, 11 }, Case { 2, 12 } }) {
        SCOPED_TRACE(c.endType);
        CHLGZ_FaceInfo face = draw.m_faces[0];
        ASSERT_EQ(draw.BuildSkeletonBarShapes(lines, face, c.endType, 0), 1);
        draw.MeasureSkeletonShapes(face);
        const CHLGZ_LUTSteel& trimmed = face.GetLUTSteels()[0];
        const CHLGZ_LUTSteel& other = face.GetLUTSteels()[1];
        ASSERT_EQ(trimmed.GetTag(), 13);
        EXPECT_EQ(trimmed.GetFirstPoints().length(), c.trimmedPoints);
        EXPECT_EQ(trimmed.GetFirstRadii().length(), c.trimmedPoints);
        EXPECT_EQ(other.GetFirstPoints().length(), 13);
        EXPECT_EQ(other.GetFirstRadii().length(), 13);
        if (c.endType == 0)
            full = trimmed.GetFirstPoints();
        for (int i = 0; i < trimmed.GetFirstPoints().length() && i < full.length(); ++i)
            EXPECT_TRUE(trimmed.GetFirstPoints()[i].isEqualTo(full[i])) << i;
        EXPECT_NEAR(face.GetTopPlateRun(), topRun, 1e-6);
        EXPECT_NEAR(face.GetBottomPlateRun(), bottomRun, 1e-6);
    }
}

// An abutment cap's bottom-plate bar is the upright U: its run along the cap is its bottom, the
// end cover (50) inside each end face's foot.
TEST_F(SkeletonDetails, AnAbutmentKindsBottomPlateRunIsItsBottom)
{
    CGLGZ_EtDraw draw;
    Prepare(draw, "abutment.glt", BendDownInNormalSections);
    draw.ShapeShownSkeletonKind();
    ASSERT_EQ(draw.m_bAbutment, 1);
    ASSERT_GT(draw.m_faces.GetSize(), 0);
    const Lines lines = draw.SkeletonKindLines(0, draw.SkeletonDetailOffset(draw.m_ptsDetailOrigins[0]));
    CHLGZ_FaceInfo face = draw.m_faces[0];
    ASSERT_EQ(draw.BuildSkeletonBarShapes(lines, face, 0, 0), 1);
    draw.MeasureSkeletonShapes(face);
    // The abutment cap is 14000 long.
    EXPECT_NEAR(face.GetBottomPlateRun(), 14000.0 - 2.0 * 50.0, 1e-6);
}

// A chain's texts set along its line in the order of their pieces, a gap between neighbours,
// each as near its piece's middle as the others let it: texts already apart stay; two on each
// other part evenly; the wide middle text of "2 12 2" over pieces 0.4 apart stays and the
// narrow ones go out either side; a text too close to the one before moves with it, the two
// parting evenly, the first text clear of them staying.
TEST(SkeletonChainTexts, StandInTheOrderOfTheirPiecesEachAsNearItAsTheOthersLetIt)
{
    struct Case {
        const char* name;
        std::vector<double> wanted, widths, middles;
    };
    const Case cases[] = {
        { "apart", { 0.0, 10.0 }, { 2.0, 2.0 }, { 0.0, 10.0 } },
        { "on each other", { 0.0, 1.0 }, { 2.0, 2.0 }, { -1.0, 2.0 } },
        { "2 12 2", { 0.0, 0.4, 0.8 }, { 1.5, 3.0, 1.5 }, { -2.85, 0.4, 3.65 } },
        { "the last two close", { 0.0, 10.0, 11.0 }, { 2.0, 2.0, 2.0 }, { 0.0, 9.0, 12.0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> middles = CGLGZ_CapDraw::SpreadInOrder(c.wanted, c.widths, 1.0);
        ASSERT_EQ(middles.size(), c.middles.size());
        for (size_t i = 0; i < middles.size(); ++i)
            EXPECT_NEAR(middles[i], c.middles[i], 1e-9) << "text " << i;
    }
}

// A crowded run of texts set along its line, each held within its bounds (over its piece): texts
// already within them stay; two on each other part only as far as a held one lets them, the
// other taking the rest; a held text pushes the texts after it along, a gap apart; a pool of
// texts held under a bound stays there while the text after it goes to where it wants; bounds
// that the gaps leave no room for give nothing.
TEST(SkeletonChainTexts, HeldWithinTheirBoundsTheTextsMoveAsLittleAsTheyCan)
{
    constexpr double kFree = 1e9;
    struct Case {
        const char* name;
        std::vector<double> wanted, widths, least, most, middles;
    };
    const Case cases[] = {
        { "unbound", { 0.0, 1.0 }, { 2.0, 2.0 }, { -kFree, -kFree }, { kFree, kFree }, { -1.0, 2.0 } },
        { "within already", { 0.0, 10.0 }, { 2.0, 2.0 }, { -1.0, 9.0 }, { 1.0, 11.0 }, { 0.0, 10.0 } },
        { "the second held on", { 0.0, 1.0 }, { 2.0, 2.0 }, { -kFree, 2.5 }, { kFree, kFree }, { -0.5, 2.5 } },
        { "the first held under", { 0.0, 1.0 }, { 2.0, 2.0 }, { -kFree, -kFree }, { -2.0, kFree }, { -2.0, 1.0 } },
        { "held in the middle of a run", { 0.0, 1.0, 2.0, 10.0 }, { 2.0, 2.0, 2.0, 2.0 }, { -kFree, 3.0, -kFree, -kFree },
            { kFree, kFree, kFree, kFree }, { 0.0, 3.0, 6.0, 10.0 } },
        { "a pool held, the text after it free of it", { 5.0, 0.0, 10.0 }, { 0.0, 0.0, 0.0 }, { -kFree, -kFree, -kFree },
            { 1.0, kFree, kFree }, { 1.0, 2.0, 10.0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> middles = CGLGZ_CapDraw::SpreadInOrderWithin(c.wanted, c.widths, 1.0, c.least, c.most);
        ASSERT_EQ(middles.size(), c.middles.size());
        for (size_t i = 0; i < middles.size(); ++i)
            EXPECT_NEAR(middles[i], c.middles[i], 1e-9) << "text " << i;
    }
    EXPECT_TRUE(CGLGZ_CapDraw::SpreadInOrderWithin({ 0.0, 1.0 }, { 2.0, 2.0 }, 1.0, { 0.0, -kFree }, { kFree, 2.0 }).empty());
}

// The level of each text of a crowded row: a text its piece holds with the gap (1.0) stays on
// the first level; in a run of texts wider than their pieces every second goes to the second,
// counted from the run's end nearer the row's end, so that a row whose ends mirror each other
// has its levels mirrored ("1 7.5 0.7 13.3 0.7 197.9" under pieces 0.2, 1.5, 0.1, 2.7, 0.1
// and 39.6; "2 12 2" between two wide pieces; the same pieces mirrored at the row's far end).
TEST(SkeletonChainTexts, CrowdedTextsAlternateBetweenTwoLevelsMirroredAtTheFarEnd)
{
    struct Case {
        const char* name;
        std::vector<double> widths, pieces;
        std::vector<int> levels;
    };
    const Case cases[] = {
        { "apart", { 2.0, 2.0 }, { 5.0, 3.0 }, { 0, 0 } },
        { "a piece just holding its text with the gap", { 2.0, 2.0 }, { 3.0, 2.9 }, { 0, 0 } },
        { "left end", { 1.2, 2.0, 1.5, 2.8, 1.5, 4.0 }, { 0.2, 1.5, 0.1, 2.7, 0.1, 39.6 }, { 0, 1, 0, 1, 0, 0 } },
        { "right end", { 4.0, 1.5, 2.8, 1.5, 2.0, 1.2 }, { 39.6, 0.1, 2.7, 0.1, 1.5, 0.2 }, { 0, 0, 1, 0, 1, 0 } },
        { "2 12 2 inside", { 3.0, 1.5, 3.0, 1.5, 3.0 }, { 20.0, 2.0, 0.4, 2.0, 20.0 }, { 0, 0, 1, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CGLGZ_CapDraw::StaggerLevels(c.widths, c.pieces, 1.0), c.levels);
    }
}
