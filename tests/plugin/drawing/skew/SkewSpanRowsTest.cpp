// The spans of the skew examples as each rebar column crosses them: no offsets on a square cap,
// lengths that grow with the column's distance across a skewed end, one length a column of the
// main face, the end part's offsets only with an end part; and the span differences' guard.
#include "SkewDrawFixture.h"

#include "CGLGZ_CapDraw_BarShapeWork.h"
#include "RebarRules.h"

#include <cmath>
#include <stdexcept>
#include <vector>

class SkewSpanRows : public SkewDrawFixture {
protected:
    double SquareAllowance() const
    {
        const CHLGZ_MoreInfo& more = model.GetMoreInfo();
        return std::trunc(GetBendAllowance(more.GetSkeletonDiameter(), more.GetSkeletonBarType(), 1.57079632675));
    }
};

// A square cap: every column crosses the same spans, so the offsets are 0 and each column's
// top-plate bar is the drawn bar less its two square bends.
TEST_F(SkewSpanRows, SquareCapHasNoOffsets)
{
    CGLGZ_BtDraw draw;
    ASSERT_NO_FATAL_FAILURE(PrepareSkewToSpanRows("square-two-columns.glt", draw));
    const int spans = static_cast<int>(model.GetMainFace().GetSupports().GetSize()) + 1;
    ASSERT_EQ(draw.m_dSpanMaxMain.length(), spans);
    ASSERT_EQ(draw.m_dSpanMinMain.length(), spans);
    for (int i = 0; i < spans; ++i) {
        EXPECT_NEAR(draw.m_dSpanMaxMain[i], 0.0, 1e-9);
        EXPECT_NEAR(draw.m_dSpanMinMain[i], 0.0, 1e-9);
    }
    EXPECT_TRUE(draw.m_dSpanMaxEnd.isEmpty());
    EXPECT_TRUE(draw.m_dSpanMinEnd.isEmpty());
    const CHLGZ_LTLSteel& plate = model.GetMainFace().GetLTLSteel();
    const double drawn = CGLGZ_CapDraw::GetPolylineLength(plate.GetFirstId()) * draw.m_dScale / 1000.0;
    const int columns = model.GetMainFace().GetBarColumnCount();
    ASSERT_EQ(plate.GetFirstLengths().length(), columns);
    for (int c = 0; c < columns; ++c)
        EXPECT_NEAR(plate.GetFirstLengths()[c], drawn - 2.0 * SquareAllowance() / 1000.0, 1e-9);
    // Every bar of the face has one length a column (support bars that reach no length aside).
    CGLGZ_CapDraw::BarShapeWork::ForEachBar(model.GetMainFace(), [&](CHLGZ_BASSteel& bar) {
        if (!bar.GetFirstId().isNull() && bar.GetKind() != 5 && bar.GetKind() != 7) {
            EXPECT_EQ(bar.GetFirstLengths().length(), columns) << "bar " << bar.GetTag();
        }
    });
    // The bar numbering's code lengths can read them.
    EXPECT_EQ(draw.ComputeCodeLengths(), 1);
}

// A right end skewed to 75 degrees: a column's spans grow by its distance across times the
// cotangent, so the top-plate bar of each column is that much longer than the first column's,
// and the offsets of the span between the columns spread by the same amounts.
TEST_F(SkewSpanRows, SkewedEndLengthensTheColumnsAcrossIt)
{
    CGLGZ_BtDraw draw;
    ASSERT_NO_FATAL_FAILURE(PrepareSkewToSpanRows("square-two-columns.glt", draw, 0,
        [](CHLGZ_PierInfo&, CBent_BasicGeometry& g) { g.dRightAngle = 75.0; }));
    const std::vector<double> ys = draw.ColumnSpanYs(1);
    const AcGeDoubleArray& lengths = model.GetMainFace().GetLTLSteel().GetFirstLengths();
    ASSERT_EQ(lengths.length(), static_cast<int>(ys.size()));
    const double cot = std::cos(75.0 * 3.1415926535 / 180.0) / std::sin(75.0 * 3.1415926535 / 180.0);
    for (size_t c = 1; c < ys.size(); ++c)
        EXPECT_NEAR(lengths[static_cast<int>(c)] - lengths[0], (ys[c] - ys[0]) * cot, 1e-9) << c;
    // The span between the columns, whose right support is skewed with the end: the column
    // nearest the far side is the longest, the one on the near side the shortest.
    EXPECT_NEAR(draw.m_dSpanMaxMain[1], ys.back() * cot, 1e-9);
    EXPECT_NEAR(draw.m_dSpanMinMain[1], ys.front() * cot, 1e-9);
    EXPECT_NEAR(draw.m_dSpanMaxMain[0], 0.0, 1e-9);
}

