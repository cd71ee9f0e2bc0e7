// DXF save and read: a drawing with every entity kind, every table, a group, draw order and
// extended data loads in ezdxf with no audit errors and no fixes; saving, reading and saving
// again gives the same file; a failed save keeps the old file; a damaged file is refused with
// its line and reason, and what a drawing of another program holds that we do not know is
// skipped and counted; its texts read right whether in its code page or escaped.
#include "CodePage.h"
#include "DbDxfCodePage.h"
#include "AcDb2LineAngularDimension.h"
#include "AcDb2dPolyline.h"
#include "AcDb2dVertex.h"
#include "AcDb3PointAngularDimension.h"
#include "AcDb3dPolyline.h"
#include "AcDbAlignedDimension.h"
#include "AcDbArc.h"
#include "AcDbBlockReference.h"
#include "AcDbCircle.h"
#include "AcDbDiametricDimension.h"
#include "AcDbDictionary.h"
#include "AcDbDimStyleTable.h"
#include "AcDbDxfFiler.h"
#include "AcDbEllipse.h"
#include "AcDbGroup.h"
#include "AcDbHatch.h"
#include "AcDbLayerTable.h"
#include "AcDbLine.h"
#include "AcDbLinetypeTable.h"
#include "AcDbMText.h"
#include "AcDbPoint.h"
#include "AcDbPolyline.h"
#include "AcDbRadialDimension.h"
#include "AcDbRay.h"
#include "AcDbRegAppTable.h"
#include "AcDbRegion.h"
#include "AcDbRotatedDimension.h"
#include "AcDbSolid.h"
#include "AcDbSortentsTable.h"
#include "AcDbSpline.h"
#include "AcDbText.h"
#include "AcDbTextStyleTable.h"
#include "AcDbUCSTable.h"
#include "AcDbViewTable.h"
#include "AcDbWipeout.h"
#include "AcDbXline.h"
#include "DbFixture.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <utility>
#include <sys/resource.h>

namespace {

// Returns the file's bytes unchanged. A file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The line of the text a byte is on, from 1.
int lineOf(const std::string& text, std::size_t at)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The last line of a text, whether or not a line end closes it.
int lastLine(const std::string& text)
{
    // Looks at the last byte, not past it, so a closing line end adds no line: "a\nb\n" and "a\nb"
    // both give 2.
    return lineOf(text, text.size() - 1);
}

// The entities of a block by kind.
std::map<std::wstring, int> blockKinds(AcDbObjectId block)
{
    // Keys are DXF names such as "LINE", unlike the class names used elsewhere. A block that
    // cannot be opened records a failure and gives an empty map.
    std::map<std::wstring, int> kinds;
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, block), Acad::eOk);
    if (ms == nullptr)
        return kinds;
    // The kind is taken from the id's class, without opening each entity.
    for (const AcDbObjectId& id : ms->entityIds())
        ++kinds[id.objectClass()->dxfName()];
    ms->close();
    return kinds;
}

std::map<std::wstring, int> modelSpaceKinds(AcDbDatabase& db)
{
    return blockKinds(db.modelSpaceId());
}

// A drawing's text as a program that keeps no handles writes it: no record has a handle of its
// own (the header's handle seed stays).
// How many records each of a drawing's nine tables holds, in the order the ids are asked; a
// table the drawing lacks holds none.
std::vector<std::size_t> tableSizes(AcDbDatabase& db)
{
    std::vector<std::size_t> sizes;
    // The order of this list fixes the order of the result, so two drawings compare table by
    // table.
    for (const AcDbObjectId id : {db.blockTableId(), db.layerTableId(), db.linetypeTableId(), db.textStyleTableId(),
                                  db.dimStyleTableId(), db.regAppTableId(), db.UCSTableId(), db.viewTableId(),
                                  db.viewportTableId()}) {
        const auto* table = AcDbSymbolTable::cast(AcDbDatabase::peek(id));
        sizes.push_back(table != nullptr ? table->recordIds().size() : 0);
    }
    return sizes;
}

// Everything before the TABLES section, the header with its handle seed included, is kept byte for
// byte. After that, lines are read as code and value pairs, and a pair with code 5 or 105 (105 is
// the dimension style's handle code) is dropped. Worked: "  5\n1A\n  8\n0\n" becomes "  8\n0\n".
// The text must hold a TABLES section with code and value lines alternating.
std::string withoutOwnHandles(const std::string& dxf)
{
    const std::size_t tables = dxf.find("  0\nSECTION\n  2\nTABLES\n");
    std::string out = dxf.substr(0, tables);
    std::istringstream in(dxf.substr(tables));
    std::string code, value;
    // A code line left without a value ends the loop and is dropped.
    while (std::getline(in, code) && std::getline(in, value))
        if (code != "  5" && code != "105")
            out += code + "\n" + value + "\n";
    return out;
}

// Handles go to the checker as hexadecimal text, so both sides name objects the same way.
std::string hex(const AcDbObjectId& id)
{
    return id.handle().hex();
}

// Generic over the table type through a pointer to the database's getter, e.g.
// &AcDbDatabase::getLayerTable. The name is set before add, and both record and table are closed
// before the new id is returned.
template <class Table, class Record>
AcDbObjectId addRecord(
    AcDbDatabase* db, Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode), Record* rec, const ACHAR* name)
{
    Table* table = nullptr;
    EXPECT_EQ((db->*get)(table, AcDb::kForWrite), Acad::eOk);
    rec->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
    table->close();
    return id;
}

// What a test checks in the saved file beyond the audit.
struct Expectations {
    // Name under which the group is stored in the group dictionary.
    std::string groupName;
    // Member ids in the order appended, passed to the checker as comma-separated handles.
    std::vector<AcDbObjectId> groupMembers;
    // Ids in the bottom-to-top order the sort table must give.
    std::vector<AcDbObjectId> drawOrder;
    // Texts some dimension's block must show, and hatch patterns that must carry their lines.
    std::vector<std::string> dimensionTexts;
    // Hatch pattern names passed to the checker with --pattern.
    std::vector<std::string> patterns;
};

