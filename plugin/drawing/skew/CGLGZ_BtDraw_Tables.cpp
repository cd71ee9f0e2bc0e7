// The bar tables of the skew-section drawing: the closed stirrups joined to the mark list after
// the grouped bars, with their lengths from the cap's section, so that the quantity table counts
// them; stirrups over the skewed end carry the range of their heights.
#include "CGLGZ_BtDraw.h"

#include "DrawingConstants.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The straight extension of a 135-degree stirrup hook, in bar diameters.
constexpr double kHookExtension = 5.0;

} // namespace

CGLGZ_BtDraw::StirrupArrangement CGLGZ_BtDraw::MeasureStirrupArrangement() const
{
    StirrupArrangement a;
    const auto& stirrups = m_pDesign->GetMainFace().GetStirrups();
    // The first stirrup's columns, repeated by every further stirrup over the same columns; a
    // second range is the first stirrup over other columns.
    for (INT_PTR i = 0; i < stirrups.GetSize(); ++i) {
        const int lo = stirrups[i].GetStartColumn();
        const int hi = stirrups[i].GetEndColumn();
        if (i == 0) {
            a.first[0] = lo;
            a.first[1] = hi;
        } else if (lo == a.first[0] && hi == a.first[1]) {
            ++a.repeats;
        } else if (a.second[0] == 0 && a.second[1] == 0) {
            a.second[0] = lo;
            a.second[1] = hi;
        }
    }
    a.hasSecond = a.second[0] != 0 || a.second[1] != 0;
    a.rows = m_dStirrupPositions.length();
    // A skewed end's positions hold skew stirrups, following its angle; a square end's hold
    // square ones. Each end counts its own: one end may be skewed and the other square, or the
    // two skewed at different angles.
    for (int side = 0; side < 2; ++side) {
        const int positions = (side == 0 ? m_dLeftEndStirrups : m_dRightEndStirrups).length();
        (EndIsSkewed(side) ? a.skewPositions[side] : a.restStirrups) += positions;
    }
    MeasureUpstandStirrup(a);
    return a;
}

// A stirrup reaching past the L part keeps to the main part: where the first two both do, the
// L part's bars would stand with none round them. Its own stirrup takes every column under it,
// from the face it stands on, though only one stands there or the first stirrup starts further
// in: a bar under the L part left outside would stand with no stirrup at all.
void CGLGZ_BtDraw::MeasureUpstandStirrup(StirrupArrangement& a) const
{
    const auto& stirrups = m_pDesign->GetMainFace().GetStirrups();
    if (!IsLSection() || stirrups.IsEmpty() || !RunsRoundLPart(1, 1))
        return;
    for (INT_PTR i = 0; i < stirrups.GetSize() && i < 2; ++i)
        if (RunsRoundLPart(stirrups[i].GetStartColumn(), stirrups[i].GetEndColumn()))
            return;
    const int lo = 1;
    int hi = lo;
    while (hi < m_pDesign->GetMainFace().GetBarColumnCount() && RunsRoundLPart(lo, hi + 1))
        ++hi;
    a.upstand[0] = lo;
    a.upstand[1] = hi;
    a.hasUpstand = 1;
}

int CGLGZ_BtDraw::SectionStirrupMarks(const StirrupArrangement& a) const
{
    return 1 + (a.repeats == 0 && a.hasSecond ? 1 : 0) + a.hasUpstand;
}

bool CGLGZ_BtDraw::EndIsSkewed(int side) const
{
    return std::fabs((side == 0 ? m_pGeometry->dLeftAngle : m_pGeometry->dRightAngle) - 90.0) > 1e-6;
}

bool CGLGZ_BtDraw::PlanCountsStirrup(int stirrup) const
{
    if (!IsLSection())
        return true;
    const StirrupArrangement a = MeasureStirrupArrangement();
    const auto& stirrups = m_pDesign->GetMainFace().GetStirrups();
    auto over = [&](INT_PTR i, const int range[2]) {
        return stirrups[i].GetStartColumn() == range[0] && stirrups[i].GetEndColumn() == range[1];
    };
    if (over(stirrup, a.first))
        return false;
    if (a.repeats != 0 || !a.hasSecond)
        return true;
    INT_PTR firstOverSecond = 0;
    while (firstOverSecond < stirrups.GetSize() && !over(firstOverSecond, a.second))
        ++firstOverSecond;
    return stirrup != firstOverSecond;
}

