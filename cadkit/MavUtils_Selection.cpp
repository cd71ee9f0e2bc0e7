// Talking to the user through the host's editor: picks and selections turned into ids, entities
// found by layer, colour or curve condition, highlights, points, view, object snap, command
// echo around the library's commands, and diagnostics on the command line.
#include "MavUtils.h"

#include "MavCounter.h"
#include "MavHelpers.h"

#include "MavSymbolTables.h"

#include "AcDbBlockTable.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbBlockTableRecordIterator.h"
#include "AcDbCurve.h"
#include "AcDbDatabase.h"
#include "AcDbEntity.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbPoint.h"
#include "AcDbServices.h"
#include "aced.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kOsnapSuppressed = 16384;
constexpr double kXDataMatch = 1e-10;

// The ids of a selection set's members appended to the list, in set order.
Acad::ErrorStatus appendSetMembers(const ads_name ss, AcArray<AcDbObjectId>& ids)
{
    // If acedSSLength fails, length stays 0 and the loop appends nothing, so the result is eOk
    // with the list unchanged.
    long length = 0;
    acedSSLength(ss, &length);
    for (long i = 0; i < length; ++i) {
        ads_name ename = {0, 0};
        AcDbObjectId id;
        // The first failure ends the walk. Ids appended before it stay in the caller's list, so an
        // error can come with a partial list.
        if (acedSSName(ss, i, ename) != RTNORM)
            return Acad::eInvalidInput;
        const Acad::ErrorStatus es = acdbGetObjectId(id, ename);
        if (es != Acad::eOk)
            return es;
        ids.append(id);
    }
    return Acad::eOk;
}

// The one entity of a single pick; the null id when the pick was cancelled or did not give
// exactly one entity.
AcDbObjectId pickedSingly()
{
    ads_name ss = {0, 0};
    // The ":S" mode takes a single pick and returns without waiting for the user to end the
    // selection.
    if (acedSSGet(L":S", nullptr, nullptr, nullptr, ss) != RTNORM)
        return AcDbObjectId::kNull;
    AcArray<AcDbObjectId> ids;
    long length = 0;
    acedSSLength(ss, &length);
    // appendSetMembers runs only when the set has exactly one member, so ids[0] is read only after
    // it was appended.
    const bool single = length == 1 && appendSetMembers(ss, ids) == Acad::eOk;
    // The set is freed on every path once acedSSGet has succeeded.
    acedSSFree(ss);
    return single ? ids[0] : AcDbObjectId::kNull;
}

// Walks the live entities of model space or paper space of the working database, each open for
// read while the visitor looks at it.
Acad::ErrorStatus scanSpace(bool modelSpace, const std::function<void(AcDbEntity*)>& visit)
{
    AcDbBlockTable* pTable = nullptr;
    Acad::ErrorStatus es = openWorkingTable(AcDb::kForRead, pTable);
    if (es != Acad::eOk)
        return es;
    AcDbBlockTableRecord* pSpace = nullptr;
    // The space is looked up by its reserved record name. The block table stays open until the
    // walk ends, and it is closed here when the lookup fails.
    es = pTable->getAt(modelSpace ? L"*Model_Space" : L"*Paper_Space", pSpace, AcDb::kForRead, false);
    if (es != Acad::eOk) {
        pTable->close();
        return es;
    }
    AcDbBlockTableRecordIterator* pIt = nullptr;
    // If no iterator can be made, nothing is visited, yet the result is still eOk.
    if (pSpace->newIterator(pIt, true, true) == Acad::eOk) {
        for (; !pIt->done(); pIt->step(true, true)) {
            AcDbEntity* pEnt = nullptr;
            // An entity that fails to open is skipped; the walk does not end.
            if (pIt->getEntity(pEnt, AcDb::kForRead, false) != Acad::eOk)
                continue;
            visit(pEnt);
            // Each entity is closed right after its visit, so a visitor must keep only its id and
            // never the pointer.
            pEnt->close();
        }
        delete pIt;
    }
    pSpace->close();
    pTable->close();
    return Acad::eOk;
}

// True when the entity's layer name equals layerName ignoring case, so "road" matches "ROAD". A
// null layer name never matches, and the returned copy is freed whatever the outcome.
bool onLayer(const AcDbEntity* pEnt, const CString& layerName)
{
    ACHAR* layer = pEnt->layer();
    const bool same = layer != nullptr && layerName.CompareNoCase(layer) == 0;
    std::free(layer);
    return same;
}

