// The entity primitives of the drawing classes, read back from the drawing.
#include "PlainDimensionsFixture.h"

#include "AcDbAlignedDimension.h"
#include "AcDbCircle.h"
#include "AcDbDictionary.h"
#include "AcDbDimStyleTableRecord.h"
#include "AcDbGroup.h"
#include "AcDbHatch.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbText.h"
#include "CTov_DrawEntity.h"
#include "CTov_InitDraw.h"
#include "DimensionText.h"
#include "MavUtils.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

void expectPoint(const AcGePoint3d& p, double x, double y, const std::string& what)
{
    // Only x and y are compared, each to within 1e-9, so a point's z never fails a check; `what`
    // labels the failure message.
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// Returns an empty list when the polyline cannot be read back. When `bulges` is given, one bulge
// is appended per vertex alongside the points, and anything already in it is kept.
std::vector<AcGePoint2d> verticesOf(AcDbObjectId id, std::vector<double>* bulges = nullptr)
{
    std::vector<AcGePoint2d> points;
    ReadBack<AcDbPolyline> pl(id);
    if (!pl)
        return points;
    for (unsigned int i = 0; i < pl->numVerts(); ++i) {
        AcGePoint2d p;
        pl->getPointAt(i, p);
        points.push_back(p);
        if (bulges != nullptr) {
            double b = 0.0;
            pl->getBulgeAt(i, b);
            bulges->push_back(b);
        }
    }
    return points;
}

} // namespace

// Makes 02-结构 current after the plain dimension set-up. Entities whose drawer sets no layer of its
// own, such as the break mark below, are expected on that layer.
class Primitives : public PlainDimensionsFixture {
protected:
    void SetUp() override
    {
        PlainDimensionsFixture::SetUp();
        MavUtils::selectLayer(L"02-结构");
    }
};

TEST_F(Primitives, DimensionsPlaceTheirPointsByKindOnTheDimensionLayer)
{
    struct Case {
        AcGePoint3d p1, p2;
        double x1x, x1y, x2x, x2y, lx, ly;
    };
    const Case cases[] = {
        // Vertical: extension points at x = 10, the line through (15, 50).
        { { 0, 0, 0 }, { 0, 100, 0 }, 10, 0, 10, 100, 15, 50 },
        // Horizontal: moved up by the offset.
        { { 0, 0, 0 }, { 100, 0, 0 }, 0, 10, 100, 10, 50, 15 },
        // Aligned along (3, 4)/5: the offset to the right of p1 -> p2, i.e. along (4, -3)/5.
        { { 0, 0, 0 }, { 30, 40, 0 }, 8, -6, 38, 34, 12, -9 },
    };
    for (const Case& c : cases) {
        AcDbObjectId id;
        ASSERT_EQ(mDraw.DrawDimension(c.p1, c.p2, 10.0, 5.0, &id), 1);
        ReadBack<AcDbAlignedDimension> dim(id);
        ASSERT_TRUE(dim);
        expectPoint(dim->xLine1Point(), c.x1x, c.x1y, "first extension point");
        expectPoint(dim->xLine2Point(), c.x2x, c.x2y, "second extension point");
        expectPoint(dim->dimLinePoint(), c.lx, c.ly, "dimension line");
        // Text movement mode 2, which in the host lets the text be moved without a leader.
        EXPECT_EQ(dim->dimtmove(), 2);
        EXPECT_EQ(AcDbDatabase::symbolName(dim->layerId()), L"08-标注");
        // An empty override means the host shows its own measured value.
        EXPECT_EQ(dim->dimensionTextString(), L"");
    }
}