class DxfTest : public DbTest {
protected:
    // One folder per process id, so test processes running side by side keep their files apart. It
    // is created on every call and removed in TearDown.
    std::filesystem::path outDir()
    {
        const auto dir = std::filesystem::temp_directory_path() / ("corbel_db_dxf_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }
    // The text of the drawing make_escaped_text_dxf.py writes, empty when it cannot.
    std::string escapedDrawing()
    {
        // The script's exit status decides: non-zero gives an empty string, which the callers
        // assert against.
        const auto escaped = outDir() / "escaped.dxf";
        const std::string make = std::string(CORBEL_PYTHON3) + " " + CORBEL_TEST_DATA + "/make_escaped_text_dxf.py '"
            + escaped.string() + "'";
        return std::system(make.c_str()) == 0 ? readFile(escaped) : std::string();
    }
    // Builds the same per-process path instead of calling outDir, which would create the folder
    // only to remove it.
    void TearDown() override
    {
        std::filesystem::remove_all(
            std::filesystem::temp_directory_path() / ("corbel_db_dxf_" + std::to_string(::getpid())));
        DbTest::TearDown();
    }

    // The entity must be new and unowned. It is closed before the block, and the returned id stays
    // valid after both are closed.
    AcDbObjectId append(AcDbEntity* ent, AcDbObjectId block)
    {
        AcDbBlockTableRecord* rec = nullptr;
        EXPECT_EQ(acdbOpenObject(rec, block, AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(rec->appendAcDbEntity(id, ent), Acad::eOk);
        ent->close();
        rec->close();
        return id;
    }

    // A drawing with every table, every entity kind, a named block and an external
    // reference, a group, draw order, extended data and dimension overrides.
    Expectations buildFullDrawing()
    {
        // Built in the fixture's database. Later tests look for its fixed names and values after a
        // read: the layer name, LTSCALE 4, PDMODE 35, the group name and the text style SONG.
        Expectations ex;
        AcDbDatabase* d = db.get();
        // Linetypes are loaded by name from acadiso.lin. CENTER goes to the layer and HIDDEN to
        // the first line; no entity here uses PHANTOM2, which is saved only as a table record.
        EXPECT_EQ(d->loadLineTypeFile(L"CENTER", L"acadiso.lin"), Acad::eOk);
        EXPECT_EQ(d->loadLineTypeFile(L"HIDDEN", L"acadiso.lin"), Acad::eOk);
        EXPECT_EQ(d->loadLineTypeFile(L"PHANTOM2", L"acadiso.lin"), Acad::eOk);

        auto* layer = new AcDbLayerTableRecord();
        AcCmColor red;
        red.setColorIndex(1);
        layer->setColor(red);
        layer->setLinetypeObjectId(d->symbolId(d->linetypeTableId(), L"CENTER"));
        layer->setLineWeight(AcDb::kLnWt025);
        const AcDbObjectId centreLayer = addRecord(d, &AcDbDatabase::getLayerTable, layer, L"01-中心线");
        // Defpoints is off, locked and unplottable, so all three flags must survive saving.
        auto* offLayer = new AcDbLayerTableRecord();
        offLayer->setIsOff(true);
        offLayer->setIsLocked(true);
        offLayer->setIsPlottable(false);
        addRecord(d, &AcDbDatabase::getLayerTable, offLayer, L"Defpoints");

        // An SHX style with a big font and width factor 0.7, used by the text and the dimension
        // style. The TrueType style's typeface is read back by
        // ReadDrawingKeepsObjectsAndReferences; its size is 3.5 and its oblique angle 15 degrees
        // in radians.
        auto* shx = new AcDbTextStyleTableRecord();
        shx->setFileName(L"fsdb_e.shx");
        shx->setBigFontFileName(L"fsdb.shx");
        shx->setXScale(0.7);
        const AcDbObjectId shxStyle = addRecord(d, &AcDbDatabase::getTextStyleTable, shx, L"HZ");
        auto* ttf = new AcDbTextStyleTableRecord();
        ttf->setFont(L"宋体", false, false, 134, 2);
        ttf->setTextSize(3.5);
        ttf->setObliquingAngle(15.0 * std::numbers::pi / 180.0);
        addRecord(d, &AcDbDatabase::getTextStyleTable, ttf, L"SONG");

        // A filled triangle with its tip at the origin, pointing along +x. It serves as both end
        // blocks of DIM50 and as one DIMBLK override.
        auto* arrow = new AcDbBlockTableRecord();
        const AcDbObjectId arrowBlock = addRecord(d, &AcDbDatabase::getBlockTable, arrow, L"MavArrows");
        append(new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, 0.2, 0), AcGePoint3d(-1, -0.2, 0)), arrowBlock);
        // DIM50 turns on DIMSAH so the two end blocks apply, with DIMDEC 0 and DIMZIN 8. It then
        // becomes the drawing's current dimension style.
        auto* dimStyle = new AcDbDimStyleTableRecord();
        dimStyle->setDimasz(2.5);
        dimStyle->setDimtxt(3.0);
        dimStyle->setDimdec(0);
        dimStyle->setDimtxsty(shxStyle);
        dimStyle->setDimsah(true);
        dimStyle->setDimblk1(arrowBlock);
        dimStyle->setDimblk2(arrowBlock);
        dimStyle->setDimdsep(L'.');
        dimStyle->setDimzin(8);
        const AcDbObjectId dimStyleId = addRecord(d, &AcDbDatabase::getDimStyleTable, dimStyle, L"DIM50");
        EXPECT_EQ(d->setDimstyle(dimStyleId), Acad::eOk);
        addRecord(d, &AcDbDatabase::getRegAppTable, new AcDbRegAppTableRecord(), L"Mav_ROAD");
        auto* ucs = new AcDbUCSTableRecord();
        ucs->setOrigin(AcGePoint3d(100, 0, 0));
        addRecord(d, &AcDbDatabase::getUCSTable, ucs, L"SECTION");
        auto* view = new AcDbViewTableRecord();
        view->setCenterPoint(AcGePoint2d(200, 100));
        view->setHeight(300);
        view->setWidth(420);
        addRecord(d, &AcDbDatabase::getViewTable, view, L"SHEET1");

        // A block with a path name is an external reference. It stays empty and is inserted at the
        // origin below.
        auto* xref = new AcDbBlockTableRecord();
        xref->setPathName(L"/drawings/tk.dxf");
        const AcDbObjectId xrefBlock = addRecord(d, &AcDbDatabase::getBlockTable, xref, L"TK");
        // WELD has base point (1, 1), a comment and two entities. It is inserted below at scale 2
        // and rotation 0.5 radians.
        auto* named = new AcDbBlockTableRecord();
        named->setOrigin(AcGePoint3d(1, 1, 0));
        named->setComments(L"焊缝");
        const AcDbObjectId weldBlock = addRecord(d, &AcDbDatabase::getBlockTable, named, L"WELD");
        append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0)), weldBlock);
        append(new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 1.0), weldBlock);

        const AcDbObjectId ms = d->modelSpaceId();
        // Its handle is the first group member, which ReadDrawingKeepsObjectsAndReferences looks
        // up. It is the only entity with HIDDEN, the linetype CheckerRejectsAFaultyFile rewrites.
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
        line->setLayer(centreLayer);
        line->setLinetype(L"HIDDEN");
        line->setLinetypeScale(2.0);
        line->setLineWeight(AcDb::kLnWt050);
        const AcDbObjectId lineId = append(line, ms);
        // True colour 10, 20, 30 and invisibility are each written as groups of their own. The
        // draw order below moves this line to the bottom.
        auto* colored = new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(1000, 10, 0));
        AcCmColor truecolor;
        truecolor.setRGB(10, 20, 30);
        colored->setColor(truecolor);
        colored->setVisibility(AcDb::kInvisible);
        const AcDbObjectId coloredId = append(colored, ms);
        const AcDbObjectId arcId = append(new AcDbArc(AcGePoint3d(0, 0, 0), 50.0, 0.0, std::numbers::pi / 2), ms);
        const AcDbObjectId circleId = append(new AcDbCircle(AcGePoint3d(200, 0, 0), AcGeVector3d::kZAxis, 25.0), ms);
        append(new AcDbEllipse(AcGePoint3d(300, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(40, 0, 0), 0.5), ms);
        // A cubic spline needs 4 + 3 + 1 = 8 knots for 4 control points. Repeating 0 and 1 four
        // times each clamps it to its end points. It has no fit points.
        AcGePoint3dArray ctrl;
        for (int i = 0; i < 4; ++i)
            ctrl.append(AcGePoint3d(400 + 10 * i, (i % 2) * 10.0, 0));
        AcGeDoubleArray knots;
        for (double k : { 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0 })
            knots.append(k);
        append(new AcDbSpline(3, false, false, false, ctrl, knots, AcGeDoubleArray()), ms);
        // The xline gets a base point and a direction; the ray gets only a base point.
        auto* xline = new AcDbXline();
        xline->setBasePoint(AcGePoint3d(0, 500, 0));
        xline->setUnitDir(AcGeVector3d(1, 1, 0));
        append(xline, ms);
        auto* ray = new AcDbRay();
        ray->setBasePoint(AcGePoint3d(0, 600, 0));
        append(ray, ms);
        append(new AcDbPoint(AcGePoint3d(5, 5, 0)), ms);
        // The bulge 0.5 on vertex 1 makes the segment from (100, 100) to (100, 200) an arc. The
        // closed polyline later bounds the ANSI31 hatch.
        auto* pline = new AcDbPolyline();
        pline->addVertexAt(0, AcGePoint2d(0, 100));
        pline->addVertexAt(1, AcGePoint2d(100, 100), 0.5);
        pline->addVertexAt(2, AcGePoint2d(100, 200));
        pline->setClosed(true);
        const AcDbObjectId plineId = append(pline, ms);
        auto* widePline = new AcDbPolyline();
        // The first segment has start width 1 and end width 2, with linetype generation on.
        widePline->addVertexAt(0, AcGePoint2d(0, 300), 0.0, 1.0, 2.0);
        widePline->addVertexAt(1, AcGePoint2d(50, 300));
        widePline->setPlinegen(true);
        append(widePline, ms);
        AcGePoint3dArray pts;
        pts.append(AcGePoint3d(0, 400, 0));
        pts.append(AcGePoint3d(50, 450, 0));
        pts.append(AcGePoint3d(100, 400, 0));
        // The 2-D polyline is closed. The same points, the last raised to z 30, then make the 3-D
        // polyline.
        append(new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 0.0, true), ms);
        pts.last().z = 30.0;
        append(new AcDb3dPolyline(AcDb::k3dSimplePoly, pts), ms);
        append(
            new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)), ms);
        // Height 5 and rotation 0.1. Middle alignment places the text by its alignment point (30,
        // 22).
        auto* text = new AcDbText(AcGePoint3d(10, 20, 0), L"盖梁钢筋图 1:50", shxStyle, 5.0, 0.1);
        text->setHorizontalMode(AcDb::kTextMid);
        text->setVerticalMode(AcDb::kTextVertMid);
        text->setAlignmentPoint(AcGePoint3d(30, 22, 0));
        text->setWidthFactor(0.7);
        const AcDbObjectId textId = append(text, ms);
        auto* mtext = new AcDbMText();
        mtext->setLocation(AcGePoint3d(0, 800, 0));
        // 60 paragraphs of four characters each follow the height and stacking codes. That is past
        // the 250 characters one DXF text group holds, so the contents are written and read in
        // pieces.
        std::wstring longText = L"\\H0.7x;\\S3^;";
        for (int i = 0; i < 60; ++i)
            longText += L"钢筋直径\\P";
        mtext->setContents(longText.c_str());
        mtext->setAttachment(AcDbMText::kMiddleCenter);
        mtext->setWidth(200.0);
        append(mtext, ms);
        // The solid hatch is appended first and gets its loop afterwards, through a fresh write
        // open. The ANSI31 hatch gets its loops before it is appended, so both ways of building an
        // associative hatch are saved.
        auto* hatch = new AcDbHatch();
        hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
        hatch->setAssociative(true);
        append(hatch, ms);
        AcDbHatch* openHatch = nullptr;
        EXPECT_EQ(acdbOpenObject(openHatch, hatch->objectId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectIdArray loop;
        loop.append(circleId);
        EXPECT_EQ(openHatch->appendLoop(AcDbHatch::kExternal, loop), Acad::eOk);
        openHatch->close();
        auto* pattern = new AcDbHatch();
        pattern->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
        pattern->setPatternScale(2.0);
        pattern->setAssociative(true);
        AcDbObjectIdArray plineLoop;
        plineLoop.append(plineId);
        pattern->appendLoop(AcDbHatch::kExternal, plineLoop);
        // The second loop is built from the line and the arc, edge by edge.
        AcDbObjectIdArray edgeLoop;
        edgeLoop.append(lineId);
        edgeLoop.append(arcId);
        pattern->appendLoop(AcDbHatch::kDefault, edgeLoop);
        append(pattern, ms);
        auto* insert = new AcDbBlockReference(AcGePoint3d(500, 500, 0), weldBlock);
        insert->setScaleFactors(AcGeScale3d(2.0, 2.0, 1.0));
        insert->setRotation(0.5);
        append(insert, ms);
        append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), xrefBlock), ms);
        append(new AcDbRegion(), ms);
        // A region bounded by curves, as the drawing code makes them.
        AcDbLine regionBase(AcGePoint3d(600, 0, 0), AcGePoint3d(700, 0, 0));
        AcDbArc regionTop(AcGePoint3d(650, 0, 0), 50.0, 0.0, std::numbers::pi);
        AcDbVoidPtrArray regionCurves, regions;
        regionCurves.append(&regionBase);
        regionCurves.append(&regionTop);
        EXPECT_EQ(AcDbRegion::createFromCurves(regionCurves, regions), Acad::eOk);
        EXPECT_EQ(regions.length(), 1);
        for (int i = 0; i < regions.length(); ++i)
            append(static_cast<AcDbEntity*>(regions[i]), ms);
        // The checker must find this pattern's lines in the saved hatch.
        ex.patterns.push_back("ANSI31");

        // A 20 by 20 frame at the origin, with a clip polygon spanning x from -0.5 to 0.5 and y
        // from -0.5 to 0. It is transparent and hidden, and is moved to the top of the draw order
        // below.
        auto* wipeout = new AcDbWipeout();
        wipeout->setOrientation(AcGePoint3d(0, 0, 0), AcGeVector3d(20, 0, 0), AcGeVector3d(0, 20, 0));
        AcGePoint2dArray clip;
        for (auto [x, y] : { std::pair { -0.5, -0.5 }, { 0.5, -0.5 }, { 0.5, 0.0 }, { -0.5, 0.0 } })
            clip.append(AcGePoint2d(x, y));
        wipeout->setClipBoundary(AcDbRasterImage::kPoly, clip);
        wipeout->setDisplayOpt(AcDbRasterImage::kTransparent, true);
        wipeout->setDisplayOpt(AcDbRasterImage::kShow, false);
        const AcDbObjectId wipeoutId = append(wipeout, ms);

        // Worked: 100 long times DIMLFAC 2 is 200. DIM50's DIMDEC 0 gives "200", DIMPOST "<>mm"
        // gives "200mm", and "{\W0.7;<>}" wraps it into the expected text. These three overrides
        // are the codes checked after reading.
        auto* rotated = new AcDbRotatedDimension(
            0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(50, -20, 0), L"{\\W0.7;<>}", dimStyleId);
        rotated->setDimlfac(2.0);
        rotated->setDimblk(arrowBlock);
        rotated->setDimpost(L"<>mm");
        const AcDbObjectId rotatedId = append(rotated, ms);
        ex.dimensionTexts.push_back("{\\W0.7;200mm}");
        // Text above the line, moved by the user with a leader, one arrow from a block.
        auto* moved = new AcDbAlignedDimension(
            AcGePoint3d(0, 200, 0), AcGePoint3d(80, 200, 0), AcGePoint3d(0, 230, 0), L"L=<>", dimStyleId);
        moved->setDimtad(1);
        moved->setDimtmove(1);
        moved->setDimblk2(AcDbObjectId::kNull);
        moved->setTextPosition(AcGePoint3d(120, 260, 0));
        append(moved, ms);
        ex.dimensionTexts.push_back("L=80");
        // The remaining dimensions take no overrides. The diametric one's "%%c<>" places a code
        // before the value.
        append(new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0), AcGePoint3d(-20, 50, 0)), ms);
        append(new AcDbRadialDimension(AcGePoint3d(200, 0, 0), AcGePoint3d(225, 0, 0), 10.0), ms);
        append(new AcDbDiametricDimension(AcGePoint3d(175, 0, 0), AcGePoint3d(225, 0, 0), 10.0, L"%%c<>"), ms);
        append(new AcDb2LineAngularDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0),
                   AcGePoint3d(0, 10, 0), AcGePoint3d(7, 7, 0)),
            ms);
        append(new AcDb3PointAngularDimension(
                   AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), AcGePoint3d(7, 7, 0)),
            ms);
        // The only paper-space entity. The handle tests compare paper space against it.
        append(new AcDbText(AcGePoint3d(0, 0, 0), L"图纸空间"), d->paperSpaceId());

        // Extended data as the utility library writes it.
        EXPECT_EQ(acdbRegApp(L"Mav_ROAD"), 1);
        AcDbEntity* ent = nullptr;
        EXPECT_EQ(acdbOpenAcDbEntity(ent, lineId, AcDb::kForWrite), Acad::eOk);
        // The list holds the application name, a string, a real, and in braces a 16-bit and a
        // 32-bit integer, a point and the text entity's handle. The trailing 0 ends the argument
        // list. The handle ties the line to the text, so reading must keep handles.
        const ads_point p = { 1, 2, 3 };
        const std::wstring textHandle = Utf8ToWideLossy(hex(textId));
        resbuf* xd = acutBuildList(1001, L"Mav_ROAD", 1000, L"N1", 1040, 2.5, 1002, L"{", 1070, 3, 1071, 100000, 1010,
            p, 1005, textHandle.c_str(), 1002, L"}", 0);
        EXPECT_EQ(ent->setXData(xd), Acad::eOk);
        // The built list is released once it is set.
        acutRelRb(xd);
        ent->close();

        // A group as the drawing classes make one.
        AcDbDictionary* groups = nullptr;
        EXPECT_EQ(d->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
        // Empty description, selectable. Its name is the dictionary key, and its members are the
        // line, arc and text in that order.
        auto* group = new AcDbGroup(L"", true);
        AcDbObjectId groupId;
        ex.groupName = "CAPGROUP_1765300000_42";
        EXPECT_EQ(groups->setAt(L"CAPGROUP_1765300000_42", group, groupId), Acad::eOk);
        for (const AcDbObjectId& id : { lineId, arcId, textId }) {
            EXPECT_EQ(group->append(id), Acad::eOk);
            ex.groupMembers.push_back(id);
        }
        group->close();
        groups->close();

        // Draw order: the mask on top, then the dimension above it.
        AcDbBlockTableRecord* msRec = nullptr;
        EXPECT_EQ(acdbOpenObject(msRec, ms, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(msRec->createExtensionDictionary(), Acad::eOk);
        AcDbDictionary* xdict = nullptr;
        EXPECT_EQ(acdbOpenObject(xdict, msRec->extensionDictionary(), AcDb::kForWrite), Acad::eOk);
        msRec->close();
        auto* sortents = new AcDbSortentsTable();
        AcDbObjectId sortId;
        EXPECT_EQ(xdict->setAt(L"ACAD_SORTENTS", sortents, sortId), Acad::eOk);
        xdict->close();
        sortents->setBlockId(ms);
        // Worked: the wipeout goes to the top, the rotated dimension just above it, and the
        // coloured line to the bottom. Bottom to top that gives coloured line, line, wipeout,
        // dimension; the line, never moved, stays between them.
        AcDbObjectIdArray top;
        top.append(wipeoutId);
        EXPECT_EQ(sortents->moveToTop(top), Acad::eOk);
        AcDbObjectIdArray dim;
        dim.append(rotatedId);
        EXPECT_EQ(sortents->moveAbove(dim, wipeoutId), Acad::eOk);
        AcDbObjectIdArray bottom;
        bottom.append(coloredId);
        EXPECT_EQ(sortents->moveToBottom(bottom), Acad::eOk);
        sortents->close();
        ex.drawOrder = { coloredId, lineId, wipeoutId, rotatedId };

        // An erased entity is left out of the file.
        auto* gone = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1));
        const AcDbObjectId goneId = append(gone, ms);
        EXPECT_EQ(acdbOpenAcDbEntity(ent, goneId, AcDb::kForWrite), Acad::eOk);
        ent->erase();
        ent->close();
        // Header values read back by ReadDrawingKeepsObjectsAndReferences. CLAYER makes the
        // centre-line layer current.
        d->setLtscale(4.0);
        d->setPdmode(35);
        d->setClayer(centreLayer);
        return ex;
    }

    // Runs the independent checker; its output goes to the test log.
    int audit(const std::filesystem::path& file, const Expectations& ex)
    {
        // Handles are joined with commas and no spaces, as one shell word each.
        std::string members, order;
        for (const AcDbObjectId& id : ex.groupMembers)
            members += (members.empty() ? "" : ",") + hex(id);
        for (const AcDbObjectId& id : ex.drawOrder)
            order += (order.empty() ? "" : ",") + hex(id);
        // One command for the Python checker: the kinds it must find, the group as name=handles,
        // the sort order bottom to top, each expected dimension text and each pattern. Paths go in
        // single quotes. The status of system comes back, so 0 means the check passed.
        std::string cmd = std::string(CORBEL_PYTHON3) + " " + CORBEL_TEST_DATA + "/audit_dxf.py '" + file.string()
            + "' --types LINE,ARC,CIRCLE,ELLIPSE,SPLINE,XLINE,RAY,POINT,LWPOLYLINE,POLYLINE,SOLID,"
            + "TEXT,MTEXT,HATCH,INSERT,REGION,WIPEOUT,DIMENSION" + " --group " + ex.groupName + "=" + members
            + " --sortents " + order;
        for (const std::string& t : ex.dimensionTexts)
            cmd += " --dimtext '" + t + "'";
        for (const std::string& p : ex.patterns)
            cmd += " --pattern " + p;
        return std::system(cmd.c_str());
    }
};

} // namespace

