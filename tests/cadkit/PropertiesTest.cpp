// Position tests on curves and polygons, entity and dimension edits by id, style queries, and
// the outlines of texts and dimension texts.
#include "CadkitFixture.h"

#include "MavUtils.h"

#include "AcDbAlignedDimension.h"
#include "AcDbDimStyleTable.h"
#include "AcDbExtents.h"
#include "AcDbLine.h"
#include "AcDbText.h"
#include "AcDbTextStyleTable.h"
#include "TextMetrics.h"

#include <cmath>

namespace {

// Adds a text style with the given font and big-font files and an X scale of 0.5, the value
// textWHFactor reads back. The record is closed once it is added to the table, and then the table
// is closed.
AcDbObjectId addTextStyle(AcDbDatabase* pDb, const wchar_t* name, const wchar_t* file, const wchar_t* bigFont)
{
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(pDb->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbTextStyleTableRecord();
    style->setName(name);
    style->setFileName(file);
    style->setBigFontFileName(bigFont);
    style->setXScale(0.5);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, style), Acad::eOk);
    style->close();
    table->close();
    return id;
}

} // namespace

class Properties : public CadkitFixture {
protected:
    // An aligned dimension measuring (0,0) to (30,0), with its dimension line through (15,8).
    AcDbObjectId addDimension()
    {
        return add(new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0), AcGePoint3d(15, 8, 0)));
    }

    // Opens the dimension for read, runs the check on it and closes it. A failed open returns from
    // this helper before the check runs.
    template <class Check>
    void withDimension(AcDbObjectId id, Check check)
    {
        AcDbAlignedDimension* dim = nullptr;
        ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
        check(dim);
        dim->close();
    }
};

TEST_F(Properties, SideOfALineAndItsNearerEnd)
{
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    struct Case {
        double x, y;
        int side;
    };
    // A point above the line (y>0), or on its extension past the end such as (14,0), gives 1. A
    // point below it, or on its extension before the start such as (-4,0), gives 0.
    for (const Case& c : {Case{5, 3, 1}, Case{5, -3, 0}, Case{-4, 0, 0}, Case{14, 0, 1}})
        EXPECT_EQ(MavUtils::tellDirection(&line, AcGePoint3d(c.x, c.y, 0)), c.side) << c.x << "," << c.y;

    double dist = -1.0;
    int end = -1;
    // (9,1) is nearer the end (10,0), so end is 1 and dist is the distance to that end, sqrt(1+1).
    EXPECT_EQ(MavUtils::tellLocationOfIntersectPointInDbCurve(&line, AcGePoint3d(9, 1, 0), dist, end), Acad::eOk);
    EXPECT_EQ(end, 1);
    EXPECT_NEAR(dist, std::sqrt(2.0), 1e-12);
    // The midpoint (5,0) is 5 from both ends. end 0 shows the start wins the tie, and dist is 5.
    MavUtils::tellLocationOfIntersectPointInDbCurve(&line, AcGePoint3d(5, 0, 0), dist, end);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(dist, 5.0);
    // A null curve is refused.
    EXPECT_EQ(MavUtils::tellLocationOfIntersectPointInDbCurve(nullptr, AcGePoint3d(5, 0, 0), dist, end),
        Acad::eInvalidInput);
}

TEST_F(Properties, OnlyEntitiesCrossingAPolygonsBoundaryMeetIt)
{
    AcArray<AcGePoint3d> square;
    for (const AcGePoint3d& p :
        { AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0) })
        square.append(p);
    const AcDbObjectId inside = add(new AcDbLine(AcGePoint3d(2, 2, 0), AcGePoint3d(8, 8, 0)));
    const AcDbObjectId crossing = add(new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(15, 5, 0)));
    // A line wholly inside the square gives 0, and one crossing its right edge at (10,5) gives 1.
    // A null id gives 0.
    EXPECT_EQ(MavUtils::inTheRegion(square, inside), 0);
    EXPECT_EQ(MavUtils::inTheRegion(square, crossing), 1);
    EXPECT_EQ(MavUtils::inTheRegion(square, AcDbObjectId::kNull), 0);

    AcDbExtents extents;
    // The crossing line's extents reach (15,5). A null id is refused, and an erased one gives
    // eNotApplicable.
    EXPECT_EQ(MavUtils::getCurveExtents(crossing, extents), Acad::eOk);
    EXPECT_EQ(extents.maxPoint(), AcGePoint3d(15, 5, 0));
    EXPECT_EQ(MavUtils::getCurveExtents(AcDbObjectId::kNull, extents), Acad::eInvalidInput);
    MavUtils::deleteObj(inside);
    EXPECT_EQ(MavUtils::getCurveExtents(inside, extents), Acad::eNotApplicable);

    // For 5, mode 1 gives 4, mode 2 gives 2 and mode 3 their sum, 6; modes 0 and 4 give none.
    for (const auto& [mode, count] : {std::pair{0, 0}, {1, 4}, {2, 2}, {3, 6}, {4, 0}})
        EXPECT_EQ(MavUtils::ventralLinesNumber(mode, 5), count) << mode;
}

