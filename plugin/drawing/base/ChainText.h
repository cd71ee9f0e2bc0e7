#pragma once

#include "AcDbObjectId.h"

// One dimension of a chain along x, as the passes that set a chain's texts read it: its piece
// along the line, its text's middle and width, and its line.
struct ChainText {
    AcDbObjectId id;
    double from = 0.0;
    double to = 0.0;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double line = 0.0;
};

// The dimension as a text of a chain; false for one that does not measure along x.
bool ReadChainText(AcDbObjectId id, ChainText& t);
