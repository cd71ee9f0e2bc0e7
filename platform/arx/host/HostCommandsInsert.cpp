// -INSERT and -XREF Attach. A block not in the drawing is read from a drawing file (DXF;
// a ".dwg" name finds the ".dxf" beside it) and inserted as a block of the file's name. An
// attached reference is an external-reference block record holding the file's full path,
// with a reference to it; the file's contents stay in the file, as the host keeps them.
#include "HostCommandInterpreter.h"

#include "AcDbBlockReference.h"
#include "AcDbBlockTable.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbDatabase.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbServices.h"
#include "AcGeScale3d.h"
#include "CString.h"
#include "HostPaths.h"

#include <cmath>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

// AcDbDatabase::insert(blockId, name, db) is still being written on the database's side. It
// is reached through a weak reference to the member, so that the host links without it and
// inserting a drawing file says it cannot until the member is there.
extern Acad::ErrorStatus corbelDatabaseInsert(AcDbDatabase* self, AcDbObjectId& blockId, const ACHAR* pBlockName,
                                              AcDbDatabase* pDb, bool preserveSourceDatabase)
    __asm__("_ZN12AcDbDatabase6insertER12AcDbObjectIdPKwPS_b") __attribute__((weak));

namespace {

// Lowercases each wide character on its own, so extensions such as ".DWG" and ".dwg" compare equal
// below.
std::wstring lower(std::wstring s)
{
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

} // namespace

// Builds the names to try, then looks for them in two folders before asking the host. For example,
// "parts/Bolt.DWG" gives "parts/Bolt.DWG" and then "parts/Bolt.dxf", and "bolt" gives "bolt" and
// "bolt.dxf". The first regular file found is returned as an absolute, lexically normalized path.
// The result is empty for an empty name, or when nothing is found, and insert and xref both fail
// on an empty result.
std::wstring HostCommandInterpreter::findDrawingFile(const std::wstring& name) const
{
    if (name.empty())
        return L"";
    const fs::path given = HostPaths::toPath(name);
    std::vector<fs::path> names{given};
    // The extension is lowercased so that any capitalization of ".dwg" gets the ".dxf" name beside
    // it. A name with some other extension is tried only as it stands.
    const std::wstring ext = lower(HostPaths::fromPath(given.extension()));
    if (ext.empty())
        names.push_back(fs::path(given).concat(".dxf"));
    else if (ext == L".dwg")
        names.push_back(fs::path(given).replace_extension(".dxf"));

    // The empty path means the name as given, resolved against the current directory. The
    // drawing's own folder comes second, and only when the drawing has a file name.
    std::vector<fs::path> folders{fs::path()};
    if (!mDb->fileName().empty())
        folders.push_back(HostPaths::toPath(mDb->fileName()).parent_path());
    // Passing an error code makes a filesystem error on one candidate count as "not there" rather
    // than throwing, so the search goes on.
    std::error_code ec;
    for (const fs::path& folder : folders) {
        for (const fs::path& n : names) {
            // An absolute name is used unchanged in every folder, so it is simply tested once per
            // folder.
            const fs::path candidate = folder.empty() || n.is_absolute() ? n : folder / n;
            if (fs::is_regular_file(candidate, ec))
                return HostPaths::fromPath(fs::absolute(candidate, ec).lexically_normal());
        }
    }
    // The host search gets only the file-name part, so folders the user typed are dropped here.
    // The given name is still tried before its ".dxf" variant.
    for (const fs::path& n : names) {
        CString found;
        if (acdbHostApplicationServices()->findFile(found, HostPaths::fromPath(n.filename()).c_str()) == Acad::eOk)
            return HostPaths::nativePath(found.GetString());
    }
    return L"";
}

// Reads words before the point as options, in any order and repeated: X, Y or Z sets one axis, S
// or SCALE sets all three, and R or ROTATE sets the rotation in degrees. An unknown word fails.
// After the point come the optional prompts, each skipped when its option was given. For example,
// "S 2 R 90 10,20" gives scale 2,2,2 and 90 degrees with no further prompts. "10,20 3 <Enter> 45"
// gives scale 3,3,3 and 45 degrees.
HostCommandInterpreter::Placement HostCommandInterpreter::nextPlacement(bool askScale)
{
    Placement p;
    bool scalePreset = false, rotationPreset = false;
    while (!nextIsPoint()) {
        const std::wstring option = nextWord(L"insertion point or option");
        // Subtracting L'X' maps X, Y and Z to the indices 0, 1 and 2.
        if (option == L"X" || option == L"Y" || option == L"Z") {
            p.scale[option[0] - L'X'] = nextReal(L"scale factor");
            scalePreset = true;
        } else if (option == L"S" || option == L"SCALE") {
            p.scale[0] = p.scale[1] = p.scale[2] = nextReal(L"scale factor");
            scalePreset = true;
        } else if (option == L"R" || option == L"ROTATE") {
            p.rotationDegrees = nextReal(L"rotation angle");
            rotationPreset = true;
        } else {
            fail(L"option \"" + option + L"\" is not supported (X, Y, Z, Scale, Rotate, or a point).");
        }
    }
    nextPoint(L"insertion point", p.point);
    // The prompts after the point: X scale, Y scale (Enter: same as X), rotation (Enter: 0).
    if (askScale && !scalePreset && !atEnd()) {
        if (nextIsEnter())
            ++mPos;
        else
            p.scale[0] = p.scale[1] = p.scale[2] = nextReal(L"X scale factor");
        // The Y prompt comes only after X. Enter here leaves Y at what the X answer gave it.
        if (!atEnd()) {
            if (nextIsEnter())
                ++mPos;
            else
                p.scale[1] = nextReal(L"Y scale factor");
        }
    }
    if (!rotationPreset && !atEnd()) {
        if (nextIsEnter())
            ++mPos;
        else
            p.rotationDegrees = nextReal(L"rotation angle");
    }
    // The check runs after every way of setting the scale, so a zero from an option or from a
    // prompt fails alike. Negative factors pass.
    if (p.scale[0] == 0.0 || p.scale[1] == 0.0 || p.scale[2] == 0.0)
        fail(L"a scale factor of 0 is not allowed.");
    return p;
}

// Creates the reference at the point and gives it the database's defaults, the three scale
// factors, and the rotation converted to radians (90 degrees becomes about 1.5708). It then
// appends the reference to the space that currentSpaceId names. Until the append succeeds, this
// code owns the reference. After that it belongs to the database and is only closed.
void HostCommandInterpreter::addReference(AcDbObjectId blockId, const Placement& placement)
{
    auto* ref = new AcDbBlockReference(AcGePoint3d(placement.point[0], placement.point[1], placement.point[2]), blockId);
    ref->setDatabaseDefaults(mDb);
    ref->setScaleFactors(AcGeScale3d(placement.scale[0], placement.scale[1], placement.scale[2]));
    ref->setRotation(placement.rotationDegrees * M_PI / 180.0);
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(space, mDb->currentSpaceId(), AcDb::kForWrite);
    if (es == Acad::eOk) {
        es = space->appendAcDbEntity(ref);
        space->close();
    }
    // A failed open or append leaves the reference outside the database, so it is deleted here
    // before the failure is reported.
    if (es != Acad::eOk) {
        delete ref;
        fail(std::wstring(L"the reference cannot be added (") + acadErrorStatusText(es) + L").");
    }
    // Closing hands the appended reference back to the database. It must not be deleted after this
    // point.
    ref->close();
}

// Resolves the block name in three steps: a block already in the drawing; the block made by an
// earlier insert of the same file, named after the file's stem ("C:/parts/Bolt.dwg" becomes
// "Bolt"); or a fresh read of the file, copied in through the database's insert. The placement is
// read only after the block is settled, so a missing block fails before any point is consumed.
int HostCommandInterpreter::insert()
{
    const std::wstring name = nextText(L"block name");
    if (name.empty())
        fail(L"missing block name.");
    AcDbObjectId blockId = mDb->symbolId(mDb->blockTableId(), name.c_str());
    if (blockId.isNull()) {
        const std::wstring file = findDrawingFile(name);
        if (file.empty())
            fail(L"block \"" + name + L"\" is not in the drawing and no drawing file has that name.");
        // A drawing inserted before is a block of its file's name by now.
        const std::wstring blockName = HostPaths::fromPath(HostPaths::toPath(file).stem());
        blockId = mDb->symbolId(mDb->blockTableId(), blockName.c_str());
        if (blockId.isNull()) {
            // The weakly bound function is null when the member is not linked in, so this test
            // must come before the call.
            if (corbelDatabaseInsert == nullptr)
                fail(L"inserting a drawing file needs the database's insert, which is not there yet.");
            // The source database is owned by the unique_ptr and is deleted when it leaves this
            // block. The insert is called with the preserve-source flag set to true.
            auto source = std::make_unique<AcDbDatabase>(false, true);
            if (source->readDwgFile(file.c_str()) != Acad::eOk)
                fail(L"drawing \"" + file + L"\" cannot be read, " + source->readReport().error + L".");
            const Acad::ErrorStatus es = corbelDatabaseInsert(mDb, blockId, blockName.c_str(), source.get(), true);
            if (es != Acad::eOk)
                fail(L"drawing \"" + file + L"\" cannot be inserted (" + acadErrorStatusText(es) + L").");
        }
    }
    addReference(blockId, nextPlacement(true));
    return RTNORM;
}

// Only Attach is accepted. The file is found as for insert, and the block is named after the
// file's stem. An existing block of that name is reused only when it is an external reference
// whose stored path equals the found path character for character. Otherwise a new record holding
// the path is added. A reference is then placed the same way insert places one.
int HostCommandInterpreter::xref()
{
    const std::wstring option = nextWord(L"xref option");
    if (option != L"A" && option != L"ATTACH")
        fail(L"option \"" + option + L"\" is not supported (Attach).");
    const std::wstring path = nextText(L"file name");
    const std::wstring file = findDrawingFile(path);
    if (file.empty())
        fail(L"cannot find the referenced drawing \"" + path + L"\".");
    const std::wstring blockName = HostPaths::fromPath(HostPaths::toPath(file).stem());

    AcDbObjectId blockId = mDb->symbolId(mDb->blockTableId(), blockName.c_str());
    if (!blockId.isNull()) {
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk)
            fail(L"block \"" + blockName + L"\" cannot be opened.");
        const ACHAR* existing = nullptr;
        block->pathName(existing);
        // The comparison is an exact string match against the normalized path from
        // findDrawingFile, so a record whose stored path is spelled differently does not match and
        // the attach fails.
        const bool same = block->isFromExternalReference() && existing != nullptr && file == existing;
        // The record is closed before any failure, so it is not left open on either path.
        block->close();
        if (!same)
            fail(L"a block named \"" + blockName + L"\" is already in the drawing.");
    } else {
        AcDbBlockTable* table = nullptr;
        if (mDb->getBlockTable(table, AcDb::kForWrite) != Acad::eOk)
            fail(L"the block table cannot be opened.");
        auto* block = new AcDbBlockTableRecord();
        Acad::ErrorStatus es = block->setName(blockName.c_str());
        if (es == Acad::eOk)
            es = block->setPathName(file.c_str());
        if (es == Acad::eOk)
            es = table->add(blockId, block);
        // The table is closed before the result is checked, so both success and failure release
        // it. The new record is deleted only when the table did not take it.
        table->close();
        if (es != Acad::eOk) {
            delete block;
            fail(L"the reference block cannot be made (" + std::wstring(acadErrorStatusText(es)) + L").");
        }
        // On success, the record is closed only after the table.
        block->close();
    }
    addReference(blockId, nextPlacement(true));
    return RTNORM;
}
