// Titles, labels, angle marks and the value pair statistics shared by both section drawings.
#include "FrameworkFixture.h"

#include "AcDb3PointAngularDimension.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbText.h"
#include "CGLGZ_BtDraw.h"
#include "CGLGZ_EtDraw.h"
#include "CHLGZ_PierInfo.h"
#include "CTov_DwgDataBase.h"
#include "MavUtils.h"
#include "RebarRules.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// Tolerance for the coordinates and statistics the drawing computes; values that are set or copied
// exactly are compared with EXPECT_EQ instead.
constexpr double kTol = 1e-9;

// Reads a text entity's string. An id that does not open as text gives an empty string, so a wrong
// entity fails the comparison instead of being dereferenced.
std::wstring TextOf(AcDbObjectId id)
{
    ReadBack<AcDbText> text(id);
    return text ? std::wstring(text->textStringConst()) : std::wstring();
}

// Gives the entity's layer name, or an empty string when the id does not open as an entity.
// layer() hands back an allocated copy, so it is copied into the wstring before acutDelString
// frees it.
std::wstring LayerOf(AcDbObjectId id)
{
    ReadBack<AcDbEntity> entity(id);
    if (!entity)
        return {};
    ACHAR* name = entity->layer();
    std::wstring out(name);
    acutDelString(name);
    return out;
}

// Builds a point array from a braced list in the given order, which matters because the statistics
// below take the first entry as their reference.
AcGePoint3dArray Pairs(std::initializer_list<AcGePoint3d> entries)
{
    AcGePoint3dArray out;
    for (const AcGePoint3d& p : entries)
        out.append(p);
    return out;
}

} // namespace

// Gives each test a drawing bound to an empty design, with the layers and text styles its texts
// and lines go on. It also sets fixed sizes (title 5, label 2.5, width factor 0.85), which the
// expected heights and widths below rely on unless a test calls PrepareDrawing.
class DrawingTextsTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // These are the four layers the assertions name: frame, structure, annotation and text,
        // each with the Continuous linetype.
        for (const wchar_t* name : { L"01-图框", L"02-结构", L"08-标注", L"09-文本" }) {
            AcDbObjectId id;
            MavUtils::createLayerEx(name, L"Continuous", id, 1, false, false, false, false, 0);
        }
        // Creates the BT and YB text styles; the table text test looks YB up by its id.
        for (const wchar_t* name : { L"BT", L"YB" }) {
            AcDbObjectId id;
            draw.CreateTextStyle(name, 0.0, 0.0, id);
        }
        // design is declared before draw, so it is built first and destroyed after it, and this
        // pointer stays valid for the whole test.
        draw.m_pDesign = &design;
        draw.m_dTitleHeight = 5.0;
        draw.m_dLabelHeight = 2.5;
        draw.m_dWidthFactor = 0.85;
    }
    CHLGZ_PierInfo design;
    CGLGZ_EtDraw draw;
};

