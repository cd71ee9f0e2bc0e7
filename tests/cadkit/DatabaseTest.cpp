// Appending entities to the current space, model space and an open block; opening entities,
// curves, blocks and tables by id or name; erasing; symbol records; groups and layers.
#include "CadkitFixture.h"

#include "MavUtils.h"

#include "AcDbBlockTable.h"
#include "AcDbDictionary.h"
#include "AcDbDimStyleTable.h"
#include "AcDbExtents.h"
#include "AcDbGroup.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbLayerTable.h"
#include "AcDbLine.h"
#include "AcDbLinetypeTable.h"
#include "AcDbRegAppTable.h"
#include "AcDbText.h"
#include "AcDbTextStyleTable.h"
#include "AcDbUCSTable.h"
#include "AcDbViewTable.h"
#include "AcDbViewportTable.h"
#include "AcGeLineSeg2d.h"
#include "AcGeMatrix2d.h"
#include "AcGeMatrix3d.h"
#include "aced.h"

namespace {

// A line that tells when it is freed, so that a test sees who disposed of it.
class ProbeLine : public AcDbLine {
public:
    // Keeps a pointer to the caller's flag and sets it in the destructor, so the flag must outlive
    // the line; a test reads it to see whether the call under test deleted the entity.
    explicit ProbeLine(bool* freed)
        : AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))
        , mFreed(freed)
    {
    }
    ~ProbeLine() override { *mFreed = true; }

private:
    // Flag owned by the test, written once when the line is destroyed.
    bool* mFreed;
};

// Each call gives a fresh line outside any database; whoever receives it must append, close or
// delete it.
AcDbLine* newLine() { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)); }

// Holds a record open for write, so that the library cannot open it.
class HeldOpen {
public:
    // Opens the record for write at construction and closes it at destruction, so while the guard
    // lives any other write open of that record fails; copying is deleted so that the record is
    // closed once.
    explicit HeldOpen(AcDbObjectId id) { EXPECT_EQ(acdbOpenAcDbObject(mObj, id, AcDb::kForWrite), Acad::eOk); }
    ~HeldOpen() { mObj->close(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

private:
    AcDbObject* mObj = nullptr;
};

// A write open fails while another holder keeps the record open for write, so true shows that the
// code under test closed what it appended; the test's own open is closed straight away.
bool isClosed(AcDbObjectId id)
{
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForWrite) != Acad::eOk)
        return false;
    obj->close();
    return true;
}

} // namespace

using DatabaseAccess = CadkitFixture;

TEST_F(DatabaseAccess, AppendingToTheCurrentSpaceClosesTheEntityAndGivesItsId)
{
    AcDbObjectId id;
    // The form with an id reports where the line went and leaves it closed.
    EXPECT_EQ(MavUtils::addToCurrentSpaceAndClose(newLine(), id), Acad::eOk);
    EXPECT_EQ(entitiesOf(db()->modelSpaceId()), std::vector<AcDbObjectId>{id});
    EXPECT_TRUE(isClosed(id));

    // The form without an id and the one with an explicit database append as well; three lines end
    // up in model space and nothing is reported on success.
    EXPECT_EQ(MavUtils::addToCurrentSpaceAndClose(newLine()), Acad::eOk);
    EXPECT_EQ(MavUtils::addToCurrentSpaceAndClose(newLine(), db()), Acad::eOk);
    EXPECT_EQ(entitiesOf(db()->modelSpaceId()).size(), 3u);
    EXPECT_EQ(transcript(), L"");
}

