// Sections are split into records first, then read in the order references need: tables
// (names used by entities), blocks, entities, objects; header names are resolved last.
#include "AcDbDxfReader.h"

#include "AcDb2dPolyline.h"
#include "AcDb3dPolyline.h"
#include "AcDbBlockTable.h"
#include "AcDbDatabase.h"
#include "AcDbDictionary.h"
#include "AcDbDimStyleTable.h"
#include "AcDbLayerTable.h"
#include "AcDbLinetypeTable.h"
#include "AcDbRegAppTable.h"
#include "AcDbStub.h"
#include "AcDbTextStyleTable.h"
#include "AcDbUCSTable.h"
#include "AcDbViewTable.h"
#include "AcDbViewportTable.h"
#include "CString.h"
#include "DbDxfCodePage.h"
#include "DbDxfGroupValues.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

// Makes an empty table of the class that a TABLE record's group-2 name names, or nullptr for any
// other name. On nullptr, readTables reads no table and passes over that table's records until its
// ENDTAB. The caller owns the result, which readObject hands to a stub.
AcDbSymbolTable* newTable(const std::wstring& name)
{
    // Built once on first call. Each entry is a factory, so every call returns a new table rather
    // than a shared one.
    static const std::map<std::wstring, std::function<AcDbSymbolTable*()>> kTables = {
        { L"BLOCK_RECORD", [] { return new AcDbBlockTable(); } },
        { L"LAYER", [] { return new AcDbLayerTable(); } },
        { L"LTYPE", [] { return new AcDbLinetypeTable(); } },
        { L"STYLE", [] { return new AcDbTextStyleTable(); } },
        { L"DIMSTYLE", [] { return new AcDbDimStyleTable(); } },
        { L"APPID", [] { return new AcDbRegAppTable(); } },
        { L"UCS", [] { return new AcDbUCSTable(); } },
        { L"VIEW", [] { return new AcDbViewTable(); } },
        { L"VPORT", [] { return new AcDbViewportTable(); } },
    };
    const auto it = kTables.find(name);
    return it == kTables.end() ? nullptr : it->second();
}

// Returns the first group of the code, read with its escapes. An absent code and an empty value
// both give the empty string, so callers cannot tell them apart.
std::wstring valueOf(const std::vector<AcDbDxfGroup>& groups, int code)
{
    for (const AcDbDxfGroup& g : groups)
        if (g.code == code)
            return g.asString();
    return L"";
}

// The first value of the code as an integer, 0 when the groups have none.
int integerOf(const std::vector<AcDbDxfGroup>& groups, int code)
{
    for (const AcDbDxfGroup& g : groups)
        if (g.code == code)
            return g.asInt();
    return 0;
}

// The record's handle is its first group of code 5 or 105, whichever comes first. A record with
// neither gives the null handle, which ownStub replaces with a newly allocated one.
AcDbHandle handleOf(const std::vector<AcDbDxfGroup>& groups)
{
    for (const AcDbDxfGroup& g : groups)
        if (g.code == 5 || g.code == 105)
            return g.asHandle();
    return AcDbHandle();
}

// The one reason hasWhatEveryDrawingNeeds gives, whichever of the three is missing; it is reported
// at the last line read.
const wchar_t* const kTablesMissing = L"the file's tables lack the block table, the layer table or model space";

// The first bytes of a binary DXF file.
const std::string kBinaryMark = "AutoCAD Binary DXF";

