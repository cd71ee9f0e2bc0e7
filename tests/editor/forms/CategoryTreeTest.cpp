// The category tree: its items for the design's supports, choosing a category as the frame
// answers it, and the rebuild after a change of supports.
#include "CBentCapFormBSView.h"
#include "CBentCapFormNRView.h"
#include "FormsTestSupport.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

namespace {

// "text=code" of the children of an item, in order.
std::vector<std::wstring> Children(CTreeCtrl& tree, HTREEITEM item)
{
    // Walks the siblings from the first child. An item without children gives an empty list.
    std::vector<std::wstring> children;
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        children.push_back(std::wstring(tree.GetItemText(child).GetString()) + L"="
                           + std::to_wstring(tree.GetItemData(child)));
    return children;
}

// Helpers reach the frame's class view. Item searches the whole tree from the root by item data,
// and TreeWidget is the Qt widget behind the tree control.
class CategoryTreeTest : public FormsTest {
protected:
    CTreeCtrl& Tree() { return m_frame->GetClassView().GetTreeCtrl(); }
    HTREEITEM Item(int code) { return m_frame->GetClassView().FindItemByCode(Tree().GetRootItem(), code); }
    QTreeWidget* TreeWidget() { return qobject_cast<QTreeWidget*>(Tree().GetWidget()); }
    // Clicks the item of the code with the mouse, as the user does, and lets the click end.
    void Click(int code)
    {
        // HTREEITEM and QTreeWidgetItem* are cast to each other both here and in Highlighted.
        auto* item = reinterpret_cast<QTreeWidgetItem*>(Item(code));
        // Clicks the centre of the item's rectangle, in viewport coordinates, as a real mouse
        // click would.
        QTest::mouseClick(TreeWidget()->viewport(), Qt::LeftButton, {}, TreeWidget()->visualItemRect(item).center());
        // Several rounds let events queued by the click, and those they queue in turn, run before
        // the test checks.
        for (int round = 0; round < 4; ++round)
            QApplication::processEvents();
    }
    // The codes of the highlighted items.
    std::vector<int> Highlighted()
    {
        std::vector<int> codes;
        for (QTreeWidgetItem* item : TreeWidget()->selectedItems())
            codes.push_back(static_cast<int>(Tree().GetItemData(reinterpret_cast<HTREEITEM>(item))));
        return codes;
    }
};

} // namespace

// Each support's item carries the group code plus one (11 to 13), and its bar kinds carry the
// support code times ten plus the kind.
TEST_F(CategoryTreeTest, ListsEveryCategoryOfThreeSupports)
{
    OpenSample();
    ASSERT_EQ(Design().GetSupportDistances().GetSize(), 3);
    EXPECT_EQ(Children(Tree(), Tree().GetRootItem()),
              (std::vector<std::wstring>{L"基本资料=200", L"一般构造=201", L"墩柱间距=209", L"保护层=202",
                                         L"钢筋等级=203", L"剖面位置=208", L"骨架钢筋=1", L"加强钢筋=204",
                                         L"侧面钢筋=205", L"断面箍筋=206", L"骨架编排=207"}));
    EXPECT_EQ(Children(Tree(), Item(1)),
              (std::vector<std::wstring>{L"整体立面=10", L"1#墩柱=11", L"2#墩柱=12", L"3#墩柱=13"}));
    EXPECT_EQ(Children(Tree(), Item(10)), (std::vector<std::wstring>{L"顶板直筋=101", L"底板直筋=102",
                                                                     L"上弯起筋=103", L"下弯起筋=104"}));
    EXPECT_EQ(Children(Tree(), Item(12)).size(), 4u);
    // The last support's item has no kind 2 (no 132).
    EXPECT_EQ(Children(Tree(), Item(13)),
              (std::vector<std::wstring>{L"顶板直筋=131", L"上弯起筋=133", L"下弯起筋=134"}));
    EXPECT_TRUE(Tree().IsExpanded(Item(13)));
    // Opening the sample selects nothing; SelectedCode reports 0.
    EXPECT_EQ(SelectedCode(), 0);
}

TEST_F(CategoryTreeTest, NoSupportsLeaveOnlyTheWholeElevation)
{
    Design().GetSupportDistances().RemoveAll();
    // RefreshViews(TRUE) rebuilds the tree from the design, which now has no supports.
    m_frame->RefreshViews(TRUE);
    EXPECT_EQ(Children(Tree(), Item(1)), (std::vector<std::wstring>{L"整体立面=10"}));
}

