// The skew-section drawing's bar marks, tables, column sections, number marks and skeleton
// detail, on the skew examples run as the entry runs them up to the bar shapes.
#include "SkewDrawFixture.h"

#include "AcDbAlignedDimension.h"
#include "AcDbBlockReference.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbBlockTableRecordIterator.h"
#include "AcDbCircle.h"
#include "AcDbDimension.h"
#include "AcDbLine.h"
#include "AcDbMText.h"
#include "AcDbPolyline.h"
#include "AcDbText.h"
#include "CGLGZ_BtDraw.h"
#include "CGLGZ_CapDraw_BarShapeWork.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const CHLGZ_SteelCode* MarkNumbered(const CGLGZ_BtDraw& draw, int number, int primed = 0)
{
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i)
        if (draw.m_steelCodes[i].nNumber == number && draw.m_steelCodes[i].nPrimed == primed)
            return &draw.m_steelCodes[i];
    return nullptr;
}

int Occupied(const CHLGZ_BASSteel& bar)
{
    const CString text = bar.GetColumnText();
    return static_cast<int>(std::count(text.GetString(), text.GetString() + text.GetLength(), L'1'));
}

struct Text {
    AcGePoint3d at;
    std::wstring text;
    double angle;
};

} // namespace

class SkewSections : public SkewDrawFixture {
protected:
    // The example as the skew-section entry has it when the views after the bar shapes begin:
    // checked, numbered, laid out, its section view drawn and its bars shaped.
    void Prepare(CGLGZ_BtDraw& draw, const char* example, const ModelChange& change = {})
    {
        LoadAsTheRun(example, change);
        AttachAsTheRun(draw);
        if (!model.GetGeneralSymmetric() || !model.GetColumnSpacingSymmetric())
            draw.m_bHalfDrawing = 0;
        draw.NormalizeSupports();
        ASSERT_EQ(draw.CheckSectionPositions(), 1);
        draw.CheckSideBarSpacing();
        draw.ReportStrengtheningBars();
        ASSERT_NO_FATAL_FAILURE(RunSkewToSectionView(draw));
        ShapeBars(draw);
        app().transcript().clear();
    }

    // The example prepared, its columns given the drawn lengths and its bars grouped under their
    // marks, as the views after the grouping find it.
    void PrepareGrouped(CGLGZ_BtDraw& draw, const char* example)
    {
        Prepare(draw, example);
        FillColumnLengths(draw);
        draw.GroupBarShapes();
    }

    // The shared steps of the bar shapes, as the skew-section drawing runs them.
    static void ShapeBars(CGLGZ_BtDraw& draw)
    {
        CGLGZ_CapDraw::BarShapeWork work;
        work.lines = &draw.m_lines;
        work.crown = draw.m_ptOutlineOrigin;
        work.shapeEnd = [&draw](const CGLGZ_CapDraw::BarEndRequest& request, int atEnd) {
            return draw.ShapeBarEndWith(request, atEnd, 0.0);
        };
        const CHLGZ_MoreInfo& more = draw.m_pDesign->GetMoreInfo();
        const double outer = GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
        ASSERT_EQ(draw.PrepareBarShapeWork(work, draw.m_pDesign->GetMainFace(), outer, draw.GetWeldLength()), 1);
        draw.ShapePlateAndStraightBars(work);
        CGLGZ_CapDraw::SortBentUpBars(draw.m_pDesign->GetMainFace());
        draw.ShapeBentUpBars(work);
        draw.BuildSectionBarLayers();
    }

    // Per-column lengths as the span rows give them on a square cap: every column the drawn
    // length (m).
    static void FillColumnLengths(CGLGZ_BtDraw& draw) { FillColumnLengths(draw, draw.m_pDesign->GetMainFace()); }
    static void FillColumnLengths(CGLGZ_BtDraw& draw, CHLGZ_FaceInfo& face)
    {
        for (CHLGZ_BASSteel* bar : CGLGZ_CapDraw::BarsInNumberingOrder(face)) {
            const int columns = bar->GetColumnText().GetLength();
            const double first = CGLGZ_CapDraw::GetPolylineLength(bar->GetFirstId()) * draw.m_dScale / 1000.0;
            const double second = CGLGZ_CapDraw::GetPolylineLength(bar->GetSecondId()) * draw.m_dScale / 1000.0;
            bar->GetFirstLengths().setLogicalLength(0);
            bar->GetSecondLengths().setLogicalLength(0);
            for (int c = 0; c < columns; ++c) {
                bar->GetFirstLengths().append(first);
                bar->GetSecondLengths().append(second);
            }
        }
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

// Marks 1 and 2 take the plate bars, one mark all top straight bars and one all bottom ones,
// a mark each bent-up bar of the whole elevation; bars at the supports share a mark by length
// or shape. Every drawn bar carries its mark, and each mark counts its bars over the columns.
TEST_F(SkewSections, GroupingGivesEveryDrawnBarAMarkCountedOverItsColumns)
{
    for (const char* example : { "square-two-columns.glt", "abutment.glt" }) {
        SCOPED_TRACE(example);
        CGLGZ_BtDraw draw;
        Prepare(draw, example);
        FillColumnLengths(draw);
        draw.GroupBarShapes();
        const CHLGZ_FaceInfo& main = model.GetMainFace();
        EXPECT_EQ(main.GetLTLSteel().GetFirstMarkText(), L"1");
        EXPECT_EQ(main.GetLBLSteel().GetFirstMarkText(), L"2");
        EXPECT_EQ(MarkNumbered(draw, 2, 1), nullptr) << "no primed mark without an end face";
        // Straight bars of the whole elevation share one mark; each bent-up bar has its own.
        ASSERT_GE(main.GetLUPSteels().GetSize(), 1);
        for (INT_PTR i = 0; i < main.GetLUPSteels().GetSize(); ++i)
            EXPECT_EQ(main.GetLUPSteels()[i].GetFirstMarkText(), L"3");
        int next = main.GetLUMSteels().IsEmpty() ? 4 : 5;
        for (INT_PTR i = 0; i < main.GetLUTSteels().GetSize(); ++i) {
            CString expected;
            expected.Format(L"%d", next++);
            EXPECT_EQ(main.GetLUTSteels()[i].GetFirstMarkText(), expected);
        }
        // Every mark: its count is the columns of its members, its lengths those of the rows.
        ASSERT_GT(draw.m_nGroupedMarks, 4);
        std::map<std::wstring, const CHLGZ_SteelCode*> byText;
        for (int m = 0; m < draw.m_nGroupedMarks; ++m) {
            const CHLGZ_SteelCode& mark = draw.m_steelCodes[m];
            EXPECT_EQ(mark.nNumber, m == 0 ? 1 : draw.m_steelCodes[m - 1].nNumber + 1) << "consecutive";
            int count = 0;
            for (int tag : mark.aTags)
                count += Occupied(*draw.FindBarByNumber(std::abs(tag)));
            EXPECT_EQ(mark.nCount, count) << mark.nNumber;
            EXPECT_EQ(mark.nDiameter, model.GetMoreInfo().GetSkeletonDiameter());
            byText[mark.FormatMark().GetString()] = &mark;
        }
        // The bars at the supports: drawn ones marked; one mark one length (straight) or shape.
        for (INT_PTR j = 0; j < main.GetSupports().GetSize(); ++j) {
            const CHLGZ_PoleInfo& support = main.GetSupports()[j];
            std::map<std::wstring, double> lengths;
            for (INT_PTR b = 0; b < support.GetLPPSteels().GetSize(); ++b) {
                const CHLGZ_LPPSteel& bar = support.GetLPPSteels()[b];
                if (bar.GetFirstId().isNull())
                    continue;
                ASSERT_FALSE(bar.GetFirstMarkText().IsEmpty());
                const double length = CGLGZ_CapDraw::GetPolylineLength(bar.GetFirstId());
                auto [it, added] = lengths.emplace(bar.GetFirstMarkText().GetString(), length);
                EXPECT_NEAR(it->second, length, 1e-6);
            }
            for (INT_PTR b = 0; b < support.GetLPTSteels().GetSize(); ++b) {
                const CHLGZ_LPTSteel& bar = support.GetLPTSteels()[b];
                if (!bar.GetFirstId().isNull()) {
                    ASSERT_EQ(byText.count(bar.GetFirstMarkText().GetString()), 1u);
                    const CHLGZ_SteelCode& mark = *byText[bar.GetFirstMarkText().GetString()];
                    const CHLGZ_BASSteel& reference = *draw.FindBarByNumber(std::abs(mark.aTags[0]));
                    const AcGePoint3dArray& shape
                        = mark.aTags[0] > 0 ? reference.GetFirstPoints() : reference.GetSecondPoints();
                    EXPECT_NE(CGLGZ_CapDraw::IsSameShape(shape, bar.GetFirstPoints()), 0);
                }
                if (!bar.GetSecondId().isNull()) {
                    EXPECT_FALSE(bar.GetSecondMarkText().IsEmpty());
                }
            }
        }
        // The side bars' closing mark follows the grouped ones after the reserved strengthening
        // numbers; no second one that no bar would fill.
        ASSERT_EQ(draw.m_steelCodes.GetSize(), draw.m_nGroupedMarks + 1);
        const int last = draw.m_steelCodes[draw.m_nGroupedMarks - 1].nNumber;
        EXPECT_EQ(draw.m_steelCodes[draw.m_nGroupedMarks].nNumber, last + draw.m_nStrengtheningMode + 1);
    }
}

// The end face of an L-shaped section joins the top-plate mark and has its bottom-plate bar
// under the primed twin of mark 2; the straight bars of both faces share their marks. An
// end-face bottom-plate bar that counts in no column holds no bar: no mark 2', and 3 follows 2.
TEST_F(SkewSections, AnLShapedSectionPrimesTheEndFacesBottomPlateMark)
{
    {
        CGLGZ_BtDraw draw;
        Prepare(draw, "l-section.glt");
        FillColumnLengths(draw);
        model.GetEndFace().GetLBLSteel().GetFirstLengths().setLogicalLength(0);
        draw.GroupBarShapes();
        EXPECT_EQ(MarkNumbered(draw, 2, 1), nullptr);
        EXPECT_EQ(model.GetEndFace().GetLBLSteel().GetFirstMarkText(), L"");
        ASSERT_GT(draw.m_steelCodes.GetSize(), 2);
        EXPECT_EQ(draw.m_steelCodes[2].nNumber, 3);
        EXPECT_EQ(draw.m_steelCodes[2].nPrimed, 0);
    }
    CGLGZ_BtDraw draw;
    Prepare(draw, "l-section.glt");
    FillColumnLengths(draw);
    FillColumnLengths(draw, model.GetEndFace());
    draw.GroupBarShapes();
    const CHLGZ_FaceInfo& main = model.GetMainFace();
    const CHLGZ_FaceInfo& end = model.GetEndFace();
    const CHLGZ_SteelCode* first = MarkNumbered(draw, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::vector<int>(first->aTags.begin(), first->aTags.end()),
        (std::vector<int> { main.GetLTLSteel().GetTag(), end.GetLTLSteel().GetTag() }));
    const CHLGZ_SteelCode* primed = MarkNumbered(draw, 2, 1);
    ASSERT_NE(primed, nullptr);
    EXPECT_EQ(primed->aTags.length(), 1);
    EXPECT_EQ(primed->aTags[0], end.GetLBLSteel().GetTag());
    EXPECT_EQ(end.GetLBLSteel().GetFirstMarkText(), L"2'");
    EXPECT_EQ(draw.m_steelCodes[3].nNumber, 3) << "the next mark after 2' is 3";
    if (!end.GetLUPSteels().IsEmpty()) {
        EXPECT_EQ(end.GetLUPSteels()[0].GetFirstMarkText(), main.GetLUPSteels()[0].GetFirstMarkText());
    }
}

// A polyline measured whole, and in whole units segment by segment; a short segment as it is.
TEST_F(SkewSections, PolylineLengthsCountLongSegmentsInWholeUnits)
{
    CGLGZ_BtDraw draw;
    auto* polyline = new AcDbPolyline();
    polyline->addVertexAt(0, AcGePoint2d(0.0, 0.0));
    polyline->addVertexAt(1, AcGePoint2d(1.234, 0.0));
    polyline->addVertexAt(2, AcGePoint2d(1.234, 0.005));
    AcDbObjectId id;
    ASSERT_TRUE(AppendToModelSpace(polyline, id));
    polyline->close();
    EXPECT_NEAR(draw.GetPolylineLength(id, 0, 1.0), 1.239, 1e-9);
    EXPECT_NEAR(draw.GetPolylineLength(id, 1, 100.0), 1.23 + 0.005, 1e-9);
    EXPECT_NEAR(draw.GetPolylineLength(id, 1, 1.0), 1.0 + 0.005, 1e-9);
    EXPECT_EQ(draw.GetPolylineLength(AcDbObjectId::kNull, 1, 1.0), 0.0);
}

// The closed stirrups join the list after the grouped bars: the main stirrup over its columns
// with the plan's rows, and the skewed part's stirrups measured along the skew. The L section's
// first stirrup spans all eleven columns (2100), past the L part 600 wide, and keeps to the main
// part: 1800 less the covers of 50; its second, over columns 1 to 3 (420, the third bar 470 from
// the left face), rises round the L part by its 500 and reaches on to the L part's bars 50 inside
// its right face, 550 from the left face: 500 between its legs' bars.
TEST_F(SkewSections, BarTablesAppendTheStirrupsWithTheirSectionLengths)
{
    CGLGZ_BtDraw draw;
    PrepareGrouped(draw, "l-section.glt");
    for (double x : { 1.0, 2.0, 3.0, 4.0 })
        draw.m_dStirrupPositions.append(x);
    draw.m_dLeftEndStirrups.append(0.5);
    const INT_PTR before = draw.m_steelCodes.GetSize();
    const int last = draw.m_steelCodes[before - 1].nNumber;
    const int added = draw.DrawBarTables();
    ASSERT_GE(added, 2);
    EXPECT_EQ(draw.m_steelCodes.GetSize(), before + added);
    const CHLGZ_SteelCode& main = draw.m_steelCodes[before];
    EXPECT_EQ(main.nNumber, last + 1);
    EXPECT_EQ(main.nDiameter, model.GetMoreInfo().GetStirrupDiameter());
    const CGLGZ_BtDraw::StirrupArrangement a = draw.MeasureStirrupArrangement();
    EXPECT_EQ(main.nCount, 4 * (a.repeats + 1));
    double w = 0.0;
    double h = 0.0;
    draw.StirrupSection(a.first[0], a.first[1], w, h);
    const CHLGZ_MoreInfo& more = model.GetMoreInfo();
    const double u = GetHookLength(more.GetStirrupDiameter(), more.GetStirrupBarType(), 135, 5.0);
    EXPECT_NEAR(main.dAverageLength, 2.0 * (w + h + u) / 1000.0, 1e-9);
    const double outers = GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType())
        + GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
    EXPECT_NEAR(w, 2100.0 + outers, 1e-9);
    EXPECT_NEAR(h, 1700.0 + outers, 1e-9);
    ASSERT_EQ(main.aPoints.length(), 5);
    EXPECT_TRUE(Same(main.aPoints[2], AcGePoint3d(-w / draw.m_dScale, -h / draw.m_dScale, 0.0)));
    ASSERT_EQ(a.repeats, 0);
    ASSERT_TRUE(a.hasSecond);
    const CHLGZ_SteelCode& round = draw.m_steelCodes[before + 1];
    EXPECT_EQ(round.nCount, 4);
    EXPECT_NEAR(round.dAverageLength, 2.0 * (500.0 + 2200.0 + 2.0 * outers + u) / 1000.0, 1e-9);
    ASSERT_EQ(round.aPoints.length(), 5);
    EXPECT_TRUE(Same(round.aPoints[2],
        AcGePoint3d(-(500.0 + outers) / draw.m_dScale, -(2200.0 + outers) / draw.m_dScale, 0.0)));
    EXPECT_EQ(draw.m_steelCodes[before + added - 1].nNumber, last + added);
    // Without a mark before them, no stirrups are appended.
    draw.m_steelCodes.RemoveAll();
    EXPECT_EQ(draw.DrawBarTables(), 0);
    EXPECT_TRUE(draw.m_steelCodes.IsEmpty());
}

// The L section's square end parts fall from 1800 in the middle to 1100 at the ends over 1600:
// its stirrups there are as high as the elevation draws them between the plate bars, whose
// bottom one runs the 50 cover square to the slope (50 / cos, 54.58 upright), with the L part's
// 500 over them for the stirrup round it (columns 1 to 3), not for the one over all columns. Three stirrups 200, 600 and 1000 from the left end and two 400 and 1200 from the
// right one make five, each 2 × (704.58 - 0.4375 × its distance) shorter than a whole-height one.
TEST_F(SkewSections, TheEndPartsStirrupsAreScheduledAtTheElevationsHeights)
{
    CGLGZ_BtDraw draw;
    Prepare(draw, "l-section.glt");
    ASSERT_DOUBLE_EQ(geometry.dMiddleHeight, 1800.0);
    ASSERT_DOUBLE_EQ(geometry.dLeftEndHeight, 1100.0);
    ASSERT_DOUBLE_EQ(geometry.dLeftWidth, 1600.0);
    ASSERT_DOUBLE_EQ(geometry.dLHeight, 500.0);
    FillColumnLengths(draw);
    draw.GroupBarShapes();
    const double s = draw.m_dScale;
    const double left = draw.m_lines[2].start.x;
    const double right = draw.m_lines[3].start.x;
    for (double x : { 2000.0, 5200.0, 8400.0 })
        draw.m_dStirrupPositions.append(left + x / s);
    const double fromLeft[] = { 200.0, 600.0, 1000.0 };
    const double fromRight[] = { 400.0, 1200.0 };
    for (double x : fromLeft)
        draw.m_dLeftEndStirrups.append(left + x / s);
    for (double x : fromRight)
        draw.m_dRightEndStirrups.append(right - x / s);
    const INT_PTR before = draw.m_steelCodes.GetSize();
    const int added = draw.AddStirrupMarks();
    const CGLGZ_BtDraw::StirrupArrangement a = draw.MeasureStirrupArrangement();
    const int ranges = a.repeats == 0 && a.hasSecond ? 2 : 1;
    ASSERT_EQ(added, 2 * ranges);
    // Shorter than a whole one by twice the height the slope takes off.
    const double upright = 50.0 * std::hypot(1600.0, 700.0) / 1600.0;
    auto shorter = [&](double x) { return 2.0 * (700.0 + upright - 50.0 - 0.4375 * x) / 1000.0; };
    const double least = shorter(200.0);
    const double most = shorter(1200.0);
    const double mean = (shorter(200.0) + shorter(600.0) + shorter(1000.0) + shorter(400.0) + shorter(1200.0)) / 5.0;
    const CHLGZ_MoreInfo& more = model.GetMoreInfo();
    for (int r = 0; r < ranges; ++r) {
        SCOPED_TRACE(r);
        const double full = 1800.0 - 100.0 + (r == 0 ? 0.0 : 500.0)
            + GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType())
            + GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
        const std::wstring range = std::wstring(FormatFixed((full - least * 500.0) / 10.0, -1).GetString()) + L"~"
            + FormatFixed((full - most * 500.0) / 10.0, -1).GetString();
        const CHLGZ_SteelCode& main = draw.m_steelCodes[before + r];
        const CHLGZ_SteelCode& end = draw.m_steelCodes[before + ranges + r];
        EXPECT_EQ(end.nCount, 5 * (r == 0 ? a.repeats + 1 : 1));
        EXPECT_NEAR(end.dMinLength, main.dAverageLength - least, 1e-9);
        EXPECT_NEAR(end.dMaxLength, main.dAverageLength - most, 1e-9);
        EXPECT_NEAR(end.dAverageLength, main.dAverageLength - mean, 1e-9);
        ASSERT_EQ(end.aTexts.GetSize(), 2);
        EXPECT_EQ(std::wstring(end.aTexts[1].GetString()), range);
    }
}

