// The skeleton-arrangement form: the column table of the per-column codes, and the column
// spacing expression checked against the column count and the cap width.
#include "CBentCapFormBPView.h"
#include "CBentCapSkeletonSketch.h"
#include "FormsTestSupport.h"

#include <QWidget>

namespace {

class SkeletonArrangementFormTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        OpenSample();
        // The stored spacing list is emptied so each test starts without an expression. With the
        // list empty the expression field starts disabled, as the width test checks.
        Design().GetMoreInfo().GetSkeletonSpacings().RemoveAll();
    }
    CBentCapFormBPView* Show()
    {
        EXPECT_TRUE(Choose(207));
        auto* form = Current<CBentCapFormBPView>();
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Collects the text of one table column, one entry per row, from the top row down.
    std::vector<std::wstring> Column(CBentCapFormBPView* form, int column)
    {
        std::vector<std::wstring> cells;
        for (int row = 0; row < form->GetColumnTable().GetItemCount(); ++row)
            cells.push_back(form->GetColumnTable().GetItemText(row, column).GetString());
        return cells;
    }
    // Types the expression in unequal mode and leaves the form; true when it was left.
    bool Commit(CBentCapFormBPView* form, const wchar_t* expression)
    {
        // Button 1069 is clicked before the text is set, so the expression goes into the field
        // that this mode enables.
        ControlOf<CButton>(form, 1069).Click();
        ControlOf<CEdit>(form, 1070).SetWindowText(expression);
        EXPECT_TRUE(Choose(0));
        // Choose(0) is expected to succeed even when the form refuses, so refusal is detected by
        // the form still being current.
        return Current<CBentCapFormBPView>() == nullptr;
    }
    void SetCodes(std::initializer_list<int> codes)
    {
        CBent_ExtendSteel& extend = Design().GetExtendSteel();
        // The code count and the main face's bar column count are set to the same size so the
        // table and the sketch agree.
        extend.SetCodeCount(static_cast<int>(codes.size()));
        int i = 0;
        for (int code : codes)
            extend.SetCodeAt(i++, code);
        Design().GetMainFace().SetBarColumnCount(static_cast<int>(codes.size()));
    }
};

} // namespace

TEST_F(SkeletonArrangementFormTest, TheColumnTableShowsTheCodes)
{
    SetCodes({9000, 1213, 205, 9000, 1000, 9000});
    auto* form = Show();
    CListCtrl& table = form->GetColumnTable();
    ASSERT_EQ(table.GetColumnCount(), 7);
    EXPECT_EQ(table.GetColumnHeading(3), CString(L"●3"));
    EXPECT_EQ(table.GetColumnHeading(4), CString(L"●4"));
    EXPECT_EQ(table.GetColumnHeading(5), CString(L"列5"));
    EXPECT_EQ(Column(form, 0), (std::vector<std::wstring>{L"顶底板筋[1#2#钢筋]", L"边柱柱顶[负弯矩筋]",
                                                          L"中柱柱顶[负弯矩筋]", L"墩柱跨中[正弯矩筋]"}));
    EXPECT_EQ(Column(form, 1), (std::vector<std::wstring>{L"主", L"骨", L"架", L"列"}));
    EXPECT_EQ(Column(form, 2), (std::vector<std::wstring>{L"√", L"2", L"1", L"3"}));
    EXPECT_EQ(Column(form, 3), (std::vector<std::wstring>{L"×", L"2", L"0", L"5"}));
    // Two piers: no middle-pier row.
    ASSERT_TRUE(Choose(0));
    // Cutting the support spacings to two drops the middle-pier row, so the table goes from four
    // rows to three.
    Design().GetSupportDistances().SetSize(2);
    form = Show();
    EXPECT_EQ(form->GetColumnTable().GetItemCount(), 3);
    EXPECT_EQ(Column(form, 1), (std::vector<std::wstring>{L"骨", L"架", L"列"}));
    EXPECT_EQ(Column(form, 2), (std::vector<std::wstring>{L"√", L"2", L"3"}));
}