TEST_F(DatabaseAccess, CurrentSpaceFollowsTheLayoutButAddToDatabaseAlwaysGoesToModelSpace)
{
    // With tilemode off the current space is paper space.
    ASSERT_EQ(db()->setTilemode(false), Acad::eOk);
    AcDbObjectId inPaper, inModel;
    EXPECT_EQ(MavUtils::addToCurrentSpaceAndClose(newLine(), inPaper), Acad::eOk);
    // addToDatabase goes to model space whatever the layout, and closes the entity.
    EXPECT_EQ(MavUtils::addToDatabase(newLine(), inModel), Acad::eOk);
    EXPECT_EQ(entitiesOf(db()->paperSpaceId()), std::vector<AcDbObjectId>{inPaper});
    EXPECT_EQ(entitiesOf(db()->modelSpaceId()), std::vector<AcDbObjectId>{inModel});
    EXPECT_TRUE(isClosed(inModel));
}

// The forms without an id free an entity the space could not take; the form with an id leaves
// it to its caller, neither closed nor freed.
TEST_F(DatabaseAccess, OnlyTheAppendsWithoutAnIdFreeAnEntityTheyCouldNotAppend)
{
    // Model space held open for write makes each append below fail with eInvalidInput.
    const HeldOpen space(db()->modelSpaceId());
    bool freed[3] = {false, false, false};
    AcDbObjectId id;
    // Only this form leaves the line alive and its id null; the test deletes it itself, which its
    // flag then confirms.
    auto* kept = new ProbeLine(&freed[0]);
    EXPECT_EQ(MavUtils::addToCurrentSpaceAndClose(kept, id), Acad::eInvalidInput);
    EXPECT_EQ(MavUtils::addToCurrentSpaceAndClose(new ProbeLine(&freed[1])), Acad::eInvalidInput);
    EXPECT_EQ(MavUtils::addToCurrentSpaceAndClose(new ProbeLine(&freed[2]), db()), Acad::eInvalidInput);
    EXPECT_FALSE(freed[0]);
    EXPECT_TRUE(freed[1] && freed[2]);
    EXPECT_TRUE(id.isNull());
    delete kept;
    EXPECT_TRUE(freed[0]);
}

TEST_F(DatabaseAccess, AFailedAppendIsReportedAndLeavesAnEntityOfTheDatabaseAlone)
{
    // add puts the line in model space; reopening it for write gives an entity that already
    // belongs to the database.
    const AcDbObjectId id = add(newLine());
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId newId;
    // Appending it again fails with eAlreadyInDb and a report naming addToCurrentSpace; the id
    // stays null and the entity stays open, so the caller still closes it, and model space keeps
    // its single line.
    EXPECT_EQ(MavUtils::addToCurrentSpaceAndClose(ent, newId), Acad::eAlreadyInDb);
    EXPECT_EQ(transcript(), L"\naddToCurrentSpace 出现异常!");
    EXPECT_TRUE(newId.isNull());
    EXPECT_EQ(ent->close(), Acad::eOk);
    EXPECT_EQ(entitiesOf(db()->modelSpaceId()), std::vector<AcDbObjectId>{id});
}

TEST_F(DatabaseAccess, AddToCurrentSpaceLeavesTheEntityOpenForTheCaller)
{
    AcDbLine* line = newLine();
    // Unlike the closing forms, addToCurrentSpace leaves the appended entity open for write; the
    // caller takes its id and closes it.
    EXPECT_EQ(MavUtils::addToCurrentSpace(line), Acad::eOk);
    EXPECT_TRUE(line->isWriteEnabled());
    const AcDbObjectId id = line->objectId();
    line->close();
    EXPECT_EQ(entitiesOf(db()->modelSpaceId()), std::vector<AcDbObjectId>{id});
}

TEST_F(DatabaseAccess, WithoutAWorkingDatabaseAppendsAnswerNoDatabase)
{
    // With no working database each append answers eNoDatabase; the database is put back before
    // the checks.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    bool freed = false;
    AcDbObjectId id;
    AcDbLine* kept = newLine();
    EXPECT_EQ(MavUtils::addToDatabase(kept, id), Acad::eNoDatabase);
    // The form without an id frees its line even when there is no database, which freed confirms
    // below.
    EXPECT_EQ(MavUtils::addToCurrentSpaceAndClose(new ProbeLine(&freed)), Acad::eNoDatabase);
    acdbHostApplicationServices()->setWorkingDatabase(db());
    EXPECT_TRUE(freed);
    // A failed addToDatabase leaves the entity to its caller.
    EXPECT_TRUE(kept->isWriteEnabled());
    delete kept;
}