// The quantity table's rows show each mark's count and length as the grouping gave them.
TEST_F(SkewSections, QuantityTableRowsFollowTheGroupedCounts)
{
    CGLGZ_BtDraw draw;
    PrepareGrouped(draw, "square-two-columns.glt");
    const CHLGZ_SteelCode top = *MarkNumbered(draw, 1);
    MarkDrawn();
    draw.DrawQuantityTable(AcGePoint3d(0.0, 0.0, 0.0));
    // Mark 1 is the first row of its grade and diameter group; find its row by its number.
    double y = 1e9;
    for (const Text& t : TextsDrawn())
        if (t.text == L"1" && std::fabs(t.at.x - (-47.0 + 4.5)) < 1e-6)
            y = t.at.y;
    ASSERT_LT(y, 0.0);
    CString count;
    count.Format(L"%d", top.nCount);
    bool countShown = false;
    bool lengthShown = false;
    for (const Text& t : TextsDrawn()) {
        if (std::fabs(t.at.y - y) > 1e-6)
            continue;
        countShown |= std::fabs(t.at.x - (-47.0 + 43.0)) < 1e-6 && t.text == count.GetString();
        lengthShown |= std::fabs(t.at.x - (-47.0 + 29.5)) < 1e-6
            && t.text == std::wstring(FormatFixed(top.dAverageLength * 100.0, 0).GetString());
    }
    EXPECT_TRUE(countShown);
    EXPECT_TRUE(lengthShown);
}

class SkewColumnSections : public SkewSections {
protected:
    // The square two-column cap without strengthening bars, its bars shaped and grouped.
    void PrepareWithoutStrengthening(CGLGZ_BtDraw& draw)
    {
        Prepare(draw, "square-two-columns.glt", [](CHLGZ_PierInfo& pier, CBent_BasicGeometry&) {
            CHLGZ_ExtendSteel& steel = pier.GetExtendSteel();
            for (int c = 0; c < steel.GetCodes().length(); ++c)
                steel.GetCodes()[c] = 0;
        });
        FillColumnLengths(draw);
        draw.GroupBarShapes();
    }

    // The example's first section at (100, 100), its bars shaped and grouped.
    void DrawFirstSection(CGLGZ_BtDraw& draw, const char* example)
    {
        Prepare(draw, example);
        FillColumnLengths(draw);
        draw.GroupBarShapes();
        MarkDrawn();
        AcGePoint3d origin(100.0, 100.0, 0.0);
        double depth = 0.0;
        draw.DrawColumnSection(origin, model.GetSectionPositions()[0], 0, depth);
    }

    // A column text of "1" in every column but the one left out (-1: none).
    static CString ColumnText(int columns, int without)
    {
        CString text;
        for (int c = 0; c < columns; ++c)
            text += c == without ? L"0" : L"1";
        return text;
    }

    std::vector<AcGePoint3d> Circles(const wchar_t* layer) const
    {
        std::vector<AcGePoint3d> out;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbCircle> c(id); c && layerOf(id) == layer && std::fabs(c->radius() - 0.3) < 1e-9)
                out.push_back(c->center());
        return out;
    }
};

// One section an entry of the section list, under its caption at its origin: the outline is
// the cap's width by its middle height, lowered by the L part and the strengthening rows; every
// bar of the cut is a dot in each of its columns inside the outline. All three examples draw
// their sections at 1:40 with side covers of 50 (1.25): the first bar column stands 1.25 inside
// the left face, each next one a column spacing / 40 further. The outline's top stands
// lift + (ts - 2) x 3 + 25 under the origin, 3 more with an L part (lift: its height / 40 + 13),
// where ts is the most strengthening rows of a column at the top: at an end support the column's
// own bar and its hundreds digit, at a middle support its tens digit, between supports its own
// bar alone. It goes down 3 more for each row of the upper grid past its first: a grid of
// differing columns has a row for each bar over mid-height that such a column holds.
TEST_F(SkewColumnSections, OneSectionAnEntryWithItsBarsInsideTheOutline)
{
    struct Case {
        const char* example;
        double halfWidth, height, spacing;
        std::vector<double> tops;
    };
    const Case cases[] = {
        // 2200 x 1800, L part 500 high (12.5, lift 25.5), columns 210 apart, codes 1101 and 101 on
        // two supports: sections 1 (an end support: 1 + 1 = 2 rows) and 3 (a span: 1 row). Only
        // the top-plate bar and the top straight bars lie in the L part's column 0 as well, so
        // that column differs: 3 of them over mid-height at support 1 (the top-plate bar, the
        // whole elevation's and support 1's top straight bars), 2 in the span.
        { "l-section.glt", 27.5, 45.0, 5.25, { 25.5 + 25.0 + 3.0 + 3.0 * 2, 25.5 + 22.0 + 3.0 + 3.0 * 1 } },
        // 1600 x 1400, columns 250 apart, codes as the L section's, sections 1 and 3 likewise;
        // every bar in the same columns.
        { "square-two-columns.glt", 20.0, 35.0, 6.25, { 25.0, 22.0 } },
        // 2000 x 1500, columns 190 apart, codes 1111 and 111 on four supports, the sections in
        // order along the cap: 1 (an end support: 2 rows), 5 (a span: 1 row), 2 (a middle
        // support: 1 + 1 = 2 rows) and 6 (a span); every bar in the same columns.
        { "abutment.glt", 25.0, 37.5, 4.75, { 25.0, 22.0, 25.0, 22.0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        CGLGZ_BtDraw draw;
        Prepare(draw, c.example);
        FillColumnLengths(draw);
        draw.GroupBarShapes();
        const AcGeIntArray& sections = model.GetSectionPositions();
        ASSERT_EQ(sections.length(), static_cast<int>(c.tops.size()));
        ASSERT_EQ(draw.m_ptsColumnSections.length(), sections.length());
        const double s2 = draw.m_dSectionScale;
        ASSERT_DOUBLE_EQ(s2, 40.0);
        for (int i = 0; i < sections.length(); ++i) {
            SCOPED_TRACE(i);
            MarkDrawn();
            AcGePoint3d origin = draw.m_ptsColumnSections[i];
            double depth = -1.0;
            EXPECT_EQ(draw.DrawColumnSection(origin, sections[i], i, depth), 0);
            const std::vector<Text> texts = TextsDrawn();
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                [&](const Text& t) { return t.text == CGLGZ_CapDraw::ColumnSectionTitle(i); }));
            // The outline: its top and bottom edges, the L part's left face over it.
            const double l = origin.x - c.halfWidth;
            const double r = origin.x + c.halfWidth;
            const double yTop = origin.y - c.tops[static_cast<size_t>(i)];
            const double yBottom = yTop - c.height;
            const std::vector<Segment> outline = LinesOn(L"02-结构");
            EXPECT_TRUE(HasSegment(outline, AcGePoint3d(l, yTop, 0), AcGePoint3d(r, yTop, 0)));
            EXPECT_TRUE(HasSegment(outline, AcGePoint3d(r, yBottom, 0), AcGePoint3d(l, yBottom, 0)));
            const bool lPart = std::string(c.example) == "l-section.glt";
            if (lPart) {
                EXPECT_TRUE(HasSegment(outline, AcGePoint3d(l, yTop, 0), AcGePoint3d(l, yTop + 12.5, 0)));
            }
            // The bars of the cut, each column a dot, all inside the outline.
            const std::vector<AcGePoint3d> dots = Circles(L"04-钢筋");
            const CHLGZ_PierSteelLayer& layer = draw.m_steelLayers[sections[i]];
            ASSERT_GT(layer.aLayers.GetSize(), 0);
            for (INT_PTR e = 0; e < layer.aLayers.GetSize(); ++e) {
                const CHLGZ_BASSteel* bar = draw.FindBarByNumber(layer.aLayers[e].nBar);
                ASSERT_NE(bar, nullptr);
                const double y = yBottom + layer.aLayers[e].dHeight / 40.0;
                EXPECT_GT(y, yBottom);
                EXPECT_LT(y, yTop);
                const CString columns = bar->GetColumnText();
                for (int m = 0; m < columns.GetLength(); ++m) {
                    if (columns[m] != L'1')
                        continue;
                    const double x = l + 1.25 + m * c.spacing;
                    EXPECT_LT(x, r);
                    EXPECT_TRUE(std::any_of(dots.begin(), dots.end(),
                        [&](const AcGePoint3d& p) { return Same(p, AcGePoint3d(x, y, 0.0)); }))
                        << "bar " << bar->GetTag() << " column " << m;
                }
            }
            // The L part's top bar (500 high, covers 50): 50 under its top and 50 inside the cap's
            // face.
            if (lPart) {
                EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [&](const AcGePoint3d& p) {
                    return Same(p, AcGePoint3d(l + 1.25, yTop + 450.0 / 40.0, 0.0));
                })) << "L part's top bar";
                // Its side bars (150 apart under its top bar) by both its faces, 50 inside them
                // (600 wide), counted under the side bars' mark, are dots alone: no mark over the
                // main part's top.
                for (const double x : { l + 1.25, l + 550.0 / 40.0 }) {
                    EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [&](const AcGePoint3d& p) {
                        return Same(p, AcGePoint3d(x, yTop + 300.0 / 40.0, 0.0));
                    })) << "L part's side bar at " << x;
                }
                const CString mark = draw.SideBarMarkText();
                ASSERT_FALSE(mark.IsEmpty());
                EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const Text& t) {
                    return t.text == mark.GetString() && t.at.y > yTop;
                }), 0);
            }
            EXPECT_EQ(depth, 0.0) << "the output is set to 0 and left so";
        }
    }
}

