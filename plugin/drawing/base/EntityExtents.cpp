#include "EntityExtents.h"

#include "AcDbEntity.h"
#include "AcDbServices.h"

bool ReadEntityExtents(AcDbObjectId id, AcDbExtents& extents)
{
    AcDbEntity* e = nullptr;
    if (id.isNull() || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool read = e->getGeomExtents(extents) == Acad::eOk;
    e->close();
    return read;
}
