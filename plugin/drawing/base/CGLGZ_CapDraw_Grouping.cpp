// What the bar grouping of both drawings shares: the comparison of two bar shapes, the length
// of a drawn bar and the closing mark after the grouped ones.
#include "CGLGZ_CapDraw.h"

#include "AcDbPolyline.h"
#include "AcDbServices.h"

#include <cmath>

namespace {

constexpr double kSameStep = 0.001;

bool Same(double a, double b) { return std::fabs(a - b) < kSameStep; }

// The step from point i to point i + 1, or from point n - 1 - i to n - 2 - i read backwards.
AcGeVector3d Step(const AcGePoint3dArray& p, int i, bool backwards)
{
    const int n = p.length();
    return backwards ? p[n - 2 - i] - p[n - 1 - i] : p[i + 1] - p[i];
}

// Every step of A against B's (forward or backward) with dy equal and dx equal to s times B's.
bool StepsAgree(const AcGePoint3dArray& a, const AcGePoint3dArray& b, int s, bool backwards, int from)
{
    for (int i = from; i + 1 < a.length(); ++i) {
        const AcGeVector3d u = Step(a, i, false);
        const AcGeVector3d v = Step(b, i, backwards);
        if (!Same(u.y, v.y) || !Same(u.x, s * v.x))
            return false;
    }
    return true;
}

} // namespace

int CGLGZ_CapDraw::IsSameShape(const AcGePoint3dArray& a, const AcGePoint3dArray& b)
{
    // 1. Shapes of one point or of different counts.
    if (a.length() < 2 || b.length() != a.length())
        return 0;
    // 2. Forward: leading vertical steps leave the orientation open and are not compared. A
    // vertical step against one that is not fails the forward pass only: a bar that starts with
    // its hook is the bar that ends with it read backwards, which the backward pass finds. Told
    // apart, the bent-up bars at a symmetric cap's last support, mirror images of those at its
    // first, took numbers of their own that a half drawing, drawing the left half, shows in no
    // view: rows of the quantity table whose bars no view locates (abutment: two).
    int first = 0;
    int s = 0;
    bool forward = true;
    for (; first + 1 < a.length(); ++first) {
        const double dxA = Step(a, first, false).x;
        const double dxB = Step(b, first, false).x;
        if (Same(dxA, 0.0) && Same(dxB, 0.0))
            continue;
        forward = !Same(dxA, 0.0) && !Same(dxB, 0.0);
        s = dxA * dxB > 0.0 ? 1 : -1;
        break;
    }
    if (s == 0 || (forward && StepsAgree(a, b, s, false, first)))
        return s;
    // 3. Backward: B read from its other end, the orientation that of the first steps across.
    int across = 0;
    while (across + 2 < a.length() && Same(Step(a, across, false).x, 0.0))
        ++across;
    s = Step(a, across, false).x * Step(b, across, true).x > 0.0 ? 1 : -1;
    return StepsAgree(a, b, s, true, 0) ? s : 0;
}

double CGLGZ_CapDraw::GetPolylineLength(AcDbObjectId id)
{
    AcDbPolyline* polyline = nullptr;
    if (id.isNull() || acdbOpenObject(polyline, id, AcDb::kForRead, true) != Acad::eOk)
        return 0.0;
    double end = 0.0;
    double length = 0.0;
    if (polyline->getEndParam(end) != Acad::eOk || polyline->getDistAtParam(end, length) != Acad::eOk)
        length = 0.0;
    polyline->close();
    return length;
}

// The closing marks are the hooked bars: the side bars, which the elevation counts, are the
// only ones the drawing has. A mark appended for hooked bars that none fills would hold no bar,
// have no row and leave its number out of the run; a design whose elevation has no side-bar
// row gets no side-bar mark either.
void CGLGZ_CapDraw::AppendClosingMarks()
{
    m_nGroupedMarks = static_cast<int>(m_steelCodes.GetSize());
    m_nClosingMarks = 0;
    // The last side spacing ends on the bottom-plate bar: one spacing makes no row in the main
    // part; an L part's own rows count under the same mark.
    if (m_pDesign == nullptr
        || (m_pDesign->GetMoreInfo().GetSideSpacings().length() < 2 && !LPartHasSideBarRows()))
        return;
    CHLGZ_SteelCode mark;
    mark.nBarType = m_pDesign->GetMoreInfo().GetSideBarType();
    mark.nDiameter = m_pDesign->GetMoreInfo().GetSideDiameter();
    mark.nNumber = NextMarkNumber();
    m_steelCodes.Add(mark);
    m_nClosingMarks = 1;
}

CHLGZ_SteelCode* CGLGZ_CapDraw::SideBarMark()
{
    if (m_nClosingMarks <= 0 || m_nGroupedMarks < 0 || m_nGroupedMarks >= m_steelCodes.GetSize())
        return nullptr;
    return &m_steelCodes[m_nGroupedMarks];
}

const CHLGZ_SteelCode* CGLGZ_CapDraw::SideBarMark() const
{
    return const_cast<CGLGZ_CapDraw*>(this)->SideBarMark();
}

// The strengthening-bar marks, inserted by the details after the grouped marks, take the
// numbers the drawing reserves right after the last grouped mark.
int CGLGZ_CapDraw::NextMarkNumber() const
{
    const INT_PTR n = m_steelCodes.GetSize();
    const int last = n > 0 ? m_steelCodes[n - 1].nNumber : 0;
    const bool reserved = n == m_nGroupedMarks;
    return last + (reserved ? m_nStrengtheningMode : 0) + 1;
}
