// The cross sections "Ⅱ－Ⅱ" ... of the skew-section drawing: the outline (with its L part), the
// bars the cut meets as dots, the grids that tell in which bar columns each bar lies, the
// strengthening bars, the plate callouts, the width, the key of the stirrups and the side bars.
#include "CGLGZ_BtDraw.h"
#include "DrawingConstants.h"
#include "CGLGZ_CapDraw_ColumnSectionWork.h"

#include "BarColumnCodes.h"
#include "AcDbDatabase.h"
#include "AcDbHostApplicationServices.h"
#include "CException.h"
#include "MavUtils.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

// One skew cross section: the shared work and what this drawing adds to it.
struct CGLGZ_BtDraw::SkewSectionWork {
    ColumnSectionWork base;
    int support = 0;
    // The section's index in the design's list.
    int index = 0;
    // The strengthening rows of each column at the top and at the bottom, whether it has plate
    // bars of its own, and the most rows of a column.
    std::vector<int> columnTopRows;
    std::vector<int> columnBottomRows;
    std::vector<bool> ownBars;
    int topRows = 0;
    int bottomRows = 0;
    // The marks of the strengthening rows past a column's own, written in the cells hung from the
    // upper grid and stood on the lower one.
    CString topMark;
    CString bottomMark;
    // The L part's height (drawing units) and how much higher it puts the upper grid.
    double lHeight = 0.0;
    double lift = 0.0;
    // Every bar lies in the same columns; else the columns where the bars differ and the most
    // bars such a column holds above and below mid-height.
    bool uniform = true;
    std::vector<bool> alike;
    int upperCount = 0;
    int lowerCount = 0;
    // The grids: the cells the bars fill, the cells' width, their left edge, base lines and rows.
    std::vector<GridCell> cells;
    double cellWidth = 0.0;
    double gridLeft = 0.0;
    double upperBase = 0.0;
    double lowerBase = 0.0;
    int upperRows = 1;
    int lowerRows = 1;
};

namespace {

constexpr double kCellHeight = 3.0;
constexpr double kGridWidthFactor = 0.75;
// The width's line over the section's top (beyond the L part's lift), between the plate
// callout's line 3 over it and the upper grid's base 13 over it. At 9 the width's text
// (kDimensionTextBox high, 0.375 over its line) came to 0.75 under the grid's base, closer than a
// third of its height: the label pass set it off its line on a leader down through the plate
// callout, the leader through "2X21" and through the width's own "220". At 8 it keeps 1.375 from
// the grid and the callout's texts keep as much from its line.
constexpr double kWidthLine = 8.0;
// The chain of the L part's bars across its top has its line this far over the L part (its
// points 1 over it, its line 4 further), and the key row of its columns stands kOverDimensionText
// over that line: 3 over the L part, the row ran through the chain's line and its "1"s stood on
// it.
constexpr double kLBarsLine = 5.0;
// The stirrup key: brackets 1 deep, 0.3 outside the columns, the first 0.5 under the section.
constexpr double kKeyDepth = 1.0;
constexpr double kKeyReach = 0.3;
constexpr double kKeyTop = 0.5;
// The L part's stirrups stand this far outside its bars.
constexpr double kLStirrupGap = 0.4;
// The side bars' leaders: each runs to where a leader 2 long at 60 degrees from 0.3 + 0.3 + 0.2
// outside the outer columns ends; the leaders joined and run on 1.5, the mark 2 beyond, with a
// tick of 0.4 where they turn.
constexpr double kSideLeaderReach = 0.8;
constexpr double kSideLeader = 2.0;
constexpr double kSideLeaderAngle = -1.0471975511666667;
constexpr double kLeaderTail = 1.5;
constexpr double kLeaderGap = 2.0;
constexpr double kLeaderTick = 0.4;

} // namespace

int CGLGZ_BtDraw::DrawColumnSection(AcGePoint3d& origin, int support, int index, double& depth)
{
    m_drawnItems.BeginItem(ItemName(L"截面", index + 1));
    depth = 0.0;
    if (m_pDesign == nullptr || m_pGeometry == nullptr || m_dSectionScale <= 0.0)
        return 0;
    // The section's bars are those of the cut's record of bar layers, one a support number: a
    // number past the records names a cut the design has no bars for. Drawn without them, the
    // section would pass for one without bars; the run ends here instead.
    if (support < 0 || support >= m_steelLayers.GetSize())
        AfxThrowInvalidArgException();
    SkewSectionWork w;
    w.support = support;
    w.index = index;
    w.base.origin = origin;
    w.base.code = support;
    w.base.s2 = m_dSectionScale;
    // 1. - 2. Where the cut lies and the strengthening rows it shows.
    MeasureSkewSection(w);
    // 3. - 4. The section scale and the caption.
    DrawColumnSectionTitle(origin, index, w.base.s2);
    // 5. The outline; 6. - 8. the grids; 9. the bars; 10. the strengthening bars.
    DrawSectionOutline(w.base);
    DrawSkewSectionLPart(w);
    DrawSkewSectionGrids(w);
    DrawSkewSectionBars(w);
    DrawSkewSectionStrengthening(w);
    // 11. - 12. The plate callouts and the width.
    DrawSkewSectionCallouts(w);
    // 13. The key of the stirrups and the stirrups round their bars; 14. the L part's stirrups;
    // 15. the side bars.
    DrawStirrupKey(w);
    DrawSkewSectionStirrups(w);
    DrawLPartStirrups(w);
    DrawSkewSectionSideBars(w);
    // 16. The further callouts and the heights.
    DrawSkewSectionHeights(w);
    return 0;
}

