/*
 * Checks the numeric and planar helpers against fixed inputs: formatting with a signed decimal
 * count, comparisons that return -1, 0 or 1, rounding that matches the formatted text, sign,
 * midpoint and direction angle, extent sizes, and segment and axis-line intersection. Table-driven
 * tests loop over their rows and stream the inputs on failure, so a failing row names itself. The
 * tests share no state and run in any order.
 */
#include "NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FormatFixed, DecimalsAndTrimming)
{
    // A negative count asks for at most that many decimals with trailing zeros trimmed (12.5 at -2
    // gives "12.5", 100.0 gives "100"), a positive one for exactly that many (3.0 at 8 gives eight
    // zeros). A count of 9 of either sign gives an empty text. 2.5 with no decimals gives "2",
    // unlike RoundSettled below.
    struct Case {
        double x;
        int count;
        const wchar_t* text;
    } cases[] = {
        {2.0, -3, L"2"},        {0.5, -1, L"0.5"},      {1.23456, 2, L"1.23"},    {1.0, 9, L""},
        {1.0, -9, L""},         {100.0, -2, L"100"},    {0.0, -3, L"0"},          {12.5, -2, L"12.5"},
        {2.5, 0, L"2"},         {1234.5678, -7, L"1234.5678"}, {-0.25, -7, L"-0.25"}, {3.0, 8, L"3.00000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.x, c.count), c.text) << c.x << " " << c.count;
}

TEST(Comparisons, TolerancesAndBounds)
{
    // CompareWithTolerance takes the magnitude of a negative tolerance, so -0.5 acts as 0.5. It
    // returns 1 when the first value is larger by more than the tolerance, and -1 when NaN is
    // involved.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(CompareWithTolerance(1.0, 1.5, 0.5), 0);  // the bound is inclusive
    EXPECT_EQ(CompareWithTolerance(1.0, 1.5, -0.5), 0);
    EXPECT_EQ(CompareWithTolerance(2.0, 1.0, 0.5), 1);
    EXPECT_EQ(CompareWithTolerance(nan, 1.0, 0.5), -1);
    // CompareReal has a fixed tolerance: a difference of 0.00005 compares equal, while 0.0001 and
    // 0.00011 both compare as less.
    EXPECT_EQ(CompareReal(1.0, 1.00005), 0);
    EXPECT_EQ(CompareReal(1.0, 1.0 + 0.00011), -1);
    EXPECT_EQ(CompareReal(0.0, 0.0001), -1);  // strict bound
    EXPECT_EQ(CompareReal(nan, 0.0), -1);
    // IsEqualTol returns 1 only for a difference strictly below the tolerance. A zero tolerance
    // rejects even equal values, -5.0 rejects a difference of 1, and NaN against NaN gives 0.
    EXPECT_EQ(IsEqualTol(1.0, 1.0, 0.0), 0);  // strict test
    EXPECT_EQ(IsEqualTol(1.0, 1.0000001, 1e-6), 1);
    EXPECT_EQ(IsEqualTol(1.0, 2.0, -5.0), 0);  // the tolerance is used as given
    EXPECT_EQ(IsEqualTol(nan, nan, 1.0), 0);
}

TEST(RoundReal, RoundsAsTheTextIsWritten)
{
    // -2.5 with no decimals gives -2.0, and the count 9 gives 0.0 where FormatFixed gives an empty
    // text. A negative count rounds to that many places: 0.1234567891 at -7 gives 0.1234568.
    EXPECT_DOUBLE_EQ(RoundReal(1.23456, 2), 1.23);
    EXPECT_DOUBLE_EQ(RoundReal(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(RoundReal(7.77, 9), 0.0);
    EXPECT_DOUBLE_EQ(RoundReal(0.1234567891, -7), 0.1234568);
}

// Lengths measured off drawn lines a hair either side of a half read alike, halves away from
// zero; a real difference of a ten-thousandth of the last digit still shows.
TEST(RoundSettled, MeasuringNoiseIsSettledBeforeAHalfRoundsUp)
{
    // Worked: 2.9699999999999136 * 5 is about 14.8499999999996; it settles to 14.85 and rounds up
    // to 14.9, as its twin just above 14.85 does. 14.8499 is 0.0001 short and rounds down. 1.005,
    // whose double lies just under it, still gives 1.01.
    struct Case {
        double x;
        int count;
        double rounded;
        const wchar_t* text;
    } cases[] = {
        { 2.9699999999999136 * 5.0, -1, 14.9, L"14.9" }, { 2.970000000000084 * 5.0, -1, 14.9, L"14.9" },
        { 21.25, -1, 21.3, L"21.3" },                    { 154.75, -1, 154.8, L"154.8" },
        { 357.49999999999988, 0, 358.0, L"358" },        { 356.5, 0, 357.0, L"357" },
        { 14.8499, -1, 14.8, L"14.8" },                  { -2.5, 0, -3.0, L"-3" },
        { 120.0, -1, 120.0, L"120" },                    { 1.005, 2, 1.01, L"1.01" },
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundSettled(c.x, c.count), c.rounded) << c.x;
        EXPECT_EQ(FormatSettled(c.x, c.count), c.text) << c.x;
    }
}

TEST(Sign, OfRealsAndNaN)
{
    // NaN gives 0, like zero.
    EXPECT_EQ(Sign(-0.1), -1);
    EXPECT_EQ(Sign(3.0), 1);
    EXPECT_EQ(Sign(0.0), 0);
    EXPECT_EQ(Sign(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Points, MidPointAndDirection)
{
    AcGePoint3d m = MidPoint(AcGePoint3d(0, 2, 4), AcGePoint3d(2, 4, 6));
    EXPECT_DOUBLE_EQ(m.x, 1);
    EXPECT_DOUBLE_EQ(m.y, 3);
    EXPECT_DOUBLE_EQ(m.z, 5);
    // pi is written to ten decimals and the expected angles are built from it. EXPECT_DOUBLE_EQ
    // allows only four ulps, so the results must agree with this constant. Angles run
    // counter-clockwise from +x: up is pi/2, left pi, down 3pi/2, and a point equal to the origin
    // gives 0.
    const double pi = 3.1415926535;
    AcGePoint3d o(1, 1, 0);
    EXPECT_DOUBLE_EQ(GetDirectionAngle(o, o), 0.0);
    EXPECT_DOUBLE_EQ(GetDirectionAngle(o, AcGePoint3d(1, 5, 0)), pi - std::asin(1.0));
    EXPECT_DOUBLE_EQ(GetDirectionAngle(o, AcGePoint3d(-4, 1, 0)), pi);
    EXPECT_DOUBLE_EQ(GetDirectionAngle(o, AcGePoint3d(2, 2, 0)), std::asin(std::sqrt(0.5)));
    EXPECT_DOUBLE_EQ(GetDirectionAngle(o, AcGePoint3d(1, -3, 0)), pi + std::asin(1.0));
}

TEST(Extents, SizesAndSecondPoint)
{
    // The deltas are max minus min, 3 - (-1) = 4 and 7 - 2 = 5, and the second point is the
    // maximum corner.
    AcDbExtents box(AcGePoint3d(-1, 2, 0), AcGePoint3d(3, 7, 0));
    EXPECT_DOUBLE_EQ(GetDeltaX(box), 4);
    EXPECT_DOUBLE_EQ(GetDeltaY(box), 5);
    EXPECT_DOUBLE_EQ(GetSecondPoint(box).y, 7);
}

TEST(IntersectLines, ExtensionModes)
{
    // AB runs along y = 0 from 0 to 2; CD is vertical at x = 5 from y = 1 to 3.
    AcGePoint3d a(0, 0, 0), b(2, 0, 0), c(5, 1, 0), d(5, 3, 0);
    // The crossing (5, 0) lies past B on AB and below C on CD. It is found only when both flags
    // extend their segments.
    struct Case {
        int extendFirst, extendSecond, found;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
    for (const auto& k : cases) {
        int found = -1;
        AcGePoint3d p = IntersectLines(a, b, c, d, k.extendFirst, k.extendSecond, &found);
        EXPECT_EQ(found, k.found) << k.extendFirst << k.extendSecond;
        if (found) {
            EXPECT_NEAR(p.x, 5, 1e-12);
            EXPECT_NEAR(p.y, 0, 1e-12);
        }
    }
    int found = -1;
    // With B moved to (6, 0) the crossing lies on AB itself, so extending only CD finds it.
    AcGePoint3d p = IntersectLines(a, AcGePoint3d(6, 0, 0), c, d, 0, 1, &found);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(p.x, 5, 1e-12);
    // An end point touching the other segment counts.
    IntersectLines(a, b, AcGePoint3d(2, -1, 0), AcGePoint3d(2, 1, 0), 0, 0, &found);
    EXPECT_EQ(found, 1);
}

TEST(IntersectLines, ParallelAndDegenerateFindNothing)
{
    int found = -1;
    // The lines are parallel: found is 0 and the origin comes back.
    AcGePoint3d p = IntersectLines(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0),
                                   AcGePoint3d(1, 2, 0), 1, 1, &found);
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(p == AcGePoint3d::kOrigin);
    IntersectLines(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(3, 0, 0), 1, 1,
                   &found);
    EXPECT_EQ(found, 0);  // overlapping lines have no single crossing
    // A zero-length first segment has no direction, so nothing is found even though its point lies
    // on the other line.
    IntersectLines(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0), 1, 1,
                   &found);
    EXPECT_EQ(found, 0);
}

TEST(IntersectWithAxisLine, VerticalHorizontalAndParallel)
{
    int found = -1;
    // The fourth argument picks the axis line. 1 gives the vertical x = 3, which meets y = 2x at
    // (3, 6); 0 gives the horizontal y = -4, met at x = -2.
    AcGePoint3d p = IntersectWithAxisLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0), 3, 1, &found);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_NEAR(p.y, 6, 1e-12);
    p = IntersectWithAxisLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0), -4, 0, &found);
    EXPECT_NEAR(p.x, -2, 1e-12);
    // A horizontal segment runs parallel to the horizontal y = 1, so found is 0 and the origin
    // comes back.
    p = IntersectWithAxisLine(AcGePoint3d(0, 5, 0), AcGePoint3d(9, 5, 0), 1, 0, &found);
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(p == AcGePoint3d::kOrigin);
}