TEST(DrawingTexts, ValuePairStatisticsCompareWithTheFirstEntrySkippingEmptyOnes)
{
    // With mode 0 the x values 5, 0, 5 give an average of 10/3 over all three entries, a max of 5
    // and a min of 0. They count as equal because the empty second entry is skipped. With mode 1
    // the y values 0, 0, 1 give 1/3 and are not equal, since the third differs from the first's 0.
    const AcGePoint3dArray pairs = Pairs({ { 5, 0, 0 }, { 0, 0, 0 }, { 5, 1, 0 } });
    // Each case holds the list, the mode choosing what is read of each pair, the expected equality
    // flag and the three statistics. A gap of 0.001 already breaks equality, as 4 and 4.001 show,
    // and an empty list counts as equal with every statistic 0.
    struct Case {
        AcGePoint3dArray list;
        int mode;
        int equal;
        double average, max, min;
    } cases[] = {
        { pairs, 0, 1, 10.0 / 3.0, 5.0, 0.0 },
        { pairs, 1, 0, 1.0 / 3.0, 1.0, 0.0 },
        { pairs, 2, 0, 1.0 / 3.0, 6.0, 0.0 },
        // The first entry is the reference even without a value: the others differ from it.
        { Pairs({ { 0, 0, 0 }, { 4, 2, 0 }, { 4.0005, 3, 0 } }), 0, 0, 8.0005 / 3.0, 4.0005, 0.0 },
        { Pairs({ { 4, 0, 0 }, { 4.001, 0, 0 } }), 0, 0, 4.0005, 4.001, 4.0 },
        { Pairs({ { -3, 7, 0 } }), 5, 1, 7.0, 4.0, 4.0 },
        { AcGePoint3dArray(), 0, 1, 0.0, 0.0, 0.0 },
    };
    // The mode goes into every failure message, because the first three cases share one list and
    // differ only by it.
    for (const Case& c : cases) {
        EXPECT_EQ(CGLGZ_CapDraw::PointListAllEqual(c.list, c.mode), c.equal) << c.mode;
        EXPECT_NEAR(CGLGZ_CapDraw::PointListAverage(c.list, c.mode), c.average, kTol) << c.mode;
        EXPECT_NEAR(CGLGZ_CapDraw::PointListMax(c.list, c.mode), c.max, kTol) << c.mode;
        EXPECT_NEAR(CGLGZ_CapDraw::PointListMin(c.list, c.mode), c.min, kTol) << c.mode;
    }
}

// The text sizes from the drawing-parameter file, record by record: the label height from the
// first, the title height from the second, the note height from the third; a record the file
// lacks, or no file at all, keeps its default (2.5, 5.0, 3.5, 3.0, 2.5, 0.85, 0.85).
TEST_F(DrawingTextsTest, TextSizesComeFromTheParameterFilesRecords)
{
    // body is the parameter file's text, or null for no file; the other fields are the sizes
    // expected after PrepareDrawing.
    struct Case {
        const char* body;
        double label, title, note, param4, param5, widthFactor, param7;
    };
    // A body's first line is a version header, not a record. "VER 3.0\n2\n6\n" sets the label
    // height to 2 and the title height to 6 and leaves the other five at their defaults. The full
    // body sets all seven in order: 3, 7, 4, 3.5, 20, 0.7, 0.8.
    const Case cases[] = {
        { nullptr, 2.5, 5.0, 3.5, 3.0, 2.5, 0.85, 0.85 },
        { "VER 3.0\n2\n6\n", 2.0, 6.0, 3.5, 3.0, 2.5, 0.85, 0.85 },
        { "VER 3.0\n3\n7\n4\n3.5\n20\n0.7\n0.8\n", 3.0, 7.0, 4.0, 3.5, 20.0, 0.7, 0.8 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body == nullptr ? "no file" : c.body);
        // The no-file case names a path that is given no body, so PrepareDrawing finds nothing to
        // read and keeps every default.
        draw.m_strParameterFile = c.body == nullptr ? CString(file("missing.pre").wstring().c_str())
                                                    : CString(file("drawing.pre", c.body).wstring().c_str());
        draw.PrepareDrawing();
        EXPECT_EQ(draw.m_dLabelHeight, c.label);
        EXPECT_EQ(draw.m_dTitleHeight, c.title);
        // The fixed height stays 4.0 in every case, whatever the file holds.
        EXPECT_EQ(draw.m_dFixedHeight, 4.0);
        EXPECT_EQ(draw.m_dNoteHeight, c.note);
        EXPECT_EQ(draw.m_dParam4, c.param4);
        EXPECT_EQ(draw.m_dParam5, c.param5);
        EXPECT_EQ(draw.m_dWidthFactor, c.widthFactor);
        EXPECT_EQ(draw.m_dParam7, c.param7);
    }
}

