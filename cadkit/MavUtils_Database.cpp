// The library's doorway into the drawing database: appending entities to a block and closing
// them, opening entities, curves, blocks and tables, erasing, groups, transforms and layers.
#include "MavUtils.h"

#include "MavHelpers.h"
#include "MavSymbolTables.h"

#include "AcDbBlockTable.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbCurve.h"
#include "AcDbDatabase.h"
#include "AcDbDictionary.h"
#include "AcDbDimStyleTable.h"
#include "AcDbEntity.h"
#include "AcDbExtents.h"
#include "AcDbGroup.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbLayerTable.h"
#include "AcDbLinetypeTable.h"
#include "AcDbRegAppTable.h"
#include "AcDbServices.h"
#include "AcDbTextStyleTable.h"
#include "AcDbUCSTable.h"
#include "AcDbViewTable.h"
#include "AcDbViewportTable.h"
#include "AcGeEntity2d.h"
#include "AcGeMatrix2d.h"
#include "AcGeMatrix3d.h"
#include "aced.h"

namespace {

// An entity that a failed append left outside every database still belongs to no one but us;
// one that already lives in a database is that database's and must not be freed here.
void discardUnappended(AcDbEntity* pEnt)
{
    // Residency is the test because a successful append makes the entity resident, so this one
    // check works after any append attempt, whatever status it gave; a null pointer is passed
    // over.
    if (pEnt != nullptr && !pEnt->isDatabaseResident())
        delete pEnt;
}

// The layer is given by name or by id, as the entity's two setters take it.
template <class Layer>
void setLayerOfEntity(const AcDbObjectId& id, const Layer& layer)
{
    AcDbEntity* pEnt = nullptr;
    // The id is checked for null and validity inside openEntWithID; any failure, the open's
    // included, is reported here and not returned, so callers learn nothing of it.
    const Acad::ErrorStatus es = MavUtils::openEntWithID(id, AcDb::kForWrite, pEnt);
    if (es != Acad::eOk) {
        MavUtils::errorReport(es);
        return;
    }
    // The true asks that sub-entities take the layer too; the false keeps a hidden layer from
    // being set.
    pEnt->setLayer(layer, true, false);
    pEnt->close();
}

// Picks the database's getSymbolTable overload by the concrete table type and hands the result
// back through the common base pointer; typed starts null, so pTable stays null unless the call
// set it. The caller closes the table.
template <class Table>
Acad::ErrorStatus openTable(AcDbDatabase* pDb, AcDb::OpenMode mode, AcDbSymbolTable*& pTable)
{
    Table* typed = nullptr;
    const Acad::ErrorStatus es = pDb->getSymbolTable(typed, mode);
    pTable = typed;
    return es;
}

} // namespace

// Forwards to the id-returning form and drops the new id; that form decides between closing and
// freeing.
void MavUtils::addToBlockTableRecordAndClose(AcDbEntity* pEnt, AcDbBlockTableRecord* pRecord)
{
    AcDbObjectId unused;
    addToBlockTableRecordAndClose(unused, pEnt, pRecord);
}

// Appends without closing: the entity stays open and the caller's on every path. A null database
// answers eNoDatabase; a null entity, or a current space that cannot be opened for write, answers
// eInvalidInput.
Acad::ErrorStatus MavUtils::addToCurrentSpace(AcDbEntity* pEnt, AcDbDatabase* pDb)
{
    if (pDb == nullptr)
        return Acad::eNoDatabase;
    if (pEnt == nullptr)
        return Acad::eInvalidInput;
    AcDbBlockTableRecord* pSpace = openCurrentSpaceBlock(AcDb::kForWrite, pDb);
    if (pSpace == nullptr)
        return Acad::eInvalidInput;
    const Acad::ErrorStatus es = pSpace->appendAcDbEntity(pEnt);
    if (es != Acad::eOk)
        BDTAlert(L"addToCurrentSpace");
    // The space is closed whether or not the append succeeded; only the entity is left open.
    pSpace->close();
    return es;
}

Acad::ErrorStatus MavUtils::addToCurrentSpace(AcDbEntity* pEnt) { return addToCurrentSpace(pEnt, WorkingDatabase()); }

Acad::ErrorStatus MavUtils::addToCurrentSpaceAndClose(AcDbEntity* pEnt, AcDbDatabase* pDb)
{
    const Acad::ErrorStatus es = addToCurrentSpace(pEnt, pDb);
    // On success the entity is resident and only closed; on any failure, a null entity included,
    // discardUnappended frees it unless it already sits in a database.
    if (es == Acad::eOk)
        pEnt->close();
    else
        discardUnappended(pEnt);
    return es;
}