void CGLGZ_BtDraw::MeasureSkewSection(SkewSectionWork& w)
{
    ColumnSectionWork& b = w.base;
    const CBent_BasicGeometry& g = *m_pGeometry;
    const int columns = m_pDesign->GetMainFace().GetBarColumnCount();
    // 1. The cut; 2. the most strengthening rows over the columns.
    b.cut = ClassifyColumnSection(w.support);
    const CHLGZ_ExtendSteel& steel = m_pDesign->GetExtendSteel();
    for (int c = 0; c < columns; ++c) {
        int top = 0;
        int bottom = 0;
        CountStrengtheningRows(c, b.cut, top, bottom);
        w.columnTopRows.push_back(top);
        w.columnBottomRows.push_back(bottom);
        w.ownBars.push_back(c < steel.GetCodeCount() && IsStrengthenedCode(steel.GetCodeAt(c)));
        w.topRows = std::max(w.topRows, top);
        w.bottomRows = std::max(w.bottomRows, bottom);
    }
    int edge = 0;
    int middleNumber = 0;
    int bottomNumber = 0;
    StrengtheningMarkNumbers(edge, middleNumber, bottomNumber);
    w.topMark.Format(L"%d", b.cut.endColumn ? edge : middleNumber);
    w.bottomMark.Format(L"%d", bottomNumber);
    // 7. The bars and whether they all lie in the same columns.
    CollectSectionBars(b);
    CollectSectionStrengthening(b);
    const double middle = g.dMiddleHeight / 2.0;
    w.alike.assign(static_cast<size_t>(columns), true);
    for (const ColumnSectionWork::Bar& bar : b.bars)
        if (bar.columns != b.bars.front().columns)
            w.uniform = false;
    if (!w.uniform) {
        for (int c = 0; c < columns; ++c) {
            for (const ColumnSectionWork::Bar& bar : b.bars)
                if (b.In(bar, c) != b.In(b.bars.front(), c))
                    w.alike[static_cast<size_t>(c)] = false;
            if (w.alike[static_cast<size_t>(c)])
                continue;
            int upper = 0;
            int lower = 0;
            for (const ColumnSectionWork::Bar& bar : b.bars)
                if (b.In(bar, c))
                    ++(bar.height > middle ? upper : lower);
            w.upperCount = std::max(w.upperCount, upper);
            w.lowerCount = std::max(w.lowerCount, lower);
        }
    }
    // 5. The outline under the caption, lowered by the L part and the strengthening rows, and
    // by the further rows of the upper grid, which would otherwise reach the caption's scale.
    // A grid of the columns that differ has a row a bar such a column holds, none when it holds
    // none there.
    w.upperRows = w.uniform ? 1 : w.upperCount;
    w.lowerRows = w.uniform ? 1 : w.lowerCount;
    w.lHeight = LPartHeight() / b.s2;
    w.lift = w.lHeight > 0.0 ? w.lHeight + 13.0 : 0.0;
    b.top = b.origin.y - (w.lift + (w.topRows - 2) * kCellHeight + 25.0) - (w.lHeight > 0.0 ? 3.0 : 0.0)
        - kCellHeight * std::max(w.upperRows - 1, 0);
    w.upperBase = b.top + w.lift + 13.0 + (w.topRows >= 2 ? kCellHeight * (w.topRows - 1) : 0.0);
    b.bottom = b.top - g.dMiddleHeight / b.s2;
    b.left = b.origin.x - g.dWidth / b.s2 / 2.0;
    b.right = b.origin.x + g.dWidth / b.s2 / 2.0;
    // 6. The bar columns.
    b.xs = ColumnSectionXs(b.left);
    // 8. The grids above and below, their cells wide enough for their texts.
    w.cells = SkewGridCells(w);
    w.cellWidth = ArrangementCellWidth(SkewGridTexts(w));
    w.gridLeft = b.origin.x - columns * w.cellWidth / 2.0;
    w.lowerBase = b.bottom - 11.0 - (w.bottomRows > 1 ? kCellHeight * (w.bottomRows - 1) : 0.0);
}