TEST_F(Primitives, DimensionTextsAndTheEmptyDimension)
{
    AcDbObjectId half;
    // The trailing flag 1 makes the text show twice the measured length over 2: a span of 1500
    // reads "3000/2". An empty text leaves that doubled form to the drawer.
    ASSERT_EQ(mDraw.DrawDimension({ 0, 0, 0 }, { 1500, 0, 0 }, 0.0, 4.0, &half, L"", 0.0, 1), 1);
    AcDbObjectId given;
    ASSERT_EQ(mDraw.DrawDimension({ 0, 0, 0 }, { 1500, 0, 0 }, 0.0, 4.0, &given, L"X1", 0.0, 1), 1);
    {
        ReadBack<AcDbAlignedDimension> dim(half);
        ASSERT_TRUE(dim);
        EXPECT_EQ(dim->dimensionTextString(), L"3000/2");
        ReadBack<AcDbAlignedDimension> named(given);
        ASSERT_TRUE(named);
        EXPECT_EQ(named->dimensionTextString(), L"X1");
    }
    // The coincident-point call still returns 1, but it must add no entity and leave the id null.
    const size_t before = modelSpace().size();
    AcDbObjectId none;
    EXPECT_EQ(mDraw.DrawDimension({ 5, 5, 0 }, { 5, 5, 0 }, 1.0, 1.0, &none), 1);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(modelSpace().size(), before);
}

// The square cap's end stirrups as drawn at 1:50: 14.85 cm from the laid-out ones at either end,
// measured 2.9699999999999136 and 2.970000000000084 units. Both read 14.9, as a half is
// rounded, alone and in a chain; a length off a half keeps the host's measured value.
TEST_F(Primitives, MirrorImagesOfOneLengthReadAlike)
{
    AcDbObjectId style;
    // The expected texts fit a linear factor of 5 in DIM50. Each end piece of about 2.97 reads
    // 14.85 and rounds to 14.9. 2.9 reads 14.5, which is not a half at the rounding digit, so it
    // keeps the measured value. Under the halving flag, 1.485 doubled reads 14.85 as well.
    ASSERT_EQ(mDraw.CreateDimStyle(L"DIM50", 5.0, style), 1);
    ASSERT_EQ(db()->setDimstyle(style), Acad::eOk);
    AcDbObjectId left;
    AcDbObjectId right;
    AcDbObjectId plain;
    AcDbObjectId half;
    ASSERT_EQ(mDraw.DrawDimension({ 22.030000000718275, 0, 0 }, { 25.000000000718188, 0, 0 }, 0.0, 4.0, &left), 1);
    ASSERT_EQ(mDraw.DrawDimension({ 211.0000000007182, 0, 0 }, { 213.97000000071827, 0, 0 }, 0.0, 4.0, &right), 1);
    ASSERT_EQ(mDraw.DrawDimension({ 0, 0, 0 }, { 2.9, 0, 0 }, 0.0, 4.0, &plain), 1);
    ASSERT_EQ(mDraw.DrawDimension({ 0, 0, 0 }, { 1.4849999999999, 0, 0 }, 0.0, 4.0, &half, L"", 0.0, 1), 1);
    const std::pair<AcDbObjectId, const wchar_t*> expected[] = {
        { left, L"14.9" }, { right, L"14.9" }, { plain, L"" }, { half, L"14.9/2" } };
    for (const auto& [id, text] : expected) {
        ReadBack<AcDbAlignedDimension> dim(id);
        ASSERT_TRUE(dim);
        EXPECT_EQ(dim->dimensionTextString(), text);
    }

    AcGePoint3dArray chain;
    for (double x : { 0.0, 2.9699999999999136, 5.940000000000084, 8.91 })
        chain.append(AcGePoint3d(x, 30.0, 0.0));
    const size_t before = entitiesOf<AcDbAlignedDimension>().size();
    // The three pieces differ in their last bits, yet they must merge into a single dimension.
    // That is why exactly one new dimension is expected, and why the newest one is read.
    ASSERT_EQ(mDraw.DrawChainDimension3d(chain, -2.0, -3.0, 1, 0), 1);
    const auto dims = entitiesOf<AcDbAlignedDimension>();
    ASSERT_EQ(dims.size(), before + 1);
    ReadBack<AcDbAlignedDimension> merged(dims.back());
    EXPECT_EQ(merged->dimensionTextString(), L"3X14.9");
}