TEST_F(DxfTest, SavedDrawingPassesTheIndependentAudit)
{
    const Expectations ex = buildFullDrawing();
    const auto file = outDir() / "full.dxf";
    // Saving to a .dxf path writes DXF text, which the checker then reads.
    ASSERT_EQ(db->saveAs(file.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(audit(file, ex), 0);
}

TEST_F(DxfTest, SaveReadSaveGivesTheSameFile)
{
    buildFullDrawing();
    // The text is taken from memory before saving and compared with the same drawing read back
    // from the file. Sizes are compared first, so a difference in length shows on its own.
    const std::string first = db->dxfText();
    const auto file = outDir() / "first.dxf";
    ASSERT_EQ(db->saveAs(file.wstring().c_str()), Acad::eOk);
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(file.wstring().c_str()), Acad::eOk);
    const std::string second = read.dxfText();
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
    // On a difference, prints 200 bytes of each text starting 80 bytes before the first differing
    // byte.
    if (first != second) {
        std::size_t i = 0;
        while (i < first.size() && i < second.size() && first[i] == second[i])
            ++i;
        ADD_FAILURE() << "first difference at byte " << i << ":\n"
                      << first.substr(i > 80 ? i - 80 : 0, 200) << "\n----\n"
                      << second.substr(i > 80 ? i - 80 : 0, 200);
    }
}

TEST_F(DxfTest, ReadDrawingKeepsObjectsAndReferences)
{
    const Expectations ex = buildFullDrawing();
    AcDbDatabase read(false);
    // Read straight from the text in memory, with no file involved.
    ASSERT_EQ(read.dxfInText(db->dxfText()), Acad::eOk);
    // Handles survive, so an id found by handle names the same object.
    AcDbObjectId line;
    // groupMembers[0] is the line, so its handle must name the same line in the new database.
    ASSERT_EQ(read.getAcDbObjectId(line, false, ex.groupMembers[0].handle()), Acad::eOk);
    AcDbLine* pLine = nullptr;
    ASSERT_EQ(acdbOpenObject(pLine, line), Acad::eOk);
    EXPECT_EQ(pLine->endPoint(), AcGePoint3d(1000, 0, 0));
    EXPECT_EQ(AcDbDatabase::symbolName(pLine->layerId()), L"01-中心线");
    EXPECT_EQ(AcDbDatabase::symbolName(pLine->linetypeId()), L"HIDDEN");
    EXPECT_DOUBLE_EQ(pLine->linetypeScale(), 2.0);
    // The first buffer is the application name, so rbnext is "N1" and the one after it 2.5.
    resbuf* xd = pLine->xData(L"Mav_ROAD");
    ASSERT_NE(xd, nullptr);
    EXPECT_STREQ(xd->rbnext->resval.rstring, L"N1");
    EXPECT_DOUBLE_EQ(xd->rbnext->rbnext->resval.rreal, 2.5);
    acutRelRb(xd);
    pLine->close();
    EXPECT_EQ(AcDbDatabase::symbolName(read.clayer()), L"01-中心线");
    EXPECT_DOUBLE_EQ(read.ltscale(), 4.0);
    EXPECT_EQ(read.pdmode(), 35);
    // The handle seed matches the original's.
    EXPECT_EQ(read.handseed(), db->handseed());

    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(read.getGroupDictionary(groups), Acad::eOk);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(groups->getAt(L"CAPGROUP_1765300000_42", obj, AcDb::kForRead), Acad::eOk);
    AcDbGroup* group = AcDbGroup::cast(obj);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->numEntities(), 3u);
    group->close();
    groups->close();

    AcDbTextStyleTableRecord* song = nullptr;
    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(read.getTextStyleTable(styles), Acad::eOk);
    ASSERT_EQ(styles->getAt(L"SONG", song, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(song->typeface(), L"宋体");
    song->close();
    styles->close();

    // The dimension keeps its style and its overrides.
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, read.modelSpaceId()), Acad::eOk);
    int dims = 0;
    for (const AcDbObjectId& id : ms->entityIds()) {
        // Aligned dimensions are a different class and do not cast, so only the one rotated
        // dimension is checked.
        auto* dim = AcDbRotatedDimension::cast(AcDbDatabase::peek(id));
        if (dim == nullptr)
            continue;
        ++dims;
        EXPECT_EQ(AcDbDatabase::symbolName(dim->dimensionStyle()), L"DIM50");
        EXPECT_DOUBLE_EQ(dim->dimlfac(), 2.0);
        // DIMASZ comes from DIM50, not from an override.
        EXPECT_DOUBLE_EQ(dim->dimasz(), 2.5);
        EXPECT_EQ(dim->dimensionTextString(), L"{\\W0.7;<>}");
        // Only the three overrides set on this dimension come back: DIMPOST (3), DIMLFAC (144) and
        // DIMBLK (342). DIMASZ, from the style, is not among them.
        EXPECT_EQ(dim->overriddenCodes(), (std::set<int> { 3, 144, 342 }));
    }
    EXPECT_EQ(dims, 1);
    ms->close();
}

