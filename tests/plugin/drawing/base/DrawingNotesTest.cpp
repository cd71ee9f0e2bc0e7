// The notes blocks of both section drawings, read back as the texts of the working drawing, and
// the sheet titles that frame them.
#include "PluginFixture.h"

#include "AcDbText.h"
#include "CGLGZ_BtDraw.h"
#include "CGLGZ_EtDraw.h"
#include "CHLGZ_PierInfo.h"
#include "MavUtils.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Text positions are compared against exact sums such as 33 + 5 n from the sheet origin, so a far
// tighter tolerance than the layout tests' is used.
constexpr double kTol = 1e-9;
// Lines that continue a note sit this far right of the numbered lines' x of 285 from the origin,
// and an empty note line is set in by the same amount.
constexpr double kIndent = 5.0256;

// One text read back from the drawing, with its string and insertion point kept together so the
// block can be sorted top down and both can be checked.
struct NoteText {
    std::wstring text;
    AcGePoint3d position;
};

// The three lines of note 2 for weld type 0. TheWeldNoteFollowsTheDesignsWeldType expects them as
// texts 2 to 4 of a sheet, after the heading and note 1.
const std::vector<std::wstring> kDoubleSided = { L"2、钢筋骨架采用双面焊焊接，焊缝长度不小于5d。骨架焊缝在",
    L"两根钢筋相重叠段应增加，其焊缝间距为不大于100cm，焊", L"缝长度为2.5d。" };
// Note 2 as weld types 1 and 2 both write it. The wording differs from the lines above, so the
// line breaks fall elsewhere.
const std::vector<std::wstring> kSingleSided = { L"2、钢筋骨架采用单面焊焊接，焊缝长度不小于10d。骨架焊缝在",
    L"两根钢筋相重叠段应增加，其焊缝间距为不大于100cm，焊", L"缝长度为5d。" };

// Drops the positions but keeps the top-down order, so a run of lines can be compared as one
// vector.
std::vector<std::wstring> Texts(const std::vector<NoteText>& notes)
{
    std::vector<std::wstring> out;
    for (const NoteText& n : notes)
        out.push_back(n.text);
    return out;
}

} // namespace

// Each case draws into a fresh document and reads the notes layer back. Fresh reloads model and
// geometry from the sample, so a change made by one loop case does not carry into the next.
class DrawingNotes : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        // Every test starts from the same empty drawing and sample design that the loop cases
        // rebuild with Fresh.
        Fresh();
    }

    // A new drawing with the layers of the notes and the titles, and the sample design again.
    void Fresh()
    {
        // A new document for each call, so entitiesOf cannot pick up texts left by an earlier
        // case.
        app().docManager().newDocument();
        // Both layers exist before anything is drawn. NotesOnSheet keeps only texts on the second
        // one.
        for (const wchar_t* name : { L"01-图框", L"09-文本" }) {
            AcDbObjectId id;
            MavUtils::createLayerEx(name, L"Continuous", id, 1, false, false, false, false, 0);
        }
        // The set-up's title style, which the title block's texts use.
        CGLGZ_EtDraw styles;
        AcDbObjectId style;
        styles.CreateTextStyle(L"BT", 0.0, 0.0, style);
        // The sample is read as the base design type and then assigned to the pier model that the
        // draws point at.
        CBent_PierInfo design;
        ReadExample("sample.glt", design, geometry);
        model = design;
        // Gives the closing note its number: the expected last lines end in 3号墩 or 3号台.
        model.GetAddInfo().SetApplicableTo(L"3");
    }

    // Points a draw at the fixture's design and geometry and runs PrepareDrawing. The flags are
    // set after it, so each test starts from a whole drawing whatever PrepareDrawing chose, and
    // sets half drawing or half plan itself after Feed.
    template <class Draw>
    void Feed(Draw& draw)
    {
        draw.m_pDesign = &model;
        draw.m_pGeometry = &geometry;
        draw.PrepareDrawing();
        draw.m_bHalfDrawing = 0;
        draw.m_bHalfPlan = 0;
        // The sample's skeletons are laid out symmetrically, as the run finds them.
        if constexpr (std::is_same_v<Draw, CGLGZ_EtDraw>)
            draw.m_bSymmetric = 1;
    }

    // The texts on the notes layer whose position lies on the sheet at origin, top down.
    std::vector<NoteText> NotesOnSheet(const AcGePoint3d& origin) const
    {
        std::vector<NoteText> out;
        // Every text in the document is visited. Sheets are stacked 350 apart in y, so the y
        // window below alone separates them; x is not checked.
        for (AcDbObjectId id : entitiesOf<AcDbText>()) {
            ReadBack<AcDbText> text(id);
            const AcGePoint3d p = text->position();
            // Above the title block, whose cells hold the sheet's own texts.
            if (layerOf(id) != L"09-文本" || p.y < origin.y + 30.0 || p.y > origin.y + 277.0)
                continue;
            // Every note text must have height 3.5, width factor 0.85 and style FZ. A mismatch is
            // recorded, but the text is still collected.
            EXPECT_EQ(text->height(), 3.5);
            EXPECT_EQ(text->widthFactor(), 0.85);
            EXPECT_EQ(AcDbDatabase::symbolName(text->textStyle()), L"FZ");
            out.push_back({ text->textStringConst(), p });
        }
        // Sorted top down by y. The sort is stable, so texts on the same y keep the order the
        // document gives them.
        std::stable_sort(out.begin(), out.end(), [](const NoteText& a, const NoteText& b) {
            return a.position.y > b.position.y;
        });
        return out;
    }

    // The design the draws reach through m_pDesign. It must outlive any draw fed from it.
    CHLGZ_PierInfo model;
    CBent_BasicGeometry geometry;
};