TEST_F(Primitives, AChainMergesEqualLengthsIntoOneCountedDimension)
{
    AcGePoint3dArray points;
    for (double x : { 0.0, 100.0, 200.0, 300.0, 450.0 })
        points.append(AcGePoint3d(x, 7.0, 0.0));
    // The third point is raised. Extension points must still sit at 7 + (-2) = 5, which shows that
    // mode 1 takes every measurement at the first point's y.
    points[2].y = 20.0; // mode 1 measures at the first point's y
    ASSERT_EQ(mDraw.DrawChainDimension3d(points, -2.0, -3.0, 1, 0), 1);
    const auto dims = entitiesOf<AcDbAlignedDimension>();
    // Three spacings of 100 merge into one piece from 0 to 300. The last spacing of 150 stands
    // alone with the host's measured text.
    ASSERT_EQ(dims.size(), 2u);
    ReadBack<AcDbAlignedDimension> first(dims[0]);
    ReadBack<AcDbAlignedDimension> second(dims[1]);
    EXPECT_EQ(first->dimensionTextString(), L"3X100");
    expectPoint(first->xLine1Point(), 0, 5, "chain start");
    expectPoint(first->xLine2Point(), 300, 5, "merged end");
    EXPECT_EQ(second->dimensionTextString(), L"");
    expectPoint(second->xLine2Point(), 450, 5, "chain end");

    AcGePoint2dArray one;
    one.append(AcGePoint2d(0, 0));
    // A chain of a single point draws nothing and returns 0.
    EXPECT_EQ(mDraw.DrawChainDimension(one, 0, 0, 1, 0), 0);
}

// Two short dimensions in a row share no extension line; the first text, flagged, is moved off
// the chain's start where it does not fit.
TEST_F(Primitives, AChainOfShortDimensionsSuppressesSharedLinesAndMovesItsFirstText)
{
    AcGePoint2dArray points;
    for (double x : { 0.0, 2.0, 6.0, 100.0 })
        points.append(AcGePoint2d(x, 0.0));
    // Pieces of 2, 4 and 94. Code 10 flags the first text to be moved. The trailing 0 leaves the
    // alternate and last flags off.
    ASSERT_EQ(mDraw.DrawRebarCallout2d(points, 0.0, -3.0, 1, 10, nullptr, 0), 1);
    const auto dims = entitiesOf<AcDbAlignedDimension>();
    ASSERT_EQ(dims.size(), 3u);
    ReadBack<AcDbAlignedDimension> a(dims[0]);
    ReadBack<AcDbAlignedDimension> b(dims[1]);
    ReadBack<AcDbAlignedDimension> c(dims[2]);
    // The extension line at x = 2 is shared by the two short pieces. The first piece suppresses
    // its second line and the second piece its first, so the line is drawn once.
    EXPECT_FALSE(a->dimse1());
    EXPECT_TRUE(a->dimse2());
    EXPECT_TRUE(b->dimse1());
    EXPECT_FALSE(b->dimse2());
    EXPECT_FALSE(c->dimse1());
    EXPECT_FALSE(c->dimse2());
    EXPECT_FALSE(a->isUsingDefaultTextPosition());
    EXPECT_LT(a->textPosition().x, 0.0);
    // The long piece keeps its text centred: (6 + 100) / 2 = 53.
    EXPECT_NEAR(c->textPosition().x, 53.0, 1e-9);
}