// The stirrups the sections' marks count are called out at a skewed end under the skew marks,
// at a square one under the marks of the end parts' stirrups: over the first column range, or
// over the second.
int CGLGZ_BtDraw::UncountedEndStirrupRecord(int stirrup, bool squareEnd) const
{
    const auto& stirrups = m_pDesign->GetMainFace().GetStirrups();
    const StirrupArrangement a = MeasureStirrupArrangement();
    const bool first = stirrups[stirrup].GetStartColumn() == a.first[0] && stirrups[stirrup].GetEndColumn() == a.first[1];
    return (first ? -1 : -2) - (squareEnd ? 2 : 0);
}

int CGLGZ_BtDraw::SkewStirrupMarks(const StirrupArrangement& a) const
{
    if (SkewedEndPositions(a) <= 0)
        return 0;
    return 1 + (a.repeats == 0 && a.hasSecond ? 1 : 0);
}

// Positions a square end's part holds are square stirrups: the skew marks count only the
// skewed ends', and their mean length is taken over those alone.
int CGLGZ_BtDraw::SkewedEndPositions(const StirrupArrangement& a) const
{
    return MeasureSkewEnd(a, 0).count + MeasureSkewEnd(a, 1).count;
}

// The tables append the sections' marks, then the skew marks range by range, then those of the
// square ends' parts.
int CGLGZ_BtDraw::EndStirrupMarkNumber(int record) const
{
    if (record >= 0)
        return CGLGZ_CapDraw::EndStirrupMarkNumber(record);
    const StirrupArrangement a = MeasureStirrupArrangement();
    const int last = NextMarkNumber() - 1 + SectionStirrupMarks(a);
    return record >= -2 ? last - record : last + SkewStirrupMarks(a) - (record + 2);
}

// A column stands under the L part when its bar lies within the L part's width from the left
// face; a stirrup reaching past it would run over the lower main part's top, out of the concrete.
bool CGLGZ_BtDraw::RunsRoundLPart(int a, int b) const
{
    const int farthest = std::max(a, b);
    return IsLSection() && farthest >= 1 && m_pDesign->GetSideCover() + SumColumnSpacings(farthest, 1) < m_pGeometry->dLWidth;
}

// The L part's bars stand the side cover inside either of its faces, its side bars and its top
// bars alike, and the bar columns under it need not reach them: a stirrup over columns 1 to 3
// under a 600 wide L part, its columns 50 and 470 from the left face, leaves the bars 550 from
// it, inside the L part, in no stirrup at all. The stirrups rising round the L part (the first
// two and the L part's own) so reach round them together: the one starting at the leftmost
// column from the bars of the L part's left face, the one ending at the rightmost to those of
// its right face. A stirrup nested inside keeps to its columns.
void CGLGZ_BtDraw::LPartStirrupReach(int a, int b, double& left, double& right) const
{
    left = right = 0.0;
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    // A single leg encloses nothing.
    if (lo < 1 || !RunsRoundLPart(lo, hi))
        return;
    int first = lo;
    int last = hi;
    auto widen = [&](int from, int to) {
        if (std::min(from, to) < 1 || !RunsRoundLPart(from, to))
            return;
        first = std::min(first, std::min(from, to));
        last = std::max(last, std::max(from, to));
    };
    const auto& stirrups = m_pDesign->GetMainFace().GetStirrups();
    for (INT_PTR i = 0; i < stirrups.GetSize() && i < 2; ++i)
        widen(stirrups[i].GetStartColumn(), stirrups[i].GetEndColumn());
    StirrupArrangement own;
    MeasureUpstandStirrup(own);
    if (own.hasUpstand)
        widen(own.upstand[0], own.upstand[1]);
    const double cover = m_pDesign->GetSideCover();
    if (lo == first)
        left = std::max(0.0, SumColumnSpacings(lo, 1));
    if (hi == last)
        right = std::max(0.0, m_pGeometry->dLWidth - cover - (cover + SumColumnSpacings(hi, 1)));
}

// The stirrup's section width round bar columns a to b and its height, mm.
void CGLGZ_BtDraw::StirrupSection(int a, int b, double& width, double& height) const
{
    const CHLGZ_MoreInfo& more = m_pDesign->GetMoreInfo();
    const double os = GetRebarOuterDiameter(more.GetStirrupDiameter(), more.GetStirrupBarType());
    const double om = GetRebarOuterDiameter(more.GetSkeletonDiameter(), more.GetSkeletonBarType());
    const CBent_BasicGeometry& g = *m_pGeometry;
    double left = 0.0;
    double right = 0.0;
    LPartStirrupReach(a, b, left, right);
    width = SumColumnSpacings(std::max(a, b), std::min(a, b)) + left + right + om + os;
    const double lPart = RunsRoundLPart(a, b) ? LPartHeight() : 0.0;
    height = lPart + g.dMiddleHeight - m_pDesign->GetTopCover() - m_pDesign->GetBottomCover() + om + os;
}