// What the grids hold: the bars' letters and marks, the marks of the cells hung from the upper
// grid and stood on the lower one, and "1" and "2" over the columns with plate bars of their own.
std::vector<CString> CGLGZ_BtDraw::SkewGridTexts(const SkewSectionWork& w)
{
    std::vector<CString> texts { L"1", L"2" };
    for (const GridCell& cell : w.cells)
        texts.push_back(cell.text);
    for (size_t c = 0; c < w.ownBars.size(); ++c) {
        const int own = w.ownBars[c] ? 1 : 0;
        if (w.columnTopRows[c] > own)
            texts.push_back(w.topMark);
        if (w.columnBottomRows[c] > own)
            texts.push_back(w.bottomMark);
    }
    return texts;
}

// The L part rises over the left face by its height, as wide as the design gives it.
void CGLGZ_BtDraw::DrawSkewSectionLPart(const SkewSectionWork& w)
{
    if (w.lHeight <= 0.0)
        return;
    const ColumnSectionWork& b = w.base;
    const double right = std::min(b.left + m_pGeometry->dLWidth / b.s2, b.right);
    MavUtils::selectLayer(L"02-结构");
    DrawLine(At(b.left, b.top), At(b.left, b.top + w.lHeight));
    DrawLine(At(b.left, b.top + w.lHeight), At(right, b.top + w.lHeight));
    DrawLine(At(right, b.top + w.lHeight), At(right, b.top));
}

void CGLGZ_BtDraw::WriteGridText(const AcGePoint3d& at, const CString& text)
{
    if (text.IsEmpty())
        return;
    MavUtils::selectLayer(L"08-标注");
    AcDbObjectId id;
    m_entityLib.createText(at, text, L"DM", m_dLabelHeight, kGridWidthFactor, 0.0, id);
    m_idsCellTexts.append(id);
}

void CGLGZ_BtDraw::DrawSkewSectionGrids(const SkewSectionWork& w)
{
    const int columns = w.base.xs.length();
    DrawArrangementGrid(w.gridLeft, w.upperBase, columns, w.upperRows, 1, w.cellWidth);
    DrawArrangementGrid(w.gridLeft, w.lowerBase, columns, w.lowerRows, 0, w.cellWidth);
    // A grid without rows is its base line alone.
    MavUtils::selectLayer(L"08-标注");
    for (const auto& [rows, base] : { std::pair<int, double>(w.upperRows, w.upperBase), { w.lowerRows, w.lowerBase } })
        if (rows == 0 && columns > 0)
            DrawLine(At(w.gridLeft, base), At(w.gridLeft + columns * w.cellWidth, base));
}

// 9. A dot in every column a bar lies in, and its letter or its mark in the grids.
void CGLGZ_BtDraw::DrawSkewSectionBars(const SkewSectionWork& w)
{
    const ColumnSectionWork& b = w.base;
    MavUtils::selectLayer(L"04-钢筋");
    for (const ColumnSectionWork::Bar& bar : b.bars)
        for (int m = 0; m < b.xs.length(); ++m)
            if (b.In(bar, m))
                DrawSolidDot(At(b.xs[m], b.Y(bar.height)), kDotRadius);
    for (const GridCell& cell : w.cells)
        WriteGridText(ArrangementCell(w.gridLeft, cell.upper ? w.upperBase : w.lowerBase, cell.column, cell.row,
                          cell.upper ? 1 : 0, w.cellWidth),
            cell.text);
}

// The cells the bars fill in the grids: "A" where the columns agree, the bar's mark where they
// differ; none where the rules give none.
std::vector<CGLGZ_BtDraw::GridCell> CGLGZ_BtDraw::SkewGridCells(const SkewSectionWork& w)
{
    const ColumnSectionWork& b = w.base;
    const double middle = m_pGeometry->dMiddleHeight / 2.0;
    const int entries = static_cast<int>(b.bars.size());
    std::vector<GridCell> cells;
    int upperMet = 0;
    for (int e = 0; e < entries; ++e) {
        const ColumnSectionWork::Bar& bar = b.bars[static_cast<size_t>(e)];
        const bool upper = bar.height > middle;
        const CHLGZ_BASSteel* record = FindBarByNumber(bar.number);
        const CString label = record != nullptr ? record->GetFirstMarkText() : CString();
        for (int m = 0; m < b.xs.length(); ++m) {
            if (!b.In(bar, m))
                continue;
            int row = -1;
            CString text = L"A";
            if (w.uniform) {
                row = (upper ? upperMet == 0 : e == 0) ? 0 : -1;
            } else if (!w.alike[static_cast<size_t>(m)]) {
                text = label;
                row = upper ? e + w.upperCount - entries : e;
            } else {
                row = upper ? (upperMet == w.upperCount - 1 ? w.upperCount - 1 : -1) : (e == 0 ? 0 : -1);
            }
            const int rows = upper ? w.upperRows : w.lowerRows;
            if (row >= 0 && row < rows)
                cells.push_back({ upper, m, row, text });
        }
        if (upper)
            ++upperMet;
    }
    return cells;
}

