// Helpers on arrays and points: reversing, clearing, sorting, searching, thinning and the
// conversions between point and array kinds.
#include "ArrayOf.h"
#include "MavUtils.h"

#include "acut.h"
#include "HostApplication.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

} // namespace

// reverseDataInArray turns integers, plane points and space points round in place; clearArray then
// empties filled and empty arrays alike.
TEST(ArrayHelpers, ReverseAndClearWorkInPlace)
{
    AcArray<int> ints = arrayOf({1, 2, 3});
    MavUtils::reverseDataInArray(ints);
    EXPECT_EQ(vectorOf(ints), (std::vector<int>{3, 2, 1}));
    AcArray<AcGePoint2d> points2 = arrayOf({AcGePoint2d(0, 0), AcGePoint2d(1, 0)});
    MavUtils::reverseDataInArray(points2);
    EXPECT_EQ(points2[0], AcGePoint2d(1, 0));
    AcArray<AcGePoint3d> points3 = arrayOf({AcGePoint3d(0, 0, 1), AcGePoint3d(1, 0, 2)});
    MavUtils::reverseDataInArray(points3);
    EXPECT_EQ(points3[0], AcGePoint3d(1, 0, 2));

    MavUtils::clearArray(ints);
    MavUtils::clearArray(points3);
    AcArray<AcDbObjectId> ids;
    MavUtils::clearArray(ids);
    EXPECT_TRUE(ints.isEmpty() && points3.isEmpty() && ids.isEmpty());
}

TEST(ArrayHelpers, SortIsAscendingOrDescending)
{
    AcArray<int> ints = arrayOf({3, 1, 2});
    // Flag 1 sorts ascending and the call answers 1.
    EXPECT_EQ(MavUtils::sortAcArray(ints, 1), 1);
    EXPECT_EQ(vectorOf(ints), (std::vector<int>{1, 2, 3}));
    AcArray<double> reals = arrayOf({3.0, 1.0, 2.0, 2.0});
    // Flag 0 sorts descending; the two equal 2.0 values stay side by side.
    EXPECT_EQ(MavUtils::sortAcArray(reals, 0), 1);
    EXPECT_EQ(vectorOf(reals), (std::vector<double>{3.0, 2.0, 2.0, 1.0}));
}

TEST(ArrayHelpers, MembershipGivesTheLastEqualIndex)
{
    const AcGePoint2d p(1, 2);
    const AcArray<AcGePoint2d> points = arrayOf({AcGePoint2d(0, 0), p, AcGePoint2d(5, 5), p});
    // index starts at 7 so that its overwrite shows: p stands at 1 and 3 and the last, 3, is
    // given; a miss sets -1.
    int index = 7;
    EXPECT_EQ(MavUtils::isMemberOfAcArray(p, points, index), 1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(MavUtils::isMemberOfAcArray(AcGePoint2d(9, 9), points, index), 0);
    EXPECT_EQ(index, -1);

    AcDbObjectId a, b;
    a.setFromOldId(0x10);
    b.setFromOldId(0x20);
    // Ids follow the same rule: a at 0 and 2 gives 2.
    EXPECT_EQ(MavUtils::isMemberOfAcArray(a, arrayOf({a, b, a}), index), 1);
    EXPECT_EQ(index, 2);
}

TEST(ArrayHelpers, PositionFindsTheIntervalOrTheLastValue)
{
    // Reals search by interval as integers do, but a value equal to the last entry, or within the
    // real tolerance of it, answers that entry's index: 5.0 in {0, 5} gives 1 and 10.0000001 in
    // {0, 5, 10} gives 2, while 10.1 lies past it and gives -1, as 0.0 does in an empty array.
    const struct {
        double value;
        std::vector<double> values;
        int expected;
    } cases[] = {
        {5.0, {0, 5}, 1},
        {2.5, {0, 5, 10}, 0},
        {-1.0, {0, 5}, -1},
        {10.0000001, {0, 5, 10}, 2},
        {10.1, {0, 5, 10}, -1},
        {0.0, {}, -1},
    };
    for (const auto& c : cases) {
        AcArray<double> values;
        for (double v : c.values)
            values.append(v);
        EXPECT_EQ(MavUtils::positionInAcArray(c.value, values), c.expected) << c.value;
    }
}

TEST(ArrayHelpers, VertexListsLoseTheRepeatedVertexWithoutAnArc)
{
    const AcGePoint3d a(0, 0, 0), b(5, 0, 0);
    // Points a, a, b hold a repeated vertex at 0 and 1; of the pair the one without a bulge goes,
    // the later one when neither has a bulge, and both stay when both have one: bulges 0, 0.5, 0
    // keep indexes 1 and 2, while 0.3, 0.5, 0 keep all three.
    const struct {
        std::vector<double> bulges;
        std::vector<int> keptIndexes;
    } cases[] = {
        {{0.0, 0.0, 0.0}, {0, 2}},
        {{0.5, 0.0, 0.0}, {0, 2}},
        {{0.0, 0.5, 0.0}, {1, 2}},
        {{0.3, 0.5, 0.0}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        AcArray<AcGePoint3d> points = arrayOf({a, a, b});
        AcArray<double> bulges;
        for (double bulge : c.bulges)
            bulges.append(bulge);
        AcArray<int> indexes = arrayOf({0, 1, 2});
        MavUtils::purgeAcArrayEx(points, bulges, indexes);
        EXPECT_EQ(vectorOf(indexes), c.keptIndexes) << c.bulges[0] << "," << c.bulges[1];
        // In every case the points, bulges and indexes lose the same entries, so the three lengths
        // stay equal.
        EXPECT_EQ(points.length(), indexes.length());
        EXPECT_EQ(bulges.length(), indexes.length());
    }
}

TEST(ArrayHelpers, VertexListsOutOfStepAreReportedAndLeftAlone)
{
    // With the echo off and the transcript cleared, its text holds only what this call reports.
    HostApplication::instance().transcript().setEcho(nullptr);
    HostApplication::instance().transcript().clear();
    AcArray<AcGePoint3d> points = arrayOf({AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0)});
    AcArray<double> bulges = arrayOf({0.0});
    AcArray<int> indexes = arrayOf({0, 1});
    // Two points against one bulge are out of step: nothing is removed and the report gives the
    // three lengths.
    MavUtils::purgeAcArrayEx(points, bulges, indexes);
    EXPECT_EQ(points.length(), 2);
    EXPECT_EQ(HostApplication::instance().transcript().text(),
        L"\n points:2 bulges::1 || indexs::2\npurgeAcArrayEx 出现异常!");
}

// Every later repetition goes, however often a value repeats; points count as one within
// 0.0001 in the plane as in space.
TEST(ArrayHelpers, EveryLaterDuplicateIsRemoved)
{
    // The second point is 0.00005 above the first, inside the tolerance, so it counts as a repeat.
    AcArray<AcGePoint3d> points = arrayOf({AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0.00005), AcGePoint3d(1, 0, 0)});
    MavUtils::purgeAcArray(points);
    EXPECT_EQ(vectorOf(points), (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)}));

    AcArray<AcGePoint2d> triple = arrayOf({AcGePoint2d(5, 5), AcGePoint2d(5, 5), AcGePoint2d(5, 5)});
    MavUtils::purgeAcArray(triple);
    EXPECT_EQ(vectorOf(triple), (std::vector<AcGePoint2d>{AcGePoint2d(5, 5)}));

    // (0.00005, 0.00005) repeats the origin even though (1, 0) stands between them, so it goes;
    // (1.0002, 0) lies 0.0002 from (1, 0), past the tolerance, and stays.
    AcArray<AcGePoint2d> near = arrayOf({AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(0.00005, 0.00005),
        AcGePoint2d(1.0002, 0)});
    MavUtils::purgeAcArray(near);
    EXPECT_EQ(vectorOf(near), (std::vector<AcGePoint2d>{AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1.0002, 0)}));

    AcDbObjectId p, q;
    p.setFromOldId(0x10);
    q.setFromOldId(0x20);
    // p and q each appear more than once; only the first of each survives, in order.
    AcArray<AcDbObjectId> ids = arrayOf({p, q, p, q, p});
    MavUtils::purgeAcArray(ids);
    EXPECT_EQ(vectorOf(ids), (std::vector<AcDbObjectId>{p, q}));
    ids = arrayOf({q, q, q});
    MavUtils::purgeAcArray(ids);
    EXPECT_EQ(vectorOf(ids), (std::vector<AcDbObjectId>{q}));
}