TEST_F(DxfTest, FailedSaveKeepsTheOldFile)
{
    // A first save of a one-line drawing makes the file that must be kept.
    addToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    const auto dir = outDir();
    const auto file = dir / "kept.dxf";
    ASSERT_EQ(db->saveAs(file.wstring().c_str()), Acad::eOk);
    const std::string before = readFile(file);

    // Make the drawing larger than the files this process may write: the write fails.
    for (int i = 0; i < 200; ++i)
        addToModelSpace(new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0)));
    // RLIMIT_FSIZE caps files at the old file's size plus 100 bytes, below what the 201 lines
    // need. SIGXFSZ is ignored, so a write past the cap fails with an error instead of ending the
    // process.
    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = before.size() + 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Acad::ErrorStatus es = db->saveAs(file.wstring().c_str());
    // Limit and handler are restored before any expectation, so a failing check cannot leave later
    // writes capped.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_NE(es, Acad::eOk);
    EXPECT_EQ(readFile(file), before);
    // No temporary file is left behind.
    int files = 0;
    // Every entry of the folder is counted: kept.dxf alone gives 1, a leftover temporary file
    // would make 2.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1);

    // A missing folder and a path that is a folder both fail, and the folder itself stays.
    EXPECT_NE(db->saveAs((dir / "no such folder" / "x.dxf").wstring().c_str()), Acad::eOk);
    EXPECT_NE(db->saveAs(dir.wstring().c_str()), Acad::eOk);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST_F(DxfTest, DrawingReadFromFileIsInsertedAsABlock)
{
    // The title block drawing: its own layer, a layer both drawings have, a dimension
    // (with its anonymous block) and a 2-D polyline with vertices.
    AcDbDatabase title;
    // TK-FRAME and the shared layer are both blue, index 5; the target's layer of the shared name
    // is red.
    auto* frame = new AcDbLayerTableRecord();
    AcCmColor blue;
    blue.setColorIndex(5);
    frame->setColor(blue);
    const AcDbObjectId frameLayer = addRecord(&title, &AcDbDatabase::getLayerTable, frame, L"TK-FRAME");
    addRecord(&title, &AcDbDatabase::getBlockTable, new AcDbBlockTableRecord(), L"LOGO");
    auto* shared = new AcDbLayerTableRecord();
    shared->setColor(blue);
    addRecord(&title, &AcDbDatabase::getLayerTable, shared, L"01-中心线");
    auto* border = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(420, 0, 0));
    // Not yet in a database, the entity names layers of the working one; an id names any.
    EXPECT_EQ(border->setLayer(L"TK-FRAME"), Acad::eKeyNotFound);
    EXPECT_EQ(border->setLayer(frameLayer), Acad::eOk);
    addToModelSpace(border, &title);
    addToModelSpace(
        new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(420, 0, 0), AcGePoint3d(210, -10, 0)), &title);
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(0, 297, 0));
    addToModelSpace(new AcDb2dPolyline(AcDb::k2dSimplePoly, pts), &title);
    const auto file = outDir() / "tk.dxf";
    ASSERT_EQ(title.saveAs(file.wstring().c_str()), Acad::eOk);

    // The drawing being made already has a dimension (so a "*D1" block) and the shared layer.
    const Expectations ex = buildFullDrawing();
    AcDbDatabase source(false);
    ASSERT_EQ(source.readDwgFile(file.wstring().c_str()), Acad::eOk);
    AcDbObjectId tk;
    // LOGO already names a block of the source drawing, so inserting under that name gives
    // eSelfReference.
    EXPECT_EQ(db->insert(tk, L"LOGO", &source), Acad::eSelfReference);
    ASSERT_EQ(db->insert(tk, L"TK-SHEET", &source), Acad::eOk);
    auto* block = AcDbBlockTableRecord::cast(AcDbDatabase::peek(tk));
    ASSERT_NE(block, nullptr);
    // The block holds the three entities in the order they were added: line, dimension, polyline.
    // The polyline's vertices are not among them.
    ASSERT_EQ(block->entityIds().size(), 3u);
    auto* line = AcDbLine::cast(AcDbDatabase::peek(block->entityIds()[0]));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ownerId(), tk);
    EXPECT_EQ(AcDbDatabase::symbolName(line->layerId()), L"TK-FRAME");
    // The layer id belongs to the target database, so TK-FRAME came over with the line.
    EXPECT_EQ(line->layerId().database(), db.get());
    // A layer of the same name stays as the target drawing has it.
    AcDbLayerTableRecord* sharedLayer = nullptr;
    ASSERT_EQ(acdbOpenObject(sharedLayer, db->symbolId(db->layerTableId(), L"01-中心线")), Acad::eOk);
    // Index 1 is the red set in buildFullDrawing, not the source's 5.
    EXPECT_EQ(sharedLayer->color().colorIndex(), 1);
    sharedLayer->close();
    // The copied dimension has a block of its own, renamed clear of the target's.
    auto* dim = AcDbDimension::cast(AcDbDatabase::peek(block->entityIds()[1]));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->dimBlockId().database(), db.get());
    EXPECT_NE(AcDbDatabase::symbolName(dim->dimBlockId()), L"*D1");
    auto* poly = AcDb2dPolyline::cast(AcDbDatabase::peek(block->entityIds()[2]));
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->vertexObjects().size(), 2u);
    // The copied vertex is owned by the copied polyline.
    EXPECT_EQ(poly->vertexObjects()[0]->ownerId(), poly->objectId());

    // With the new block inserted, the saved file must pass the same audit as the full drawing.
    append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), tk), db->modelSpaceId());
    const auto saved = outDir() / "with_tk.dxf";
    ASSERT_EQ(db->saveAs(saved.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(audit(saved, ex), 0);
}

TEST_F(DxfTest, CheckerRejectsAFaultyFile)
{
    // A fault our reader would not notice but a drawing must not have: an entity naming a
    // linetype the drawing lacks. The independent check must refuse it.
    const Expectations ex = buildFullDrawing();
    std::string text = db->dxfText();
    // Group code 6 carries the linetype name. The search starts at ENTITIES, which leaves the
    // linetype table alone and finds the first line, the only HIDDEN entity.
    const std::string from = "  6\nHIDDEN\n";
    const std::size_t at = text.find(from, text.find("ENTITIES"));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "  6\nNO_SUCH_LINETYPE\n");
    const auto file = outDir() / "faulty.dxf";
    std::ofstream(file, std::ios::binary) << text;
    // The checker alone must refuse the file; the reader is not asked.
    EXPECT_NE(audit(file, ex), 0);
}

