// The elevation of the skew-section drawing, completed after the plan: the heights at the left
// end (with the L part's), the overall length over the L part, the column spacings, the stirrups
// at the plan's positions, the side-bar rows and the stirrup kinds' heights and lengths; then the
// side bars of an L part, and the plan's stirrup kinds' mean lengths.
#include "CGLGZ_BtDraw.h"

#include "DrawingConstants.h"
#include "MavUtils.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// The L part's rows: arrows at 270 degrees and scale 2, their spacings 6 beside the end face
// with the texts 3 further out.
constexpr double kArrowScale = 2.0;
constexpr double kArrowAngle = 270.0;
constexpr double kChainOffset = -6.0;
constexpr double kChainTextOffset = -3.0;
// A dimension's text box stands this far off its line; a text set clear of a line keeps this
// beyond its clearance, so as not to be measured a hair short of it.
constexpr double kTextGap = 0.375;
constexpr double kTextMargin = 0.05;
// Every row of the L part stands for a bar on either face of it.
constexpr int kFacesOfLPart = 2;

// A dot touching a skewed end stands its radius, square to the end, inside it.
double DotInset(double degrees)
{
    const double s = std::sin(degrees * kDegree);
    return std::fabs(s) > 1e-9 ? kDotRadius / std::fabs(s) : kDotRadius;
}

} // namespace

int CGLGZ_BtDraw::DrawElevation()
{
    m_drawnItems.BeginItem(L"立面");
    static const ElevationStyle kStyle = { { 0.0, -9.0 }, { 0.0, -9.0 }, { 0.0, -13.5 }, 1, 1 };
    // The plan's stirrup kinds follow the grouped marks and the closing ones.
    m_nPlanStirrupRecords = m_nGroupedMarks >= 0 ? m_nGroupedMarks + m_nClosingMarks : -1;
    const int result = DrawElevationWith(kStyle);
    DrawLPartSideBarRows();
    SettlePlanStirrupAverages();
    return result;
}

// Every stirrup's hooks are 21.86 of its diameters, whatever its legs.
double CGLGZ_BtDraw::StirrupHookAllowance(bool /*singleLeg*/) const
{
    return 21.86 * m_pDesign->GetMoreInfo().GetStirrupDiameter();
}

double CGLGZ_BtDraw::ElevationStirrupRise() const
{
    const auto& stirrups = m_pDesign->GetMainFace().GetStirrups();
    bool rises = false;
    for (INT_PTR i = 0; i < stirrups.GetSize() && i < 2; ++i) {
        const int lo = stirrups[i].GetStartColumn();
        const int hi = stirrups[i].GetEndColumn();
        rises = rises || (std::min(lo, hi) >= 1 && RunsRoundLPart(lo, hi));
    }
    StirrupArrangement own;
    MeasureUpstandStirrup(own);
    return rises || own.hasUpstand ? LPartHeight() / m_dScale : 0.0;
}

// Under the L part's top bar (the top cover under its top) a row every nominal side-bar
// spacing, as long as it stays over the main part's top.
AcGeDoubleArray CGLGZ_BtDraw::LPartSideBarLevels() const
{
    AcGeDoubleArray levels;
    const double lh = LPartHeight() / m_dScale;
    const double spacing = m_pDesign->GetMoreInfo().GetSideBarSpacing() / m_dScale;
    if (lh <= 0.0 || spacing <= 0.0 || m_lines.GetSize() < 4)
        return levels;
    const double top = m_lines[2].start.y;
    const double tolerance = 1e-6;
    for (double y = top + lh - m_pDesign->GetTopCover() / m_dScale - spacing; y > top + tolerance; y -= spacing)
        levels.append(y);
    return levels;
}

// The L part's rows stand from its top cover down at the nominal spacing, the first a spacing
// under the cover: a row when there is room for one above the main part's top.
bool CGLGZ_BtDraw::LPartHasSideBarRows() const
{
    const double spacing = m_pDesign->GetMoreInfo().GetSideBarSpacing();
    return IsLSection() && spacing > 0.0
        && LPartHeight() - m_pDesign->GetTopCover() - spacing > 1e-6 * m_dScale;
}