TEST_F(DrawingTextsTest, LabelsStandClearOfTheirPointAwayFromIt)
{
    // below picks the side of the point and the vertical alignment. The same flag is passed as the
    // last argument, which decides whether the label joins the masked texts.
    struct Case {
        int below;
        double angle;
        double dx, dy;
        AcDb::TextVertMode vertical;
    } cases[] = {
        { 0, 0.0, 0.0, 0.25, AcDb::kTextBottom },
        { 1, 0.0, 0.0, -0.25, AcDb::kTextTop },
        { 0, M_PI / 2, -0.25, 0.0, AcDb::kTextBottom },
        { 1, M_PI / 2, 0.25, 0.0, AcDb::kTextTop },
    };
    for (const Case& c : cases) {
        AcDbObjectId out;
        // The point's z of 3 is dropped, so the alignment point must lie at z 0. At angle 0 and
        // below 0 the text sits at (10, 20.25), bottom aligned. Turned a quarter, the 0.25 offset
        // moves to x: -0.25 above the point and +0.25 below it.
        const AcDbObjectId id = draw.AddLabelText(out, { 10, 20, 3 }, L"N1", c.below, c.angle, c.below);
        EXPECT_EQ(id, out);
        ReadBack<AcDbText> text(id);
        ASSERT_TRUE(text);
        EXPECT_NEAR(text->alignmentPoint().x, 10 + c.dx, kTol);
        EXPECT_NEAR(text->alignmentPoint().y, 20 + c.dy, kTol);
        EXPECT_EQ(text->alignmentPoint().z, 0.0);
        EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
        EXPECT_EQ(text->verticalMode(), c.vertical);
        EXPECT_NEAR(text->rotation(), c.angle, kTol);
        EXPECT_EQ(text->height(), 2.5);
        EXPECT_EQ(text->widthFactor(), 0.85);
    }
    // The masked texts collect across all four calls, and the first one is on the annotation
    // layer.
    EXPECT_EQ(LayerOf(draw.m_idsMaskedTexts[0]), L"08-标注");
    // Only the flagged labels wait for a mask.
    EXPECT_EQ(draw.m_idsMaskedTexts.length(), 2);
}

TEST_F(DrawingTextsTest, RangeLabelsNeedAFivePointShapeAndTheDrawFlag)
{
    // Points step 10 along x with y alternating 0 and 10, so in the five-point shape point 2 is
    // (20, 0) and point 3 is (30, 10). Four or six points make a shape the label refuses.
    const auto shape = [](int n) {
        CHLGZ_SteelCode record;
        for (int i = 0; i < n; ++i)
            record.aPoints.append(AcGePoint3d(i * 10.0, i % 2 * 10.0, 0.0));
        return record;
    };
    // Without the range flag a bar about a span's centre line: its halves, 2000 mm each, read
    // "400/2" drawn half or whole.
    struct Case {
        // first, second and half are millimetres written in centimetres. With range on, 1000 and
        // 1200 read "120~100" and a half of 125 reads "12.5", while 1000 and 1000.0005 read as one
        // value, "100". Without range, both texts read twice the half over 2: a half of 62.5 gives
        // 125 mm, "12.5/2".
        int points, draw;
        double first, second, half;
        int range;
        int halfDrawing;
        std::wstring texts[2];
    } cases[] = {
        { 4, 1, 1000, 1200, 500, 1, 1, {} },
        { 6, 1, 1000, 1200, 500, 1, 1, {} },
        { 5, 0, 1000, 1200, 500, 1, 1, {} },
        { 5, 1, 1000, 1200, 125, 1, 1, { L"120~100", L"12.5" } },
        { 5, 1, 1000, 1000.0005, 500, 1, 0, { L"100", L"50" } },
        { 5, 1, 1000, 1200, 62.5, 0, 1, { L"12.5/2", L"12.5/2" } },
        { 5, 1, 2000, 2000, 2000, 0, 1, { L"400/2", L"400/2" } },
        { 5, 1, 2000, 2000, 2000, 0, 0, { L"400/2", L"400/2" } },
    };
    for (const Case& c : cases) {
        // This is set per case; the last two cases differ only by it and expect the same texts.
        draw.m_bHalfDrawing = c.halfDrawing;
        CHLGZ_SteelCode record = shape(c.points);
        draw.AddRangeLabel(record, c.first, c.second, c.half, c.range, c.draw);
        // An empty expected text marks a case where nothing may be drawn: a shape of 4 or 6
        // points, or the draw flag off.
        if (c.texts[0].empty()) {
            EXPECT_EQ(record.aEntityIds.length(), 0);
            continue;
        }
        ASSERT_EQ(record.aEntityIds.length(), 2);
        EXPECT_EQ(TextOf(record.aEntityIds[0]), c.texts[0]);
        EXPECT_EQ(TextOf(record.aEntityIds[1]), c.texts[1]);
        ReadBack<AcDbText> second(record.aEntityIds[1]);
        ASSERT_TRUE(second);
        // A quarter of the way from point 2 (20, 0) to point 3 (30, 10), 0.25 above.
        EXPECT_NEAR(second->alignmentPoint().x, 22.5, kTol);
        EXPECT_NEAR(second->alignmentPoint().y, 2.75, kTol);
    }
}