// The lines of a text one by one, without their line ends and the byte-order mark, counted.
class LineCursor {
public:
    // The text is held by reference, so it must outlive the cursor. A leading UTF-8 byte-order
    // mark (its three bytes) is stepped over without counting as a line.
    explicit LineCursor(const std::string& text)
        : mText(text)
        , mPos(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0)
    {
    }
    bool next(std::string& line)
    {
        if (mPos >= mText.size())
            return false;
        std::size_t end = mText.find('\n', mPos);
        if (end == std::string::npos)
            end = mText.size();
        line.assign(mText, mPos, end - mPos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // When no '\n' was found this lands one past the end, which the size test at the top still
        // treats as the end.
        mPos = end + 1;
        ++mNumber;
        mCut = end == mText.size();
        return true;
    }
    // The number of the line last read, from 1.
    int number() const { return mNumber; }
    // Whether the line last read is the file's last and has no line end: where a cut file ends.
    bool cut() const { return mCut; }

private:
    const std::string& mText;
    std::size_t mPos;
    int mNumber = 0;
    bool mCut = false;
};

// A group code: a whole number, blanks around it allowed as around values.
bool parseCode(const std::string& line, int& code)
{
    // The whole trimmed text must be the number: "10" and " 10 " parse, while "1O", "10x" and
    // "+10" do not, since std::from_chars takes no plus sign. A value too large for int gives an
    // error code and also fails.
    const std::string_view text = DbDxfGroupValues::trimmed(line);
    if (text.empty())
        return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Why a value cannot stand in a group of its code, empty when it can. Our writer escapes control
// characters (not DEL, which a text may hold), so a raw one in a value is damage.
std::wstring valueProblem(const AcDbDxfGroup& g)
{
    // The check by group code comes first, so its reason wins over the control-character one. Only
    // bytes below 0x20 other than tab count; bytes of 0x80 and above, as in UTF-8 and code-page
    // text, pass.
    if (std::wstring problem = DbDxfGroupValues::problem(g); !problem.empty())
        return problem;
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; };
    if (std::any_of(g.value.begin(), g.value.end(), control))
        return DbDxfGroupValues::quoted(g.value) + L" holds a control character (group code " + std::to_wstring(g.code)
            + L")";
    return {};
}

} // namespace

AcDbDxfReader::AcDbDxfReader(AcDbDatabase* db)
    : mDb(db)
{
}

// A plain split into groups with none of scan's checks: no binary or control-byte test, no stop at
// EOF and no trimming of record names. It fails on a code line without a value line or on a code
// that does not parse, and the groups already pushed stay in groups. Each group's line is that of
// its value.
bool AcDbDxfReader::tokenize(const std::string& text, std::vector<AcDbDxfGroup>& groups)
{
    LineCursor in(text);
    std::string codeLine, valueLine;
    while (in.next(codeLine)) {
        AcDbDxfGroup g;
        if (!in.next(valueLine) || !parseCode(codeLine, g.code))
            return false;
        g.value = valueLine;
        g.line = in.number();
        groups.push_back(std::move(g));
    }
    return true;
}

bool AcDbDxfReader::refuse(int line, const std::wstring& reason)
{
    mReport.error = L"line " + std::to_wstring(line) + L": " + reason;
    return false;
}

// Checks the text in order: empty, then binary, then each code and value pair. A file that runs
// out after a code line, or whose damaged last value has no line end, is not refused here. The
// groups read so far are kept, and splitRecords names what the cut left open through endReason.
bool AcDbDxfReader::scan(const std::string& text, std::vector<AcDbDxfGroup>& groups)
{
    if (text.empty())
        return refuse(1, L"the file is empty");
    if (text.compare(0, kBinaryMark.size(), kBinaryMark) == 0)
        return refuse(1, L"the file is binary DXF, which this program does not read; save it as ASCII DXF");
    LineCursor in(text);
    std::string codeLine, valueLine;
    while (in.next(codeLine)) {
        // Kept because faults of the code line are reported at its own line, while g.line below is
        // the value's line.
        const int codeLineNumber = in.number();
        // A code without its value: the file ends there, and where it ends says more.
        if (!in.next(valueLine))
            break;
        AcDbDxfGroup g;
        // Control bytes in a code line are tested before parseCode, so input that is not text is
        // reported as such rather than as a bad group code.
        if (DbDxfGroupValues::holdsControlBytes(codeLine))
            return refuse(codeLineNumber, L"the file is not DXF text (the line holds bytes no text has)");
        if (!parseCode(codeLine, g.code))
            return refuse(codeLineNumber, DbDxfGroupValues::quoted(codeLine) + L" is not a group code");
        g.value = valueLine;
        g.line = in.number();
        if (const std::wstring problem = valueProblem(g); !problem.empty()) {
            // A value the end of a cut file splits (the blanks before a number) is no damage of
            // its own: the cut is.
            if (in.cut())
                break;
            return refuse(g.line, problem);
        }
        // Record names are compared as written, without the blanks values may have around them.
        if (g.code == 0)
            g.value = DbDxfGroupValues::trimmed(g.value);
        // Compared after trimming, so " EOF" with a leading blank also ends the scan.
        const bool end = g.code == 0 && g.value == "EOF";
        groups.push_back(std::move(g));
        // What follows the end marker (padding some programs add) is not part of the drawing.
        if (end)
            break;
    }
    // The last line read, at which splitRecords and hasWhatEveryDrawingNeeds report faults that
    // belong to no single line.
    mLastLine = in.number();
    return true;
}

