// The column sections "Ⅱ－Ⅱ" ... of the normal-section drawing: one cross-section of the cap a
// section code, with the bars the cut meets, the strengthening bars, the stirrups and their
// marks, the spacing of the bar columns, the tables of the skeleton kinds and the side bars.
#include "CGLGZ_CapDraw_ColumnSectionWork.h"
#include "BarColumnCodes.h"
#include "DrawingConstants.h"
#include "CGLGZ_EtDraw.h"

#include "AcDbDatabase.h"
#include "AcDbHostApplicationServices.h"
#include "MavUtils.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <algorithm>
#include <cmath>

namespace {

// The leader of the span's bottom strengthening bars ends this far outside the section's face.
constexpr double kMidSpanLeaderOut = 2.0;

// The top edge under the title, and the tables' first lines above and below the section. The
// lower table stands under the spacing chain, whose line runs 9 under the bottom edge.
constexpr double kTopBelowTitle = 19.0;
constexpr double kUpperTableGap = 10.0;
constexpr double kLowerTableGap = 12.0;
constexpr double kRowHeight = 3.0;
constexpr double kCellWidthFactor = 0.75;

} // namespace

int CGLGZ_EtDraw::DrawColumnSection(AcGePoint3d& origin, int code, int index, double& depth)
{
    m_drawnItems.BeginItem(ItemName(L"截面", index + 1));
    depth = 0.0;
    if (m_pDesign == nullptr || m_pGeometry == nullptr || m_dSectionScale <= 0.0)
        return 1;
    ColumnSectionWork w;
    w.origin = origin;
    w.code = code;
    w.s2 = m_dSectionScale;
    // 1. Where the cut lies; 2. the bars it meets, the strengthening bars it adds, and the rows
    // of the tables, which place the outline under the title.
    w.cut = ClassifyColumnSection(code);
    CollectSectionBars(w);
    CollectSectionStrengthening(w);
    w.upperRows = ArrangementRows(w, 1);
    w.lowerRows = ArrangementRows(w, 0);
    PlaceColumnSection(w);
    // 3. The section scale and the title.
    DrawColumnSectionTitle(origin, index, w.s2);
    // 4. The outline; 5. the bars and the stirrups round them.
    DrawSectionOutline(w);
    DrawSectionBars(w);
    DrawSectionStirrups(w);
    // 6. The spacing of the bar columns.
    DrawSectionSpacings(w);
    // 7. The arrangement tables above and below, their cells as wide as the letters need.
    const double cellWidth = ArrangementCellWidth(TableLetters(w));
    const double tableLeft = origin.x - w.xs.length() * cellWidth / 2.0;
    DrawArrangementTable(tableLeft, w.top + kUpperTableGap, w.upperRows, 1, cellWidth);
    DrawArrangementTable(tableLeft, w.bottom - kLowerTableGap, w.lowerRows, 0, cellWidth);
    // 8. The side bars.
    DrawSectionSideBars(w);
    DrawMidSpanBarMark(w);
    const double lowest = w.bottom - kLowerTableGap - kRowHeight * std::max<size_t>(w.lowerRows.size(), 1);
    depth = origin.y - lowest;
    return 1;
}

// The letters of the skeleton kinds at the bars of each layer above (or below) mid-height, the
// layer next to that face first; one row when every layer shows the same letters.
std::vector<CString> CGLGZ_EtDraw::ArrangementRows(const ColumnSectionWork& w, int upper) const
{
    const double middle = m_pGeometry->dMiddleHeight / 2.0;
    const int columns = m_pDesign->GetMainFace().GetBarColumnCount();
    std::vector<CString> rows;
    for (const ColumnSectionWork::Bar& bar : w.bars) {
        if ((bar.height > middle) != (upper != 0))
            continue;
        CString row;
        for (int c = 0; c < columns; ++c)
            row += w.In(bar, c) ? KindLetter(c) : L' ';
        rows.push_back(row);
    }
    if (upper)
        std::reverse(rows.begin(), rows.end());
    if (!rows.empty() && std::all_of(rows.begin(), rows.end(), [&](const CString& r) { return r == rows[0]; }))
        rows.resize(1);
    return rows;
}

// Under the title, lowered by the rows of the upper table, which would otherwise reach the
// title's scale.
void CGLGZ_EtDraw::PlaceColumnSection(ColumnSectionWork& w) const
{
    const double width = m_pGeometry->dWidth / w.s2;
    const double height = m_pGeometry->dMiddleHeight / w.s2;
    w.top = w.origin.y - kTopBelowTitle - kRowHeight * static_cast<double>(w.upperRows.size());
    w.bottom = w.top - height;
    w.left = w.origin.x - width / 2.0;
    w.right = w.origin.x + width / 2.0;
    w.xs = ColumnSectionXs(w.left);
}

void CGLGZ_EtDraw::DrawSectionBars(const ColumnSectionWork& w)
{
    MavUtils::selectLayer(L"04-钢筋");
    for (const ColumnSectionWork::Bar& bar : w.bars) {
        for (int c = 0; c < w.xs.length(); ++c) {
            if (w.In(bar, c))
                DrawSolidDot(At(w.xs[c], w.Y(bar.height)), kDotRadius);
        }
    }
    for (const ColumnSectionWork::Dot& dot : w.strengthening) {
        if (dot.column < w.xs.length())
            DrawSolidDot(At(w.xs[dot.column], w.Y(dot.height)), kDotRadius);
    }
}

