// Curves rebuilt from others: chains merged into one polyline (through vertex lists and
// through geometry curves), curves divided into equal pieces, lines and polylines reversed,
// a two-vertex polyline drawn as a line.
#include "ArrayOf.h"
#include "CurveEditFixture.h"

#include "MavUtils.h"

#include "AcDb2dPolyline.h"
#include "AcDb3dPolyline.h"
#include "AcDbCircle.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

class MergeDivideReverseTest : public CurveEditFixture {
protected:
    // Opens the entity for read only long enough to copy its layer id, and closes it before
    // returning so that later opens of the same id, including for write, are not refused.
    static AcDbObjectId layerOf(const AcDbObjectId& id)
    {
        AcDbEntity* pEnt = nullptr;
        EXPECT_EQ(acdbOpenObject(pEnt, id, AcDb::kForRead), Acad::eOk);
        const AcDbObjectId layer = pEnt->layerId();
        pEnt->close();
        return layer;
    }

    // An id that names an erased line: it no longer opens.
    static AcDbObjectId erasedLine()
    {
        // Put at the end of a list, this id lets the merges show that curves read before it still
        // make a polyline while the call reports eNotApplicable.
        const AcDbObjectId id = addLine(50, 50, 60, 60);
        MavUtils::deleteObj(id);
        return id;
    }
};