// Chooses the message from the section still open and its last record. A file cut after "0 BLOCK /
// 2 Door" in BLOCKS gives "the file ends inside the block Door". One cut after a LINE in ENTITIES
// gives "the file ends inside an entity (LINE)". A cut after ENDTAB, or after only the section's
// nameless first record, names just the section. An empty section name means no section was open.
std::wstring AcDbDxfReader::endReason(const std::wstring& section) const
{
    if (section.empty())
        return L"the file ends without its EOF";
    const std::wstring inSection = L"the file ends inside the section " + section;
    const auto it = mSections.find(section);
    if (it == mSections.end() || it->second.empty() || it->second.back().name.empty())
        return inSection;
    const Record& last = it->second.back();
    if (last.name == L"BLOCK")
        return L"the file ends inside the block " + valueOf(last.groups, 2);
    if (last.name == L"TABLE")
        return L"the file ends inside the table " + valueOf(last.groups, 2);
    if (last.name == L"ENDBLK" || last.name == L"ENDTAB")
        return inSection;
    if (section == L"ENTITIES" || section == L"BLOCKS")
        return L"the file ends inside an entity (" + last.name + L")";
    if (section == L"TABLES")
        return L"the file ends inside a table record (" + last.name + L")";
    if (section == L"OBJECTS")
        return L"the file ends inside an object (" + last.name + L")";
    return inSection;
}

// Each code-0 group starts a record holding the groups up to the next code-0 group, filed under
// its section. A section named twice gets both sets of records in one list. Returns true only when
// EOF comes outside any section; running out of groups is refused through endReason.
bool AcDbDxfReader::splitRecords(const std::vector<AcDbDxfGroup>& groups)
{
    std::wstring section;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const AcDbDxfGroup& g = groups[i];
        if (g.code != 0)
            continue;
        const std::wstring name = g.asString();
        if (name == L"SECTION") {
            if (!section.empty())
                return refuse(g.line, L"a section begins inside the section " + section + L", which has no ENDSEC");
            if (i + 1 >= groups.size() || groups[i + 1].code != 2 || groups[i + 1].value.empty())
                return refuse(g.line, L"the section has no name (group code 2)");
            // The header's variables follow the section name directly, in a nameless record.
            section = AcDbDxfGroup { 2, std::string(DbDxfGroupValues::trimmed(groups[++i].value)), 0 }.asString();
            // Every section, not only HEADER, gets this nameless record first, even when it holds
            // no groups. The readers pass over it by its empty name, or because it is no TABLE,
            // BLOCK or record of an open table or block.
            Record head { L"", {} };
            for (std::size_t j = i + 1; j < groups.size() && groups[j].code != 0; ++j)
                head.groups.push_back(groups[j]);
            mSections[section].push_back(std::move(head));
            continue;
        }
        if (section.empty())
            return name == L"EOF" || refuse(g.line, DbDxfGroupValues::quoted(g.value) + L" outside a section");
        if (name == L"EOF")
            return refuse(g.line, L"EOF inside the section " + section + L", which has no ENDSEC");
        if (name == L"ENDSEC") {
            section.clear();
            continue;
        }
        Record record { name, {} };
        for (std::size_t j = i + 1; j < groups.size() && groups[j].code != 0; ++j)
            record.groups.push_back(groups[j]);
        mSections[section].push_back(std::move(record));
    }
    return refuse(mLastLine, endReason(section));
}