void CGLGZ_BtDraw::AppendStirrupMark(double width, double height, double length, int count, const CString& range)
{
    CHLGZ_SteelCode& mark = m_steelCodes[AppendStirrupRecord()];
    mark.nCount = count;
    mark.dMinLength = mark.dMaxLength = mark.dAverageLength = length / 1000.0;
    mark.aTexts.Add(L"");
    mark.aTexts.Add(range);
    // The stirrup's outline from its upper right corner, drawing units.
    const double w = width / m_dScale;
    const double h = height / m_dScale;
    for (const AcGePoint3d& p : { AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(-w, 0.0, 0.0), AcGePoint3d(-w, -h, 0.0),
             AcGePoint3d(0.0, -h, 0.0), AcGePoint3d(0.0, 0.0, 0.0) })
        mark.aPoints.append(p);
    ++m_nStirrupMarks;
}

int CGLGZ_BtDraw::AddStirrupMarks()
{
    StirrupArrangement a = MeasureStirrupArrangement();
    if (a.restStirrups > 0) {
        // A position where the end part leaves no room between the plate bars holds no stirrup
        // in the elevation, and none is scheduled.
        for (int side = 0; side < 2; ++side) {
            const AcGeDoubleArray& ends = side == 0 ? m_dLeftEndStirrups : m_dRightEndStirrups;
            for (int i = 0; i < ends.length() && !EndIsSkewed(side); ++i) {
                const double h = StirrupHeightAt(ends[i]);
                if (h > 0.0)
                    a.restHeights.push_back(h);
            }
        }
        a.restStirrups = static_cast<int>(a.restHeights.size());
    }
    return AddStirrupMarks(a);
}

int CGLGZ_BtDraw::AddStirrupMarks(const StirrupArrangement& a)
{
    if (m_steelCodes.IsEmpty())
        return 0;
    const int before = m_nStirrupMarks;
    const CHLGZ_MoreInfo& more = m_pDesign->GetMoreInfo();
    const double u = GetHookLength(more.GetStirrupDiameter(), more.GetStirrupBarType(), 135, kHookExtension);
    const int k = a.repeats;
    double w = 0.0;
    double h = 0.0;
    // 1. - 2. The main stirrups over the first column range, and over the second without repeats.
    StirrupSection(a.first[0], a.first[1], w, h);
    AppendStirrupMark(w, h, 2.0 * (w + h + u), a.rows * (k + 1), CString());
    if (k == 0 && a.hasSecond) {
        StirrupSection(a.second[0], a.second[1], w, h);
        AppendStirrupMark(w, h, 2.0 * (w + h + u), a.rows, CString());
    }
    if (a.hasUpstand)
        AppendUpstandStirrupMark(a, u);
    // 3. The skew stirrups, whose height falls along the skewed end: the table shows their mean.
    // Each end's stand parallel to it, as wide as its own angle makes them and falling by its own
    // drop: where the two ends are skewed at different angles the mark's widths range too.
    const SkewEnd ends[2] = { MeasureSkewEnd(a, 0), MeasureSkewEnd(a, 1) };
    auto skewMark = [&](int lo, int hi, int repeats) {
        StirrupSection(lo, hi, w, h);
        double sum = 0.0;
        double most = 0.0;
        double narrowest = std::numeric_limits<double>::max();
        double widest = 0.0;
        for (const SkewEnd& end : ends) {
            if (end.count <= 0)
                continue;
            const double width = w * end.along;
            sum += end.count * 2.0 * (width + h + u - end.drop / 2.0);
            most = std::max(most, end.drop);
            narrowest = std::min(narrowest, width);
            widest = std::max(widest, width);
        }
        CString range;
        range.Format(L"%s~%s", FormatFixed((h - most) / 10.0, -7).GetString(), FormatFixed(h / 10.0, -7).GetString());
        // The positions the sum covers.
        const int count = SkewedEndPositions(a);
        AppendStirrupMark(widest, h, sum / count, count * repeats, range);
        CHLGZ_SteelCode& mark = m_steelCodes[m_steelCodes.GetSize() - 1];
        if (FormatFixed(narrowest / 10.0, -1) != FormatFixed(widest / 10.0, -1))
            mark.aTexts[0] = RangeText(narrowest / 10.0, widest / 10.0);
        mark.dMinLength = 2.0;
        mark.dMaxLength = 1.0;
    };
    if (SkewStirrupMarks(a) > 0) {
        skewMark(a.first[0], a.first[1], k + 1);
        if (k == 0 && a.hasSecond)
            skewMark(a.second[0], a.second[1], 1);
    }
    // 4. The positions of square ends' parts, square stirrups as high as the elevation draws
    // them where the cap is lower than in its middle: a range of heights shown as their mean.
    const int rest = a.restStirrups;
    auto restMark = [&](int lo, int hi, int count) {
        StirrupSection(lo, hi, w, h);
        if (a.restHeights.empty()) {
            AppendStirrupMark(w, h, 2.0 * (w + h + u), count, CString());
            return;
        }
        // The elevation's heights are those of the main part; the L part runs the cap's whole
        // length, over the end parts too, and a stirrup under it rises through it.
        const double lPart = RunsRoundLPart(lo, hi) ? LPartHeight() : 0.0;
        double low = h;
        double high = 0.0;
        double sum = 0.0;
        for (double height : a.restHeights) {
            const double at = height + lPart;
            low = std::min(low, at);
            high = std::max(high, at);
            sum += at;
        }
        const double mean = sum / static_cast<double>(a.restHeights.size());
        CString range;
        if (FormatSettled(low / 10.0, -1) != FormatSettled(high / 10.0, -1))
            range = RangeText(low / 10.0, high / 10.0);
        AppendStirrupMark(w, high, 2.0 * (w + mean + u), count, range);
        CHLGZ_SteelCode& mark = m_steelCodes[m_steelCodes.GetSize() - 1];
        mark.dMinLength = 2.0 * (w + low + u) / 1000.0;
        mark.dMaxLength = 2.0 * (w + high + u) / 1000.0;
    };
    if (rest > 0) {
        restMark(a.first[0], a.first[1], rest * (k + 1));
        if (k == 0 && a.hasSecond)
            restMark(a.second[0], a.second[1], rest);
    }
    return m_nStirrupMarks - before;
}

