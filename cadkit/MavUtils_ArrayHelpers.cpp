// Array and point helpers for the geometry code: emptying, searching, extremes, sorting,
// thinning and reversing the host's arrays; midpoints, plan points lifted to 3D and swaps.
#include "MavUtils.h"

#include "MavArrayTemplates.h"

#include <cmath>
#include <utility>

namespace {

using namespace mav_arrays;

// Reals closer than this are one value.
constexpr double kRealTolerance = 1e-6;

// The position starts at -1, and that is what comes back unless lastMatch writes an index into it.
template <class T>
int lastEqualIndex(const T& value, const AcArray<T>& values)
{
    int position = -1;
    lastMatch(value, values, position);
    return position;
}

// The last i with a[i] <= value < a[i + 1]; the last element bounds no interval.
template <class T>
int intervalIndex(const T& value, const AcArray<T>& values)
{
    // Only operator< is used, so numbers and object ids share this code. With [10, 20, 30], both
    // 20 and 25 give 1, while 9 and 30 give -1. With fewer than two elements the loop never runs
    // and the answer is -1. Every pair is tested and the highest matching i wins, so an unsorted
    // [5, 1, 3] with 2 gives 1.
    int position = -1;
    for (int i = 0; i + 1 < values.length(); ++i) {
        if (!(value < values[i]) && value < values[i + 1])
            position = i;
    }
    return position;
}

// Only a strictly smaller (or larger) value replaces the current one, so ties keep the first.
template <class T>
int extremeIndex(const AcArray<T>& values, int minimum)
{
    int position = 0;
    for (int i = 1; i < values.length(); ++i) {
        // A nonzero minimum picks the smallest value and zero picks the largest. With [4, 2, 2,
        // 7], minimum gives 1 (the first 2) and maximum gives 3.
        const bool better = minimum != 0 ? values[i] < values[position] : values[position] < values[i];
        if (better)
            position = i;
    }
    return position;
}

template <class Point>
int sortPoints(AcArray<Point>& points, int byX, int ascending)
{
    // A nonzero byX orders by x and zero orders by y; a 3D point's z plays no part. The result is
    // whatever exchangeSort returns.
    if (byX != 0)
        return exchangeSort(points, ascending, [](const Point& a, const Point& b) { return a.x < b.x; });
    return exchangeSort(points, ascending, [](const Point& a, const Point& b) { return a.y < b.y; });
}

} // namespace

void MavUtils::clearArray(AcArray<AcGePoint2d>& points) { clearAll(points); }

void MavUtils::clearArray(AcArray<double>& values) { clearAll(values); }

AcGePoint3d MavUtils::middlePointAcGePoint3d(const AcGePoint3d& a, const AcGePoint3d& b)
{
    return AcGePoint3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
}

AcGePoint2d MavUtils::middlePointAcGePoint2d(const AcGePoint2d& a, const AcGePoint2d& b)
{
    return AcGePoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

AcGePoint3d MavUtils::fromAcGePoint2d(const AcGePoint2d& point, double z) { return AcGePoint3d(point.x, point.y, z); }

AcArray<AcGePoint3d> MavUtils::fromAcGePoint2dArray(const AcArray<AcGePoint2d>& points)
{
    AcArray<AcGePoint3d> result;
    // Each point keeps its x and y and gets z 0, and the order and count match the input.
    for (int i = 0; i < points.length(); ++i)
        result.append(fromAcGePoint2d(points[i], 0.0));
    return result;
}

void MavUtils::swapValue(double& a, double& b) { std::swap(a, b); }

void MavUtils::swapValue(int& a, int& b) { std::swap(a, b); }

void MavUtils::swapGePoint2d(AcGePoint2d& a, AcGePoint2d& b) { std::swap(a, b); }

int MavUtils::positionInCArray(const CString& text, const CStringArray& texts)
{
    // The comparison ignores case and returns at the first match; an empty array gives -1.
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
        if (texts[i].CompareNoCase(text) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int MavUtils::positionInAcArray(AcGePoint3d point, const AcArray<AcGePoint3d>& points)
{
    return lastEqualIndex(point, points);
}

int MavUtils::positionInAcArray(AcGePoint2d point, const AcArray<AcGePoint2d>& points)
{
    return lastEqualIndex(point, points);
}

// These two overloads do not look for an equal element but return the interval index, so in [10,
// 20, 30] the value 25 gives 1 and 30 gives -1.
int MavUtils::positionInAcArray(int value, const AcArray<int>& values) { return intervalIndex(value, values); }

int MavUtils::positionInAcArray(AcDbObjectId id, const AcArray<AcDbObjectId>& ids) { return intervalIndex(id, ids); }

int MavUtils::isMemberOfAcArray(int value, const AcArray<int>& values, int& index)
{
    return lastMatch(value, values, index);
}

int MavUtils::isMemberOfAcArray(double value, const AcArray<double>& values, int& index)
{
    // Doubles match when they differ by less than 1e-6, so 1.0000005 finds 1.0.
    return lastMatch(value, values, index, [](double a, double b) { return std::fabs(a - b) < kRealTolerance; });
}

int MavUtils::isMemberOfAcArray(const AcGePoint3d& point, const AcArray<AcGePoint3d>& points, int& index)
{
    return lastMatch(point, points, index);
}

int MavUtils::postionOfMinMaxValueInAcArray(const AcArray<double>& values, int minimum)
{
    return extremeIndex(values, minimum);
}

int MavUtils::postionOfMinMaxValueInAcArray(const AcArray<int>& values, int minimum)
{
    return extremeIndex(values, minimum);
}

int MavUtils::sortAcArray(AcArray<AcGePoint2d>& points, int byX, int ascending)
{
    return sortPoints(points, byX, ascending);
}

int MavUtils::sortAcArray(AcArray<AcGePoint3d>& points, int byX, int ascending)
{
    return sortPoints(points, byX, ascending);
}

int MavUtils::sortAcArray(AcArray<AcDbObjectId>& ids, int ascending)
{
    return exchangeSort(ids, ascending, [](const AcDbObjectId& a, const AcDbObjectId& b) { return a < b; });
}

void MavUtils::purgeAcArray(AcArray<int>& values)
{
    removeLaterDuplicates(values);
}

void MavUtils::purgeAcArray(AcArray<double>& values)
{
    // (1) Fewer than two values: nothing to thin.
    if (values.length() < 2)
        return;
    // (2) Note each value whose successor lies within the tolerance.
    AcArray<int> noted;
    // Only neighbours are compared, so equal values that stand apart all stay. A chain can drift:
    // in [1.0, 1.0000008, 1.0000016] each step is under 1e-6, so indexes 0 and 1 are noted and
    // only 1.0000016 remains, although it lies more than 1e-6 from 1.0.
    for (int i = 0; i + 1 < values.length(); ++i) {
        if (std::fabs(values[i + 1] - values[i]) < kRealTolerance)
            noted.append(i);
    }
    // (3) Remove them from the highest index down, so that each run keeps its last value.
    for (int k = noted.length() - 1; k >= 0; --k)
        values.removeAt(noted[k]);
}

void MavUtils::reverseDataInArray(AcArray<double>& values) { reverseAll(values); }

void MavUtils::reverseDataInArray(AcArray<AcDbObjectId>& ids) { reverseAll(ids); }