// Requires TABLES and ENTITIES sections, though an ENTITIES section with no entities passes. Also
// requires a LAYER table and a BLOCK_RECORD table holding a *Model_Space record, whose name is
// compared without regard to case. Other tables are optional.
bool AcDbDxfReader::hasWhatEveryDrawingNeeds()
{
    for (const wchar_t* section : {L"TABLES", L"ENTITIES"})
        if (mSections.find(section) == mSections.end())
            return refuse(mLastLine, L"the file has no " + std::wstring(section) + L" section");
    // As readTables reads them: model space is a record of the block table.
    bool blockTable = false, layerTable = false, modelSpace = false;
    std::wstring table;
    for (const Record& record : mSections[L"TABLES"]) {
        const std::wstring name = valueOf(record.groups, 2);
        if (record.name == L"TABLE") {
            table = name;
            blockTable = blockTable || name == L"BLOCK_RECORD";
            layerTable = layerTable || name == L"LAYER";
        } else if (record.name == L"ENDTAB") {
            table.clear();
        } else {
            if (table == L"BLOCK_RECORD" && record.name == L"BLOCK_RECORD"
                && CString(name.c_str()).CompareNoCase(L"*Model_Space") == 0) {
                modelSpace = true;
                // The record's name came from a code-2 group, so find_if always finds one. With
                // several model-space records, the last one's line is kept for read to report.
                mModelSpaceLine = std::find_if(record.groups.begin(), record.groups.end(), [](const AcDbDxfGroup& g) {
                                      return g.code == 2;
                                  })->line;
            }
        }
    }
    return (blockTable && layerTable && modelSpace) || refuse(mLastLine, kTablesMissing);
}

// The code page is applied to the groups before records are split and names compared. The open
// drawing is set aside before the header and tables change the database, and is restored only if
// model space fails to read. Past dropSetAside nothing is refused, and the call returns eOk.
Acad::ErrorStatus AcDbDxfReader::read(const std::string& text)
{
    mReport = DbDxfReadReport();
    std::vector<AcDbDxfGroup> groups;
    if (!scan(text, groups))
        return Acad::eInvalidInput;
    DbDxfCodePage(groups).toUtf8(groups);
    if (!splitRecords(groups) || !hasWhatEveryDrawingNeeds())
        return Acad::eInvalidInput;
    mDb->setAside();
    readHeader(mSections[L"HEADER"]);
    // Runs after readHeader has set the handle seed and before any record is read. Each handle the
    // file holds is therefore noted before ownStub may allocate a new one.
    keepNewHandlesAboveTheFiles();
    readTables(mSections[L"TABLES"]);
    // The tables always read, but the model-space record can still read as another (its name
    // given twice); the drawing that was open comes back.
    if (mDb->modelSpaceId().isNull()) {
        mDb->restoreSetAside();
        refuse(mModelSpaceLine, L"the block record *Model_Space does not read as model space");
        return Acad::eInvalidInput;
    }
    mDb->dropSetAside();
    readBlocks(mSections[L"BLOCKS"]);
    readEntities(mSections[L"ENTITIES"]);
    readObjects(mSections[L"OBJECTS"]);
    resolveHeader();
    return Acad::eOk;
}

// Groups before the first "9" group belong to no variable and are dropped. A variable named twice
// keeps the groups of both under one name, so front() gives the first one's value.
void AcDbDxfReader::readHeader(const std::vector<Record>& records)
{
    // The header is one record of "9 $NAME" groups, each followed by its value groups.
    for (const Record& record : records) {
        std::wstring var;
        for (const AcDbDxfGroup& g : record.groups) {
            if (g.code == 9)
                var = g.asString();
            else if (!var.empty())
                mHeader[var].push_back(g);
        }
    }
    // The seed is set here rather than in resolveHeader because handles are noted and allocated
    // from it before the tables are read.
    if (const auto it = mHeader.find(L"$HANDSEED"); it != mHeader.end() && !it->second.empty())
        mDb->setHandseed(it->second.front().asHandle());
}

// Walks the subclass markers from last to first and takes the first whose class exists and writes
// this record name. For example, a POLYLINE record whose last marker names a class with DXF name
// POLYLINE makes that class. With no such marker, the class registered for the record name is
// used, and nullptr when there is none. Counts nothing; createKnown does.
AcDbObject* AcDbDxfReader::createFor(const Record& record) const
{
    // Records that several classes share (DIMENSION, POLYLINE, VERTEX) are told apart by the
    // most derived subclass marker whose class writes that record.
    for (auto it = record.groups.rbegin(); it != record.groups.rend(); ++it) {
        if (it->code != 100)
            continue;
        const AcRxClass* cls = AcRxClass::findByName(it->asString().c_str());
        if (cls != nullptr && record.name == cls->dxfName())
            if (AcRxObject* obj = cls->create())
                return AcDbObject::cast(obj);
    }
    const AcRxClass* cls = AcRxClass::findByDxfName(record.name.c_str());
    return cls ? AcDbObject::cast(cls->create()) : nullptr;
}