// A section's bars are those of the record of bar layers its support number names: a number
// past the records (or below them) has no bars to draw and ends the run with the
// invalid-argument failure instead of drawing a section without bars; the last record draws.
TEST_F(SkewColumnSections, ASupportNumberPastTheBarLayerRecordsEndsTheRun)
{
    CGLGZ_BtDraw draw;
    PrepareWithoutStrengthening(draw);
    const int records = static_cast<int>(draw.m_steelLayers.GetSize());
    ASSERT_GT(records, 0);
    AcGePoint3d origin(100.0, 100.0, 0.0);
    double depth = 0.0;
    for (int support : { records, records + 3, -1 })
        EXPECT_THROW(draw.DrawColumnSection(origin, support, 0, depth), CInvalidArgException) << support;
    EXPECT_NO_THROW(draw.DrawColumnSection(origin, records - 1, 0, depth));
}

// Bars all in the same columns make a uniform section: each grid one row, holding only "A" in
// every bar column; a column with plate bars of its own would write "1" and "2" beside them,
// none here. The stirrup key puts a stirrup on the level under the one it overlaps.
TEST_F(SkewColumnSections, AUniformSectionHasOneGridRowOfLettersAndAStirrupKey)
{
    CGLGZ_BtDraw draw;
    Prepare(draw, "square-two-columns.glt", [](CHLGZ_PierInfo& pier, CBent_BasicGeometry&) {
        pier.GetMainFace().SetColumnText(L"1111111111111111111");
        CHLGZ_ExtendSteel& steel = pier.GetExtendSteel();
        for (int c = 0; c < steel.GetCodes().length(); ++c)
            steel.GetCodes()[c] = 0;
        auto& stirrups = pier.GetMainFace().GetStirrups();
        stirrups.RemoveAll();
        for (auto [a, b] : { std::pair { 1, 4 }, std::pair { 3, 6 }, std::pair { 5, 6 } }) {
            CHLGZ_PAFSteel stirrup;
            stirrup.SetStartColumn(a);
            stirrup.SetEndColumn(b);
            stirrups.Add(stirrup);
        }
    });
    FillColumnLengths(draw);
    draw.GroupBarShapes();
    const int columns = model.GetMainFace().GetBarColumnCount();
    ASSERT_GE(columns, 6);
    MarkDrawn();
    AcGePoint3d origin(100.0, 100.0, 0.0);
    double depth = 0.0;
    draw.DrawColumnSection(origin, model.GetSectionPositions()[0], 0, depth);
    const double s2 = draw.m_dSectionScale;
    const double yTop = origin.y - ((0 - 2) * 3.0 + 25.0);
    const double yBottom = yTop - geometry.dMiddleHeight / s2;
    const double gridLeft = origin.x - columns * 2.5 / 2.0;
    int letters = 0;
    for (const Text& t : TextsDrawn()) {
        if (t.text == L"A") {
            ++letters;
            const bool upper = std::fabs(t.at.y - (yTop + 13.0 + 1.5)) < 1e-6;
            const bool lower = std::fabs(t.at.y - (yBottom - 11.0 - 1.5)) < 1e-6;
            EXPECT_TRUE(upper || lower) << t.at.y;
            EXPECT_NEAR(std::fmod(t.at.x - gridLeft, 2.5), 1.25, 1e-6);
        }
        EXPECT_NE(t.text, L"1");
        EXPECT_NE(t.text, L"2");
    }
    EXPECT_EQ(letters, 2 * columns);
    // Grids: two horizontal lines each.
    int gridLines = 0;
    for (const Segment& s : LinesOn(L"08-标注"))
        if (std::fabs(s.a.y - s.b.y) < 1e-9 && std::fabs(s.a.x - gridLeft) < 1e-6
            && std::fabs(s.b.x - (gridLeft + columns * 2.5)) < 1e-6)
            ++gridLines;
    EXPECT_EQ(gridLines, 4);
    // The key: 1-4 and 5-6 on the first level, 3-6 on the second; the columns the side cover of
    // 50 and 250 apart in the section 1600 wide.
    std::vector<double> xs;
    for (int c = 0; c < 6; ++c)
        xs.push_back(origin.x - 1600.0 / 40.0 / 2.0 + (50.0 + 250.0 * c) / 40.0);
    const std::vector<Segment> marks = LinesOn(L"08-标注");
    const double y1 = yBottom - 0.5;
    EXPECT_TRUE(HasSegment(marks, AcGePoint3d(xs[0] - 0.3, y1 - 1, 0), AcGePoint3d(xs[3] + 0.3, y1 - 1, 0)));
    EXPECT_TRUE(HasSegment(marks, AcGePoint3d(xs[4] - 0.3, y1 - 1, 0), AcGePoint3d(xs[5] + 0.3, y1 - 1, 0)));
    EXPECT_TRUE(HasSegment(marks, AcGePoint3d(xs[2] - 0.3, y1 - 2, 0), AcGePoint3d(xs[5] + 0.3, y1 - 2, 0)));
}

// The plate marks of a single support: one in each outer span, the second lowered under the
// cap's right end line and doubled primed over an L part; the first is written even beyond the
// middle of a half view. Marks go through the placement of the detail; masks only on request.
TEST_F(SkewSections, PlateMarksOfASingleSupportWithTheLPartAndThePlacement)
{
    CGLGZ_BtDraw draw;
    Load("square-two-columns.glt");
    Attach(draw);
    draw.PrepareDrawing();
    geometry.nSectionForm = 1;
    geometry.dLHeight = 300.0;
    draw.m_dScale = 100.0;
    model.SetTopCover(50.0);
    auto line = [](double x0, double y0, double x1, double y1) {
        return LineInfo { AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0) };
    };
    // The end lines at 0 and 100, the middle at 40, one support at 60.
    for (const LineInfo& l : { line(0, 20, 0, 0), line(100, 18, 100, 2), line(40, 20, 40, 0), line(40, 20, 40, 0),
             line(60, 20, 60, 1) })
        draw.m_lines.Add(l);
    CHLGZ_FaceInfo& face = model.GetMainFace();
    face.GetLTLSteel().SetFirstMarkText(L"1");
    face.GetLBLSteel().SetFirstMarkText(L"2");
    face.GetLUPSteels().RemoveAll();
    face.GetLUMSteels().RemoveAll();
    face.GetLUTSteels().RemoveAll();
    face.GetLUBSteels().RemoveAll();
    face.GetSupports().RemoveAll();
    struct Case {
        const char* name;
        int half;
        double dx;
        int mask;
        std::vector<std::pair<std::wstring, AcGePoint3d>> marks;
    };
    const Case cases[] = {
        { "whole", 0, 0.0, 1,
            { { L"N1", { 30, 19.5, 0 } }, { L"N1", { 80, 17.5, 0 } }, { L"N1'", { 80, 20.5, 0 } },
                { L"N2", { 30, 1, 0 } }, { L"N2", { 80, 1, 0 } } } },
        { "half: the first beyond the middle stays", 1, 0.0, 1,
            { { L"N1", { 30, 19.5, 0 } }, { L"N2", { 30, 1, 0 } } } },
        { "placed 200 right, no masks", 0, 200.0, 0,
            { { L"N1", { 230, 19.5, 0 } }, { L"N1", { 280, 17.5, 0 } }, { L"N1'", { 280, 20.5, 0 } },
                { L"N2", { 230, 1, 0 } }, { L"N2", { 280, 1, 0 } } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw.m_bHalfDrawing = c.half;
        draw.m_detailTransform = AcGeMatrix3d::translation(AcGeVector3d(c.dx, 0.0, 0.0));
        draw.m_idsMaskedTexts.removeAll();
        MarkDrawn();
        draw.DrawBarMarks(1, c.mask);
        std::vector<Text> texts = TextsDrawn();
        ASSERT_EQ(texts.size(), c.marks.size());
        for (const auto& mark : c.marks) {
            const std::wstring& text = mark.first;
            const AcGePoint3d& at = mark.second;
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const Text& t) {
                // Hanging marks stand 0.25 under their point.
                return t.text == text && Same(t.at, AcGePoint3d(at.x, at.y - 0.25, 0.0));
            })) << std::string(text.begin(), text.end()) << " at " << at.x << "," << at.y;
        }
        EXPECT_EQ(draw.m_idsMaskedTexts.length(), c.mask ? static_cast<int>(c.marks.size()) : 0);
    }
    // One support mark in the middle of the first pair of a view of three supports only.
    draw.m_lines.Add(line(80, 20, 80, 1));
    draw.m_lines.Add(line(90, 20, 90, 1));
    draw.m_bHalfDrawing = 0;
    draw.m_detailTransform = AcGeMatrix3d();
    MarkDrawn();
    draw.DrawBarMarks(1, 0);
    int plateMarks = 0;
    for (const Text& t : TextsDrawn())
        plateMarks += t.text == L"N1" ? 1 : 0;
    EXPECT_EQ(plateMarks, 2) << "one an inner span, none in the end spans";
}

// On an example every bent-up bar gets a mark on each inner segment at the bend angle, along
// the segment; in a half view none at or right of the middle.
TEST_F(SkewSections, BentUpBarsAreMarkedOnTheirSlopedSegments)
{
    CGLGZ_BtDraw draw;
    PrepareGrouped(draw, "square-two-columns.glt");
    const double slope = std::tan(model.GetMoreInfo().GetBendAngle() * 3.1415926535 / 180.0);
    const double middle = (draw.m_lines[2].end.x + draw.m_lines[3].end.x) / 2.0;
    for (int half : { 0, 1 }) {
        SCOPED_TRACE(half);
        draw.m_bHalfDrawing = half;
        MarkDrawn();
        draw.DrawBarMarks(1, 1);
        const std::vector<Text> texts = TextsDrawn();
        int expected = 0;
        for (INT_PTR i = 0; i < model.GetMainFace().GetLUTSteels().GetSize(); ++i) {
            const CHLGZ_LUTSteel& bar = model.GetMainFace().GetLUTSteels()[i];
            const AcGePoint3dArray& p = bar.GetFirstPoints();
            for (int k = 1; k + 3 <= p.length(); ++k) {
                const double dx = p[k + 1].x - p[k].x;
                const double dy = p[k + 1].y - p[k].y;
                if (dx == 0.0 || dy == 0.0 || std::fabs(std::fabs(dy / dx) - slope) >= 1e-6)
                    continue;
                const AcGePoint3d mid((p[k].x + p[k + 1].x) / 2.0, (p[k].y + p[k + 1].y) / 2.0, 0.0);
                const bool shown = std::any_of(texts.begin(), texts.end(), [&](const Text& t) {
                    return t.text == L"N" + std::wstring(bar.GetFirstMarkText().GetString())
                        && std::fabs(t.at.x - mid.x) < 0.5 && std::fabs(t.at.y - mid.y) < 0.5;
                });
                EXPECT_EQ(shown, !half || mid.x < middle);
                ++expected;
            }
        }
        EXPECT_GT(expected, 0);
        for (const Text& t : texts)
            EXPECT_TRUE(!half || t.at.x < middle + 0.5) << "nothing beyond the middle";
    }
}

class SkewSkeletonDetail : public SkewSections {
protected:
    std::vector<std::wstring> DimensionTexts() const
    {
        std::vector<std::wstring> out;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbDimension> d(id); d)
                out.push_back(d->dimensionTextString());
        return out;
    }
    // The centre lines drawn, by their x.
    std::vector<double> CentreLines() const
    {
        std::vector<double> xs;
        for (const Segment& s : LinesOn(L"13-中心"))
            xs.push_back(s.a.x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // The example's detail drawn, whole or as the design has it, what it draws marked.
    void DrawDetail(CGLGZ_BtDraw& draw, const char* example, bool whole = true)
    {
        Prepare(draw, example);
        FillColumnLengths(draw);
        draw.GroupBarShapes();
        if (whole)
            draw.m_bHalfDrawing = 0;
        MarkDrawn();
        draw.DrawSkeletonDetail(draw.m_ptsSheetOrigins, AcGePoint3d::kOrigin);
    }
    // The dimensions drawn along x: their pieces, the level of their measured points, their
    // lines and their texts' middles.
    struct AlongX {
        double from, to, points, line, text;
    };
    std::vector<AlongX> DimensionsAlongX()
    {
        std::vector<AlongX> dims;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbAlignedDimension> d(id); d && std::fabs(d->xLine1Point().y - d->xLine2Point().y) <= 1e-9)
                dims.push_back({ std::min(d->xLine1Point().x, d->xLine2Point().x),
                    std::max(d->xLine1Point().x, d->xLine2Point().x), d->xLine1Point().y, d->dimLinePoint().y,
                    d->textPosition().x });
        return dims;
    }
};

