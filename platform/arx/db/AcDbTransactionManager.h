// What modules use of a database's transaction manager: to push the graphics of pending
// changes to the screen. The host draws only on request (rendering a file), so there is
// nothing to flush.
#pragma once

#include "AcadErrorStatus.h"

class AcDbTransactionManager {
public:
    Acad::ErrorStatus queueForGraphicsFlush() { return Acad::eOk; }
    Acad::ErrorStatus flushGraphics() { return Acad::eOk; }
};