TEST_F(DrawingNotes, FurtherSheetNotesStandUpFromTheFrameCornerUnderTheirHeading)
{
    CGLGZ_EtDraw draw;
    Feed(draw);
    // Nine columns with six of them nonzero. The expected note 4 names skeletons A to C as shown
    // and D to F as mirrored.
    for (int i : { 1, 0, 1, 1, 0, 1, 1, 0, 1 })
        draw.m_bSkeletonColumn.append(i);
    // An origin away from zero in both x and y, so every expected position must be taken relative
    // to it.
    const AcGePoint3d p(30.0, -350.0, 0.0);
    draw.DrawSheetNotes(p);

    const std::vector<std::wstring> lines = { L"1、图中尺寸除钢筋直径以毫米计外，余均以厘米为单位。", kDoubleSided[0],
        kDoubleSided[1], kDoubleSided[2], L"3、盖梁施工时应注意预埋防震挡块及支座垫石钢筋。",
        L"4、图中仅示出骨架A、B、C，骨架D、E、F依次反对称于骨架", L"C、B、A。",
        L"5、进行桥墩盖梁施工时，务必注意盖梁的横坡方向和斜交方向，具体", L"详见《桥墩一般构造》。",
        L"6、本图适用于3号墩。" };
    const std::vector<NoteText> notes = NotesOnSheet(p);
    // One text more than the lines, for the heading.
    ASSERT_EQ(notes.size(), lines.size() + 1);
    EXPECT_EQ(notes[0].text, L"注");
    // With ten lines the top line stands at 33 + 5 × 9 = 78 over the origin. The heading sits one
    // pitch higher, at 83, and 2 left of the lines' x of 285.
    EXPECT_NEAR(notes[0].position.x, p.x + 283.0, kTol);
    EXPECT_NEAR(notes[0].position.y, p.y + 33.0 + 50.0, kTol);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const NoteText& n = notes[i + 1];
        EXPECT_EQ(n.text, lines[i]);
        // A line that begins with a digit opens a note; any other line continues one and sits
        // kIndent further right.
        const bool numbered = lines[i][0] >= L'0' && lines[i][0] <= L'9';
        EXPECT_NEAR(n.position.x, p.x + 285.0 + (numbered ? 0.0 : kIndent), kTol);
        // Lines are 5 apart and the last rests 33 above the origin, so the block grows upward from
        // the bottom.
        EXPECT_NEAR(n.position.y, p.y + 33.0 + 5.0 * static_cast<double>(lines.size() - 1 - i), kTol);
        EXPECT_EQ(n.position.z, 0.0);
    }
}