// Every stirrup of the main face round the bars of the columns it spans (see
// DrawSectionStirrupShapes). The first stirrup of each kind is marked on its right leg, or on its
// left one when an earlier mark stands at that column.
void CGLGZ_EtDraw::DrawSectionStirrups(ColumnSectionWork& w)
{
    auto recordOf = [&](int stirrup) {
        const int record = stirrup < m_nStirrupRecords.length() ? m_nStirrupRecords[stirrup] : -1;
        return record < m_steelCodes.GetSize() ? record : -1;
    };
    for (const MarkedStirrup& m : FirstStirrupOfEachKind(DrawSectionStirrupShapes(w, 0), recordOf)) {
        // The mark of the stirrup's kind, inside the stirrup along the leg.
        const SectionStirrupShape& shape = m.shape;
        CString text;
        text.Format(L"N%s", m_steelCodes[m.record].FormatMark().GetString());
        AcDbObjectId markId;
        AddLabelText(markId, At(m.left ? shape.xL : shape.xR, (shape.yT + shape.yB) / 2.0), text, m.left ? 1 : 0,
            kQuarterTurn, 0);
    }
}

// The chain of the side covers and the bar columns' spacings under the bottom edge.
void CGLGZ_EtDraw::DrawSectionSpacings(const ColumnSectionWork& w)
{
    if (w.xs.isEmpty())
        return;
    const double y = w.bottom;
    AcGePoint2dArray points;
    points.append(AcGePoint2d(w.left, y));
    for (int c = 0; c < w.xs.length(); ++c)
        points.append(AcGePoint2d(w.xs[c], y));
    points.append(AcGePoint2d(w.right, y));
    const AcDbHandle from = acdbHostApplicationServices()->workingDatabase()->handseed();
    DrawRebarCallout2d(points, -3.0, -6.0, 1, 11, nullptr, 0);
    SetSectionChainInOrder(DimensionsSince(from));
}

// Every letter of the tables above and below.
std::vector<CString> CGLGZ_EtDraw::TableLetters(const ColumnSectionWork& w)
{
    std::vector<CString> letters;
    for (const std::vector<CString>* rows : { &w.upperRows, &w.lowerRows })
        for (const CString& row : *rows)
            for (int c = 0; c < row.GetLength(); ++c)
                if (row[c] != L' ')
                    letters.emplace_back(CString(row[c]));
    return letters;
}

void CGLGZ_EtDraw::DrawArrangementTable(
    double left, double y, const std::vector<CString>& rows, int upward, double cellWidth)
{
    if (rows.empty())
        return;
    const int columns = rows[0].GetLength();
    DrawArrangementGrid(left, y, columns, static_cast<int>(rows.size()), upward, cellWidth);
    AcDbObjectId styleId;
    CreateTextStyle(L"DM", 0.0, 0.0, styleId);
    MavUtils::selectLayer(L"08-标注");
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].GetLength(); ++c) {
            if (rows[r][c] == L' ')
                continue;
            CString letter;
            letter.Format(L"%c", rows[r][c]);
            AcDbObjectId id;
            m_entityLib.createText(ArrangementCell(left, y, c, static_cast<int>(r), upward, cellWidth), letter, L"DM",
                m_dLabelHeight, kCellWidthFactor, 0.0, id);
            m_idsCellTexts.append(id);
        }
    }
}

wchar_t CGLGZ_EtDraw::KindLetter(int column) const
{
    if (m_bHalfDrawing)
        return L'A';
    const int kind = column >= 0 && column < m_nColumnKinds.length() ? m_nColumnKinds[column] : 0;
    return static_cast<wchar_t>(L'A' + std::max(kind, 0));
}

// The bottom strengthening bars of a span cut have no letter in the arrangement tables, and the
// section would show them as dots no mark names (their row in the quantity table shown nowhere
// in a section): a leader from the first of them in the rightmost column that holds them runs
// out of the right face to a circle with their number.
void CGLGZ_EtDraw::DrawMidSpanBarMark(const ColumnSectionWork& w)
{
    const CHLGZ_ExtendSteel& steel = m_pDesign->GetExtendSteel();
    if (w.cut.atColumn || !steel.GetBottomSwitch())
        return;
    int edge = 0;
    int middle = 0;
    int bottom = 0;
    StrengtheningMarkNumbers(edge, middle, bottom);
    const double half = m_pGeometry->dMiddleHeight / 2.0;
    for (int c = std::min(w.xs.length(), steel.GetCodeCount()) - 1; c >= 0; --c) {
        int top = 0;
        int rows = 0;
        CountStrengtheningRows(c, w.cut, top, rows);
        const int own = IsStrengthenedCode(steel.GetCodeAt(c)) ? 1 : 0;
        if (rows - own <= 0)
            continue;
        // The column's dots from the bottom up: its own plate bar first, then the span's.
        std::vector<double> heights;
        for (const ColumnSectionWork::Dot& dot : w.strengthening)
            if (dot.column == c && dot.height < half)
                heights.push_back(dot.height);
        std::sort(heights.begin(), heights.end());
        // A stack that reaches past mid-height shows its span rows in none of its lower dots:
        // the mark goes to the next column that does.
        if (static_cast<int>(heights.size()) <= own)
            continue;
        const AcGePoint3d dot = At(w.xs[c], w.Y(heights[static_cast<size_t>(own)]));
        CString number;
        number.Format(L"%d", bottom);
        AcGePoint3dArray dots;
        dots.append(dot);
        DrawSideBarFan(dots, w.right - dot.x + kMidSpanLeaderOut, 0.0, number);
        return;
    }
}
