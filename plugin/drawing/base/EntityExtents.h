#pragma once

#include "AcDbExtents.h"
#include "AcDbObjectId.h"

// The extents of an entity of the drawing as it stands; false where it cannot be opened or has
// none.
bool ReadEntityExtents(AcDbObjectId id, AcDbExtents& extents);
