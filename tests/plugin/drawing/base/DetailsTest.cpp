// The stirrup and bar details: the sample's details laid out apart on its sheets, their segment
// labels adding up to the bar lengths, the stirrups' lengths in the quantity table, the
// strengthening bars' records, the hooked bars with their break and centre marks, the span
// centre lines of a half drawing, the drawers' edge cases and the step's refusals.
#include "DrawingDesignFixture.h"
#include "DrawnGeometry.h"

#include "AcDb3PointAngularDimension.h"
#include "AcDbArc.h"
#include "AcDbCircle.h"
#include "AcDbExtents.h"
#include "AcDbRadialDimension.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbText.h"
#include "CGLGZ_BtDraw.h"
#include "CGLGZ_EtDraw.h"
#include "CTov_DwgDataBase.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <set>
#include <string>
#include <vector>

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

// A detail record of a bar drawn as a polyline through the points, each with the bulge of the
// segment that leaves it.
struct BarVertex {
    double x;
    double y;
    double bulge;
};
CHLGZ_SteelCode BarRecord(std::initializer_list<BarVertex> vertices)
{
    CHLGZ_SteelCode record;
    auto* pl = new AcDbPolyline();
    unsigned int i = 0;
    for (const BarVertex& v : vertices) {
        pl->addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
        record.aPoints.append(P(v.x, v.y));
    }
    AcDbObjectId id;
    EXPECT_TRUE(AppendToModelSpace(pl, id));
    pl->close();
    record.aEntityIds.append(id);
    return record;
}

struct Box {
    double x0, y0, x1, y1;
    bool Overlaps(const Box& o) const
    {
        const double e = 1e-6;
        return x0 < o.x1 - e && o.x0 < x1 - e && y0 < o.y1 - e && o.y0 < y1 - e;
    }
};

// The box of a detail's entities: its extents less the margin they are widened by.
Box EntityBox(CHLGZ_SteelCode& record)
{
    record.GetExtents(0);
    return { record.ptMin.x + 3.0, record.ptMin.y + 3.0, record.ptMax.x - 3.0, record.ptMax.y - 3.0 };
}

CHLGZ_SteelCode* Mark(CGLGZ_EtDraw& draw, int number, int primes = 0)
{
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i)
        if (draw.m_steelCodes[i].nNumber == number && draw.m_steelCodes[i].nPrimed == primes)
            return &draw.m_steelCodes[i];
    return nullptr;
}

struct Label {
    AcGePoint3d at;
    std::wstring text;
    std::wstring layer;
};

std::vector<Label> Texts(const AcDbObjectIdArray& ids)
{
    std::vector<Label> out;
    for (const AcDbObjectId& id : ids) {
        ReadBack<AcDbText> text(id);
        if (text)
            out.push_back({ text->alignmentPoint(), text->textStringConst(), AcDbDatabase::symbolName(text->layerId()) });
    }
    return out;
}

bool HasText(const AcDbObjectIdArray& ids, const std::wstring& wanted)
{
    for (const Label& l : Texts(ids))
        if (l.text == wanted)
            return true;
    return false;
}

int CountOfType(const AcDbObjectIdArray& ids, const std::wstring& layer, bool polylines)
{
    int n = 0;
    for (const AcDbObjectId& id : ids) {
        ReadBack<AcDbEntity> e(id);
        if (!e || AcDbDatabase::symbolName(e->layerId()) != layer)
            continue;
        ReadBack<AcDbPolyline> pl(id);
        n += (pl ? polylines : !polylines) ? 1 : 0;
    }
    return n;
}

std::vector<AcGePoint3d> Vertices(AcDbObjectId id)
{
    std::vector<AcGePoint3d> v;
    ReadBack<AcDbPolyline> pl(id);
    for (unsigned int i = 0; pl && i < pl->numVerts(); ++i) {
        AcGePoint3d p;
        pl->getPointAt(i, p);
        v.push_back(p);
    }
    return v;
}

} // namespace

class Details : public DrawingDesignFixture {
protected:
    // The sample drawn whole, or without its details so that a test can run them itself.
    void DrawSample(CGLGZ_EtDraw& draw, int drawAll, const ModelChange& change = {})
    {
        LoadAsTheRun("sample.glt", change);
        AttachAsTheRun(draw);
        ASSERT_EQ(draw.Draw(drawAll), 1);
    }
    // The span centre lines of a half drawing of the sample on the given supports, 1000 apart,
    // between a top bar at the given level and a bottom bar at 10.
    void DrawHalfDrawingsSpanCentreLines(CGLGZ_EtDraw& draw, AcGeDoubleArray& distances, int supports, double top)
    {
        LoadAsTheRun("sample.glt");
        AttachAsTheRun(draw);
        draw.PrepareDrawing();
        draw.m_bHalfDrawing = 1;
        for (int k = 0; k < supports; ++k)
            distances.append(1000.0);
        draw.m_pSupports = &distances;
        draw.m_lines.RemoveAll();
        for (int k = 0; k < 4 + supports; ++k)
            draw.m_lines.Add(LineInfo { P(k < 4 ? k * 100.0 : 20.0 * k, 0.0), P(0.0, 0.0) });
        CHLGZ_SteelCode topBar;
        CHLGZ_SteelCode bottomBar;
        for (int i = 0; i < 3; ++i) {
            topBar.aFurtherPoints.append(P(i, top));
            bottomBar.aFurtherPoints.append(P(i, 10.0));
        }
        draw.m_steelCodes.Add(topBar);
        draw.m_steelCodes.Add(bottomBar);
        draw.DrawSpanCentreLines(0, 1);
    }
};

// Every detail of the sample stands on a sheet, apart from every other one and from the title
// block; the bent-up bars and the bottom-plate bar hang in the top-plate bar's detail.
TEST_F(Details, TheSampleDetailsStandApartOnTheSheets)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 1);
    std::vector<Box> boxes;
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i) {
        CHLGZ_SteelCode& record = draw.m_steelCodes[i];
        bool joined = CGLGZ_CapDraw::PlacementState(record) == -1;
        for (INT_PTR j = 0; j < draw.m_steelCodes.GetSize() && !record.aEntityIds.isEmpty() && !joined; ++j)
            joined = j != i && draw.m_steelCodes[j].aEntityIds.contains(record.aEntityIds[0]);
        if (record.aEntityIds.isEmpty() || joined)
            continue;
        EXPECT_TRUE(CGLGZ_CapDraw::IsPlaced(record)) << "mark " << record.nNumber;
        boxes.push_back(EntityBox(record));
        numbers.push_back(record.nNumber);
    }
    // Marks 1 to 21 but the hung ones (2, 5, 6, 7), the side bars and the four stirrups.
    EXPECT_EQ(boxes.size(), 22u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << "marks " << numbers[i] << " and " << numbers[j];
        bool onSheet = false;
        for (const AcGePoint3d& o : draw.m_ptsSheetOrigins) {
            const Box sheet { o.x - 20.0, o.y, o.x + 400.0, o.y + 277.0 };
            // The title table as the title block draws it (Support/tk.dxf).
            const Box titleBlock { o.x + 185.0, o.y - 5.0, o.x + 405.0, o.y + 25.0 };
            const Box& b = boxes[i];
            onSheet = onSheet || (b.x0 >= sheet.x0 && b.x1 <= sheet.x1 && b.y0 >= sheet.y0 && b.y1 <= sheet.y1);
            EXPECT_FALSE(b.Overlaps(titleBlock)) << "mark " << numbers[i];
        }
        EXPECT_TRUE(onSheet) << "mark " << numbers[i];
    }
    for (int hung : { 2, 5, 6, 7 })
        EXPECT_EQ(CGLGZ_CapDraw::PlacementState(*Mark(draw, hung)), -3 + (hung == 2 ? 1 : 0)) << "mark " << hung;
    // The top-plate detail holds the others' entities and the pier columns' centre lines.
    CHLGZ_SteelCode& top = *Mark(draw, 1);
    for (int hung : { 2, 5, 6, 7 })
        EXPECT_TRUE(top.aEntityIds.contains(Mark(draw, hung)->aEntityIds[0])) << "mark " << hung;
    EXPECT_EQ(CountOfType(top.aEntityIds, L"13-中心", false), 3);
    EXPECT_EQ(CountOfType(top.aEntityIds, L"04-钢筋", true), 5);
    // The size table names the ends that differ by the letters the details show.
    EXPECT_TRUE(HasText(top.aEntityIds, L"a"));
    EXPECT_TRUE(HasText(top.aEntityIds, L"a'"));
    EXPECT_TRUE(HasText(top.aEntityIds, L"b"));
    EXPECT_TRUE(HasText(top.aEntityIds, L"b'"));
}