// The entity's "Mav_ROAD" point matches the condition's curve type, position and box number.
bool matchesCondition(AcDbEntity* pEnt, const MavCondition& condition)
{
    // An entity whose xdata point cannot be read never matches.
    AcGePoint3d point;
    if (MavUtils::getXData(pEnt, point) != Acad::eOk)
        return false;
    return std::fabs(static_cast<double>(condition.type()) - point.x) < kXDataMatch
        && std::fabs(static_cast<double>(condition.position()) - point.y) < kXDataMatch
        && std::fabs(static_cast<double>(condition.boxName()) - point.z) < kXDataMatch;
}

// Makes one acedEntSel pick. result carries the pick's status and picked receives the pick point.
// When the pick succeeds but its name yields no id, an alert is shown and the null id returned
// with result still RTNORM, so callers can tell a cancel from a failed lookup.
AcDbObjectId pickedId(const wchar_t* prompt, ads_point picked, int& result)
{
    ads_name ename = {0, 0};
    AcDbObjectId id;
    result = acedEntSel(prompt, ename, picked);
    if (result == RTNORM && acdbGetObjectId(id, ename) != Acad::eOk) {
        MavUtils::BDTAlert(L"selectEntity");
        id.setNull();
    }
    return id;
}

// If acedGetVar fails, the zero-initialised buffer makes the result 0.
int getVarShort(const wchar_t* name)
{
    resbuf value{};
    acedGetVar(name, &value);
    return value.resval.rint;
}

// value must fit in a short, because it is stored as an RTSHORT.
void setVarShort(const wchar_t* name, int value)
{
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    acedSetVar(name, &rb);
}

// Gives the point as x,y,z text, as a command prompt takes it; "%.3f,%.3f,%.3f" on (1,2,0) gives
// "1.000,2.000,0.000".
CString pointText(const wchar_t* format, const AcGePoint3d& point)
{
    CString text;
    text.Format(format, point.x, point.y, point.z);
    return text;
}

// Runs ZOOM Window with the corners as text, after a REGEN when asked. Command echo is off in
// between: echoStart must come before the commands and echoEnt after, to restore CMDECHO and
// release both buffers.
void zoomTo(const AcGePoint3d& lower, const AcGePoint3d& upper, const wchar_t* format, bool regenerate)
{
    resbuf* saved = nullptr;
    resbuf* zero = nullptr;
    MavUtils::echoStart(saved, zero);
    if (regenerate)
        acedCommand(RTSTR, L"REGEN", 0);
    const CString first = pointText(format, lower);
    const CString second = pointText(format, upper);
    acedCommand(RTSTR, L"ZOOM", RTSTR, L"W", RTSTR, static_cast<const wchar_t*>(first), RTSTR,
        static_cast<const wchar_t*>(second), 0);
    MavUtils::echoEnt(saved, zero);
}

// Highlighting is a display state, so the entity is only opened for read.
Acad::ErrorStatus showHighlight(const AcDbObjectId& id, bool on)
{
    // A null or invalid id is refused before any open.
    if (!id.isValid())
        return Acad::eInvalidInput;
    AcDbEntity* pEnt = nullptr;
    const Acad::ErrorStatus es = acdbOpenAcDbEntity(pEnt, id, AcDb::kForRead, false);
    if (es != Acad::eOk)
        return es;
    if (on)
        pEnt->highlight();
    else
        pEnt->unhighlight();
    pEnt->close();
    return es;
}

} // namespace

// Appends the members of a general selection to ids, which is not cleared first.
Acad::ErrorStatus MavUtils::selectEntity(const wchar_t* prompt, AcArray<AcDbObjectId>& ids)
{
    if (prompt != nullptr)
        acutPrintf(L"\n%s", prompt);
    ads_name ss = {0, 0};
    // A cancelled or empty selection is no selection: the caller hears of it.
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM)
        return Acad::eInvalidInput;
    const Acad::ErrorStatus es = appendSetMembers(ss, ids);
    // The set is freed even when appendSetMembers stopped part way.
    acedSSFree(ss);
    return es;
}

// After a single pick, the entity stays highlighted until the user presses Enter, then the
// highlight is removed and the id returned. A failed pick returns the null id without pausing.
AcDbObjectId MavUtils::selectSingleEntity(char* prompt)
{
    if (prompt != nullptr)
        acutPrintf(L"\n%s", prompt);
    const AcDbObjectId id = pickedSingly();
    if (id.isNull())
        return id;
    highlight(id);
    pressEnterToContinue();
    unhighlight(id);
    return id;
}

