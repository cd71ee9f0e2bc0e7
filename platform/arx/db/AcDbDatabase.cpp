// The database owns every object through its stub; ids stay valid for the database's life.
// DXF save and read are in AcDbDatabaseDxf.cpp, insert in AcDbDatabaseInsert.cpp.
#include "CodePage.h"
#include "AcDbDatabase.h"

#include "AcDbBlockTable.h"
#include "AcDbDictionary.h"
#include "AcDbDimStyleTable.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbLayerTable.h"
#include "AcDbLayout.h"
#include "AcDbLinetypeTable.h"
#include "AcDbPlaceHolder.h"
#include "AcDbRealText.h"
#include "AcDbRegAppTable.h"
#include "AcDbStub.h"
#include "AcDbTextStyleTable.h"
#include "AcDbUCSTable.h"
#include "AcDbViewTable.h"
#include "AcDbViewportTable.h"

#include <cwctype>
#include <fstream>
#include <sstream>

namespace {

// Adds a new object and closes it; the default drawing is built from these.
template <class T> AcDbObjectId addClosed(AcDbDatabase* db, T* obj, AcDbObjectId owner)
{
    // addAcDbObject's status is not checked; if it refused the object, the id stays null and the
    // caller stores a null id.
    AcDbObjectId id;
    db->addAcDbObject(id, obj);
    // Tables and the root dictionary get a null owner, since the database itself holds them.
    obj->setOwnerId(owner);
    // The object is closed so the next opener finds it closed; addRecord opens each table for
    // write right after.
    obj->close();
    return id;
}

// Names the record, opens the table for write and adds the record. On any failure the record is
// deleted rather than leaked, and the returned id is null, so callers test isNull. On success both
// the record and the table are closed again.
template <class Table, class Record> AcDbObjectId addRecord(AcDbObjectId tableId, Record* rec, const ACHAR* name)
{
    rec->setName(name);
    auto* table = Table::cast(AcDbDatabase::peek(tableId));
    AcDbObjectId id;
    if (table == nullptr || table->openFor(AcDb::kForWrite, false) != Acad::eOk) {
        delete rec;
        return id;
    }
    if (table->add(id, rec) == Acad::eOk)
        rec->close();
    else
        delete rec;
    table->close();
    return id;
}

} // namespace

// The second argument (noDocument) is not used.
AcDbDatabase::AcDbDatabase(bool buildDefault, bool)
{
    if (buildDefault)
        buildDefaultDrawing();
}