// A bar's length over the columns: the one length, or the shortest and longest in centimetres.
TEST(SkewColumnLengths, RangeOfTheColumnsLengthsInCentimetres)
{
    CHLGZ_BASSteel bar;
    EXPECT_EQ(CGLGZ_BtDraw::ColumnLengthRange(bar), L"");
    for (double l : { 3.2, 3.2, 3.2 })
        bar.GetFirstLengths().append(l);
    EXPECT_EQ(CGLGZ_BtDraw::ColumnLengthRange(bar), L"320");
    bar.GetFirstLengths().append(3.256);
    bar.GetFirstLengths().append(3.1);
    EXPECT_EQ(CGLGZ_BtDraw::ColumnLengthRange(bar), L"310~325.6");
}

// The detail stands where the layout put it, the bars moved by the stored translation: its
// caption a quarter of the cap left in a half view, the centre lines up to the middle with
// their labels outside, the span's centre line of an even number of supports with its seven
// characters, the weld blocks, and the plate bars' lengths over the columns as ranges. The
// square's layout keeps the detail's place at (0, 137), the views' base point at (0, 0) and the
// elevation's reference point at the sheet's top less its margin, 277 - 4 = 273: the detail
// moves by (0 - 0, 137 - 273 + 3) = (0, -133). The elevation at 1:50 has the cap's left end at
// x 25 from 249 down to 231: the support 2150 from it stands at 68 (its line from 249 on down to
// 221), the middle of the 9800 long cap at 123, and the caption at 123 - 9800 / 50 / 4 = 74,
// 273 - 133 = 140.
TEST_F(SkewSkeletonDetail, PlacedWhereTheLayoutPutsItWithCentreLinesAndRanges)
{
    CGLGZ_BtDraw draw;
    PrepareGrouped(draw, "square-two-columns.glt");
    CHLGZ_LTLSteel& plate = model.GetMainFace().GetLTLSteel();
    const AcGePoint3d plateStart = plate.GetFirstPoints()[0];
    // The top-plate bar 10.00 m long in the first column, 5 cm longer each further one.
    ASSERT_EQ(plate.GetFirstLengths().length(), 7);
    for (int c = 0; c < 7; ++c)
        plate.GetFirstLengths()[c] = 10.0 + 0.05 * c;
    ASSERT_EQ(draw.m_bHalfDrawing, 1);
    ASSERT_EQ(draw.m_bDetailsOnSheet, 1);
    ASSERT_DOUBLE_EQ(draw.m_dScale, 50.0);
    ASSERT_TRUE(Same(draw.m_ptsDetailOrigins[0], AcGePoint3d(0.0, 137.0, 0.0)));
    ASSERT_TRUE(Same(draw.m_ptBase, AcGePoint3d::kOrigin));
    ASSERT_DOUBLE_EQ(draw.SectionViewOrigin().y, 273.0);
    ASSERT_TRUE(Same(draw.m_lines[2].start, AcGePoint3d(25.0, 249.0, 0.0)));
    ASSERT_DOUBLE_EQ(draw.m_lines[2].end.y, 231.0);
    ASSERT_EQ(draw.m_lines.GetSize(), 6);
    ASSERT_DOUBLE_EQ(draw.m_lines[4].start.y, 249.0);
    ASSERT_DOUBLE_EQ(draw.m_lines[4].end.y, 221.0);
    MarkDrawn();
    EXPECT_EQ(draw.DrawSkeletonDetail(draw.m_ptsSheetOrigins, AcGePoint3d::kOrigin), 1);
    EXPECT_TRUE(Same(plate.GetFirstPoints()[0], plateStart + AcGeVector3d(0.0, -133.0, 0.0)));
    // The caption at its place, risen less than a row's pitch over the cage (4.77) where the
    // top row's texts would reach it.
    const std::vector<Text> texts = TextsDrawn();
    const auto caption = std::find_if(texts.begin(), texts.end(), [](const Text& t) { return t.text == L"骨架大样A"; });
    ASSERT_NE(caption, texts.end());
    EXPECT_NEAR(caption->at.x, 74.0, 1e-6);
    EXPECT_GE(caption->at.y, 140.0 - 1e-6);
    EXPECT_LT(caption->at.y, 140.0 + 4.77);
    // Two supports, half view: the left support's line, 10 over the elevation's line and 5
    // under it, and the span's centre line from the cap's top down past its bottom (98).
    const std::vector<double> lines = CentreLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0], 68.0, 1e-6);
    EXPECT_NEAR(lines[1], 123.0, 1e-6);
    const std::vector<Segment> centre = LinesOn(L"13-中心");
    EXPECT_TRUE(HasSegment(
        centre, AcGePoint3d(68.0, 249.0 - 133.0 + 10.0, 0.0), AcGePoint3d(68.0, 221.0 - 133.0 - 5.0, 0.0)));
    int labels = 0;
    std::vector<AcGePoint3d> characters;
    for (const Text& t : texts) {
        if (t.text == L"墩柱中心线") {
            ++labels;
            EXPECT_LT(t.at.x, 68.0) << "left of a left-half line";
        }
        for (const wchar_t* c : { L"盖", L"梁", L"跨", L"径", L"中", L"心", L"线" })
            if (t.text == c)
                characters.push_back(t.at);
    }
    EXPECT_EQ(labels, 1);
    // The seven characters a text height (2.5) right of the line, the first 1.5 heights under
    // the top less its gap of 0.25 over its point: 116 - 3.75 + 0.25; the line 18 long gives a
    // step of (18 - 5) / 7, less than the 1.2 heights (3) a character stands tall: 3.
    ASSERT_EQ(characters.size(), 7u);
    for (size_t k = 0; k < characters.size(); ++k)
        EXPECT_TRUE(Same(characters[k], AcGePoint3d(125.5, 112.5 - 3.0 * k, 0.0))) << k;
    for (int t = 0; t < 3; ++t)
        EXPECT_FALSE(draw.m_idWeldBlocks[t].isNull());
    // The plate bar's length crosses the middle of the half view: its range is halved.
    const std::vector<std::wstring> dims = DimensionTexts();
    EXPECT_NE(std::find(dims.begin(), dims.end(), L"1000~1030/2"), dims.end());
    // The second marks go through the detail's translation: the plate bars' mark of the span
    // between the two supports falls on the middle of the half view and is moved left of it.
    MarkDrawn();
    draw.DrawBarMarks(1, 0);
    int plateMarks = 0;
    for (const Text& t : TextsDrawn()) {
        plateMarks += t.text == L"N1" ? 1 : 0;
        EXPECT_LT(t.at.x, 123.0) << std::string(t.text.begin(), t.text.end());
    }
    EXPECT_EQ(plateMarks, 1);
}

// The span centre line's name, "盖梁跨径中心线" a character an entity, steps evenly down the
// line as one group: the step is what the line leaves the seven past the first's place and the
// foot's, (length - 2 x 2.5) / 7 for the text height 2.5, however long the line, and no less
// than a character stands tall (1.2 heights, 3). The characters stand a height right of the
// line, the first 1.5 heights under its top and its gap of 0.25 over that point; a line the name
// runs past reaches on to its last character's foot.
TEST_F(SkewSkeletonDetail, TheSpanCentreLinesNameStepsEvenlyDownItAsOneGroup)
{
    struct Case {
        const char* name;
        double length, step;
        bool reachesFoot;
    };
    const Case cases[] = {
        { "18 long: 13 / 7 less than a character", 18.0, 3.0, true },
        { "30 long: 25 / 7", 30.0, 25.0 / 7.0, false },
        { "40 long: 35 / 7", 40.0, 5.0, false },
    };
    CGLGZ_BtDraw draw;
    Prepare(draw, "square-two-columns.glt");
    ASSERT_DOUBLE_EQ(draw.m_dLabelHeight, 2.5);
    const wchar_t* const name[] = { L"盖", L"梁", L"跨", L"径", L"中", L"心", L"线" };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* line = new AcDbLine(AcGePoint3d(50.0, 100.0, 0.0), AcGePoint3d(50.0, 100.0 - c.length, 0.0));
        AcDbObjectId lineId;
        ASSERT_TRUE(AppendToModelSpace(line, lineId));
        line->close();
        const AcDbObjectIdArray ids = draw.WriteSpanCentreText(lineId, 50.0, 100.0, 100.0 - c.length);
        ASSERT_EQ(ids.length(), 7);
        for (int k = 0; k < 7; ++k) {
            ReadBack<AcDbText> t(ids[k]);
            ASSERT_TRUE(t);
            EXPECT_EQ(std::wstring(t->textStringConst()), name[k]);
            EXPECT_TRUE(Same(t->alignmentPoint(), AcGePoint3d(52.5, 100.0 - 3.75 + 0.25 - c.step * k, 0.0))) << k;
        }
        ASSERT_FALSE(draw.m_labelGroups.empty());
        const CGLGZ_BtDraw::LabelGroup& group = draw.m_labelGroups.back();
        EXPECT_EQ(group.line, lineId);
        ASSERT_EQ(group.ids.length(), 7);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(group.ids[k], ids[k]) << k;
        ReadBack<AcDbText> last(ids[6]);
        AcDbExtents foot;
        ASSERT_EQ(last->getGeomExtents(foot), Acad::eOk);
        EXPECT_EQ(foot.minPoint().y < 100.0 - c.length, c.reachesFoot);
        ReadBack<AcDbLine> drawn(lineId);
        EXPECT_NEAR(drawn->endPoint().y, c.reachesFoot ? foot.minPoint().y : 100.0 - c.length, 1e-9);
        EXPECT_NEAR(drawn->startPoint().y, 100.0, 1e-9);
    }
}

// Three supports in a half view: only the lines at or left of the middle, labelled on their left,
// and no span centre line; a whole view draws every line, labels of the right half right of their
// lines, the middle line of three labelled on its left. With the
// outline lines only, nothing but the dimensions is drawn.
TEST_F(SkewSkeletonDetail, CentreLinesOfOddAndWholeViewsAndAViewWithoutSupports)
{
    CGLGZ_BtDraw draw;
    PrepareGrouped(draw, "abutment.glt");
    ASSERT_EQ(draw.m_lines.GetSize(), 8);
    CArray<LineInfo, const LineInfo&> all = draw.m_lines;
    draw.m_lines.RemoveAt(7);
    draw.m_bHalfDrawing = 1;
    MarkDrawn();
    draw.DrawSkeletonDetail(draw.m_ptsSheetOrigins, AcGePoint3d::kOrigin);
    const double dx = draw.m_detailTransform.translation().x;
    const double middle = (all[2].end.x + all[3].end.x) / 2.0 + dx;
    std::vector<double> lines = CentreLines();
    int left = 0;
    for (int i = 4; i < 7; ++i)
        left += all[i].start.x + dx <= middle + 0.001 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(lines.size()), left);
    for (double x : lines)
        EXPECT_LE(x, middle + 0.001);
    // Every label of a half view on the left of its line, the middle line's too.
    std::vector<double> labels;
    for (const Text& t : TextsDrawn())
        if (t.text == L"墩柱中心线")
            labels.push_back(t.at.x);
    std::sort(lines.begin(), lines.end());
    std::sort(labels.begin(), labels.end());
    ASSERT_EQ(labels.size(), lines.size());
    for (size_t k = 0; k < labels.size(); ++k)
        EXPECT_LT(labels[k], lines[k]);
    // A whole view of the three: the middle line's label on its left, the third's on its right.
    draw.m_bHalfDrawing = 0;
    draw.m_detailTransform = AcGeMatrix3d();
    MarkDrawn();
    draw.DrawSkeletonDetail(draw.m_ptsSheetOrigins, AcGePoint3d::kOrigin);
    lines = CentreLines();
    ASSERT_EQ(lines.size(), 3u);
    labels.clear();
    for (const Text& t : TextsDrawn())
        if (t.text == L"墩柱中心线")
            labels.push_back(t.at.x);
    std::sort(labels.begin(), labels.end());
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_LT(labels[0], lines[0]);
    EXPECT_LT(labels[1], lines[1]);
    EXPECT_GT(labels[2], lines[2]);
    // Whole: every support line, the right half's labels on their right.
    draw.m_lines = all;
    draw.m_bHalfDrawing = 0;
    draw.m_detailTransform = AcGeMatrix3d();
    MarkDrawn();
    draw.DrawSkeletonDetail(draw.m_ptsSheetOrigins, AcGePoint3d::kOrigin);
    lines = CentreLines();
    ASSERT_EQ(lines.size(), 4u);
    labels.clear();
    for (const Text& t : TextsDrawn())
        if (t.text == L"墩柱中心线")
            labels.push_back(t.at.x);
    std::sort(labels.begin(), labels.end());
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_LT(labels[0], lines[0]);
    EXPECT_LT(labels[1], lines[1]);
    EXPECT_GT(labels[2], lines[2]);
    EXPECT_GT(labels[3], lines[3]);
    // Outline lines only.
    draw.m_lines.SetSize(3);
    MarkDrawn();
    EXPECT_EQ(draw.DrawSkeletonDetail(draw.m_ptsSheetOrigins, AcGePoint3d::kOrigin), 1);
    EXPECT_TRUE(CentreLines().empty());
    for (const Text& t : TextsDrawn())
        EXPECT_NE(t.text, L"骨架大样A");
}