TEST_F(MergeDivideReverseTest, MergeJoinsSharedEndsButReversesNothing)
{
    const AcDbObjectId first = addLine(0, 0, 10, 0);
    const AcDbObjectId joined = addLine(10, 0, 10, 5);
    const AcDbObjectId backwards = addLine(10, 5, 10, 0);
    AcDbObjectId newId;
    // A curve whose start equals the chain's last point adds only its end. Here first gives
    // (0,0),(10,0), and joined starts at (10,0) and adds only (10,5), so there are three vertices.
    EXPECT_EQ(MavUtils::mergePline(arrayOf({first, joined}), AcDbObjectId::kNull, newId), Acad::eOk);
    expectVertices(verticesOf(newId), {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
    AcDbPolyline* pMerged = nullptr;
    ASSERT_EQ(acdbOpenObject(pMerged, newId, AcDb::kForRead), Acad::eOk);
    // Linetype generation is switched on for the merged polyline.
    EXPECT_TRUE(pMerged->hasPlinegen());
    pMerged->close();

    // backwards starts at (10,5), not at the chain's end (10,0), so it is appended as it runs,
    // start then end. That adds (10,5),(10,0) and makes four vertices with (10,0) twice; neither
    // line is flipped to fit.
    EXPECT_EQ(MavUtils::mergePline(arrayOf({first, backwards}), AcDbObjectId::kNull, newId), Acad::eOk);
    expectVertices(verticesOf(newId), {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 0, 0}});
    // Merging leaves the source curves in the database.
    EXPECT_FALSE(first.isErased());
}

TEST_F(MergeDivideReverseTest, MergedArcRunsOnFromTheChain)
{
    // A bulge is the tangent of a quarter of the arc's sweep, so a quarter arc of pi/2 has
    // tan(pi/8), about 0.4142.
    const double bulge = std::tan(kPi / 8.0);
    // Alone, an arc is taken from its end.
    const AcDbObjectId arc = addArc(0, 0, 10, 0, kPi / 2);
    AcDbObjectId newId;
    EXPECT_EQ(MavUtils::mergePline(arrayOf({arc}), AcDbObjectId::kNull, newId), Acad::eOk);
    // Alone, the arc runs clockwise from (0,10) back to (10,0), hence the negative bulge on the
    // first vertex.
    expectVertices(verticesOf(newId), {{0, 10, -bulge}, {10, 0, 0}});
    // After a line ending at its start it runs along itself, counter-clockwise.
    const AcDbObjectId lead = addLine(20, 0, 10, 0);
    // lead ends at (10,0), the arc's start, so the arc follows from there to (0,10) with a
    // positive bulge, and (10,0) appears only once.
    EXPECT_EQ(MavUtils::mergePline(arrayOf({lead, arc}), AcDbObjectId::kNull, newId), Acad::eOk);
    expectVertices(verticesOf(newId), {{20, 0, 0}, {10, 0, bulge}, {0, 10, 0}});
    // An arc across the +X direction keeps the sign of its turn.
    const AcDbObjectId across = addArc(0, 0, 10, 3 * kPi / 2, kPi / 2);
    EXPECT_EQ(MavUtils::mergePline(arrayOf({across}), AcDbObjectId::kNull, newId), Acad::eOk);
    expectVertices(verticesOf(newId), {{0, 10, -1.0}, {0, -10, 0}});
}

TEST_F(MergeDivideReverseTest, MergeTakesTheVerticesOfOldStylePolylines)
{
    AcGePoint3dArray flat;
    flat.append(AcGePoint3d(0, 0, 0));
    flat.append(AcGePoint3d(5, 0, 0));
    AcGeDoubleArray bulges;
    bulges.append(0.25);
    bulges.append(0.0);
    // A simple 2D polyline from (0,0) to (5,0) whose first segment carries bulge 0.25.
    const AcDbObjectId poly2d = add(new AcDb2dPolyline(AcDb::k2dSimplePoly, flat, 0.0, false, 0.0, 0.0, &bulges));
    AcGePoint3dArray raised;
    raised.append(AcGePoint3d(5, 0, 0));
    raised.append(AcGePoint3d(5, 5, 2));
    raised.append(AcGePoint3d(9, 5, 2));
    // The 3D polyline starts at (5,0,0), where the 2D one ends, and climbs to z=2.
    const AcDbObjectId poly3d = add(new AcDb3dPolyline(AcDb::k3dSimplePoly, raised));
    AcDbObjectId newId;
    EXPECT_EQ(MavUtils::mergePline(arrayOf({poly2d, poly3d}), AcDbObjectId::kNull, newId), Acad::eOk);
    // The shared (5,0) appears once. The third number of each expected vertex is a bulge, so the
    // 0.25 survives and the 3D vertices bring bulge 0; their heights are not checked by these
    // vertices.
    expectVertices(verticesOf(newId), {{0, 0, 0.25}, {5, 0, 0}, {5, 5, 0}, {9, 5, 0}});
}

TEST_F(MergeDivideReverseTest, MergeSetsTheLayerOnlyWhenGiven)
{
    const AcDbObjectId current = makeLayer(L"CURRENT");
    const AcDbObjectId given = makeLayer(L"GIVEN");
    // With no layer given, the polyline is expected on the current layer, so CURRENT is made
    // current before any merge.
    db()->setClayer(current);
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    AcDbEntity* pMerged = nullptr;
    // This overload hands back an entity that is not yet in any database; the caller must add it,
    // here to the current space, before its layer can be read by id.
    EXPECT_EQ(MavUtils::mergePline(arrayOf({line}), AcDbObjectId::kNull, pMerged), Acad::eOk);
    ASSERT_NE(pMerged, nullptr);
    AcDbObjectId newId;
    ASSERT_EQ(MavUtils::addToCurrentSpaceAndClose(pMerged, newId), Acad::eOk);
    EXPECT_EQ(layerOf(newId), current);
    // Given a layer id, the id overload puts the new polyline on that layer.
    EXPECT_EQ(MavUtils::mergePline(arrayOf({line}), given, newId), Acad::eOk);
    EXPECT_EQ(layerOf(newId), given);
}

TEST_F(MergeDivideReverseTest, MergeKeepsWhatWasReadBeforeAnUnreadableCurve)
{
    const AcDbObjectId a = addLine(0, 0, 10, 0);
    const AcDbObjectId b = addLine(10, 0, 10, 5);
    const AcDbObjectId gone = erasedLine();
    AcDbObjectId newId;
    // The erased third curve makes the call report eNotApplicable, yet a polyline is still made
    // from a and b.
    EXPECT_EQ(MavUtils::mergePline(arrayOf({a, b, gone}), AcDbObjectId::kNull, newId), Acad::eNotApplicable);
    expectVertices(verticesOf(newId), {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
    // Nothing read, nothing made; an empty list fails no scan.
    const std::size_t count = modelSpace().size();
    AcDbObjectId none;
    // With only the unreadable curve, the failure is reported and no entity is added, as the count
    // check below shows.
    EXPECT_EQ(MavUtils::mergePline(arrayOf({gone}), AcDbObjectId::kNull, none), Acad::eNotApplicable);
    // An empty list gives eOk from both overloads, while the id stays null, the entity pointer
    // stays null and model space is unchanged.
    EXPECT_EQ(MavUtils::mergePline(AcArray<AcDbObjectId>(), AcDbObjectId::kNull, none), Acad::eOk);
    AcDbEntity* pNone = nullptr;
    EXPECT_EQ(MavUtils::mergePline(AcArray<AcDbObjectId>(), AcDbObjectId::kNull, pNone), Acad::eOk);
    EXPECT_EQ(pNone, nullptr);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(modelSpace().size(), count);
}

TEST_F(MergeDivideReverseTest, MergeIntoARecordOrNowhere)
{
    const AcDbObjectId a = addLine(0, 0, 10, 0);
    AcDbObjectId blockId;
    // The block record stays open for write while the merge appends into it. It is closed before
    // its contents are read.
    AcDbBlockTableRecord* pRecord = openNewBlock(L"MERGED", blockId);
    AcDbObjectId newId;
    EXPECT_EQ(MavUtils::mergePline(arrayOf({a}), AcDbObjectId::kNull, newId, pRecord), Acad::eOk);
    pRecord->close();
    // The record then holds exactly the new polyline.
    EXPECT_EQ(entitiesOf(blockId), std::vector<AcDbObjectId>{newId});
    AcDbObjectId untouched;
    // With a null record the call still gives eOk, but the polyline goes nowhere: the id stays
    // null and model space still holds only a.
    EXPECT_EQ(MavUtils::mergePline(arrayOf({a}), AcDbObjectId::kNull, untouched, nullptr), Acad::eOk);
    EXPECT_TRUE(untouched.isNull());
    EXPECT_EQ(modelSpace().size(), 1u);
}

TEST_F(MergeDivideReverseTest, GeometryMergeChainsLinesArcsAndPolylines)
{
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    const AcDbObjectId polyline = addPolyline({{10, 0, 0}, {10, 5, 0}, {15, 5, 0}});
    const AcDbObjectId gone = erasedLine();
    const AcDbObjectId layer = makeLayer(L"CHAIN");
    AcDbObjectId newId;
    // This form goes through the curves' geometry. The erased curve again ends in eNotApplicable,
    // yet the polyline from the readable curves is kept, put on the given layer, and an error line
    // naming mergePlineEx is written to the transcript.
    EXPECT_EQ(MavUtils::mergePlineEx(arrayOf({line, polyline, gone}), layer, newId), Acad::eNotApplicable);
    // The polyline starts at (10,0), the line's end, so it adds only its two later vertices.
    expectVertices(verticesOf(newId), {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {15, 5, 0}});
    EXPECT_EQ(layerOf(newId), layer);
    EXPECT_NE(transcript().find(L"mergePlineEx 出现异常!"), std::wstring::npos);
    // Nothing that chains: no polyline.
    const std::size_t count = modelSpace().size();
    const AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 3.0));
    AcDbObjectId none;
    // A lone circle gives eInvalidInput and the id stays null; model space grows only by the
    // circle itself.
    EXPECT_EQ(MavUtils::mergePlineEx(arrayOf({circle}), layer, none), Acad::eInvalidInput);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(modelSpace().size(), count + 1);
}

TEST_F(MergeDivideReverseTest, ReversingAPolylineMovesBulgesAndWidthsWithTheirSegments)
{
    // Bulge 0.5 belongs to the segment from (10,0) to (10,10), and widths 1 then 2 belong to the
    // segment from (0,0) to (10,0).
    auto* pSource = makePolyline({{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}});
    pSource->setWidthsAt(0, 1.0, 2.0);
    const AcDbObjectId id = add(pSource);
    EXPECT_EQ(MavUtils::reverseDbPolyline(id), Acad::eOk);
    // With n vertices, segment i becomes segment n-2-i and its bulge is negated. So the 0.5 of
    // segment 1 lands on segment 0 as -0.5, and the new last vertex has 0.
    expectVertices(verticesOf(id), {{10, 10, -0.5}, {10, 0, 0}, {0, 0, 0}});
    AcDbPolyline* pPolyline = nullptr;
    ASSERT_EQ(acdbOpenObject(pPolyline, id, AcDb::kForRead), Acad::eOk);
    double startWidth = 0.0;
    double endWidth = 0.0;
    // The widths of old segment 0 are now on segment 1, swapped: start 2, end 1.
    pPolyline->getWidthsAt(1, startWidth, endWidth);
    EXPECT_EQ(startWidth, 2.0);
    EXPECT_EQ(endWidth, 1.0);
    pPolyline->close();

    // A closed polyline's closing segment turns round too.
    const AcDbObjectId closed = addPolyline({{0, 0, 0.1}, {10, 0, 0.2}, {10, 10, 0.3}}, true);
    EXPECT_EQ(MavUtils::reverseDbPolyline(closed), Acad::eOk);
    // Bulges 0.1, 0.2 and 0.3 sit on (0,0)-(10,0), (10,0)-(10,10) and the closing (10,10)-(0,0).
    // Reversed, (10,10)-(10,0) takes -0.2, (10,0)-(0,0) takes -0.1, and the new closing
    // (0,0)-(10,10) takes -0.3.
    expectVertices(verticesOf(closed), {{10, 10, -0.2}, {10, 0, -0.1}, {0, 0, -0.3}});

    // Not a polyline: refused, the line as it was.
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    EXPECT_EQ(MavUtils::reverseDbPolyline(line), Acad::eInvalidInput);
    expectLine(line, 0, 0, 10, 0);
}

TEST_F(MergeDivideReverseTest, ReversingArcsOnlyNegatesEachBulgeInPlace)
{
    const AcDbObjectId arc = addPolyline({{0, 0, 0.5}, {10, 0, 0}});
    // For this single-arc polyline the outcome matches a full reverse: the two vertices swap, and
    // the 0.5 becomes -0.5 on the new first vertex.
    EXPECT_EQ(MavUtils::reverseDbPolylineOnlyArc(arc), Acad::eOk);
    expectVertices(verticesOf(arc), {{10, 0, -0.5}, {0, 0, 0}});
    // A line id is refused with eInvalidInput.
    EXPECT_EQ(MavUtils::reverseDbPolylineOnlyArc(addLine(0, 0, 1, 1)), Acad::eInvalidInput);
}

TEST_F(MergeDivideReverseTest, ReverseCurveDispatchesByKind)
{
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    // A line has its two ends swapped.
    EXPECT_EQ(MavUtils::reverseDbCurve(line), Acad::eOk);
    expectLine(line, 10, 0, 0, 0);
    const AcDbObjectId polyline = addPolyline({{0, 0, 0}, {5, 5, 0}});
    EXPECT_EQ(MavUtils::reverseDbCurve(polyline), Acad::eOk);
    expectVertices(verticesOf(polyline), {{5, 5, 0}, {0, 0, 0}});
    const AcDbObjectId arc = addArc(0, 0, 10, 0, kPi / 2);
    EXPECT_EQ(MavUtils::reverseDbCurve(arc), Acad::eOk);
    // After the call the arc still starts at (10,0), the start it was made with.
    expectPoint(endsOf(arc).first, 10, 0);
    const AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 3.0));
    // A circle still yields eOk, but the call writes the error line that is checked below.
    EXPECT_EQ(MavUtils::reverseDbCurve(circle), Acad::eOk);
    EXPECT_NE(transcript().find(L"reverseDbCurve !isMavCurve 出现异常!"), std::wstring::npos);
}