// An entity the space did not take is the caller's still: neither closed nor freed here.
Acad::ErrorStatus MavUtils::addToCurrentSpaceAndClose(AcDbEntity* pEnt, AcDbObjectId& newId)
{
    // 1. Open the current space of the working database for write.
    AcDbBlockTableRecord* pSpace = openCurrentSpaceBlock(AcDb::kForWrite, WorkingDatabase());
    if (pSpace == nullptr)
        return Acad::eInvalidInput;
    // 2. Append the entity, its id going to the caller.
    Acad::ErrorStatus es = pEnt != nullptr ? pSpace->appendAcDbEntity(newId, pEnt) : Acad::eInvalidInput;
    // 3. A refused append is reported.
    if (es != Acad::eOk) {
        BDTAlert(L"addToCurrentSpace");
        pSpace->close();
        return es;
    }
    // 4-5. Close the entity until it is really closed, then the space.
    es = CloseFully(pEnt);
    pSpace->close();
    return es;
}

// Wraps the id-returning form so the caller holds nothing afterwards. A refused append leaves the
// entity non-resident, so it is freed; an append that succeeds but whose CloseFully reports an
// error leaves it resident, so it is not freed.
Acad::ErrorStatus AppendToCurrentSpaceOrFree(AcDbEntity* pEnt, AcDbObjectId& newId)
{
    const Acad::ErrorStatus es = MavUtils::addToCurrentSpaceAndClose(pEnt, newId);
    if (es != Acad::eOk)
        discardUnappended(pEnt);
    return es;
}

// Always targets the block named *Model_Space, whatever space is current. The table is opened for
// read and the record for write; a refused append, a null entity included, leaves the entity
// neither closed nor freed. The record is closed before the table.
Acad::ErrorStatus MavUtils::addToDatabase(AcDbEntity* pEnt, AcDbObjectId& newId)
{
    AcDbBlockTable* pTable = nullptr;
    Acad::ErrorStatus es = openWorkingTable(AcDb::kForRead, pTable);
    if (es != Acad::eOk)
        return es;
    AcDbBlockTableRecord* pModel = nullptr;
    es = pTable->getAt(L"*Model_Space", pModel, AcDb::kForWrite);
    if (es == Acad::eOk) {
        es = pEnt != nullptr ? pModel->appendAcDbEntity(newId, pEnt) : Acad::eInvalidInput;
        if (es == Acad::eOk)
            pEnt->close();
        pModel->close();
    }
    pTable->close();
    return es;
}

Acad::ErrorStatus MavUtils::openEntWithID(AcDbObjectId id, AcDb::OpenMode mode, AcDbEntity*& pEnt)
{
    if (id.isNull() || !id.isValid())
        return Acad::eInvalidInput;
    // The false keeps erased entities from being opened; on success the caller must close pEnt.
    return acdbOpenAcDbEntity(pEnt, id, mode, false);
}

// Only the null check is made here; openEntWithID adds the validity check. An entity that opens
// but is not a curve is closed again and eInvalidInput returned, pCurve left as it was; on success
// the caller closes pCurve.
Acad::ErrorStatus MavUtils::openCurveWithID(const AcDbObjectId& id, AcDb::OpenMode mode, AcDbCurve*& pCurve)
{
    if (id.isNull())
        return Acad::eInvalidInput;
    AcDbEntity* pEnt = nullptr;
    const Acad::ErrorStatus es = openEntWithID(id, mode, pEnt);
    if (es != Acad::eOk)
        return es;
    if (!pEnt->isKindOf(AcDbCurve::desc())) {
        pEnt->close();
        return Acad::eInvalidInput;
    }
    pCurve = AcDbCurve::cast(pEnt);
    return Acad::eOk;
}

// The open status is dropped: a null database and a failed open both give null. A non-null result
// is open in the given mode and the caller must close it.
AcDbBlockTableRecord* MavUtils::openCurrentSpaceBlock(AcDb::OpenMode mode, AcDbDatabase* pDb)
{
    if (pDb == nullptr)
        return nullptr;
    AcDbBlockTableRecord* pRecord = nullptr;
    if (acdbOpenObject(pRecord, pDb->currentSpaceId(), mode, false) != Acad::eOk)
        return nullptr;
    return pRecord;
}

Acad::ErrorStatus MavUtils::openBlockDef(
    const wchar_t* blockName, AcDbBlockTableRecord*& pRecord, AcDb::OpenMode mode, AcDbDatabase* pDb)
{
    if (pDb == nullptr)
        return Acad::eNoDatabase;
    AcDbBlockTable* pTable = nullptr;
    Acad::ErrorStatus es = pDb->getBlockTable(pTable, AcDb::kForRead);
    if (es != Acad::eOk)
        return es;
    es = pTable->getAt(blockName, pRecord, mode, false);
    // A missing block gives eKeyNotFound without an alert, so callers can probe for a name; other
    // failures alert. Either way the status is returned and the table closed; a found record stays
    // open for the caller.
    if (es != Acad::eOk && es != Acad::eKeyNotFound)
        BDTAlert(L"openBlockDef");
    pTable->close();
    return es;
}