// Counts each record of no known class under its record name, so the report gives how many of each
// kind were passed over.
AcDbObject* AcDbDxfReader::createKnown(const Record& record)
{
    AcDbObject* obj = createFor(record);
    if (obj == nullptr)
        ++mReport.skipped[record.name];
    return obj;
}

void AcDbDxfReader::keepNewHandlesAboveTheFiles()
{
    // The header's nameless record is passed over: its handle is the seed, not one in use.
    for (const auto& [name, records] : mSections)
        for (const Record& record : records)
            if (!record.name.empty())
                mDb->noteHandle(handleOf(record.groups));
}

// Keeps the file's handle when no object holds it yet. A handle whose stub already holds an object
// gets a new handle and counts as renumbered. A record without a handle gets a new one uncounted.
AcDbStub* AcDbDxfReader::ownStub(const Record& record)
{
    if (const AcDbHandle h = handleOf(record.groups); !h.isNull()) {
        AcDbStub* stub = mDb->stubForHandle(h);
        if (stub->object() == nullptr)
            return stub;
        ++mReport.renumbered;
    }
    return mDb->stubForHandle(mDb->allocateHandle());
}

// A null object passes through as null, so callers may hand in createFor's result directly. The
// stub takes ownership before the fields are read.
AcDbObject* AcDbDxfReader::readObject(const Record& record, AcDbObject* obj)
{
    if (obj == nullptr)
        return nullptr;
    AcDbStub* stub = ownStub(record);
    stub->attach(std::unique_ptr<AcDbObject>(obj));
    obj->setDatabaseStub(stub);
    std::vector<AcDbDxfGroup> fields;
    std::vector<AcDbDxfGroup> xdata;
    for (const AcDbDxfGroup& g : record.groups)
        (g.code >= 1000 || !xdata.empty() ? xdata : fields).push_back(g);
    // The filer has no handle map, so handles in the fields resolve in mDb itself.
    AcDbDxfFiler filer(mDb, fields);
    obj->dxfInFields(&filer);
    obj->dxfInXData(xdata);
    obj->close();
    return obj;
}

// ids keeps one id per table, in the order of order[] and of setTableIds' arguments; a table the
// file lacks keeps the null id.
void AcDbDxfReader::readTables(const std::vector<Record>& records)
{
    AcDbSymbolTable* table = nullptr;
    AcDbObjectId ids[9];
    const std::wstring order[]
        = { L"BLOCK_RECORD", L"LAYER", L"LTYPE", L"STYLE", L"DIMSTYLE", L"APPID", L"UCS", L"VIEW", L"VPORT" };
    for (const Record& record : records) {
        if (record.name == L"TABLE") {
            const std::wstring name = valueOf(record.groups, 2);
            std::vector<AcDbDxfGroup> rest;
            for (const AcDbDxfGroup& g : record.groups)
                if (g.code != 2)
                    rest.push_back(g);
            // Group 2 only tells which table this is, so the table object reads the record without
            // it. An unknown name leaves table null, and the records up to ENDTAB are passed over
            // uncounted.
            table = static_cast<AcDbSymbolTable*>(readObject({ L"TABLE", rest }, newTable(name)));
            // A table name given twice leaves the later table's id.
            for (int i = 0; i < 9; ++i)
                if (table != nullptr && order[i] == name)
                    ids[i] = table->objectId();
            // Later tables name records of earlier ones (a layer its linetype).
            mDb->setTableIds(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8]);
        } else if (record.name == L"ENDTAB") {
            table = nullptr;
        } else if (table != nullptr) {
            AcDbObject* rec = readObject(record, createFor(record));
            // A record of another class than the table's records is still read into the database
            // with its handle, but is not listed in the table.
            if (rec != nullptr && rec->isKindOf(table->recordClass()))
                table->appendReadRecord(rec->objectId());
        }
    }
    mDb->setTableIds(ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8]);
    // The spaces are looked up by name only once all tables are read; read refuses the file if
    // model space comes back null.
    mDb->setSpaceIds(mDb->symbolId(ids[0], L"*Model_Space"), mDb->symbolId(ids[0], L"*Paper_Space"));
}