TEST_F(MergeDivideReverseTest, ReversingAnOpenLine)
{
    auto* pLine = new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0));
    const AcDbObjectId id = add(pLine);
    AcDbLine* pOpen = nullptr;
    ASSERT_EQ(acdbOpenObject(pOpen, id, AcDb::kForRead), Acad::eOk);
    // The line is reversed through the pointer the caller opened, and the caller closes it. The
    // swapped ends show once the line is reopened by id.
    EXPECT_EQ(MavUtils::reverseDbLine(pOpen), Acad::eOk);
    pOpen->close();
    expectLine(id, 3, 4, 1, 2);
    // The id form refuses an arc with eInvalidInput.
    EXPECT_EQ(MavUtils::reverseDbLine(addArc(0, 0, 1, 0, 1)), Acad::eInvalidInput);
}

TEST_F(MergeDivideReverseTest, DividingByIdReplacesTheCurve)
{
    const AcDbObjectId layer = makeLayer(L"PARTS");
    auto* pLine = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    // Defaults are applied before the colour and layer. Applying them afterwards would reset the
    // colour and layer to the database's current values, and the copy checks below would then
    // prove nothing.
    pLine->setDatabaseDefaults(db());
    pLine->setColorIndex(5);
    pLine->setLayer(layer);
    const AcDbObjectId source = HostFixture::add(pLine);
    AcDbObjectId id = source;
    EXPECT_EQ(MavUtils::partDbCurve(id, 4), Acad::eOk);
    EXPECT_NE(id, source);
    EXPECT_TRUE(source.isErased());
    expectVertices(verticesOf(id), {{0, 0, 0}, {2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(layerOf(id), layer);
    AcDbEntity* pEnt = nullptr;
    ASSERT_EQ(acdbOpenObject(pEnt, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(pEnt->colorIndex(), 5);
    pEnt->close();

    // No pieces, or no curve: refused, nothing changed.
    const AcDbObjectId divided = id;
    // Zero pieces is refused before anything changes, so id still names the divided polyline.
    EXPECT_EQ(MavUtils::partDbCurve(id, 0), Acad::eInvalidInput);
    EXPECT_EQ(id, divided);
    AcDbObjectId none;
    // A null id is refused, with a message in the transcript.
    EXPECT_EQ(MavUtils::partDbCurve(none, 3), Acad::eInvalidInput);
    EXPECT_NE(transcript().find(L"\n被等分化曲线无效！"), std::wstring::npos);
    // Only the divided polyline remains in model space: the source was erased and the refusals
    // added nothing.
    EXPECT_EQ(modelSpace().size(), 1u);
}

TEST_F(MergeDivideReverseTest, DividingAnOpenCurveByPiecesPerUnit)
{
    const AcDbObjectId source = addLine(0, 0, 3.7, 0);
    AcDbCurve* pCurve = nullptr;
    ASSERT_EQ(acdbOpenObject(pCurve, source, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(MavUtils::partDbCurve(pCurve, 2), Acad::eOk);
    // Zero is refused on an open curve too.
    EXPECT_EQ(MavUtils::partDbCurve(pCurve, 0), Acad::eInvalidInput);
    pCurve->close();
    EXPECT_FALSE(source.isErased());
    ASSERT_EQ(modelSpace().size(), 2u);
    // The new polyline is the last entity in model space.
    const std::vector<Vertex> vertices = verticesOf(modelSpace().back());
    ASSERT_EQ(vertices.size(), 7u);
    EXPECT_NEAR(vertices[1].x, 3.7 / 6, 1e-9);
    // A null curve pointer is refused.
    EXPECT_EQ(MavUtils::partDbCurve(static_cast<AcDbCurve*>(nullptr), 2), Acad::eInvalidInput);
}

TEST_F(MergeDivideReverseTest, TwoVertexPolylineBecomesALine)
{
    const AcDbObjectId two = addPolyline({{1, 1, 0}, {4, 5, 0}});
    AcDbObjectId id = two;
    // The id is replaced by that of a line with the same two ends, while the polyline itself is
    // not erased.
    EXPECT_EQ(MavUtils::plineToLine(id), Acad::eOk);
    expectLine(id, 1, 1, 4, 5);
    EXPECT_FALSE(two.isErased());
    const AcDbObjectId three = addPolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    id = three;
    // With three vertices nothing is converted: the call gives eOk and id is unchanged.
    EXPECT_EQ(MavUtils::plineToLine(id), Acad::eOk);
    EXPECT_EQ(id, three);
    AcDbObjectId none;
    // A null id is refused.
    EXPECT_EQ(MavUtils::plineToLine(none), Acad::eInvalidInput);
}

} // namespace