// The segment labels of a bar whose bars are all alike add up to its drawn length (cm, each label
// rounded to 0.1), a welded end of an upper bent-up bar read as its weld, whose label "18" gives
// the sample's weld of 160 (5 × 32) with its 2 cm of lap; the quantity table counts the drawn
// length less the allowance of each bend (32 mm bars): 45° round(0.45 × 32) = 14 mm, a right
// angle round(1.29 × 32) = 41 mm, a slope rising 2 in 1 (tan(θ/2) = (√5 − 1) / 2)
// 21 × 32 × 0.618034 − 10.5 × 32 × 1.107149 = 43.317 mm. The bars are those of kind A, whose
// column (850 off the axis) runs 2509.3747 from its left end to the first axis and 1890.6253 from
// the last axis to its right end, the whole 12600 of the cap; the upper bent-up bars' levels go
// down one outer diameter (34.5) a bar from the top cover's 50 under the top (the top-plate bar,
// the straight bars along the cap and at the supports, the trimmed bar, then the bars at the
// supports), the bottom bars' up from the bottom cover's 50 over the underside.
TEST_F(Details, SegmentLabelsAddUpToTheBarLength)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 0);
    // The bottom-plate bar's leg along the end part's sloping underside (1 in 3): the bottom cover
    // 50 / sin 70° across it; its corner at the end cover 50 in: 910.5796 under the top cover;
    // its bottom corner 1818.2613 from the end: legs 1863.9110, bottom 12600 − 2 × 1818.2613.
    // A bent-up bar's end meets the line one outer diameter over that leg and runs 160 along it.
    const struct {
        int mark;
        double drawn;  // cm
        double length; // m
    } marks[] = {
        // Top-plate bar: 12600 less the end covers and outer diameters, 2 × 84.5, legs 450.
        { 1, 1333.1, 13.249 },
        // Bottom-plate bar: 2 × 910.5796 + 2 × 1863.9110 + 8963.4774, four right angles.
        { 2, 1451.2459, 14.348459 },
        // Top straight bar 1500 past the end axes (8200 apart); bottom straight bar between the
        // end parts less the side covers; the supports' top bars 2000 either side; the spans'
        // bottom bars 1200 off the axes, 4100 apart.
        { 3, 1120.0, 11.2 },
        { 4, 890.0, 8.9 },
        { 8, 400.0, 4.0 },
        { 10, 170.0, 1.7 },
        // The trimmed upper bar: its top runs from 1300 before the first axis to 1300 past the
        // second and from 1300 before the third to 1890.6253 − 1209.3747 = 681.2506 past it, the
        // run over the middle one 2600, four 45° legs 750 deep between; at each end a 45° leg
        // down from the top run to the sloping underside, 867.8788 wide (1227.3658), and its
        // weld: 2 × 160 + 2 × 1227.3658 + 2 × 2600 + 1981.2506 + 4 × 1060.6602; six 45° bends,
        // two right angles, two slopes of 2 in 1.
        { 5, 1419.8623, 13.945989 },
        // The bar 1000 either side of the first axis, its runs 50 + 4 × 34.5 = 188 under the top:
        // its right branch falls at 45° to one diameter over the highest bottom bar it meets (the
        // run of the lower bent-up bar along the cap, 1500 off the axes, one diameter over the
        // span's bottom bar: 50 + 3 × 34.5 = 153.5 over the underside), 1600 − 2 × 188 = 1224
        // deep, then its weld: 160 + 1224 √2, one 45° bend.
        { 11, 189.0997, 1.877 },
        // Its left branch falls from 2509.3747 − 1000 off the end to the sloping underside, 917.0037
        // wide: 160 + 1296.8391, a slope.
        { 16, 145.6839, 1.413522 },
        // The connected bar 600 either side of the middle axis, its run 50 + 5 × 34.5 under the
        // top, its legs 1600 − 222.5 − 188 = 1189.5 deep to the same feet: 2 × 160 +
        // 2 × 1189.5 √2 + 1200, four 45° bends.
        { 13, 488.4414, 4.828414 },
        // The lower bar at the middle axis, 1400 either side, its runs one diameter over the span's
        // bottom bar, 153.5 over the underside, raised to 300 over it over the axis: legs 146.5 high,
        // 2 × 160 + 2 × 146.5 √2 + 2800 − 2 × 146.5, four 45° bends.
        { 14, 324.1365, 3.185365 },
    };
    for (const auto& c : marks) {
        SCOPED_TRACE(c.mark);
        CHLGZ_SteelCode* found = Mark(draw, c.mark);
        ASSERT_NE(found, nullptr);
        CHLGZ_SteelCode record = *found;
        ASSERT_FALSE(record.aTags.isEmpty());
        const int tag = record.aTags[0];
        CHLGZ_BASSteel* bar = draw.FindKindBar(tag);
        ASSERT_NE(bar, nullptr);
        record.aEntityIds.removeAll();
        record.aEntityIds.append(CGLGZ_CapDraw::CopyEntityToModelSpace(tag > 0 ? bar->GetFirstId() : bar->GetSecondId()));
        record.aPoints = tag > 0 ? bar->GetFirstPoints() : bar->GetSecondPoints();
        switch (bar->GetKind()) {
        case 1: draw.DrawBottomPlateBarDetail(record); break;
        case 2:
        case 3: draw.DrawStraightBarDetail(record); break;
        case 4: draw.DrawUpperBentBarDetail(record, 0.0, 0); break;
        case 5: draw.DrawSupportUpperBentBarDetail(record); break;
        case 6: draw.DrawLowerBentBarDetail(record, 0.0); break;
        case 7: draw.DrawSupportLowerBentBarDetail(record); break;
        default: draw.DrawTopPlateBarDetail(record); break;
        }
        // The labels at the middle of a run of the shape (slope triangles' texts are not).
        const std::vector<AcGePoint3d> v = Vertices(record.aEntityIds[0]);
        double sum = 0.0;
        int labels = 0;
        for (const Label& l : Texts(record.aEntityIds)) {
            bool onRun = false;
            for (size_t a = 0; a < v.size() && !onRun; ++a)
                for (size_t b = a + 1; b < v.size() && !onRun; ++b)
                    onRun = l.at.distanceTo(MidPoint(v[a], v[b])) < 0.5;
            if (!onRun)
                continue;
            const bool welded = bar->GetKind() == 4 && l.text == L"18";
            sum += std::wcstod(l.text.c_str(), nullptr) - (welded ? 2.0 : 0.0);
            ++labels;
        }
        EXPECT_GT(labels, 0);
        EXPECT_NEAR(sum, c.drawn, 0.05 * labels + 1e-6);
        EXPECT_NEAR(record.dMinLength, c.length, 1e-5);
        EXPECT_NEAR(record.dMaxLength, c.length, 1e-5);
    }
}

// A plate bar whose bars differ in length (the ends skewed 20 and 15 degrees) but that no row of
// the size table names labels its middle run with the run's own range, not the whole bars', and
// takes no letter; its lengths are its bars' less the right-angle allowance of its two legs,
// round(1.29 × 32) = 41 mm each.
TEST_F(Details, ATopPlateBarOfDifferingLengthsLabelsItsRunAndTakesItsBendAllowances)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 0, [](CHLGZ_PierInfo&, CBent_BasicGeometry& g) { g.dRightAngle = 75.0; });
    CHLGZ_SteelCode* top = nullptr;
    for (int i = 0; i < draw.m_nGroupedMarks && top == nullptr; ++i) {
        CHLGZ_SteelCode& record = draw.m_steelCodes[i];
        CHLGZ_BASSteel* bar = record.aTags.isEmpty() ? nullptr : draw.FindKindBar(record.aTags[0]);
        if (bar != nullptr && bar->GetKind() == 0)
            top = &record;
    }
    ASSERT_NE(top, nullptr);
    CHLGZ_SteelCode record = *top;
    double shortest = 1e300;
    double longest = 0.0;
    for (int i = 0; i < record.aLengths.length(); ++i) {
        shortest = std::min(shortest, record.aLengths[i]);
        longest = std::max(longest, record.aLengths[i]);
    }
    ASSERT_GT(longest - shortest, 0.001);
    CHLGZ_BASSteel* bar = draw.FindKindBar(record.aTags[0]);
    record.aEntityIds.removeAll();
    record.aEntityIds.append(
        CGLGZ_CapDraw::CopyEntityToModelSpace(record.aTags[0] > 0 ? bar->GetFirstId() : bar->GetSecondId()));
    record.aPoints = record.aTags[0] > 0 ? bar->GetFirstPoints() : bar->GetSecondPoints();
    const int letter = draw.m_nNextLetter;
    draw.DrawTopPlateBarDetail(record);
    EXPECT_EQ(draw.m_nNextLetter, letter);
    // The run differs by what the bars differ by, and is shorter than a whole bar.
    int ranges = 0;
    for (const Label& l : Texts(record.aEntityIds)) {
        const size_t tilde = l.text.find(L'~');
        if (tilde == std::wstring::npos)
            continue;
        ++ranges;
        const double low = std::wcstod(l.text.c_str(), nullptr);
        const double high = std::wcstod(l.text.c_str() + tilde + 1, nullptr);
        EXPECT_NEAR(high - low, (longest - shortest) * 100.0, 0.1);
        EXPECT_LT(high, longest * 100.0 - 50.0);
    }
    EXPECT_EQ(ranges, 1);
    // A half drawing shows the run up to the cap's middle: its range reads over two, as a run of
    // one length reads its length over two.
    CHLGZ_SteelCode half = *top;
    half.aEntityIds.removeAll();
    half.aEntityIds.append(
        CGLGZ_CapDraw::CopyEntityToModelSpace(half.aTags[0] > 0 ? bar->GetFirstId() : bar->GetSecondId()));
    half.aPoints = record.aPoints;
    draw.m_bHalfDrawing = 1;
    draw.DrawTopPlateBarDetail(half);
    draw.m_bHalfDrawing = 0;
    int halved = 0;
    for (const Label& l : Texts(half.aEntityIds)) {
        if (l.text.find(L'~') == std::wstring::npos)
            continue;
        ++halved;
        EXPECT_TRUE(l.text.starts_with(L"(") && l.text.ends_with(L")/2")) << std::string(l.text.begin(), l.text.end());
    }
    EXPECT_EQ(halved, 1);
    EXPECT_EQ(draw.m_nNextLetter, letter);
    EXPECT_NEAR(record.dMinLength, shortest - 0.082, 1e-9);
    EXPECT_NEAR(record.dMaxLength, longest - 0.082, 1e-9);
    // Its five bars stand evenly across the width, 1700 between the outer two, and the ends
    // lean by cot 70° and cot 75° along it: the lengths step evenly, and the mean is midway.
    const double degree = std::atan(1.0) / 45.0;
    EXPECT_NEAR(longest - shortest, 1.7 * (1.0 / std::tan(70.0 * degree) - 1.0 / std::tan(75.0 * degree)), 0.002);
    EXPECT_NEAR(record.dAverageLength, (shortest + longest) / 2.0 - 0.082, 1e-6);
}

// A bottom-plate mark of three skeleton kinds over five skeleton columns (A and B two columns
// each, C one) and two strengthened columns' bars besides: seven bars, 14.00, 14.10 and 14.20 m
// long by kind. Every corner of a bottom-plate bar is a right angle's bend of round(1.29 x 32)
// = 41 mm: A's bar turns twice (82 mm), B's four times (164 mm), C's three times (123 mm). Each
// kind's bars lose their own bends, and the mean, (2 x 14.00 + 2 x 14.10 + 14.20) / 5 = 14.08,
// the mean of the five columns' bends, (2 x 82 + 2 x 164 + 123) / 5 = 123 mm: the strengthened
// columns' bars stand at the mean and lose it too. Spread over the seven bars, the five
// columns' bends would leave those two none (615 / 7 = 87.9 mm a bar).
TEST_F(Details, EachBarOfAPlateMarkLosesItsOwnKindsBendsAndTheMarksMeanTheirMean)
{
    CGLGZ_EtDraw draw;
    LoadAsTheRun("sample.glt");
    AttachAsTheRun(draw);
    ASSERT_EQ(draw.m_pDesign->GetMoreInfo().GetSkeletonDiameter(), 32);
    const AcDbObjectId shapes[] = {
        BarRecord({ { 0, 10, 0 }, { 0, 0, 0 }, { 100, 0, 0 }, { 100, 10, 0 } }).aEntityIds[0],
        BarRecord({ { 0, 10, 0 }, { 0, 0, 0 }, { 20, -5, 0 }, { 80, -5, 0 }, { 100, 0, 0 }, { 100, 10, 0 } })
            .aEntityIds[0],
        BarRecord({ { 0, 10, 0 }, { 0, 0, 0 }, { 50, -5, 0 }, { 100, 0, 0 }, { 100, 10, 0 } }).aEntityIds[0],
    };
    draw.m_faces.SetSize(3);
    CHLGZ_SteelCode record;
    const double lengths[] = { 14.00, 14.10, 14.20 };
    for (int k = 0; k < 3; ++k) {
        draw.m_faces[k].GetLBLSteel().SetTag(2);
        draw.m_faces[k].GetLBLSteel().SetFirstId(shapes[k]);
        record.aTags.append(2);
        record.aPoints.append(AcGePoint3d(0.0, 0.0, k));
        record.aLengths.append(lengths[k]);
    }
    draw.m_nColumnKinds.setLogicalLength(0);
    for (int kind : { 0, -1, 1, 2, 1, -1, 0 })
        draw.m_nColumnKinds.append(kind);
    record.nCount = 7;
    record.dMinLength = 14.00;
    record.dMaxLength = 14.20;
    record.dAverageLength = 14.08;
    record.dBaseLength = 14.00;
    record.aEntityIds.append(CGLGZ_CapDraw::CopyEntityToModelSpace(shapes[0]));
    draw.m_detailBars = draw.MarkBars(record, record.aPoints);
    draw.SettleBarLengths(record, 1);
    const double settled[] = { 14.00 - 0.082, 14.10 - 0.164, 14.20 - 0.123 };
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(record.aLengths[k], settled[k], 1e-9) << "kind " << k;
    EXPECT_NEAR(record.dMinLength, 13.918, 1e-9);
    EXPECT_NEAR(record.dMaxLength, 14.077, 1e-9);
    EXPECT_NEAR(record.dAverageLength, 14.08 - 0.123, 1e-9);
    EXPECT_NEAR(record.dBaseLength, 13.918, 1e-9);
}