TEST_F(DrawingNotes, TheSkeletonNoteNamesTheShownSkeletonsByTheOccupiedColumns)
{
    // Skeletons laid out unsymmetrically (unequal end angles, end heights or spans) are each
    // detailed, so no note says the later ones mirror the earlier.
    struct Case {
        // occupied is how many of twelve columns hold skeletons. first and second are note 4's two
        // lines, left empty where the table expects no such note.
        int occupied;
        int halfDrawing;
        std::wstring first, second;
        int symmetric = 1;
    } cases[] = {
        { 4, 0, L"4、图中仅示出骨架A、B，骨架C、D依次反对称于骨架B、A。", L"" },
        { 7, 0, L"4、图中仅示出骨架A、B、C、D，骨架E、F、G依次反对称于骨", L"架C、B、A。" },
        { 10, 0, L"4、图中仅示出骨架A、B、C、D、E，骨架F、G、H、I、J依次反对", L"称于骨架E、D、C、B、A。" },
        { 3, 0, L"", L"" },
        { 11, 0, L"", L"" },
        { 6, 1, L"", L"" },
        { 5, 0, L"", L"", 0 },
        { 6, 0, L"", L"", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.occupied);
        SCOPED_TRACE(c.symmetric);
        Fresh();
        CGLGZ_EtDraw draw;
        Feed(draw);
        draw.m_bHalfDrawing = c.halfDrawing;
        draw.m_bSymmetric = c.symmetric;
        // The first c.occupied columns get 2 and the rest 0.
        for (int i = 0; i < 12; ++i)
            draw.m_bSkeletonColumn.append(i < c.occupied ? 2 : 0);
        const AcGePoint3d p(0.0, 0.0, 0.0);
        draw.DrawSheetNotes(p);
        const std::vector<NoteText> notes = NotesOnSheet(p);
        // The note's two lines keep their places; a half drawing has none.
        const int lines = c.halfDrawing ? 8 : 10;
        ASSERT_FALSE(notes.empty());
        // The heading's height shows how many lines the block was laid out for: 33 + 5 × 10 = 83
        // for a whole drawing and 33 + 5 × 8 = 73 for a half drawing.
        EXPECT_NEAR(notes[0].position.y, 33.0 + 5.0 * lines, kTol);
        std::vector<std::wstring> note4;
        for (const NoteText& n : notes) {
            // Ten lines put line i at 33 + 5(9 − i), so note 4, the sixth and seventh lines,
            // stands at 53 and 48. Texts there are collected even when they are empty.
            if (!c.halfDrawing && (std::abs(n.position.y - 53.0) < kTol || std::abs(n.position.y - 48.0) < kTol))
                note4.push_back(n.text);
        }
        // An empty line is written as an empty text.
        const std::vector<std::wstring> expected
            = c.halfDrawing ? std::vector<std::wstring>() : std::vector<std::wstring> { c.first, c.second };
        EXPECT_EQ(note4, expected);
        // The count never changes: when note 4 names no skeletons, its lines are written as empty
        // texts.
        EXPECT_EQ(static_cast<int>(notes.size()), 1 + lines);
    }
}

// Four skeleton columns: note 4 takes one line and an empty one, written as a text of its own
// set in like a continuation line; a whole drawing's first sheet gets no block, one sheet or more.
TEST_F(DrawingNotes, AnEmptyNoteLineIsWrittenAndAWholeDrawingsFirstSheetHasNoBlock)
{
    CGLGZ_EtDraw draw;
    Feed(draw);
    // Four occupied columns give a note 4 that fits on one line, leaving its second line empty.
    for (int i = 0; i < 4; ++i)
        draw.m_bSkeletonColumn.append(1);
    const AcGePoint3d p(0.0, -350.0, 0.0);
    // One sheet registered for a whole drawing: DrawFirstSheetNotes must return an empty array and
    // draw nothing on it.
    draw.m_ptsSheetOrigins.append(AcGePoint3d::kOrigin);
    EXPECT_TRUE(draw.DrawFirstSheetNotes(AcGePoint3d::kOrigin).isEmpty());
    EXPECT_TRUE(NotesOnSheet(AcGePoint3d::kOrigin).empty());
    draw.DrawSheetNotes(p);
    const std::vector<NoteText> notes = NotesOnSheet(p);
    // The heading and ten lines, with the empty line counted.
    ASSERT_EQ(notes.size(), 11u);
    EXPECT_EQ(notes[6].text, L"4、图中仅示出骨架A、B，骨架C、D依次反对称于骨架B、A。");
    EXPECT_EQ(notes[7].text, L"");
    EXPECT_NEAR(notes[7].position.x, p.x + 285.0 + kIndent, kTol);
    // 33 + 5 × (9 − 6) = 48 over the origin, the slot of note 4's second line.
    EXPECT_NEAR(notes[7].position.y, p.y + 33.0 + 15.0, kTol);
}