// A row that starts or ends on a face, not on a bar: the piece from the face measures alone,
// however equal to the spacings beside it; the pieces between keep their runs.
TEST_F(Primitives, AChainsEndPiecesStandAloneWhenAskedTo)
{
    struct Case {
        int code;
        std::vector<std::wstring> texts;
    };
    // Expected texts show that digit 100 splits the first piece off, digit 1000 the last piece,
    // and both together leave two merged spacings between. With code 0 all four spacings merge
    // into "4X100".
    const Case cases[] = {
        { 0, { L"4X100" } },
        { 100, { L"", L"3X100" } },
        { 1000, { L"3X100", L"" } },
        { 1110, { L"", L"2X100", L"" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const size_t before = entitiesOf<AcDbAlignedDimension>().size();
        AcGePoint2dArray points;
        for (double x : { 0.0, 100.0, 200.0, 300.0, 400.0 })
            points.append(AcGePoint2d(x, 0.0));
        ASSERT_EQ(mDraw.DrawRebarCallout2d(points, 0.0, -3.0, 1, c.code, nullptr, 0), 1);
        auto dims = entitiesOf<AcDbAlignedDimension>();
        // Dimensions from earlier cases stay in the drawing, so only those added by this case are
        // kept.
        dims.erase(dims.begin(), dims.begin() + static_cast<std::ptrdiff_t>(before));
        ASSERT_EQ(dims.size(), c.texts.size());
        double x = 0.0;
        // Each piece must start where the previous one ended, and the chain must end at 400.
        // Together these check that the split pieces still cover the whole row without gaps.
        for (size_t i = 0; i < dims.size(); ++i) {
            ReadBack<AcDbAlignedDimension> d(dims[i]);
            EXPECT_EQ(d->dimensionTextString(), c.texts[i]) << i;
            EXPECT_NEAR(d->xLine1Point().x, x, 1e-9) << i;
            x = d->xLine2Point().x;
        }
        EXPECT_NEAR(x, 400.0, 1e-9);
    }
}

// The chain's alternate and last flags. A linear factor of 10 makes pieces of 0.1,
// 0.2 and 0.3 read 1, 2 and 3, none of them room for its text. With the alternate flag an inner
// text that does not fit goes (0, 2) off the line (text offset negative, a horizontal chain)
// while the text before it stayed; the one after a moved text stays. With the last flag and no
// optional point, a last text that does not fit goes past its chain's end on the side away from
// the chain (the second point lies right of the first: towards positive x).
TEST_F(Primitives, AChainsCrowdedTextsAlternateAndItsLastTextLeavesTheEnd)
{
    AcDbDimStyleTableRecord* style = nullptr;
    ASSERT_EQ(acdbOpenObject(style, db()->dimstyle(), AcDb::kForWrite), Acad::eOk);
    // Set on the current style, so every dimension drawn below reads ten times its length.
    style->setDimlfac(10.0);
    style->close();

    AcGePoint2dArray points;
    for (double x : { 0.0, 0.1, 0.3, 0.6, 50.0 })
        points.append(AcGePoint2d(x, 0.0));
    // The last argument 1 is the alternate flag. The pieces are 0.1, 0.2, 0.3 and 49.4, giving
    // four dimensions.
    ASSERT_EQ(mDraw.DrawRebarCallout2d(points, 0.0, -3.0, 1, 0, nullptr, 1), 1);
    auto dims = entitiesOf<AcDbAlignedDimension>();
    ASSERT_EQ(dims.size(), 4u);
    {
        ReadBack<AcDbAlignedDimension> first(dims[0]);
        ReadBack<AcDbAlignedDimension> second(dims[1]);
        ReadBack<AcDbAlignedDimension> third(dims[2]);
        // The second text does not fit and the first stayed, so the second moves 2 off the line.
        // The third follows a moved text and stays level with the first.
        EXPECT_NEAR(second->textPosition().y - first->textPosition().y, 2.0, 1e-9);
        EXPECT_NEAR(third->textPosition().y, first->textPosition().y, 1e-9);
        // Extension lines: off between two pieces both shorter than 6.5, on at the chain's ends.
        EXPECT_FALSE(first->dimse1());
        EXPECT_TRUE(first->dimse2());
        EXPECT_TRUE(second->dimse2());
        EXPECT_FALSE(third->dimse2());
    }

    AcGePoint2dArray tail;
    for (double x : { 100.0, 150.0, 150.2 })
        tail.append(AcGePoint2d(x, 20.0));
    // The fifth argument 1 is the last flag, with no optional point. The pieces are 50 and 0.2,
    // and the second of them reads 2, too crowded for its text.
    ASSERT_EQ(mDraw.DrawRebarCallout2d(tail, 0.0, -3.0, 1, 1, nullptr, 0), 1);
    dims = entitiesOf<AcDbAlignedDimension>();
    // Four dimensions from the first chain plus two from the tail.
    ASSERT_EQ(dims.size(), 6u);
    ReadBack<AcDbAlignedDimension> last(dims[5]);
    // The crowded last text goes past 150.2 on the side away from the chain, more than 1 beyond
    // its end.
    EXPECT_GT(last->textPosition().x, 150.2 + 1.0);
}

TEST_F(Primitives, NarrowAndMeasureDimensionTexts)
{
    AcDbObjectId id;
    // Five characters over a span of 2 at text height 3 give a text wider than its room.
    ASSERT_EQ(mDraw.DrawDimension({ 0, 0, 0 }, { 2, 0, 0 }, 0.0, 3.0, &id, L"12345"), 1);
    double span = 0.0;
    // Returns the text's width and writes the distance between the extension points into `span`.
    const double wide = MeasureDimensionText(id, span);
    EXPECT_DOUBLE_EQ(span, 2.0);
    EXPECT_GT(wide, 0.0);
    ASSERT_EQ(NarrowDimensionText(id), 1);
    {
        ReadBack<AcDbAlignedDimension> dim(id);
        // Narrowing wraps the text in an MText width factor of 0.7. The measurement after it must
        // come out smaller.
        EXPECT_EQ(dim->dimensionTextString(), L"{\\W0.7;12345}");
    }
    const double narrow = MeasureDimensionText(id, span);
    EXPECT_GT(narrow, 0.0);
    EXPECT_LT(narrow, wide);
}

TEST_F(Primitives, ALeaderTextSitsBesideItsBentLeader)
{
    AcDbObjectId textId;
    AcDbObjectId leaderId;
    // Centre point (10, 20), leader offsets -3 and 2, then text parameters. The text and leader
    // ids come back through the last two arguments.
    ASSERT_EQ(mDraw.DrawCentreMark({ 10, 20, 0 }, -3.0, 2.0, 1.0, 0.5, L"墩柱中心线", AcDbObjectId::kNull, 3.0, 0.8,
                  &textId, &leaderId),
        1);
    ReadBack<AcDbText> text(textId);
    ASSERT_TRUE(text);
    EXPECT_EQ(AcDbDatabase::symbolName(text->layerId()), L"08-标注");
    AcDbExtents box;
    ASSERT_EQ(text->getGeomExtents(box), Acad::eOk);
    const double w = box.maxPoint().x - box.minPoint().x;
    const auto leader = verticesOf(leaderId);
    ASSERT_EQ(leader.size(), 3u);
    // The bend lies at (10 - 3, 20 + 2). From there the leader runs left 2 plus the text's width,
    // so its length depends on the font that the extents report.
    EXPECT_NEAR(leader[1].x, 7.0, 1e-9);
    EXPECT_NEAR(leader[1].y, 22.0, 1e-9);
    EXPECT_NEAR(leader[2].x, 7.0 - (2.0 + w), 1e-9);
    EXPECT_NEAR(leader[2].y, 22.0, 1e-9);
    // The text is centred 1 + w/2 from the bend, leaving a gap of 1 on each side. It sits above
    // the leader line at y 22.
    EXPECT_NEAR(text->alignmentPoint().x, 7.0 - (1.0 + w / 2.0), 1e-9);
    EXPECT_GT(text->alignmentPoint().y, 22.5);
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextMid);
}

TEST_F(Primitives, BreakMarkAndSolidDot)
{
    AcGePoint3d start;
    AcGePoint3d end;
    AcDbObjectId mark;
    // Start and end come out 1.5 either side of x = 10. In these expectations the point's z of 3
    // acts as the mark's full width.
    ASSERT_EQ(mDraw.DrawBreakMark(start, end, { 10, 10, 3 }, &mark), 1);
    const auto zigzag = verticesOf(mark);
    ASSERT_EQ(zigzag.size(), 4u);
    // The inner zigzag vertices lie 0.5 either side of the centre in x and 2.1 either side in y.
    EXPECT_EQ(zigzag[1], AcGePoint2d(9.5, 7.9));
    EXPECT_EQ(zigzag[2], AcGePoint2d(10.5, 12.1));
    EXPECT_EQ(start, AcGePoint3d(8.5, 10, 0));
    EXPECT_EQ(end, AcGePoint3d(11.5, 10, 0));
    EXPECT_EQ(layerOf(mark), L"02-结构");

    ASSERT_EQ(mDraw.DrawSolidDot({ 5, 5, 0 }, 0.3), 1);
    const auto circles = entitiesOf<AcDbCircle>();
    const auto hatches = entitiesOf<AcDbHatch>();
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_EQ(hatches.size(), 1u);
    ReadBack<AcDbHatch> hatch(hatches[0]);
    EXPECT_TRUE(hatch->isSolidFill());
    // The hatch must stay associative, with its single boundary loop being the circle drawn with
    // it.
    EXPECT_TRUE(hatch->associative());
    AcDbObjectIdArray loop;
    ASSERT_EQ(hatch->getAssocObjIdsAt(0, loop), Acad::eOk);
    ASSERT_EQ(loop.length(), 1);
    EXPECT_EQ(loop[0], circles[0]);
}

TEST_F(Primitives, GroupsByNameOrByTimeAndNotWhenDisabled)
{
    AcDbObjectId a;
    AcDbObjectId b;
    mDraw.DrawLine({ 0, 0, 0 }, { 1, 0, 0 }, &a);
    mDraw.DrawLine({ 0, 1, 0 }, { 1, 1, 0 }, &b);
    AcDbObjectIdArray ids;
    ids.append(a);
    // A last argument of 0 makes no group and returns 0.
    EXPECT_EQ(MakeGroup(L"G1", ids, 0), 0);
    // An empty name with the flag set gets a generated name. That name is expected to start with
    // CAPGROUP_, and exactly one such name is counted below.
    EXPECT_EQ(MakeGroup(L"", ids, 1), 1);
    EXPECT_EQ(MakeGroup(L"G1", ids, 1), 1);
    AcDbObjectIdArray more;
    more.append(b);
    // Calling again with an existing name adds to that group rather than making a new one, so G1
    // ends with both lines.
    EXPECT_EQ(MakeGroup(L"G1", more, 1), 1);

    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db()->getGroupDictionary(groups, AcDb::kForRead), Acad::eOk);
    AcDbObjectId g1;
    EXPECT_EQ(groups->getAt(L"G1", g1), Acad::eOk);
    int generated = 0;
    for (const auto& [name, id] : groups->liveEntries())
        generated += name.rfind(L"CAPGROUP_", 0) == 0 ? 1 : 0;
    groups->close();
    EXPECT_EQ(generated, 1);
    ReadBack<AcDbGroup> group(g1);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->numEntities(), 2u);

    // Expected to set the entity's linetype scale.
    SetEntityScale(a, 2.5);
    ReadBack<AcDbEntity> line(a);
    EXPECT_DOUBLE_EQ(line->linetypeScale(), 2.5);
}