// The sample's stirrup rows, worked by hand: d12 stirrups (outer diameter 13, a 90° hook
// 12 x 10.93 = 131.16) round d32 bars (34.5), so each is its bars' span + 47.5 wide and
// 1600 - 50 - 50 + 47.5 = 1547.5 high, and is whole two widths, two heights and two hooks.
// N23 spans the outer columns, 1700 apart: 1747.5 wide, 6852.3 long, "685" in the table; N24
// a pair of columns 425 apart: 472.5 wide ("47.3"), 4302.3 long, "430". At the ends, skewed
// 20°, the stirrups run along the end: N25 1700 / sin 70° + 47.5 = 1856.6 wide ("185.7"), N26
// 425 / sin 70° + 47.5 = 499.8 ("50"); their heights follow the ends' sloping bottoms, between
// the end's 1000 - 50 - 50 + 47.5 = 947.5 and the middle's 1547.5, so their rows read a mean
// ("平均") between the whole lengths at those two heights. Each detail's callout is led from a
// quarter of the way along its top from its first corner, up and to the right: its leader runs
// to a knee 5 over and 5 right of that point.
TEST_F(Details, StirrupsTakeTheirWholeLengthsIntoTheTable)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 1);
    const double degree = std::atan(1.0) / 45.0;
    const double hooks = 2.0 * 131.16;
    const struct {
        int number;
        double width;
        const wchar_t* widthText;
        const wchar_t* table;
    } cases[] = {
        { 23, 1747.5, L"174.8", L"685" },
        { 24, 472.5, L"47.3", L"430" },
        { 25, 1700.0 / std::sin(70.0 * degree) + 47.5, L"185.7", nullptr },
        { 26, 425.0 / std::sin(70.0 * degree) + 47.5, L"50", nullptr },
    };
    std::vector<std::wstring> tableTexts;
    for (AcDbObjectId id : modelSpace())
        if (ReadBack<AcDbText> t(id); t && layerOf(id) == L"09-文本")
            tableTexts.push_back(t->textStringConst());
    auto inTable = [&](const std::wstring& text) {
        return std::find(tableTexts.begin(), tableTexts.end(), text) != tableTexts.end();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        CHLGZ_SteelCode* stirrup = Mark(draw, c.number);
        ASSERT_NE(stirrup, nullptr);
        EXPECT_EQ(stirrup->nDiameter, 12);
        // The detail: its width across, labelled, and (square-cut) its height down.
        const std::vector<AcGePoint3d> v = Vertices(stirrup->aEntityIds[0]);
        ASSERT_EQ(v.size(), 5u);
        EXPECT_NEAR(v[1].y, v[0].y, 1e-9) << "the width runs across";
        EXPECT_NEAR(v[2].distanceTo(v[3]) * 50.0, c.width, 0.05);
        EXPECT_TRUE(HasText(stirrup->aEntityIds, c.widthText));
        // The first corner: the top-left one, over the left side (the outline starts a little
        // before it, where the hooks close it).
        const AcGePoint3d corner(v[3].x, v[0].y, 0.0);
        const AcGePoint3d quarter = corner + (v[1] - corner) / 4.0;
        bool led = false;
        for (const AcDbObjectId& id : stirrup->aEntityIds)
            if (ReadBack<AcDbLine> line(id); line && line->startPoint().isEqualTo(quarter))
                led = line->endPoint().isEqualTo(quarter + AcGeVector3d(5.0, 5.0, 0.0));
        EXPECT_TRUE(led) << "the callout's leader from a quarter along the top, up to the right";
        if (c.table != nullptr) {
            EXPECT_NEAR(v[1].distanceTo(v[2]) * 50.0, 1547.5, 0.05);
            EXPECT_NEAR(stirrup->dAverageLength, (2.0 * c.width + 2.0 * 1547.5 + hooks) / 1000.0, 0.0005);
            EXPECT_LT(stirrup->dMaxLength - stirrup->dMinLength, 0.000001);
            EXPECT_TRUE(inTable(c.table));
            continue;
        }
        const double shortest = (2.0 * c.width + 2.0 * 947.5 + hooks) / 1000.0;
        const double longest = (2.0 * c.width + 2.0 * 1547.5 + hooks) / 1000.0;
        EXPECT_GT(stirrup->dMaxLength - stirrup->dMinLength, 0.000001);
        EXPECT_GT(stirrup->dAverageLength, shortest);
        EXPECT_LT(stirrup->dAverageLength, longest);
        EXPECT_TRUE(inTable(std::wstring(L"平均") + FormatFixed(stirrup->dAverageLength * 100.0, 0).GetString()));
    }
    EXPECT_TRUE(Has(transcript(), L"钢筋总重"));
}

// The sample's marks whose bars differ in length from kind to kind at offsets that show no
// difference are 6, 7, 9, 12, 15, 17 and 18 (the checker's list): each gets one size-table row
// "L" + its mark and a callout naming that row; no other mark gets such a row or callout.
TEST_F(Details, SampleMarksOfDifferingKindLengthsGetARowOfEachKindsLength)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 1);
    const std::set<int> measuredByRow = { 6, 7, 9, 12, 15, 17, 18 };
    std::set<int> named;
    for (INT_PTR m = 0; m < draw.m_steelCodes.GetSize(); ++m) {
        const CHLGZ_SteelCode& mark = draw.m_steelCodes[m];
        const bool expected = mark.nPrimed == 0 && measuredByRow.count(mark.nNumber) == 1;
        int rows = 0;
        for (INT_PTR r = 0; r < draw.m_vars.GetSize(); ++r)
            rows += draw.m_vars[r].GetName() == L"L" + mark.FormatMark() ? 1 : 0;
        EXPECT_EQ(rows, expected ? 1 : 0) << mark.nNumber;
        EXPECT_EQ(mark.nFurther, expected ? 1 : 0) << mark.nNumber << ": the callout names the row";
        if (rows > 0)
            named.insert(mark.nNumber);
    }
    EXPECT_EQ(named, measuredByRow);
}

// The sample with its ends at 70 and 110 degrees is a trapezoid, and at 110 and 70 its mirror
// image: the kinds' bars of one mark bend at more or other corners from kind to kind, and differ
// in more than their measured legs. Every length row of the size table gives each kind the
// length its bars count in the quantity table, so that a row, each kind's value once a skeleton
// column of the kind, averages to the table's mean of its mark. Mark 6 reads "平均1440" either
// way round, and in the 70/110 cap its bar of kind E, drawn 14492.2 mm long with twelve bends
// (382.0 mm of allowance), is 1411.0 cm (the row once gave 1420).
TEST_F(Details, LengthRowsGiveEachKindTheLengthTheQuantityTableCounts)
{
    const struct {
        double left, right;
    } caps[] = { { 70.0, 110.0 }, { 110.0, 70.0 } };
    for (const auto& cap : caps) {
        SCOPED_TRACE(::testing::Message() << cap.left << "/" << cap.right);
        CGLGZ_EtDraw draw;
        DrawSample(draw, 1, [&](CHLGZ_PierInfo&, CBent_BasicGeometry& g) {
            g.dLeftAngle = cap.left;
            g.dRightAngle = cap.right;
        });
        const std::vector<int> columns = draw.KindColumnCounts();
        ASSERT_EQ(columns.size(), 5u);
        int rows = 0;
        for (INT_PTR m = 0; m < draw.m_steelCodes.GetSize(); ++m) {
            const CHLGZ_SteelCode& mark = draw.m_steelCodes[m];
            const CGLGZ_Var* row = nullptr;
            for (INT_PTR r = 0; r < draw.m_vars.GetSize(); ++r)
                if (draw.m_vars[r].GetName() == L"L" + mark.FormatMark())
                    row = &draw.m_vars[r];
            if (row == nullptr)
                continue;
            ++rows;
            double sum = 0.0;
            int bars = 0;
            for (const AcGePoint3d& p : mark.aPoints) {
                const int kind = static_cast<int>(p.z);
                ASSERT_GE(row->GetValues()[kind], 0.0) << mark.nNumber;
                sum += columns[static_cast<size_t>(kind)] * row->GetValues()[kind];
                bars += columns[static_cast<size_t>(kind)];
            }
            ASSERT_GT(bars, 0) << mark.nNumber;
            EXPECT_EQ(std::round(sum / bars / 10.0), CGLGZ_CapDraw::WholeCentimetres(mark.dAverageLength))
                << mark.nNumber;
            if (mark.nNumber != 6)
                continue;
            EXPECT_EQ(CGLGZ_CapDraw::WholeCentimetres(mark.dAverageLength), 1440.0);
            if (cap.left == 70.0) {
                EXPECT_NEAR(row->GetValues()[4] / 10.0, 1411.0, 0.05);
            }
        }
        EXPECT_GE(rows, 8);
    }
}

// The sample's strengthening bars: the edge columns' bars make mark 19 and the middle columns'
// mark 20, each a two-part bar with its hooks down and the column's centre line; the bottom
// bars of the two spans make mark 21, hooks up about the span's centre line. Each is counted
// with its hooks in the quantities. A middle column's bar reaches as far to each side as the
// plan draws it (160 | 160 over the column, not 200 | 120). The detail writes the parts either
// side of the centre line, never a hook (35 cm of a 32 mm bar): the callout and the table give
// the whole length. The span's bar, 200 cm each side, reads "200" beside each half, as the
// top bars read their parts, drawn whole as drawn half.
TEST_F(Details, StrengtheningBarsGetMarksAndDetails)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 1);
    const CHLGZ_ExtendSteel& steel = draw.m_pDesign->GetExtendSteel();
    const struct {
        int number;
        int count;
        int diameter;
        int barType;
        double length;
        const wchar_t* centre;
        bool down;
        double left, right;
        std::wstring hook;
        std::vector<std::wstring> beside;
    } cases[] = {
        { 19, 8, steel.GetTopDiameter(), steel.GetTopBarType(), 2.7, L"墩柱中心线", true, 0.0, 120.0, L"35", { L"120" } },
        { 20, 4, steel.GetTopDiameter(), steel.GetTopBarType(), 3.2, L"墩柱中心线", true, 160.0, 160.0, L"35",
            { L"160", L"160" } },
        { 21, 8, steel.GetBottomDiameter(), steel.GetBottomBarType(), 2.0 * steel.GetMidSpanDistance() / 1000.0,
            L"跨径中心线", false, steel.GetMidSpanDistance() / 10.0, steel.GetMidSpanDistance() / 10.0, L"35",
            { L"200", L"200" } },
    };
    const double cm = 10.0 / draw.m_dScale;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        CHLGZ_SteelCode* record = Mark(draw, c.number);
        ASSERT_NE(record, nullptr);
        const double h = GetHookLength(c.diameter, c.barType, 90, 0.0);
        EXPECT_EQ(record->nCount, c.count);
        EXPECT_EQ(record->nDiameter, c.diameter);
        EXPECT_NEAR(record->dAverageLength, c.length + 2.0 * h / 1000.0, 1e-9);
        EXPECT_TRUE(CGLGZ_CapDraw::IsPlaced(*record));
        EXPECT_TRUE(HasText(record->aEntityIds, c.centre));
        ASSERT_EQ(record->aFurtherPoints.length(), 5);
        EXPECT_EQ(record->aFurtherPoints[0].y < record->aFurtherPoints[1].y, c.down) << "hooks";
        // The legs either side of the centre line.
        const AcGePoint3dArray& p = record->aFurtherPoints;
        if (c.left > 0.0) {
            EXPECT_NEAR(p[2].x - p[1].x, c.left * cm, 1e-6);
        }
        EXPECT_NEAR(p[3].x - p[2].x, c.right * cm, 1e-6);
        // Each part beside it in centimetres, as often as it is expected.
        std::vector<std::wstring> written;
        for (const Label& l : Texts(record->aEntityIds)) {
            EXPECT_NE(l.text, c.hook) << "a hook written";
            written.push_back(l.text);
        }
        for (const std::wstring& text : c.beside)
            EXPECT_GE(std::count(written.begin(), written.end(), text), std::count(c.beside.begin(), c.beside.end(), text))
                << std::string(text.begin(), text.end());
    }
}