// The bars' distances from a support's axis lie one inside the other (the abutment's first
// axis: 50, 90 and 114.5 cm, 10, 18 and 22.9 units at 1:50): each stands on a row of its own,
// the shortest nearest the bars, every longer one 4.25 further down (a text box and a third of
// the texts' height), not "10 50" on one line. The top straight bar asks 170 cm left of the
// axis, but the axis stands only 1225 mm from the cap's end: the bar stops at the top-plate
// bar's leg, 1225 - 50 cover - 30 (the 28 bar's outer diameter) = 1145 mm from the axis, and is
// measured there, not 34 units out beyond the concrete.
TEST_F(SkewSkeletonDetail, DistancesFromOneAxisStandOnRowsOfTheirOwnTheShortestNearestTheBars)
{
    CGLGZ_BtDraw draw;
    DrawDetail(draw, "abutment.glt");
    const double axis = draw.m_dDetailAxes[0];
    std::map<long, double> lines;
    for (const AlongX& d : DimensionsAlongX())
        if (std::fabs(d.to - axis) < 1e-6 && d.line < d.points)
            lines[std::lround((d.to - d.from) * 10.0)] = d.line;
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines.count(100), 1u);
    ASSERT_EQ(lines.count(180), 1u);
    ASSERT_EQ(lines.count(229), 1u);
    EXPECT_NEAR(lines[100] - lines[180], 4.25, 1e-9);
    EXPECT_NEAR(lines[180] - lines[229], 4.25, 1e-9);
    // At the second support the same bar has room: it still reads its full 170 cm, 34 units.
    bool full = false;
    for (const AlongX& d : DimensionsAlongX())
        full = full || (std::fabs(d.to - draw.m_dDetailAxes[1]) < 1e-6 && std::fabs(d.to - d.from - 34.0) < 1e-6);
    EXPECT_TRUE(full);
}

// A chain text centred on a support's centre line steps off it the least way its piece holds;
// where both ways are alike it steps away from the detail's middle, so that in a whole detail
// the texts by the two supports of the abutment read as each other's mirror (before, both
// stepped right).
TEST_F(SkewSkeletonDetail, TextsSteppingOffCentreLinesMirrorEachOtherInAWholeDetail)
{
    CGLGZ_BtDraw draw;
    DrawDetail(draw, "abutment.glt");
    const int n = draw.m_dDetailAxes.length();
    ASSERT_EQ(n, 4);
    // Per support, the step of the text of the piece the support's axis halves.
    std::map<int, double> steps;
    for (const AlongX& d : DimensionsAlongX())
        for (int k = 0; k < n; ++k) {
            const double axis = draw.m_dDetailAxes[k];
            if (d.from < axis - 1e-6 && std::fabs(d.from + d.to - 2.0 * axis) < 1e-6 && std::fabs(d.text - axis) > 1e-6)
                steps[k] = d.text - axis;
        }
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_LT(steps[0], 0.0) << "the first support's text steps left, away from the middle";
    EXPECT_LT(steps[1], 0.0) << "the second support's text steps left, away from the middle";
    EXPECT_NEAR(steps[0], -steps[3], 1e-9);
    EXPECT_NEAR(steps[1], -steps[2], 1e-9);
}

// Each support's bottom straight bars lie in the span after its axis: a chain of measured
// dimensions from the axis over the bar's ends to the next axis, on a level of its own under the
// skeleton (the extension lines from 1 under it, the line 3 further down).
TEST_F(SkewSkeletonDetail, EachSupportsBottomBarsAreChainedFromItsAxisToTheNext)
{
    CGLGZ_BtDraw draw;
    DrawDetail(draw, "square-two-columns.glt");
    struct Dim {
        double a, b, y, line;
    };
    std::vector<Dim> dims;
    for (AcDbObjectId id : Drawn())
        if (ReadBack<AcDbAlignedDimension> d(id); d && std::fabs(d->xLine1Point().y - d->xLine2Point().y) < 1e-9)
            dims.push_back({ std::min(d->xLine1Point().x, d->xLine2Point().x),
                std::max(d->xLine1Point().x, d->xLine2Point().x), d->xLine1Point().y, d->dimLinePoint().y });
    auto has = [&](double a, double b, double& level) {
        for (const Dim& d : dims)
            if (std::fabs(d.a - std::min(a, b)) < 1e-6 && std::fabs(d.b - std::max(a, b)) < 1e-6
                && std::fabs(d.line - (d.y - 3.0)) < 1e-6 && d.y < draw.m_dDetailBottom) {
                level = d.y;
                return true;
            }
        return false;
    };
    const auto& supports = model.GetMainFace().GetSupports();
    int chained = 0;
    std::vector<double> levels;
    for (int j = 0; j + 1 < draw.m_dDetailAxes.length() && j < supports.GetSize(); ++j)
        for (INT_PTR b = 0; b < supports[j].GetLPMSteels().GetSize(); ++b) {
            const AcGePoint3dArray& p = supports[j].GetLPMSteels()[b].GetFirstPoints();
            ASSERT_GE(p.length(), 2);
            double first = 0.0;
            double last = 0.0;
            EXPECT_TRUE(has(draw.m_dDetailAxes[j], p.first().x, first));
            EXPECT_TRUE(has(p.last().x, draw.m_dDetailAxes[j + 1], last));
            EXPECT_NEAR(first, last, 1e-9);
            levels.push_back(first);
            ++chained;
        }
    EXPECT_GT(chained, 0);
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(std::adjacent_find(levels.begin(), levels.end()), levels.end()) << "a level a bar";
}

// A bottom bar of a support reads, on its own piece of the chain, its length over the columns'
// spans of the span after the support: the shortest~longest in centimetres, its length alone
// where the columns' spans agree, and the measured length without the span table.
TEST_F(SkewSkeletonDetail, EachSupportsBottomBarReadsItsLengthOverTheColumnsSpans)
{
    // The example's two supports stand 2150 mm from the ends of its 9800 mm cap, 5500 mm apart,
    // and the first support's bottom bar stops 1000 mm inside each: 3500 mm long, 350 cm; the
    // span after the support 50 mm shorter to 100 mm longer across the columns gives 345~360 cm.
    struct Case {
        const char* name;
        std::vector<double> least;
        std::vector<double> most;
        const wchar_t* text;
    };
    const Case cases[] = {
        { "no table", {}, {}, L"" },
        { "alike", { 0.0, 0.0, 0.0 }, { 0.0, 0.0, 0.0 }, L"350" },
        { "differing", { 0.0, -0.05, 0.0 }, { 0.0, 0.1, 0.0 }, L"345~360" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        PrepareGrouped(draw, "square-two-columns.glt");
        draw.m_bHalfDrawing = 0;
        draw.m_dSpanMinMain.setLogicalLength(0);
        draw.m_dSpanMaxMain.setLogicalLength(0);
        for (double v : c.least)
            draw.m_dSpanMinMain.append(v);
        for (double v : c.most)
            draw.m_dSpanMaxMain.append(v);
        MarkDrawn();
        draw.DrawSkeletonDetail(draw.m_ptsSheetOrigins, AcGePoint3d::kOrigin);
        const auto& bars = model.GetMainFace().GetSupports()[0].GetLPMSteels();
        ASSERT_GT(bars.GetSize(), 0);
        const AcGePoint3dArray& p = bars[0].GetFirstPoints();
        const std::wstring expected = c.text;
        int found = 0;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbAlignedDimension> d(id); d && d->xLine1Point().y < draw.m_dDetailBottom
                && std::fabs(d->dimLinePoint().y - (d->xLine1Point().y - 3.0)) < 1e-6
                && std::fabs(std::min(d->xLine1Point().x, d->xLine2Point().x) - std::min(p.first().x, p.last().x)) < 1e-6
                && std::fabs(std::max(d->xLine1Point().x, d->xLine2Point().x) - std::max(p.first().x, p.last().x)) < 1e-6) {
                EXPECT_EQ(std::wstring(d->dimensionTextString()), expected);
                ++found;
            }
        EXPECT_GE(found, 1);
    }
}

// The rows of dimensions under the cage stand off its lowest bar: their texts stand over their
// lines, so the first line is 1 + 4 under the lowest point of any bar and every further row 4.77
// under the one before (a text's box 3.25 high standing 0.375 over its line, and a third of it
// clear of the next row's line and of the bars). Every row under the cage stands on that pitch,
// the rows one after another from the first (a crowded row's second level of texts taking a row
// of its own); with the outline lines only (no bars moved to the
// detail), the bottom-plate bar's rows stand likewise from 1 under the plate bar.
TEST_F(SkewSkeletonDetail, TheRowsUnderTheCageStandFromItsLowestBarLess1At4Point77)
{
    for (const char* example : { "square-two-columns.glt", "abutment.glt" }) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        DrawDetail(draw, example);
        double lowest = 1e300;
        CGLGZ_CapDraw::BarShapeWork::ForEachBar(model.GetMainFace(), [&](CHLGZ_BASSteel& bar) {
            for (const AcGePoint3dArray* points : { &bar.GetFirstPoints(), &bar.GetSecondPoints() })
                for (const AcGePoint3d& q : *points)
                    lowest = std::min(lowest, q.y);
        });
        const double first = lowest - 1.0 - 4.0;
        std::set<long> lines;
        std::set<long> seconds;
        for (AcDbObjectId id : Drawn()) {
            ReadBack<AcDbAlignedDimension> d(id);
            if (!d || std::fabs(d->xLine1Point().y - d->xLine2Point().y) > 1e-9 || d->dimLinePoint().y > lowest)
                continue;
            const double k = (first - d->dimLinePoint().y) / 4.77;
            EXPECT_NEAR(k, std::round(k), 1e-6) << "a row at " << d->dimLinePoint().y;
            lines.insert(std::lround(k));
            // A crowded row's second level of texts, under its line, takes the row after it.
            if (d->textPosition().y < d->dimLinePoint().y)
                seconds.insert(std::lround(k) + 1);
        }
        // A row beyond a second level that failed to move out would stand on it.
        for (long k : seconds)
            EXPECT_EQ(lines.count(k), 0u) << "row " << k << " on the second level of the row inside it";
        std::set<long> rows = lines;
        rows.insert(seconds.begin(), seconds.end());
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(*rows.begin(), 0);
        EXPECT_EQ(*rows.rbegin(), static_cast<long>(rows.size()) - 1) << "no row left out";
        // Outline lines only: the plate bar's chain and length from its level less 1.
        const double plate = draw.m_dDetailBottom;
        draw.m_lines.SetSize(3);
        MarkDrawn();
        draw.DrawSkeletonDetail(draw.m_ptsSheetOrigins, AcGePoint3d::kOrigin);
        std::set<double> levels;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbAlignedDimension> d(id); d && d->dimLinePoint().y < plate)
                levels.insert(d->dimLinePoint().y);
        // The first row is the weld gaps' chain, which needs bars; the plate bar's pieces (where
        // it bends along the detail) and its length follow it, one row apart.
        ASSERT_FALSE(levels.empty());
        EXPECT_NEAR(*levels.rbegin(), plate - 1.0 - 4.0 - 4.77, 1e-9);
        double expected = plate - 1.0 - 4.0 - 4.77;
        for (auto level = levels.rbegin(); level != levels.rend(); ++level, expected -= 4.77)
            EXPECT_NEAR(*level, expected, 1e-9);
    }
}

// The rows over the cage, the top-plate bar's length at 9 and each top straight bar's a row
// further out, keep their texts (a box 3.25 high standing 0.375 over its line) a third of their
// 2.5 height clear of the next row's line: 4.46 apart at the least, where a pitch of 4 set
// each text on the next line.
TEST_F(SkewSkeletonDetail, TheRowsOverTheCageKeepTheirTextsClearOfTheNextLine)
{
    CGLGZ_BtDraw draw;
    DrawDetail(draw, "l-section.glt");
    std::set<double> rows;
    for (AcDbObjectId id : Drawn())
        if (ReadBack<AcDbAlignedDimension> d(id);
            d && std::fabs(d->xLine1Point().y - d->xLine2Point().y) < 1e-9 && d->dimLinePoint().y > draw.m_dDetailTop + 8.5)
            rows.insert(d->dimLinePoint().y);
    ASSERT_GE(rows.size(), 3u) << "the top-plate bar's row and two top straight bars'";
    for (auto row = std::next(rows.begin()); row != rows.end(); ++row)
        EXPECT_GE(*row - *std::prev(row), 0.375 + 3.25 + 2.5 / 3.0) << "the row at " << *row;
}

// The abutment's row over the cage is crowded ("2 12 2 2X13.5 2 12 2"): every second of its
// crowded texts stands on a second level and the rows beyond move out by a row. The support
// centre lines still stand 10 over their axes' tops and 5 under their ends, and each name's
// leader keeps its foot on the top of its line.
TEST_F(SkewSkeletonDetail, ACrowdedRowsSecondLevelLeavesTheCentreLinesTheirLengthAndTheNamesOnThem)
{
    CGLGZ_BtDraw draw;
    DrawDetail(draw, "abutment.glt", false);
    std::vector<Segment> centres;
    for (const Segment& l : LinesOn(L"13-中心"))
        if (std::fabs(l.a.x - l.b.x) < 1e-9)
            centres.push_back(l);
    const int supports = static_cast<int>(draw.m_lines.GetSize()) - 4;
    ASSERT_GE(supports, 2);
    int matched = 0;
    for (int i = 4; i < draw.m_lines.GetSize(); ++i) {
        AcGePoint3d start = draw.m_lines[i].start;
        AcGePoint3d end = draw.m_lines[i].end;
        start.transformBy(draw.m_detailTransform);
        end.transformBy(draw.m_detailTransform);
        for (const Segment& l : centres)
            if (std::fabs(l.a.x - start.x) < 1e-6) {
                EXPECT_NEAR(std::max(l.a.y, l.b.y), start.y + 10.0, 1e-6);
                EXPECT_NEAR(std::min(l.a.y, l.b.y), end.y - 5.0, 1e-6);
                ++matched;
            }
    }
    EXPECT_GE(matched, 1);
    // Each name's leader runs from the top of a centre line.
    int names = 0;
    int feet = 0;
    for (const Text& t : TextsDrawn())
        names += t.text == L"墩柱中心线" ? 1 : 0;
    for (AcDbObjectId id : Of<AcDbPolyline>(L"08-标注")) {
        ReadBack<AcDbPolyline> leader(id);
        AcGePoint3d foot;
        leader->getPointAt(0, foot);
        feet += std::any_of(centres.begin(), centres.end(), [&](const Segment& l) {
            return foot.distanceTo(l.a.y > l.b.y ? l.a : l.b) < 1e-6;
        });
    }
    EXPECT_GT(names, 0);
    EXPECT_EQ(feet, names);
    // The row over the cage on two levels.
    std::map<long, std::set<long>> levels;
    for (AcDbObjectId id : Drawn())
        if (ReadBack<AcDbAlignedDimension> d(id); d && std::fabs(d->xLine1Point().y - d->xLine2Point().y) < 1e-9
            && d->dimLinePoint().y > draw.m_dDetailTop)
            levels[std::lround(d->dimLinePoint().y * 100.0)].insert(std::lround(d->textPosition().y * 100.0));
    ASSERT_FALSE(levels.empty());
    EXPECT_GE(levels.begin()->second.size(), 2u) << "the crowded row's second level";
}

