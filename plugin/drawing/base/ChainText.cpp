/*
 * Reads an aligned dimension as a ChainText: the x of its extension points sorted into the piece
 * it spans, its text position, its line's height and its measured text width.
 */
#include "ChainText.h"

#include "DimensionText.h"

#include "AcDbAlignedDimension.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>

bool ReadChainText(AcDbObjectId id, ChainText& t)
{
    AcDbAlignedDimension* d = nullptr;
    if (acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const AcGePoint3d a = d->xLine1Point();
    const AcGePoint3d b = d->xLine2Point();
    t.id = id;
    t.from = std::min(a.x, b.x);
    t.to = std::max(a.x, b.x);
    t.x = d->textPosition().x;
    t.y = d->textPosition().y;
    t.line = d->dimLinePoint().y;
    d->close();
    double span = 0.0;
    t.width = MeasureDimensionText(id, span);
    // The fields are filled either way; true only when the piece runs more along x than along y.
    return std::fabs(b.x - a.x) > std::fabs(b.y - a.y);
}