TEST_F(Properties, TextCentresAndOutlinesCoverTheTextBox)
{
    const wchar_t* const content = L"N1 gj 箍筋";
    const double height = 2.5;
    auto* text = new AcDbText(AcGePoint3d(3, 4, 0), content, db()->textstyle(), height, 0.0);
    const AcDbObjectId id = add(text);
    // The expected centre is the text position plus the middle of the box that TextMetrics
    // measures for this content and height.
    const TextMetrics::Box box = TextMetrics::box(content, height);

    AcDbText* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
    const AcGePoint3d centre = MavUtils::centerPoint(opened);
    EXPECT_NEAR(centre.x, 3 + (box.minX + box.maxX) / 2, 1e-9);
    EXPECT_NEAR(centre.y, 4 + (box.minY + box.maxY) / 2, 1e-9);
    AcArray<AcGePoint3d> outline;
    // A point already in the list shows that cornerPoint appends rather than replacing.
    outline.append(AcGePoint3d(-1, -1, -1));
    MavUtils::cornerPoint(opened, outline);
    opened->close();
    // Appended behind what the list held: from the position, as high as the text, closed; as
    // wide as twice the centre's distance from the position, tilted back by the height.
    ASSERT_EQ(outline.length(), 6);
    EXPECT_EQ(outline[1], AcGePoint3d(3, 4, 0));
    EXPECT_EQ(outline[1], outline[5]);
    // d2 is the box's diagonal. The width is d2 times the cosine of the angle whose tangent is
    // height/d2, written as d2²/sqrt(d2² + height²).
    const double d2 = 2.0 * centre.distanceTo(AcGePoint3d(3, 4, 0));
    const double width = d2 * d2 / std::sqrt(d2 * d2 + height * height);
    EXPECT_TRUE(outline[2].isEqualTo(AcGePoint3d(3 + width, 4, 0)));
    EXPECT_TRUE(outline[3].isEqualTo(AcGePoint3d(3 + width, 4 + height, 0)));
    EXPECT_TRUE(outline[4].isEqualTo(AcGePoint3d(3, 4 + height, 0)));
}

// A text of height 2.5 whose centre lies 5 along and 1.25 across from its position: twice
// that distance is 10.3078, and the box 10.0173 wide (10.3078 x cos(atan2(2.5, 10.3078))).
TEST_F(Properties, TheTextBoxRunsFromThePositionAlongTheGivenRotation)
{
    const double width = 10.017346;
    const struct {
        double rotation;
        AcGePoint3d centre;
        AcGePoint3d corners[4];
    } cases[] = {
        {0.0, {5, 1.25, 1}, {{0, 0, 1}, {width, 0, 1}, {width, 2.5, 1}, {0, 2.5, 1}}},
        {M_PI / 2, {-1.25, 5, 1}, {{0, 0, 1}, {0, width, 1}, {-2.5, width, 1}, {-2.5, 0, 1}}},
    };
    // This text is never added to a database. Its height 2.5 is the box's height, and its z of 1
    // carries into every corner.
    AcDbText text(AcGePoint3d(0, 0, 1), L"x", AcDbObjectId::kNull, 2.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        AcArray<AcGePoint3d> corners;
        // The centre and rotation are passed in. At rotation pi/2 the box's long side turns to +Y
        // and its height to -X, as the second case's corners show.
        MavUtils::acdbTextCornerPoints(c.centre, c.rotation, &text, corners);
        ASSERT_EQ(corners.length(), 5);
        for (int i = 0; i < 4; ++i)
            EXPECT_LT(corners[i].distanceTo(c.corners[i]), 1e-6) << i;
        // The fifth point repeats the first to close the outline.
        EXPECT_EQ(corners[4], corners[0]);
    }
}