void MavUtils::selectInWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2, ads_name ss)
{
    // The set named by the argument is freed: the name is reused for the new selection.
    acedSSFree(ss);
    // The freed set's name is not left in ss.
    ss[0] = 0;
    ss[1] = 0;
    ads_point a = {corner1.x, corner1.y, corner1.z};
    ads_point b = {corner2.x, corner2.y, corner2.z};
    acedSSGet(L"_W", a, b, nullptr, ss);
}

// Only the first two matches in space order are written. With fewer matches, first and second keep
// their old values, and later matches are ignored; three matches A, B, C give first = A, second =
// B.
Acad::ErrorStatus MavUtils::selectEntityInLayerEx(
    MavCondition condition, AcDbObjectId& first, AcDbObjectId& second, bool modelSpace)
{
    const CString layerName = condition.layerName();
    int matches = 0;
    return scanSpace(modelSpace, [&](AcDbEntity* pEnt) {
        if (!onLayer(pEnt, layerName) || !matchesCondition(pEnt, condition))
            return;
        if (matches == 0)
            first = pEnt->objectId();
        else if (matches == 1)
            second = pEnt->objectId();
        ++matches;
    });
}

Acad::ErrorStatus MavUtils::highlight(const AcDbObjectId& id)
{
    return showHighlight(id, true);
}

// Queues and flushes the graphics of the current document's database, then updates the display.
// When there is no such database, only the display update runs.
void MavUtils::refreshDisplay()
{
    if (AcDbDatabase* pDb = GetCurrentDocDatabase()) {
        pDb->transactionManager()->queueForGraphicsFlush();
        pDb->transactionManager()->flushGraphics();
    }
    acedUpdateDisplay();
}

// Allocates two buffers that the caller must pass on to echoEnt, which releases them: saved holds
// CMDECHO as it was and zero holds the 0 set in its place. If either allocation fails, CMDECHO is
// neither read nor set here.
void MavUtils::echoStart(resbuf*& saved, resbuf*& zero)
{
    saved = acutNewRb(RTSHORT);
    zero = acutNewRb(RTSHORT);
    if (saved == nullptr || zero == nullptr)
        return;
    acedGetVar(L"CMDECHO", saved);
    zero->resval.rint = 0;
    acedSetVar(L"CMDECHO", zero);
}

// Returns false both when the pick did not end normally, with a message, and when the picked name
// gave no id, after pickedId's alert. id is written only on success.
bool MavUtils::selectEntity(const wchar_t* prompt, AcDbObjectId& id)
{
    ads_point picked = {0.0, 0.0, 0.0};
    int result = RTNORM;
    const AcDbObjectId found = pickedId(prompt != nullptr ? prompt : L"\nSelect an entity: ", picked, result);
    if (result != RTNORM) {
        acutPrintf(L"\nNothing selected.");
        return false;
    }
    if (found.isNull())
        return false;
    id = found;
    return true;
}

// Asks again after any status other than RTNORM. Esc (RTCAN) or a pending user break returns
// false. On success, point receives the pick point exactly as acedEntSel gave it.
bool MavUtils::selectEntity(AcDbObjectId& id, AcGePoint3d& point, wchar_t* prompt)
{
    const wchar_t* text = prompt != nullptr ? prompt : L"\nSelect an entity: ";
    for (;;) {
        ads_point picked = {0.0, 0.0, 0.0};
        int result = RTNORM;
        const AcDbObjectId found = pickedId(text, picked, result);
        if (result == RTNORM) {
            if (found.isNull())
                return false;
            id = found;
            point.set(picked[0], picked[1], picked[2]);
            return true;
        }
        acutPrintf(L"\nNothing selected.");
        // A cancel is the user's break; any other miss asks again.
        if (result == RTCAN || acedUsrBrk() != 0)
            return false;
    }
}

// The entity is opened in the given mode and handed to the caller, who must close it. id is
// written only when the open succeeds; otherwise the result is nullptr.
AcDbEntity* MavUtils::selectEntity(AcDbObjectId& id, wchar_t* prompt, AcDb::OpenMode mode)
{
    ads_point picked = {0.0, 0.0, 0.0};
    int result = RTNORM;
    const AcDbObjectId found = pickedId(prompt != nullptr ? prompt : L"\nSelect an entity: ", picked, result);
    if (result != RTNORM) {
        acutPrintf(L"Nothing selected.\n");
        return nullptr;
    }
    AcDbEntity* pEnt = nullptr;
    if (found.isNull() || acdbOpenAcDbEntity(pEnt, found, mode, false) != Acad::eOk)
        return nullptr;
    id = found;
    return pEnt;
}

// Works like the overload above but drops the id; the caller still closes the returned entity.
AcDbEntity* MavUtils::selectEntity(wchar_t* prompt, AcDb::OpenMode mode)
{
    AcDbObjectId id;
    return selectEntity(id, prompt, mode);
}