// Corners rounded against hand-computed tangent points and bulges: a left and a right turn,
// a straight run and a coincident point left sharp, a radius too large held to its segments.
TEST_F(Primitives, FilletedCornersAgainstHandComputedArcs)
{
    // The bulge of a quarter-circle arc, tan(90°/4). Worked: at corner (10, 0) with radius 2, the
    // tangent points lie 2 back along each leg, at (8, 0) and (10, 2).
    const double quarter = std::tan(M_PI / 8.0);
    struct Case {
        std::vector<AcGePoint2d> input;
        double radius;
        std::vector<AcGePoint2d> output;
        double bulge;
    };
    const Case cases[] = {
        { { { 0, 0 }, { 10, 0 }, { 10, 10 } }, 2.0, { { 0, 0 }, { 8, 0 }, { 10, 2 }, { 10, 10 } }, quarter },
        { { { 0, 0 }, { 10, 0 }, { 10, -10 } }, 2.0, { { 0, 0 }, { 8, 0 }, { 10, -2 }, { 10, -10 } }, -quarter },
        { { { 0, 0 }, { 5, 0 }, { 10, 0 } }, 2.0, { { 0, 0 }, { 5, 0 }, { 10, 0 } }, 0.0 },
        { { { 0, 0 }, { 0, 0 }, { 10, 0 } }, 2.0, { { 0, 0 }, { 0, 0 }, { 10, 0 } }, 0.0 },
        { { { 0, 0 }, { 10, 0 }, { 10, 4 } }, 100.0, { { 0, 0 }, { 6, 0 }, { 10, 4 }, { 10, 4 } }, quarter },
    };
    for (const Case& c : cases) {
        AcDbPolyline pl;
        for (unsigned int i = 0; i < c.input.size(); ++i)
            pl.addVertexAt(i, c.input[i]);
        AcGeDoubleArray radii;
        radii.append(c.radius);
        AcGeIntArray indexes;
        indexes.append(1);
        // Both lists are consumed: each radius applies at the vertex index in the matching
        // position, and both lists must come back empty.
        DrawFilletedPolyline(&pl, radii, indexes, 0);
        EXPECT_TRUE(radii.isEmpty());
        EXPECT_TRUE(indexes.isEmpty());
        ASSERT_EQ(pl.numVerts(), c.output.size());
        for (unsigned int i = 0; i < pl.numVerts(); ++i) {
            AcGePoint2d p;
            pl.getPointAt(i, p);
            EXPECT_NEAR(p.x, c.output[i].x, 1e-9) << i;
            EXPECT_NEAR(p.y, c.output[i].y, 1e-9) << i;
        }
        double bulge = 0.0;
        pl.getBulgeAt(1, bulge);
        EXPECT_NEAR(bulge, c.bulge, 1e-9);
    }
    // Filleting must leave 08-标注 current in place of the fixture's 02-结构.
    EXPECT_EQ(AcDbDatabase::symbolName(db()->clayer()), L"08-标注");
}

TEST_F(Primitives, FilletConstructionLinesRunFromTheCornerToItsTangentPoints)
{
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0));
    pl.addVertexAt(1, AcGePoint2d(10, 0));
    pl.addVertexAt(2, AcGePoint2d(10, 10));
    AcGeDoubleArray radii;
    radii.append(2.0);
    AcGeIntArray indexes;
    indexes.append(1);
    // The last argument 1 also draws construction lines from the corner (10, 0) to each tangent
    // point.
    DrawFilletedPolyline(&pl, radii, indexes, 1);
    const auto lines = entitiesOf<AcDbLine>();
    ASSERT_EQ(lines.size(), 2u);
    ReadBack<AcDbLine> first(lines[0]);
    ReadBack<AcDbLine> second(lines[1]);
    EXPECT_EQ(first->startPoint(), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(first->endPoint(), AcGePoint3d(8, 0, 0));
    EXPECT_EQ(second->endPoint(), AcGePoint3d(10, 2, 0));
    EXPECT_EQ(AcDbDatabase::symbolName(first->layerId()), L"08-标注");
}