// 10. The strengthening dots; "1" and "2" over the columns with plate bars of their own, and
// the marks of the further rows in cells hung under the upper grid and stood on the lower one.
void CGLGZ_BtDraw::DrawSkewSectionStrengthening(const SkewSectionWork& w)
{
    const ColumnSectionWork& b = w.base;
    MavUtils::selectLayer(L"04-钢筋");
    for (const ColumnSectionWork::Dot& dot : b.strengthening)
        if (dot.column < b.xs.length())
            DrawSolidDot(At(b.xs[dot.column], b.Y(dot.height)), kDotRadius);
    for (size_t c = 0; c < w.ownBars.size(); ++c) {
        const int own = w.ownBars[c] ? 1 : 0;
        const int top = w.columnTopRows[c];
        const int bottom = w.columnBottomRows[c];
        const double x = w.gridLeft + (static_cast<double>(c) + 0.5) * w.cellWidth;
        if (own && top + bottom > 0) {
            WriteGridText(At(x, w.upperBase + 1.5), L"1");
            WriteGridText(At(x, w.lowerBase - 1.5), L"2");
        }
        for (int k = 0; k < top - own; ++k) {
            const double cellTop = w.upperBase - kCellHeight * k;
            DrawCellFrame(x, cellTop, cellTop - kCellHeight, w.cellWidth);
            WriteGridText(At(x, cellTop - kCellHeight / 2.0), w.topMark);
        }
        for (int k = 0; k < bottom - own; ++k) {
            const double cellTop = w.lowerBase + kCellHeight * (k + 1);
            DrawCellFrame(x, cellTop, cellTop - kCellHeight, w.cellWidth);
            WriteGridText(At(x, cellTop - kCellHeight / 2.0), w.bottomMark);
        }
    }
}

// A cell round the middle x: its top and its two sides.
void CGLGZ_BtDraw::DrawCellFrame(double x, double top, double bottom, double width)
{
    MavUtils::selectLayer(L"08-标注");
    const double l = x - width / 2.0;
    const double r = x + width / 2.0;
    DrawLine(At(l, top), At(r, top));
    DrawLine(At(l, top), At(l, bottom));
    DrawLine(At(r, top), At(r, bottom));
}

// 11. The plate callouts through the columns that differ from their neighbours: removed,
// strengthened, at a support with further bars over an end or a middle support, between
// supports with further bars in the span; 12. the width over the top.
void CGLGZ_BtDraw::DrawSkewSectionCallouts(const SkewSectionWork& w)
{
    const ColumnSectionWork& b = w.base;
    const CHLGZ_ExtendSteel& steel = m_pDesign->GetExtendSteel();
    AcGePoint2dArray top;
    AcGePoint2dArray bottom;
    top.append(AcGePoint2d(b.left, b.top));
    bottom.append(AcGePoint2d(b.left, b.bottom));
    for (int c = 0; c < b.xs.length(); ++c) {
        const bool removed = c < m_bSkeletonColumn.length() && m_bSkeletonColumn[c];
        const int code = c < steel.GetCodeCount() ? steel.GetCodeAt(c) : 0;
        const bool own = IsStrengthenedCode(code) != 0;
        // A digit whose switch is off stands for no bar (see CountStrengtheningRows): it calls
        // for no callout either.
        const bool topRows = b.cut.atColumn
            && ((steel.GetEdgeTopSwitch() && GetCodeDigit(code, TRUE) >= 1)
                || (steel.GetMiddleTopSwitch() && GetCodeDigit(code, FALSE) >= 1));
        const bool bottomRows = !b.cut.atColumn && steel.GetBottomSwitch() && GetCodeUnits(code) >= 1;
        if (removed || own || topRows)
            top.append(AcGePoint2d(b.xs[c], b.top));
        if (removed || own || bottomRows)
            bottom.append(AcGePoint2d(b.xs[c], b.bottom));
    }
    top.append(AcGePoint2d(b.right, b.top));
    bottom.append(AcGePoint2d(b.right, b.bottom));
    const AcDbHandle from = acdbHostApplicationServices()->workingDatabase()->handseed();
    DrawRebarCallout2d(top, w.lift, 3.0, 1, 11, nullptr, 1);
    SetSectionChainInOrder(DimensionsSince(from));
    const AcDbHandle fromBottom = acdbHostApplicationServices()->workingDatabase()->handseed();
    DrawRebarCallout2d(bottom, -6.0, -3.0, 1, 11, nullptr, 1);
    SetSectionChainInOrder(DimensionsSince(fromBottom));
    MavUtils::selectLayer(L"08-标注");
    DrawDimension(At(b.right, b.top), At(b.left, b.top), w.lift, kWidthLine);
}