TEST_F(DatabaseAccess, AppendingToAnOpenBlockClosesTheEntityAndLeavesTheBlockOpen)
{
    // The test opens the block for write itself; the helpers only append into it.
    const AcDbObjectId blockId = addBlock(L"BRI-HLJT");
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId first;
    // In this form the id comes first, the entity second and the open block last.
    MavUtils::addToBlockTableRecordAndClose(first, newLine(), block);
    MavUtils::addToBlockTableRecordAndClose(newLine(), block);
    // Both helpers close the entities they append but leave the block open, so the test closes it.
    EXPECT_TRUE(block->isWriteEnabled());
    block->close();

    const std::vector<AcDbObjectId> inBlock = entitiesOf(blockId);
    ASSERT_EQ(inBlock.size(), 2u);
    EXPECT_EQ(inBlock[0], first);
    // The lines sit in the block in order of appending, closed, and none reached model space.
    EXPECT_TRUE(isClosed(inBlock[0]) && isClosed(inBlock[1]));
    EXPECT_TRUE(entitiesOf(db()->modelSpaceId()).empty());
}

TEST_F(DatabaseAccess, AppendingToABlockWithANullPointerDoesNothing)
{
    // id starts at layer zero, a known non-null value, to show that a null block leaves it as it
    // was.
    AcDbObjectId id = db()->layerZero();
    AcDbLine* line = newLine();
    MavUtils::addToBlockTableRecordAndClose(id, line, nullptr);
    EXPECT_EQ(id, db()->layerZero());
    // The line is neither appended nor freed, so the test deletes it.
    EXPECT_TRUE(line->isWriteEnabled());
    delete line;
}