// Returns the null id when nothing was picked, with a message, or when the pick gave no id, after
// pickedId's alert.
AcDbObjectId MavUtils::selectEntity(wchar_t* prompt)
{
    ads_point picked = {0.0, 0.0, 0.0};
    int result = RTNORM;
    const AcDbObjectId found = pickedId(prompt != nullptr ? prompt : L"\nSelect an entity: ", picked, result);
    if (result != RTNORM)
        acutPrintf(L"Nothing selected.\n");
    return found;
}

// Unlike the char* overload, this one adds no highlight or pause.
AcDbObjectId MavUtils::selectSingleEntity(const CString& prompt)
{
    acutPrintf(L"\n%s", prompt);
    return pickedSingly();
}

Acad::ErrorStatus MavUtils::selectEntityInLayer(CString layerName, AcArray<AcDbObjectId>& ids)
{
    // Group code 8 filters on layer name, and "X" searches the whole database without prompting,
    // so entities in every space are found.
    resbuf* filter = acutBuildList(8, static_cast<const wchar_t*>(layerName), 0);
    ads_name ss = {0, 0};
    long length = 0;
    const bool selected = acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM;
    if (selected)
        acedSSLength(ss, &length);
    Acad::ErrorStatus es = Acad::eOk;
    // A failed selection leaves length at 0, so it alerts and gives eInvalidInput just as an empty
    // layer does.
    if (length == 0) {
        BDTAlert(L"Nothing in the Layer! SelectEntityInLayer");
        es = Acad::eInvalidInput;
    } else {
        es = appendSetMembers(ss, ids);
    }
    // Only a set that acedSSGet filled is freed; the filter list is released in every case.
    if (selected)
        acedSSFree(ss);
    acutRelRb(filter);
    return es;
}

// Appends every entity on the layer, matched without regard to case, from the chosen space.
Acad::ErrorStatus MavUtils::selectEntityInLayerEx(CString layerName, AcArray<AcDbObjectId>& ids, bool modelSpace)
{
    return scanSpace(modelSpace, [&](AcDbEntity* pEnt) {
        if (onLayer(pEnt, layerName))
            ids.append(pEnt->objectId());
    });
}

// Each match overwrites id, so the last matching entity in space order wins; with no match id
// keeps its old value.
Acad::ErrorStatus MavUtils::selectEntityInLayerEx(MavCondition condition, AcDbObjectId& id, bool modelSpace)
{
    const CString layerName = condition.layerName();
    return scanSpace(modelSpace, [&](AcDbEntity* pEnt) {
        if (onLayer(pEnt, layerName) && matchesCondition(pEnt, condition))
            id = pEnt->objectId();
    });
}

// Compares each entity's own colour index, so ByLayer entities report 256 and match only a request
// for 256.
Acad::ErrorStatus MavUtils::selectEntityByColorIndex(int colorIndex, AcArray<AcDbObjectId>& ids, bool modelSpace)
{
    return scanSpace(modelSpace, [&](AcDbEntity* pEnt) {
        if (pEnt->colorIndex() == colorIndex)
            ids.append(pEnt->objectId());
    });
}

void MavUtils::deleteObjsInLayer(CString layerName)
{
    AcArray<AcDbObjectId> ids(0, 8);
    // Only model space is searched, so entities of the layer in paper space are kept.
    selectEntityInLayerEx(layerName, ids, true);
    deleteObjs(ids);
}

Acad::ErrorStatus MavUtils::unhighlight(const AcDbObjectId& id)
{
    return showHighlight(id, false);
}

// base serves as the rubber-band base point. Returns 1 with point set on a normal answer, and 0
// with point untouched for anything else.
int MavUtils::getInsertPoint(const AcGePoint3d& base, const wchar_t* prompt, AcGePoint3d& point)
{
    ads_point from = {base.x, base.y, base.z};
    ads_point result = {0.0, 0.0, 0.0};
    if (acedGetPoint(from, prompt, result) != RTNORM)
        return 0;
    point.set(result[0], result[1], result[2]);
    return 1;
}

int MavUtils::getInsertPoint(const wchar_t* prompt, AcGePoint3d& point)
{
    ads_point result = {0.0, 0.0, 0.0};
    if (acedGetPoint(nullptr, prompt, result) != RTNORM)
        return 0;
    point.set(result[0], result[1], result[2]);
    return 1;
}

int MavUtils::getInsertPoint(AcGePoint3d& point) { return getInsertPoint(L"\n请选择一点作为插入点:", point); }