// Groups of strengthening bars: one record a group, the further groups primed under the same
// number and shortened by the step; a step below 1 mm makes one group; with the middle
// columns' bars the same as the edge columns', all of them are drawn as the edge columns' set.
TEST_F(Details, StrengtheningGroupsMergesAndSteps)
{
    const struct {
        double step;
        int same;
        std::vector<int> primes;
        std::vector<int> counts;
    } cases[] = {
        { 100.0, 0, { 0, 1, 0 }, { 2, 2, 1 } },
        { 0.5, 0, { 0, 0 }, { 4, 1 } },
        { 100.0, 1, { 0, 1 }, { 3, 2 } },
    };
    for (const auto& c : cases) {
        CGLGZ_EtDraw draw;
        LoadAsTheRun("sample.glt");
        AttachAsTheRun(draw);
        draw.PrepareDrawing();
        CHLGZ_ExtendSteel& steel = model.GetExtendSteel();
        steel.SetMultiLayerDecrement(c.step);
        steel.SetEdgeTopSwitch(1);
        steel.SetMiddleTopSwitch(1);
        steel.SetSameAsEdgeSwitch(c.same);
        for (int n = 1; n <= 3; ++n) {
            CHLGZ_SteelCode record;
            record.nNumber = n;
            draw.m_steelCodes.Add(record);
        }
        draw.m_nLongitudinalRecords = 3;
        CGLGZ_EtDraw::AddStrengtheningBars(draw.m_edgeTopBars, 2, 2.7);
        CGLGZ_EtDraw::AddStrengtheningBars(draw.m_edgeTopBars, 2, 2.7);
        draw.m_edgeTopBars.aTags[1] = 0;
        draw.m_edgeTopBars.aTags[2] = 1;
        CGLGZ_EtDraw::AddStrengtheningBars(draw.m_middleTopBars, 1, 3.2);
        draw.DrawStrengtheningBars();
        ASSERT_EQ(draw.m_nLongitudinalRecords, 3 + static_cast<int>(c.primes.size())) << c.step;
        for (size_t k = 0; k < c.primes.size(); ++k) {
            const CHLGZ_SteelCode& record = draw.m_steelCodes[3 + static_cast<INT_PTR>(k)];
            EXPECT_EQ(record.nPrimed, c.primes[k]) << c.step << " record " << k;
            EXPECT_EQ(record.nCount, c.counts[k]) << c.step << " record " << k;
            EXPECT_EQ(CGLGZ_CapDraw::PlacementState(record), 4);
        }
        EXPECT_EQ(draw.m_steelCodes[3].nNumber, 4);
        if (!c.same && c.primes.size() > 1 && c.primes[1] == 1) {
            EXPECT_EQ(draw.m_steelCodes[4].nNumber, 4);
            EXPECT_NEAR(draw.m_steelCodes[3].dTotalLength - draw.m_steelCodes[4].dTotalLength, 0.2, 1e-9);
        }
    }
}

// A hooked bar beyond 4000 mm is drawn 4000 long with a break mark, clear of its centre line
// when it has one; a two-part bar of 8000 is drawn halved; one of no length draws nothing.
TEST_F(Details, HookedBarsAreShortenedWithABreakAndMarkTheirCentre)
{
    CGLGZ_EtDraw draw;
    LoadAsTheRun("sample.glt");
    AttachAsTheRun(draw);
    draw.PrepareDrawing();
    const double s = draw.m_dScale;
    const struct {
        double metres;
        int centre;
        int breaks;
    } cases[] = { { 5.0, 0, 1 }, { 5.0, 1, 1 }, { 2.0, 1, 0 } };
    for (const auto& c : cases) {
        CHLGZ_SteelCode record;
        record.nBarType = 1;
        record.nDiameter = 12;
        record.dMaxLength = record.dMinLength = c.metres;
        ASSERT_EQ(draw.DrawHookedBarDetail(record, c.centre), 1);
        const double h = GetHookLength(12, 1, 90, 0.0);
        const double straight = std::min(c.metres * 1000.0 - 2.0 * h, 4000.0);
        ASSERT_EQ(record.aPoints.length(), 4);
        EXPECT_NEAR(record.aPoints[2].x - record.aPoints[1].x, straight / s, 1e-9) << c.metres;
        EXPECT_NEAR(record.aPoints[1].y, h / s, 1e-9);
        EXPECT_EQ(CountOfType(record.aEntityIds, L"02-结构", true), c.breaks) << c.metres;
        EXPECT_EQ(HasText(record.aEntityIds, L"盖梁跨径中心线"), c.centre != 0) << c.metres;
        if (c.breaks) {
            // The break stands a quarter along, or 5 left of the middle beside a centre line.
            const double expected = c.centre ? -5.0 : -straight / s / 4.0;
            bool found = false;
            for (const AcDbObjectId& id : record.aEntityIds) {
                if (layerOf(id) != L"02-结构")
                    continue;
                const std::vector<AcGePoint3d> v = Vertices(id);
                found = v.size() == 4 && std::fabs((v[0].x + v[3].x) / 2.0 - expected) < 1e-9;
            }
            EXPECT_TRUE(found) << c.metres << " " << c.centre;
        }
    }
    CHLGZ_SteelCode two;
    two.nBarType = 1;
    ASSERT_EQ(draw.DrawTwoPartBarDetail(two, 6000.0, 6000.0, 2000.0, 1, 1), 1);
    ASSERT_EQ(two.aPoints.length(), 5);
    EXPECT_NEAR(two.aPoints[1].x, -3000.0 / s, 1e-9);
    EXPECT_NEAR(two.aPoints[3].x, 1000.0 / s, 1e-9);
    EXPECT_LT(two.aPoints[0].y, 0.0);
    EXPECT_TRUE(HasText(two.aEntityIds, L"墩柱中心线"));
    EXPECT_EQ(CountOfType(two.aEntityIds, L"02-结构", true), 1);
    CHLGZ_SteelCode none;
    MarkDrawn();
    EXPECT_EQ(draw.DrawTwoPartBarDetail(none, 0.0, 0.0, 0.0, 0, 1), 0);
    EXPECT_TRUE(Drawn().empty());
}

// The name of a two-part bar's centre line stands over its right leg; where the bar's callout
// reaches it there it turns to the left of its line, and a callout running left that would
// reach it on either side runs to the right. Nothing of the callout touches the name.
TEST_F(Details, CentreLineNameKeepsClearOfTheCallout)
{
    CGLGZ_EtDraw draw;
    LoadAsTheRun("sample.glt");
    AttachAsTheRun(draw);
    draw.PrepareDrawing();
    const double s = draw.m_dScale;
    const struct {
        double right; // the right part, in drawing units
        int left;
        bool nameLeft;
        bool calloutLeft;
    } cases[] = {
        { 76.0, 0, false, false },
        { 76.0, 1, false, true },
        { 50.0, 1, true, true },
        { 20.0, 0, true, false },
        { 20.0, 1, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << " " << c.left);
        CHLGZ_SteelCode record;
        record.nBarType = 1;
        record.nDiameter = 25;
        record.nCount = 4;
        record.nNumber = 15;
        record.dMinLength = record.dMaxLength = record.dAverageLength = 4.7;
        ASSERT_EQ(draw.DrawTwoPartBarDetail(record, 200.0, 200.0, c.right * s, 0, 1), 1);
        const AcGePoint3d at = MidPoint(record.aPoints[2], record.aPoints[3]);
        draw.DrawCalloutBesideCentreName(at, record, c.left);
        AcDbExtents name;
        std::vector<AcDbExtents> callout;
        AcGePoint3d circle;
        for (const AcDbObjectId& id : record.aEntityIds) {
            ReadBack<AcDbEntity> e(id);
            AcDbExtents box;
            if (!e || e->getGeomExtents(box) != Acad::eOk)
                continue;
            ReadBack<AcDbText> text(id);
            if (text && text->textStringConst() == std::wstring(L"跨径中心线"))
                name = box;
            else if (ReadBack<AcDbCircle> round(id); round) {
                circle = round->center();
                callout.push_back(box);
            } else if (text)
                callout.push_back(box);
        }
        EXPECT_EQ(name.maxPoint().x < 0.0, c.nameLeft);
        EXPECT_EQ(circle.x < at.x, c.calloutLeft);
        for (const AcDbExtents& box : callout)
            EXPECT_FALSE(box.minPoint().x < name.maxPoint().x && name.minPoint().x < box.maxPoint().x
                && box.minPoint().y < name.maxPoint().y && name.minPoint().y < box.maxPoint().y);
    }
}

// A half drawing hangs its centre lines over the drawn half: with an odd number of supports
// the first half's columns only; with an even number also the span's middle, named down it.
TEST_F(Details, SpanCentreLinesOfAHalfDrawing)
{
    for (int supports : { 3, 4 }) {
        CGLGZ_EtDraw draw;
        AcGeDoubleArray distances;
        DrawHalfDrawingsSpanCentreLines(draw, distances, supports, 50.0);
        const AcDbObjectIdArray& ids = draw.m_steelCodes[0].aEntityIds;
        const int columns = (supports + 1) / 2;
        EXPECT_EQ(CountOfType(ids, L"13-中心", false), columns + (supports % 2 == 0 ? 1 : 0)) << supports;
        EXPECT_EQ(HasText(ids, L"盖"), supports % 2 == 0) << supports;
        EXPECT_EQ(static_cast<int>(Texts(ids).size()), supports % 2 == 0 ? 7 : 0);
    }
}

// The name of a span's middle stands beside its line, character by character: a line shorter
// than the seven characters need runs on down to the foot of the last.
TEST_F(Details, TheNameOfASpansMiddleStandsBesideItsLine)
{
    for (double height : { 40.0, 6.0 }) {
        CGLGZ_EtDraw draw;
        AcGeDoubleArray distances;
        DrawHalfDrawingsSpanCentreLines(draw, distances, 4, 10.0 + height);
        double foot = 1e300, head = -1e300;
        for (const AcDbObjectId& id : draw.m_steelCodes[0].aEntityIds)
            if (ReadBack<AcDbLine> line(id); line && std::fabs(line->startPoint().x - 250.0) < 1e-6)
                foot = std::min(line->startPoint().y, line->endPoint().y),
                head = std::max(line->startPoint().y, line->endPoint().y);
        int characters = 0;
        for (const AcDbObjectId& id : draw.m_steelCodes[0].aEntityIds) {
            ReadBack<AcDbText> text(id);
            AcDbExtents box;
            if (!text || text->getGeomExtents(box) != Acad::eOk)
                continue;
            ++characters;
            EXPECT_GE(box.minPoint().y, foot - 1e-6) << height;
            EXPECT_LE(box.maxPoint().y, head + 1e-6) << height;
        }
        EXPECT_EQ(characters, 7) << height;
    }
}

// A half drawing cuts a straight bar at the cap's middle (x = 250 here): its length stands over
// the part shown, not at the cut; a bar short of the middle, or a whole drawing, keeps it over
// the whole bar.
TEST_F(Details, AStraightBarsLengthStandsOverThePartAHalfDrawingShows)
{
    struct Case {
        int half;
        double end;
        double labelX;
    };
    for (const Case& c : { Case { 1, 400.0, 125.0 }, Case { 1, 200.0, 100.0 }, Case { 0, 400.0, 200.0 } }) {
        CGLGZ_EtDraw draw;
        LoadAsTheRun("sample.glt");
        AttachAsTheRun(draw);
        draw.PrepareDrawing();
        draw.m_bHalfDrawing = c.half;
        draw.m_lines.RemoveAll();
        for (int k = 0; k < 4; ++k)
            draw.m_lines.Add(LineInfo { P(k * 100.0, 0.0), P(0.0, 0.0) });
        CHLGZ_SteelCode record = BarRecord({ { 0, 0, 0 }, { c.end / 2.0, 0, 0 }, { c.end, 0, 0 } });
        draw.DrawStraightBarDetail(record);
        const std::vector<Label> labels = Texts(record.aEntityIds);
        ASSERT_EQ(labels.size(), 1u) << c.half << " " << c.end;
        EXPECT_NEAR(labels.front().at.x, c.labelX, 1e-6) << c.half << " " << c.end;
    }
}