AcDbDatabase::~AcDbDatabase()
{
    // Clears the host's working database when it is this one, so the host is not left pointing at
    // a destroyed database.
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// The order matters. Tables come first because every addRecord call needs its table's id. The two
// block records come before the layouts because the loop below stores their ids in the layouts and
// writes the layout ids back into them.
void AcDbDatabase::buildDefaultDrawing()
{
    mBlockTable = addClosed(this, new AcDbBlockTable(), AcDbObjectId());
    mLayerTable = addClosed(this, new AcDbLayerTable(), AcDbObjectId());
    mLinetypeTable = addClosed(this, new AcDbLinetypeTable(), AcDbObjectId());
    mTextStyleTable = addClosed(this, new AcDbTextStyleTable(), AcDbObjectId());
    mDimStyleTable = addClosed(this, new AcDbDimStyleTable(), AcDbObjectId());
    mRegAppTable = addClosed(this, new AcDbRegAppTable(), AcDbObjectId());
    mUCSTable = addClosed(this, new AcDbUCSTable(), AcDbObjectId());
    mViewTable = addClosed(this, new AcDbViewTable(), AcDbObjectId());
    mViewportTable = addClosed(this, new AcDbViewportTable(), AcDbObjectId());

    mCeltype = addRecord<AcDbLinetypeTable>(mLinetypeTable, new AcDbLinetypeTableRecord(), L"ByBlock");
    // mCeltype is set twice; the second assignment wins, so new entities start with linetype
    // ByLayer.
    mCeltype = addRecord<AcDbLinetypeTable>(mLinetypeTable, new AcDbLinetypeTableRecord(), L"ByLayer");
    auto* continuous = new AcDbLinetypeTableRecord();
    continuous->setComments(L"Solid line");
    addRecord<AcDbLinetypeTable>(mLinetypeTable, continuous, L"Continuous");
    // Layer "0" becomes the current layer, and text and dimension style Standard become current
    // just below.
    mClayer = addRecord<AcDbLayerTable>(mLayerTable, new AcDbLayerTableRecord(), L"0");
    mTextstyle = addRecord<AcDbTextStyleTable>(mTextStyleTable, new AcDbTextStyleTableRecord(), L"Standard");
    addRecord<AcDbRegAppTable>(mRegAppTable, new AcDbRegAppTableRecord(), L"ACAD");
    mDimstyle = addRecord<AcDbDimStyleTable>(mDimStyleTable, new AcDbDimStyleTableRecord(), L"Standard");
    addRecord<AcDbViewportTable>(mViewportTable, new AcDbViewportTableRecord(), L"*Active");
    mModelSpace = addRecord<AcDbBlockTable>(mBlockTable, new AcDbBlockTableRecord(), L"*Model_Space");
    mPaperSpace = addRecord<AcDbBlockTable>(mBlockTable, new AcDbBlockTableRecord(), L"*Paper_Space");

    // addClosed leaves the root closed, so it is opened again for write before entries are added.
    mNamedObjects = addClosed(this, new AcDbDictionary(), AcDbObjectId());
    auto* root = AcDbDictionary::cast(peek(mNamedObjects));
    root->openFor(AcDb::kForWrite, false);
    AcDbObjectId id;
    auto* groups = new AcDbDictionary();
    // setAt writes each entry's id into id, which is reused and overwritten; only the layout loop
    // reads it. The group dictionary is closed at once, while layouts and plotStyles stay open to
    // take their own entries after the root closes.
    root->setAt(L"ACAD_GROUP", groups, id);
    groups->close();
    auto* layouts = new AcDbDictionary();
    root->setAt(L"ACAD_LAYOUT", layouts, id);
    auto* plotStyles = new AcDbDictionary();
    root->setAt(L"ACAD_PLOTSTYLENAME", plotStyles, id);
    root->close();
    auto* normal = new AcDbPlaceHolder();
    plotStyles->setAt(L"Normal", normal, id);
    normal->close();
    plotStyles->close();
    // Model is tab 0 and Layout1 tab 1. Each layout names its block record, and the block record
    // is then given the layout's id, so each space and its layout point at each other.
    const std::pair<const ACHAR*, AcDbObjectId> spaces[] = { { L"Model", mModelSpace }, { L"Layout1", mPaperSpace } };
    int tab = 0;
    for (const auto& [name, block] : spaces) {
        auto* layout = new AcDbLayout();
        layout->setLayoutName(name);
        layout->setTabOrder(tab++);
        layout->setBlockTableRecordId(block);
        layouts->setAt(name, layout, id);
        layout->close();
        // The block record is reached through peek, not opened, and is changed in place.
        AcDbBlockTableRecord::cast(peek(block))->setLayoutId(id);
    }
    layouts->close();
}

// A null pointer or an object already in a database is refused without changing anything.
// Otherwise the object gets a handle from allocateHandle, which noteHandle keeps above every
// handle in use, so stubForHandle makes a new stub. The stub takes ownership through unique_ptr
// and the object is told its stub.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& objId, AcDbObject* pObj)
{
    if (pObj == nullptr)
        return Acad::eNullObjectPointer;
    if (pObj->isDatabaseResident())
        return Acad::eAlreadyInDb;
    AcDbStub* stub = stubForHandle(allocateHandle());
    stub->attach(std::unique_ptr<AcDbObject>(pObj));
    pObj->setDatabaseStub(stub);
    objId = AcDbObjectId(stub);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* pObj)
{
    AcDbObjectId id;
    return addAcDbObject(id, pObj);
}

// A handle whose stub exists but holds no object, such as one met only as a reference while
// reading, counts as not found, just like a handle never seen. xRefId is ignored.
Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& retId, bool, const AcDbHandle& objHandle, Adesk::UInt32)
{
    const auto it = mByHandle.find(objHandle.value());
    if (it == mByHandle.end() || it->second->object() == nullptr)
        return Acad::eKeyNotFound;
    retId = AcDbObjectId(it->second);
    return Acad::eOk;
}