// Bars in differing columns: where the columns differ, each bar's mark stands in its grid row
// (lower bars from the section up, upper ones ending at the top row); where they agree, one "A"
// a grid.
TEST_F(SkewColumnSections, DifferingColumnsShowTheBarsMarksAndAgreeingOnesALetter)
{
    CGLGZ_BtDraw draw;
    PrepareWithoutStrengthening(draw);
    CHLGZ_FaceInfo& face = model.GetMainFace();
    const int columns = face.GetBarColumnCount();
    ASSERT_GE(columns, 3);
    // Every column, and every column but the third.
    const CString all = ColumnText(columns, -1);
    const CString some = ColumnText(columns, 2);
    face.GetLBLSteel().SetColumnText(all);
    face.GetLTLSteel().SetColumnText(all);
    ASSERT_FALSE(face.GetLUPSteels().IsEmpty());
    CHLGZ_LUPSteel& straight = face.GetLUPSteels()[0];
    straight.SetColumnText(some);
    const int code = model.GetSectionPositions()[0];
    CHLGZ_PierSteelLayer& cut = draw.m_steelLayers[code];
    cut.aLayers.RemoveAll();
    const double h = geometry.dMiddleHeight;
    for (const auto& [bar, height] : { std::pair<const CHLGZ_BASSteel*, double> { &face.GetLBLSteel(), 60.0 },
             { &straight, h - 120.0 }, { &face.GetLTLSteel(), h - 60.0 } }) {
        CHLGZ_SteelLayer layer;
        layer.nBar = bar->GetTag();
        layer.dHeight = height;
        cut.aLayers.Add(layer);
    }
    MarkDrawn();
    AcGePoint3d origin(100.0, 100.0, 0.0);
    double depth = 0.0;
    draw.DrawColumnSection(origin, code, 0, depth);
    const double gridLeft = origin.x - columns * 2.5 / 2.0;
    std::map<std::pair<int, bool>, std::vector<std::wstring>> cells;
    std::vector<Text> grid;
    for (const Text& t : TextsDrawn()) {
        const double column = (t.at.x - gridLeft - 1.25) / 2.5;
        // The caption stands over the grids.
        if (std::fabs(column - std::round(column)) > 1e-6 || column < 0 || column >= columns || t.at.y > origin.y - 1.0)
            continue;
        grid.push_back(t);
    }
    // The section's middle lies between the grids.
    const double middle = origin.y - 19.0 - geometry.dMiddleHeight / draw.m_dSectionScale / 2.0 - 3.0;
    for (const Text& t : grid)
        cells[std::make_pair(static_cast<int>(std::lround((t.at.x - gridLeft - 1.25) / 2.5)), t.at.y > middle)]
            .push_back(t.text);
    const std::wstring plate = face.GetLBLSteel().GetFirstMarkText().GetString();
    const std::wstring top = face.GetLTLSteel().GetFirstMarkText().GetString();
    using Texts = std::vector<std::wstring>;
    auto at = [&](int column, bool upper) { return cells[std::make_pair(column, upper)]; };
    EXPECT_EQ(at(2, false), Texts { plate });
    EXPECT_EQ(at(2, true), Texts { top });
    for (int c : { 0, 1 }) {
        EXPECT_EQ(at(c, false), Texts { L"A" }) << c;
        EXPECT_EQ(at(c, true), Texts { L"A" }) << c;
    }
}

// The strengthening rows of a column: its own bar at both faces, and the digit of the place
// while the plan has bars there (the design gives that place's bars a length): at an end
// support the hundreds digit at the top, between supports the units digit at the bottom.
// Without the lengths a digit stands for no bar: no dot, no mark cell (the mark would read "0")
// and no callout point. The top callout takes every column with a hundreds or a tens digit at a
// support, the bottom callout those with a units digit between supports, a column with its own
// bars in both.
TEST_F(SkewColumnSections, StrengtheningRowsAndCalloutsFollowTheCodes)
{
    struct Case {
        int support;
        bool lengths;
        int extraDots[2];
        bool topPoint[2];
        bool bottomPoint[2];
    };
    // Two supports: support number 1 is an end support, 0 lies between them. Column 1 is coded
    // 1213, column 3 0021.
    const Case cases[] = {
        // Two supports have no middle column, so the tens digit stands for no bar there.
        { 1, true, { 1 + 2 + 1, 0 }, { true, false }, { true, false } },
        { 0, true, { 1 + 1 + 3, 1 }, { true, false }, { true, true } },
        { 1, false, { 1 + 1, 0 }, { true, false }, { true, false } },
        { 0, false, { 1 + 1, 0 }, { true, false }, { true, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.support);
        SCOPED_TRACE(c.lengths);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        Prepare(draw, "square-two-columns.glt", [&c](CHLGZ_PierInfo& pier, CBent_BasicGeometry&) {
            CHLGZ_ExtendSteel& steel = pier.GetExtendSteel();
            for (int k = 0; k < steel.GetCodes().length(); ++k)
                steel.GetCodes()[k] = 0;
            steel.GetCodes()[1] = 1213;
            steel.GetCodes()[3] = 21;
            const double length = c.lengths ? 1500.0 : 0.0;
            steel.SetEdgeOuterDistance(length);
            steel.SetEdgeInnerDistance(length);
            steel.SetMiddlePierDistance(length);
            steel.SetMidSpanDistance(length);
        });
        ASSERT_EQ(model.GetMainFace().GetSupports().GetSize(), 2);
        ASSERT_GT(draw.m_steelLayers.GetSize(), 1);
        FillColumnLengths(draw);
        draw.GroupBarShapes();
        // No skeleton column: the callouts' points are the coded columns' alone.
        for (int k = 0; k < draw.m_bSkeletonColumn.length(); ++k)
            draw.m_bSkeletonColumn[k] = 0;
        MarkDrawn();
        AcGePoint3d origin(100.0, 100.0, 0.0);
        double depth = 0.0;
        draw.DrawColumnSection(origin, c.support, 0, depth);
        const double s2 = draw.m_dSectionScale;
        ASSERT_DOUBLE_EQ(s2, 40.0);
        // The section 1600 wide at 1:40, its columns the side cover of 50 and 250 apart.
        const double left = origin.x - 1600.0 / 40.0 / 2.0;
        auto xOf = [left](int column) { return left + (50.0 + 250.0 * column) / 40.0; };
        double yTop = -1e300;
        double yBottom = 1e300;
        for (const Segment& l : LinesOn(L"02-结构"))
            if (std::fabs(l.a.y - l.b.y) < 1e-9 && std::fabs(std::fabs(l.a.x - l.b.x) - geometry.dWidth / s2) < 1e-6) {
                yTop = std::max(yTop, l.a.y);
                yBottom = std::min(yBottom, l.a.y);
            }
        const std::vector<AcGePoint3d> dots = Circles(L"04-钢筋");
        const CHLGZ_PierSteelLayer& layer = draw.m_steelLayers[c.support];
        std::vector<double> topXs;
        std::vector<double> bottomXs;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbAlignedDimension> d(id); d)
                for (const AcGePoint3d& p : { d->xLine1Point(), d->xLine2Point() }) {
                    if (std::fabs(p.y - yTop) < 1e-6)
                        topXs.push_back(p.x);
                    // The bottom callout's points moved 6 down.
                    if (std::fabs(p.y - (yBottom - 6.0)) < 1e-6)
                        bottomXs.push_back(p.x);
                }
        auto near = [](const std::vector<double>& v, double x) {
            return std::any_of(v.begin(), v.end(), [&](double a) { return std::fabs(a - x) < 1e-6; });
        };
        for (int k = 0; k < 2; ++k) {
            const int column = k == 0 ? 1 : 3;
            SCOPED_TRACE(column);
            int bars = 0;
            for (INT_PTR e = 0; e < layer.aLayers.GetSize(); ++e) {
                const CHLGZ_BASSteel* bar = draw.FindBarByNumber(layer.aLayers[e].nBar);
                ASSERT_NE(bar, nullptr);
                bars += bar->GetColumnText()[column] == L'1';
            }
            const auto at = std::count_if(
                dots.begin(), dots.end(), [&](const AcGePoint3d& p) { return std::fabs(p.x - xOf(column)) < 1e-6; });
            EXPECT_EQ(at - bars, c.extraDots[k]);
            EXPECT_EQ(near(topXs, xOf(column)), c.topPoint[k]);
            EXPECT_EQ(near(bottomXs, xOf(column)), c.bottomPoint[k]);
        }
        for (const Text& t : TextsDrawn())
            EXPECT_NE(t.text, L"0") << t.at.x << " " << t.at.y;
    }
}

// A removed column (a skeleton's: the square's columns 0, 2, 4 and 6) adds no strengthening
// rows, whatever its code: column 2 coded 1213 would give 1 + 2 = 3 rows at the end support,
// over the 2 of column 1's 1101, and lower the outline 3 further; it gives no dot either. Its
// position stays a point of both plate callouts, as every removed column's does: at the end
// support (1) the top callout takes every column (3 for its hundreds digit), the bottom one all
// but column 3 (no bars of its own, no units digit at a support); in the span (3) the top one
// all but column 3, the bottom one every column (3 for its units digit).
TEST_F(SkewColumnSections, ARemovedColumnAddsNoRowsButStaysAPointOfBothCallouts)
{
    struct Case {
        int support;
        double top;
        int topWithout, bottomWithout;
    };
    const Case cases[] = { { 1, 25.0, -1, 3 }, { 3, 22.0, 3, -1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.support);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        PrepareGrouped(draw, "square-two-columns.glt");
        ASSERT_EQ(draw.m_bSkeletonColumn.length(), 7);
        for (int k = 0; k < 7; ++k)
            ASSERT_EQ(draw.m_bSkeletonColumn[k] != 0, k % 2 == 0) << k;
        model.GetExtendSteel().GetCodes()[2] = 1213;
        MarkDrawn();
        AcGePoint3d origin(100.0, 100.0, 0.0);
        double depth = 0.0;
        draw.DrawColumnSection(origin, c.support, 0, depth);
        // The section 1600 x 1400 at 1:40, its columns the side cover of 50 and 250 apart.
        const double left = origin.x - 20.0;
        const double right = origin.x + 20.0;
        auto xOf = [left](int column) { return left + (50.0 + 250.0 * column) / 40.0; };
        const double yTop = origin.y - c.top;
        const double yBottom = yTop - 35.0;
        EXPECT_TRUE(HasSegment(LinesOn(L"02-结构"), AcGePoint3d(left, yTop, 0.0), AcGePoint3d(right, yTop, 0.0)));
        // Column 2's dots are its bars' alone: every bar of the cut lies in it.
        const std::vector<AcGePoint3d> dots = Circles(L"04-钢筋");
        const auto inColumn2 = std::count_if(
            dots.begin(), dots.end(), [&](const AcGePoint3d& p) { return std::fabs(p.x - xOf(2)) < 1e-6; });
        EXPECT_EQ(inColumn2, draw.m_steelLayers[c.support].aLayers.GetSize());
        // The callouts' points: the top one's on the top face, the bottom one's moved 6 under
        // the bottom face; a piece "nX..." stands for n equal pieces in a row.
        std::set<long long> topXs;
        std::set<long long> bottomXs;
        auto key = [](double x) { return std::llround(x * 1e4); };
        for (AcDbObjectId id : Drawn()) {
            ReadBack<AcDbAlignedDimension> d(id);
            const double y = d ? d->xLine1Point().y : 0.0;
            if (!d || std::fabs(d->xLine2Point().y - y) > 1e-9)
                continue;
            std::set<long long>* xs = std::fabs(y - yTop) < 1e-6 ? &topXs
                : std::fabs(y - (yBottom - 6.0)) < 1e-6           ? &bottomXs
                                                                  : nullptr;
            if (xs == nullptr)
                continue;
            const std::wstring text = d->dimensionTextString();
            const size_t times = text.find(L'X');
            const int pieces = times != std::wstring::npos && times > 0 ? std::stoi(text.substr(0, times)) : 1;
            const double a = d->xLine1Point().x;
            const double b = d->xLine2Point().x;
            for (int k = 0; k <= pieces; ++k)
                xs->insert(key(a + (b - a) * k / pieces));
        }
        for (const auto& [xs, without] :
            { std::pair { &topXs, c.topWithout }, std::pair { &bottomXs, c.bottomWithout } }) {
            std::set<long long> expected { key(left), key(right) };
            for (int k = 0; k < 7; ++k)
                if (k != without)
                    expected.insert(key(xOf(k)));
            EXPECT_EQ(*xs, expected) << "without " << without;
        }
    }
}