CGLGZ_BtDraw::SkewEnd CGLGZ_BtDraw::MeasureSkewEnd(const StirrupArrangement& a, int side) const
{
    SkewEnd end;
    if (!EndIsSkewed(side))
        return end;
    const CBent_BasicGeometry& g = *m_pGeometry;
    end.count = a.skewPositions[side];
    const double sine = std::fabs(std::sin((side == 0 ? g.dLeftAngle : g.dRightAngle) * kDegree));
    end.along = sine > 1e-12 ? 1.0 / sine : 1.0;
    end.drop = g.dMiddleHeight - (side == 0 ? g.dLeftEndHeight : g.dRightEndHeight);
    return end;
}

// The sections call the L part's stirrup out under one mark, so its bars of the end parts,
// lower where the cap is lower and wider along a skewed end, share it: the detail gives their
// range of heights and the table their mean length.
void CGLGZ_BtDraw::AppendUpstandStirrupMark(const StirrupArrangement& a, double hook)
{
    double w = 0.0;
    double h = 0.0;
    StirrupSection(a.upstand[0], a.upstand[1], w, h);
    double low = std::numeric_limits<double>::max();
    double high = 0.0;
    double shortest = std::numeric_limits<double>::max();
    double longest = 0.0;
    double sum = 0.0;
    int count = 0;
    // Bars of one width whose heights run from one value to another, with their mean length.
    auto add = [&](double width, double lowest, double highest, double mean, int bars) {
        if (bars <= 0)
            return;
        low = std::min(low, lowest);
        high = std::max(high, highest);
        shortest = std::min(shortest, 2.0 * (width + lowest + hook));
        longest = std::max(longest, 2.0 * (width + highest + hook));
        sum += mean * bars;
        count += bars;
    };
    // The sections' positions; the skewed end's, whose height falls along the end; the square
    // end parts', at the elevation's heights of the main part with the L part over them.
    add(w, h, h, 2.0 * (w + h + hook), a.rows);
    for (int side = 0; side < 2; ++side) {
        const SkewEnd end = MeasureSkewEnd(a, side);
        const double skewWidth = w * end.along;
        add(skewWidth, h - end.drop, h, 2.0 * (skewWidth + h + hook - end.drop / 2.0), end.count);
    }
    if (a.restHeights.empty())
        add(w, h, h, 2.0 * (w + h + hook), a.restStirrups);
    const double lPart = LPartHeight();
    for (double height : a.restHeights)
        add(w, height + lPart, height + lPart, 2.0 * (w + height + lPart + hook), 1);
    if (count == 0)
        return;
    CString range;
    if (FormatSettled(low / 10.0, -1) != FormatSettled(high / 10.0, -1))
        range = RangeText(low / 10.0, high / 10.0);
    AppendStirrupMark(w, high, sum / count, count, range);
    CHLGZ_SteelCode& mark = m_steelCodes[m_steelCodes.GetSize() - 1];
    mark.dMinLength = shortest / 1000.0;
    mark.dMaxLength = longest / 1000.0;
}

int CGLGZ_BtDraw::DrawBarTables()
{
    m_nTableMarksStart = static_cast<int>(m_steelCodes.GetSize());
    return AddStirrupMarks();
}
