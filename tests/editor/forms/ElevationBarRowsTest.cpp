// Bar rows of the elevation-bar form: the cells a bar shows, with "M" for what a symmetric
// skeleton derives, and a typed row stored with the partner pier's values.
#include "ElevationBarRows.h"

#include "CDesignValidator.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ElevationBarRowsTest : public ::testing::Test {
protected:
    void Piers(int n)
    {
        m_design.GetSupportDistances().RemoveAll();
        m_design.InitSupports(n);
        m_design.GetMainFace().SetSupportCount(n);
        m_design.SetBarSkeletonSymmetric(1);
    }
    std::vector<std::wstring> Texts(ElevationBarView view, int j = 0)
    {
        std::vector<std::wstring> texts;
        for (const ElevationBarCell& cell : ElevationBarRowCells(m_design, view, j))
            texts.push_back(cell.text.GetString());
        return texts;
    }
    CBent_PoleInfo& Support(int i) { return m_design.GetMainFace().GetSupports()[i]; }
    CBent_PierInfo m_design;
};

CBent_LPPSteel Straight(double left, double right)
{
    CBent_LPPSteel bar;
    bar.SetLeftDistance(left);
    bar.SetRightDistance(right);
    return bar;
}

std::vector<CString> Row(std::initializer_list<const wchar_t*> texts)
{
    std::vector<CString> row;
    for (const wchar_t* text : texts)
        row.emplace_back(text);
    return row;
}

} // namespace

TEST_F(ElevationBarRowsTest, LockedPiersShowMirroredValuesAndStoreNothing)
{
    Piers(4);
    for (int i = 0; i < 4; ++i) {
        Support(i).GetLPPSteels().Add(Straight(10 + i, 20 + i));
        CBent_LPMSteel bottom;
        bottom.SetLeftDistance(5);
        Support(i).GetLPMSteels().Add(bottom);
    }
    EXPECT_EQ(Texts({0, 1}), (std::vector<std::wstring>{L"10", L"20"}));
    EXPECT_EQ(Texts({2, 1}), (std::vector<std::wstring>{L"M", L"M"}));
    // The bottom straight bars show their own values, but a locked pier stores nothing, so
    // there is nothing to type in.
    EXPECT_EQ(Texts({3, 2}), (std::vector<std::wstring>{L"5", L"0"}));
    for (const ElevationBarCell& cell : ElevationBarRowCells(m_design, {3, 2}, 0))
        EXPECT_TRUE(cell.readOnly && cell.numberCheck == nullptr);
    for (const ElevationBarCell& cell : ElevationBarRowCells(m_design, {1, 2}, 0))
        EXPECT_FALSE(cell.readOnly);
    EXPECT_EQ(StoreElevationBarRow(m_design, {3, 1}, 0, Row({L"1", L"2"})), 0);
    EXPECT_EQ(Support(3).GetLPPSteels()[0].GetLeftDistance(), 13);
    // Storing pier 1 makes pier 4 its mirror, pier 2 pier 3.
    EXPECT_EQ(StoreElevationBarRow(m_design, {0, 1}, 0, Row({L"7", L"8"})), 1);
    EXPECT_EQ(MirrorPartnerSupport(m_design, {0, 1}), 1);
    EXPECT_EQ(Support(3).GetLPPSteels()[0].GetLeftDistance(), 8);
    EXPECT_EQ(Support(3).GetLPPSteels()[0].GetRightDistance(), 7);
    EXPECT_EQ(MirrorPartnerSupport(m_design, {1, 1}), 1);
    EXPECT_EQ(Support(2).GetLPPSteels()[0].GetLeftDistance(), 21);
}