TEST_F(SkeletonArrangementFormTest, AnExpressionMustFitTheColumnsAndTheWidth)
{
    // Width 74 less two side covers of 5: 64.
    Geometry().dWidth = 74;
    // Eleven bar columns need ten spacings. "2*13+6*2+2*13" gives 2+6+2 = 10 spacings summing to
    // 26+12+26 = 64, the width left after the covers.
    Design().GetMainFace().SetBarColumnCount(11);
    auto* form = Show();
    EXPECT_FALSE(ControlOf<CEdit>(form, 1070).IsWindowEnabled());
    ASSERT_TRUE(Commit(form, L"2*13+6*2+2*13"));
    const auto& stored = Design().GetMoreInfo().GetSkeletonSpacings();
    ASSERT_EQ(stored.GetSize(), 10);
    // Entries 0 and 1 hold 13, so entry 2 is the first of the six spacings of 2.
    EXPECT_DOUBLE_EQ(stored[2], 2);
    EXPECT_EQ(Project().m_nModified, 1);
    form = Show();
    // Reopening the form rebuilds the same expression text from the stored list.
    EXPECT_EQ(TextOf(ControlOf<CEdit>(form, 1070)), CString(L"2*13+6*2+2*13"));
    // The wrong width is refused and keeps the list.
    Geometry().dWidth = 100;
    // "1*13+7*2+2*13" still has ten spacings but sums to 13+14+26 = 53, while 100 less the covers
    // is 90. The expression is refused, and the stored list keeps its earlier entries.
    EXPECT_FALSE(Commit(form, L"1*13+7*2+2*13"));
    EXPECT_EQ(BoxTexts().back(),
              L"[表达式错误] 间距表达式加保护层与盖梁宽度不合适，请重新输入！\n盖梁宽度（除去保护层）：90\n间距和：53");
    EXPECT_DOUBLE_EQ(stored[1], 13);
}

TEST_F(SkeletonArrangementFormTest, RefusedExpressions)
{
    // With fifteen columns, "7*10" gives seven spacings, reported as eight columns (spacings plus
    // one) against fifteen. A zero count, a zero spacing and a negative spacing get the general
    // error box, and a blank expression gets its own box.
    Design().GetMainFace().SetBarColumnCount(15);
    const struct {
        const wchar_t* expression;
        const wchar_t* box;
    } cases[] = {
        {L"7*10", L"[表达式错误] 间距表达式中存在错误，间距个数不正确！\n钢筋列个数：15\n表达式列个数：8"},
        {L"0*5", L"[表达式错误] 间距表达式中存在错误，请检查后确认！"},
        {L"3*0", L"[表达式错误] 间距表达式中存在错误，请检查后确认！"},
        {L"3*-2", L"[表达式错误] 间距表达式中存在错误，请检查后确认！"},
        {L"  ", L"[表达式错误] 骨架钢筋列间距表达式错误，请重新输入"},
    };
    auto* form = Show();
    for (const auto& c : cases) {
        EXPECT_FALSE(Commit(form, c.expression)) << c.expression;
        EXPECT_EQ(BoxTexts().back(), c.box);
    }
    // No refused expression may leave anything in the stored list.
    EXPECT_EQ(Design().GetMoreInfo().GetSkeletonSpacings().GetSize(), 0);
}

TEST_F(SkeletonArrangementFormTest, EqualSpacingEmptiesTheList)
{
    Design().GetMoreInfo().GetSkeletonSpacings().Add(12);
    auto* form = Show();
    // A stored list of one entry puts the form in the mode of button 1069. Clicking 1068 and
    // leaving the form empties the list, and the field comes back empty.
    EXPECT_EQ(ControlOf<CButton>(form, 1069).GetCheck(), BST_CHECKED);
    ControlOf<CButton>(form, 1068).Click();
    ASSERT_TRUE(Choose(0));
    EXPECT_EQ(Design().GetMoreInfo().GetSkeletonSpacings().GetSize(), 0);
    form = Show();
    EXPECT_EQ(ControlOf<CButton>(form, 1068).GetCheck(), BST_CHECKED);
    EXPECT_EQ(TextOf(ControlOf<CEdit>(form, 1070)), CString(L""));
}

