// Helpers on the platform's arrays and on points: reversing, clearing, sorting, searching,
// printing and thinning arrays, and converting between point and array kinds.
#include "MavUtils.h"

#include "MavArrayTemplates.h"

#include "acut.h"

#include <cmath>
#include <set>

namespace {

using namespace mav_arrays;

// The bulge tolerance works out to 1e-5 and the last-value tolerance to 1e-6; the purge tolerance
// is a distance between points.
constexpr double kBulgeTolerance = 1e-10 * 100000;
constexpr double kLastValueTolerance = 1e-10 * 10000;
constexpr double kPurgePointTolerance = 1e-4;

// A bulge of zero means a straight segment, and any bulge under 1e-5 in size counts as zero.
bool isZeroBulge(double bulge) { return std::fabs(bulge) < kBulgeTolerance; }

} // namespace

void MavUtils::reverseDataInArray(AcArray<int>& values) { reverseAll(values); }

void MavUtils::reverseDataInArray(AcArray<AcGePoint2d>& points) { reverseAll(points); }

void MavUtils::reverseDataInArray(AcArray<AcGePoint3d>& points) { reverseAll(points); }

void MavUtils::clearArray(AcArray<int>& values) { clearAll(values); }

void MavUtils::clearArray(AcArray<AcGePoint3d>& points) { clearAll(points); }

void MavUtils::clearArray(AcArray<AcDbObjectId>& ids) { clearAll(ids); }

int MavUtils::sortAcArray(AcArray<double>& values, int ascending) { return exchangeSort(values, ascending); }

int MavUtils::sortAcArray(AcArray<int>& values, int ascending) { return exchangeSort(values, ascending); }

int MavUtils::isMemberOfAcArray(const AcGePoint2d& point, const AcArray<AcGePoint2d>& points, int& index)
{
    return lastMatch(point, points, index);
}

int MavUtils::isMemberOfAcArray(const AcDbObjectId& id, const AcArray<AcDbObjectId>& ids, int& index)
{
    return lastMatch(id, ids, index);
}

void MavUtils::printDataInAcArray(const AcArray<AcDbObjectId>& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        acutPrintf(L"\n[%d]:%d", i, ids[i].asOldId());
}

void MavUtils::printDataInAcArray(const AcArray<AcGePoint2d>& points)
{
    for (int i = 0; i < points.length(); ++i)
        acutPrintf(L"\n[%d]:x=%f y=%f", i, points[i].x, points[i].y);
}

void MavUtils::printDataInAcArray(const AcArray<AcGePoint3d>& points)
{
    for (int i = 0; i < points.length(); ++i)
        acutPrintf(L"\n[%d]:x=%f y=%f z=%f", i, points[i].x, points[i].y, points[i].z);
}

void MavUtils::purgeAcArrayEx(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, AcArray<int>& indexes)
{
    // Lists out of step are reported and left alone.
    if (points.length() != bulges.length() || points.length() != indexes.length()) {
        // The three counts are printed before the alert, so the mismatch shows on the command
        // line.
        acutPrintf(L"\n points:%d bulges::%d || indexs::%d", points.length(), bulges.length(), indexes.length());
        BDTAlert(L"purgeAcArrayEx");
        return;
    }
    // Mark one vertex of each repeated pair: the one whose segment carries no arc.
    std::set<int> marks;
    // Only neighbouring vertices are compared, starting at 1 so that i - 1 exists, and the last
    // vertex is never compared with the first. The set keeps each index once and in ascending
    // order for the reverse walk below. In a run of three equal vertices with bulges 0.5, 0, 0.5,
    // index 1 is marked from both of its pairs but is removed only once.
    for (int i = 1; i < points.length(); ++i) {
        if (points[i] != points[i - 1])
            continue;
        // bulges[i - 1] and bulges[i] belong to the segments leaving vertices i - 1 and i. Bulges
        // within 1e-5 of each other mark i. A zero at i after a nonzero bulge marks i, and a zero
        // at i - 1 before a nonzero bulge marks i - 1. Two different nonzero bulges mark neither.
        // For example, bulges 0.5 then 0 mark i, and 0 then 0.5 mark i - 1.
        const double bulge = bulges[i];
        const double previous = bulges[i - 1];
        if (std::fabs(bulge - previous) < kBulgeTolerance)
            marks.insert(i);
        else if (isZeroBulge(bulge) && !isZeroBulge(previous))
            marks.insert(i);
        else if (isZeroBulge(previous) && !isZeroBulge(bulge))
            marks.insert(i - 1);
    }
    // Remove the marks from the last to the first, so that each index still names its vertex.
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
        // Each index comes out of all three lists, so they keep equal lengths and stay in step.
        points.removeAt(*it);
        bulges.removeAt(*it);
        indexes.removeAt(*it);
    }
}

int MavUtils::positionInAcArray(double value, const AcArray<double>& values)
{
    // With [0, 10, 20], the value 10 gives 1, both 20 and 20.0000005 give 2, and 25 gives -1. An
    // empty array makes last -1, so the loop never runs and the answer is -1.
    int position = -1;
    const int last = values.length() - 1;
    for (int i = 0; i <= last; ++i) {
        // The i < last test keeps values[i + 1] inside the array.
        if (i < last && values[i] <= value && value < values[i + 1])
            position = i;
        // A value at or above the last element counts only when it lies within 1e-6 of that
        // element.
        if (i == last && std::fabs(value - values[last]) < kLastValueTolerance)
            position = last;
    }
    return position;
}

AcGePoint2d MavUtils::fromAcGePoint3d(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

AcArray<AcGePoint2d> MavUtils::fromAcGePoint3dArray(const AcArray<AcGePoint3d>& points)
{
    AcArray<AcGePoint2d> result;
    for (int i = 0; i < points.length(); ++i)
        result.append(fromAcGePoint3d(points[i]));
    return result;
}

int MavUtils::fromCArrayTo3dArray(CArray<AcGePoint3d, AcGePoint3d&>& source, AcArray<AcGePoint3d>& target)
{
    const int count = static_cast<int>(source.GetSize());
    // The target is resized to the source's count and then overwritten, so none of its earlier
    // contents survive; the result is always 1.
    target.setLogicalLength(count);
    for (int i = 0; i < count; ++i)
        target[i] = source[i];
    return 1;
}

int MavUtils::addPointsFrom(
    CArray<AcGePoint3d, AcGePoint3d&>& target, CArray<AcGePoint3d, AcGePoint3d&>& source, bool append)
{
    // When append is false the target is emptied first; when it is true the source goes after what
    // is already there. The result is always 1.
    if (!append)
        target.RemoveAll();
    for (INT_PTR i = 0; i < source.GetSize(); ++i)
        target.Add(source[i]);
    return 1;
}

void MavUtils::swapGePoint3d(AcGePoint3d& a, AcGePoint3d& b)
{
    const AcGePoint3d kept = a;
    a = b;
    b = kept;
}

void MavUtils::purgeAcArray(AcArray<AcGePoint3d>& points)
{
    // Points less than 1e-4 apart count as duplicates.
    removeLaterDuplicates(
        points, [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < kPurgePointTolerance; });
}

void MavUtils::purgeAcArray(AcArray<AcGePoint2d>& points)
{
    removeLaterDuplicates(
        points, [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) < kPurgePointTolerance; });
}

void MavUtils::purgeAcArray(AcArray<AcDbObjectId>& ids)
{
    // Ids go through removeLaterDuplicates' default comparison, with no tolerance.
    removeLaterDuplicates(ids);
}