TEST_F(DrawingNotes, TheWeldNoteFollowsTheDesignsWeldType)
{
    struct Case {
        int weldType;
        const std::vector<std::wstring>* lines;
    } cases[] = { { 0, &kDoubleSided }, { 1, &kSingleSided }, { 2, &kSingleSided } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weldType);
        Fresh();
        // Set after Fresh, which would otherwise reload the sample's weld type.
        model.GetMoreInfo().SetWeldType(c.weldType);
        CGLGZ_EtDraw et;
        CGLGZ_BtDraw bt;
        Feed(et);
        Feed(bt);
        // Both draws write into one document, so their sheets are kept 350 apart in y to stop
        // NotesOnSheet mixing their texts.
        const AcGePoint3d etSheet(0.0, 0.0, 0.0), btSheet(0.0, -350.0, 0.0);
        et.DrawSheetNotes(etSheet);
        bt.DrawSheetNotes(btSheet);
        for (const AcGePoint3d& sheet : { etSheet, btSheet }) {
            const std::vector<std::wstring> texts = Texts(NotesOnSheet(sheet));
            ASSERT_GE(texts.size(), 5u);
            EXPECT_EQ(std::vector<std::wstring>(texts.begin() + 2, texts.begin() + 5), *c.lines);
        }
    }
}

TEST_F(DrawingNotes, TheSlopeAndApplicabilityNotesFollowTheCapKindAndSkew)
{
    // Only the left angle varies. At 90 the skew wording drops out of note 5, which also moves its
    // line break.
    struct Case {
        int abutment;
        double leftAngle;
        std::vector<std::wstring> tail;
    } cases[] = {
        { 1, 70.0,
            { L"5、进行桥台盖梁施工时，务必注意盖梁的横坡方向和斜交方向，具体详见《桥", L"台一般构造》。",
                L"6、本图适用于3号台。" } },
        { 1, 90.0,
            { L"5、进行桥台盖梁施工时，务必注意盖梁的横坡方向，具体详见《桥", L"台一般构造》。", L"6、本图适用于3号台。" } },
        { 0, 105.0,
            { L"5、进行桥墩盖梁施工时，务必注意盖梁的横坡方向和斜交方向，具体", L"详见《桥墩一般构造》。",
                L"6、本图适用于3号墩。" } },
        { 0, 90.0,
            { L"5、进行桥墩盖梁施工时，务必注意盖梁的横坡方向，具体详见《桥", L"墩一般构造》。", L"6、本图适用于3号墩。" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftAngle);
        Fresh();
        geometry.dLeftAngle = c.leftAngle;
        CGLGZ_EtDraw draw;
        Feed(draw);
        draw.m_bAbutment = c.abutment;
        // The first sheet of a half drawing: notes 1 to 3, 5 and 6.
        draw.m_bHalfPlan = 1;
        draw.m_ptsSheetOrigins.append(AcGePoint3d::kOrigin);
        draw.DrawFirstSheetNotes(AcGePoint3d::kOrigin);
        const std::vector<std::wstring> texts = Texts(NotesOnSheet(AcGePoint3d::kOrigin));
        // The heading plus note 1, note 2's three lines, note 3, note 5's two lines and note 6:
        // nine texts in all.
        ASSERT_EQ(texts.size(), 9u);
        EXPECT_EQ(texts[5], L"3、盖梁施工时应注意预埋防震挡块及支座垫石钢筋。");
        // Texts 6 to 8 are note 5's two lines and note 6.
        EXPECT_EQ(std::vector<std::wstring>(texts.begin() + 6, texts.end()), c.tail);
    }
}

TEST_F(DrawingNotes, TheSkewSectionSlopeNoteBreaksItsSkewLinesOtherwiseOnFurtherSheets)
{
    const std::wstring abutmentSquare[2] = { L"4、进行桥台盖梁施工时，务必注意盖梁的横坡方向，具体详见《桥", L"台一般构造》。" };
    const std::wstring pierSquare[2] = { L"4、进行桥墩盖梁施工时，务必注意盖梁的横坡方向，具体详见《桥", L"墩一般构造》。" };
    struct Case {
        int abutment;
        double leftAngle;
        int further;
        std::wstring note4[2];
        std::wstring note5;
    } cases[] = {
        { 1, 70.0, 0, { L"4、进行桥台盖梁施工时，务必注意盖梁的横坡方向和斜交方向，具", L"体详见《桥台一般构造》。" },
            L"5、本图适用于3号台。" },
        { 1, 70.0, 1, { L"4、进行桥台盖梁施工时，务必注意盖梁的横坡方向和斜交方向，具体详见《桥", L"台一般构造》。" },
            L"5、本图适用于3号台。" },
        { 1, 90.0, 0, { abutmentSquare[0], abutmentSquare[1] }, L"5、本图适用于3号台。" },
        { 1, 90.0, 1, { abutmentSquare[0], abutmentSquare[1] }, L"5、本图适用于3号台。" },
        { 0, 70.0, 0, { L"4、进行桥墩盖梁施工时，务必注意盖梁的横坡方向和斜交方向，具", L"体详见《桥墩一般构造》。" },
            L"5、本图适用于3号墩。" },
        { 0, 70.0, 1, { L"4、进行桥墩盖梁施工时，务必注意盖梁的横坡方向和斜交方向，具体", L"详见《桥墩一般构造》。" },
            L"5、本图适用于3号墩。" },
        { 0, 90.0, 0, { pierSquare[0], pierSquare[1] }, L"5、本图适用于3号墩。" },
        { 0, 90.0, 1, { pierSquare[0], pierSquare[1] }, L"5、本图适用于3号墩。" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.abutment) + " " + std::to_string(c.leftAngle) + " " + std::to_string(c.further));
        Fresh();
        geometry.dLeftAngle = c.leftAngle;
        CGLGZ_BtDraw draw;
        Feed(draw);
        draw.m_bAbutment = c.abutment;
        // Two sheets are registered whichever notes are drawn. Both calls write at the first
        // origin, so one read window serves every case.
        draw.m_ptsSheetOrigins.append(AcGePoint3d::kOrigin);
        draw.m_ptsSheetOrigins.append(AcGePoint3d(0.0, -350.0, 0.0));
        if (c.further) {
            draw.DrawSheetNotes(AcGePoint3d::kOrigin);
        } else {
            draw.m_bHalfPlan = 1;
            draw.DrawFirstSheetNotes(AcGePoint3d::kOrigin);
        }
        const std::vector<std::wstring> texts = Texts(NotesOnSheet(AcGePoint3d::kOrigin));
        const std::vector<std::wstring> tail = { c.note4[0], c.note4[1], c.note5 };
        // The skew-section drawing gives nine texts on either kind of sheet. Only where the skew
        // note 4 breaks differs, as the cases show.
        ASSERT_EQ(texts.size(), 9u);
        EXPECT_EQ(texts[1], L"1、图中尺寸除钢筋直径以毫米计外，余均以厘米为单位。");
        EXPECT_EQ(std::vector<std::wstring>(texts.begin() + 6, texts.end()), tail);
    }
}