TEST_F(DxfTest, DrawingMadeByAnotherProgramReadsAndSavesClean)
{
    const auto foreign = outDir() / "foreign.dxf";
    const std::string make
        = std::string(CORBEL_PYTHON3) + " " + CORBEL_TEST_DATA + "/make_foreign_dxf.py '" + foreign.string() + "'";
    // The script writes the foreign drawing; a non-zero exit stops the test.
    ASSERT_EQ(std::system(make.c_str()), 0);
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(foreign.wstring().c_str()), Acad::eOk);
    std::map<std::wstring, int> kinds;
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, read.modelSpaceId()), Acad::eOk);
    // Counted by class name here, so LWPOLYLINE shows as AcDbPolyline.
    for (const AcDbObjectId& id : ms->entityIds())
        ++kinds[id.objectClass()->name()];
    ms->close();
    EXPECT_EQ(kinds[L"AcDbPolyline"], 1);
    EXPECT_EQ(kinds[L"AcDbLine"], 1);
    EXPECT_EQ(kinds[L"AcDbText"], 1);
    EXPECT_EQ(kinds[L"AcDbMText"], 1);
    EXPECT_EQ(kinds[L"AcDbBlockReference"], 1);
    EXPECT_EQ(kinds[L"AcDbArc"], 1);
    EXPECT_EQ(kinds[L"AcDbRotatedDimension"], 1);
    AcDbLayerTableRecord* frame = nullptr;
    ASSERT_EQ(acdbOpenObject(frame, read.symbolId(read.layerTableId(), L"TK-FRAME")), Acad::eOk);
    // The layer's linetype is resolved to the DASHED record.
    EXPECT_EQ(AcDbDatabase::symbolName(frame->linetypeObjectId()), L"DASHED");
    frame->close();

    // What we read, we save clean.
    const auto saved = outDir() / "foreign_saved.dxf";
    ASSERT_EQ(read.saveAs(saved.wstring().c_str()), Acad::eOk);
    // The saved file is audited only for the seven kinds it holds, with no group, order, text or
    // pattern checks.
    const std::string cmd = std::string(CORBEL_PYTHON3) + " " + CORBEL_TEST_DATA + "/audit_dxf.py '" + saved.string()
        + "' --types LWPOLYLINE,LINE,TEXT,MTEXT,INSERT,ARC,DIMENSION";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST_F(DxfTest, ModesOutsideTheirRangeReadAsTheDefaults)
{
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"N1");
    // Centre and top are written as 1 under code 72 and 3 under code 73, the values the loop below
    // replaces.
    text->setHorizontalMode(AcDb::kTextCenter);
    text->setVerticalMode(AcDb::kTextTop);
    text->setAlignmentPoint(AcGePoint3d(5, 5, 0));
    const AcDbObjectId id = addToModelSpace(text);
    std::string dxf = db->dxfText();
    // A damaged file: the text's modes are numbers no mode has.
    for (const char* mode : {" 72\n     1\n", " 73\n     3\n"}) {
        const std::size_t at = dxf.find(mode);
        ASSERT_NE(at, std::string::npos) << mode;
        // Worked: " 72\n     1\n" keeps its first four characters " 72\n" and becomes " 72\n
        // 1000\n". Only the first match in the text changes.
        dxf.replace(at, std::strlen(mode), std::string(mode).substr(0, 4) + "  1000\n");
    }
    AcDbDatabase read(false);
    ASSERT_EQ(read.dxfInText(dxf), Acad::eOk);
    AcDbObjectId readId;
    ASSERT_EQ(read.getAcDbObjectId(readId, false, id.handle()), Acad::eOk);
    AcDbText* back = nullptr;
    ASSERT_EQ(acdbOpenObject(back, readId, AcDb::kForRead), Acad::eOk);
    // Modes out of range fall back to left and baseline instead of failing the read.
    EXPECT_EQ(back->horizontalMode(), AcDb::kTextLeft);
    EXPECT_EQ(back->verticalMode(), AcDb::kTextBase);
    back->close();
}

TEST_F(DxfTest, ReadRefusesWhatIsNotADrawing)
{
    AcDbDatabase read(false);
    // A missing file, a header without tables, and a line that is no group code all give
    // eInvalidInput.
    EXPECT_EQ(read.readDwgFile(L"/no/such/file.dxf"), Acad::eInvalidInput);
    EXPECT_EQ(read.dxfInText("  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n"), Acad::eInvalidInput);
    EXPECT_EQ(read.dxfInText("garbage\n"), Acad::eInvalidInput);
}