void CGLGZ_BtDraw::DrawLPartSideBarRows()
{
    m_nExtraBarCount = 0;
    const AcGeDoubleArray levels = LPartSideBarLevels();
    if (levels.isEmpty())
        return;
    const CBent_BasicGeometry& g = *m_pGeometry;
    const double lh = LPartHeight() / m_dScale;
    const double top = m_lines[2].start.y;
    const double left = m_lines[2].start.x;
    const double right = m_bHalfDrawing ? ElevationMiddle() : m_lines[3].start.x;
    // A row stops the end cover inside either end face, as the main part's rows and the bars the
    // table counts do.
    const double inset = SideBarEndInset();
    const double x0 = left + inset;
    const double x1 = m_bHalfDrawing ? right : right - inset;
    const double bar = m_lines[3].start.x - left - 2.0 * inset;
    // The spacings stand over the main part's side-bar spacings, each row's arrow where its
    // extension line starts: beside the left end face of a half drawing, read downward, the
    // arrows clear of the L part's height's text there; beside the right end face of a whole
    // drawing, read upward, their line and texts outside it (the chain's offsets take it back
    // toward the face, so from the face it stands out by those and by a text's box, its gap off
    // the line and its clearance from the lines at the face: drawn from the face itself, it
    // stood over the L part's bars).
    const double arrowsOut = ArrowsClearOfHeights(-kChainOffset, { kEndHeightsLine });
    const double textOut = kDimensionTextBox + kDimensionTextBox / 3.0 + kTextGap + kTextMargin;
    const double chainX = m_bHalfDrawing ? left - (arrowsOut + kChainOffset)
                                         : m_lines[3].start.x + textOut - kChainOffset - kChainTextOffset;
    AcGePoint2dArray chain;
    chain.append(AcGePoint2d(chainX, top));
    for (int i = levels.length() - 1; i >= 0; --i)
        chain.append(AcGePoint2d(chainX, levels[i]));
    chain.append(AcGePoint2d(chainX, top + lh - m_pDesign->GetTopCover() / m_dScale));
    chain.append(AcGePoint2d(chainX, top + lh));
    if (m_bHalfDrawing)
        chain.reverse();
    for (int i = 0; i < levels.length(); ++i) {
        const double y = levels[i];
        MavUtils::selectLayer(L"08-标注");
        InsertMarkBlock(At(chainX + kChainOffset, y), kArrowScale, kArrowAngle, m_idLeaderArrow);
        MavUtils::selectLayer(L"04-钢筋");
        DrawLine(At(x0, y), At(x1, y));
        DrawSolidDot(At(x0 + DotInset(g.dLeftAngle), y), kDotRadius);
        if (!m_bHalfDrawing)
            DrawSolidDot(At(x1 - DotInset(g.dRightAngle), y), kDotRadius);
        AddSideBarLengths(kFacesOfLPart, bar);
        m_nExtraBarCount += kFacesOfLPart;
    }
    MavUtils::selectLayer(L"08-标注");
    SelectDimStyle(m_dScale);
    DrawRebarCallout2d(chain, kChainOffset, kChainTextOffset, 0, 11, nullptr, 0);
}

int CGLGZ_BtDraw::PlanStirrupRecord(int stirrup) const
{
    if (stirrup < 0 || stirrup >= m_nPlanStirrupKinds.length())
        return -1;
    const int kind = m_nPlanStirrupKinds[stirrup];
    return kind < m_nPlanKindRecords.length() ? m_nPlanKindRecords[kind] : -1;
}

// The plan gave each kind its count and the elevation its total length; the table reads the mean.
void CGLGZ_BtDraw::SettlePlanStirrupAverages()
{
    if (m_nPlanStirrupRecords < 0)
        return;
    for (INT_PTR r = m_nPlanStirrupRecords; r < m_steelCodes.GetSize(); ++r) {
        CHLGZ_SteelCode& code = m_steelCodes[r];
        if (code.nCount > 0 && code.dAverageLength <= 0.0)
            code.dAverageLength = code.dTotalLength / code.nCount;
    }
}
