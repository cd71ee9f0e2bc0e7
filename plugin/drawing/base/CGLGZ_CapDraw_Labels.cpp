// The label of the skewed end stirrups' spacing square to them, which the plan writes under
// their run.
#include "CGLGZ_CapDraw.h"

#include "NumericHelpers.h"

namespace {

// A length of the drawing printed in centimetres, one decimal at most.
CString Centimetres(double length, double scale) { return FormatSettled(length * scale / 10.0, -1); }

} // namespace

AcDbObjectId CGLGZ_CapDraw::DrawRebarLabelAt(const AcGePoint3d& point, double value)
{
    AcDbObjectId id;
    return AddLabelText(id, point, Centimetres(value, m_dScale), 0, 0.0, 0);
}