// SEQEND gives the open POLYLINE its end handle and closes it; its handle is noted even when no
// polyline is open. A VERTEX joins the open 2d or 3d polyline and never a block, even with none
// open. Any other entity goes to the block record its owner names, or else to defaultBlock, whose
// id then becomes its owner. A record of no known class returns early and leaves the open sequence
// as it was.
void AcDbDxfReader::readEntity(const Record& record, AcDbObjectId defaultBlock)
{
    if (record.name == L"SEQEND") {
        if (auto* ent = AcDbEntity::cast(mOpenSequence))
            ent->setSequenceEndHandle(handleOf(record.groups));
        mDb->noteHandle(handleOf(record.groups));
        mOpenSequence = nullptr;
        return;
    }
    AcDbObject* obj = readObject(record, createKnown(record));
    if (obj == nullptr)
        return;
    if (record.name == L"VERTEX") {
        if (auto* p2 = AcDb2dPolyline::cast(mOpenSequence))
            p2->appendReadVertex(obj->objectId());
        else if (auto* p3 = AcDb3dPolyline::cast(mOpenSequence))
            p3->appendReadVertex(obj->objectId());
        return;
    }
    auto* block = AcDbBlockTableRecord::cast(AcDbDatabase::peek(obj->ownerId()));
    if (block == nullptr) {
        block = AcDbBlockTableRecord::cast(AcDbDatabase::peek(defaultBlock));
        obj->setOwnerId(defaultBlock);
    }
    if (block != nullptr)
        block->appendReadEntity(obj->objectId());
    // Only a POLYLINE opens a sequence. Any other entity read closes it, so vertices after that
    // entity join nothing.
    mOpenSequence = (record.name == L"POLYLINE") ? obj : nullptr;
}

// Entities between BLOCK and ENDBLK default to the block record that the BLOCK's name finds in the
// block table. A name not in the table leaves current null, and its entities are passed over
// uncounted, as are records outside any BLOCK.
void AcDbDxfReader::readBlocks(const std::vector<Record>& records)
{
    AcDbObjectId current;
    for (const Record& record : records) {
        if (record.name == L"BLOCK") {
            current = mDb->symbolId(mDb->blockTableId(), valueOf(record.groups, 2).c_str());
            if (auto* block = AcDbBlockTableRecord::cast(AcDbDatabase::peek(current))) {
                AcDbDxfFiler filer(mDb, record.groups);
                block->dxfInBlockBegin(&filer);
            }
        } else if (record.name == L"ENDBLK") {
            if (auto* block = AcDbBlockTableRecord::cast(AcDbDatabase::peek(current))) {
                AcDbDxfFiler filer(mDb, record.groups);
                block->dxfInBlockEnd(&filer);
            }
            current = AcDbObjectId();
        } else if (!current.isNull()) {
            readEntity(record, current);
        }
    }
}

// Group 67 with value 1 sends an entity that names no owning block record to paper space; any
// other value, or none, gives model space.
void AcDbDxfReader::readEntities(const std::vector<Record>& records)
{
    for (const Record& record : records) {
        if (record.name.empty())
            continue;
        const bool paper = integerOf(record.groups, 67) == 1;
        readEntity(record, paper ? mDb->paperSpaceId() : mDb->modelSpaceId());
    }
}

// The first dictionary read becomes the named objects dictionary when none is set yet. Records of
// no known class still have their handle noted.
void AcDbDxfReader::readObjects(const std::vector<Record>& records)
{
    std::vector<AcDbObject*> read;
    for (const Record& record : records) {
        if (record.name.empty())
            continue;
        AcDbObject* obj = readObject(record, createKnown(record));
        if (obj == nullptr) {
            mDb->noteHandle(handleOf(record.groups));
            continue;
        }
        if (mDb->namedObjectsDictionaryId().isNull() && AcDbDictionary::cast(obj))
            mDb->setNamedObjectsDictionaryId(obj->objectId());
        read.push_back(obj);
    }
    // An object whose owner is of a kind we do not read cannot be reached: it is dropped.
    for (AcDbObject* obj : read) {
        // Erasing waits until every object is read, so an owner that comes later in the section is
        // in place when checked. The named objects dictionary is kept even though nothing owns it.
        if (obj->objectId() == mDb->namedObjectsDictionaryId() || obj->ownerId().isValid())
            continue;
        obj->openFor(AcDb::kForWrite, true);
        obj->erase();
        obj->close();
    }
}