TEST_F(ElevationBarRowsTest, TheMiddlePierTakesItsLeftForItsRight)
{
    Piers(3);
    CBent_LPTSteel upper;
    upper.SetAxisDistances(30, 40);
    Support(1).GetLPTSteels().Add(upper);
    EXPECT_EQ(Texts({1, 3}), (std::vector<std::wstring>{L"否", L"30", L"M"}));
    EXPECT_EQ(StoreElevationBarRow(m_design, {1, 3}, 0, Row({L"是", L"X", L"M"})), 1);
    const CBent_LPTSteel& stored = Support(1).GetLPTSteels()[0];
    EXPECT_EQ(stored.GetConnectFlag(), 1);
    EXPECT_EQ(stored.GetLeftAxisDistance(), 99999);
    EXPECT_EQ(stored.GetRightAxisDistance(), 99999);
    EXPECT_EQ(MirrorPartnerSupport(m_design, {1, 3}), 0);
}

// A marker typed inside the cap is stored as typed (the design check reports it), never turned
// into a plain length.
TEST_F(ElevationBarRowsTest, WholeUpperBarsTakeThePartnerAndKeepTheirMarkers)
{
    Piers(3);
    CBent_LUTSteel bar;
    bar.ResizeColumnLists(3);
    m_design.GetMainFace().GetLUTSteels().Add(bar);
    const ElevationBarView view{-1, 3};
    EXPECT_EQ(Texts(view), (std::vector<std::wstring>{L"0", L"0", L"0", L"M", L"M", L"M"}));
    ASSERT_EQ(StoreElevationBarRow(m_design, view, 0, Row({L"12D", L"34", L"56D", L"M", L"M", L"M"})), 1);
    const CBent_LUTSteel& stored = m_design.GetMainFace().GetLUTSteels()[0];
    EXPECT_EQ(stored.GetLeftAxisDistanceAt(0), 80012);
    EXPECT_EQ(stored.GetRightAxisDistanceAt(0), 34);
    // Pier 2's right is its left.
    EXPECT_EQ(stored.GetLeftAxisDistanceAt(1), 80056);
    EXPECT_EQ(stored.GetRightAxisDistanceAt(1), 80056);
    // Pier 3 mirrors pier 1.
    EXPECT_EQ(stored.GetLeftAxisDistanceAt(2), 34);
    EXPECT_EQ(stored.GetRightAxisDistanceAt(2), 80012);
}

TEST_F(ElevationBarRowsTest, WholeBottomBarsAreAutomatic)
{
    Piers(2);
    CBent_LUMSteel bar;
    bar.SetLeftDistance(3);
    m_design.GetMainFace().GetLUMSteels().Add(bar);
    const std::vector<ElevationBarCell> cells = ElevationBarRowCells(m_design, {-1, 2}, 0);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].text, CString(L"自动"));
    EXPECT_TRUE(cells[1].readOnly);
    EXPECT_EQ(StoreElevationBarRow(m_design, {-1, 2}, 0, Row({L"自动", L"自动"})), 1);
    EXPECT_EQ(m_design.GetMainFace().GetLUMSteels()[0].GetLeftDistance(), 0);
}

TEST_F(ElevationBarRowsTest, ABendTypeOtherThanArcIsStraight)
{
    Piers(2);
    m_design.SetBarSkeletonSymmetric(0);
    CBent_LPBSteel bar;
    bar.SetBendDownParameter(0);
    Support(0).GetLPBSteels().Add(bar);
    const std::vector<ElevationBarCell> cells = ElevationBarRowCells(m_design, {0, 4}, 0);
    EXPECT_EQ(cells[0].text, CString(L"圆弧"));
    EXPECT_EQ(cells[0].choices.size(), 2u);
    StoreElevationBarRow(m_design, {0, 4}, 0, Row({L"?", L"1", L"2", L"3"}));
    EXPECT_EQ(Support(0).GetLPBSteels()[0].GetBendDownParameter(), 1);
    EXPECT_EQ(Support(0).GetLPBSteels()[0].GetRadiusOrHeight(), 3);
    StoreElevationBarRow(m_design, {0, 4}, 0, Row({L"圆弧", L"1", L"2", L"3"}));
    EXPECT_EQ(Support(0).GetLPBSteels()[0].GetBendDownParameter(), 0);
}

