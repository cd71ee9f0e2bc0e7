// Angles, tolerances and the point helper the drawing classes' sources share, defined once so
// that the sources can be compiled a few to a unit.
#pragma once

#include "AcGePoint3d.h"
#include "NumericHelpers.h"

// The drawings' angles keep the ten-digit pi the drawing rules are written with.
inline constexpr double kPi = 3.1415926535;
inline constexpr double kQuarterTurn = 1.57079632675;
inline constexpr double kDegree = kPi / 180.0;
// How near to the middle line a view's line or mark counts as on it (half drawings).
inline constexpr double kOnMiddle = 0.01;
// The same for a skeleton detail's middle.
inline constexpr double kOnDetailMiddle = 0.05;
// The box a dimension's text stands in on the sheet (2.5 high, with its leading): what rows of
// dimensions and the lines by them keep their clearance from.
inline constexpr double kDimensionTextBox = 3.25;
// How far over a dimension line a line may run whose dimension's texts stand over it: the text's
// box, 0.375 over its line, a third of its height clear of it, and a margin.
inline constexpr double kOverDimensionText = 0.375 + kDimensionTextBox * 4.0 / 3.0 + 0.05;
// A row of dimensions of its own stands one text box and a third of the texts' height (and a
// little over) beyond the one before.
inline constexpr double kTextLevelStep = kDimensionTextBox + 1.0;
// How far a label stands off the line it labels: the foot of its text (the head, for one hung
// under its line) that far from the line.
inline constexpr double kLabelGap = 0.25;
// The radius of the dots of bars seen end-on.
inline constexpr double kDotRadius = 0.3;
// The names of the lengths that differ between the skeleton kinds of a group.
inline const wchar_t* const kSkeletonVariableNames[4] = { L"X1", L"X2", L"X3", L"X4" };

// A point of the drawing plane.
// Two points nearer than this are one.
inline constexpr double kSamePoint = 1e-9;

// The placement state the skew-section class gives the details it hangs under the top-plate bar.
inline constexpr int kHangingGroup = 1;

// A drawn length as the labels write it: in centimetres, settled, trailing zeros trimmed.
inline CString Centimetres(double length, double scale) { return FormatSettled(length * scale / 10.0, -1); }

inline AcGePoint3d At(double x, double y) { return AcGePoint3d(x, y, 0.0); }
