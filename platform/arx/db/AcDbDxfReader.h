// Reads ASCII DXF (the subset the writer produces, and drawings made by other programs as far
// as they use it) into an empty database: objects keep their handles, so references and
// the handle seed stay as in the file. A record without a handle (files that keep none) gets a
// new one, as does one whose handle an earlier record has (counted in the report): both are
// part of the drawing.
#pragma once

#include "AcDbDxfFiler.h"
#include "AcadErrorStatus.h"
#include "DbDxfReadReport.h"

#include <map>
#include <string>
#include <vector>

class AcDbDatabase;
class AcDbObject;
class AcDbStub;

class AcDbDxfReader {
public:
    explicit AcDbDxfReader(AcDbDatabase* db);

    // Reads the whole text, or refuses it with the reason in the report: a file that ends
    // early or holds a value its group code cannot hold is damaged, and a drawing read in part
    // would pass for the whole of it. A refused text leaves the database as it was: damage is
    // looked for before its drawing is set aside, and what shows only in reading brings it back.
    Acad::ErrorStatus read(const std::string& text);
    const DbDxfReadReport& report() const { return mReport; }
    // Splits DXF text into its groups; false when the text is not group pairs.
    static bool tokenize(const std::string& text, std::vector<AcDbDxfGroup>& groups);

private:
    // One record: its name and the groups after it, up to the next record.
    struct Record {
        std::wstring name;
        std::vector<AcDbDxfGroup> groups;
    };

    // Splits a file's text into groups up to its EOF, checking each value against its code;
    // false with the reason in the report.
    bool scan(const std::string& text, std::vector<AcDbDxfGroup>& groups);
    // Groups the groups into the records of each section; false with the reason in the report
    // when the sections do not nest or the file ends before its EOF.
    bool splitRecords(const std::vector<AcDbDxfGroup>& groups);
    // Why a file ends where it does when its EOF is missing.
    std::wstring endReason(const std::wstring& section) const;
    // The sections and tables every drawing has, checked before the database is cleared.
    bool hasWhatEveryDrawingNeeds();
    bool refuse(int line, const std::wstring& reason);
    // The object made for a record, counted as skipped when no class of ours reads it.
    AcDbObject* createKnown(const Record& record);
    void readHeader(const std::vector<Record>& records);
    void readTables(const std::vector<Record>& records);
    void readBlocks(const std::vector<Record>& records);
    void readEntities(const std::vector<Record>& records);
    void readObjects(const std::vector<Record>& records);
    // The handles new ones are taken from lie above every handle of the file.
    void keepNewHandlesAboveTheFiles();
    // The stub of a record's object: its own handle's, or a new one when it has none or an
    // earlier record has it.
    AcDbStub* ownStub(const Record& record);
    // Makes the object of a record under its handle and reads its fields and extended data.
    AcDbObject* readObject(const Record& record, AcDbObject* obj);
    AcDbObject* createFor(const Record& record) const;
    // An entity joins its block; vertices join their polyline.
    void readEntity(const Record& record, AcDbObjectId defaultBlock);
    void resolveHeader();

    AcDbDatabase* mDb;
    std::map<std::wstring, std::vector<Record>> mSections;
    std::map<std::wstring, std::vector<AcDbDxfGroup>> mHeader;
    AcDbObject* mOpenSequence = nullptr;
    DbDxfReadReport mReport;
    int mLastLine = 0;
    // The line of the model-space record's name.
    int mModelSpaceLine = 0;
};
