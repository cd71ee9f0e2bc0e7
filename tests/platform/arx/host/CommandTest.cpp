// Each command word that modules send, and what it does to the drawing.
#include "HostFixture.h"

#include "AcDbBlockReference.h"
#include "AcDbBlockTable.h"
#include "AcDbCircle.h"
#include "AcDbLayerTableRecord.h"
#include "AcDbLine.h"
#include "AcDbWipeoutVariables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Helpers that build drawing files and read back what the commands left in the working drawing.
class CommandTest : public HostFixture {
protected:
    // A small drawing file with one line, for INSERT and XREF.
    std::filesystem::path writeDrawing(const std::string& name)
    {
        // The output directory is created on demand, so the first test that writes here does not
        // depend on an earlier run.
        const std::filesystem::path dir = std::filesystem::path(CORBEL_TEST_OUTPUT) / "drawings";
        std::filesystem::create_directories(dir);
        AcDbDatabase other(true, true);
        AcDbBlockTableRecord* ms = nullptr;
        // EXPECT and not ASSERT is used because ASSERT macros can only appear in functions that
        // return void.
        EXPECT_EQ(acdbOpenObject(ms, other.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        // The single line runs from (0, 0) to (420, 297), so INSERT and XREF tests have one known
        // entity to count.
        auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(420, 297, 0));
        l->setDatabaseDefaults(&other);
        ms->appendAcDbEntity(l);
        // Every opened object is closed again before the database is written out.
        l->close();
        ms->close();
        const std::filesystem::path file = dir / name;
        EXPECT_EQ(other.dxfOut(file.wstring().c_str()), Acad::eOk);
        return file;
    }

    // Returns the newest model-space entity opened for read as a block reference. It returns
    // nullptr when model space is empty or the open fails, and the caller must close what it gets.
    static AcDbBlockReference* lastReference()
    {
        const std::vector<AcDbObjectId> ids = modelSpace();
        AcDbBlockReference* ref = nullptr;
        if (ids.empty() || acdbOpenObject(ref, ids.back(), AcDb::kForRead) != Acad::eOk)
            return nullptr;
        return ref;
    }

    static bool frameShown()
    {
        AcDbObject* obj = nullptr;
        // getOrCreate yields the wipeout settings object even when no WIPEOUT command has run yet,
        // so the helper can be used at any point.
        EXPECT_EQ(acdbOpenAcDbObject(obj, AcDbWipeoutVariables::getOrCreate(db()), AcDb::kForRead), Acad::eOk);
        const bool shown = static_cast<AcDbWipeoutVariables*>(obj)->displayFrame();
        obj->close();
        return shown;
    }
};

TEST_F(CommandTest, UnknownCommandWordIsAnErrorWithATranscriptLine)
{
    EXPECT_EQ(acedCommand(RTSTR, L"FROBNICATE", RTSTR, L"1", RTNONE), RTERROR);
    EXPECT_NE(transcript().find(L"Unknown command \"FROBNICATE\"."), std::wstring::npos);
    // A list that starts with anything but a string has no command word and is an error.
    EXPECT_EQ(acedCommand(RTREAL, 1.0, RTNONE), RTERROR);
}

TEST_F(CommandTest, LtscaleAcceptsTypedOrRealValuesAndRefusesNonPositive)
{
    EXPECT_EQ(acedCommand(RTSTR, L"ltscale", RTSTR, L"4.0", 0), RTNORM);
    EXPECT_EQ(db()->ltscale(), 4.0);
    // The "_." prefix and a real value in place of typed text are both accepted.
    EXPECT_EQ(acedCommand(RTSTR, L"_.LTSCALE", RTREAL, 2.5, 0), RTNORM);
    EXPECT_EQ(db()->ltscale(), 2.5);
    // A zero factor and a missing factor are both refused.
    EXPECT_EQ(acedCommand(RTSTR, L"ltscale", RTSTR, L"0", 0), RTERROR);
    EXPECT_EQ(acedCommand(RTSTR, L"ltscale", 0), RTERROR);
    // Neither refusal changes the scale left by the last good call.
    EXPECT_EQ(db()->ltscale(), 2.5);
    EXPECT_NE(transcript().find(L"LTSCALE: missing linetype scale factor."), std::wstring::npos);
}

TEST_F(CommandTest, WipeoutFramesTurnOffAndOn)
{
    // The abbreviation "F" and the underscore form "_Frames" both pick the same option.
    ASSERT_EQ(acedCommand(RTSTR, L"wipeout", RTSTR, L"F", RTSTR, L"OFF", 0), RTNORM);
    EXPECT_FALSE(frameShown());
    ASSERT_EQ(acedCommand(RTSTR, L"wipeout", RTSTR, L"_Frames", RTSTR, L"ON", 0), RTNORM);
    EXPECT_TRUE(frameShown());
    // An answer other than ON or OFF is an error, and so is the unsupported option "P".
    EXPECT_EQ(acedCommand(RTSTR, L"wipeout", RTSTR, L"F", RTSTR, L"MAYBE", 0), RTERROR);
    EXPECT_EQ(acedCommand(RTSTR, L"wipeout", RTSTR, L"P", 0), RTERROR);
}

TEST_F(CommandTest, ZoomWindowSetsTheViewAndDisplayCommandsChangeNothing)
{
    // One call carries REGEN, ZOOM W with two typed corners, and two REDRAWs in mixed case. Only
    // the zoom leaves any state behind.
    ASSERT_EQ(acedCommand(RTSTR, L"REGEN", RTSTR, L"ZOOM", RTSTR, L"W", RTSTR, L"-12.500,-12.500,0.000", RTSTR,
                          L"42.5,52.5,0", RTSTR, L"REDRAW", RTSTR, L"redraw", 0),
              RTNORM);
    double lo[2], hi[2];
    ASSERT_TRUE(curDoc()->viewWindow(lo, hi));
    EXPECT_EQ(lo[0], -12.5);
    EXPECT_EQ(hi[1], 52.5);
    const double a[3] = {420, 277, 0}, b[3] = {0, 0, 0};
    // The corners are given in reverse order; the stored window is normalised, so lo gets the
    // smaller coordinates (0) and hi the larger (420).
    ASSERT_EQ(acedCommand(RTSTR, L"ZOOM", RTSTR, L"W", RT3DPOINT, a, RT3DPOINT, b, 0), RTNORM);
    curDoc()->viewWindow(lo, hi);
    EXPECT_EQ(lo[0], 0.0);
    EXPECT_EQ(hi[0], 420.0);
    EXPECT_EQ(acedCommand(RTSTR, L"ZOOM", RTSTR, L"E", 0), RTNORM);
    // Zoom extents clears the stored window, so viewWindow reports false.
    EXPECT_FALSE(curDoc()->viewWindow(lo, hi));
    // A window with only one corner is refused.
    EXPECT_EQ(acedCommand(RTSTR, L"ZOOM", RTSTR, L"W", RTSTR, L"1,2", 0), RTERROR);
    EXPECT_TRUE(modelSpace().empty());
}

TEST_F(CommandTest, LayerOptionPairsMakeSetAndChangeLayers)
{
    // M makes 钢筋 and sets it current. The empty answer after C 1 applies colour 1 to the current
    // layer, as the checks below show. N makes A and B from a comma list, OFF turns A off, and the
    // final empty answer ends the command.
    ASSERT_EQ(acedCommand(RTSTR, L"LAYER", RTSTR, L"M", RTSTR, L"钢筋", RTSTR, L"C", RTSTR, L"1", RTSTR, L"", RTSTR,
                          L"N", RTSTR, L"A,B", RTSTR, L"OFF", RTSTR, L"A", RTSTR, L"", 0),
              RTNORM);
    EXPECT_EQ(AcDbDatabase::symbolName(db()->clayer()), L"钢筋");
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, db()->clayer(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(rec->color().colorIndex(), 1);
    rec->close();
    const AcDbObjectId a = db()->symbolId(db()->layerTableId(), L"A");
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(acdbOpenObject(rec, a, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(rec->isOff());
    rec->close();
    EXPECT_FALSE(db()->symbolId(db()->layerTableId(), L"B").isNull());

    // Layer names ignore case, so "a" sets layer A current.
    ASSERT_EQ(acedCommand(RTSTR, L"LAYER", RTSTR, L"S", RTSTR, L"a", RTSTR, L"", 0), RTNORM);
    EXPECT_EQ(AcDbDatabase::symbolName(db()->clayer()), L"A");
    EXPECT_EQ(acedCommand(RTSTR, L"LAYER", RTSTR, L"S", RTSTR, L"MISSING", RTSTR, L"", 0), RTERROR);
    // Colour 300 is outside the 1 to 255 colour index range and is refused, as is the unknown
    // option XYZZY.
    EXPECT_EQ(acedCommand(RTSTR, L"LAYER", RTSTR, L"C", RTSTR, L"300", RTSTR, L"A", RTSTR, L"", 0), RTERROR);
    EXPECT_EQ(acedCommand(RTSTR, L"LAYER", RTSTR, L"XYZZY", RTSTR, L"A", RTSTR, L"", 0), RTERROR);
    EXPECT_NE(transcript().find(L"LAYER: cannot find layer \"MISSING\"."), std::wstring::npos);
}

TEST_F(CommandTest, InsertOfABlockTakesPresetScalesAndRotationInDegrees)
{
    // A block of one circle.
    AcDbBlockTable* table = nullptr;
    // The block record is added to the table before the circle is appended, so the circle goes
    // into a block that already belongs to the database.
    ASSERT_EQ(db()->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord();
    block->setName(L"MARK");
    AcDbObjectId blockId;
    ASSERT_EQ(table->add(blockId, block), Acad::eOk);
    table->close();
    auto* c = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
    c->setDatabaseDefaults(db());
    block->appendAcDbEntity(c);
    c->close();
    block->close();

    // The X, Y, Z and R presets come before the insertion point. The rotation is typed in degrees
    // and stored in radians, so 90 becomes π/2.
    ASSERT_EQ(acedCommand(RTSTR, L"insert", RTSTR, L"MARK", RTSTR, L"X", RTSTR, L"2.000000", RTSTR, L"Y", RTSTR,
                          L"3.000000", RTSTR, L"Z", RTSTR, L"1.000000", RTSTR, L"R", RTSTR, L"90.000000", RTSTR,
                          L"10.000000,20.000000,0.000000", 0),
              RTNORM);
    AcDbBlockReference* ref = lastReference();
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->blockTableRecord(), blockId);
    EXPECT_EQ(ref->position(), AcGePoint3d(10, 20, 0));
    EXPECT_EQ(ref->scaleFactors().sx, 2.0);
    EXPECT_EQ(ref->scaleFactors().sy, 3.0);
    EXPECT_NEAR(ref->rotation(), M_PI / 2.0, 1e-12);
    ref->close();

    // Without presets the scale and rotation prompts follow the point.
    ASSERT_EQ(acedCommand(RTSTR, L"-INSERT", RTSTR, L"MARK", RTSTR, L"0,0", RTSTR, L"5", RTSTR, L"", RTSTR, L"45", 0),
              RTNORM);
    ref = lastReference();
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->scaleFactors().sy, 5.0);
    EXPECT_NEAR(ref->rotation(), M_PI / 4.0, 1e-12);
    ref->close();

    // An unknown block and a zero X scale are both refused.
    EXPECT_EQ(acedCommand(RTSTR, L"insert", RTSTR, L"NOBLOCK", RTSTR, L"0,0", 0), RTERROR);
    EXPECT_EQ(acedCommand(RTSTR, L"insert", RTSTR, L"MARK", RTSTR, L"X", RTSTR, L"0", RTSTR, L"0,0", 0), RTERROR);
    // Only the two good inserts added entities; the refused ones added none.
    EXPECT_EQ(modelSpace().size(), 2u);
}

TEST_F(CommandTest, InsertOfADrawingFileMakesABlockOfItsName)
{
    const std::filesystem::path file = writeDrawing("frame.dxf");
    // The file was written as .dxf but is named here with .dwg, and the test expects the insert to
    // succeed. The three empty answers accept the default scales and rotation.
    const std::wstring asDwg = std::filesystem::path(file).replace_extension(".dwg").wstring();
    const int status = acedCommand(RTSTR, L"insert", RTSTR, asDwg.c_str(), RTSTR, L"0,0,0", RTSTR, L"", RTSTR, L"",
                                   RTSTR, L"", 0);
    if (status != RTNORM && transcript().find(L"not there yet") != std::wstring::npos)
        GTEST_SKIP() << "the database's insert of another drawing is not there yet";
    ASSERT_EQ(status, RTNORM) << HostPaths::narrowPath(transcript());
    // The new block takes the file name without its extension.
    const AcDbObjectId blockId = db()->symbolId(db()->blockTableId(), L"frame");
    ASSERT_FALSE(blockId.isNull());
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(block->entityIds().size(), 1u);
    EXPECT_FALSE(block->isFromExternalReference());
    block->close();
    // The second insert reuses the block.
    ASSERT_EQ(acedCommand(RTSTR, L"insert", RTSTR, file.wstring().c_str(), RTSTR, L"1,1", 0), RTNORM);
    EXPECT_EQ(modelSpace().size(), 2u);
}

TEST_F(CommandTest, InsertOfADamagedDrawingFileSaysWhereAndWhy)
{
    const std::filesystem::path file = writeDrawing("frame-cut.dxf");
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // rfind finds the last EOF marker, and substr keeps everything before it, so the file loses
    // only its closing marker.
    const std::string cut = text.substr(0, text.rfind("  0\nEOF\n"));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << cut;
    const std::size_t entities = modelSpace().size();
    EXPECT_EQ(acedCommand(RTSTR, L"insert", RTSTR, file.wstring().c_str(), RTSTR, L"0,0", 0), RTERROR);
    // The expected line number is the number of newlines left in the cut text, which is the last
    // line the reader could reach.
    const std::wstring why = L"cannot be read, line " + std::to_wstring(std::count(cut.begin(), cut.end(), '\n'))
        + L": the file ends without its EOF.";
    EXPECT_NE(transcript().find(why), std::wstring::npos) << HostPaths::narrowPath(transcript());
    // The failed read leaves neither a block nor a reference behind.
    EXPECT_TRUE(db()->symbolId(db()->blockTableId(), L"frame-cut").isNull());
    EXPECT_EQ(modelSpace().size(), entities);
}

TEST_F(CommandTest, XrefAttachMakesAnExternalReferenceBlockAndReference)
{
    const std::filesystem::path file = writeDrawing("tk.dxf");
    const std::wstring windowsStyle = L"tk.dwg";
    // The host drawing is placed in the same directory, so the bare name "tk.dwg" has a place to
    // be resolved against. The test expects the stored path to be the full path of tk.dxf.
    db()->setFileName((file.parent_path() / "drawing.dxf").wstring());
    ASSERT_EQ(acedCommand(RTSTR, L"-XREF", RTSTR, L"A", RTSTR, windowsStyle.c_str(), RTSTR, L"100,50,0", RTSTR, L"1",
                          RTSTR, L"1", RTSTR, L"0", 0),
              RTNORM)
        << HostPaths::narrowPath(transcript());
    const AcDbObjectId blockId = db()->symbolId(db()->blockTableId(), L"tk");
    ASSERT_FALSE(blockId.isNull());
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(block->isFromExternalReference());
    const ACHAR* path = nullptr;
    block->pathName(path);
    EXPECT_EQ(std::wstring(path), file.wstring());
    block->close();
    AcDbBlockReference* ref = lastReference();
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->position(), AcGePoint3d(100, 50, 0));
    ref->close();

    // The second attach uses the full path with X, Y, Z and R presets and adds a second reference.
    ASSERT_EQ(acedCommand(RTSTR, L"_.xref", RTSTR, L"_attach", RTSTR, file.wstring().c_str(), RTSTR, L"X", RTSTR,
                          L"2", RTSTR, L"Y", RTSTR, L"2", RTSTR, L"Z", RTSTR, L"2", RTSTR, L"R", RTSTR, L"0", RTSTR,
                          L"0,0,0", 0),
              RTNORM);
    EXPECT_EQ(modelSpace().size(), 2u);
    // An attach whose drawing cannot be found is refused and names the drawing in the transcript.
    EXPECT_EQ(acedCommand(RTSTR, L"-XREF", RTSTR, L"A", RTSTR, L"missing-title.dwg", RTSTR, L"0,0", 0), RTERROR);
    EXPECT_NE(transcript().find(L"cannot find the referenced drawing \"missing-title.dwg\""), std::wstring::npos);
}

TEST_F(CommandTest, DrawingLeftByTheCommandsPassesTheIndependentAudit)
{
    const std::filesystem::path titleBlock = writeDrawing("title-block.dxf");
    // One call runs LAYER, -XREF, LTSCALE and WIPEOUT in sequence, so the drawing carries the
    // effects of all of them.
    ASSERT_EQ(acedCommand(RTSTR, L"LAYER", RTSTR, L"M", RTSTR, L"FRAME", RTSTR, L"C", RTSTR, L"3", RTSTR, L"", RTSTR,
                          L"", RTSTR, L"-XREF", RTSTR, L"A", RTSTR, HostPaths::widen(titleBlock.string()).c_str(),
                          RTSTR, L"0,0,0", RTSTR, L"1", RTSTR, L"1", RTSTR, L"0", RTSTR, L"ltscale", RTSTR, L"4.0", RTSTR,
                          L"wipeout", RTSTR, L"F", RTSTR, L"OFF", 0),
              RTNORM)
        << HostPaths::narrowPath(transcript());
    const std::filesystem::path file = titleBlock.parent_path() / "after-commands.dxf";
    ASSERT_EQ(db()->dxfOut(HostPaths::widen(file.string()).c_str()), Acad::eOk);
    // The DXF path is wrapped in single quotes so that the shell passes it as one argument, and
    // the audit is limited to INSERT entities; an exit status of 0 counts as passing.
    const std::string cmd = std::string(CORBEL_PYTHON3) + " " + CORBEL_AUDIT_DXF + " '" + file.string() + "' --types INSERT";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST_F(CommandTest, CommandEchoFollowsCmdecho)
{
    ASSERT_EQ(acedCommand(RTSTR, L"REGEN", 0), RTNORM);
    // With CMDECHO at its default, each command word is echoed after "Command: ".
    EXPECT_NE(transcript().find(L"Command: REGEN"), std::wstring::npos);
    // The transcript is cleared so that the second check sees only what the next command writes.
    app().transcript().clear();
    resbuf off{};
    off.restype = RTSHORT;
    off.resval.rint = 0;
    acedSetVar(L"CMDECHO", &off);
    ASSERT_EQ(acedCommand(RTSTR, L"REGEN", 0), RTNORM);
    EXPECT_EQ(transcript(), L"");
}

TEST_F(CommandTest, ExplodeKeepsAnEntityItCannotExplodeAndSaysSo)
{
    const AcDbObjectId id = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    ads_name name;
    acdbGetAdsName(name, id);
    // The line is kept, not erased, and the transcript names its class and gives the count of
    // entities left unexploded.
    EXPECT_EQ(acedCommand(RTSTR, L"explode", RTENAME, name, 0), RTNORM);
    EXPECT_EQ(modelSpace().size(), 1u);
    EXPECT_FALSE(id.isErased());
    EXPECT_NE(transcript().find(L"AcDbLine could not be exploded"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"1 was not able to be exploded."), std::wstring::npos);
}

// A horizontal line crossed by two vertical edges, picked between them: TRIM leaves the two
// outer segments. Needs the database's curve geometry (intersectWith, getSplitCurves).
TEST_F(CommandTest, TrimDropsTheSegmentPickedBetweenTwoEdges)
{
    // The line runs along x from 0 to 100, the edges cross it at x = 30 and x = 70, and the pick
    // at x = 50 falls between them.
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    const AcDbObjectId e1 = add(new AcDbLine(AcGePoint3d(30, -10, 0), AcGePoint3d(30, 10, 0)));
    const AcDbObjectId e2 = add(new AcDbLine(AcGePoint3d(70, -10, 0), AcGePoint3d(70, 10, 0)));
    ads_name ss, n1, n2, obj;
    acdbGetAdsName(n1, e1);
    acdbGetAdsName(n2, e2);
    acdbGetAdsName(obj, line);
    // A null second argument makes acedSSAdd start a new selection set, and the second call adds
    // to that same set.
    acedSSAdd(n1, nullptr, ss);
    acedSSAdd(n2, ss, ss);
    const double pick[3] = {50, 0, 0};
    // The empty string ends edge selection. The RTLB…RTLE group pairs the object to trim with its
    // pick point, and the last empty string ends the command.
    const int status = acedCommand(RTSTR, L"trim", RTPICKS, ss, RTSTR, L"", RTLB, RTENAME, obj, RT3DPOINT, pick, RTLE,
                                   RTSTR, L"", RTNONE);
    // The set is freed before the possible skip so it is released on every path.
    acedSSFree(ss);
    if (status != RTNORM && transcript().find(L"eNotImplementedYet") != std::wstring::npos)
        GTEST_SKIP() << "the database's curve geometry is not there yet";
    ASSERT_EQ(status, RTNORM) << HostPaths::narrowPath(transcript());
    EXPECT_TRUE(line.isErased());
    std::vector<double> ends;
    // Both edges and any entity that is not a line are skipped, so only the pieces of the trimmed
    // line are counted.
    for (const AcDbObjectId& id : modelSpace()) {
        AcDbLine* l = nullptr;
        if (id == e1 || id == e2 || acdbOpenObject(l, id, AcDb::kForRead) != Acad::eOk)
            continue;
        ends.push_back(l->startPoint().x);
        ends.push_back(l->endPoint().x);
        l->close();
    }
    // After sorting, the two pieces' ends are expected to be 0, 30, 70 and 100.
    std::sort(ends.begin(), ends.end());
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_NEAR(ends[0], 0.0, 1e-9);
    EXPECT_NEAR(ends[1], 30.0, 1e-9);
    EXPECT_NEAR(ends[2], 70.0, 1e-9);
    EXPECT_NEAR(ends[3], 100.0, 1e-9);
}

TEST_F(CommandTest, MalformedPickIsRefused)
{
    const AcDbObjectId id = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    ads_name name;
    acdbGetAdsName(name, id);
    // An entity name without a pick point inside the RTLB…RTLE group is refused, and the line is
    // left in place.
    EXPECT_EQ(acedCommand(RTSTR, L"trim", RTSTR, L"", RTLB, RTENAME, name, RTLE, RTSTR, L"", 0), RTERROR);
    EXPECT_FALSE(id.isErased());
}

} // namespace