TEST_F(DxfTest, NumbersNoIndexOrModeHasReadAsTheDefaults)
{
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    line->setColorIndex(3);
    const AcDbObjectId id = addToModelSpace(line);
    std::string dxf = db->dxfText();
    // A damaged file: numbers far outside what the header variables and the line's colour
    // index can hold. Each value is the line after its key (the name and the group code).
    const auto replaceValue = [&dxf](std::size_t from, const std::string& key, const char* value) {
        const std::size_t at = dxf.find(key, from);
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t begin = at + key.size();
        dxf.replace(begin, dxf.find('\n', begin) - begin, value);
    };
    // $CECOLOR has more digits than any integer holds, and $CELWEIGHT passes the 32-bit range. The
    // first colour group after ENTITIES, the line's 3, becomes the smallest 32-bit integer.
    replaceValue(0, "$CECOLOR\n 62\n", "22000000000000000000000000");
    replaceValue(0, "$CELWEIGHT\n370\n", "10000000000");
    replaceValue(0, "$PDMODE\n 70\n", "-1000000000");
    replaceValue(dxf.find("ENTITIES"), "\n 62\n", "-2147483648");
    AcDbDatabase read(false);
    ASSERT_EQ(read.dxfInText(dxf), Acad::eOk);
    // Each out-of-range value reads as its default: colour index 256 (by layer), line weight by
    // layer, point mode 0.
    EXPECT_EQ(read.cecolor().colorIndex(), 256);
    EXPECT_EQ(read.celweight(), AcDb::kLnWtByLayer);
    EXPECT_EQ(read.pdmode(), 0);
    AcDbObjectId readId;
    ASSERT_EQ(read.getAcDbObjectId(readId, false, id.handle()), Acad::eOk);
    AcDbEntity* back = nullptr;
    ASSERT_EQ(acdbOpenObject(back, readId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(back->colorIndex(), 256);
    back->close();
}

// A damaged drawing is refused with the line and the reason, and the database it was read into
// keeps the drawing it held. The damage is done to a drawing of ours, as a cut download, a
// hand edit or a file of another kind would do it.
TEST_F(DxfTest, DamagedFileIsRefusedWithItsLineAndReason)
{
    buildFullDrawing();
    const std::string whole = db->dxfText();
    const std::size_t entities = whole.find("\nENTITIES\n");
    const std::size_t objects = whole.find("  0\nSECTION\n  2\nOBJECTS\n");
    ASSERT_NE(entities, std::string::npos);
    ASSERT_NE(objects, std::string::npos);
    // Where a record of the kind starts (its "  0" line), from a place on.
    const auto record = [&whole](const std::string& name, std::size_t from) {
        // Returns the position just after the line end, where the record's "  0" line begins.
        const std::size_t at = whole.find("\n  0\n" + name + "\n", from);
        EXPECT_NE(at, std::string::npos) << name;
        return at + 1;
    };
    // The whole drawing with the value of the first group of the code after `from` replaced.
    const auto withValue = [&whole](std::size_t from, const std::string& code, const std::string& value) {
        // Works on a copy and puts value on the line after the code's line. The pair holds the
        // text and that value's line number, which the message must name.
        std::string text = whole;
        const std::size_t at = text.find("\n" + code + "\n", from);
        EXPECT_NE(at, std::string::npos) << code;
        const std::size_t begin = at + code.size() + 2;
        text.replace(begin, text.find('\n', begin) - begin, value);
        return std::make_pair(text, lineOf(text, begin));
    };
    // A copy of the drawing with length bytes removed at at.
    const auto without = [&whole](std::size_t at, std::size_t length) {
        return std::string(whole).erase(at, length);
    };
    const auto line = [](int n, const std::string& reason) { return "line " + std::to_string(n) + ": " + reason; };

    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    std::vector<Case> cases;
    // A cut drawing ends at at, and its error must name the last line left.
    const auto cut = [&](const char* what, std::size_t at, const std::string& reason) {
        const std::string text = whole.substr(0, at);
        cases.push_back({what, text, line(lastLine(text), reason)});
    };
    const std::size_t insert = record("INSERT", entities);
    // "\n 10\n" is 5 bytes, so +7 cuts two characters into the coordinate's value. The +5 below
    // cuts right after the code line, before its value.
    cut("in the middle of a number of an INSERT", whole.find("\n 10\n", insert) + 7,
        "the file ends inside an entity (INSERT)");
    const std::size_t lineEntity = record("LINE", entities);
    cut("between a group code of a LINE and its value", whole.find("\n 10\n", lineEntity) + 5,
        "the file ends inside an entity (LINE)");
    cut("in the header", whole.find("$ACADVER") + 5, "the file ends inside the section HEADER");
    const std::size_t layerTable = whole.find("  0\nTABLE\n  2\nLAYER\n");
    // The LAYER table head "  0\nTABLE\n  2\nLAYER\n" is 20 bytes, so +24 cuts into the table's
    // next group. A LAYER record head is 10 bytes, so +14 cuts into its first group.
    cut("in a table's own groups", layerTable + 24, "the file ends inside the table LAYER");
    cut("in a layer", record("LAYER", layerTable) + 14, "the file ends inside a table record (LAYER)");
    cut("in the root dictionary", record("DICTIONARY", objects) + 20, "the file ends inside an object (DICTIONARY)");
    // Every section is closed; only the end marker is missing.
    cut("before the end marker", whole.rfind("  0\nEOF\n"), "the file ends without its EOF");

    const std::size_t entitiesEnd = whole.rfind("  0\nENDSEC\n", objects);
    // "  0\nENDSEC\n" is 11 bytes. Without it the next "  0\nSECTION" starts where ENDSEC stood,
    // so the error names the line after, the SECTION line.
    const std::string entitiesOpen = without(entitiesEnd, 11);
    cases.push_back({"entities left open", entitiesOpen,
                     line(lineOf(entitiesOpen, entitiesEnd) + 1,
                          "a section begins inside the section ENTITIES, which has no ENDSEC")});
    const std::size_t lastEnd = whole.rfind("  0\nENDSEC\n");
    // With the last ENDSEC gone, EOF takes its place, and its value line has the number ENDSEC's
    // value had.
    cases.push_back({"objects left open", without(lastEnd, 11),
                     line(lineOf(whole, lastEnd) + 1, "EOF inside the section OBJECTS, which has no ENDSEC")});

    const auto [letters, lettersLine] = withValue(lineEntity, " 10", "abc");
    cases.push_back({"a coordinate made of letters", letters, line(lettersLine, "'abc' is not a number (group code 10)")});
    const auto [trailing, trailingLine] = withValue(lineEntity, " 11", "10.5mm");
    cases.push_back({"a number with a unit", trailing, line(trailingLine, "'10.5mm' is not a number (group code 11)")});
    const auto [infinite, infiniteLine] = withValue(entities, " 40", "inf");
    cases.push_back({"a size that is not finite", infinite, line(infiniteLine, "'inf' is not a number (group code 40)")});
    // A number past what any field holds says so, in a real field as in an integer one.
    for (const auto& [code, value] : std::vector<std::pair<std::string, std::string>> {
             { " 20", "1e400" }, { " 10", "1e999" }, { " 10", "-1e999" }, { " 62", "1e999" } }) {
        // Codes 10 and 20 are the line's real coordinates; 62 is an integer colour searched from
        // ENTITIES. The message drops the code's leading blank: " 20" becomes "20".
        const auto [text, at] = withValue(code == " 62" ? entities : lineEntity, code, value);
        cases.push_back({"a number past any real", text,
                         line(at, "'" + value + "' is too large (group code " + code.substr(1) + ")")});
    }
    const auto [colour, colourLine] = withValue(entities, " 62", "red");
    cases.push_back({"an integer code with text", colour, line(colourLine, "'red' is not a number (group code 62)")});
    // 5e1 equals 50 yet is refused, like 50.9 and 1e-400: an integer code takes no fraction or
    // exponent.
    for (const char* notWhole : {"50.9", "5e1", "1e-400"}) {
        const auto [text, at] = withValue(entities, " 62", notWhole);
        cases.push_back({"an integer code with a fraction or an exponent", text,
                         line(at, "'" + std::string(notWhole) + "' is not a whole number (group code 62)")});
    }
    const auto [notHex, notHexLine] = withValue(lineEntity, "  5", "zz");
    cases.push_back({"a handle that is not hexadecimal", notHex, line(notHexLine, "'zz' is not a handle (group code 5)")});
    // A NUL in the middle of the layer name is shown as '?' in the message.
    const auto [nul, nulLine] = withValue(record("LAYER", layerTable + 1), "  2", std::string("Bar\0s", 5));
    cases.push_back({"a NUL in a layer name", nul, line(nulLine, "'Bar?s' holds a control character (group code 2)")});
    std::string endTab = whole;
    const std::size_t endTabAt = endTab.find("\nENDTAB\n") + 1;
    // The 6 bytes "ENDTAB" become 7, with a control byte inside.
    endTab.replace(endTabAt, 6, "END\x01TAB");
    cases.push_back({"a control byte in an ENDTAB", endTab,
                     line(lineOf(endTab, endTabAt), "'END?TAB' holds a control character (group code 0)")});
    // Integers are written padded to six characters: a cut in the blanks before the digits.
    const std::size_t padded = whole.find("\n 62\n", entities) + 5;
    // Confirms the colour value is padded with blanks, as the cut below needs.
    ASSERT_EQ(whole.compare(padded, 2, "  "), 0);
    // The record's kind is read from the nearest "  0" line before the cut, so the message names
    // whatever entity holds that colour.
    const std::size_t paddedRecord = whole.rfind("\n  0\n", padded) + 5;
    cut("in the blanks before an integer", padded + 2,
        "the file ends inside an entity (" + whole.substr(paddedRecord, whole.find('\n', paddedRecord) - paddedRecord)
            + ")");
    std::string badCode = whole;
    const std::size_t code = badCode.find("\n 10\n", lineEntity) + 1;
    // The letter O in place of the digit 0 makes the code unreadable.
    badCode.replace(code, 3, " 1O");
    cases.push_back({"a group code with a letter", badCode, line(lineOf(badCode, code), "' 1O' is not a group code")});

    // Seed 37 gives the same 4096 bytes on each run.
    std::mt19937 random(37);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random() % 256);
    cases.push_back({"random bytes", noise, line(1, "the file is not DXF text (the line holds bytes no text has)")});
    cases.push_back({"a text that is not DXF", "Bill of quantities\nfor the cap beam\n",
                     line(1, "'Bill of quantities' is not a group code")});
    cases.push_back({"an empty file", "", line(1, "the file is empty")});
    // A binary DXF opening with NULs inside. sizeof minus 1 drops only the literal's closing
    // terminator.
    const char binary[] = "AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION";
    cases.push_back({"binary DXF", std::string(binary, sizeof binary - 1),
                     line(1, "the file is binary DXF, which this program does not read; save it as ASCII DXF")});
    std::string noBlockTable = whole;
    // "  2\nBLOCK_RECORD\n" is 17 bytes. Once renamed, the block record table goes unrecognised,
    // and that shows only at the end of the file.
    noBlockTable.replace(noBlockTable.find("  2\nBLOCK_RECORD\n"), 17, "  2\nBLOCK_RECORDS\n");
    cases.push_back({"the block table renamed", noBlockTable,
                     line(lastLine(noBlockTable), "the file's tables lack the block table, the layer table or model space")});
    std::string twoNames = whole;
    // modelSpaceName points at the *Model_Space name line. 13 bytes on, after the name and its
    // line end, a second name group "Other" follows, and the error names the first name's line.
    const std::size_t modelSpaceName = twoNames.find("  2\n*Model_Space\n") + 4;
    twoNames.insert(modelSpaceName + 13, "  2\nOther\n");
    cases.push_back({"model space named twice", twoNames,
                     line(lineOf(twoNames, modelSpaceName), "the block record *Model_Space does not read as model space")});
    // The header alone is 8 lines, and the error names the last.
    cases.push_back({"a header alone", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n",
                     line(8, "the file has no TABLES section")});

    AcDbDatabase read(false);
    // All cases share one database holding the whole drawing. The object count and model-space
    // kinds taken here are the reference after each refused read.
    ASSERT_EQ(read.dxfInText(whole), Acad::eOk);
    const std::map<std::wstring, int> kinds = modelSpaceKinds(read);
    const Adesk::Int32 objectCount = read.approxNumObjects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read.dxfInText(c.text), Acad::eInvalidInput);
        // The message is compared as UTF-8 text, line number and reason together.
        EXPECT_EQ(WideToUtf8Lossy(read.readReport().error), c.error);
        EXPECT_EQ(read.approxNumObjects(), objectCount);
        EXPECT_EQ(modelSpaceKinds(read), kinds);
    }
    // The same drawing whole reads again, with nothing to report.
    ASSERT_EQ(read.dxfInText(whole), Acad::eOk);
    EXPECT_EQ(read.readReport().error, L"");
    // The report holds only this read's findings.
    EXPECT_EQ(read.readReport().skippedCount(), 0);
}