TEST_F(CategoryTreeTest, AGroupIsRefusedAfterTheFormCommitted)
{
    OpenSample();
    ASSERT_TRUE(Choose(200));
    auto* form = Current<CBentCapFormNRView>();
    ASSERT_NE(form, nullptr);
    ControlOf<CEdit>(form, 1004).SetWindowText(L"2.5");
    // Groups 1 and 10 are refused: the selection, the category and the very same form object all
    // stay.
    for (int group : {1, 10}) {
        ASSERT_TRUE(Choose(group));
        EXPECT_EQ(SelectedCode(), 200) << group;
        EXPECT_EQ(m_frame->GetCurrentCategory(), 200);
        EXPECT_EQ(Current<CBentCapFormNRView>(), form);
    }
    // The commit before the refusal stored the value.
    EXPECT_DOUBLE_EQ(Design().GetMoreInfo().GetWeldWidth(), 2.5);
    EXPECT_EQ(Project().m_nModified, 1);
}

// A click the frame refuses (a value the form refuses, or a group) leaves the shown form's item
// both selected and highlighted.
TEST_F(CategoryTreeTest, ARefusedClickHighlightsTheShownFormsItem)
{
    OpenSample();
    m_frame->ShowWindow(SW_SHOW);
    QApplication::setActiveWindow(m_frame->GetWidget());
    ASSERT_TRUE(Choose(201));
    // An edit of category 201's form given a value the form refuses, so the click away is refused.
    CEdit& height = ControlOf<CEdit>(m_frame->GetCurrentForm(), 203);
    height.SetWindowText(L"abc");
    Click(200);
    EXPECT_NE(BoxTexts().back().find(L"请输入一个数字。"), std::wstring::npos);
    EXPECT_EQ(m_frame->GetCurrentCategory(), 201);
    EXPECT_EQ(SelectedCode(), 201);
    EXPECT_EQ(Highlighted(), std::vector<int>{201});
    height.SetWindowText(L"180");
    // With the value corrected, group 1 is still refused, and the shown form's item stays the only
    // highlighted one.
    Click(1);
    EXPECT_EQ(m_frame->GetCurrentCategory(), 201);
    EXPECT_EQ(Highlighted(), std::vector<int>{201});
    Click(200);
    EXPECT_EQ(m_frame->GetCurrentCategory(), 200);
    EXPECT_EQ(Highlighted(), std::vector<int>{200});
}

TEST_F(CategoryTreeTest, ARebuildWithoutTheChosenItemFallsBackToTheSummary)
{
    OpenSample();
    ASSERT_TRUE(Choose(131));
    EXPECT_EQ(m_frame->GetCurrentCategory(), 131);
    EXPECT_EQ(m_frame->GetCurrentForm()->GetCategoryCode(), 131);
    // Dropping to two supports removes item 13 and its children, 131 among them.
    Design().GetSupportDistances().SetSize(2);
    m_frame->RefreshViews(TRUE);
    EXPECT_EQ(SelectedCode(), 0);
    EXPECT_EQ(m_frame->GetCurrentCategory(), 0);
    // Falling back to category 0 shows the summary form, CBentCapFormBSView.
    EXPECT_NE(Current<CBentCapFormBSView>(), nullptr);
}

TEST_F(CategoryTreeTest, ARebuildKeepsTheChosenItem)
{
    OpenSample();
    ASSERT_TRUE(Choose(202));
    auto* form = m_frame->GetCurrentForm();
    m_frame->RefreshViews(TRUE);
    EXPECT_EQ(SelectedCode(), 202);
    // A rebuild that keeps the chosen item keeps the same form object as well.
    EXPECT_EQ(m_frame->GetCurrentForm(), form);
}

TEST_F(CategoryTreeTest, SelectingByCodeFromOutside)
{
    OpenSample();
    CBentCapClassView& view = m_frame->GetClassView();
    // The message carries the code in wParam and selects that item as a click would, so the frame
    // switches category.
    view.SendMessage(WM_USER + 103, 203);
    EXPECT_EQ(SelectedCode(), 203);
    EXPECT_EQ(m_frame->GetCurrentCategory(), 203);
    // A code no item carries changes nothing.
    view.SendMessage(WM_USER + 103, 999);
    EXPECT_EQ(SelectedCode(), 203);
    EXPECT_EQ(m_frame->GetCurrentCategory(), 203);
}