// Chooses the table by exact comparison with each record class's descriptor, so a class derived
// from a record type matches none. Example: a layer record's isA() selects AcDbLayerTable. An
// unmatched class keeps eInvalidInput and a null database gives eNoDatabase; every failure is
// reported and answered with null. The caller closes a returned table.
AcDbSymbolTable* MavUtils::openSymbolTable(AcRxClass* recordClass, AcDb::OpenMode mode, AcDbDatabase* pDb)
{
    AcDbSymbolTable* pTable = nullptr;
    Acad::ErrorStatus es = Acad::eInvalidInput;
    if (pDb == nullptr)
        es = Acad::eNoDatabase;
    else if (recordClass == AcDbBlockTableRecord::desc())
        es = openTable<AcDbBlockTable>(pDb, mode, pTable);
    else if (recordClass == AcDbDimStyleTableRecord::desc())
        es = openTable<AcDbDimStyleTable>(pDb, mode, pTable);
    else if (recordClass == AcDbLayerTableRecord::desc())
        es = openTable<AcDbLayerTable>(pDb, mode, pTable);
    else if (recordClass == AcDbLinetypeTableRecord::desc())
        es = openTable<AcDbLinetypeTable>(pDb, mode, pTable);
    else if (recordClass == AcDbTextStyleTableRecord::desc())
        es = openTable<AcDbTextStyleTable>(pDb, mode, pTable);
    else if (recordClass == AcDbRegAppTableRecord::desc())
        es = openTable<AcDbRegAppTable>(pDb, mode, pTable);
    else if (recordClass == AcDbUCSTableRecord::desc())
        es = openTable<AcDbUCSTable>(pDb, mode, pTable);
    else if (recordClass == AcDbViewTableRecord::desc())
        es = openTable<AcDbViewTable>(pDb, mode, pTable);
    else if (recordClass == AcDbViewportTableRecord::desc())
        es = openTable<AcDbViewportTable>(pDb, mode, pTable);
    if (es != Acad::eOk) {
        errorReport(es);
        return nullptr;
    }
    return pTable;
}

// Null or invalid ids are ignored, erased objects are not opened, and neither the open's nor the
// erase's status is returned.
void MavUtils::deleteObj(AcDbObjectId id)
{
    if (id.isNull() || !id.isValid())
        return;
    AcDbObject* pObj = nullptr;
    acdbOpenAcDbObject(pObj, id, AcDb::kForWrite, false);
    if (pObj == nullptr)
        return;
    pObj->erase();
    pObj->close();
}

MavUtils::MavUtils() = default;

// Copying and assignment carry nothing over: the target is left as it was.
MavUtils::MavUtils(const MavUtils&) { }

MavUtils& MavUtils::operator=(const MavUtils&) { return *this; }

MavUtils::~MavUtils() = default;

// This form makes no linetype; its callers take the success it answers.
Acad::ErrorStatus MavUtils::createLinetypeEx(const wchar_t*, AcDbObjectId&) { return Acad::eOk; }

// This form offsets nothing; its callers take the success it answers.
Acad::ErrorStatus MavUtils::offsetCurve(
    const AcDbObjectId&, const AcDbObjectId&, const AcDbObjectId&, double, AcDbEntity*&)
{
    return Acad::eOk;
}

// The append's status is ignored and residency decides instead: resident means closed, otherwise
// freed. A null entity or record returns at once, and then nothing is freed. The record stays open
// for the caller.
void MavUtils::addToBlockTableRecordAndClose(AcDbObjectId& newId, AcDbEntity* pEnt, AcDbBlockTableRecord* pRecord)
{
    if (pEnt == nullptr || pRecord == nullptr)
        return;
    pRecord->appendAcDbEntity(newId, pEnt);
    if (pEnt->isDatabaseResident())
        pEnt->close();
    else
        discardUnappended(pEnt);
}

Acad::ErrorStatus MavUtils::addToCurrentSpaceAndClose(AcDbEntity* pEnt)
{
    return addToCurrentSpaceAndClose(pEnt, WorkingDatabase());
}

// Returns 1 when the record was added, else 0. The table comes from the record's runtime class
// through openSymbolTable. On a refused add the record is freed unless resident; when the record
// is null or no table opens, 0 comes back with the record left alone.
int MavUtils::addToSymbolTableAndClose(AcDbSymbolTableRecord* pRecord, AcDbObjectId& newId)
{
    if (pRecord == nullptr)
        return 0;
    AcDbSymbolTable* pTable = openSymbolTable(pRecord->isA(), AcDb::kForWrite, WorkingDatabase());
    if (pTable == nullptr)
        return 0;
    int added = 1;
    if (pTable->add(newId, pRecord) == Acad::eOk) {
        pRecord->close();
    } else {
        BDTAlert(L"addToSymbolTableAndClose");
        if (!pRecord->isDatabaseResident())
            delete pRecord;
        added = 0;
    }
    pTable->close();
    return added;
}

