// What modules use of the transaction manager: to push pending graphics to the
// screen. The host draws only on request (rendering a file), so there is nothing to flush.
#pragma once

#include "AcDbTransactionManager.h"

class AcTransactionManager : public AcDbTransactionManager {
public:
    void enableGraphicsFlush(bool doEnable) { (void)doEnable; }
};

// The current document's transaction manager.
AcTransactionManager* acTransactionManagerPtr();
#define actrTransactionManager acTransactionManagerPtr()