// 13. Every stirrup of the main face as a bracket under its columns, placed greedily level by
// level: a stirrup goes on a level when it starts right of the last one placed there.
void CGLGZ_BtDraw::DrawStirrupKey(const SkewSectionWork& w)
{
    const ColumnSectionWork& b = w.base;
    const auto& stirrups = m_pDesign->GetMainFace().GetStirrups();
    const int columns = b.xs.length();
    std::vector<int> los;
    std::vector<int> his;
    for (INT_PTR i = 0; i < stirrups.GetSize(); ++i) {
        int lo = stirrups[i].GetStartColumn();
        int hi = stirrups[i].GetEndColumn();
        // A single leg stands at the one column it names.
        if (lo == -1)
            lo = hi;
        if (hi == -1)
            hi = lo;
        if (lo > hi)
            std::swap(lo, hi);
        // A stirrup naming no column of the section has no bracket.
        if (lo < 1 || hi > columns) {
            los.push_back(0);
            his.push_back(-1);
            continue;
        }
        los.push_back(lo - 1);
        his.push_back(hi - 1);
    }
    std::vector<bool> placed(los.size(), false);
    for (size_t i = 0; i < los.size(); ++i)
        placed[i] = his[i] < 0;
    MavUtils::selectLayer(L"08-标注");
    double y = b.bottom - kKeyTop;
    while (std::find(placed.begin(), placed.end(), false) != placed.end()) {
        int lastEnd = -1;
        for (size_t i = 0; i < los.size(); ++i) {
            if (placed[i] || los[i] <= lastEnd)
                continue;
            const double l = b.xs[los[i]] - kKeyReach;
            const double r = b.xs[his[i]] + kKeyReach;
            DrawLine(At(l, y), At(l, y - kKeyDepth));
            DrawLine(At(l, y - kKeyDepth), At(r, y - kKeyDepth));
            DrawLine(At(r, y - kKeyDepth), At(r, y));
            placed[i] = true;
            lastEnd = his[i];
        }
        y -= kKeyDepth;
    }
}

// The stirrups of the main face round their bars (the L part's own first two are drawn with the
// L part), each kind's mark upright on the right leg of its first stirrup, or on the left one
// where an earlier mark stands at that column. The section writes a mark for each stirrup kind:
// without the stirrups drawn, those marks would stand among the bars' dots naming nothing the
// reader can see (the key under the section gives only the columns each stirrup spans), as the
// L part's two, drawn, are named on their sides.
void CGLGZ_BtDraw::DrawSkewSectionStirrups(SkewSectionWork& w)
{
    const size_t first = w.lHeight > 0.0 ? 2 : 0;
    auto recordOf = [this](int stirrup) { return PlanStirrupRecord(stirrup); };
    const std::vector<int> marked = LPartMarkedColumns(w);
    for (const MarkedStirrup& m : FirstStirrupOfEachKind(DrawSectionStirrupShapes(w.base, first), recordOf, marked)) {
        const SectionStirrupShape& shape = m.shape;
        m_sectionStirrupAnchors.push_back(
            { At(m.left ? shape.xL : shape.xR, (shape.yT + shape.yB) / 2.0), shape.stirrup, w.index, m.left ? 1 : 0 });
    }
}

// The second L-part stirrup shares the first one's number only where the tables give it no mark
// of its own: a second stirrup over other columns than the first, with the first not repeated,
// is scheduled under the next number, whatever column it starts at.
int CGLGZ_BtDraw::LPartStirrupOffset(int stirrup, bool sameStart) const
{
    if (stirrup == 0)
        return 1;
    const StirrupArrangement a = MeasureStirrupArrangement();
    if (a.repeats == 0 && a.hasSecond)
        return 2;
    return sameStart ? 1 : 2;
}

// 14. The first two stirrups of the section run up round the L part's bars, from over its
// top bars down to under the bottom bars (one reaching past the L part keeps to the main
// part, from over its top bars), marked with the numbers the bar tables give them
// after the last mark (one number where the tables give the second no mark of its own, see
// LPartStirrupOffset); where both reach past the L part, the L part's own stirrup round the
// columns under it, under the tables' next number; a key row over the L part, a cell an
// end-face column.
void CGLGZ_BtDraw::DrawLPartStirrups(SkewSectionWork& w)
{
    if (w.lHeight <= 0.0)
        return;
    const ColumnSectionWork& b = w.base;
    const double mainTop = b.top - m_pDesign->GetTopCover() / b.s2 + kLStirrupGap;
    const int last = NextMarkNumber() - 1;
    for (const LPartStirrupSpan& s : LPartStirrupSpans(b.xs.length())) {
        const double top = mainTop + (s.upstand || RunsRoundLPart(s.lo, s.hi) ? w.lHeight : 0.0);
        DrawLPartStirrup(w, s.lo, s.hi, top, last + s.markOffset);
    }
    const int lColumns = m_pDesign->GetEndFace().GetBarColumnCount();
    if (lColumns <= 0)
        return;
    const double y = b.top + w.lHeight + kLBarsLine + kOverDimensionText;
    DrawArrangementGrid(w.gridLeft, y, lColumns, 1, 1, w.cellWidth);
    for (int c = 1; c < lColumns; ++c)
        WriteGridText(ArrangementCell(w.gridLeft, y, c, 0, 1, w.cellWidth), L"1");
}

