// How the skew-section drawing's bar details differ from the normal-section drawing's: the
// bars of a mark count as of one length within a millimetre, a part whose length differs
// between them reads the range of its lengths, straight bars carry no slope triangles, and the
// bottom-plate bar's segments are labelled by rules of their own.
#include "CGLGZ_BtDraw.h"
#include "DrawingConstants.h"

#include "AcDbPolyline.h"
#include "AcDbServices.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kHalfTurn = 3.1415926535;
constexpr double kUpright = 0.001;
constexpr double kHalvedShift = 10.0;

// A segment's label angle: level when its ends are; upright (turned back for the second
// segment) when they stand over each other; else along it; turned over on the last segment.
double SegmentLabelAngle(const AcGePoint3d& a, const AcGePoint3d& b, int i, int last)
{
    double angle = 0.0;
    if (a.y != b.y) {
        const AcGePoint3d& high = a.y > b.y ? a : b;
        const AcGePoint3d& low = a.y > b.y ? b : a;
        if (std::fabs(high.x - low.x) < kUpright)
            angle = i == 1 ? -kQuarterTurn : kQuarterTurn;
        else
            angle = std::atan((high.y - low.y) / (high.x - low.x));
    }
    return i == last ? angle + kHalfTurn : angle;
}

} // namespace

CGLGZ_CapDraw::DetailStyle CGLGZ_BtDraw::DetailDrawerStyle() const
{
    return { 0.001, true, L"R=", false, 0.0, true, false, 10.0, true, true, true };
}

CString CGLGZ_BtDraw::VaryingPartLabel(const CHLGZ_SteelCode& record, double fixed, double allowance)
{
    return RangeText((record.dMaxLength - fixed) * 100.0 + allowance, (record.dMinLength - fixed) * 100.0 + allowance);
}

void CGLGZ_BtDraw::LabelShapeSegments(CHLGZ_SteelCode& record)
{
    // 1. The shape's vertices and the length along it up to each.
    AcDbPolyline* pl = nullptr;
    if (record.aEntityIds.isEmpty() || acdbOpenObject(pl, record.aEntityIds[0], AcDb::kForRead) != Acad::eOk)
        return;
    const int n = static_cast<int>(pl->numVerts());
    std::vector<AcGePoint3d> p(static_cast<size_t>(n));
    std::vector<double> along(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        pl->getPointAt(static_cast<unsigned int>(i), p[static_cast<size_t>(i)]);
        pl->getDistAtParam(static_cast<double>(i), along[static_cast<size_t>(i)]);
    }
    // 2. The segment whose length differs between the bars.
    const int varying = m_bAbutment ? 1 : 2;
    const bool differ = !IsEqualTol(record.dMinLength, record.dMaxLength, 0.001);
    // 3. Every other segment's length beside it, up to the halved one in a half view.
    double sum = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        if (i == varying && differ)
            continue;
        const size_t k = static_cast<size_t>(i);
        const double d = along[k + 1] - along[k];
        sum += d;
        CString text = FormatSettled(d * m_dScale / 10.0, -1);
        AcGePoint3d point = MidPoint(p[k], p[k + 1]);
        if (m_bHalfDrawing && i == varying) {
            text += L"/2";
            point.x -= kHalvedShift;
        }
        if (m_bHalfDrawing && i > varying)
            continue;
        AcDbObjectId id;
        AddLabelText(id, point, text, 0, SegmentLabelAngle(p[k], p[k + 1], i, n - 2), 0);
        record.aEntityIds.append(id);
    }
    // 4. The differing segment's range: the bars' lengths less the other segments, with its
    // bends, level.
    if (differ && varying + 1 < n) {
        const CHLGZ_MoreInfo& more = m_pDesign->GetMoreInfo();
        const double h = m_bAbutment
            ? 2.0 * std::trunc(GetBendAllowance(more.GetSkeletonDiameter(), more.GetSkeletonBarType(), kQuarterTurn))
            : 4.0 * m_dBendAllowance;
        CString text = VaryingPartLabel(record, sum * m_dScale / 1000.0, h / 10.0);
        AcGePoint3d point = MidPoint(p[static_cast<size_t>(varying)], p[static_cast<size_t>(varying) + 1]);
        if (m_bHalfDrawing) {
            text += L"/2";
            point.x -= kHalvedShift;
        }
        AcDbObjectId id;
        AddLabelText(id, point, text, 0, 0.0, 0);
        record.aEntityIds.append(id);
    }
    // 5. The slopes of a cap with end parts.
    if (!m_bAbutment && n >= 3)
        DrawSlopeTriangle(p[1], p[2], 5.0, 9.0, record.aEntityIds);
    if (!m_bAbutment && !m_bHalfDrawing && n >= 5)
        DrawSlopeTriangle(p[4], p[3], 5.0, 9.0, record.aEntityIds);
    // 6.
    pl->close();
}
