// Array and point helpers of the geometry code: searches with each element type's equality,
// extremes, sorts by a key, the two thinning rules, reversing, midpoints and lifted points.
#include "ArrayOf.h"
#include "MavUtils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Makes an id from a plain number, so that the tests get several different ids without any
// database holding them.
AcDbObjectId idOf(int value)
{
    AcDbObjectId id;
    id.setFromOldId(value);
    return id;
}

// positionInAcArray on integers answers the index i with bounds[i] <= value < bounds[i+1]: with 0,
// 10, 20 the value 19 lies in [10, 20) and gives 1, while 20, equal to the last bound, gives -1
// just as -5 below the first does.
TEST(ArrayPointHelpers, IntervalSearchOfIntegersAndIds)
{
    const AcArray<int> bounds = arrayOf({0, 10, 20});
    const struct {
        int value;
        int expected;
    } cases[] = {{0, 0}, {10, 1}, {19, 1}, {20, -1}, {-5, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(MavUtils::positionInAcArray(c.value, bounds), c.expected) << c.value;
    // One bound makes no interval, so even the equal value 5 answers -1.
    EXPECT_EQ(MavUtils::positionInAcArray(5, arrayOf({5})), -1);

    // Ids follow their ordering; which id is smaller is the host's affair, so sort first.
    AcArray<AcDbObjectId> ids = arrayOf({idOf(0x30), idOf(0x10), idOf(0x20)});
    // Flag 1 sorts ascending by the ids' own ordering; flag 0, further down, sorts descending.
    MavUtils::sortAcArray(ids, 1);
    EXPECT_TRUE(ids[0] < ids[1] && ids[1] < ids[2]);
    // Ids search by interval as integers do: ids[1] lies in [ids[1], ids[2]) and gives 1, while
    // the largest id, like the last bound, gives -1.
    EXPECT_EQ(MavUtils::positionInAcArray(ids[1], ids), 1);
    EXPECT_EQ(MavUtils::positionInAcArray(ids[2], ids), -1);
    MavUtils::sortAcArray(ids, 0);
    EXPECT_TRUE(ids[2] < ids[1] && ids[1] < ids[0]);
}

TEST(ArrayPointHelpers, PointSearchesGiveTheLastEqualPoint)
{
    const AcArray<AcGePoint3d> points
        = arrayOf({AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2), AcGePoint3d(1, 1, 1 + 1e-12)});
    // The third point differs from the first by 1e-12 in z, inside the tolerance of point
    // equality, so the search runs on to the later match at index 2.
    EXPECT_EQ(MavUtils::positionInAcArray(AcGePoint3d(1, 1, 1), points), 2);
    EXPECT_EQ(MavUtils::positionInAcArray(AcGePoint3d(9, 9, 9), points), -1);
    const AcArray<AcGePoint2d> plan = arrayOf({AcGePoint2d(0, 0), AcGePoint2d(3, 4), AcGePoint2d(0, 0)});
    // In the plane too the repeated origin gives its last index, 2, and a point found once gives
    // its own index.
    EXPECT_EQ(MavUtils::positionInAcArray(AcGePoint2d(0, 0), plan), 2);
    EXPECT_EQ(MavUtils::positionInAcArray(AcGePoint2d(3, 4), plan), 1);

    // index starts at 9 to show that each call overwrites it: with the matching index when it
    // returns 1, with -1 when it returns 0.
    int index = 9;
    EXPECT_EQ(MavUtils::isMemberOfAcArray(AcGePoint3d(2, 2, 2), points, index), 1);
    EXPECT_EQ(index, 1);
    // A whole unit in z is beyond the tolerance, so (2, 2, 3) is not a member.
    EXPECT_EQ(MavUtils::isMemberOfAcArray(AcGePoint3d(2, 2, 3), points, index), 0);
    EXPECT_EQ(index, -1);
}

TEST(ArrayPointHelpers, MembershipOfNumbersEndsAtTheLastMatch)
{
    int index = 9;
    // 4 stands at 0 and 2; the search ends on the last match, 2.
    EXPECT_EQ(MavUtils::isMemberOfAcArray(4, arrayOf({4, 7, 4}), index), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(MavUtils::isMemberOfAcArray(5, arrayOf({4, 7, 4}), index), 0);
    EXPECT_EQ(index, -1);
    // Reals match within a tolerance lying between the two gaps tried here: 5e-7 from 2.0 is a
    // member, 2e-6 is not.
    EXPECT_EQ(MavUtils::isMemberOfAcArray(2.0000005, arrayOf({2.0, 3.0}), index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(MavUtils::isMemberOfAcArray(2.000002, arrayOf({2.0, 3.0}), index), 0);
    EXPECT_EQ(index, -1);
}

TEST(ArrayPointHelpers, ExtremesGiveTheFirstOfEqualValues)
{
    // Flag 1 looks for the minimum and 0 for the maximum; of equal extremes the first wins, so the
    // 1.0 at index 1 beats the one at 2, and in the integer case the 5 at index 0 beats the one at
    // 2.
    EXPECT_EQ(MavUtils::postionOfMinMaxValueInAcArray(arrayOf({3.0, 1.0, 1.0, 5.0}), 1), 1);
    EXPECT_EQ(MavUtils::postionOfMinMaxValueInAcArray(arrayOf({3.0, 1.0, 1.0, 5.0}), 0), 3);
    EXPECT_EQ(MavUtils::postionOfMinMaxValueInAcArray(arrayOf({5, 2, 5}), 0), 0);
    EXPECT_EQ(MavUtils::postionOfMinMaxValueInAcArray(arrayOf({5, 2, 2}), 1), 1);
    // An empty array answers 0, which is no valid index, so the answer alone does not reveal that
    // there was nothing to search.
    EXPECT_EQ(MavUtils::postionOfMinMaxValueInAcArray(AcArray<double>(), 1), 0);
}

TEST(ArrayPointHelpers, PointsSortByOneCoordinate)
{
    const AcArray<AcGePoint2d> plan = arrayOf({AcGePoint2d(3, 0), AcGePoint2d(1, 5), AcGePoint2d(2, 2)});
    const std::vector<AcGePoint2d> expected{AcGePoint2d(1, 5), AcGePoint2d(2, 2), AcGePoint2d(3, 0)};
    AcArray<AcGePoint2d> byX = plan;
    // The second argument picks the coordinate, 1 for x and 0 for y, and the third the direction,
    // 1 ascending and 0 descending; x ascending gives 1, 2, 3 and y descending 5, 2, 0, the same
    // order for these points, and each call answers 1.
    EXPECT_EQ(MavUtils::sortAcArray(byX, 1, 1), 1);
    EXPECT_EQ(vectorOf(byX), expected);
    AcArray<AcGePoint2d> byYDown = plan;
    EXPECT_EQ(MavUtils::sortAcArray(byYDown, 0, 0), 1);
    EXPECT_EQ(vectorOf(byYDown), expected);

    // z plays no part.
    AcArray<AcGePoint3d> points = arrayOf({AcGePoint3d(0, 2, 1), AcGePoint3d(5, 1, 9), AcGePoint3d(1, 3, 0)});
    // Coordinate 0 with direction 1 orders by y ascending, 1, 2, 3, which puts (5, 1, 9) first.
    MavUtils::sortAcArray(points, 0, 1);
    EXPECT_EQ(vectorOf(points),
        (std::vector<AcGePoint3d>{AcGePoint3d(5, 1, 9), AcGePoint3d(0, 2, 1), AcGePoint3d(1, 3, 0)}));
    // Then by x descending, 5, 1, 0, so the point with x 0 moves to the end.
    MavUtils::sortAcArray(points, 1, 0);
    EXPECT_EQ(points[0], AcGePoint3d(5, 1, 9));
    EXPECT_EQ(points[2], AcGePoint3d(0, 2, 1));
}

TEST(ArrayPointHelpers, ThinningRemovesLaterRepeatsOrNearNeighbours)
{
    AcArray<int> ints = arrayOf({5, 5, 7});
    MavUtils::purgeAcArray(ints);
    EXPECT_EQ(vectorOf(ints), (std::vector<int>{5, 7}));
    ints = arrayOf({5, 5, 5});
    MavUtils::purgeAcArray(ints);
    EXPECT_EQ(vectorOf(ints), (std::vector<int>{5}));
    // Repeats need not be adjacent: the second 1 and the second 2 go, and the first occurrences
    // keep their order.
    ints = arrayOf({1, 2, 1, 3, 2});
    MavUtils::purgeAcArray(ints);
    EXPECT_EQ(vectorOf(ints), (std::vector<int>{1, 2, 3}));

    // Each run of near-equal reals keeps its last value.
    AcArray<double> reals = arrayOf({1.0, 2.0, 2.0000001, 3.0});
    MavUtils::purgeAcArray(reals);
    EXPECT_EQ(vectorOf(reals), (std::vector<double>{1.0, 2.0000001, 3.0}));
    // The three values near 1 lie within 8e-7 of each other and collapse to the last, 1.0000008,
    // while the two 4.0 leave one.
    reals = arrayOf({1.0, 1.0000004, 1.0000008, 4.0, 4.0});
    MavUtils::purgeAcArray(reals);
    EXPECT_EQ(vectorOf(reals), (std::vector<double>{1.0000008, 4.0}));
    // A single value has nothing to compare with and stays.
    reals = arrayOf({2.5});
    MavUtils::purgeAcArray(reals);
    EXPECT_EQ(vectorOf(reals), (std::vector<double>{2.5}));
}

TEST(ArrayPointHelpers, ClearReverseAndSwap)
{
    AcArray<double> reals = arrayOf({1.0, 2.0, 3.0});
    // reverseDataInArray serves reals and ids alike, turning the order round in place.
    MavUtils::reverseDataInArray(reals);
    EXPECT_EQ(vectorOf(reals), (std::vector<double>{3.0, 2.0, 1.0}));
    AcArray<AcDbObjectId> ids = arrayOf({idOf(1), idOf(2)});
    MavUtils::reverseDataInArray(ids);
    EXPECT_EQ(vectorOf(ids), (std::vector<AcDbObjectId>{idOf(2), idOf(1)}));

    // clearArray empties filled arrays and accepts an already empty one.
    MavUtils::clearArray(reals);
    AcArray<AcGePoint2d> plan = arrayOf({AcGePoint2d(1, 1)});
    MavUtils::clearArray(plan);
    AcArray<double> empty;
    MavUtils::clearArray(empty);
    EXPECT_TRUE(reals.isEmpty() && plan.isEmpty() && empty.isEmpty());

    // swapValue serves both reals and integers; plane points have their own swap.
    double a = 1.0, b = 2.0;
    MavUtils::swapValue(a, b);
    int i = 1, j = 2;
    MavUtils::swapValue(i, j);
    AcGePoint2d p(1, 1), q(2, 2);
    MavUtils::swapGePoint2d(p, q);
    EXPECT_TRUE(a == 2.0 && b == 1.0 && i == 2 && j == 1 && p == AcGePoint2d(2, 2) && q == AcGePoint2d(1, 1));
}

TEST(ArrayPointHelpers, MidpointsAndLiftedPoints)
{
    // Midpoints average each coordinate: (0+2)/2 = 1, (2+4)/2 = 3, (4+8)/2 = 6.
    EXPECT_EQ(MavUtils::middlePointAcGePoint3d(AcGePoint3d(0, 2, 4), AcGePoint3d(2, 4, 8)), AcGePoint3d(1, 3, 6));
    EXPECT_EQ(MavUtils::middlePointAcGePoint2d(AcGePoint2d(-2, 2), AcGePoint2d(2, 4)), AcGePoint2d(0, 3));
    // A single plane point is lifted to the given height; the array form lifts every point to z 0
    // and keeps an empty array empty.
    EXPECT_EQ(MavUtils::fromAcGePoint2d(AcGePoint2d(1, 2), 7.5), AcGePoint3d(1, 2, 7.5));
    EXPECT_EQ(vectorOf(MavUtils::fromAcGePoint2dArray(arrayOf({AcGePoint2d(1, 2), AcGePoint2d(3, 4)}))),
        (std::vector<AcGePoint3d>{AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)}));
    EXPECT_TRUE(MavUtils::fromAcGePoint2dArray(AcArray<AcGePoint2d>()).isEmpty());
}

TEST(ArrayPointHelpers, TextSearchIgnoresCase)
{
    CStringArray texts;
    texts.Add(L"xyz");
    texts.Add(L"ABC");
    texts.Add(L"abc");
    // The search ignores case and stops at the first match, so "abc" finds "ABC" at 1 before its
    // own spelling at 2; a prefix such as "ab" is no match, and an empty array gives -1.
    EXPECT_EQ(MavUtils::positionInCArray(L"abc", texts), 1);
    EXPECT_EQ(MavUtils::positionInCArray(L"ab", texts), -1);
    EXPECT_EQ(MavUtils::positionInCArray(L"abc", CStringArray()), -1);
}

} // namespace