TEST_F(DrawingTextsTest, AngleMarksKeepTheLegShortAndIgnoreThePointOrder)
{
    const AcGePoint3d low(0, 0, 0);
    const AcGePoint3d high(30, 10, 0);
    // Either order gives the same mark, with the vertex at the lower point (0, 0).
    for (bool swapped : { false, true }) {
        AcDbObjectIdArray ids;
        draw.DrawAngleMark(swapped ? high : low, swapped ? low : high, ids);
        ASSERT_EQ(ids.length(), 2);
        ReadBack<AcDbLine> leg(ids[0]);
        ASSERT_TRUE(leg);
        // The leg runs 12 along x from the vertex, whatever the segment's length, and goes on the
        // annotation layer.
        EXPECT_NEAR(leg->startPoint().distanceTo(low), 0.0, kTol);
        EXPECT_NEAR(leg->endPoint().distanceTo(AcGePoint3d(12, 0, 0)), 0.0, kTol);
        EXPECT_EQ(LayerOf(ids[0]), L"08-标注");
        ReadBack<AcDb3PointAngularDimension> dim(ids[1]);
        ASSERT_TRUE(dim);
        // The dimension measures from the vertex to the upper point, with both extension lines
        // suppressed and dimtmove 2.
        EXPECT_NEAR(dim->centerPoint().distanceTo(low), 0.0, kTol);
        EXPECT_NEAR(dim->xLine2Point().distanceTo(high), 0.0, kTol);
        EXPECT_TRUE(dim->dimse1());
        EXPECT_TRUE(dim->dimse2());
        EXPECT_EQ(dim->dimtmove(), 2);
        // The arc lies 0.8 of the leg from the vertex.
        EXPECT_NEAR(dim->arcPoint().distanceTo(low), 9.6, kTol);
    }
    // Rising to the left, the angle is still the one between the leg and the segment: the
    // dimension sweeps counter-clockwise from its first leg to its second.
    for (bool swapped : { false, true }) {
        const AcGePoint3d left(-30, 10, 0);
        AcDbObjectIdArray ids;
        draw.DrawAngleMark(swapped ? left : low, swapped ? low : left, ids);
        ASSERT_EQ(ids.length(), 2);
        ReadBack<AcDb3PointAngularDimension> dim(ids[1]);
        ASSERT_TRUE(dim);
        const AcGeVector3d first = dim->xLine1Point() - dim->centerPoint();
        const AcGeVector3d second = dim->xLine2Point() - dim->centerPoint();
        double sweep = std::atan2(second.y, second.x) - std::atan2(first.y, first.x);
        // The difference of the two directions is brought into [0, 2π), so a clockwise sweep shows
        // as nearly a full turn and fails against atan(10/30), about 0.32.
        if (sweep < 0.0)
            sweep += 2.0 * 3.1415926535897932;
        EXPECT_NEAR(sweep, std::atan(10.0 / 30.0), 1e-9) << swapped;
    }
}

TEST_F(DrawingTextsTest, DimensionStylesAreNamedAfterTheScale)
{
    struct Case {
        double scale;
        const wchar_t* name;
    } cases[] = { { 100.0, L"DIM100" }, { 62.5, L"DIM62.5" } };
    // Each scale gets its own style, named from it: "DIM100" and "DIM62.5".
    for (const Case& c : cases) {
        AcDbObjectId styleId;
        ASSERT_EQ(draw.CreateDimStyle(c.name, c.scale, styleId), 1);
        // Selecting the other scale first means the next select has to switch the current style,
        // rather than leave it as it already was.
        draw.SelectDimStyle(c.scale == 100.0 ? 62.5 : 100.0);
        draw.SelectDimStyle(c.scale);
        EXPECT_EQ(db()->dimstyle(), styleId) << c.scale;
    }
}