TEST_F(SkeletonArrangementFormTest, AColumnCodeGoesToTheLeftHalfUnderSymmetry)
{
    SetCodes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Design().SetStrengtheningSymmetric(1);
    auto* form = Show();
    // Table column c stands for code c-1, and under symmetry the mirrored index 9-(c-1) is written
    // too. Column 8 writes code 7 and code 2.
    form->StoreColumnCode(8, 1210);
    const CBent_ExtendSteel& extend = Design().GetExtendSteel();
    EXPECT_EQ(extend.GetCodeAt(2), 1210);
    EXPECT_EQ(extend.GetCodeAt(7), 1210);
    EXPECT_EQ(Column(form, 8), (std::vector<std::wstring>{L"√", L"2", L"1", L"0"}));
    EXPECT_EQ(Project().m_nModified, 1);
    Design().SetStrengtheningSymmetric(0);
    // With symmetry off, only code 8 is written for column 9. Code 1, its mirror, keeps its 0.
    form->StoreColumnCode(9, 9000);
    EXPECT_EQ(extend.GetCodeAt(8), 9000);
    EXPECT_EQ(extend.GetCodeAt(1), 0);
}

// Clicks on the sketch that change no code leave the design unmodified: a left click on a
// skeleton column (it takes no strengthening bar), a right click on a column without bars, and
// either on the lower right quarter, where no panel is.
TEST_F(SkeletonArrangementFormTest, SketchClicksThatChangeNothingLeaveTheDesignUnmodified)
{
    Design().SetStrengtheningSymmetric(0);
    SetCodes({9000, 0, 1213, 1213, 0, 9000});
    auto* form = Show();
    // The control must be the skeleton sketch, because the points are found with its hit test.
    auto* sketch = dynamic_cast<CBentCapSkeletonSketch*>(FindControl(form, 1046));
    ASSERT_NE(sketch, nullptr);
    QWidget* widget = sketch->GetWidget();
    // A point of the edge piers' panel over the column, in the form's coordinates.
    auto overColumn = [&](int column) {
        for (int y = 0; y < widget->height(); ++y)
            for (int x = 0; x < widget->width(); ++x) {
                int panel = -1, hit = -1;
                if (sketch->HitTestColumn(CPoint(x, y), panel, hit) && panel == 0 && hit == column)
                    return widget->mapTo(form->GetWidget(), QPoint(x, y));
            }
        ADD_FAILURE() << "no point over column " << column;
        return QPoint();
    };
    const QPoint lowerRight = widget->mapTo(form->GetWidget(), QPoint(widget->width() * 3 / 4, widget->height() * 3 / 4));
    const struct {
        UINT button;
        QPoint at;
    } clicks[] = {{WM_LBUTTONDOWN, overColumn(0)},
                  {WM_RBUTTONDOWN, overColumn(1)},
                  {WM_LBUTTONDOWN, lowerRight},
                  {WM_RBUTTONDOWN, lowerRight}};
    // The flag is cleared so that any change made by one of the clicks shows in the checks below.
    Project().m_nModified = 0;
    for (const auto& click : clicks) {
        form->SendMessage(click.button, 0, MAKELPARAM(click.at.x(), click.at.y()));
        EXPECT_EQ(Project().m_nModified, 0) << click.button << " " << click.at.x() << "," << click.at.y();
    }
    // Column 0 keeps 9000 after the left click, and column 1 keeps 0 after the right click.
    EXPECT_EQ(Design().GetExtendSteel().GetCodeAt(0), 9000);
    EXPECT_EQ(Design().GetExtendSteel().GetCodeAt(1), 0);
    // The same place takes a click that changes a code.
    form->SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(clicks[0].at.x(), clicks[0].at.y()));
    EXPECT_EQ(Design().GetExtendSteel().GetCodeAt(0), 0);
    EXPECT_EQ(Project().m_nModified, 1);
}