// The cells that take numbers check what is typed into them: a plain number; for the axis
// distances of upper bars a bar length: "X", and along the whole elevation a number with "D"
// after it whose code stays below the "X" value (at a support a "D" would be read as a length
// of some eighty metres); list cells take none.
TEST_F(ElevationBarRowsTest, NumberCellsCheckTheirTexts)
{
    Piers(2);
    m_design.SetBarSkeletonSymmetric(0);
    Support(0).GetLPTSteels().Add(CBent_LPTSteel());
    Support(0).GetLPBSteels().Add(CBent_LPBSteel());
    CBent_LUTSteel whole;
    whole.ResizeColumnLists(2);
    m_design.GetMainFace().GetLUTSteels().Add(whole);
    const std::vector<ElevationBarCell> upper = ElevationBarRowCells(m_design, {0, 3}, 0);
    const std::vector<ElevationBarCell> bent = ElevationBarRowCells(m_design, {0, 4}, 0);
    const std::vector<ElevationBarCell> wholeUpper = ElevationBarRowCells(m_design, {-1, 3}, 0);
    ASSERT_EQ(upper.size(), 3u);
    ASSERT_EQ(bent.size(), 4u);
    ASSERT_EQ(wholeUpper.size(), 4u);
    EXPECT_EQ(upper[0].numberCheck, nullptr);
    EXPECT_EQ(bent[0].numberCheck, nullptr);
    const struct {
        const wchar_t* text;
        bool number;
        bool supportLength;
        bool wholeLength;
    } cases[] = {{L"35.5", true, true, true},       {L" 120D ", false, false, true}, {L"60d", false, false, true},
                 {L"19998.5D", false, false, true}, {L"19999D", false, false, false}, {L"-20000D", false, false, false},
                 {L"x", false, true, true},         {L" X ", false, true, true},     {L"abc", false, false, false},
                 {L"D", false, false, false},       {L"12abc", false, false, false}, {L"", false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(bent[1].numberCheck(c.text) != FALSE, c.number) << c.text;
        EXPECT_EQ(upper[1].numberCheck(c.text) != FALSE, c.supportLength) << c.text;
        EXPECT_EQ(wholeUpper[3].numberCheck(c.text) != FALSE, c.wholeLength) << c.text;
    }
}

// Supports a bar's per-support lists do not reach (the pier count grew after the bar was made)
// have nothing to show and nothing is stored there.
TEST_F(ElevationBarRowsTest, SupportsBeyondABarsListsAreEmptyAndReadOnly)
{
    Piers(3);
    m_design.SetBarSkeletonSymmetric(0);
    CBent_LUTSteel upper;
    upper.ResizeColumnLists(2);
    m_design.GetMainFace().GetLUTSteels().Add(upper);
    CBent_LUBSteel lower;
    lower.ResizeColumnLists(2);
    m_design.GetMainFace().GetLUBSteels().Add(lower);
    const CBent_PierInfo stored = m_design;
    const struct {
        int kind;
        std::size_t firstBeyond;
    } views[] = {{3, 4}, {4, 7}};
    for (const auto& v : views) {
        const std::vector<ElevationBarCell> cells = ElevationBarRowCells(m_design, {-1, v.kind}, 0);
        ASSERT_GT(cells.size(), v.firstBeyond);
        std::vector<CString> texts;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            EXPECT_EQ(c >= v.firstBeyond, cells[c].readOnly && cells[c].text.IsEmpty()) << v.kind << " cell " << c;
            texts.push_back(cells[c].text);
        }
        EXPECT_EQ(texts[1], CString(L"0"));
        EXPECT_EQ(StoreElevationBarRow(m_design, {-1, v.kind}, 0, texts), 0) << v.kind;
        EXPECT_TRUE(m_design == stored) << v.kind;
    }
}