TEST_F(DrawingTextsTest, BoxedTitlesCarryTwoUnderlinesAndTheSecondTextAfterThem)
{
    for (const wchar_t* second : { L"", L"1:5" }) {
        // The entities added by the call are those after the count taken here. They come in the
        // order text, upper underline, lower underline, then the second text when one is given.
        const size_t before = modelSpace().size();
        EXPECT_EQ(draw.AddBoxedText({ 100, 50, 0 }, L"立面", second), 1);
        const std::vector<AcDbObjectId> all = modelSpace();
        const std::vector<AcDbObjectId> added(all.begin() + static_cast<long>(before), all.end());
        // An empty second text adds nothing, so three entities are added instead of four.
        ASSERT_EQ(added.size(), second[0] == L'\0' ? 3u : 4u);
        EXPECT_EQ(TextOf(added[0]), L"立面");
        EXPECT_EQ(LayerOf(added[0]), L"09-文本");
        ReadBack<AcDbLine> upper(added[1]);
        ReadBack<AcDbLine> lower(added[2]);
        ASSERT_TRUE(upper && lower);
        EXPECT_EQ(LayerOf(added[1]), L"01-图框");
        EXPECT_EQ(LayerOf(added[2]), L"02-结构");
        // The two underlines lie 1 apart and span the same x range; the upper is on the frame
        // layer and the lower on the structure layer.
        EXPECT_NEAR(upper->startPoint().y - lower->startPoint().y, 1.0, kTol);
        EXPECT_NEAR(upper->startPoint().x, lower->startPoint().x, kTol);
        EXPECT_NEAR(upper->endPoint().x, lower->endPoint().x, kTol);
        if (second[0] == L'\0')
            continue;
        ReadBack<AcDbText> text(added[3]);
        ASSERT_TRUE(text);
        // The second text starts 2.55 past the underlines' end, level with the upper one, at
        // height 3.
        EXPECT_NEAR(text->alignmentPoint().x, upper->endPoint().x + 2.55, kTol);
        EXPECT_NEAR(text->alignmentPoint().y, upper->endPoint().y, kTol);
        EXPECT_NEAR(text->height(), 3.0, kTol);
        EXPECT_EQ(LayerOf(added[3]), L"02-结构");
    }
}

TEST_F(DrawingTextsTest, TheSkewSectionDrawingSetsASecondTextTwiceAsFarAfterTheUnderlines)
{
    // The skew drawing takes the same design, title height and width factor as the fixture's
    // drawing, so only the class makes the offsets 2.55 and 5.1 differ.
    CGLGZ_BtDraw skew;
    skew.m_pDesign = &design;
    skew.m_dTitleHeight = draw.m_dTitleHeight;
    skew.m_dWidthFactor = draw.m_dWidthFactor;
    struct Case {
        CGLGZ_CapDraw* drawing;
        double offset;
    } cases[] = { { &draw, 2.55 }, { &skew, 5.1 } };
    for (const Case& c : cases) {
        const size_t before = modelSpace().size();
        c.drawing->AddBoxedText({ 100, 50, 0 }, L"平面", L"1:50");
        const std::vector<AcDbObjectId> all = modelSpace();
        ASSERT_EQ(all.size(), before + 4u);
        ReadBack<AcDbLine> upper(all[before + 1]);
        ReadBack<AcDbText> text(all[before + 3]);
        ASSERT_TRUE(upper && text);
        EXPECT_NEAR(text->alignmentPoint().x - upper->endPoint().x, c.offset, kTol);
    }
}