TEST_F(Properties, StyleQueriesForWidthFactorsAndFontKinds)
{
    const AcDbObjectId ttf = addTextStyle(db(), L"TT", L"simsun.ttf", L"");
    const AcDbObjectId shx = addTextStyle(db(), L"SH", L"fsdb_e.shx", L"");
    const AcDbObjectId big = addTextStyle(db(), L"BG", L"simsun.ttf", L"fsdb.shx");
    const AcDbObjectId bare = addTextStyle(db(), L"NO", L"", L"");
    // Of these five ids, only the TrueType file with no big font gives 1. An SHX file, a big font,
    // no file, or an id that is not a text style (layer zero) each give 0.
    EXPECT_EQ(MavUtils::needFixWidth(ttf), 1);
    EXPECT_EQ(MavUtils::needFixWidth(shx), 0);
    EXPECT_EQ(MavUtils::needFixWidth(big), 0);
    EXPECT_EQ(MavUtils::needFixWidth(bare), 0);
    EXPECT_EQ(MavUtils::needFixWidth(db()->layerZero()), 0);
    // textWHFactor returns the style's X scale, 0.5 from addTextStyle. It returns 1.0 for a null
    // id or an id that is not a text style.
    EXPECT_EQ(MavUtils::textWHFactor(ttf), 0.5);
    EXPECT_EQ(MavUtils::textWHFactor(AcDbObjectId::kNull), 1.0);
    EXPECT_EQ(MavUtils::textWHFactor(db()->layerZero()), 1.0);

    // Where the font needs it, the centre takes the width without the width factor.
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"AB", ttf, 2.0, 0.0);
    text->setWidthFactor(0.5);
    const AcDbObjectId id = add(text);
    AcDbText* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
    AcDbExtents extents;
    opened->getGeomExtents(extents);
    const double width = extents.maxPoint().x - extents.minPoint().x;
    // With width factor 0.5, the centre sits at min x plus the whole measured width rather than
    // half of it, that is, half the width divided by 0.5.
    EXPECT_NEAR(MavUtils::centerPoint(opened).x, extents.minPoint().x + width, 1e-9);
    opened->close();

    AcDbDimStyleTableRecord* standard = nullptr;
    AcDbDimStyleTable* table = nullptr;
    ASSERT_EQ(db()->getDimStyleTable(table, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt(L"Standard", standard, AcDb::kForRead), Acad::eOk);
    table->close();
    const double gap = standard->dimgap();
    standard->close();
    // getDimGap gives the named dimension style's gap. An unknown name gives 1.0 and leaves an
    // error line in the transcript.
    EXPECT_EQ(MavUtils::getDimGap(L"Standard"), gap);
    EXPECT_EQ(MavUtils::getDimGap(L"nothing"), 1.0);
    EXPECT_NE(transcript().find(L"Internal ARX ERROR"), std::wstring::npos);
}

TEST_F(Properties, LayerAndColourOfAnyEntity)
{
    AcDbObjectId layer;
    ASSERT_EQ(MavUtils::createLayer(L"钢筋", layer), Acad::eOk);
    const AcDbObjectId id = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    // The layer is set by name, and the later colour call decides the colour index that is read
    // back.
    EXPECT_EQ(MavUtils::changeDbEntityProperty(id, L"钢筋", 1, 3, 0), Acad::eOk);
    EXPECT_EQ(MavUtils::changeDbEntityColor(id, 5), Acad::eOk);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(ent->layerId(), layer);
    EXPECT_EQ(ent->colorIndex(), 5);
    ent->close();
    MavUtils::deleteObj(id);
    // On an erased id the colour change returns eWasErased. The transcript then holds only the
    // line shown, so the earlier successful calls printed nothing.
    EXPECT_EQ(MavUtils::changeDbEntityColor(id, 1), Acad::eWasErased);
    EXPECT_EQ(transcript(), L"\nchangeDbEntityProperty 出现异常!");
}