// The drawers' edge cases: a slope triangle of a vertical segment draws nothing and one of 1:3
// its legs "1" and "3"; a stirrup without hooks is the bare polyline through its points; a plate
// bar of one vertex gets no label, a straight bar of one vertex nothing.
TEST_F(Details, DrawerEdgeCases)
{
    CGLGZ_EtDraw draw;
    LoadAsTheRun("sample.glt");
    AttachAsTheRun(draw);
    draw.PrepareDrawing();
    AcDbObjectIdArray ids;
    draw.DrawSlopeTriangle(P(0.0, 0.0), P(0.0, 10.0), 5.0, 9.0, ids);
    EXPECT_TRUE(ids.isEmpty());
    draw.DrawSlopeTriangle(P(0.0, 3.0), P(9.0, 0.0), 5.0, 9.0, ids);
    EXPECT_EQ(ids.length(), 5);
    EXPECT_TRUE(HasText(ids, L"1"));
    EXPECT_TRUE(HasText(ids, L"3"));

    CHLGZ_SteelCode stirrup;
    stirrup.nDiameter = 12;
    for (const AcGePoint3d& p : { P(0, 0), P(30, 0), P(30, -20), P(0, -20), P(0, 0) })
        stirrup.aPoints.append(p);
    CHLGZ_SteelCode hooked = stirrup;
    CGLGZ_CapDraw::NoHookFlag(stirrup) = 1;
    draw.DrawStirrupDetail(stirrup);
    ASSERT_EQ(stirrup.aEntityIds.length(), 1);
    const std::vector<AcGePoint3d> bare = Vertices(stirrup.aEntityIds[0]);
    ASSERT_EQ(bare.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Same(bare[static_cast<size_t>(i)], stirrup.aPoints[i]));
    draw.DrawStirrupDetail(hooked);
    EXPECT_EQ(hooked.aEntityIds.length(), 5) << "the stirrup, two arcs and two legs";

    for (int kind : { 0, 1, 2 }) {
        CHLGZ_SteelCode one;
        AcArray<AcGePoint3d> single;
        single.append(P(0.0, 0.0));
        AcDbObjectId id;
        auto* pl = new AcDbPolyline();
        pl->addVertexAt(0, AcGePoint2d(0.0, 0.0));
        ASSERT_TRUE(AppendToModelSpace(pl, id));
        pl->close();
        one.aEntityIds.append(id);
        if (kind == 0)
            draw.DrawTopPlateBarDetail(one);
        else if (kind == 1)
            draw.DrawBottomPlateBarDetail(one);
        else
            draw.DrawStraightBarDetail(one);
        EXPECT_EQ(one.aEntityIds.length(), 1) << kind;
    }
}

// What the step refuses: a bar mark without a shape and a stirrup of one point are reported and
// left without a detail; a list of one record hangs nothing; every time the quantity table is
// drawn all the same.
TEST_F(Details, MarksWithoutShapeOrStirrupPointsAreReportedAndLeftOut)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 0);
    CHLGZ_SteelCode& lost = draw.m_steelCodes[3];
    lost.aTags[0] = 999;
    const int lostNumber = lost.nNumber;
    CHLGZ_SteelCode& stirrup = draw.m_steelCodes[draw.m_steelCodes.GetSize() - 1];
    stirrup.aPoints.setLogicalLength(1);
    const int stirrupNumber = stirrup.nNumber;
    // A closing mark that holds bars: a hooked bar with its length without the hooks, two 90°
    // hooks of a ribbed 12 mm bar, 10.93 × 12 = 131.16 mm each, off its 3 m: 273.768 cm.
    CHLGZ_SteelCode& closing = draw.m_steelCodes[draw.m_nGroupedMarks];
    closing.nCount = 4;
    closing.dMinLength = closing.dMaxLength = 3.0;
    closing.dTotalLength = 12.0;
    closing.dAverageLength = 0.0;
    const int closingNumber = closing.nNumber;
    app().transcript().clear();
    EXPECT_EQ(draw.DrawStirrupDetails(), 1);
    const CHLGZ_SteelCode& hooked = *Mark(draw, closingNumber);
    EXPECT_EQ(hooked.aFurtherPoints.length(), 4);
    EXPECT_EQ(hooked.nDiameter, 12);
    EXPECT_EQ(hooked.nBarType, 1);
    EXPECT_TRUE(HasText(hooked.aEntityIds, L"273.8"));
    EXPECT_NEAR(hooked.dAverageLength, 3.0, 1e-9);
    EXPECT_TRUE(CGLGZ_CapDraw::IsPlaced(hooked));
    EXPECT_TRUE(Has(transcript(), L"内部错误0607221445\n"));
    EXPECT_TRUE(Has(transcript(), L"一个箍筋无法绘制大样!\n"));
    EXPECT_TRUE(Mark(draw, lostNumber)->aEntityIds.isEmpty());
    EXPECT_TRUE(Mark(draw, stirrupNumber)->aEntityIds.isEmpty());
    EXPECT_TRUE(Has(transcript(), L"钢筋总重"));

    CGLGZ_EtDraw single;
    app().docManager().newDocument();
    DrawSample(single, 0);
    single.m_steelCodes.SetSize(1);
    single.m_nGroupedMarks = 1;
    single.m_nClosingMarks = 0;
    single.m_edgeTopBars.nCount = single.m_middleTopBars.nCount = single.m_midSpanBars.nCount = 0;
    app().transcript().clear();
    EXPECT_THROW(single.DrawStirrupDetails(), CInvalidArgException) << "one bar record has nothing to hang from";
    EXPECT_FALSE(Has(transcript(), L"钢筋总重"));
}

// A drawing without stirrups (the sample's marks without their stirrup records) draws no stirrup
// detail and says nothing of one; its other details are placed and the quantity table drawn.
TEST_F(Details, ADrawingWithoutStirrupsDrawsNoStirrupDetailAndSaysNothingOfOne)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 0);
    const int kept = draw.m_nGroupedMarks + draw.m_nClosingMarks;
    ASSERT_LT(kept, draw.m_steelCodes.GetSize()) << "the sample has stirrups to leave out";
    draw.m_steelCodes.SetSize(kept);
    app().transcript().clear();
    EXPECT_EQ(draw.DrawStirrupDetails(), 1);
    EXPECT_FALSE(Has(transcript(), L"一个箍筋无法绘制大样!"));
    EXPECT_TRUE(Has(transcript(), L"钢筋总重"));
    ASSERT_GE(draw.m_steelCodes.GetSize(), kept);
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i) {
        const CHLGZ_SteelCode& record = draw.m_steelCodes[i];
        EXPECT_NE(std::abs(CGLGZ_CapDraw::PlacementState(record)), 5) << "mark " << record.nNumber;
        EXPECT_TRUE(CGLGZ_CapDraw::IsPlaced(record)) << "mark " << record.nNumber;
    }
}

// Beside a half plan the hooked and strengthening bars' details stand in a column under the
// leading detail: the first with its top 3 over the leading detail's bottom, each next one
// (height - 3) under the one before, so that consecutive extents overlap by 3. Drawn 30, 10, 20
// and 6 high, their extents (3 wider on every side) are 36, 16, 26 and 12: the leading detail's
// top at 200 puts its bottom at 164 and the column's tops at 167, 154 and 131.
TEST_F(Details, ConsecutiveDetailsOfAColumnOverlapByThree)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 0);
    draw.m_steelCodes.SetSize(4);
    const double heights[4] = { 30.0, 10.0, 20.0, 6.0 };
    for (int i = 0; i < 4; ++i) {
        const double x = 50.0 * i;
        const double y = -100.0 * i;
        const double top = y + heights[i];
        CHLGZ_SteelCode& record = draw.m_steelCodes[i];
        record = BarRecord({ { x, y, 0.0 }, { x + 40.0, y, 0.0 }, { x + 40.0, top, 0.0 }, { x, top, 0.0 }, { x, y, 0.0 } });
        record.GetExtents(0);
        CGLGZ_CapDraw::PlacementState(record) = i == 0 ? 2 : 4;
    }
    const AcGePoint3d& o = draw.m_ptsSheetOrigins.first();
    draw.m_ptStirrupDetails = P(o.x, o.y + 200.0);
    const double x = (draw.m_lines[1].start.x + draw.m_lines[2].start.x) / 2.0;
    EXPECT_EQ(draw.ArrangeDetails(), 1);
    const double tops[4] = { 200.0, 167.0, 154.0, 131.0 };
    for (int i = 0; i < 4; ++i) {
        CHLGZ_SteelCode& record = draw.m_steelCodes[i];
        record.GetExtents(0);
        EXPECT_TRUE(CGLGZ_CapDraw::IsPlaced(record)) << i;
        EXPECT_NEAR(record.ptMax.y, o.y + tops[i], 1e-9) << i;
        if (i > 0) {
            EXPECT_NEAR(record.ptMax.x, x, 1e-9) << i;
        }
    }
}

// A detail wider than a whole row fits nowhere: the packing says so, leaves it where it is and
// still draws the quantity table.
TEST_F(Details, ADetailWiderThanARowFitsNowhere)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 0);
    draw.m_steelCodes.SetSize(2);
    for (int i = 0; i < 2; ++i) {
        CHLGZ_SteelCode& record = draw.m_steelCodes[i];
        record.aEntityIds.removeAll();
        AcDbObjectId id;
        draw.DrawLine(P(0.0, -10.0 * i), P(i == 0 ? 50.0 : 500.0, -10.0 * i), &id);
        record.aEntityIds.append(id);
        record.GetExtents(0);
        CGLGZ_CapDraw::PlacementState(record) = 2;
    }
    const AcGePoint3d before = draw.m_steelCodes[1].ptMin;
    app().transcript().clear();
    EXPECT_EQ(draw.ArrangeDetailsInRows(), 0);
    EXPECT_TRUE(Same(draw.m_steelCodes[1].ptMin, before));
    EXPECT_TRUE(Has(transcript(), L"钢筋总重"));
}

