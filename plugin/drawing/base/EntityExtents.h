#pragma once

#include "AcDbExtents.h"
#include "AcDbObjectId.h"

class AcDbEntity;

// The extents of an entity of the drawing as it stands; false where it cannot be opened or has
// none.
bool ReadEntityExtents(AcDbObjectId id, AcDbExtents& extents);
// Whether the entity is drawn on the layer of that name.
bool OnLayer(const AcDbEntity* e, const wchar_t* name);