// Hands out the current value and moves on: with mNextHandle at 5 it returns 5 and leaves 6.
AcDbHandle AcDbDatabase::allocateHandle()
{
    const AcDbHandle h = mNextHandle;
    ++mNextHandle;
    return h;
}

// Only ever raises the next handle. Noting 10 while it is 7 makes it 11, and noting 3 leaves it at
// 7, so allocateHandle never repeats a handle read from a file.
void AcDbDatabase::noteHandle(AcDbHandle h)
{
    if (!(h < mNextHandle))
        mNextHandle = AcDbHandle(h.value() + 1);
}

// As in noteHandle, a seed below the next handle is ignored, so handles already given out are not
// handed out again.
void AcDbDatabase::setHandseed(AcDbHandle seed)
{
    if (mNextHandle < seed)
        mNextHandle = seed;
}

// Returns the existing stub for a handle, or makes one that is owned by mStubs and indexed by
// mByHandle, and raises the next handle past it. Stubs are never removed here, so approxNumObjects
// counts empty ones too.
AcDbStub* AcDbDatabase::stubForHandle(AcDbHandle h)
{
    const auto it = mByHandle.find(h.value());
    if (it != mByHandle.end())
        return it->second;
    mStubs.push_back(std::make_unique<AcDbStub>(this, h));
    mByHandle[h.value()] = mStubs.back().get();
    noteHandle(h);
    return mStubs.back().get();
}

// Reads the object through its stub without opening it or checking its state; a null id gives
// nullptr.
AcDbObject* AcDbDatabase::peek(AcDbObjectId id)
{
    const AcDbStub* stub = id;
    return stub ? stub->object() : nullptr;
}

std::wstring AcDbDatabase::symbolName(AcDbObjectId id)
{
    auto* rec = AcDbSymbolTableRecord::cast(peek(id));
    return rec ? rec->name() : std::wstring();
}

// A missing table, an id of something that is not a symbol table, or a name getAt cannot find all
// give a null id.
AcDbObjectId AcDbDatabase::symbolId(AcDbObjectId tableId, const ACHAR* name) const
{
    auto* table = AcDbSymbolTable::cast(peek(tableId));
    AcDbObjectId id;
    if (table == nullptr || table->getAt(name, id) != Acad::eOk)
        return AcDbObjectId();
    return id;
}

bool AcDbDatabase::hasRegApp(const ACHAR* name) const
{
    return !symbolId(mRegAppTable, name).isNull();
}

AcDbObjectId AcDbDatabase::layerZero() const
{
    return symbolId(mLayerTable, L"0");
}
AcDbObjectId AcDbDatabase::byLayerLinetype() const
{
    return symbolId(mLinetypeTable, L"ByLayer");
}
AcDbObjectId AcDbDatabase::byBlockLinetype() const
{
    return symbolId(mLinetypeTable, L"ByBlock");
}
AcDbObjectId AcDbDatabase::continuousLinetype() const
{
    return symbolId(mLinetypeTable, L"Continuous");
}

// There are three cases. A layer the table already has is returned as is. A missing name that
// acdbSNValid refuses falls back to layer "0". A missing valid name is added as a new layer, and a
// failed add returns a null id.
AcDbObjectId AcDbDatabase::layerIdForDxf(const std::wstring& name)
{
    AcDbObjectId id = symbolId(mLayerTable, name.c_str());
    if (!id.isNull() || acdbSNValid(name.c_str(), true) != RTNORM)
        return id.isNull() ? layerZero() : id;
    return addRecord<AcDbLayerTable>(mLayerTable, new AcDbLayerTableRecord(), name.c_str());
}