TEST_F(Properties, DimensionEditsChangeOnlyWhatTheyName)
{
    ASSERT_EQ(MavUtils::createBlockRecord(L"MavArrows"), Acad::eOk);
    const AcDbObjectId dim = addDimension();
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));

    // With no first block and MavArrows as the second, separate arrow blocks are switched on: the
    // first arrow stays null and the second is set.
    EXPECT_EQ(MavUtils::changeDimensionArrow(dim, nullptr, L"MavArrows"), Acad::eOk);
    withDimension(dim, [](AcDbAlignedDimension* d) {
        EXPECT_TRUE(d->dimsah());
        EXPECT_TRUE(d->dimblk1().isNull());
        EXPECT_FALSE(d->dimblk2().isNull());
    });
    // Status 5 shows both extension lines.
    EXPECT_EQ(MavUtils::changeDimensionExtLinesStatus(dim, 5), Acad::eOk);
    withDimension(dim, [](AcDbAlignedDimension* d) { EXPECT_FALSE(d->dimse1() || d->dimse2()); });
    // Status -1 suppresses the first extension line only, and moving the text also sets dimtmove
    // to 2.
    EXPECT_EQ(MavUtils::changeDimensionTextPositionAndExtLinesStatus(dim, AcGePoint3d(15, 12, 0), -1), Acad::eOk);
    withDimension(dim, [](AcDbAlignedDimension* d) {
        EXPECT_TRUE(d->dimse1());
        EXPECT_FALSE(d->dimse2());
        EXPECT_EQ(d->dimtmove(), 2);
        EXPECT_EQ(d->textPosition(), AcGePoint3d(15, 12, 0));
    });
    // Selector 2 sets the extension beyond the dimension line (dimexe), and selector 1 sets the
    // offset from the origin (dimexo).
    EXPECT_EQ(MavUtils::changeDimensionExtLinesOffset(dim, 2, 1.5), Acad::eOk);
    EXPECT_EQ(MavUtils::changeDimensionExtLinesOffset(dim, 1, 0.25), Acad::eOk);
    withDimension(dim, [](AcDbAlignedDimension* d) {
        EXPECT_EQ(d->dimexe(), 1.5);
        EXPECT_EQ(d->dimexo(), 0.25);
    });
    // This call leaves dimtmove at 1 and the text rotation at 0.5, as checked below.
    EXPECT_EQ(MavUtils::changeDimensionTextPositionAndRotation(dim, AcGePoint3d(1, 2, 0), 0.5, 1), Acad::eOk);
    EXPECT_EQ(MavUtils::changeDimensionText(dim, L"{\\W0.7;<>}"), Acad::eOk);
    // The style is created first so that changeDimensionTextStyle can find it by name; an unknown
    // name returns eKeyNotFound.
    const AcDbObjectId style = MavUtils::createNewTextStyle(L"DM", 2, 3.5, 0.7, L"fsdb_e.shx", L"fsdb.shx");
    EXPECT_EQ(MavUtils::changeDimensionTextStyle(dim, L"DM"), Acad::eOk);
    EXPECT_EQ(MavUtils::changeDimensionTextStyle(dim, L"nothing"), Acad::eKeyNotFound);
    withDimension(dim, [&](AcDbAlignedDimension* d) {
        EXPECT_EQ(d->dimtmove(), 1);
        EXPECT_EQ(d->textRotation(), 0.5);
        EXPECT_EQ(d->dimensionTextString(), L"{\\W0.7;<>}");
        EXPECT_EQ(d->dimtxsty(), style);
    });

    // Refusals: an empty text before anything is opened, selector 0 likewise, and not a dimension.
    MavUtils::deleteObj(line);
    EXPECT_EQ(MavUtils::changeDimensionText(line, L""), Acad::eInvalidInput);
    EXPECT_EQ(MavUtils::changeDimensionExtLinesStatus(line, 0), Acad::eOk);
    EXPECT_EQ(MavUtils::changeDimensionExtLinesOffset(line, 0, 1.0), Acad::eOk);
    // A non-empty text reaches the erased line and gets eWasErased.
    EXPECT_EQ(MavUtils::changeDimensionText(line, L"x"), Acad::eWasErased);
    const AcDbObjectId other = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    // A live line is refused because it is not a dimension.
    EXPECT_EQ(MavUtils::changeDimensionTextPosition(other, AcGePoint3d(1, 1, 0)), Acad::eInvalidInput);
}

TEST_F(Properties, TheOutlineOfADimensionTextLeavesNothingBehind)
{
    const AcDbObjectId dim = addDimension();
    AcArray<AcGePoint3d> outline;
    AcDbAlignedDimension* d = nullptr;
    // The dimension is opened for write for the outline call and closed right after it.
    ASSERT_EQ(acdbOpenObject(d, dim, AcDb::kForWrite), Acad::eOk);
    const AcGePoint3d at = d->textPosition();
    const double height = d->dimtxt();
    MavUtils::dimentionTextCornerPoints(d, outline);
    d->close();
    ASSERT_EQ(outline.length(), 5);
    EXPECT_EQ(outline[0], outline[4]);
    // The box of a text centred on the text position, from its start as high as the text.
    EXPECT_LT(outline[0].x, at.x);
    EXPECT_GT(outline[1].x, at.x);
    EXPECT_NEAR(outline[3].y - outline[0].y, height, 1e-9);
    // Model space holds only the dimension afterwards, so nothing the outline call makes stays in
    // the database.
    EXPECT_EQ(entitiesOf(db()->modelSpaceId()), (std::vector<AcDbObjectId>{dim}));
}