// A bend of a bar: the angle with the arc's length (cm); a straight bar a radial dimension with
// the design's bend radius (320 mm), an upper bent-up bar at a support one with the radius of the
// arc (4 units, 20 cm at 1:50), a lower bent-up bar its two radius lines and "R=" with that radius.
TEST_F(Details, BendsGetTheirArcLengthAndRadius)
{
    CGLGZ_EtDraw draw;
    LoadAsTheRun("sample.glt");
    AttachAsTheRun(draw);
    draw.PrepareDrawing();
    const double s = draw.m_dScale;
    // A quarter circle of radius 4 between two straight runs, drawn either way round.
    const double bulge = std::tan(3.1415926535 / 8.0);
    for (bool reversed : { false, true }) {
    for (int kind : { 2, 5, 7 }) {
        CHLGZ_SteelCode record = reversed
            ? BarRecord({ { 20, 0, 0 }, { 4, 0, -bulge }, { 0, 4, 0 }, { 0, 10, 0 } })
            : BarRecord({ { 0, 10, 0 }, { 0, 4, bulge }, { 4, 0, 0 }, { 20, 0, 0 } });
        if (kind == 2)
            draw.DrawStraightBarDetail(record);
        else if (kind == 5)
            draw.DrawSupportUpperBentBarDetail(record);
        else
            draw.DrawSupportLowerBentBarDetail(record);
        const CString arc = FormatFixed(2.0 * 3.1415926535 * 4.0 / 4.0 * s / 10.0, -1);
        int angular = 0;
        int radial = 0;
        for (const AcDbObjectId& e : record.aEntityIds) {
            if (ReadBack<AcDb3PointAngularDimension> dim(e); dim) {
                ++angular;
                EXPECT_EQ(dim->dimensionTextString(), std::wstring(arc)) << kind;
                EXPECT_TRUE(Same(dim->centerPoint(), P(4.0, 4.0), 1e-6)) << kind;
                // A straight bar's angle through the point 3 on along the tangent at the bend's
                // left end; a bent-up bar's 6 out from the bend's start on the line from the
                // centre (6 along the start's normal would be 2 past the centre).
                const AcGePoint3d arcPoint = kind == 2 ? P(0.0, 1.0) : reversed ? P(4.0, -6.0) : P(-6.0, 4.0);
                EXPECT_TRUE(Same(dim->arcPoint(), arcPoint, 1e-6)) << kind << reversed;
                // The quarter turn of the bend, swept counter-clockwise from the first leg to
                // the second, either way the bar is drawn.
                const AcGeVector3d first = dim->xLine1Point() - dim->centerPoint();
                const AcGeVector3d second = dim->xLine2Point() - dim->centerPoint();
                double sweep = std::atan2(second.y, second.x) - std::atan2(first.y, first.x);
                if (sweep < 0.0)
                    sweep += 2.0 * 3.1415926535897932;
                EXPECT_NEAR(sweep, 3.1415926535897932 / 2.0, 1e-6) << kind << reversed;
            }
            if (ReadBack<AcDbRadialDimension> dim(e); dim) {
                ++radial;
                EXPECT_EQ(dim->dimensionTextString(), kind == 2 ? L"R32" : L"R20") << kind;
            }
        }
        EXPECT_EQ(angular, 1) << kind;
        EXPECT_EQ(radial, kind == 7 ? 0 : 1) << kind;
        EXPECT_EQ(HasText(record.aEntityIds, L"R=" + std::wstring(FormatFixed(4.0 * s / 10.0, -1))), kind == 7) << kind;
        EXPECT_TRUE(HasText(record.aEntityIds, L"80")) << kind;
    }
    }
    // A straight bar's bend with no straight run before it, or a run of no length: its angle
    // still through the point 3 on along the bend's own tangent.
    for (const bool zeroRun : { false, true }) {
        CHLGZ_SteelCode record = zeroRun ? BarRecord({ { 0, 4, 0 }, { 0, 4, bulge }, { 4, 0, 0 }, { 20, 0, 0 } })
                                         : BarRecord({ { 0, 4, bulge }, { 4, 0, 0 }, { 20, 0, 0 } });
        draw.DrawStraightBarDetail(record);
        int angular = 0;
        for (const AcDbObjectId& e : record.aEntityIds)
            if (ReadBack<AcDb3PointAngularDimension> dim(e); dim) {
                ++angular;
                EXPECT_TRUE(Same(dim->arcPoint(), P(0.0, 1.0), 1e-6)) << zeroRun;
            }
        EXPECT_EQ(angular, 1) << zeroRun;
    }
}

// A straight bar's radial dimension runs from the arc's centre to the polyline's point a
// quarter of the way along the bend's own span: a point on the bend. A straight run drawn
// through a vertex of its own before the bend must not move that point off the arc (the
// quarter circle of radius 4 about (4, 4) starts at vertex 2 here).
TEST_F(Details, ARadialDimensionPointsAtItsBendBehindAStraightRunOfTwoPieces)
{
    CGLGZ_EtDraw draw;
    LoadAsTheRun("sample.glt");
    AttachAsTheRun(draw);
    draw.PrepareDrawing();
    const double bulge = std::tan(3.1415926535 / 8.0);
    CHLGZ_SteelCode record
        = BarRecord({ { 0, 10, 0 }, { 0, 6, 0 }, { 0, 4, bulge }, { 4, 0, 0 }, { 20, 0, 0 } });
    draw.DrawStraightBarDetail(record);
    int radial = 0;
    for (const AcDbObjectId& e : record.aEntityIds) {
        ReadBack<AcDbRadialDimension> dim(e);
        if (!dim)
            continue;
        ++radial;
        EXPECT_NEAR(dim->chordPoint().distanceTo(P(4.0, 4.0)), 4.0, 1e-6);
        EXPECT_GT(dim->chordPoint().x, 0.0);
        EXPECT_GT(dim->chordPoint().y, 0.0);
    }
    EXPECT_EQ(radial, 1);
}

// The skew-section drawing draws its bends with the same drawers: a straight bar's radial
// dimension reads "R=", an upper bent-up bar at a support is drawn as a lower one (radius lines
// and "R="), and an end whose length differs between the bars reads the range of that end's
// lengths, longest first, where the normal-section drawing writes a letter.
TEST_F(Details, SkewBendsAndDifferingEndsAreDrawnByTheSharedDrawers)
{
    CGLGZ_BtDraw draw;
    LoadAsTheRun("square-two-columns.glt");
    AttachAsTheRun(draw);
    draw.PrepareDrawing();
    const double s = draw.m_dScale;
    const std::wstring radius = L"R=" + std::wstring(FormatFixed(model.GetMoreInfo().GetBendRadius() / 10.0, -1));
    const double bulge = std::tan(3.1415926535 / 8.0);
    auto bent = [&]() {
        CHLGZ_SteelCode record;
        auto* pl = new AcDbPolyline();
        pl->addVertexAt(0, AcGePoint2d(0.0, 10.0));
        pl->addVertexAt(1, AcGePoint2d(0.0, 4.0), bulge);
        pl->addVertexAt(2, AcGePoint2d(4.0, 0.0));
        pl->addVertexAt(3, AcGePoint2d(20.0, 0.0));
        AcDbObjectId id;
        EXPECT_TRUE(AppendToModelSpace(pl, id));
        pl->close();
        record.aEntityIds.append(id);
        for (const AcGePoint3d& p : { P(0, 10), P(0, 4), P(4, 0), P(20, 0) })
            record.aPoints.append(p);
        return record;
    };
    CHLGZ_SteelCode straight = bent();
    draw.DrawStraightBarDetail(straight);
    bool radial = false;
    for (const AcDbObjectId& e : straight.aEntityIds)
        if (ReadBack<AcDbRadialDimension> dim(e); dim)
            radial = radial || dim->dimensionTextString() == radius;
    EXPECT_TRUE(radial);
    CHLGZ_SteelCode support = bent();
    draw.DrawSupportLowerBentBarDetail(support);
    EXPECT_TRUE(HasText(support.aEntityIds, L"R=" + std::wstring(FormatFixed(4.0 * s / 10.0, -1))));
    // The first run of 6 units differs: the others hold 16 units and the quarter circle.
    CHLGZ_SteelCode upper = bent();
    upper.dMinLength = 1.8;
    upper.dMaxLength = 2.0;
    draw.m_nVaryingEnds = 3;
    draw.m_bHalfDrawing = 0;
    draw.DrawUpperBentBarDetail(upper, 0.0, 0);
    draw.m_nVaryingEnds = 0;
    const double fixed = 2.0 * 3.1415926535 * 4.0 / 4.0 * s / 1000.0;
    const std::wstring range = std::wstring(FormatFixed((2.0 - fixed) * 100.0, -1)) + L"~"
        + std::wstring(FormatFixed((1.8 - fixed) * 100.0, -1));
    int ranges = 0;
    for (const Label& l : Texts(upper.aEntityIds))
        ranges += l.text == range ? 1 : 0;
    EXPECT_EQ(ranges, 2) << "both ends, neither primed";
}