// The ids are stored unchecked; the reader passes the tables it has just read.
void AcDbDatabase::setTableIds(AcDbObjectId block, AcDbObjectId layer, AcDbObjectId linetype, AcDbObjectId textStyle,
    AcDbObjectId dimStyle, AcDbObjectId regApp, AcDbObjectId ucs, AcDbObjectId view, AcDbObjectId viewport)
{
    mBlockTable = block;
    mLayerTable = layer;
    mLinetypeTable = linetype;
    mTextStyleTable = textStyle;
    mDimStyleTable = dimStyle;
    mRegAppTable = regApp;
    mUCSTable = ucs;
    mViewTable = view;
    mViewportTable = viewport;
}

void AcDbDatabase::setSpaceIds(AcDbObjectId model, AcDbObjectId paper)
{
    mModelSpace = model;
    mPaperSpace = paper;
}

// The nine table ids are swapped through a pointer array whose order must match Contents::tables.
// Current-style values such as mCecolor, mLtscale and mTilemode are not in Contents and keep their
// values through a set-aside and restore.
void AcDbDatabase::swapContents(Contents& c)
{
    std::swap(mStubs, c.stubs);
    std::swap(mByHandle, c.byHandle);
    std::swap(mNextHandle, c.nextHandle);
    AcDbObjectId* const tables[] = { &mBlockTable, &mLayerTable, &mLinetypeTable, &mTextStyleTable, &mDimStyleTable,
                                     &mRegAppTable, &mUCSTable, &mViewTable, &mViewportTable };
    for (int i = 0; i < 9; ++i)
        std::swap(*tables[i], c.tables[i]);
    std::swap(mNamedObjects, c.namedObjects);
    std::swap(mModelSpace, c.modelSpace);
    std::swap(mPaperSpace, c.paperSpace);
    std::swap(mClayer, c.clayer);
    std::swap(mCeltype, c.celtype);
    std::swap(mTextstyle, c.textstyle);
    std::swap(mDimstyle, c.dimstyle);
}

// A fresh Contents (no stubs, next handle 1, null ids) is swapped in, so the read starts on an
// empty database. Calling this twice destroys the objects set aside the first time.
void AcDbDatabase::setAside()
{
    mSetAside = Contents();
    swapContents(mSetAside);
}

// Swapping back returns the old objects; resetting mSetAside then destroys what the refused read
// had built.
void AcDbDatabase::restoreSetAside()
{
    swapContents(mSetAside);
    mSetAside = Contents();
}

// Destroys the old drawing's objects once the new one stands.
void AcDbDatabase::dropSetAside()
{
    mSetAside = Contents();
}

// The map is ordered by handle value, which gives handle order; stubs without an object are
// skipped.
std::vector<AcDbObjectId> AcDbDatabase::allObjectIds() const
{
    std::vector<AcDbObjectId> ids;
    for (const auto& [h, stub] : mByHandle)
        if (stub->object() != nullptr)
            ids.emplace_back(stub);
    return ids;
}

namespace {

// pTable is cleared first so a caller never keeps a stale pointer. A null id, as before any table
// exists, gives eNoDatabase without an open attempt.
template <class T> Acad::ErrorStatus openTable(T*& pTable, AcDbObjectId id, AcDb::OpenMode mode)
{
    pTable = nullptr;
    if (id.isNull())
        return Acad::eNoDatabase;
    return acdbOpenObject(pTable, id, mode);
}

} // namespace

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& p, AcDb::OpenMode m)
{
    return openTable(p, mBlockTable, m);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& p, AcDb::OpenMode m)
{
    return openTable(p, mLayerTable, m);
}
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& p, AcDb::OpenMode m)
{
    return openTable(p, mLinetypeTable, m);
}
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable*& p, AcDb::OpenMode m)
{
    return openTable(p, mTextStyleTable, m);
}
Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable*& p, AcDb::OpenMode m)
{
    return openTable(p, mDimStyleTable, m);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable*& p, AcDb::OpenMode m)
{
    return openTable(p, mRegAppTable, m);
}
Acad::ErrorStatus AcDbDatabase::getUCSTable(AcDbUCSTable*& p, AcDb::OpenMode m)
{
    return openTable(p, mUCSTable, m);
}
Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable*& p, AcDb::OpenMode m)
{
    return openTable(p, mViewTable, m);
}
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& p, AcDb::OpenMode m)
{
    return openTable(p, mViewportTable, m);
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& pDict, AcDb::OpenMode mode)
{
    return openTable(pDict, mNamedObjects, mode);
}

