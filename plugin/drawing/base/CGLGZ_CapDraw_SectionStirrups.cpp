// The stirrups of the column sections of both drawings: each stirrup of the main face drawn
// closed round the bars of the bar columns it spans.
#include "CGLGZ_CapDraw_ColumnSectionWork.h"

#include "DrawingConstants.h"
#include "MavUtils.h"
#include "RebarRules.h"

#include <algorithm>
#include <cmath>

namespace {

// A stirrup runs this far outside the dots it holds; each stirrup round another one this much
// further out, and the second pass at its hooks once more this far.
constexpr double kStirrupGap = 0.1;
constexpr double kNestedGap = 0.15;
// The bar columns of a stirrup (0-based; -1 when it names none of the section's columns),
// whether it has one leg, and how many stirrups it holds inside one another.
struct StirrupSpan {
    int lo = -1;
    int hi = -1;
    bool single = false;
    int level = 0;
};

std::vector<StirrupSpan> StirrupSpans(const CArray<CHLGZ_PAFSteel, const CHLGZ_PAFSteel&>& stirrups, int columns)
{
    std::vector<StirrupSpan> spans(static_cast<size_t>(stirrups.GetSize()));
    auto valid = [&](int column) { return column >= 1 && column <= columns; };
    for (INT_PTR i = 0; i < stirrups.GetSize(); ++i) {
        const int start = stirrups[i].GetStartColumn();
        const int end = stirrups[i].GetEndColumn();
        StirrupSpan& span = spans[static_cast<size_t>(i)];
        span.single = start == -1 || end == -1;
        if (span.single && (valid(start) || valid(end))) {
            span.lo = span.hi = (valid(start) ? start : end) - 1;
        } else if (!span.single && valid(start) && valid(end)) {
            span.lo = std::min(start, end) - 1;
            span.hi = std::max(start, end) - 1;
        }
    }
    // The narrower first, so that each stirrup knows the levels of those it holds.
    std::vector<size_t> order(spans.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto width = [&](size_t i) { return spans[i].hi - spans[i].lo; };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return width(a) < width(b); });
    for (size_t i : order) {
        if (spans[i].single || spans[i].lo < 0)
            continue;
        for (size_t j : order) {
            const StirrupSpan& inner = spans[j];
            if (inner.lo >= spans[i].lo && inner.hi <= spans[i].hi && width(j) < width(i))
                spans[i].level = std::max(spans[i].level, inner.level + 1);
        }
    }
    return spans;
}

// The lowest and highest level of the bars and strengthening bars in a stirrup's columns; the
// levels stay when it holds none.
void HeldLevels(const CGLGZ_CapDraw::ColumnSectionWork& w, const StirrupSpan& span, double& low, double& high)
{
    double lo = 1e300;
    double hi = -1e300;
    auto hold = [&](int column, double height) {
        if (column >= span.lo && column <= span.hi) {
            lo = std::min(lo, height);
            hi = std::max(hi, height);
        }
    };
    for (const auto& bar : w.bars) {
        for (int c = span.lo; c <= span.hi; ++c) {
            if (w.In(bar, c))
                hold(c, bar.height);
        }
    }
    for (const auto& dot : w.strengthening)
        hold(dot.column, dot.height);
    if (lo <= hi) {
        low = lo;
        high = hi;
    }
}

// A closed stirrup from its first hook round to its upper left corner, and on, a little further
// out, into its second hook; h is a hook's reach along either axis.
AcGePoint3dArray StirrupPoints(double xL, double xR, double yT, double yB, double h)
{
    const double xo = xL - kStirrupGap;
    const double yo = yT + kStirrupGap;
    AcGePoint3dArray points;
    points.append(At(xL + h, yT - h));
    points.append(At(xL, yT));
    points.append(At(xR, yT));
    points.append(At(xR, yB));
    points.append(At(xL, yB));
    points.append(At(xo, yo));
    points.append(At(xo + h, yo - h));
    return points;
}

// A single leg at x, hooked back to the left at both ends.
AcGePoint3dArray SingleLegPoints(double x, double yT, double yB, double h)
{
    AcGePoint3dArray points;
    points.append(At(x - h, yT - h));
    points.append(At(x, yT));
    points.append(At(x, yB));
    points.append(At(x - h, yB + h));
    return points;
}

} // namespace