// A half drawing's lower bent-up bar, cut at the middle, keeps nothing of its detail past the
// cut: the bend beyond it loses its angle, its radius lines and its "R=" with the polyline,
// while the bend before it keeps them.
TEST_F(Details, ABendPastTheCutOfAHalfDrawingKeepsNoDimension)
{
    CGLGZ_BtDraw draw;
    LoadAsTheRun("abutment.glt");
    AttachAsTheRun(draw);
    draw.PrepareDrawing();
    draw.m_bHalfDrawing = 1;
    const double bulge = std::tan(3.1415926535 / 8.0);
    // A bar hooked up at either end, its right hook past the cut at x = 30.
    CHLGZ_SteelCode record
        = BarRecord({ { 0, 10, 0 }, { 0, 4, bulge }, { 4, 0, 0 }, { 40, 0, bulge }, { 44, 4, 0 }, { 44, 10, 0 } });
    const double cut = 30.0;
    draw.DrawLowerBentBarDetail(record, cut);
    int radii = 0;
    for (const Label& l : Texts(record.aEntityIds)) {
        EXPECT_LE(l.at.x, cut + 1e-6);
        radii += l.text.rfind(L"R=", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(radii, 1);
    for (int i = 1; i < record.aEntityIds.length(); ++i) {
        ReadBack<AcDbEntity> e(record.aEntityIds[i]);
        AcDbExtents box;
        ASSERT_TRUE(e && e->getGeomExtents(box) == Acad::eOk);
        EXPECT_LE(box.minPoint().x, cut + 1e-6);
    }
    int angles = 0;
    for (const AcDbObjectId& e : record.aEntityIds)
        angles += ReadBack<AcDb3PointAngularDimension>(e) ? 1 : 0;
    EXPECT_EQ(angles, 1);
}

// Beside a half plan (the abutment cap drawn in normal sections): the top-plate detail with all
// it holds stands at the stirrup details' level, cut at the middle; the quantity table stands
// beside the column sections with the stirrups centred in a row under it; what finds no room
// is stacked right of the frame. (The packing as it places them, before the items are settled
// on the sheets.)
TEST_F(Details, DetailsBesideAHalfPlan)
{
    CGLGZ_EtDraw draw;
    LoadAsTheRun("abutment.glt");
    AttachAsTheRun(draw);
    draw.m_bSettleItems = 0;
    ASSERT_EQ(draw.Draw(1), 1);
    ASSERT_EQ(draw.m_bHalfDrawing, 1);
    ASSERT_EQ(draw.m_bHalfPlan, 1);
    CHLGZ_SteelCode& top = *Mark(draw, 1);
    top.GetExtents(0);
    EXPECT_NEAR(top.ptMax.y, draw.m_ptStirrupDetails.y, 1e-6);
    // The plate bars end at the middle line, which the centre-line text stands beside.
    double middle = 0.0;
    for (const Label& l : Texts(top.aEntityIds))
        if (l.text == L"盖")
            middle = l.at.x - draw.m_dLabelHeight;
    ASSERT_NE(middle, 0.0);
    for (const AcGePoint3d& v : Vertices(top.aEntityIds[0]))
        EXPECT_LE(v.x, middle + 1e-6);
    // The first row of stirrups under the table, centred under it. The table by hand: the half
    // plan is (14000 + 2000 cot 80°) / 50 / 2 = 143.5265 wide, the section view 5 + 143.5265 + 20
    // from the sheet's left, the column sections 10 - 3 + 20 + 25 right of it, 50 wide (2000 at
    // 1:40): v = 25 + 220.5265 + 10 = 255.5265; the frame 380 wide leaves u - v = 124.47 > 94, so
    // the table stands in the middle, (380 + 255.5265) / 2, at the frame's top 277 less the margin 4.
    ASSERT_EQ(draw.m_ptsSheetOrigins.first().x, 0.0);
    ASSERT_EQ(draw.m_ptsSheetOrigins.first().y, 0.0);
    const AcGePoint3d table = P(317.7633, 273.0);
    const double level = table.y - ((draw.m_steelCodes.GetSize() + 1) * 5.0 + 8.0 + 7.0) - 2.0;
    double left = 1e300;
    double right = -1e300;
    int inRow = 0;
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i) {
        CHLGZ_SteelCode& record = draw.m_steelCodes[i];
        if (record.aEntityIds.isEmpty())
            continue;
        record.GetExtents(0);
        if (std::abs(CGLGZ_CapDraw::PlacementState(record)) == 5 && std::fabs(record.ptMax.y - level) < 1e-6) {
            left = std::min(left, record.ptMin.x);
            right = std::max(right, record.ptMax.x);
            ++inRow;
        }
        const AcGePoint3d& o = draw.m_ptsSheetOrigins.first();
        // A record joined to another stands where that one put it; a label at its edge may have
        // made way for another along its line since.
        if (CGLGZ_CapDraw::PlacementState(record) != -1 && record.ptMin.x >= o.x + draw.m_frame.m_dWidth) {
            const double edge = o.x + draw.m_frame.m_dWidth + 10.0;
            EXPECT_LE(record.ptMin.x, edge + 0.1) << "mark " << record.nNumber;
            double bars = 1e300;
            for (const AcDbObjectId& id : record.aEntityIds)
                if (AcDbPolyline* pl = nullptr; acdbOpenObject(pl, id, AcDb::kForRead) == Acad::eOk) {
                    for (unsigned int k = 0; k < pl->numVerts(); ++k) {
                        AcGePoint3d p;
                        pl->getPointAt(k, p);
                        bars = std::min(bars, p.x);
                    }
                    pl->close();
                }
            EXPECT_GE(bars, edge - 0.1) << "mark " << record.nNumber;
        }
    }
    ASSERT_GT(inRow, 0);
    EXPECT_NEAR((left + right) / 2.0, table.x + 1.5, 1e-4);
}

// What a piece reads from its lengths in the mark's bars (drawing units at 1:50, so 1 is 5 cm):
// alike, nothing of its own (the caller's number); differing, the range, shortest first in the
// normal-section drawing; a kink some bars lack (0 there), the range from 0, so that it does not
// read as a kink every bar has; the whole bar, where the size table has a
// row of its lengths, the row's name, over the pieces together only.
TEST_F(Details, AVaryingPieceReadsItsRangeFromTheShortestOrItsRowsName)
{
    CGLGZ_EtDraw draw;
    draw.m_dScale = 50.0;
    const struct {
        std::vector<std::vector<double>> pieces;
        int first, last;
        const wchar_t* row;
        const wchar_t* reads;
    } cases[] = {
        { { { 2, 2, 2 } }, 0, 1, L"", L"" },
        { { { 2, 2.5, 3 } }, 0, 1, L"", L"10~15" },
        { { { 0, 1.1, 1.1 } }, 0, 1, L"", L"0~5.5" },
        { { { 0, 0.66, 1.76 } }, 0, 1, L"", L"0~8.8" },
        { { { 0, 0, 0 } }, 0, 1, L"", L"" },
        { { { 2, 2.5, 3 } }, 0, 1, L"L9", L"L9" },
        { { { 2, 2, 2 } }, 0, 1, L"L9", L"" },
        { { { 1, 1, 1 }, { 2, 2.5, 3 } }, 0, 2, L"L3", L"L3" },
        { { { 1, 1, 1 }, { 2, 2.5, 3 } }, 1, 2, L"L3", L"10~15" },
    };
    for (const auto& c : cases) {
        draw.ForgetDetailPieces();
        for (const std::vector<double>& lengths : c.pieces)
            draw.m_detailPieces.push_back({ lengths });
        draw.m_strWholeBarRow = c.row;
        EXPECT_EQ(std::wstring(draw.VaryingPieceLabel(c.first, c.last).GetString()), c.reads)
            << std::string(c.reads, c.reads + std::wcslen(c.reads));
    }
}

// The pieces of a mark's bars are paired with its detail's in order by their direction: a bar
// without the detail's kink has no such piece (0), one drawn mirrored and the other way round
// pairs piece for piece, and a longer level run pairs with the run. Detail: up 2, a kink of
// √2 up to the right, level 10, down 2.
TEST_F(Details, PiecesOfAMarksBarsArePairedByTheirDirection)
{
    app().docManager().newDocument();
    const AcDbObjectId detail = BarRecord({ { 0, 0, 0 }, { 0, 2, 0 }, { 1, 3, 0 }, { 11, 3, 0 }, { 11, 1, 0 } }).aEntityIds[0];
    const AcDbObjectId withoutKink = BarRecord({ { 0, 0, 0 }, { 0, 2, 0 }, { 12, 2, 0 }, { 12, 0, 0 } }).aEntityIds[0];
    const AcDbObjectId mirrored
        = BarRecord({ { -11, 1, 0 }, { -11, 3, 0 }, { -1, 3, 0 }, { 0, 2, 0 }, { 0, 0, 0 } }).aEntityIds[0];
    const AcDbObjectId longer = BarRecord({ { 0, 0, 0 }, { 0, 2, 0 }, { 1, 3, 0 }, { 15, 3, 0 }, { 15, 1, 0 } }).aEntityIds[0];
    const std::vector<PieceLengths> pieces = MatchPieces(detail, { detail, withoutKink, mirrored, longer });
    const double kink = std::sqrt(2.0);
    const std::vector<std::vector<double>> expected
        = { { 2, 2, 2, 2 }, { kink, 0, kink, kink }, { 10, 12, 10, 14 }, { 2, 2, 2, 2 } };
    ASSERT_EQ(pieces.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(pieces[i].lengths.size(), expected[i].size()) << "piece " << i;
        for (size_t b = 0; b < expected[i].size(); ++b)
            EXPECT_NEAR(pieces[i].lengths[b], expected[i][b], 1e-9) << "piece " << i << ", bar " << b;
    }
}

// A trapezoid's pieces point the same ways whichever way round the bar is turned, so every
// turning pairs all five pieces: the bar is read the way its lengths agree. The detail: down 14,
// 45° down to the right 21.2, level 66.7, 45° up to the right 17, up 14; the same bar listed from
// its right end, and its mirror image listed from its far end, are that bar turned round and
// read 14 / 21.2 / 66.7 / 17 / 14, not the slopes "17~21.2".
TEST_F(Details, ATurnedTrapezoidPairsItsOwnLengths)
{
    app().docManager().newDocument();
    const double a = 21.2 / std::sqrt(2.0), b = 17.0 / std::sqrt(2.0);
    const double x3 = a + 66.7 + b, low = -a, y4 = b - a, y5 = b - a + 14;
    const AcDbObjectId detail = BarRecord({ { 0, 14, 0 }, { 0, 0, 0 }, { a, low, 0 }, { a + 66.7, low, 0 }, { x3, y4, 0 }, { x3, y5, 0 } }).aEntityIds[0];
    const AcDbObjectId fromRight = BarRecord({ { x3, y5, 0 }, { x3, y4, 0 }, { a + 66.7, low, 0 }, { a, low, 0 }, { 0, 0, 0 }, { 0, 14, 0 } }).aEntityIds[0];
    const AcDbObjectId mirrored
        = BarRecord({ { -x3, y5, 0 }, { -x3, y4, 0 }, { -a - 66.7, low, 0 }, { -a, low, 0 }, { 0, 0, 0 }, { 0, 14, 0 } }).aEntityIds[0];
    const std::vector<PieceLengths> pieces = MatchPieces(detail, { detail, fromRight, mirrored });
    const double expected[] = { 14, 21.2, 66.7, 17, 14 };
    ASSERT_EQ(pieces.size(), std::size(expected));
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t b = 0; b < pieces[i].lengths.size(); ++b)
            EXPECT_NEAR(pieces[i].lengths[b], expected[i], 1e-9) << "piece " << i << ", bar " << b;
}

// The sample's skeleton bars of a mark differ from kind to kind (the size table: L9 380.6 /
// 400 / 400, L15 246.5 / 262 / 277.4, b 133.2 / 127.8 / 122.3): a piece that differs reads the
// name of the size table's row that gives its lengths, or else the range of its lengths, never
// one kind's number; a piece alike in every kind keeps its number. Mark 9 is one straight piece,
// its whole length: it reads its row L9. Mark 15's middle run is the only piece that differs:
// 196.7 in kind A, 196.7 + (277.4 − 246.5) = 227.6 in kind C. Mark 7's runs over the spans'
// middles (260.7) and its dips (27.8, 110) are alike; its end runs differ. Mark 5's runs over the
// end supports are the size table's a and a' (260 / 244.5 / 229.1 and 198.1 / 213.6 / 229.1):
// they read the letters, its ends their own 18; its run over the middle is 260 in every kind. A
// kink some kinds lack reads its range from 0: mark 12's, which only kind A has, reads 0~5.2.
TEST_F(Details, TheSamplesVaryingPiecesReadTheirRangeOrTheirRowsLetter)
{
    CGLGZ_EtDraw draw;
    DrawSample(draw, 1);
    auto texts = [&](int number) {
        std::multiset<std::wstring> found;
        for (const Label& l : Texts(Mark(draw, number)->aEntityIds))
            found.insert(l.text);
        return found;
    };
    const struct {
        int mark;
        std::vector<std::wstring> shown;
        std::vector<std::wstring> notShown;
    } cases[] = {
        { 9, { L"L9" }, { L"380.6", L"380.6~400" } },
        { 15, { L"196.7~227.6", L"20.7", L"16" }, { L"196.7" } },
        { 12, { L"20.7", L"16", L"0~5.2" }, { L"243.8" } },
        { 7, { L"260.7", L"110", L"27.8", L"16" }, { L"253.8", L"216.7", L"8.8" } },
        { 6, { L"b", L"b'", L"180", L"162.6" }, { L"133.2", L"111.3" } },
        { 5, { L"a", L"a'", L"260", L"106.1", L"18" }, { L"229.1~260", L"198.1~229.1", L"198.1" } },
    };
    for (const auto& c : cases) {
        const std::multiset<std::wstring> found = texts(c.mark);
        for (const std::wstring& t : c.shown)
            EXPECT_GT(found.count(t), 0u) << "mark " << c.mark << " shows " << std::string(t.begin(), t.end());
        for (const std::wstring& t : c.notShown)
            EXPECT_EQ(found.count(t), 0u) << "mark " << c.mark << " shows no " << std::string(t.begin(), t.end());
    }
    // Mark 12's middle run reads a range that starts at kind C's length and ends at kind A's
    // 243.8.
    const std::multiset<std::wstring> twelve = texts(12);
    EXPECT_EQ(std::count_if(twelve.begin(), twelve.end(), [](const std::wstring& t) { return t.ends_with(L"~243.8"); }), 1);
    // A letter stands on the piece whose length is its row's, kind A's (the kind the details
    // draw): "b" on the leg of 133.2 (26.64 at 1:50), not the weld beside it; "a" and "a'" on
    // the runs of 260 and 198.1, not the bar's ends.
    const struct {
        int mark;
        const wchar_t* letter;
        double kindA;
    } letters[] = { { 6, L"b", 133.2 }, { 5, L"a", 260.0 }, { 5, L"a'", 198.1 } };
    for (const auto& c : letters) {
        CHLGZ_SteelCode& record = *Mark(draw, c.mark);
        const std::vector<AcGePoint3d> v = Vertices(record.aEntityIds[0]);
        int seen = 0;
        for (const Label& l : Texts(record.aEntityIds)) {
            if (l.text != c.letter)
                continue;
            ++seen;
            size_t nearest = 0;
            for (size_t i = 0; i + 1 < v.size(); ++i)
                if (l.at.distanceTo(MidPoint(v[i], v[i + 1])) < l.at.distanceTo(MidPoint(v[nearest], v[nearest + 1])))
                    nearest = i;
            EXPECT_NEAR(v[nearest].distanceTo(v[nearest + 1]) * 50.0 / 10.0, c.kindA, 0.05) << "mark " << c.mark;
        }
        EXPECT_EQ(seen, 1) << "mark " << c.mark;
    }
}