// An L-shaped section with its end part: the end part's offsets are listed, and the main face's
// bars get one length for each of its own columns, taken after the end face's columns.
TEST_F(SkewSpanRows, EndPartColumnsComeFirst)
{
    CGLGZ_BtDraw draw;
    ASSERT_NO_FATAL_FAILURE(PrepareSkewToSpanRows("l-section.glt", draw));
    ASSERT_EQ(draw.m_nEndPart, -1);
    const int spans = static_cast<int>(model.GetMainFace().GetSupports().GetSize()) + 1;
    EXPECT_EQ(draw.m_dSpanMaxEnd.length(), spans);
    EXPECT_EQ(draw.m_dSpanMinEnd.length(), spans);
    const int mainCount = model.GetMainFace().GetBarColumnCount();
    const int endCount = model.GetEndFace().GetBarColumnCount();
    EXPECT_EQ(static_cast<int>(draw.ColumnSpanYs(1).size()), mainCount + endCount - 1);
    EXPECT_EQ(model.GetMainFace().GetLTLSteel().GetFirstLengths().length(), mainCount);
    EXPECT_EQ(draw.ComputeCodeLengths(), 1);
}

TEST_F(SkewSpanRows, SpanDifferencesOutsideTheMatrixThrow)
{
    AcGeDoubleArray matrix;
    AcGeDoubleArray reference;
    for (double v : { 1.0, 2.0, 3.5, 4.0 })
        matrix.append(v);
    reference.append(1.0);
    reference.append(2.0);
    AcGeDoubleArray list;
    CGLGZ_BtDraw::GetSpanDifferences(list, matrix, reference, 1);
    ASSERT_EQ(list.length(), 2);
    EXPECT_DOUBLE_EQ(list[0], 2.5);
    EXPECT_DOUBLE_EQ(list[1], 2.0);
    EXPECT_THROW(CGLGZ_BtDraw::GetSpanDifferences(list, matrix, reference, 2), std::invalid_argument);
}

// A support bar runs out at the cap's end where that end stands higher than the other (a leg
// into an end part stops on its risen underside, one into a span on the bars below), or, with
// both ends at one height, where its end segment does not climb toward the support (a level or
// turned end rather than a leg into a span).
TEST_F(SkewSpanRows, SupportBarsReachTheCapEndsByTheirEndsHeightsAndSlopes)
{
    CGLGZ_BtDraw draw;
    struct Case {
        const char* name;
        std::vector<AcGePoint3d> points;
        int left;
        int right;
    };
    auto P = [](double x, double y) { return AcGePoint3d(x, y, 0.0); };
    const Case cases[] = {
        { "legs into both spans", { P(20, 5), P(30, 9), P(70, 9), P(80, 5) }, 0, 0 },
        { "left leg into the end part", { P(5, 7), P(25, 9), P(75, 9), P(80, 5) }, 1, 0 },
        { "right leg into the end part", { P(20, 5), P(25, 9), P(70, 9), P(95, 7) }, 0, 1 },
        { "ends turned up at both cap ends", { P(0, 4), P(2, 3), P(50, 3), P(98, 3), P(100, 4) }, 1, 1 },
        { "a level bar", { P(5, 9), P(95, 9) }, 1, 1 },
        { "legs into both spans, a level end piece left", { P(15, 9), P(20, 5), P(30, 9), P(70, 9), P(80, 5) }, 1, 0 },
        { "a difference under the tolerance", { P(20, 5.0000001), P(30, 9), P(70, 9), P(80, 5) }, 0, 0 },
        { "one point", { P(20, 5) }, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcGePoint3dArray points;
        for (const AcGePoint3d& p : c.points)
            points.append(p);
        EXPECT_EQ(draw.ReachesCapEnd(points, 0), c.left);
        EXPECT_EQ(draw.ReachesCapEnd(points, 1), c.right);
    }
    EXPECT_EQ(draw.ReachesCapEnd(AcGePoint3dArray(), 0), 0);
}