// Storing the texts a row shows gives back what it was shown from, also where the typing rules
// would read the shown text as another value: a "D" length at a support (the marker dropped), a
// connected flag or bend type other than the listed two, more decimals than the cell shows. A
// typed text is read by those rules; along the whole elevation a typed "X" or "D" length is
// read as the form shows it, in every cell.
TEST_F(ElevationBarRowsTest, ShownTextsKeepTheirValuesAndTypedOnesAreRead)
{
    Piers(3);
    m_design.SetBarSkeletonSymmetric(0);
    CBent_FaceInfo& face = m_design.GetMainFace();
    CBent_LUTSteel upper;
    upper.ResizeColumnLists(3);
    const double upperAxis[3][2] = {{99999, 80040}, {80020, 99999}, {80030, 80050}};
    for (int i = 0; i < 3; ++i) {
        upper.SetLeftAxisDistanceAt(i, upperAxis[i][0]);
        upper.SetRightAxisDistanceAt(i, upperAxis[i][1]);
    }
    face.GetLUTSteels().Add(upper);
    CBent_LUBSteel lower;
    lower.ResizeColumnLists(3);
    lower.SetBendDownParameter(2);
    lower.SetLeftAxisDistanceAt(0, 12.123456789);
    face.GetLUBSteels().Add(lower);
    CBent_LUPSteel top;
    top.SetLeftDistance(3.14159265358);
    face.GetLUPSteels().Add(top);
    CBent_LPTSteel atSupport;
    atSupport.SetConnectFlag(2);
    atSupport.SetAxisDistances(80060, 99999);
    Support(0).GetLPTSteels().Add(atSupport);
    CBent_LPBSteel bentAtSupport;
    bentAtSupport.SetBendDownParameter(3);
    bentAtSupport.SetRadiusOrHeight(0.000000041);
    Support(0).GetLPBSteels().Add(bentAtSupport);
    Support(0).GetLPPSteels().Add(Straight(1.23456789012, 7));
    CBent_LPMSteel bottom;
    bottom.SetRightDistance(9.87654321098);
    Support(0).GetLPMSteels().Add(bottom);
    const CBent_PierInfo stored = m_design;

    const ElevationBarView views[] = {{-1, 1}, {-1, 3}, {-1, 4}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    for (const ElevationBarView view : views) {
        std::vector<CString> shown;
        for (const ElevationBarCell& cell : ElevationBarRowCells(m_design, view, 0))
            shown.push_back(cell.text);
        EXPECT_EQ(StoreElevationBarRow(m_design, view, 0, shown), 0) << view.nPier << "," << view.nKind;
        EXPECT_TRUE(m_design == stored) << view.nPier << "," << view.nKind;
    }
    EXPECT_EQ(Texts({-1, 3}), (std::vector<std::wstring>{L"X", L"40D", L"20D", L"X", L"30D", L"50D"}));
    EXPECT_EQ(Texts({0, 3}), (std::vector<std::wstring>{L"否", L"60D", L"X"}));

    const auto wholeUpper = [](const CBent_PierInfo& d) { return d.GetMainFace().GetLUTSteels()[0]; };
    const auto supportUpper = [](const CBent_PierInfo& d) {
        return d.GetMainFace().GetSupports()[0].GetLPTSteels()[0];
    };
    const struct {
        ElevationBarView view;
        std::size_t cell;
        const wchar_t* typed;
        std::function<double(const CBent_PierInfo&)> value;
        double expected;
    } typed[] = {
        {{-1, 3}, 0, L"12D", [&](const CBent_PierInfo& d) { return wholeUpper(d).GetLeftAxisDistanceAt(0); }, 80012},
        {{-1, 3}, 1, L"X", [&](const CBent_PierInfo& d) { return wholeUpper(d).GetRightAxisDistanceAt(0); }, 99999},
        {{-1, 3}, 2, L"12D", [&](const CBent_PierInfo& d) { return wholeUpper(d).GetLeftAxisDistanceAt(1); }, 80012},
        {{-1, 3}, 2, L"12", [&](const CBent_PierInfo& d) { return wholeUpper(d).GetLeftAxisDistanceAt(1); }, 12},
        {{-1, 3}, 3, L"60d", [&](const CBent_PierInfo& d) { return wholeUpper(d).GetRightAxisDistanceAt(1); }, 80060},
        {{-1, 3}, 4, L"x", [&](const CBent_PierInfo& d) { return wholeUpper(d).GetLeftAxisDistanceAt(2); }, 99999},
        {{-1, 3}, 5, L"12d", [&](const CBent_PierInfo& d) { return wholeUpper(d).GetRightAxisDistanceAt(2); }, 80012},
        {{0, 3}, 0, L"是", [&](const CBent_PierInfo& d) { return double(supportUpper(d).GetConnectFlag()); }, 1},
        {{0, 3}, 1, L"12D", [&](const CBent_PierInfo& d) { return supportUpper(d).GetLeftAxisDistance(); }, 12},
        {{0, 3}, 1, L"X", [&](const CBent_PierInfo& d) { return supportUpper(d).GetLeftAxisDistance(); }, 99999},
        {{0, 3}, 2, L"7", [&](const CBent_PierInfo& d) { return supportUpper(d).GetRightAxisDistance(); }, 7},
        {{-1, 4},
         0,
         L"圆弧",
         [](const CBent_PierInfo& d) { return double(d.GetMainFace().GetLUBSteels()[0].GetBendDownParameter()); },
         0},
        {{0, 2},
         1,
         L"9.5",
         [](const CBent_PierInfo& d) { return d.GetMainFace().GetSupports()[0].GetLPMSteels()[0].GetRightDistance(); },
         9.5},
    };
    for (const auto& c : typed) {
        m_design = stored;
        std::vector<CString> texts;
        for (const ElevationBarCell& cell : ElevationBarRowCells(m_design, c.view, 0))
            texts.push_back(cell.text);
        texts.at(c.cell) = c.typed;
        EXPECT_EQ(StoreElevationBarRow(m_design, c.view, 0, texts), 1) << c.typed;
        EXPECT_DOUBLE_EQ(c.value(m_design), c.expected) << c.view.nKind << " cell " << c.cell << " " << c.typed;
    }
}

// What a typed "X" or "D" means is the design check's to judge once stored: a marker inside the
// cap (on each side it stands: the middle pier's right takes its left), an end-positioned bar
// absent at its other end and a connected bar absent on one side are each reported.
TEST_F(ElevationBarRowsTest, TypedMarkersReachTheDesignCheck)
{
    const struct {
        int symmetric;
        ElevationBarView view;
        std::vector<CString> typed;
        std::vector<std::wstring> errors;
    } cases[] = {
        {1, {-1, 3}, Row({L"60", L"60", L"60D", L"M", L"M", L"M"}),
         {L"整体立面上弯起筋|上弯起钢筋N1非端部数据采用端部定位", L"整体立面上弯起筋|上弯起钢筋N1非端部数据采用端部定位"}},
        {1, {-1, 3}, Row({L"60D", L"60", L"60", L"M", L"M", L"M"}), {}},
        {0, {-1, 3}, Row({L"60D", L"60", L"60", L"60", L"60", L"X"}), {L"整体立面上弯起筋|上弯起钢筋N1左侧端部定位但右侧不是"}},
        {0, {-1, 3}, Row({L"X", L"60", L"60", L"60", L"60", L"X"}), {}},
        {1, {0, 3}, Row({L"是", L"X", L"60"}), {L"1#墩柱上弯起筋|上弯起钢筋N1只有一侧存在时不能相连"}},
    };
    for (const auto& c : cases) {
        Piers(3);
        m_design.SetBarSkeletonSymmetric(c.symmetric);
        m_design.GetMoreInfo().SetBendDownMode(0);
        m_design.GetMoreInfo().SetOuterUpperFixed(1);
        m_design.GetMainFace().GetLUTSteels().RemoveAll();
        m_design.GetMainFace().GetLUTSteels().Add(CBent_LUTSteel());
        m_design.GetMainFace().GetLUTSteels()[0].ResizeColumnLists(3);
        Support(0).GetLPTSteels().Add(CBent_LPTSteel());
        StoreElevationBarRow(m_design, c.view, 0, c.typed);
        CStringArray errors, warnings;
        ValidateDesign(errors, warnings, m_design, CBent_BasicGeometry(), 1.0);
        std::vector<std::wstring> upper;
        for (INT_PTR i = 0; i < errors.GetSize(); ++i)
            if (errors[i].Find(L"上弯起") >= 0)
                upper.push_back(errors[i].GetString());
        EXPECT_EQ(upper, c.errors)
            << c.typed[0].GetString();
    }
}