// Every stirrup of the main face from the first given on round the bars of the columns it spans,
// its two 135-degree hooks at its upper left corner; a stirrup round another one runs outside
// it. A single leg stands right of its column with a hook at each end. The legs of the closed
// ones at the faces are noted for the side bars.
std::vector<CGLGZ_CapDraw::SectionStirrupShape> CGLGZ_CapDraw::DrawSectionStirrupShapes(
    ColumnSectionWork& w, size_t first)
{
    const auto& stirrups = m_pDesign->GetMainFace().GetStirrups();
    const std::vector<StirrupSpan> spans = StirrupSpans(stirrups, w.xs.length());
    const CHLGZ_MoreInfo& more = m_pDesign->GetMoreInfo();
    const double hook = GetHookLength(more.GetStirrupDiameter(), more.GetStirrupBarType(), 135, 0.0) / w.s2;
    const double h = std::sqrt(0.5) * hook;
    std::vector<SectionStirrupShape> shapes;
    for (size_t i = first; i < spans.size(); ++i) {
        const StirrupSpan& span = spans[i];
        if (span.lo < 0)
            continue;
        // The levels of the bars it holds, else the covers'.
        double low = m_pDesign->GetBottomCover();
        double high = m_pGeometry->dMiddleHeight - m_pDesign->GetTopCover();
        HeldLevels(w, span, low, high);
        const double gap = kDotRadius + kStirrupGap + kNestedGap * span.level;
        SectionStirrupShape shape;
        shape.stirrup = static_cast<int>(i);
        shape.lo = span.lo;
        shape.hi = span.hi;
        shape.single = span.single;
        shape.yT = w.Y(high) + gap;
        shape.yB = w.Y(low) - gap;
        shape.xL = w.xs[span.lo] - gap;
        shape.xR = w.xs[span.hi] + gap;
        AcGePoint3dArray points = span.single ? SingleLegPoints(shape.xR, shape.yT, shape.yB, h)
                                              : StirrupPoints(shape.xL, shape.xR, shape.yT, shape.yB, h);
        MavUtils::selectLayer(L"04-钢筋");
        AcDbObjectId id;
        m_entityLib.createPolyline(points, false, id);
        if (!span.single)
            w.NoteStirrupLegs(span.lo, span.hi, shape.xL, shape.xR);
        shapes.push_back(shape);
    }
    return shapes;
}

// A side bar is a longitudinal bar that the stirrup holds against its leg, as it holds the bars
// of the outer columns: its dot stands the same 0.1 inside the leg's line that theirs do (under
// half the printed leg's width, so that the dot touches the leg's inside). Put a fixed 0.8
// outside the outer columns instead, it stood outside the stirrup at every face whose leg is
// nearer than that to the columns, on the concrete's face at a small side cover: a side bar the
// stirrup does not enclose. A face without a closed stirrup keeps its side bars on the outer
// column's line, at the side cover.
double CGLGZ_CapDraw::SideBarX(const ColumnSectionWork& w, int side)
{
    const int c = side == 0 ? 0 : w.xs.length() - 1;
    if (c < 0)
        return side == 0 ? w.left : w.right;
    if (!w.faceLegDrawn[side])
        return w.xs[c];
    const double held = kDotRadius + kStirrupGap;
    return side == 0 ? w.faceLeg[0] + held : w.faceLeg[1] - held;
}

std::vector<CGLGZ_CapDraw::MarkedStirrup> CGLGZ_CapDraw::FirstStirrupOfEachKind(
    const std::vector<SectionStirrupShape>& shapes, const std::function<int(int)>& recordOf,
    std::vector<int> markedColumns)
{
    std::vector<MarkedStirrup> marked;
    for (const SectionStirrupShape& shape : shapes) {
        const int record = recordOf(shape.stirrup);
        if (record < 0 || std::any_of(marked.begin(), marked.end(), [&](const MarkedStirrup& m) { return m.record == record; }))
            continue;
        const bool left = !shape.single
            && std::find(markedColumns.begin(), markedColumns.end(), shape.hi) != markedColumns.end();
        markedColumns.push_back(left ? shape.lo : shape.hi);
        marked.push_back({ shape, record, left });
    }
    return marked;
}