// The bar columns (1-based) of one of the L part's first two stirrups, a single leg's at both
// ends; false where it names none of the section's columns.
bool CGLGZ_BtDraw::LPartStirrupColumns(const CHLGZ_PAFSteel& stirrup, int columns, int& lo, int& hi)
{
    lo = std::min(stirrup.GetStartColumn(), stirrup.GetEndColumn());
    hi = std::max(stirrup.GetStartColumn(), stirrup.GetEndColumn());
    if (lo < 1)
        lo = hi;
    return lo >= 1 && hi <= columns;
}

// The L part's stirrups in a section of the given bar columns: the main face's first two (the
// second one starting where the first does takes the next mark), then the one round the
// upstand's columns, each with its mark's offset from the tables' last number.
std::vector<CGLGZ_BtDraw::LPartStirrupSpan> CGLGZ_BtDraw::LPartStirrupSpans(int columns) const
{
    std::vector<LPartStirrupSpan> spans;
    const auto& stirrups = m_pDesign->GetMainFace().GetStirrups();
    int firstStart = -1;
    for (INT_PTR i = 0; i < stirrups.GetSize() && i < 2; ++i) {
        int lo = 0;
        int hi = 0;
        if (!LPartStirrupColumns(stirrups[i], columns, lo, hi))
            continue;
        spans.push_back({ lo, hi, false, LPartStirrupOffset(static_cast<int>(i), lo == firstStart) });
        if (i == 0)
            firstStart = lo;
    }
    const StirrupArrangement a = MeasureStirrupArrangement();
    if (a.hasUpstand && a.upstand[1] <= columns)
        spans.push_back({ a.upstand[0], a.upstand[1], true, SectionStirrupMarks(a) });
    return spans;
}

// Whether an L part's stirrup round columns lo to hi has its mark at its right leg's middle: it
// does unless it reaches on to the L part's bars.
bool CGLGZ_BtDraw::LPartMarkAtRightLegsMiddle(int lo, int hi) const
{
    double left = 0.0;
    double right = 0.0;
    LPartStirrupReach(lo, hi, left, right);
    return right <= 0.0;
}

// The columns (0-based) at whose right leg an L part's stirrup has its mark, at the leg's middle:
// a stirrup kind's mark there goes on its own left leg, as after an earlier mark at that column,
// rather than onto that one (a stirrup over the L cap's columns 8 to 11 put its "N24" on the
// first L part stirrup's "N28", and the label pass slid it up onto the section's top face).
std::vector<int> CGLGZ_BtDraw::LPartMarkedColumns(const SkewSectionWork& w) const
{
    std::vector<int> marked;
    if (w.lHeight <= 0.0)
        return marked;
    for (const LPartStirrupSpan& s : LPartStirrupSpans(w.base.xs.length()))
        if (LPartMarkAtRightLegsMiddle(s.lo, s.hi))
            marked.push_back(s.hi - 1);
    return marked;
}

// One stirrup round bar columns lo to hi (rising round the L part, round its bars too), from
// under the bottom bars up to the top given, and its mark at the middle of its right side.
void CGLGZ_BtDraw::DrawLPartStirrup(SkewSectionWork& w, int lo, int hi, double top, int number)
{
    ColumnSectionWork& b = w.base;
    const double bottom = b.bottom + m_pDesign->GetBottomCover() / b.s2 - kLStirrupGap;
    double left = 0.0;
    double right = 0.0;
    LPartStirrupReach(lo, hi, left, right);
    const double l = b.xs[lo - 1] - kLStirrupGap - left / b.s2;
    const double r = b.xs[hi - 1] + kLStirrupGap + right / b.s2;
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : { At(l, top), At(r, top), At(r, bottom), At(l, bottom) })
        points.append(p);
    MavUtils::selectLayer(L"04-钢筋");
    AcDbObjectId id;
    m_entityLib.createPolyline(points, true, id);
    b.NoteStirrupLegs(lo - 1, hi - 1, l, r);
    CString text;
    text.Format(L"N%d", number);
    AcDbObjectId textId;
    // Reaching on to the L part's bars, the right leg stands just past the leg of the stirrup
    // nested at its last column: the mark goes outside it, where the room runs to the next
    // column, and halfway up from the section's middle, clear of the mark a stirrup over that
    // next column has at its own middle.
    if (LPartMarkAtRightLegsMiddle(lo, hi))
        AddLabelText(textId, At(r, (top + bottom) / 2.0), text, 0, kQuarterTurn, 0);
    else
        AddLabelText(textId, At(r, (top + (b.top + b.bottom) / 2.0) / 2.0), text, 1, kQuarterTurn, 0);
}