// A record without a handle (a file of a program that keeps none) is read under a new handle of
// its own, and the file opens whole; one whose handle an earlier record has (the viewport table
// given the layer table's) is read under a new one too, and counted for the user.
TEST_F(DxfTest, RecordsWithoutOrSharingAHandleAreReadUnderNewOnes)
{
    buildFullDrawing();
    const std::string whole = db->dxfText();
    AcDbDatabase original(false);
    ASSERT_EQ(original.dxfInText(whole), Acad::eOk);
    const std::map<std::wstring, int> kinds = modelSpaceKinds(original);
    const std::map<std::wstring, int> paperKinds = blockKinds(original.paperSpaceId());
    ASSERT_FALSE(paperKinds.empty());

    AcDbDatabase bare(false);
    // Records without handles are not counted as renumbered; only a handle an earlier record
    // already took is.
    ASSERT_EQ(bare.dxfInText(withoutOwnHandles(whole)), Acad::eOk);
    EXPECT_EQ(bare.readReport().renumbered, 0);
    EXPECT_EQ(tableSizes(bare), tableSizes(original));
    EXPECT_EQ(modelSpaceKinds(bare), kinds);
    // With no owner to name it, the paper-space flag puts an entity in paper space.
    EXPECT_EQ(blockKinds(bare.paperSpaceId()), paperKinds);
    // The new handles are the drawing's own: saved, it reads back and saves the same.
    const std::string saved = bare.dxfText();
    AcDbDatabase again(false);
    ASSERT_EQ(again.dxfInText(saved), Acad::eOk);
    // The drawing read from its own saved text writes the same text again.
    EXPECT_EQ(again.dxfText(), saved);

    // Returns where the table's handle value starts and the handle text, taken from the "  5"
    // group right after the table's name.
    const auto tableHandle = [&whole](const std::string& table) {
        const std::string head = "  0\nTABLE\n  2\n" + table + "\n  5\n";
        const std::size_t at = whole.find(head);
        EXPECT_NE(at, std::string::npos) << table;
        return std::make_pair(at + head.size(), whole.substr(at + head.size(), whole.find('\n', at + head.size()) - at - head.size()));
    };
    const auto [vportAt, vportHandle] = tableHandle("VPORT");
    std::string shared = whole;
    // The VPORT table is given the LAYER table's handle. Exactly one record is renumbered, and
    // every table keeps its records.
    shared.replace(vportAt, vportHandle.size(), tableHandle("LAYER").second);
    AcDbDatabase read(false);
    ASSERT_EQ(read.dxfInText(shared), Acad::eOk);
    EXPECT_EQ(read.readReport().renumbered, 1);
    EXPECT_EQ(tableSizes(read), tableSizes(original));
    EXPECT_EQ(modelSpaceKinds(read), kinds);
}