// Runs after every section is read, so header names resolve against the records just read. Each
// helper takes the variable's groups gathered by readHeader and falls back when the variable is
// absent.
void AcDbDxfReader::resolveHeader()
{
    auto text = [&](const wchar_t* var, int code) {
        const auto it = mHeader.find(var);
        return it == mHeader.end() ? std::wstring() : valueOf(it->second, code);
    };
    auto real = [&](const wchar_t* var, double fallback) {
        const auto it = mHeader.find(var);
        return (it == mHeader.end() || it->second.empty()) ? fallback : it->second.front().asDouble();
    };
    // A whole number in [lowest, highest]; anything else, which only a damaged file holds
    // (and which no conversion may be asked to hold), reads as the fallback.
    auto integer = [&](const wchar_t* var, int lowest, int highest, int fallback) {
        // Read as a double and tested before the cast. A $CECOLOR of 300 or 1e12 gives 256, and a
        // NaN fails both comparisons and gives the fallback too.
        const double v = real(var, fallback);
        return v >= lowest && v <= highest ? static_cast<int>(v) : fallback;
    };
    // The first group of the variable is taken as X, and readPoint3d reads the +10 and +20 groups
    // after it, each missing one as 0.
    auto point = [&](const wchar_t* var, const AcGePoint3d& fallback) {
        const auto it = mHeader.find(var);
        if (it == mHeader.end() || it->second.empty())
            return fallback;
        AcDbDxfFiler filer(mDb, it->second);
        AcDbDxfGroup g;
        filer.readGroup(g);
        return filer.readPoint3d(g);
    };
    // A name that is absent or not in its table falls back to layer 0, the ByLayer linetype, or
    // the Standard text or dimension style.
    const AcDbObjectId layer = mDb->symbolId(mDb->layerTableId(), text(L"$CLAYER", 8).c_str());
    mDb->setClayer(layer.isNull() ? mDb->layerZero() : layer);
    const AcDbObjectId ltype = mDb->symbolId(mDb->linetypeTableId(), text(L"$CELTYPE", 6).c_str());
    mDb->setCeltype(ltype.isNull() ? mDb->byLayerLinetype() : ltype);
    const AcDbObjectId style = mDb->symbolId(mDb->textStyleTableId(), text(L"$TEXTSTYLE", 7).c_str());
    mDb->setTextstyle(style.isNull() ? mDb->symbolId(mDb->textStyleTableId(), L"Standard") : style);
    const AcDbObjectId dimstyle = mDb->symbolId(mDb->dimStyleTableId(), text(L"$DIMSTYLE", 2).c_str());
    mDb->setDimstyle(dimstyle.isNull() ? mDb->symbolId(mDb->dimStyleTableId(), L"Standard") : dimstyle);
    AcCmColor color;
    // Colour indexes outside 0 to 256 read as 256, which is ByLayer.
    color.setColorIndex(static_cast<Adesk::UInt16>(integer(L"$CECOLOR", 0, 256, 256)));
    mDb->setCecolor(color);
    mDb->setCelweight(static_cast<AcDb::LineWeight>(
        integer(L"$CELWEIGHT", AcDb::kLnWtByLwDefault, AcDb::kLnWt211, AcDb::kLnWtByLayer)));
    mDb->setCeltscale(real(L"$CELTSCALE", 1.0));
    mDb->setLtscale(real(L"$LTSCALE", 1.0));
    mDb->setTextsize(real(L"$TEXTSIZE", 2.5));
    mDb->setPdmode(static_cast<Adesk::Int16>(integer(L"$PDMODE", INT16_MIN, INT16_MAX, 0)));
    mDb->setPdsize(real(L"$PDSIZE", 0.0));
    // A missing $TILEMODE reads as 1 and so sets tile mode on.
    mDb->setTilemode(real(L"$TILEMODE", 1) != 0.0);
    mDb->setInsbase(point(L"$INSBASE", AcGePoint3d()));
    // Without extents in the file, min is set above max, the usual state of extents that hold
    // nothing yet.
    mDb->setExtmin(point(L"$EXTMIN", AcGePoint3d(1e20, 1e20, 1e20)));
    mDb->setExtmax(point(L"$EXTMAX", AcGePoint3d(-1e20, -1e20, -1e20)));
}