// The sheets as the run finishes them: a whole drawing's first sheet has no notes of its own,
// a half drawing's has them without the skeleton note; a whole drawing of one sheet takes the
// further sheets' notes, so that no set is without them.
TEST_F(DrawingNotes, TheSheetPassPlacesTheNotesOfEachSheet)
{
    struct Case {
        const char* name;
        int half;
        int sheets;
        int codes;
        // Per sheet: the x of the heading from the sheet's origin (0 for no notes) and the
        // number of note lines.
        std::vector<std::pair<double, int>> blocks;
    } cases[] = {
        { "whole, three sheets", 0, 3, 27, { { 0.0, 0 }, { 283.0, 10 }, { 283.0, 10 } } },
        { "whole, long bar-code list", 0, 3, 28, { { 0.0, 0 }, { 283.0, 10 }, { 158.0, 10 } } },
        { "whole, one sheet", 0, 1, 0, { { 283.0, 10 } } },
        { "half, two sheets", 1, 2, 0, { { 283.0, 8 }, { 283.0, 8 } } },
        { "half, one sheet", 1, 1, 0, { { 283.0, 8 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CGLGZ_EtDraw draw;
        Feed(draw);
        draw.m_bHalfPlan = draw.m_bHalfDrawing = c.half;
        for (int i = 0; i < 6; ++i)
            draw.m_bSkeletonColumn.append(1);
        // Only the number of bar codes matters here. With 27 codes the third sheet's heading stays
        // at x 283; with 28 it moves to 158.
        draw.m_steelCodes.SetSize(c.codes);
        // Each call registers one more sheet, 350 under the previous.
        for (int i = 0; i < c.sheets; ++i)
            draw.NextViewOrigin();
        draw.FinishSheets(0);
        EXPECT_EQ(draw.m_nSheets, c.sheets);
        for (int i = 0; i < c.sheets; ++i) {
            SCOPED_TRACE(i);
            const AcGePoint3d origin = draw.m_ptsSheetOrigins[i];
            const std::vector<NoteText> notes = NotesOnSheet(origin);
            // A line count of 0 marks a sheet that must stay without notes.
            if (c.blocks[i].second == 0) {
                EXPECT_TRUE(notes.empty());
                continue;
            }
            ASSERT_EQ(static_cast<int>(notes.size()), c.blocks[i].second + 1);
            EXPECT_EQ(notes[0].text, L"注");
            EXPECT_NEAR(notes[0].position.x, origin.x + c.blocks[i].first, kTol);
            EXPECT_NEAR(notes[0].position.y, origin.y + 33.0 + 5.0 * c.blocks[i].second, kTol);
            // Note 6 closes every block, in whole and half drawings alike.
            EXPECT_EQ(notes.back().text, L"6、本图适用于3号墩。");
        }
    }
}

TEST_F(DrawingNotes, SheetTitlesCarryTheSheetNumeralOnlyWhenThereAreSeveralSheets)
{
    struct Case {
        int abutment;
        // The angle title is each end's distance from 90: 70 gives 20° and 105 gives 15°. Equal
        // skews show one value; unequal ones show both, left first, as 90/70 gives 0°/20°.
        double leftAngle;
        double rightAngle;
        int sheets;
        const wchar_t* title;
        const wchar_t* angle;
    } cases[] = {
        { 0, 70.0, 70.0, 1, L"桥墩盖梁钢筋构造", L"20°" },
        { 0, 105.0, 75.0, 3, L"桥墩盖梁钢筋构造（三）", L"15°" },
        { 1, 75.0, 75.0, 2, L"桥台盖梁钢筋构造（二）", L"15°" },
        { 0, 90.0, 90.0, 1, L"桥墩盖梁钢筋构造", L"0°" },
        // A square left end and a right end skewed 20 degrees: not a square cap.
        { 0, 90.0, 70.0, 2, L"桥墩盖梁钢筋构造（二）", L"0°/20°" },
        { 1, 80.0, 110.0, 1, L"桥台盖梁钢筋构造", L"10°/20°" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        geometry.dLeftAngle = c.leftAngle;
        geometry.dRightAngle = c.rightAngle;
        CGLGZ_BtDraw draw;
        Feed(draw);
        draw.m_bAbutment = c.abutment;
        for (int i = 0; i < c.sheets; ++i)
            draw.NextViewOrigin();
        draw.FinishSheets(0);
        EXPECT_EQ(std::wstring(draw.m_frame.m_strTitles[0].GetString()), c.title);
        EXPECT_EQ(std::wstring(draw.m_frame.m_strTitles[1].GetString()), c.angle);
        // Titles 3 and 4 both hold the sheet count once FinishSheets has run.
        EXPECT_EQ(std::wstring(draw.m_frame.m_strTitles[3].GetString()), std::to_wstring(c.sheets));
        EXPECT_EQ(std::wstring(draw.m_frame.m_strTitles[4].GetString()), std::to_wstring(c.sheets));
        // The last sheet's texts stand in the title block's value cells.
        const AcGePoint3d sheet = draw.m_ptsSheetOrigins[c.sheets - 1];
        // Each cell's text must appear exactly once, at the last sheet's origin plus the cell
        // offset, matched on the alignment point.
        const struct {
            std::wstring text;
            double x, y;
        } cells[] = { { c.title, 220.0, 10.0 }, { L"1:100", 327.5, 10.0 }, { c.angle, 372.5, 20.0 },
            { std::to_wstring(c.sheets), 372.5, 10.0 }, { std::to_wstring(c.sheets), 372.5, 0.0 } };
        for (const auto& cell : cells) {
            int found = 0;
            for (AcDbObjectId id : entitiesOf<AcDbText>()) {
                ReadBack<AcDbText> text(id);
                found += text->textStringConst() == cell.text
                    && text->alignmentPoint().isEqualTo(AcGePoint3d(sheet.x + cell.x, sheet.y + cell.y, 0.0));
            }
            EXPECT_EQ(found, 1) << cell.x << "," << cell.y;
        }
        // Reset after each case rather than before it, because SetUp already gave the first case a
        // fresh drawing.
        Fresh();
    }
}