// Asks again until a point is given, and returns 0 only on Esc (RTCAN) or a pending user break.
int MavUtils::getInsertPointEx(const wchar_t* prompt, AcGePoint3d& point)
{
    for (;;) {
        ads_point result = {0.0, 0.0, 0.0};
        const int answer = acedGetPoint(nullptr, prompt, result);
        if (answer == RTNORM) {
            point.set(result[0], result[1], result[2]);
            return 1;
        }
        if (answer == RTCAN || acedUsrBrk() != 0)
            return 0;
    }
}

void MavUtils::pressEnterToContinue()
{
    // The typed text is discarded; the buffer holds the longest answer acedGetString gives.
    ACHAR answer[133] = {0};
    acedGetString(0, L"\nPress <ENTER> to continue.", answer);
}

void MavUtils::zoomWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2)
{
    zoomTo(corner1, corner2, L"%f,%f,%f", false);
}

// Frames the two points with a margin of a quarter of their distance on every side, at z = 0, then
// regenerates and zooms. (0,0) and (40,30) are 50 apart, so the margin is 12.5 and the window runs
// from (-12.5,-12.5) to (52.5,42.5). Equal points give a margin of 0.
void MavUtils::zoomToHere(AcGePoint3d p1, AcGePoint3d p2)
{
    const double margin = p1.distanceTo(p2) / 4.0;
    const AcGePoint3d lower(std::fmin(p1.x, p2.x) - margin, std::fmin(p1.y, p2.y) - margin, 0.0);
    const AcGePoint3d upper(std::fmax(p1.x, p2.x) + margin, std::fmax(p1.y, p2.y) + margin, 0.0);
    zoomTo(lower, upper, L"%.3f,%.3f,%.3f", true);
}

// Only the suppression bit changes, and it is written only when clear, so OSMODE 35 becomes 16419.
void MavUtils::turnOffOsnap()
{
    const int mode = getVarShort(L"OSMODE");
    if ((mode & kOsnapSuppressed) == 0)
        setVarShort(L"OSMODE", mode | kOsnapSuppressed);
}

// Clears only that bit, so 16419 goes back to 35 and the chosen snaps return.
void MavUtils::turnOnOsnap()
{
    const int mode = getVarShort(L"OSMODE");
    if ((mode & kOsnapSuppressed) != 0)
        setVarShort(L"OSMODE", mode & ~kOsnapSuppressed);
}

// Restores CMDECHO from saved, then releases both buffers. Null pointers are passed over, so this
// can follow a failed echoStart.
void MavUtils::echoEnt(resbuf* saved, resbuf* zero)
{
    if (saved != nullptr)
        acedSetVar(L"CMDECHO", saved);
    if (saved != nullptr)
        acutRelRb(saved);
    if (zero != nullptr)
        acutRelRb(zero);
}

void MavUtils::printDataInAcArray(AcArray<int>& values)
{
    // Prints each element on its own line as [index]:value.
    for (int i = 0; i < values.length(); ++i)
        acutPrintf(L"\n[%d]:%d", i, values[i]);
}

void MavUtils::printDataInAcArray(AcArray<double>& values)
{
    for (int i = 0; i < values.length(); ++i)
        acutPrintf(L"\n[%d]:%f", i, values[i]);
}

void MavUtils::printAcGePoint3dCoordinate(const AcGePoint3d& point)
{
    acutPrintf(L"\n x=%f y=%f z=%f", point.x, point.y, point.z);
}

void MavUtils::printCurveInfor(const AcDbObjectId& id, int number)
{
    AcDbCurve* pCurve = nullptr;
    const Acad::ErrorStatus es = openCurveWithID(id, AcDb::kForRead, pCurve);
    // When the open fails, the error is reported and nothing is printed or drawn.
    if (es != Acad::eOk) {
        errorReport(es);
        return;
    }
    double length = 0.0;
    AcGePoint3d start;
    AcGePoint3d end;
    MavCounter::getCurveLength(pCurve, length);
    MavCounter::getStartEndPointInCurve(pCurve, start, end);
    acutPrintf(L"\nThis isA(%ld) %s len=%f start point:x=%.3f y=%.3f", static_cast<long>(number),
        pCurve->isA()->name(), length, start.x, start.y);
    // The curve is closed before drawPoint adds anything to the drawing.
    pCurve->close();
    // The end points marked in red, in the drawing's own point style so that no other point
    // changes its look.
    AcDbDatabase* pDb = WorkingDatabase();
    // With no working database, point mode 0 is used.
    const int mode = pDb != nullptr ? pDb->pdmode() : 0;
    for (const AcGePoint3d& at : {start, end})
        drawPoint(at, 1, mode);
}