TEST_F(DatabaseAccess, AnEntityTheBlockRefusesIsFreedNotLeaked)
{
    AcDbBlockTableRecord* block = nullptr;
    // Model space opened only for read refuses the append; the helper then deletes the line and
    // leaves the id null.
    ASSERT_EQ(acdbOpenObject(block, db()->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    bool freed = false;
    AcDbObjectId id;
    MavUtils::addToBlockTableRecordAndClose(id, new ProbeLine(&freed), block);
    block->close();
    EXPECT_TRUE(freed);
    EXPECT_TRUE(id.isNull());
}

TEST_F(DatabaseAccess, OpeningByIdRefusesNullErasedAndWrongKinds)
{
    const AcDbObjectId lineId = add(newLine());
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"12.5");
    const AcDbObjectId textId = add(text);

    AcDbEntity* ent = nullptr;
    // A null id is refused as invalid input; a layer record opens but is no entity, answers
    // eNotAnEntity and leaves the out pointer null.
    EXPECT_EQ(MavUtils::openEntWithID(AcDbObjectId::kNull, AcDb::kForRead, ent), Acad::eInvalidInput);
    EXPECT_EQ(MavUtils::openEntWithID(db()->layerZero(), AcDb::kForRead, ent), Acad::eNotAnEntity);
    EXPECT_EQ(ent, nullptr);

    // A pointer value that is only compared, never used, to show that a refused curve open leaves
    // the out parameter as it was.
    AcDbCurve* const untouched = reinterpret_cast<AcDbCurve*>(0x1);
    AcDbCurve* curve = untouched;
    // Text is no curve: the call answers eInvalidInput, keeps curve unchanged and closes the text
    // again, which isClosed checks.
    EXPECT_EQ(MavUtils::openCurveWithID(textId, AcDb::kForRead, curve), Acad::eInvalidInput);
    EXPECT_EQ(curve, untouched);
    EXPECT_TRUE(isClosed(textId));
    EXPECT_EQ(MavUtils::openCurveWithID(AcDbObjectId::kNull, AcDb::kForRead, curve), Acad::eInvalidInput);

    ASSERT_EQ(MavUtils::openCurveWithID(lineId, AcDb::kForWrite, curve), Acad::eOk);
    EXPECT_TRUE(curve->isWriteEnabled());
    curve->close();

    // After deleteObj erases the line, opening it answers eWasErased; none of these refusals is
    // reported.
    MavUtils::deleteObj(lineId);
    EXPECT_EQ(MavUtils::openEntWithID(lineId, AcDb::kForRead, ent), Acad::eWasErased);
    EXPECT_EQ(transcript(), L"");
}

TEST_F(DatabaseAccess, OpensTheCurrentSpaceABlockByNameAndEachSymbolTable)
{
    // With tilemode on the current space is model space; a null database gives a null block.
    AcDbBlockTableRecord* space = MavUtils::openCurrentSpaceBlock(AcDb::kForRead, db());
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->objectId(), db()->modelSpaceId());
    space->close();
    EXPECT_EQ(MavUtils::openCurrentSpaceBlock(AcDb::kForRead, nullptr), nullptr);

    AcDbBlockTableRecord* block = nullptr;
    // A missing block name answers eKeyNotFound without a report; a name that is found opens in
    // the mode asked for.
    EXPECT_EQ(MavUtils::openBlockDef(L"NoSuchBlock", block, AcDb::kForRead, db()), Acad::eKeyNotFound);
    EXPECT_EQ(transcript(), L"");
    ASSERT_EQ(MavUtils::openBlockDef(L"*Paper_Space", block, AcDb::kForWrite, db()), Acad::eOk);
    EXPECT_EQ(block->objectId(), db()->paperSpaceId());
    EXPECT_TRUE(block->isWriteEnabled());
    block->close();

    // Each symbol-table record class leads to the table of that class in the database.
    const std::pair<AcRxClass*, AcDbObjectId> tables[] = {
        {AcDbBlockTableRecord::desc(), db()->blockTableId()},
        {AcDbDimStyleTableRecord::desc(), db()->dimStyleTableId()},
        {AcDbLayerTableRecord::desc(), db()->layerTableId()},
        {AcDbLinetypeTableRecord::desc(), db()->linetypeTableId()},
        {AcDbTextStyleTableRecord::desc(), db()->textStyleTableId()},
        {AcDbRegAppTableRecord::desc(), db()->regAppTableId()},
        {AcDbUCSTableRecord::desc(), db()->UCSTableId()},
        {AcDbViewTableRecord::desc(), db()->viewTableId()},
        {AcDbViewportTableRecord::desc(), db()->viewportTableId()},
    };
    for (const auto& [recordClass, tableId] : tables) {
        AcDbSymbolTable* table = MavUtils::openSymbolTable(recordClass, AcDb::kForRead, db());
        ASSERT_NE(table, nullptr) << recordClass->name();
        EXPECT_EQ(table->objectId(), tableId);
        table->close();
    }
    // A class that is no table record gives a null table and one report.
    EXPECT_EQ(MavUtils::openSymbolTable(AcDbLine::desc(), AcDb::kForRead, db()), nullptr);
    EXPECT_EQ(transcript(), L"\nInternal ARX ERROR: eInvalidInput 出现异常!");
}

TEST_F(DatabaseAccess, ErasingSkipsWhatCannotBeOpened)
{
    // A null id among the ids is skipped while a and c are erased; the array itself keeps its
    // three entries.
    const AcDbObjectId a = add(newLine());
    const AcDbObjectId b = add(newLine());
    const AcDbObjectId c = add(newLine());
    AcArray<AcDbObjectId> ids;
    ids.append(a);
    ids.append(AcDbObjectId::kNull);
    ids.append(c);
    MavUtils::deleteObjs(ids);
    EXPECT_EQ(ids.length(), 3);
    EXPECT_EQ(entitiesOf(db()->modelSpaceId()), std::vector<AcDbObjectId>{b});

    // deleteObj takes a null id without complaint and erases a live one.
    MavUtils::deleteObj(AcDbObjectId::kNull);
    MavUtils::deleteObj(b);
    EXPECT_TRUE(entitiesOf(db()->modelSpaceId()).empty());
}