// The abutment cap drawn in normal sections is a half drawing, which draws no size table: a
// detail names no end by a letter (nor a whole bar by "L" and its mark), which no sheet would
// resolve. A mark whose left ends differ from kind to kind reads, on the piece the size table's
// row would have named, the least and the most of the bars' left offsets, the row's values.
TEST_F(Details, AHalfDrawingWritesTheRangeOfADifferingEndWhereAWholeOneNamesItsRow)
{
    CGLGZ_EtDraw draw;
    LoadAsTheRun("abutment.glt");
    AttachAsTheRun(draw);
    ASSERT_EQ(draw.Draw(1), 1);
    ASSERT_EQ(draw.m_bHalfDrawing, 1);
    auto isLetter = [](const std::wstring& t) {
        return !t.empty() && t[0] >= L'a' && t[0] <= L'z' && std::all_of(t.begin() + 1, t.end(), [](wchar_t c) { return c == L'\''; });
    };
    int differing = 0;
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i) {
        CHLGZ_SteelCode& record = draw.m_steelCodes[i];
        std::set<std::wstring> texts;
        for (const Label& l : Texts(record.aEntityIds)) {
            EXPECT_FALSE(isLetter(l.text)) << "mark " << record.nNumber << ": " << std::string(l.text.begin(), l.text.end());
            EXPECT_FALSE(l.text.size() > 1 && l.text[0] == L'L' && std::iswdigit(l.text[1])) << "mark " << record.nNumber;
            texts.insert(l.text);
        }
        if (i >= draw.m_nLongitudinalRecords || CGLGZ_EtDraw::IsMarkUniform(record, 0))
            continue;
        double least = 1e300;
        double most = -1e300;
        for (const AcGePoint3d& p : record.aPoints)
            if (std::fabs(p.x) > 1e-9)
                least = std::min(least, p.x * draw.m_dScale / 10.0), most = std::max(most, p.x * draw.m_dScale / 10.0);
        const CString range = FormatSettled(least, -1) + L"~" + FormatSettled(most, -1);
        EXPECT_EQ(texts.count(range.GetString()), 1u) << "mark " << record.nNumber;
        ++differing;
    }
    EXPECT_GT(differing, 0);
    for (AcDbObjectId id : modelSpace()) {
        ReadBack<AcDbText> t(id);
        if (t) {
            EXPECT_STRNE(t->textStringConst(), L"尺寸表");
        }
    }
}

// The skew-section drawing writes a range longest first, as its other ranges: a straight bar
// whose level run is 10 in one bar and 14 in another (at 1:50: 50 and 70 cm) reads "70~50"
// there; its legs, 2 in both (10 cm), keep their number. In a half drawing a bent-up bar's run
// halved at the cut (20 and 24: 100 and 120 cm) reads its range over two.
TEST_F(Details, ASkewDetailWritesAVaryingPiecesRangeLongestFirst)
{
    CGLGZ_BtDraw draw;
    LoadAsTheRun("square-two-columns.glt");
    AttachAsTheRun(draw);
    draw.PrepareDrawing();
    draw.m_dScale = 50.0;
    draw.m_bHalfDrawing = 0;
    CHLGZ_SteelCode record = BarRecord({ { 0, 2, 0 }, { 0, 0, 0 }, { 10, 0, 0 }, { 10, 2, 0 } });
    const AcDbObjectId longer = BarRecord({ { 0, 2, 0 }, { 0, 0, 0 }, { 14, 0, 0 }, { 14, 2, 0 } }).aEntityIds[0];
    draw.m_detailPieces = MatchPieces(record.aEntityIds[0], { record.aEntityIds[0], longer });
    draw.DrawStraightBarDetail(record);
    draw.ForgetDetailPieces();
    std::multiset<std::wstring> found;
    for (const Label& l : Texts(record.aEntityIds))
        found.insert(l.text);
    EXPECT_EQ(found, (std::multiset<std::wstring> { L"10", L"70~50", L"10" }));

    AcGeDoubleArray twoSpans;
    twoSpans.append(1000.0);
    twoSpans.append(1000.0);
    draw.m_pSupports = &twoSpans;
    draw.m_bHalfDrawing = 1;
    CHLGZ_SteelCode lower = BarRecord({ { 0, 2, 0 }, { 0, 0, 0 }, { 20, 0, 0 } });
    const AcDbObjectId longerRun = BarRecord({ { 0, 2, 0 }, { 0, 0, 0 }, { 24, 0, 0 } }).aEntityIds[0];
    draw.m_detailPieces = MatchPieces(lower.aEntityIds[0], { lower.aEntityIds[0], longerRun });
    draw.DrawLowerBentBarDetail(lower, 10.0);
    draw.ForgetDetailPieces();
    found.clear();
    for (const Label& l : Texts(lower.aEntityIds))
        found.insert(l.text);
    EXPECT_EQ(found, (std::multiset<std::wstring> { L"10", L"(120~100)/2" }));
}

// Stirrups set in rows: a skew abutment cap's in 2 rows, a square one's in 1, a square pier
// cap's in 2, a skew one's in 3; each run of consecutive stirrups side by side, every member's
// box from 3 inside the right of the one before, level with its top, joined to the run's first;
// a count the rows do not divide, or no stirrup, leaves them apart; a stirrup without a detail
// takes no place in its row, the first of a run among them (the next then leads it).
TEST_F(Details, StirrupsSetInRowsStandSideBySideInRunsOfTheirCount)
{
    const struct {
        int abutment;
        double angle;
        int count;
        int rows; // 0: left apart
        int withoutDetail; // index among the stirrups, or -1
    } cases[] = {
        { 1, 80.0, 4, 2, -1 },
        { 1, 90.0, 3, 1, -1 },
        { 0, 90.0, 4, 2, -1 },
        { 0, 75.0, 6, 3, -1 },
        { 0, 75.0, 4, 0, -1 },
        { 1, 80.0, 0, 0, -1 },
        { 0, 90.0, 6, 2, 1 },
        { 0, 90.0, 6, 2, 0 },
    };
    for (const auto& c : cases) {
        CGLGZ_EtDraw draw;
        LoadAsTheRun("sample.glt");
        AttachAsTheRun(draw);
        draw.PrepareDrawing();
        CBent_BasicGeometry geometry = *draw.m_pGeometry;
        geometry.dLeftAngle = c.angle;
        draw.m_pGeometry = &geometry;
        draw.m_bAbutment = c.abutment;
        draw.m_steelCodes.RemoveAll();
        draw.m_steelCodes.Add(BarRecord({ { 0.0, 0.0, 0.0 }, { 50.0, 0.0, 0.0 } }));
        // Stirrups of differing sizes scattered over the sheet.
        for (int k = 0; k < c.count; ++k) {
            const double x = 100.0 * k;
            const double y = -40.0 * (k % 3);
            const double h = 10.0 + k;
            CHLGZ_SteelCode record = k == c.withoutDetail
                ? CHLGZ_SteelCode()
                : BarRecord({ { x, y, 0.0 }, { x + 8.0, y, 0.0 }, { x + 8.0, y - h, 0.0 }, { x, y - h, 0.0 } });
            CGLGZ_CapDraw::PlacementState(record) = 5;
            record.GetExtents(0);
            draw.m_steelCodes.Add(record);
        }
        // Each stirrup's own drawing, whose extents the rows are set by.
        std::vector<AcDbObjectId> own(static_cast<size_t>(c.count) + 1);
        for (int k = 1; k <= c.count; ++k)
            if (!draw.m_steelCodes[k].aEntityIds.isEmpty())
                own[static_cast<size_t>(k)] = draw.m_steelCodes[k].aEntityIds[0];
        auto extents = [&](int k) {
            CHLGZ_SteelCode alone;
            alone.aEntityIds.append(own[static_cast<size_t>(k)]);
            alone.GetExtents(0);
            return alone;
        };
        draw.SetStirrupsInRows(1, c.count);
        const std::string at = std::to_string(c.abutment) + " " + std::to_string(c.angle) + " " + std::to_string(c.count);
        if (c.rows == 0) {
            for (int k = 1; k <= c.count; ++k)
                EXPECT_EQ(CGLGZ_CapDraw::PlacementState(draw.m_steelCodes[k]), 5) << at << " " << k;
            continue;
        }
        const int run = c.count / c.rows;
        for (int start = 1; start <= c.count; start += run) {
            std::vector<int> members;
            for (int k = start; k < start + run; ++k)
                if (k - 1 != c.withoutDetail)
                    members.push_back(k);
            CHLGZ_SteelCode& head = draw.m_steelCodes[members.front()];
            EXPECT_EQ(CGLGZ_CapDraw::PlacementState(head), 5) << at;
            for (size_t m = 1; m < members.size(); ++m) {
                const CHLGZ_SteelCode member = extents(members[m]);
                const CHLGZ_SteelCode before = extents(members[m - 1]);
                EXPECT_EQ(CGLGZ_CapDraw::PlacementState(draw.m_steelCodes[members[m]]), -1) << at << " " << members[m];
                EXPECT_NEAR(member.ptMin.x, before.ptMax.x - 3.0, 1e-9) << at << " " << members[m];
                EXPECT_NEAR(member.ptMax.y, before.ptMax.y, 1e-9) << at << " " << members[m];
            }
            EXPECT_EQ(head.aEntityIds.length(), static_cast<int>(members.size())) << at;
            // The run's first holds the whole row in its box.
            EXPECT_NEAR(head.ptMax.x, extents(members.back()).ptMax.x, 1e-9) << at;
        }
        if (c.withoutDetail >= 0) {
            EXPECT_EQ(CGLGZ_CapDraw::PlacementState(draw.m_steelCodes[1 + c.withoutDetail]), 5) << at;
        }
    }
}

// The drawing's stirrups set in rows on request: the sample's four stirrups on a pier cap square
// at its left end (24 to 27 there) stand in 2 runs of 2, each second one joined to its first, in
// the sample and its whole twin; skewed there (23 to 26), 3 runs do not divide 4 and they stay
// apart.
TEST_F(Details, TheDrawingsStirrupsStandInRowsOnRequest)
{
    const struct {
        const char* example;
        double leftAngle;
        int firstStirrup;
        bool joined;
    } cases[] = { { "sample.glt", 90.0, 24, true }, { "sample-whole.glt", 90.0, 24, true }, { "sample.glt", 70.0, 23, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + std::to_string(c.leftAngle));
        CGLGZ_EtDraw draw;
        LoadAsTheRun(c.example, [&](CHLGZ_PierInfo&, CBent_BasicGeometry& g) { g.dLeftAngle = c.leftAngle; });
        AttachAsTheRun(draw);
        draw.m_bStirrupRows = 1;
        ASSERT_EQ(draw.Draw(1), 1);
        for (int first : { c.firstStirrup, c.firstStirrup + 2 }) {
            CHLGZ_SteelCode* head = Mark(draw, first);
            CHLGZ_SteelCode* member = Mark(draw, first + 1);
            ASSERT_NE(head, nullptr);
            ASSERT_NE(member, nullptr);
            ASSERT_FALSE(member->aEntityIds.isEmpty());
            const bool holds = std::find(head->aEntityIds.begin(), head->aEntityIds.end(), member->aEntityIds[0])
                != head->aEntityIds.end();
            EXPECT_EQ(holds, c.joined) << first;
            EXPECT_EQ(CGLGZ_CapDraw::PlacementState(*member) == -1, c.joined) << first;
        }
    }
}