// The chain of levels stands 3 + 6 left of the left face, the section's height 3 + 11 left of
// it; an L-shaped section's whole height 6 + 11 right of the right face, and the L part's bars'
// chain 1 + 4 above its top. A rectangular section has neither: it has no L part, and its whole
// height is the height on the left, which a drawing dimensions once. There is no further chain of
// levels, and no chain 9 over a row of points: a chain of levels stands left of its points, so a
// second one at the same 3 + 6 would stand on this one, or inside the concrete by the right face;
// and each row across already has its chain (the plates' over the top and under the bottom, the
// L part's bars), a chain 9 over the top standing on the width's line, whose place that is, and
// one under the plate callouts running through the grids' cells: numbers on numbers.
void CGLGZ_BtDraw::DrawSkewSectionHeights(const SkewSectionWork& w)
{
    const ColumnSectionWork& b = w.base;
    MavUtils::selectLayer(L"08-标注");
    // The main part's levels: its bottom, the lowest and the highest bar, the side-bar rows
    // between them, its top (the layers of a plate's bars stand too close to be told apart).
    std::vector<double> levels { b.bottom, b.top };
    if (!b.bars.empty()) {
        auto [low, high] = std::minmax_element(b.bars.begin(), b.bars.end(),
            [](const ColumnSectionWork::Bar& x, const ColumnSectionWork::Bar& y) { return x.height < y.height; });
        levels.push_back(b.Y(low->height));
        levels.push_back(b.Y(high->height));
    }
    const AcGeDoubleArray sides = SideBarYs(b.top);
    for (int i = 0; i < sides.length(); ++i)
        levels.push_back(sides[i]);
    // An L part's levels run on over the main part's top in the same chain: its side-bar rows,
    // its top bar under its top, its top. As a second chain of its own on the same line, both
    // chains' end texts are moved off their ends (the code's first and last): the two at the
    // main part's top would leave their pieces and crowd the L part's texts.
    const double lTop = b.top + w.lHeight;
    if (w.lHeight > 0.0) {
        const double cover = m_pDesign->GetTopCover() / b.s2;
        const double spacing = m_pDesign->GetMoreInfo().GetSideBarSpacing() / b.s2;
        for (double y = lTop - cover - spacing; spacing > 0.0 && y > b.top + 1e-6; y -= spacing)
            levels.push_back(y);
        levels.push_back(lTop - cover);
        levels.push_back(lTop);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end(), [](double a, double c) { return std::fabs(a - c) < 1e-6; }),
        levels.end());
    AcGePoint2dArray points;
    for (double y : levels)
        points.append(AcGePoint2d(b.left, y));
    DrawRebarCallout2d(points, -3.0, -6.0, 0, 11, nullptr, 0);
    DrawDimension(At(b.left, b.bottom), At(b.left, b.top), -3.0, -11.0);
    if (w.lHeight <= 0.0)
        return;
    // The whole height of an L-shaped section, and the L part's bars across its top (its side
    // bars at the side cover inside either face).
    DrawDimension(At(b.right, b.bottom), At(b.right, lTop), 6.0, 11.0);
    const double right = std::min(b.left + m_pGeometry->dLWidth / b.s2, b.right);
    const double inset = m_pDesign->GetSideCover() / b.s2;
    AcGePoint2dArray across;
    for (double x : { b.left, b.left + inset, right - inset, right })
        across.append(AcGePoint2d(x, b.top));
    // The last text stays over its short run, under the key row's first (empty) cell.
    const AcGePoint2d last = across.last();
    DrawRebarCallout2d(across, w.lHeight + 1.0, 4.0, 1, 11, &last, 1);
}

// The L part lifts the outline by its height, 13 and 3 more, and the whole section stands that
// much further down from its origin: measured as a rectangular one, an L-shaped section would
// be given too little room and reach down onto the views or details the layout sets under it.
double CGLGZ_BtDraw::ColumnSectionRise() const
{
    return IsLSection() ? LPartHeight() / m_dSectionScale + 13.0 + 3.0 : 0.0;
}