TEST_F(DatabaseAccess, SymbolRecordIsAddedToTheTableOfItsClassOrFreed)
{
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(L"08-标注");
    AcDbObjectId id;
    // The record's class chooses the layer table; the call answers 1, gives the new id and closes
    // the record.
    EXPECT_EQ(MavUtils::addToSymbolTableAndClose(layer, id), 1);
    EXPECT_EQ(db()->symbolId(db()->layerTableId(), L"08-标注"), id);
    EXPECT_TRUE(isClosed(id));

    auto* twin = new AcDbLayerTableRecord();
    twin->setName(L"08-标注");
    AcDbObjectId twinId;
    // A second record with the same name is refused with 0 and a report; a null record also
    // answers 0.
    EXPECT_EQ(MavUtils::addToSymbolTableAndClose(twin, twinId), 0);
    EXPECT_EQ(transcript(), L"\naddToSymbolTableAndClose 出现异常!");
    EXPECT_EQ(MavUtils::addToSymbolTableAndClose(nullptr, twinId), 0);
}

TEST_F(DatabaseAccess, GroupsTakeTheNameThenTheDateThenAOne)
{
    const AcDbObjectId a = add(newLine());
    const AcDbObjectId b = add(newLine());
    // Lists the names in the group dictionary in the order its entries are given back.
    auto groupNames = [&] {
        AcDbDictionary* groups = nullptr;
        EXPECT_EQ(db()->getGroupDictionary(groups, AcDb::kForRead), Acad::eOk);
        std::vector<std::wstring> names;
        for (const auto& entry : groups->liveEntries())
            names.push_back(entry.first);
        groups->close();
        return names;
    };
    // Formats the CDATE system variable with six decimals, the form the group names are expected
    // to carry.
    auto dateStamp = [] {
        resbuf date{};
        acedGetVar(L"CDATE", &date);
        CString stamp;
        stamp.Format(L"%.6f", date.resval.rreal);
        return stamp.str();
    };

    // An empty id list makes no group at all.
    AcArray<AcDbObjectId> none;
    MavUtils::addToGroup(none, L"A");
    EXPECT_TRUE(groupNames().empty());

    const std::wstring before = dateStamp();
    for (int i = 0; i < 3; ++i) {
        AcArray<AcDbObjectId> ids;
        ids.append(a);
        ids.append(b);
        ids.append(a);
        ids.append(a);
        // Each call thins its id list in place, a, b, a, a becoming a, b, before grouping.
        MavUtils::addToGroup(ids, L"A");
        EXPECT_EQ(ids.length(), 2);
    }
    const std::wstring after = dateStamp();

    // Three groups for the name A: the first keeps the name, the second adds the date stamp and
    // the third adds a 1 after that; the stamps are compared only when the date did not change
    // across the loop, since CDATE moves on with time.
    const std::vector<std::wstring> names = groupNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], L"A");
    if (before == after) {
        EXPECT_EQ(names[1], L"A" + before);
        EXPECT_EQ(names[2], L"A" + before + L"1");
    }
    AcDbGroup* group = nullptr;
    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db()->getGroupDictionary(groups, AcDb::kForRead), Acad::eOk);
    AcDbObjectId groupId;
    ASSERT_EQ(groups->getAt(L"A", groupId), Acad::eOk);
    groups->close();
    ASSERT_EQ(acdbOpenObject(group, groupId, AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray members;
    group->allEntityIds(members);
    group->close();
    ASSERT_EQ(members.length(), 2);
    // The group holds each entity once, in the order of the thinned list.
    EXPECT_EQ(members[0], a);
    EXPECT_EQ(members[1], b);
}

TEST_F(DatabaseAccess, EntityMovesToALayerByNameOrById)
{
    AcDbObjectId layerId;
    // The layer is created first so that it can be given by name and by id below.
    ASSERT_EQ(MavUtils::createLayerEx(L"04-钢筋", nullptr, layerId, 1, false, false, false, false, 0), Acad::eOk);
    const AcDbObjectId lineId = add(newLine());
    const AcDbObjectId textId = add(new AcDbText(AcGePoint3d(0, 0, 0), L"N1"));

    // Whether by name or by id, both entities end on the new layer.
    MavUtils::sendDbEntityToLayer(lineId, CString(L"04-钢筋"));
    MavUtils::sendDbEntityToLayer(textId, layerId);
    for (const AcDbObjectId& id : {lineId, textId}) {
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(ent->layerId(), layerId);
        ent->close();
    }
    // A null id cannot be opened; the failure is reported and nothing else changes.
    MavUtils::sendDbEntityToLayer(AcDbObjectId::kNull, layerId);
    EXPECT_EQ(transcript(), L"\nInternal ARX ERROR: eInvalidInput 出现异常!");
}

TEST_F(DatabaseAccess, RegeneratingAnEntityAnswersNormalForALiveOne)
{
    // RTNORM for a live entity; a null id gives some other code.
    EXPECT_EQ(MavUtils::updateDbEntity(add(newLine())), RTNORM);
    EXPECT_NE(MavUtils::updateDbEntity(AcDbObjectId::kNull), RTNORM);
}

TEST_F(DatabaseAccess, TransformsOfGeometryAndPointsAndTheReportOfARefusedUpgrade)
{
    AcGePoint2d point(2.0, 3.0);
    // Scaling by 2 about (1, 1) moves (2, 3) to (1 + 2*1, 1 + 2*2) = (3, 5).
    MavUtils::doTransformBy(point, AcGeMatrix2d::scaling(2.0, AcGePoint2d(1.0, 1.0)));
    EXPECT_EQ(point, AcGePoint2d(3.0, 5.0));

    AcGeLineSeg2d segment(AcGePoint2d(1.0, 0.0), AcGePoint2d(3.0, 0.0));
    // The segment from x 1 to 3, scaled by 3 about the origin, runs from x 3 to 9.
    MavUtils::scaleToSize(&segment, 3.0, AcGePoint2d(0.0, 0.0));
    EXPECT_EQ(segment.startPoint(), AcGePoint2d(3.0, 0.0));
    EXPECT_EQ(segment.endPoint(), AcGePoint2d(9.0, 0.0));

    // Already open for write: the upgrade is refused and reported only when asked.
    const AcDbObjectId id = add(newLine());
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    // With flag 0 the refusal stays silent; with 1 it is written to the transcript.
    MavUtils::doTransformBy(ent, AcGeMatrix3d::kIdentity, 0);
    EXPECT_EQ(transcript(), L"");
    MavUtils::doTransformBy(ent, AcGeMatrix3d::kIdentity, 1);
    EXPECT_EQ(transcript(), L"\nInternal ARX ERROR: eWasOpenForWrite 出现异常!");
    ent->close();

    AcDbExtents extents;
    // A null curve gives eInvalidInput.
    EXPECT_EQ(MavUtils::getCurveExtents(nullptr, extents), Acad::eInvalidInput);
}

TEST(MavUtilsObject, CopiesAndAssignmentsCarryNothing)
{
    // MavUtils can be built, copied and assigned; its helpers are called through the class without
    // an object.
    MavUtils a;
    MavUtils b(a);
    b = a;
    AcDbObjectId id = AcDbObjectId::kNull;
    AcDbEntity* untouched = nullptr;
    EXPECT_EQ(MavUtils::createLinetypeEx(L"X", id), Acad::eOk);
    EXPECT_EQ(MavUtils::offsetCurve(id, id, id, 1.0, untouched), Acad::eOk);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(untouched, nullptr);
}