// Looks the entry up in the root dictionary without opening it. A missing root or entry gives a
// null id, which getGroupDictionary turns into eNoDatabase.
AcDbObjectId AcDbDatabase::groupDictionaryId() const
{
    auto* root = AcDbDictionary::cast(peek(mNamedObjects));
    AcDbObjectId id;
    if (root != nullptr)
        root->getAt(L"ACAD_GROUP", id);
    return id;
}

AcDbObjectId AcDbDatabase::layoutDictionaryId() const
{
    auto* root = AcDbDictionary::cast(peek(mNamedObjects));
    AcDbObjectId id;
    if (root != nullptr)
        root->getAt(L"ACAD_LAYOUT", id);
    return id;
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& pDict, AcDb::OpenMode mode)
{
    return openTable(pDict, groupDictionaryId(), mode);
}

namespace {

// Checks run in this order. A null id gives eNullObjectId. An id of another database, or of an
// object that is not a Record, gives eWrongObjectType, so passing a layer to setCeltype fails
// here. An erased record gives eWasErased.
template <class Record> Acad::ErrorStatus checkRecord(AcDbObjectId id, const AcDbDatabase* db)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    if (id.database() != db || !Record::cast(AcDbDatabase::peek(id)))
        return Acad::eWrongObjectType;
    if (id.isErased())
        return Acad::eWasErased;
    return Acad::eOk;
}

} // namespace

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId objId)
{
    if (Acad::ErrorStatus es = checkRecord<AcDbLayerTableRecord>(objId, this); es != Acad::eOk)
        return es;
    mClayer = objId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId objId)
{
    if (Acad::ErrorStatus es = checkRecord<AcDbLinetypeTableRecord>(objId, this); es != Acad::eOk)
        return es;
    mCeltype = objId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId objId)
{
    if (Acad::ErrorStatus es = checkRecord<AcDbTextStyleTableRecord>(objId, this); es != Acad::eOk)
        return es;
    mTextstyle = objId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId objId)
{
    if (Acad::ErrorStatus es = checkRecord<AcDbDimStyleTableRecord>(objId, this); es != Acad::eOk)
        return es;
    mDimstyle = objId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCecolor(const AcCmColor& color)
{
    mCecolor = color;
    return Acad::eOk;
}

// Both ends of the range are accepted; a value outside it gives eInvalidInput and keeps the old
// weight.
Acad::ErrorStatus AcDbDatabase::setCelweight(AcDb::LineWeight weight)
{
    if (weight < AcDb::kLnWtByLwDefault || weight > AcDb::kLnWt211)
        return Acad::eInvalidInput;
    mCelweight = weight;
    return Acad::eOk;
}

// Written as !(scale > 0.0) so NaN is refused along with zero and negatives.
Acad::ErrorStatus AcDbDatabase::setCeltscale(double scale)
{
    if (!(scale > 0.0))
        return Acad::eInvalidInput;
    mCeltscale = scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setLtscale(double scale)
{
    if (!(scale > 0.0))
        return Acad::eInvalidInput;
    mLtscale = scale;
    return Acad::eOk;
}

// Point mode and point size are stored as given, with no range check.
Acad::ErrorStatus AcDbDatabase::setPdmode(Adesk::Int16 mode)
{
    mPdmode = mode;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setPdsize(double size)
{
    mPdsize = size;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setTextsize(double size)
{
    if (!(size > 0.0))
        return Acad::eInvalidInput;
    mTextsize = size;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setInsbase(const AcGePoint3d& base)
{
    mInsbase = base;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setExtmin(const AcGePoint3d& p)
{
    mExtmin = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setExtmax(const AcGePoint3d& p)
{
    mExtmax = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setTilemode(bool mode)
{
    mTilemode = mode;
    return Acad::eOk;
}

AcDbObjectId AcDbDatabase::currentSpaceId() const
{
    return mTilemode ? mModelSpace : mPaperSpace;
}

// A null or empty name gives eInvalidInput. For a single name the drawing already has, the file is
// never opened. A name of "*" loads every linetype in the file that the drawing lacks.
Acad::ErrorStatus AcDbDatabase::loadLineTypeFile(const ACHAR* ltn, const ACHAR* filename)
{
    if (ltn == nullptr || ltn[0] == 0)
        return Acad::eInvalidInput;
    const bool all = std::wstring(ltn) == L"*";
    // Built-in linetypes (Continuous) are in no file but always loaded.
    if (!all && !symbolId(mLinetypeTable, ltn).isNull())
        return Acad::eDuplicateRecordName;
    CString path;
    if (acdbHostApplicationServices()->findFile(path, filename) != Acad::eOk)
        return Acad::eKeyNotFound;
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    if (!in)
        return Acad::eKeyNotFound;
    bool found = false;
    std::string line;
    std::wstring name, description;
    // Each definition is a header line starting with '*', giving name and description, then a
    // pattern line starting with A or a. name holds the pending header and is cleared once it is
    // used or once a line shows it is not wanted, so a pattern line with no header before it is
    // ignored.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::wstring w = Utf8ToWideLossy(line);
        if (w.empty() || w.rfind(L";;", 0) == 0)
            continue;
        if (w[0] == L'*') {
            const std::size_t comma = w.find(L',');
            // For "*DASHED,Dashed line" the name is DASHED and the description is "Dashed line". A
            // header without a comma gives the whole rest as name and an empty description.
            name = w.substr(1, comma == std::wstring::npos ? std::wstring::npos : comma - 1);
            description = comma == std::wstring::npos ? L"" : w.substr(comma + 1);
            continue;
        }
        if (name.empty() || (w[0] != L'A' && w[0] != L'a') || (!all && !acdbSymbolNamesEqual(name, ltn))) {
            name.clear();
            continue;
        }
        // found is set even for a linetype the drawing already has, so a "*" load of only known
        // names still returns eOk; such a definition is skipped, not replaced.
        found = true;
        if (!symbolId(mLinetypeTable, name.c_str()).isNull()) {
            name.clear();
            continue;
        }
        // Dashes follow the alignment letter; bracketed complex elements are left out.
        std::vector<double> dashes;
        // Parsing starts after the first comma, past the alignment letter: "A,.5,-.25" gives
        // dashes 0.5 and -0.25.
        std::wstringstream ss(w.substr(w.find(L',') == std::wstring::npos ? w.size() : w.find(L',') + 1));
        std::wstring item;
        while (std::getline(ss, item, L',')) {
            if (item.find(L'[') != std::wstring::npos || item.find(L']') != std::wstring::npos)
                continue;
            double dash = 0.0;
            // An item that is not a number stops the whole load with eInvalidInput; linetypes
            // added before it stay in the drawing.
            if (!acdbParseReal(item, dash))
                return Acad::eInvalidInput;
            dashes.push_back(dash);
        }
        auto* rec = new AcDbLinetypeTableRecord();
        rec->setName(name.c_str());
        rec->setComments(description.c_str());
        rec->setNumDashes(static_cast<int>(dashes.size()));
        // The pattern length is the sum of absolute dash lengths: 0.5 and -0.25 give 0.75.
        double total = 0.0;
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            rec->setDashLengthAt(static_cast<int>(i), dashes[i]);
            total += dashes[i] < 0 ? -dashes[i] : dashes[i];
        }
        rec->setPatternLength(total);
        // A null id means addRecord could not open the table or add the record, and it has already
        // deleted rec.
        if (addRecord<AcDbLinetypeTable>(mLinetypeTable, rec, name.c_str()).isNull())
            return Acad::eWasOpenForRead;
        name.clear();
    }
    return found ? Acad::eOk : Acad::eKeyNotFound;
}
