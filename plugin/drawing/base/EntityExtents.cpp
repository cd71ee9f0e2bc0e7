/*
 * Opens an entity for reading to report its geometric extents, or whether it lies on a named
 * layer.
 */
#include "EntityExtents.h"

#include "AcDbEntity.h"
#include "AcDbServices.h"

#include <cstdlib>
#include <memory>
#include <string>

bool ReadEntityExtents(AcDbObjectId id, AcDbExtents& extents)
{
    AcDbEntity* e = nullptr;
    if (id.isNull() || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool read = e->getGeomExtents(extents) == Acad::eOk;
    e->close();
    return read;
}

bool OnLayer(const AcDbEntity* e, const wchar_t* name)
{
    // The layer name is released with std::free on return; a null name counts as not on the layer.
    const std::unique_ptr<ACHAR, decltype(&std::free)> layer(e->layer(), &std::free);
    return layer != nullptr && std::wstring(layer.get()) == name;
}