TEST_F(DrawingTextsTest, AverageRangeLabelsShowTheLengthsWithoutHooksInCentimetres)
{
    // Type 0 bars of 20 mm: the two 90 degree hooks take t metres off each length.
    const double t = 2.0 * GetHookLength(20, 0, 90, 0.0) / 1000.0;
    struct Case {
        double longest, shortest;
        int halving;
        std::vector<std::wstring> texts;
        double firstX;
    } cases[] = {
        { 2.0 + t, 2.0 + t, 0, { L"200" }, 5.0 },
        { 2.0 + t, 2.0 + t, 1, { L"200/2", L"200/2" }, 5.0 },
        { 2.5 + t, 2.0 + t, 1, { L"(200~250)/2", L"(200~250)/2" }, 5.0 },
        { 2.5 + t, 2.0 + t, 0, { L"200~250" }, 5.0 },
    };
    for (const Case& c : cases) {
        CHLGZ_SteelCode record;
        record.nDiameter = 20;
        // Lengths are metres including hooks; the label takes t off and writes centimetres. 2.0 +
        // t reads "200", and 2.0 + t with 2.5 + t reads "200~250", shortest first.
        record.dMaxLength = c.longest;
        record.dMinLength = c.shortest;
        // These four points form a bottom segment from (0, 0) to (20, 0) between two uprights; the
        // first text stands at x 5.
        for (const AcGePoint3d& p : { AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0),
                 AcGePoint3d(20, 10, 0) })
            record.aPoints.append(p);
        draw.AddAverageRangeLabel(record, c.halving);
        ASSERT_EQ(record.aEntityIds.length(), static_cast<int>(c.texts.size()));
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(TextOf(record.aEntityIds[static_cast<int>(i)]), c.texts[i]);
        ReadBack<AcDbText> first(record.aEntityIds[0]);
        ASSERT_TRUE(first);
        EXPECT_NEAR(first->alignmentPoint().x, c.firstX, kTol);
        // With halving, both texts carry "/2", with a range put in brackets before it.
        if (c.halving) {
            ReadBack<AcDbText> second(record.aEntityIds[1]);
            ASSERT_TRUE(second);
            EXPECT_NEAR(second->alignmentPoint().x, 15.0 - 7.0, kTol);
        }
    }
    CHLGZ_SteelCode five;
    for (int i = 0; i < 5; ++i)
        five.aPoints.append(AcGePoint3d(i, 0, 0));
    // A record of five points gets no label, even with halving on.
    draw.AddAverageRangeLabel(five, 1);
    EXPECT_EQ(five.aEntityIds.length(), 0);
}

TEST_F(DrawingTextsTest, SegmentLabelsWriteTheOwnTextsOrTheMeasuredLengths)
{
    // At scale 50, a segment's drawn length times 50 gives millimetres, written in centimetres:
    // the 20-long sides read 100 and the 30-long sides 150.
    draw.m_dScale = 50.0;
    const auto shape = [](int vertices) {
        const AcGePoint2d corners[] = { { 20, 30 }, { 0, 30 }, { 0, 0 }, { 20, 0 }, { 20, 30 } };
        // The polyline is appended to model space and closed, so AddSegmentLabels can open it
        // through the id the record holds first.
        auto* pl = new AcDbPolyline();
        for (int i = 0; i < vertices; ++i)
            pl->addVertexAt(static_cast<unsigned int>(i), corners[i]);
        AcDbObjectId id;
        EXPECT_TRUE(AppendToModelSpace(pl, id));
        pl->close();
        CHLGZ_SteelCode record;
        record.aEntityIds.append(id);
        return record;
    };
    struct Case {
        int vertices;
        // own holds texts that replace measured lengths by position. "A1" takes both 20-long
        // sides, while an empty own text keeps the measured 150s. suppress is the repeat
        // suppression, which here leaves a single label.
        std::vector<std::wstring> own;
        int suppress;
        std::vector<std::wstring> texts;
    } cases[] = {
        { 5, {}, 0, { L"100", L"100", L"150", L"150" } },
        { 5, { L"A1", L"" }, 0, { L"A1", L"A1", L"150", L"150" } },
        { 5, { L"", L"B2" }, 1, { L"B2" } },
        // A shape without its last segments has nothing to label.
        { 4, {}, 0, {} },
    };
    for (const Case& c : cases) {
        CHLGZ_SteelCode record = shape(c.vertices);
        for (const std::wstring& text : c.own)
            record.aTexts.Add(CString(text.c_str()));
        record.nFurther3 = c.suppress;
        draw.AddSegmentLabels(record);
        // The record's first id is the polyline itself, so the labels start at index 1 and one
        // more id than texts is expected.
        ASSERT_EQ(record.aEntityIds.length(), static_cast<int>(c.texts.size()) + 1);
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(TextOf(record.aEntityIds[static_cast<int>(i) + 1]), c.texts[i]);
    }
    // Without the repeat suppression the first label sits below the bottom segment 2-3.
    CHLGZ_SteelCode record = shape(5);
    draw.AddSegmentLabels(record);
    ReadBack<AcDbText> bottom(record.aEntityIds[1]);
    ASSERT_TRUE(bottom);
    EXPECT_NEAR(bottom->alignmentPoint().x, 10.0, kTol);
    // Below a horizontal segment the text hangs from its top, 0.25 under the line at the segment's
    // middle x of 10.
    EXPECT_NEAR(bottom->alignmentPoint().y, -0.25, kTol);
    EXPECT_EQ(bottom->verticalMode(), AcDb::kTextTop);
    // Nothing to open, nothing drawn.
    CHLGZ_SteelCode empty;
    draw.AddSegmentLabels(empty);
    EXPECT_EQ(empty.aEntityIds.length(), 0);
}