// 15. Each face's side bars from under the top-plate bar down by the side spacings (an L part's
// from under its top bar by the nominal spacing), led out and joined to the side bars' mark.
// Across the section they stand inside the leg of the stirrups at their face (SideBarX), not
// 0.3 + 0.3 + 0.2 outside the outer columns: the stirrups stand 0.3 + 0.1 outside those columns,
// so that reach put every side bar outside its stirrup, between the leg and the concrete's face.
// The leaders still end where they would from there: led 2 out of a dot the reach further in,
// they would end at the face or inside it at a cover of a unit or so, and their joining line
// would run along the face.
void CGLGZ_BtDraw::DrawSkewSectionSideBars(const SkewSectionWork& w)
{
    const ColumnSectionWork& b = w.base;
    if (b.xs.isEmpty())
        return;
    const CString mark = SideBarMarkText();
    const int last = b.xs.length() - 1;
    DrawSideBarFace(SideBarYs(b.top), SideBarX(b, 0), b.xs[0] - kSideLeaderReach, -1, mark);
    DrawSideBarFace(SideBarYs(b.top), SideBarX(b, 1), b.xs[last] + kSideLeaderReach, 1, mark);
    if (w.lHeight <= 0.0)
        return;
    // The L part's top bar under its top, by the cap's face: the elevation draws its line and the
    // table counts it, so the sections show it too.
    const double right = std::min(b.left + m_pGeometry->dLWidth / b.s2, b.right);
    const double inset = m_pDesign->GetSideCover() / b.s2;
    const double topBar = b.top + w.lHeight - m_pDesign->GetTopCover() / b.s2;
    MavUtils::selectLayer(L"04-钢筋");
    DrawSolidDot(At(b.left + inset, topBar), kDotRadius);
    // The L part's side bars stand on both its faces, over the main part's top.
    const double spacing = m_pDesign->GetMoreInfo().GetSideBarSpacing() / b.s2;
    if (spacing <= 0.0)
        return;
    AcGeDoubleArray ys;
    for (double y = topBar - spacing; y > b.top + 1e-6; y -= spacing)
        ys.append(y);
    // Dots alone on both faces: they are counted under the side bars' mark the main part's faces
    // lead to.
    MavUtils::selectLayer(L"04-钢筋");
    for (int i = 0; i < ys.length(); ++i) {
        DrawSolidDot(At(b.left + inset, ys[i]), kDotRadius);
        DrawSolidDot(At(right - inset, ys[i]), kDotRadius);
    }
}

// One face: a dot a level at x, a leader from each to the end of one 2 out of leaderX at its
// level, the leaders joined (the lowest first) and the mark at the end.
void CGLGZ_BtDraw::DrawSideBarFace(
    const AcGeDoubleArray& ys, double x, double leaderX, int side, const CString& mark)
{
    if (ys.isEmpty())
        return;
    AcGePoint3dArray tips;
    for (int i = 0; i < ys.length(); ++i) {
        const AcGePoint3d dot = At(x, ys[i]);
        MavUtils::selectLayer(L"04-钢筋");
        DrawSolidDot(dot, kDotRadius);
        // Each leader turns by the leader angle from the line running out of its face: up and
        // out of the left face, down and out of the right one.
        const AcGePoint3d from = At(leaderX, ys[i]);
        const AcGePoint3d toward = At(leaderX + side, ys[i]);
        const AcGePoint3d tip = PointAlongRotatedLine(from, toward, kSideLeader, kSideLeaderAngle);
        MavUtils::selectLayer(L"08-标注");
        DrawLine(dot, tip);
        tips.append(tip);
    }
    tips.reverse();
    AcGePoint3d end;
    BuildLeader(end, tips, 0, kLeaderTail, kLeaderGap, kLeaderTick, side);
    if (mark.IsEmpty())
        return;
    AcDbObjectId id;
    m_entityLib.createText(end, mark, L"DM", m_dLabelHeight, m_dWidthFactor, 0.0, id);
}

// The leader joins the points from the start on, then runs on the tail along the last point's
// level out of the face (side -1 left, 1 right), with a tick where it turns; the end lies the
// gap and half the text room beyond.
AcGePoint3d CGLGZ_BtDraw::BuildLeader(
    AcGePoint3d& end, const AcGePoint3dArray& points, int start, double tail, double gap, double tick, int side)
{
    if (start < 0 || start >= points.length()) {
        end = AcGePoint3d::kOrigin;
        return end;
    }
    MavUtils::selectLayer(L"08-标注");
    AcGePoint3dArray line;
    for (int i = start; i < points.length(); ++i)
        line.append(points[i]);
    const AcGePoint3d turn = line.last();
    const AcGePoint3d tailEnd = At(turn.x + side * tail, turn.y);
    line.append(tailEnd);
    AcDbObjectId id;
    m_entityLib.createPolyline(line, false, id);
    DrawLine(At(turn.x, turn.y - tick / 2.0), At(turn.x, turn.y + tick / 2.0));
    end = At(tailEnd.x + side * gap, tailEnd.y);
    return end;
}

// The stirrup marks of the sections, written once every mark is numbered: each stirrup kind of
// the plan "N" and its mark, upright.
void CGLGZ_BtDraw::WriteSectionStirrupMarks()
{
    for (const SectionStirrupAnchor& anchor : m_sectionStirrupAnchors) {
        const int record = PlanStirrupRecord(anchor.stirrup);
        if (record < 0)
            continue;
        CString text;
        text.Format(L"N%s", m_steelCodes[record].FormatMark().GetString());
        m_drawnItems.BeginItem(ItemName(L"截面", anchor.section + 1));
        AcDbObjectId id;
        AddLabelText(id, anchor.at, text, anchor.align, kQuarterTurn, 0);
    }
    m_sectionStirrupAnchors.clear();
}
