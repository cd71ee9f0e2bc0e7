// The lengths each piece of a bar's detail takes in the bars of its mark. A mark may hold bars
// whose shapes differ piece by piece (a skeleton bar of several kinds, longer at one end in one
// kind, with a kink in another), while its detail draws one of them: a piece whose length
// differs cannot be written as one number.
#pragma once

#include "AcDbObjectId.h"

#include <vector>

// One piece (segment) of the detail's polyline: its length in each bar of the mark, in drawing
// units, 0 in a bar that has no such piece.
struct PieceLengths {
    std::vector<double> lengths;
};

// For each segment of the detail polyline, by its vertex index, the lengths of the matching
// segment in each of the bars' polylines. Segments are matched in order by their direction
// (arcs with arcs), a bar drawn the other way round or mirrored matched as such; a bar that
// cannot be read counts as the detail itself. Empty when the detail cannot be read.
std::vector<PieceLengths> MatchPieces(AcDbObjectId detail, const std::vector<AcDbObjectId>& bars);
