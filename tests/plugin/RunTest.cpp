// The drawing run: the values it settles, the refusals it and the drawing classes make with
// their exact boxes and lines, and designs that reach the drawing refused or cut short.
#include "PluginFixture.h"

#include "AcDbBlockReference.h"
#include "CGLGZ_BtDraw.h"
#include "CGLGZ_EtDraw.h"

#include <functional>

namespace {

// Adds to PluginFixture a count of the title blocks that a run leaves in the current drawing, so
// that the tests can tell a drawn sheet from a refusal.
class Run : public PluginFixture {
protected:
    // The title blocks: references to the title-block drawing, one a sheet.
    static size_t TitleBlocks()
    {
        size_t n = 0;
        for (AcDbObjectId id : entitiesOf<AcDbBlockReference>()) {
            ReadBack<AcDbBlockReference> ref(id);
            ReadBack<AcDbBlockTableRecord> block(ref->blockTableRecord());
            // Only block references whose block table record comes from an external reference are
            // counted, so other block references in the drawing leave n unchanged.
            n += block && block->isFromExternalReference() ? 1 : 0;
        }
        return n;
    }
};

// Widths from 100 to 500 are kept as the weld length. Values just outside, 99.9 and 500.1, give 0
// and the correction line. Zero or negative widths give 280 and the automatic line.
TEST_F(Run, WeldLengthKeepsTheRangeCorrectsOutsideItAndComputesWithoutOne)
{
    struct Case {
        double width;
        double length;
        const wchar_t* line;
    };
    const Case cases[] = {
        { 100.0, 100.0, L"采用用户设置焊缝值100mm!\n" },
        { 500.0, 500.0, L"采用用户设置焊缝值500mm!\n" },
        { 99.9, 0.0, L"焊缝设置不合理,系统已经自动纠正!\n" },
        { 500.1, 0.0, L"焊缝设置不合理,系统已经自动纠正!\n" },
        { 0.0, 280.0, L"焊缝设置为自动计算!\n" },
        { -20.0, 280.0, L"焊缝设置为自动计算!\n" },
    };
    for (const Case& c : cases) {
        app().transcript().clear();
        CHLGZ_PierInfo model;
        // The automatic cases expect 280 with this skeleton diameter of 28.
        model.GetMoreInfo().SetSkeletonDiameter(28);
        model.GetMoreInfo().SetWeldWidth(c.width);
        EXPECT_DOUBLE_EQ(CorbeldrawCommand::SettleWeldLength(model), c.length) << c.width;
        EXPECT_EQ(transcript(), c.line) << c.width;
    }
}

// Negative lengths are divided by the sine of the left angle, and positive ones are kept. For
// example, −500 for the right width gives 1000 with sin 30° = 0.5, where the right angle of 60°
// would give about 577.
TEST_F(Run, LengthsAlongTheSkewProjectWithTheLeftAngle)
{
    struct Case {
        double length;
        double expected;
        int spacingSymmetric;
    };
    // 300.5 / sin 30° = 601, odd with three symmetric spacings: 600; 602 stays.
    const Case cases[] = { { -300.5, 600.0, 1 }, { -301.0, 602.0, 1 }, { -300.5, 601.0, 0 }, { 12601.0, 12601.0, 1 } };
    for (const Case& c : cases) {
        CHLGZ_PierInfo model;
        model.SetGeneralSymmetric(1);
        // Only with symmetric spacing is the odd projected length 601 rounded to the even 600.
        // Without it 601 stays, and an even 602 stays either way.
        model.SetColumnSpacingSymmetric(c.spacingSymmetric);
        // These distances follow the same rule: −100 gives 200, 200 is kept, and −50 gives 100.
        model.GetSupportDistances().append(-100.0);
        model.GetSupportDistances().append(200.0);
        model.GetSupportDistances().append(-50.0);
        CBent_BasicGeometry g = CorbeldrawCommand::InitialGeometry();
        g.dLength = c.length;
        g.dLeftAngle = 30.0;
        g.dRightAngle = 60.0;
        g.dLeftWidth = 250.0;
        g.dRightWidth = -500.0;
        CorbeldrawCommand::ProjectSkewLengths(model, g);
        EXPECT_DOUBLE_EQ(g.dLength, c.expected) << c.length;
        EXPECT_DOUBLE_EQ(g.dLeftWidth, 250.0);
        EXPECT_DOUBLE_EQ(g.dRightWidth, 1000.0); // with the left 30°, not the right 60°
        EXPECT_DOUBLE_EQ(model.GetSupportDistances()[0], 200.0);
        EXPECT_DOUBLE_EQ(model.GetSupportDistances()[1], 200.0);
        EXPECT_DOUBLE_EQ(model.GetSupportDistances()[2], 100.0);
    }
    // Without general symmetry nothing is projected.
    CHLGZ_PierInfo model;
    model.SetGeneralSymmetric(0);
    CBent_BasicGeometry g = CorbeldrawCommand::InitialGeometry();
    g.dLength = -300.5;
    g.dLeftAngle = 30.0;
    CorbeldrawCommand::ProjectSkewLengths(model, g);
    EXPECT_DOUBLE_EQ(g.dLength, -300.5);
}

// On a pier cap the outer spacings lose the end widths: 2200 − 1800 = 400 and 2200 − 1700 = 500,
// while the middle 4100 is untouched. On an abutment cap the end widths become 0 and the spacings
// stay.
TEST_F(Run, EndPartsTrimTheOuterSpacingsOfAPierCapAndVanishOnAnAbutment)
{
    CHLGZ_PierInfo model;
    for (double d : { 2200.0, 4100.0, 2200.0 })
        model.GetSupportDistances().append(d);
    CBent_BasicGeometry g = CorbeldrawCommand::InitialGeometry();
    g.dLeftWidth = 1800.0;
    g.dRightWidth = 1700.0;
    // The copies are taken before any trimming, so the abutment case starts from the same
    // untrimmed distances and widths.
    CHLGZ_PierInfo abutmentModel = model;
    CBent_BasicGeometry abutment = g;
    // Setting nAbutmentCap is the only difference between the two inputs.
    abutment.nAbutmentCap = 1;

    CorbeldrawCommand::TrimEndParts(model, g);
    EXPECT_DOUBLE_EQ(model.GetSupportDistances()[0], 400.0);
    EXPECT_DOUBLE_EQ(model.GetSupportDistances()[1], 4100.0);
    EXPECT_DOUBLE_EQ(model.GetSupportDistances()[2], 500.0);

    CorbeldrawCommand::TrimEndParts(abutmentModel, abutment);
    EXPECT_DOUBLE_EQ(abutment.dLeftWidth, 0.0);
    EXPECT_DOUBLE_EQ(abutment.dRightWidth, 0.0);
    EXPECT_DOUBLE_EQ(abutmentModel.GetSupportDistances()[0], 2200.0);
    EXPECT_DOUBLE_EQ(abutmentModel.GetSupportDistances()[2], 2200.0);
}

// Each place's layers are cleared when its bars have no length: edge top (hundreds) when neither
// the outer nor the inner distance is given, since the bar runs from one to the other across the
// column; middle top (tens) by the middle columns' distance; mid-span bottom (units) by its own.
TEST_F(Run, StrengtheningDistancesNotGivenClearTheDigitsOfTheirPlace)
{
    // The cases show the hundreds digit following the inner edge distance alone: inner 0 clears it
    // whatever the outer one is, while an outer of 0 or −1 with inner 300 keeps it. Zero or
    // negative middle and mid-span distances clear the tens and the units, and the thousands digit
    // of 9111 always stays.
    struct Case {
        const char* name;
        double outer, inner, middle, midSpan;
        int expected0, expected1;
    } const cases[] = {
        { "all given", 500.0, 300.0, 900.0, 1800.0, 111, 9111 },
        { "edge outer 0, inner given", 0.0, 300.0, 900.0, 1800.0, 111, 9111 },
        { "edge inner 0, outer given", 500.0, 0.0, 900.0, 1800.0, 11, 9011 },
        { "edge outer negative, inner given", -1.0, 300.0, 900.0, 1800.0, 111, 9111 },
        { "edge outer and inner 0", 0.0, 0.0, 900.0, 1800.0, 11, 9011 },
        { "edge outer negative, inner 0", -1.0, 0.0, 900.0, 1800.0, 11, 9011 },
        { "middle 0, mid-span given", 500.0, 300.0, 0.0, 1800.0, 101, 9101 },
        { "mid-span 0, middle given", 500.0, 300.0, 900.0, 0.0, 110, 9110 },
        { "middle and mid-span negative", 500.0, 300.0, -1.0, -1.0, 100, 9100 },
    };
    for (const Case& c : cases) {
        CHLGZ_PierInfo model;
        CHLGZ_ExtendSteel& steel = model.GetExtendSteel();
        // Two codes are given so that clearing is seen to act on every code in the list, not only
        // the first.
        steel.GetCodes().append(111);
        steel.GetCodes().append(9111);
        steel.SetEdgeOuterDistance(c.outer);
        steel.SetEdgeInnerDistance(c.inner);
        steel.SetMiddlePierDistance(c.middle);
        steel.SetMidSpanDistance(c.midSpan);
        CorbeldrawCommand::ClearStrengtheningDigits(model);
        EXPECT_EQ(steel.GetCodes()[0], c.expected0) << c.name;
        EXPECT_EQ(steel.GetCodes()[1], c.expected1) << c.name;
    }
}

// The examples that set mid-span layers and a mid-span distance but no middle-column distance
// report their mid-span bars, and a middle-column distance given alone does not add them.
TEST_F(Run, TheStrengtheningLineFollowsTheDistanceOfEachPlace)
{
    const struct {
        const char* example;
        double middle;
        double midSpan;
        const wchar_t* line;
    } cases[] = {
        { "square-two-columns.glt", -1.0, -1.0, L"加强钢筋设置:边柱顶有,中柱顶无,跨中底有,\n" },
        { "l-section.glt", -1.0, -1.0, L"加强钢筋设置:边柱顶有,中柱顶无,跨中底有,\n" },
        { "l-section.glt", 900.0, 0.0, L"加强钢筋设置:边柱顶有,中柱顶无,跨中底无,\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + std::to_string(c.middle));
        app().docManager().newDocument();
        app().transcript().clear();
        CBent_PierInfo design;
        CBent_BasicGeometry geometry;
        ReadExample(c.example, design, geometry);
        // A middle distance of −1 marks the cases that keep the example's own distances. Otherwise
        // both the middle and the mid-span distances are overwritten.
        if (c.middle >= 0.0) {
            design.GetExtendSteel().SetMiddlePierDistance(c.middle);
            design.GetExtendSteel().SetMidSpanDistance(c.midSpan);
        }
        CorbeldrawCommand command;
        EXPECT_EQ(command.DrawDesign(design, geometry, 1, 0), 1);
        // The run writes many other lines, so the check is only that the expected strengthening
        // line appears somewhere in the transcript.
        EXPECT_NE(transcript().find(c.line), std::wstring::npos);
    }
}

// A design changed from the sample, the run's result, and what the command line and the boxes
// must then hold.
struct Refusal {
    // The name of the case, which is also the scoped trace.
    const char* name;
    // Applied to the sample's design and geometry after they are read, before the run.
    std::function<void(CBent_PierInfo&, CBent_BasicGeometry&)> change;
    // The value DrawDesign must return. The first six cases return 0, and the rest return 1 even
    // when their line is a refusal.
    int result;
    const wchar_t* expected;
    int titleBlocks;
};

TEST_F(Run, RefusalsShowTheirBoxOrLineAndDrawNothing)
{
    const Refusal cases[] = {
        { "right end angle 0", [](auto&, auto& g) { g.dRightAngle = 0.0; }, 0,
            L"[角度错误] 当前盖梁左侧或右侧角度为0，无法绘制盖梁图！", 0 },
        { "length 0", [](auto&, auto& g) { g.dLength = 0.0; }, 0, L"盖梁长度错误，无法绘制盖梁\n", 0 },
        { "width 0", [](auto&, auto& g) { g.dWidth = 0.0; }, 0, L"盖梁宽度错误，无法绘制盖梁\n", 0 },
        { "middle height 0", [](auto&, auto& g) { g.dMiddleHeight = -1.0; }, 0, L"中部高度错误，无法绘制盖梁\n", 0 },
        { "column diameter 0", [](auto&, auto& g) { g.dColumnDiameter = 0.0; }, 0, L"墩柱直径错误，无法绘制盖梁\n", 0 },
        { "left end height 0", [](auto&, auto& g) { g.dLeftEndHeight = 0.0; }, 0, L"左端高度错误，无法绘制盖梁\n", 0 },
        { "square cap, normal sections", [](auto&, auto& g) { g.dLeftAngle = g.dRightAngle = 90.0; }, 1,
            L"[分支错误] 当前盖梁左右两侧角度均为90°，请按斜布骨架绘制！", 0 },
        { "left width 0, right end whole", [](auto&, auto& g) { g.dLeftWidth = 0.0; }, 1,
            L"[无法确认台帽] 盖梁左边与右边参数不统一，无法作是否为台帽判断，请检查后重试！", 0 },
        { "skew sections, left width 0, right end whole",
            [](auto& d, auto& g) {
                d.GetMoreInfo().SetBendDownMode(1);
                g.dLeftWidth = 0.0;
            },
            1, L"[无法确认台帽] 盖梁左边与右边参数不统一，无法作是否为台帽判断，请检查后重试！", 0 },
        { "abutment with both ends 0 is drawn",
            [](auto&, auto& g) {
                // Both end heights at 0 are drawn on an abutment cap, where the left end height at
                // 0 alone refuses the design.
                g.nAbutmentCap = 1;
                g.dLeftEndHeight = g.dRightEndHeight = 0.0;
            },
            1, L"wipeout F ON", 1 },
        { "square cap, skew sections, is drawn",
            [](auto& d, auto& g) {
                // The square cap refused in normal sections is drawn once the bend-down mode is
                // set to skew sections.
                d.GetMoreInfo().SetBendDownMode(1);
                g.dLeftAngle = g.dRightAngle = 90.0;
            },
            1, L"wipeout F ON", 1 },
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new document, so title blocks drawn by an earlier case are not counted
        // by TitleBlocks.
        app().docManager().newDocument();
        app().transcript().clear();
        CBent_PierInfo design;
        CBent_BasicGeometry geometry;
        ReadExample("sample.glt", design, geometry);
        c.change(design, geometry);
        CorbeldrawCommand command;
        EXPECT_EQ(command.DrawDesign(design, geometry, 1, 0), c.result);
        EXPECT_TRUE(Has(transcript(), c.expected)) << transcript();
        // Drawn or not: a drawing has one title block a sheet.
        EXPECT_EQ(TitleBlocks() > 0, c.titleBlocks > 0);
        EXPECT_EQ(Has(transcript(), L"wipeout F ON"), c.result == 1);
    }
}

// The check's refusal line is written but the run still returns 1. Without supports a later line
// refuses the output and no title block is drawn; with only the codes removed the drawing is
// completed.
TEST_F(Run, ADesignTheCheckRefusesGoesOnAndIsRefusedOrDrawnSafelyLater)
{
    struct Case {
        const char* name;
        int mode;
        bool noSupports;
        const wchar_t* check;
        const wchar_t* later;
        size_t titleBlocks;
    };
    const Case cases[] = {
        { "no supports, normal sections", 0, true, L"[数据错误] 墩柱个数太少，至少需要一个墩柱",
            L"[缺少支座] 当前盖梁没有指定支座，无法输出盖梁图！", 0 },
        { "no supports, skew sections", 1, true, L"[数据错误] 墩柱个数太少，至少需要一个墩柱",
            L"[缺少支座] 当前盖梁没有指定支座，无法输出盖梁图！", 0 },
        { "no bar columns", 0, false, L"[数据错误] 钢筋列数太少，至少需要一列钢筋", L"wipeout F ON", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app().docManager().newDocument();
        app().transcript().clear();
        CBent_PierInfo design;
        CBent_BasicGeometry geometry;
        ReadExample("sample.glt", design, geometry);
        design.GetMoreInfo().SetBendDownMode(c.mode);
        if (c.noSupports)
            design.GetSupportDistances().RemoveAll();
        // The extension steel codes are removed in every case, and the supports only where
        // noSupports is set.
        design.GetExtendSteel().GetCodes().RemoveAll();
        CorbeldrawCommand command;
        EXPECT_EQ(command.DrawDesign(design, geometry, 1, 0), 1);
        const std::wstring text = transcript();
        EXPECT_TRUE(Has(text, c.check)) << text;
        EXPECT_TRUE(Has(text, c.later)) << text;
        EXPECT_EQ(TitleBlocks() > 0, c.titleBlocks > 0);
    }
}

TEST_F(Run, FurtherSkeletonTypesAreSetUpButNotDrawn)
{
    CBent_PierInfo design;
    CBent_BasicGeometry geometry;
    ReadExample("sample.glt", design, geometry);
    // A second face, copied from the main face, makes the run return 1 and write its wipeout line
    // without leaving any title block.
    design.GetFaceList().Add(design.GetMainFace());
    CorbeldrawCommand command;
    EXPECT_EQ(command.DrawDesign(design, geometry, 1, 0), 1);
    EXPECT_TRUE(Has(transcript(), L"wipeout F ON"));
    EXPECT_EQ(TitleBlocks(), 0u);
}

TEST_F(Run, TheCurrentDesignFileIsReadWholeAndAFileThatCannotBeOpenedEndsTheRun)
{
    // No current design yet: the reader says so and the run ends.
    {
        CorbeldrawCommand command;
        EXPECT_EQ(command.Run(), 0);
        // Only the presence of a bracketed tag is checked, not the reader's exact words.
        EXPECT_TRUE(Has(transcript(), L"[")) << transcript();
        EXPECT_FALSE(Has(transcript(), L"wipeout"));
        app().transcript().clear();
    }
    // A path far beyond 260 characters, to a copy of the sample.
    std::filesystem::path deep = mFolder;
    for (int i = 0; i < 12; ++i)
        deep /= std::string(30, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    const std::filesystem::path copy = deep / "sample.glt";
    std::filesystem::copy_file(std::string(CORBEL_SOURCE_DIR) + "/examples/sample.glt", copy);
    ASSERT_GT(copy.string().size(), 360u);
    const std::string path = copy.string();
    // Each character of the narrow path is widened one for one into the wide string the current
    // design takes.
    SetCurrentDesign(std::wstring(path.begin(), path.end()));
    CorbeldrawCommand command;
    EXPECT_EQ(command.Run(), 1);
    EXPECT_GE(TitleBlocks(), 1u);
    EXPECT_EQ(app().docManager().resourceDepth(), 0u);

    app().transcript().clear();
    SetCurrentDesign(L"/nonexistent/folder/none.glt");
    // The same command object is run again, so a failed open after a successful run must still
    // return 0 and draw nothing.
    EXPECT_EQ(command.Run(), 0);
    EXPECT_TRUE(Has(transcript(), L"none.glt")) << transcript();
    EXPECT_FALSE(Has(transcript(), L"wipeout"));
    EXPECT_EQ(app().docManager().resourceDepth(), 0u);
}

// With no user scale, 30000 / 285 ≈ 105.3 gives 125. An exact 28500 / 285 = 100 also gives 125,
// and 200 gives 1. In the last automatic case 1000000 gives 2000. A user scale of 75 is kept as
// given by both drawings.
TEST_F(Run, ScaleRuleTakesTheFirstStandardScaleAboveTheLengthIn285Steps)
{
    struct Case {
        double user;
        double length;
        double scale;
    };
    const Case cases[] = { { 0, 30000, 125 }, { 0, 28500, 125 }, { 0, 200, 1 }, { 0, 1000000, 2000 }, { 75, 30000, 75 } };
    for (const Case& c : cases) {
        CBent_BasicGeometry g;
        g.dLength = c.length;
        CGLGZ_EtDraw et;
        // SetScale reads the length through m_pGeometry, so g must be set and stay alive before
        // the call.
        et.m_pGeometry = &g;
        et.SetScale(c.user);
        CGLGZ_BtDraw bt;
        bt.m_pGeometry = &g;
        bt.SetScale(c.user);
        EXPECT_DOUBLE_EQ(et.m_dScale, c.scale) << c.length;
        EXPECT_DOUBLE_EQ(bt.m_dScale, c.scale) << c.length;
    }
}

// A plan wider than a sheet's views at the user's scale takes the next standard scale at which
// it fits (the sample's cap is 1800 wide, skewed 20 degrees at its ends); a half drawing
// measures half the cap.
TEST_F(Run, ScaleTooSmallForTheSheetGivesWayToTheNextStandardScaleThatFits)
{
    struct Case {
        double user;
        double length;
        int half;
        double scale;
        bool reported;
    };
    const Case cases[] = { { 50, 12600, 0, 50, false }, { 50, 20160, 0, 62.5, true }, { 50, 20160, 1, 50, false },
        { 100, 20160, 0, 100, false }, { 50, 60000, 0, 200, true } };
    // Only the second and the last cases change scale, and only they write the change line. The
    // half drawing of 20160 keeps 1:50 where the whole one moves to 62.5.
    for (const Case& c : cases) {
        app().transcript().clear();
        CBent_BasicGeometry g;
        g.dLength = c.length;
        g.dWidth = 1800;
        g.dLeftAngle = g.dRightAngle = 70;
        CGLGZ_EtDraw drawing;
        drawing.m_pGeometry = &g;
        drawing.SetScale(c.user);
        drawing.m_bHalfDrawing = c.half;
        // FitScaleToSheet is called after SetScale and after the half-drawing flag is set, since
        // it starts from the scale SetScale chose and the flag halves the measured cap.
        drawing.FitScaleToSheet();
        EXPECT_DOUBLE_EQ(drawing.m_dScale, c.scale) << c.length;
        EXPECT_EQ(Has(transcript(), L"改用1:"), c.reported) << transcript();
    }
}

// A nonzero m_dWeldLength is returned as it stands, so 160 wins in every case. At 0 the length is
// computed: the normal-section drawing gives 140 for bar type 0 and 150 for type 1, the
// skew-section drawing gives 150 for both, and weld type 1 gives 300.
TEST_F(Run, WeldLengthOfTheDrawingsFromTheirOuterDiameters)
{
    struct Case {
        int diameter;
        int barType;
        int weldType;
        double et;
        double bt;
    };
    const Case cases[] = {
        { 28, 1, 0, 150.0, 150.0 }, { 28, 0, 0, 140.0, 150.0 }, { 28, 1, 1, 300.0, 300.0 }, { 30, 1, 0, 150.0, 150.0 },
    };
    for (const Case& c : cases) {
        CHLGZ_PierInfo model;
        model.GetMoreInfo().SetSkeletonDiameter(c.diameter);
        model.GetMoreInfo().SetSkeletonBarType(c.barType);
        model.GetMoreInfo().SetWeldType(c.weldType);
        CGLGZ_EtDraw et;
        CGLGZ_BtDraw bt;
        et.m_pDesign = bt.m_pDesign = &model;
        // The stored lengths are zeroed so that GetWeldLength has to compute from the design
        // rather than return a default.
        et.m_dWeldLength = bt.m_dWeldLength = 0.0;
        EXPECT_DOUBLE_EQ(et.GetWeldLength(), c.et) << c.diameter << " " << c.barType;
        EXPECT_DOUBLE_EQ(bt.GetWeldLength(), c.bt) << c.diameter << " " << c.barType;
        et.m_dWeldLength = bt.m_dWeldLength = 160.0;
        EXPECT_DOUBLE_EQ(et.GetWeldLength(), 160.0);
        EXPECT_DOUBLE_EQ(bt.GetWeldLength(), 160.0);
    }
    // The two drawings start from different stored weld lengths, 280 and 0.
    EXPECT_DOUBLE_EQ(CGLGZ_EtDraw().m_dWeldLength, 280.0);
    EXPECT_DOUBLE_EQ(CGLGZ_BtDraw().m_dWeldLength, 0.0);
}

// The cases cover the teens, round tens, hundreds, and an empty tens place (105) against a filled
// one (110).
TEST_F(Run, SheetNumerals)
{
    const std::pair<int, const wchar_t*> cases[] = { { 1, L"一" }, { 10, L"十" }, { 19, L"十九" }, { 20, L"二十" },
        { 35, L"三十五" }, { 100, L"一百" }, { 105, L"一百零五" }, { 110, L"一百一十" }, { 123, L"一百二十三" } };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(std::wstring(CGLGZ_CapDraw::SheetNumeral(n).GetString()), text) << n;
}

} // namespace