// A stirrup's legs' lengths stand between the legs, each by its own leg, where they keep a third
// of their height apart there (a lone one as far from the other leg); in a narrower stirrup each
// stands outside across its own leg, written as a label on that side is, 0.25 off its leg: between
// legs 3 apart the two texts of height 2.5 ran together as one number.
TEST_F(DrawingTextsTest, StirrupLegLengthsStandByTheirOwnLegsApart)
{
    draw.m_dScale = 50.0;
    // This is the least gap the inside texts must keep: a third of the 2.5 text height.
    const double third = 2.5 / 3.0;
    struct Case {
        // Each width is paired with whether the lengths fit inside. For two legs the switch lies
        // between 7.0 and 7.2; for a lone length (suppress 1) it lies between 4.2 and 4.5.
        double width;
        int suppress;
        bool inside;
    } cases[] = {
        { 20.0, 0, true },
        { 7.2, 0, true },
        { 7.0, 0, false },
        { 3.0, 0, false },
        // A lone length needs room for itself alone.
        { 4.5, 1, true },
        { 4.2, 1, false },
    };
    // A stirrup detail's shape, its legs' lengths written: one record.
    const auto labelled = [&](const std::array<AcGePoint2d, 5>& corners, int suppress) {
        auto* pl = new AcDbPolyline();
        for (unsigned int i = 0; i < 5; ++i)
            pl->addVertexAt(i, corners[i]);
        AcDbObjectId id;
        EXPECT_TRUE(AppendToModelSpace(pl, id));
        pl->close();
        CHLGZ_SteelCode record;
        record.aEntityIds.append(id);
        record.nFurther3 = suppress;
        draw.AddSegmentLabels(record);
        return record;
    };
    for (const Case& c : cases) {
        // Drawn as a stirrup detail: from its top left corner to the right, down and back.
        const double w = c.width;
        const CHLGZ_SteelCode record = labelled({ { { 0, 30 }, { w, 30 }, { w, 0 }, { 0, 0 }, { 0, 30 } } }, c.suppress);
        // The legs' texts (the right leg's, segment 1-2, first): anchor, alignment and box across.
        struct Leg {
            double anchor;
            AcDb::TextVertMode mode;
            double lo, hi;
        };
        std::vector<Leg> legs;
        // Index 0 is the polyline, and the horizontal texts are skipped by their zero rotation,
        // leaving only the turned texts of the legs.
        for (int i = 1; i < record.aEntityIds.length(); ++i) {
            ReadBack<AcDbText> text(record.aEntityIds[i]);
            ASSERT_TRUE(text);
            AcDbExtents box;
            ASSERT_EQ(text->getGeomExtents(box), Acad::eOk);
            if (std::abs(text->rotation()) > kTol)
                legs.push_back({ text->alignmentPoint().x, text->verticalMode(), box.minPoint().x, box.maxPoint().x });
        }
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        ASSERT_EQ(legs.size(), c.suppress ? 1u : 2u);
        // Inside, as the lengths are written (the right leg's over its line, the left's under);
        // outside, each the other way round across its own leg.
        const Leg& right = legs[0];
        // Inside, the right text is 0.25 left of its leg and bottom aligned. Outside, it is 0.25
        // right of its leg and top aligned, so it reads away from the stirrup.
        EXPECT_NEAR(right.anchor, c.inside ? w - 0.25 : w + 0.25, kTol);
        EXPECT_EQ(right.mode, c.inside ? AcDb::kTextBottom : AcDb::kTextTop);
        if (c.inside) {
            // The gap is measured from the left leg's text, or from x 0 (the left leg itself) when
            // only one length is written.
            EXPECT_GE(right.lo - (c.suppress ? 0.0 : legs[1].hi), third - 1e-6);
        } else {
            EXPECT_GT(right.lo, w);
        }
        if (legs.size() < 2)
            continue;
        const Leg& left = legs[1];
        EXPECT_NEAR(left.anchor, c.inside ? 0.25 : -0.25, kTol);
        EXPECT_EQ(left.mode, c.inside ? AcDb::kTextTop : AcDb::kTextBottom);
        if (!c.inside) {
            EXPECT_LT(left.hi, 0.0);
        }
    }
    // Drawn the other way round, from its top right corner, the lengths are written outside
    // their legs already and stay as written, however narrow the stirrup.
    const double w = 3.0;
    // Drawn from the top right corner, segment 1-2 is the left leg. So the first leg text stands
    // at -0.25 and the second at w + 0.25, already outside even at a width of 3.
    const CHLGZ_SteelCode record = labelled({ { { w, 30 }, { 0, 30 }, { 0, 0 }, { w, 0 }, { w, 30 } } }, 0);
    std::vector<std::pair<double, AcDb::TextVertMode>> legs;
    for (int i = 1; i < record.aEntityIds.length(); ++i) {
        ReadBack<AcDbText> text(record.aEntityIds[i]);
        ASSERT_TRUE(text);
        if (std::abs(text->rotation()) > kTol)
            legs.emplace_back(text->alignmentPoint().x, text->verticalMode());
    }
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_NEAR(legs[0].first, -0.25, kTol);
    EXPECT_EQ(legs[0].second, AcDb::kTextBottom);
    EXPECT_NEAR(legs[1].first, w + 0.25, kTol);
    EXPECT_EQ(legs[1].second, AcDb::kTextTop);
}