TEST(PointHelpers, ConversionsCopyAndSwapPoints)
{
    // Flattening drops z.
    EXPECT_EQ(MavUtils::fromAcGePoint3d(AcGePoint3d(1, 2, 3)), AcGePoint2d(1, 2));
    const AcArray<AcGePoint2d> flat = MavUtils::fromAcGePoint3dArray(arrayOf({AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)}));
    ASSERT_EQ(flat.length(), 2);
    EXPECT_EQ(flat[1], AcGePoint2d(4, 5));

    CArray<AcGePoint3d, AcGePoint3d&> source;
    AcGePoint3d p1(1, 1, 1), p2(2, 2, 2);
    source.Add(p1);
    source.Add(p2);
    // The target's three placeholder points are replaced, not added to: it ends with exactly the
    // two source points.
    AcArray<AcGePoint3d> target = arrayOf({AcGePoint3d(9, 9, 9), AcGePoint3d(9, 9, 9), AcGePoint3d(9, 9, 9)});
    EXPECT_EQ(MavUtils::fromCArrayTo3dArray(source, target), 1);
    EXPECT_EQ(vectorOf(target), (std::vector<AcGePoint3d>{p1, p2}));

    CArray<AcGePoint3d, AcGePoint3d&> collected;
    collected.Add(p2);
    // With true the source points are appended to what is there, 1 + 2 = 3, with no check for p2
    // already present; with false they replace it, leaving 2 with p1 first.
    EXPECT_EQ(MavUtils::addPointsFrom(collected, source, true), 1);
    EXPECT_EQ(collected.GetSize(), 3);
    EXPECT_EQ(MavUtils::addPointsFrom(collected, source, false), 1);
    EXPECT_EQ(collected.GetSize(), 2);
    EXPECT_EQ(collected[0], p1);

    MavUtils::swapGePoint3d(p1, p2);
    EXPECT_EQ(p1, AcGePoint3d(2, 2, 2));
    EXPECT_EQ(p2, AcGePoint3d(1, 1, 1));
}

TEST(ArrayHelpers, PrintsOneLinePerElement)
{
    HostTranscript& transcript = HostApplication::instance().transcript();
    transcript.setEcho(nullptr);
    transcript.clear();
    // Each element prints on a new line with its index and its coordinates to six decimals; space
    // points add z.
    MavUtils::printDataInAcArray(arrayOf({AcGePoint2d(1, 2)}));
    MavUtils::printDataInAcArray(arrayOf({AcGePoint3d(1, 2, 3)}));
    EXPECT_EQ(transcript.text(), L"\n[0]:x=1.000000 y=2.000000\n[0]:x=1.000000 y=2.000000 z=3.000000");
}