// The caller's array is purged in place and comes back without repeats. Example: with Walls taken
// and Walls followed by the stamp also taken, the keys tried next are that key plus 1, then plus
// 11, until one is free.
void MavUtils::addToGroup(AcArray<AcDbObjectId>& ids, CString name)
{
    // Drop repeated ids; nothing left, no group.
    purgeAcArray(ids);
    if (ids.isEmpty())
        return;
    // Open the group dictionary; the platform takes members only into a group that is
    // already filed in a database, so the group is filed before its members are appended.
    AcDbDatabase* pDb = WorkingDatabase();
    AcDbDictionary* pGroups = nullptr;
    if (pDb == nullptr || pDb->getGroupDictionary(pGroups, AcDb::kForWrite) != Acad::eOk)
        return;
    // A taken name gets the drawing's date once, then "1" until it is free.
    CString key = name;
    if (pGroups->has(key)) {
        // The buffer starts zeroed and the lookup's status is not checked, so if CDATE is not read
        // the stamp formats as 0.000000.
        resbuf date{};
        acedGetVar(L"CDATE", &date);
        CString stamp;
        stamp.Format(L"%.6f", date.resval.rreal);
        key += stamp;
        while (pGroups->has(key))
            key += L"1";
    }
    auto* pGroup = new AcDbGroup();
    AcDbObjectId groupId;
    // A group the dictionary refused is in no database, so it is freed here.
    if (pGroups->setAt(key, pGroup, groupId) != Acad::eOk) {
        delete pGroup;
        pGroups->close();
        return;
    }
    // Append the members in array order.
    for (int i = 0; i < ids.length(); ++i)
        pGroup->append(ids[i]);
    // Member appends are unchecked; the dictionary is closed before the group.
    pGroups->close();
    pGroup->close();
}

// Each id is opened for write and erased in turn; ids that fail to open, erased ones included, are
// skipped without a report, and the array is not changed.
void MavUtils::deleteObjs(AcArray<AcDbObjectId>& ids)
{
    for (int i = 0; i < ids.length(); ++i) {
        AcDbObject* pObj = nullptr;
        if (acdbOpenAcDbObject(pObj, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        pObj->erase();
        pObj->close();
    }
}

// Returns acdbEntUpd's result for the entity's name; ename starts zeroed and objIdToEname's
// outcome is not checked.
int MavUtils::updateDbEntity(const AcDbObjectId& id)
{
    ads_name ename = {0, 0};
    objIdToEname(id, ename);
    return acdbEntUpd(ename);
}

void MavUtils::doTransformBy(AcGePoint2d& point, const AcGeMatrix2d& mat) { point.transformBy(mat); }

// pEnt must already be open; upgradeOpen turns a read open into write before transforming. The
// entity is not closed here, and a nonzero report sends a failure of either step to errorReport.
void MavUtils::doTransformBy(AcDbEntity* pEnt, const AcGeMatrix3d& mat, int report)
{
    if (pEnt == nullptr)
        return;
    Acad::ErrorStatus es = pEnt->upgradeOpen();
    if (es == Acad::eOk)
        es = pEnt->transformBy(mat);
    if (es != Acad::eOk && report != 0)
        errorReport(es);
}

void MavUtils::doTransformBy(AcGeEntity2d* pEnt, const AcGeMatrix2d& mat)
{
    if (pEnt != nullptr)
        pEnt->transformBy(mat);
}

// Scales about base. Example: factor 2 about (1,1) moves (2,1) to (3,1).
void MavUtils::scaleToSize(AcGeEntity2d* pEnt, double factor, const AcGePoint2d& base)
{
    doTransformBy(pEnt, AcGeMatrix2d::scaling(factor, base));
}

Acad::ErrorStatus MavUtils::getCurveExtents(AcDbCurve* pCurve, AcDbExtents& extents)
{
    if (pCurve == nullptr)
        return Acad::eInvalidInput;
    return pCurve->getGeomExtents(extents);
}

// Errors are reported, not returned; the CString is passed as its wide-character buffer.
void MavUtils::sendDbEntityToLayer(const AcDbObjectId& id, const CString& layerName)
{
    setLayerOfEntity(id, static_cast<const wchar_t*>(layerName));
}

void MavUtils::sendDbEntityToLayer(const AcDbObjectId& id, const AcDbObjectId& layerId)
{
    setLayerOfEntity(id, layerId);
}