// Two neighbouring columns coded 1200 at an end support hang two cells each under the upper
// grid, with the strengthening bars' mark of two digits: 2 x 0.7 x 2.5 x 0.75 = 2.625 wide, more
// than the 2.5 of a cell, it ran over the cell's sides into the next one's ("14" "14" read
// "1414"). The cells of all the section's grids are as wide as the mark and a third of its height
// (2.5 / 3) either side, 4.2917, the grids still centred on the section: each mark stands 0.8333
// inside its cell's sides and 1.6667 from its neighbour.
TEST_F(SkewColumnSections, MarksOfTwoDigitsInNeighbouringCellsStandApartInsideTheirCells)
{
    CGLGZ_BtDraw draw;
    Prepare(draw, "square-two-columns.glt", [](CHLGZ_PierInfo& pier, CBent_BasicGeometry&) {
        pier.GetExtendSteel().SetEdgeOuterDistance(1500.0);
        pier.GetExtendSteel().SetEdgeInnerDistance(1500.0);
    });
    FillColumnLengths(draw);
    draw.GroupBarShapes();
    draw.AppendClosingMarks();
    // The grouped marks end at 13, as the example's whole drawing numbers them: the edge
    // columns' strengthening bars are 14.
    ASSERT_GT(draw.m_nGroupedMarks, 0);
    draw.m_steelCodes[draw.m_nGroupedMarks - 1].nNumber = 13;
    // The codes as the drawing reads them, past the check before drawing (which keeps codes off
    // the skeleton columns), and no skeleton column.
    CHLGZ_ExtendSteel& steel = model.GetExtendSteel();
    for (int k = 0; k < steel.GetCodes().length(); ++k)
        steel.GetCodes()[k] = k == 1 || k == 2 ? 1200 : 0;
    for (int k = 0; k < draw.m_bSkeletonColumn.length(); ++k)
        draw.m_bSkeletonColumn[k] = 0;
    MarkDrawn();
    AcGePoint3d origin(100.0, 100.0, 0.0);
    double depth = 0.0;
    draw.DrawColumnSection(origin, 1, 0, depth);
    const std::wstring mark = L"14";
    const double cell = 2.625 + 2.0 * 2.5 / 3.0;
    const double gridLeft = origin.x - model.GetMainFace().GetBarColumnCount() * cell / 2.0;
    std::map<double, std::vector<std::pair<double, double>>> rows;
    for (AcDbObjectId id : Drawn()) {
        ReadBack<AcDbText> t(id);
        if (!t || t->textStringConst() != mark)
            continue;
        AcDbExtents box;
        ASSERT_EQ(t->getGeomExtents(box), Acad::eOk);
        EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 2.625, 1e-9);
        const double column = (t->alignmentPoint().x - gridLeft) / cell - 0.5;
        EXPECT_NEAR(column, std::round(column), 1e-6);
        // The cell's sides: two lines 3 long, each 0.8333 off the mark.
        int sides = 0;
        for (const Segment& l : LinesOn(L"08-标注"))
            if (std::fabs(l.a.x - l.b.x) < 1e-9 && std::fabs(std::fabs(l.a.y - l.b.y) - 3.0) < 1e-9
                && std::min(l.a.y, l.b.y) < t->alignmentPoint().y && std::max(l.a.y, l.b.y) > t->alignmentPoint().y
                && (std::fabs(l.a.x - (box.minPoint().x - 2.5 / 3.0)) < 1e-6
                    || std::fabs(l.a.x - (box.maxPoint().x + 2.5 / 3.0)) < 1e-6))
                ++sides;
        EXPECT_GE(sides, 2) << "the mark at " << t->alignmentPoint().x << ", " << t->alignmentPoint().y;
        rows[std::round(t->alignmentPoint().y * 1000.0)].emplace_back(box.minPoint().x, box.maxPoint().x);
    }
    // Two cells hung in each of the two columns: two rows of two marks side by side.
    ASSERT_EQ(rows.size(), 2u);
    for (auto& [y, marks] : rows) {
        ASSERT_EQ(marks.size(), 2u) << y;
        std::sort(marks.begin(), marks.end());
        EXPECT_NEAR(marks[1].first - marks[0].second, 2.0 * 2.5 / 3.0, 1e-6);
    }
}

// The width over the section stands 8 over the top (beyond the L part's lift), between the plate
// callout's line 3 over it and the upper grid, whose base (or its lowest hung cells) stands 13
// over it: its text, 3.25 high and 0.375
// over its line, keeps 1.375 from both, more than a third of its height (1.0833). At 9 it stood
// 0.75 under the grid, and the label pass set it off its line through the callout under it.
TEST_F(SkewColumnSections, TheWidthsTextStandsClearOfThePlateCalloutAndTheUpperGrid)
{
    for (const char* example : { "square-two-columns.glt", "l-section.glt" }) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(DrawFirstSection(draw, example));
        const AcGePoint3d origin(100.0, 100.0, 0.0);
        const double s2 = draw.m_dSectionScale;
        const double width = geometry.dWidth / s2;
        const double lift = geometry.dLHeight > 0.0 ? geometry.dLHeight / s2 + 13.0 : 0.0;
        double top = -1e300;
        for (const Segment& l : LinesOn(L"02-结构"))
            if (std::fabs(l.a.y - l.b.y) < 1e-9 && std::fabs(std::fabs(l.a.x - l.b.x) - width) < 1e-6)
                top = std::max(top, l.a.y);
        int widths = 0;
        for (AcDbObjectId id : Drawn()) {
            ReadBack<AcDbAlignedDimension> d(id);
            if (!d || std::fabs(std::fabs(d->xLine1Point().x - d->xLine2Point().x) - width) > 1e-6
                || std::fabs(d->xLine1Point().y - (top + lift)) > 1e-6)
                continue;
            ++widths;
            EXPECT_NEAR(d->dimLinePoint().y, top + lift + 8.0, 1e-6);
            // Its text between the lines 3 and 13 over top + lift, a third of its height off both.
            AcDbBlockTableRecord* block = nullptr;
            ASSERT_EQ(acdbOpenObject(block, d->dimBlockId(), AcDb::kForRead), Acad::eOk);
            AcDbExtents box;
            for (AcDbBlockTableRecordIterator it(block, true, true); !it.done(); it.step()) {
                AcDbEntity* e = nullptr;
                if (it.getEntity(e, AcDb::kForRead) != Acad::eOk)
                    continue;
                if (AcDbMText::cast(e) != nullptr)
                    e->getGeomExtents(box);
                e->close();
            }
            block->close();
            EXPECT_GE(box.minPoint().y - (top + lift + 3.0), 3.25 / 3.0);
            EXPECT_GE(top + lift + 13.0 - box.maxPoint().y, 3.25 / 3.0);
        }
        EXPECT_EQ(widths, 1);
    }
}

// A section whose differing columns hold bars only below mid-height has an upper grid of no
// row, its base line alone; the lower grid has a row a bar such a column holds there.
TEST_F(SkewColumnSections, AGridWithoutDifferingBarsIsItsBaseLine)
{
    CGLGZ_BtDraw draw;
    PrepareWithoutStrengthening(draw);
    CHLGZ_FaceInfo& face = model.GetMainFace();
    const int columns = face.GetBarColumnCount();
    ASSERT_GE(columns, 3);
    // Every column, and every column but the third.
    const CString all = ColumnText(columns, -1);
    const CString some = ColumnText(columns, 2);
    face.GetLBLSteel().SetColumnText(all);
    face.GetLTLSteel().SetColumnText(some);
    ASSERT_FALSE(face.GetLUMSteels().IsEmpty());
    CHLGZ_LUMSteel& straight = face.GetLUMSteels()[0];
    straight.SetColumnText(all);
    const int code = model.GetSectionPositions()[0];
    CHLGZ_PierSteelLayer& cut = draw.m_steelLayers[code];
    cut.aLayers.RemoveAll();
    const double h = geometry.dMiddleHeight;
    // Column 2 holds the bottom-plate bar and the bottom straight bar, and no bar over the middle.
    for (const auto& [bar, height] : { std::pair<const CHLGZ_BASSteel*, double> { &face.GetLBLSteel(), 60.0 },
             { &straight, 120.0 }, { &face.GetLTLSteel(), h - 60.0 } }) {
        CHLGZ_SteelLayer layer;
        layer.nBar = bar->GetTag();
        layer.dHeight = height;
        cut.aLayers.Add(layer);
    }
    MarkDrawn();
    AcGePoint3d origin(100.0, 100.0, 0.0);
    double depth = 0.0;
    draw.DrawColumnSection(origin, code, 0, depth);
    const double width = geometry.dWidth / draw.m_dSectionScale;
    double yTop = -1e300;
    double yBottom = 1e300;
    for (const Segment& l : LinesOn(L"02-结构"))
        if (std::fabs(l.a.y - l.b.y) < 1e-9 && std::fabs(std::fabs(l.a.x - l.b.x) - width) < 1e-6) {
            yTop = std::max(yTop, l.a.y);
            yBottom = std::min(yBottom, l.a.y);
        }
    const double gridLeft = origin.x - columns * 2.5 / 2.0;
    int upper = 0;
    int lower = 0;
    for (const Segment& s : LinesOn(L"08-标注"))
        if (std::fabs(s.a.y - s.b.y) < 1e-9 && std::fabs(std::min(s.a.x, s.b.x) - gridLeft) < 1e-6
            && std::fabs(std::max(s.a.x, s.b.x) - (gridLeft + columns * 2.5)) < 1e-6) {
            upper += s.a.y > yTop;
            lower += s.a.y < yBottom;
        }
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 3);
}

// An L-shaped section: its L part rises over the left face; the first two stirrups run up round
// it, marked with the numbers after the last mark, each the number the bar tables then give the
// stirrups over its columns, and a key row over the L part has a "1" in every end-face column
// but the first. The L section's first two stirrups span columns 1 to 11 and 1 to 3: two marks,
// though both start at column 1; a second stirrup over the first one's columns is the same mark.
// Only a stirrup whose bars stand under the L part (600 wide; the third bar 470 from the left
// face, the fourth 680, the fifth 890) rises round it; the others keep to the main part's top
// bars. Where neither of the two rises, the L part gets a stirrup of its own round every bar
// under it from the left face (columns 1 to 3), numbered after the tables' marks of the
// two: also when the first stirrup starts at column 2 (1890 wide), and round column 1 alone
// when the L part is 200 wide and only that bar stands under it. A stirrup rising round the L
// part reaches on to the L part's bars by its right face, the side cover inside it: 550 from the
// left face, 500 from column 1 (not 420 to column 3); 150 from the face of a 200 wide L part,
// 100 from column 1. By its left face likewise: rising round columns 2 to 3 (260 and 470 from the
// face) under a first stirrup that keeps to the main part, it reaches on to the bars 50 from the
// left face, 500 from one to the other (not 210 + 80 = 290 from column 2).
TEST_F(SkewColumnSections, TheLPartsStirrupsRunUpRoundItWithTheNumbersOfTheirMarks)
{
    const struct {
        const char* name;
        int firstStart;
        double firstWidth;
        int secondStart;
        int secondEnd;
        int secondOffset;
        double secondWidth;
        bool secondRoundLPart;
        int ownOffset;  // 0: the L part has no stirrup of its own
        double lWidth;  // 0: the design's
        double ownWidth;
    } cases[] = {
        { "1 to 3 after 1 to 11", 1, 2100.0, 1, 3, 2, 500.0, true, 0, 0.0, 0.0 },
        { "3 to 5 after 1 to 11", 1, 2100.0, 3, 5, 2, 420.0, false, 3, 0.0, 500.0 },
        { "1 to 11 again", 1, 2100.0, 1, 11, 1, 2100.0, false, 2, 0.0, 500.0 },
        { "3 to 5 after 2 to 11", 2, 1890.0, 3, 5, 2, 420.0, false, 3, 0.0, 500.0 },
        { "1 to 3 past a 200 wide L part", 1, 2100.0, 1, 3, 2, 420.0, false, 3, 200.0, 100.0 },
        { "2 to 3 after 1 to 11", 1, 2100.0, 2, 3, 2, 500.0, true, 0, 0.0, 0.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGLGZ_BtDraw draw;
        Prepare(draw, "l-section.glt", [&c](CHLGZ_PierInfo& pier, CBent_BasicGeometry& g) {
            auto& stirrups = pier.GetMainFace().GetStirrups();
            stirrups[0].SetStartColumn(c.firstStart);
            stirrups[1].SetStartColumn(c.secondStart);
            stirrups[1].SetEndColumn(c.secondEnd);
            if (c.lWidth > 0.0)
                g.dLWidth = c.lWidth;
        });
        FillColumnLengths(draw);
        draw.GroupBarShapes();
        const auto& stirrups = model.GetMainFace().GetStirrups();
        ASSERT_EQ(stirrups[0].GetStartColumn(), c.firstStart);
        ASSERT_EQ(stirrups[0].GetEndColumn(), 11);
        const int last = draw.m_steelCodes[draw.m_steelCodes.GetSize() - 1].nNumber;
        MarkDrawn();
        AcGePoint3d origin(100.0, 100.0, 0.0);
        double depth = 0.0;
        draw.DrawColumnSection(origin, model.GetSectionPositions()[0], 0, depth);
        std::vector<double> tops;
        std::vector<double> rights;
        std::vector<double> lefts;
        for (AcDbObjectId id : Drawn())
            if (ReadBack<AcDbPolyline> p(id); p && p->isClosed() && layerOf(id) == L"04-钢筋") {
                AcGePoint3d q;
                p->getPointAt(0, q);
                tops.push_back(q.y);
                lefts.push_back(q.x);
                p->getPointAt(1, q);
                rights.push_back(q.x);
            }
        ASSERT_EQ(tops.size(), c.ownOffset != 0 ? 3u : 2u);
        const double s2 = draw.m_dSectionScale;
        const double lh = geometry.dLHeight / s2;
        // A stirrup round the L part stands over its bars, lh over the section's top bars.
        double top = -1e9;
        for (const Segment& line : LinesOn(L"02-结构"))
            if (std::fabs(std::fabs(line.b.x - line.a.x) - geometry.dWidth / s2) < 1e-6)
                top = std::max(top, line.a.y);
        const double overTopBars = top - model.GetTopCover() / s2 + 0.4;
        // The stirrup rising round the L part stands 0.4 outside its right face's bars, the
        // outermost also 0.4 outside its left face's.
        double left = 1e9;
        for (const Segment& line : LinesOn(L"02-结构"))
            if (std::fabs(std::fabs(line.b.x - line.a.x) - geometry.dWidth / s2) < 1e-6)
                left = std::min({ left, line.a.x, line.b.x });
        const double lRight = left + (geometry.dLWidth - model.GetSideCover()) / s2 + 0.4;
        double outermost = 1e9;
        for (size_t i = 0; i < tops.size(); ++i)
            if (std::fabs(tops[i] - (overTopBars + lh)) < 1e-6) {
                EXPECT_NEAR(rights[i], lRight, 1e-6) << i;
                outermost = std::min(outermost, lefts[i]);
            }
        EXPECT_NEAR(outermost, left + model.GetSideCover() / s2 - 0.4, 1e-6);
        EXPECT_NEAR(tops[0], overTopBars, 1e-6);
        EXPECT_NEAR(tops[1], overTopBars + (c.secondRoundLPart ? lh : 0.0), 1e-6);
        if (c.ownOffset != 0) {
            EXPECT_NEAR(tops[2], overTopBars + lh, 1e-6);
        }
        const double highest = std::max(tops[0], tops[1]);
        std::vector<std::wstring> marks;
        int ones = 0;
        for (const Text& t : TextsDrawn()) {
            if (!t.text.empty() && t.text[0] == L'N')
                marks.push_back(t.text);
            ones += t.text == L"1" && t.at.y > highest ? 1 : 0;
        }
        ASSERT_GE(marks.size(), 2u);
        EXPECT_EQ(marks[0], L"N" + std::to_wstring(last + 1));
        EXPECT_EQ(marks[1], L"N" + std::to_wstring(last + c.secondOffset));
        if (c.ownOffset != 0) {
            ASSERT_GE(marks.size(), 3u);
            EXPECT_EQ(marks[2], L"N" + std::to_wstring(last + c.ownOffset));
        }
        EXPECT_GE(ones, model.GetEndFace().GetBarColumnCount() - 1);
        // The marks so numbered are those of stirrups as wide as the columns they name, and
        // outer diameters more.
        draw.m_dStirrupPositions.append(1.0);
        draw.DrawBarTables();
        const CHLGZ_MoreInfo& more = model.GetMoreInfo();
        const double outers = GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType())
            + GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
        auto widthOf = [&](int number) {
            const CHLGZ_SteelCode* mark = MarkNumbered(draw, number);
            return mark != nullptr && mark->aPoints.length() == 5 ? -mark->aPoints[1].x * draw.m_dScale : -1.0;
        };
        EXPECT_NEAR(widthOf(last + 1), c.firstWidth + outers, 1e-6);
        EXPECT_NEAR(widthOf(last + c.secondOffset), c.secondWidth + outers, 1e-6);
        if (c.ownOffset != 0) {
            EXPECT_NEAR(widthOf(last + c.ownOffset), c.ownWidth + outers, 1e-6);
        }
    }
}