TEST_F(DrawingTextsTest, TableTextsAreCentredInTheirStyleWithTheDefaultHeightWhenNoneIsGiven)
{
    // m_dParam4 is the table's default height, used when the given height is zero or negative.
    draw.m_dParam4 = 3.0;
    // The text goes on the current layer, which the last check confirms.
    MavUtils::selectLayer(L"02-结构");
    AcDbObjectId yb;
    MavEntityLib().getTextStyleId(L"YB", yb);
    struct Case {
        double height, expected;
    } cases[] = { { 0.0, 3.0 }, { -1.0, 3.0 }, { 4.5, 4.5 } };
    for (const Case& c : cases) {
        draw.AddTableText(7.0, 8.0, L"N1", c.height);
        // The text just added is the last entity in model space.
        ReadBack<AcDbText> text(modelSpace().back());
        ASSERT_TRUE(text);
        EXPECT_EQ(std::wstring(text->textStringConst()), L"N1");
        EXPECT_EQ(text->textStyle(), yb);
        EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
        EXPECT_EQ(text->verticalMode(), AcDb::kTextVertMid);
        EXPECT_NEAR(text->alignmentPoint().distanceTo(AcGePoint3d(7, 8, 0)), 0.0, kTol);
        // A height of 0 or -1 falls back to 3.0, while 4.5 is kept.
        EXPECT_EQ(text->height(), c.expected);
        EXPECT_EQ(text->widthFactor(), 0.85);
        EXPECT_EQ(text->rotation(), 0.0);
    }
    EXPECT_EQ(LayerOf(modelSpace().back()), L"02-结构");
}