// What other programs write otherwise than we do reads as the same drawing: a group code led by
// a tab, blanks after EOF, a paper-space flag written with a blank or a plus sign.
TEST_F(DxfTest, OtherWaysOfWritingTheSameGroupsReadTheSame)
{
    buildFullDrawing();
    const std::string bare = withoutOwnHandles(db->dxfText());
    AcDbDatabase original(false);
    ASSERT_EQ(original.dxfInText(bare), Acad::eOk);
    // Changes only the last match, found with rfind, in a copy of the handle-free text.
    const auto replaced = [&bare](const std::string& from, const std::string& to) {
        std::string text = bare;
        const std::size_t at = text.rfind(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::pair<const char*, std::string> variants[] = {
        {"a code led by a tab", replaced("\n 10\n", "\n\t10\n")},
        {"blanks after EOF", replaced("  0\nEOF\n", "  0\nEOF \t\n")},
        {"a paper-space flag with a blank", replaced("\n 67\n     1\n", "\n 67\n 1\n")},
        {"a paper-space flag with a plus", replaced("\n 67\n     1\n", "\n 67\n+1\n")},
    };
    for (const auto& [what, text] : variants) {
        SCOPED_TRACE(what);
        AcDbDatabase read(false);
        // A failed read prints the reader's message.
        ASSERT_EQ(read.dxfInText(text), Acad::eOk) << WideToUtf8Lossy(read.readReport().error);
        EXPECT_EQ(modelSpaceKinds(read), modelSpaceKinds(original));
        // Paper space is compared too, since the flag variants decide whether an entity lands
        // there.
        EXPECT_EQ(blockKinds(read.paperSpaceId()), blockKinds(original.paperSpaceId()));
    }
}

// A drawing written by another program opens with the kinds it knows, and says what it skipped:
// the 3D face, the leader and the extension record, and the objects that program writes into
// every drawing (materials, dictionary variables, multiline and multileader styles).
TEST_F(DxfTest, DrawingOfAnotherProgramOpensWithWhatItSkippedCounted)
{
    const auto other = outDir() / "other_kinds.dxf";
    const std::string make
        = std::string(CORBEL_PYTHON3) + " " + CORBEL_TEST_DATA + "/make_other_kinds_dxf.py '" + other.string() + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
    AcDbDatabase read(false);
    // Skipping unknown kinds leaves the error empty, and the read succeeds.
    ASSERT_EQ(read.readDwgFile(other.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(read.readReport().error, L"");
    const std::map<std::wstring, int> skipped = {
        {L"3DFACE", 1}, {L"LEADER", 1}, {L"XRECORD", 1}, {L"MATERIAL", 3},
        {L"DICTIONARYVAR", 2}, {L"MLINESTYLE", 1}, {L"MLEADERSTYLE", 1},
    };
    // Skipped records are counted by DXF name: 1 + 1 + 1 + 3 + 2 + 1 + 1 = 10 in all.
    EXPECT_EQ(read.readReport().skipped, skipped);
    EXPECT_EQ(read.readReport().skippedCount(), 10);
    const std::map<std::wstring, int> drawn = {
        {L"LINE", 1}, {L"CIRCLE", 1}, {L"SPLINE", 1}, {L"ELLIPSE", 1}, {L"HATCH", 1},
    };
    // Only the five known kinds, one of each, reach model space.
    EXPECT_EQ(modelSpaceKinds(read), drawn);
}

// Other programs write "\U+XXXX" for what their file's code page cannot hold; a string read
// holds the character. Escapes that name none, and what MTEXT doubles to stand for itself, stay
// as typed.
TEST(DxfUnicodeEscapeTest, EscapesReadAsTheirCharacters)
{
    // Group code 1 holds a plain text value. An escape takes exactly four hex digits of either
    // case, and what follows stays text: "\U+03a632" ends in "32", and "\U+1F600" keeps its last
    // "0". Fewer digits, non-hex digits, a lower-case u, surrogates, control codes, and 005C and
    // 0041 all stay as typed.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"\\U+94a2\\U+7b4b N1 \\U+03a632", L"\u94a2\u7b4b N1 \u03a632"},
        {"\\U+56FE\\U+6846", L"\u56fe\u6846"},
        {"\\U+1F600", L"\u1f600"},
        {"\\U+12", L"\\U+12"},
        {"a\\U+94a", L"a\\U+94a"},
        {"\\U+ZZZZ", L"\\U+ZZZZ"},
        {"\\u+94a2", L"\\u+94a2"},
        {"\\U+D800\\U+DFFF", L"\\U+D800\\U+DFFF"},
        {"\\U+0000\\U+001F", L"\\U+0000\\U+001F"},
        {"\\U+005C\\U+0041", L"\\U+005C\\U+0041"},
        {"\\\\U+94a2", L"\\\\U+94a2"},
        {"\\\\\\U+94a2", L"\\\\\u94a2"},
    };
    // A doubled backslash stands for itself and keeps both backslashes. "\\U+94a2" stays whole,
    // while a third backslash after the pair starts an escape.
    for (const auto& [typed, read] : cases)
        EXPECT_EQ(AcDbDxfGroup({1, typed, 0}).asString(), read) << typed;
}

// A drawing another program wrote in a code page that lacks Chinese: its texts, MTEXT (also
// when an escape is cut between two of its chunks), layer and block names read as Chinese, and
// saved again they stay so.
TEST_F(DxfTest, EscapedCharactersOfAnotherProgramReadAsThemselves)
{
    const std::string file = escapedDrawing();
    ASSERT_FALSE(file.empty());
    // The MTEXT holds these seven characters six times over, 42 in all.
    const std::wstring mtext = L"\u76d6\u6881\u94a2\u7b4b\u6784\u9020\u56fe";
    std::wstring mtextWhole;
    for (int i = 0; i < 6; ++i)
        mtextWhole += mtext;
    // The MTEXT's text in two chunks, cut inside an escape.
    std::string chunked = file;
    // contents is where the MTEXT's code 1 line starts, and its value must open with an escape.
    const std::size_t contents = chunked.find("\n  1\n", chunked.find("\nAcDbMText\n")) + 1;
    ASSERT_EQ(chunked.compare(contents + 4, 3, "\\U+"), 0);
    // Worked: the 4 bytes of "  1\n", four 7-byte escapes and the first 3 bytes of a fifth are
    // replaced. A code 3 line holding those 31 value bytes comes first, then a new code 1 line, so
    // the fifth escape's hex digits open the second piece.
    chunked.replace(contents, 4 + 7 * 4 + 3, "  3\n" + chunked.substr(contents + 4, 7 * 4 + 3) + "\n  1\n");

    for (const std::string& text : {file, chunked}) {
        AcDbDatabase read(false);
        ASSERT_EQ(read.dxfInText(text), Acad::eOk);
        // Texts are keyed by kind, the TEXT with its layer's name, so the layer name is checked
        // too. The insert gives its block's name.
        std::map<std::wstring, std::wstring> texts;
        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(acdbOpenObject(ms, read.modelSpaceId()), Acad::eOk);
        for (const AcDbObjectId& id : ms->entityIds()) {
            const AcDbEntity* e = AcDbEntity::cast(AcDbDatabase::peek(id));
            if (const AcDbText* t = AcDbText::cast(e))
                texts[L"TEXT on " + AcDbDatabase::symbolName(t->layerId())] = t->textStringConst();
            else if (const AcDbMText* m = AcDbMText::cast(e))
                texts[L"MTEXT"] = m->contentsConst();
            else if (const AcDbBlockReference* r = AcDbBlockReference::cast(e))
                texts[L"INSERT"] = AcDbDatabase::symbolName(r->blockTableRecord());
        }
        ms->close();
        const std::map<std::wstring, std::wstring> expected = {
            {L"TEXT on \u56fe\u6846", L"\u94a2\u7b4b N1 \u03a632"},
            {L"MTEXT", mtextWhole},
            {L"INSERT", L"\u6807\u9898\u680f"},
        };
        EXPECT_EQ(texts, expected);

        AcDbDatabase again(false);
        ASSERT_EQ(again.dxfInText(read.dxfText()), Acad::eOk);
        EXPECT_EQ(again.dxfText(), read.dxfText());
        // Saved again, the text holds no escape: characters are written as themselves.
        EXPECT_EQ(read.dxfText().find("\\U+"), std::string::npos);
    }
}

// A file before AC1021 holds its texts in the code page its header names, escapes beside them;
// one whose texts are all UTF-8 is read as UTF-8, whatever version it names.
// A long text of an older file comes in pieces cut at a byte count, which may part a double-byte
// character: it reads whole, in the piece where it ends.
TEST(DxfCodePage, ACharacterPartedBetweenTwoPiecesOfALongTextReadsWhole)
{
    // The groups close the header after $ACADVER and $DWGCODEPAGE, so the two pieces after ENDSEC
    // are converted from that page. The first piece's last byte starts a two-byte character that
    // the second piece completes. After conversion the first piece ends before that character, and
    // the second begins with all of it.
    std::vector<AcDbDxfGroup> groups = {{9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_936"},
                                        {0, "ENDSEC"},   {3, "A\xB8\xD6\xD6"}, {1, "\xD0Z"}};
    DbDxfCodePage(groups).toUtf8(groups);
    EXPECT_EQ(groups[5].value, "A\xE9\x92\xA2");     // "A钢"
    EXPECT_EQ(groups[6].value, "\xE4\xB8\xADZ");     // "中Z"
}

TEST_F(DxfTest, TextsOfOlderFilesReadInTheirCodePage)
{
    const std::string file = escapedDrawing();
    ASSERT_FALSE(file.empty());
    // page and text are byte offsets of the code page name and of the TEXT entity's value in the
    // generated drawing.
    const std::string pageName = "$DWGCODEPAGE\n  3\n";
    const std::size_t page = file.find(pageName) + pageName.size();
    const std::size_t text = file.find("\n  1\n", file.find("\nAcDbText\n")) + 5;
    ASSERT_EQ(file.compare(page, 9, "ANSI_1252"), 0);

    struct Case {
        const char* page;
        std::string typed;
        std::wstring read;
    };
    // A lower-case page name is accepted. Rows expecting U+FFFD have bytes the page cannot map, or
    // a lead byte with nothing after it. The unknown page reads like the 1252 rows, and text with
    // valid three-byte UTF-8 reads as UTF-8 whatever the page.
    const Case cases[] = {
        {"ANSI_1252", "30\xB0 \xB1" "5 \x80", L"30\u00b0 \u00b15 \u20ac"},
        {"ansi_1252", "\xD8" "32", L"\u00d832"},
        {"ANSI_1252", "a\x81z", L"a\ufffdz"},
        {"ANSI_936", "\xB8\xD6\xBD\xEE N1", L"\u94a2\u7b4b N1"},
        {"ANSI_936", "\xB8\xD6\\U+7b4b", L"\u94a2\u7b4b"},
        {"ANSI_936", "\xB8", L"\ufffd"},
        {"ANSI_1251", "\xC1\xE5\xF2\xEE\xED", L"\u0411\u0435\u0442\u043e\u043d"},
        {"NO_SUCH_PAGE", "30\xB0", L"30\u00b0"},
        {"ANSI_936", "\xE9\x92\xA2\xE7\xAD\x8B", L"\u94a2\u7b4b"},
        // Valid UTF-8 by chance (two two-byte pairs), but no character of three bytes: GBK.
        {"ANSI_936", "\xCD\xBC\xD7\xA2", L"\u56fe\u6ce8"},
    };
    for (const Case& c : cases) {
        // The text is replaced before the page name: it lies after the header, and a page name of
        // another length would shift its offset. "ANSI_936" is one byte shorter than "ANSI_1252".
        std::string variant = file;
        variant.replace(text, variant.find('\n', text) - text, c.typed);
        variant.replace(page, 9, c.page);
        AcDbDatabase read(false);
        ASSERT_EQ(read.dxfInText(variant), Acad::eOk) << c.page;
        std::wstring found;
        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(acdbOpenObject(ms, read.modelSpaceId()), Acad::eOk);
        for (const AcDbObjectId& id : ms->entityIds())
            if (const AcDbText* t = AcDbText::cast(AcDbDatabase::peek(id)))
                found = t->textStringConst();
        ms->close();
        EXPECT_EQ(found, c.read) << c.page << " " << c.typed;
        // The layer's escaped name reads the same whatever the page.
        EXPECT_FALSE(read.symbolId(read.layerTableId(), L"\u56fe\u6846").isNull()) << c.page;
    }
}