// The heights of a section: its height 3 + 11 left of the left face, the levels of its bars
// in a chain 3 + 6 left of it from the bottom to the top (on over an L part's top); an L-shaped
// section's whole height 6 + 11 right of the right face and its L part's bars across its top.
TEST_F(SkewColumnSections, HeightsBesideTheFacesAndTheLPartsBarsOverIt)
{
    for (const char* example : { "square-two-columns.glt", "l-section.glt" }) {
        SCOPED_TRACE(example);
        CGLGZ_BtDraw draw;
        ASSERT_NO_FATAL_FAILURE(DrawFirstSection(draw, example));
        const AcGePoint3d origin(100.0, 100.0, 0.0);
        const double s2 = draw.m_dSectionScale;
        const double l = origin.x - geometry.dWidth / s2 / 2.0;
        const double r = origin.x + geometry.dWidth / s2 / 2.0;
        const double lh = geometry.dLHeight / s2;
        double top = -1e9;
        for (const Segment& line : LinesOn(L"02-结构"))
            if (std::fabs(std::fabs(line.b.x - line.a.x) - geometry.dWidth / s2) < 1e-6)
                top = std::max(top, line.a.y);
        const double bottom = top - geometry.dMiddleHeight / s2;
        bool height = false;
        bool whole = false;
        double chainLow = 1e9;
        double chainHigh = -1e9;
        int across = 0;
        for (AcDbObjectId id : Drawn()) {
            ReadBack<AcDbAlignedDimension> d(id);
            if (!d)
                continue;
            const AcGePoint3d a = d->xLine1Point();
            const AcGePoint3d b = d->xLine2Point();
            const double line = d->dimLinePoint().x;
            if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(line - (l - 14.0)) < 1e-6)
                height |= std::fabs(std::min(a.y, b.y) - bottom) < 1e-6 && std::fabs(std::max(a.y, b.y) - top) < 1e-6;
            if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(line - (l - 9.0)) < 1e-6) {
                chainLow = std::min({ chainLow, a.y, b.y });
                chainHigh = std::max({ chainHigh, a.y, b.y });
            }
            if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(line - (r + 17.0)) < 1e-6)
                whole |= std::fabs(std::min(a.y, b.y) - bottom) < 1e-6
                    && std::fabs(std::max(a.y, b.y) - (top + lh)) < 1e-6;
            if (std::fabs(a.y - b.y) < 1e-9 && std::fabs(d->dimLinePoint().y - (top + lh + 5.0)) < 1e-6)
                ++across;
        }
        EXPECT_TRUE(height);
        EXPECT_NEAR(chainLow, bottom, 1e-6);
        EXPECT_NEAR(chainHigh, top + lh, 1e-6);
        EXPECT_EQ(whole, lh > 0.0);
        EXPECT_EQ(across > 0, lh > 0.0);
    }
}

// The strengthening bars in the sections take the numbers reserved after the grouped marks: the
// edge columns' top bars first, the middle columns' next (the edge columns' when they are the
// same bars), the mid-span bottom bars last; a group the design lacks takes none.
TEST(SkewStrengtheningNumbers, FollowTheGroupedMarksInThePlansOrder)
{
    struct Case {
        int edgeSwitch, middleSwitch, sameAsEdge, bottomSwitch;
        int edge, middle, bottom;
    };
    const Case cases[] = {
        { 1, 1, 0, 1, 8, 9, 10 },
        { 1, 1, 1, 1, 8, 8, 9 },
        { 0, 1, 1, 0, 0, 8, 0 },
        { 0, 0, 0, 1, 0, 0, 8 },
    };
    CGLGZ_BtDraw draw;
    CHLGZ_PierInfo pier;
    draw.m_pDesign = &pier;
    for (int n = 1; n <= 7; ++n) {
        CHLGZ_SteelCode mark;
        mark.nNumber = n;
        draw.m_steelCodes.Add(mark);
    }
    draw.m_nGroupedMarks = 7;
    for (const Case& c : cases) {
        CHLGZ_ExtendSteel& steel = pier.GetExtendSteel();
        steel.SetEdgeTopSwitch(c.edgeSwitch);
        steel.SetMiddleTopSwitch(c.middleSwitch);
        steel.SetSameAsEdgeSwitch(c.sameAsEdge);
        steel.SetBottomSwitch(c.bottomSwitch);
        int edge = -1, middle = -1, bottom = -1;
        draw.StrengtheningMarkNumbers(edge, middle, bottom);
        EXPECT_EQ(edge, c.edge);
        EXPECT_EQ(middle, c.middle);
        EXPECT_EQ(bottom, c.bottom);
    }
}

// The view order: the marks grouped, one column section an entry of the section list, the
// elevation's side bars counted under their mark, and for an L-shaped section the
// stirrups appended by the bar tables; a rectangular section gets neither.
TEST_F(SkewSections, TheViewOrderGroupsDrawsTheSectionsAndTheTablesOfAnLSection)
{
    for (const char* example : { "l-section.glt", "square-two-columns.glt" }) {
        SCOPED_TRACE(example);
        app().docManager().newDocument();
        LoadAsTheRun(example);
        CGLGZ_BtDraw draw;
        AttachAsTheRun(draw);
        MarkDrawn();
        ASSERT_EQ(draw.Draw(0), 1);
        const bool l = geometry.dLHeight > 0.0;
        ASSERT_GT(draw.m_nGroupedMarks, 0);
        EXPECT_EQ(MarkNumbered(draw, 1)->nNumber, 1);
        EXPECT_EQ(draw.m_nExtraBarCount > 0, l);
        // The side bars' mark: the main part's rows and the L part's, with their mean length.
        const CHLGZ_SteelCode& sideBars = draw.m_steelCodes[draw.m_nGroupedMarks];
        EXPECT_GT(sideBars.nCount, l ? draw.m_nExtraBarCount : 0);
        EXPECT_NEAR(sideBars.dAverageLength, sideBars.dTotalLength / sideBars.nCount, 1e-9);
        EXPECT_GT(sideBars.dAverageLength, 0.0);
        EXPECT_EQ(draw.m_nStirrupMarks > 0, l);
        // After the closing marks come the plan's stirrup kinds, then the tables' stirrups.
        const int n = static_cast<int>(draw.m_steelCodes.GetSize());
        EXPECT_GE(n, draw.m_nGroupedMarks + 2 + draw.m_nStirrupMarks);
        for (int i = n - draw.m_nStirrupMarks; i < n; ++i)
            EXPECT_EQ(draw.m_steelCodes[i].nDiameter, model.GetMoreInfo().GetStirrupDiameter());
        int captions = 0;
        for (const Text& t : TextsDrawn())
            for (int i = 0; i < 9; ++i)
                captions += t.text == CGLGZ_CapDraw::ColumnSectionTitle(i) ? 1 : 0;
        EXPECT_EQ(captions, model.GetSectionPositions().length());
    }
}

// The entities drawn since the mark that reach past x: dimensions and lines by their points,
// weld marks by their middle, anything else (texts aside) by its left edge.
static int PastTheMiddle(const std::vector<AcDbObjectId>& ids, double x)
{
    int past = 0;
    for (AcDbObjectId id : ids) {
        if (id.isErased() || ReadBack<AcDbText>(id) || ReadBack<AcDbMText>(id))
            continue;
        if (ReadBack<AcDbAlignedDimension> d(id); d) {
            past += std::max(d->xLine1Point().x, d->xLine2Point().x) > x ? 1 : 0;
            continue;
        }
        if (ReadBack<AcDbLine> l(id); l) {
            past += std::max(l->startPoint().x, l->endPoint().x) > x ? 1 : 0;
            continue;
        }
        ReadBack<AcDbEntity> e(id);
        AcDbExtents ext;
        if (!e || e->getGeomExtents(ext) != Acad::eOk)
            continue;
        const bool mark = static_cast<bool>(ReadBack<AcDbBlockReference>(id));
        past += (mark ? (ext.minPoint().x + ext.maxPoint().x) / 2.0 : ext.minPoint().x) > x ? 1 : 0;
    }
    return past;
}

// A half drawing's skeleton detail ends at the middle: its dimensions and lines are brought back
// to it, the weld marks beyond it erased, the texts kept; a whole drawing's detail is left whole.
TEST_F(SkewSkeletonDetail, AHalfDrawingsDetailIsCutAtTheMiddle)
{
    CGLGZ_BtDraw draw;
    PrepareGrouped(draw, "square-two-columns.glt");
    ASSERT_EQ(draw.m_bHalfDrawing, 1);
    MarkDrawn();
    const size_t first = draw.ModelSpaceEntityCount();
    ASSERT_EQ(draw.DrawSkeletonDetail(draw.m_ptsSheetOrigins, AcGePoint3d::kOrigin), 1);
    const double limit = draw.m_dDetailMiddle + 0.05;
    const std::vector<AcDbObjectId> drawn = Drawn();
    const int pastBefore = PastTheMiddle(drawn, limit);
    ASSERT_GT(pastBefore, 0) << "the detail's welds and lengths run on past the middle";
    const size_t texts = TextsDrawn().size();
    // A whole drawing cuts nothing.
    draw.m_bHalfDrawing = 0;
    draw.ClipDetailAtMiddle(first);
    EXPECT_EQ(PastTheMiddle(drawn, limit), pastBefore);
    draw.m_bHalfDrawing = 1;
    draw.ClipDetailAtMiddle(first);
    EXPECT_EQ(PastTheMiddle(drawn, limit), 0);
    EXPECT_EQ(TextsDrawn().size(), texts);
    // The halved lengths are still there, ending at the middle.
    int halved = 0;
    for (AcDbObjectId id : Drawn())
        if (ReadBack<AcDbAlignedDimension> d(id); d && d->dimensionTextString().ends_with(L"/2")) {
            ++halved;
            EXPECT_NEAR(std::max(d->xLine1Point().x, d->xLine2Point().x), draw.m_dDetailMiddle, 1e-6);
        }
    EXPECT_GT(halved, 0);
}

// Every piece of a half detail's chains that ends on the middle is the half of a piece the
// middle halves, the weld gaps' chains over and under the cage as the bottom-plate bar's pieces:
// the square's upper weld gap by the middle reads "262/2" (its whole twin shows 262 there), not
// the bare half "131".
TEST_F(SkewSkeletonDetail, AHalfDrawingsChainsReadThePieceTheMiddleHalvesWhole)
{
    CGLGZ_BtDraw draw;
    DrawDetail(draw, "square-two-columns.glt", false);
    ASSERT_EQ(draw.m_bHalfDrawing, 1);
    std::set<std::wstring> halved;
    for (AcDbObjectId id : Drawn()) {
        ReadBack<AcDbAlignedDimension> d(id);
        if (!d || std::fabs(d->xLine1Point().y - d->xLine2Point().y) > 1e-9)
            continue;
        const double from = std::min(d->xLine1Point().x, d->xLine2Point().x);
        const double to = std::max(d->xLine1Point().x, d->xLine2Point().x);
        if (std::fabs(to - draw.m_dDetailMiddle) > 1e-6 || from > draw.m_dDetailMiddle - 1e-6)
            continue;
        const std::wstring text = d->dimensionTextString();
        EXPECT_TRUE(text.ends_with(L"/2")) << "a piece ending on the middle reads " << std::string(text.begin(), text.end());
        halved.insert(text);
    }
    EXPECT_EQ(halved.count(L"262/2"), 1u);
    EXPECT_EQ(halved.count(L"131"), 0u);
}

