// The controls keep and report their state, and tell their parent of what the user did, not
// of what the program set.
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CListCtrl.h"
#include "CStatic.h"
#include "CTreeCtrl.h"
#include "NumericField.h"
#include "../CommaDecimalLocale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTreeWidget>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

// A parent window that keeps the notifications its controls send.
class RecordingParent : public CWnd {
public:
  // One WM_COMMAND notification: the control's id and the notification code, taken from the low
  // and high words of wParam.
  struct Notice {
    UINT id;
    UINT code;
  };
  std::vector<Notice> commands;
  // Copies of each WM_NOTIFY payload, read as tree-view notifications.
  std::vector<NMTREEVIEW> trees;
  std::vector<UINT_PTR> timers;

  // Counts the recorded commands that match both id and code. Each match adds the bool 1.
  size_t Count(UINT id, UINT code) const
  {
    size_t n = 0;
    for (const Notice& c : commands)
      n += c.id == id && c.code == code;
    return n;
  }

protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override
  {
    commands.push_back({LOWORD(wParam), HIWORD(wParam)});
    // TRUE marks the command as handled.
    return TRUE;
  }
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override
  {
    // Copies the structure instead of keeping lParam, because the sender's structure need not
    // outlive the call. Every WM_NOTIFY is read as an NMTREEVIEW.
    trees.push_back(*reinterpret_cast<NMTREEVIEW*>(lParam));
    return TRUE;
  }
  void OnTimer(UINT_PTR nIDEvent) override { timers.push_back(nIDEvent); }
};

class ControlsTest : public ::testing::Test {
protected:
  // The parent is a top-level window with no parent of its own. A failed ASSERT here ends the test
  // before its body runs.
  void SetUp() override
  {
    ASSERT_TRUE(m_parent.Create(L"Parent", L"controls", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  }
  RecordingParent m_parent;
};

} // namespace

TEST_F(ControlsTest, EditKeepsTextSelectionAndTellsChanges)
{
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 100, 25), &m_parent, 1001));
  EXPECT_EQ(m_parent.GetDlgItem(1001), &edit);
  edit.SetWindowText(L"梁高 1.5");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, L"梁高 1.5");
  // "梁高 1.5" is six characters, so the length counts characters, not UTF-8 bytes.
  EXPECT_EQ(edit.GetWindowTextLength(), 6);
  // An end of -1 selects to the end of the text, and GetSel reports that end as 6.
  edit.SetSel(0, -1);
  int start = -1, end = -1;
  edit.GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 6);
  edit.ReplaceSel(L"2");
  edit.GetWindowText(text);
  EXPECT_EQ(text, L"2");
  // Two EN_CHANGE notices, one from SetWindowText and one from ReplaceSel.
  EXPECT_EQ(m_parent.Count(1001, EN_CHANGE), 2u);

  // Typed keys reach the widget through the window's handlers.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
  // ReplaceSel left the caret after "2", so the typed 5 is appended.
  QApplication::sendEvent(edit.GetWidget(), &key);
  edit.GetWindowText(text);
  EXPECT_EQ(text, L"25");
  EXPECT_TRUE(edit.SetReadOnly());
  EXPECT_TRUE(static_cast<QLineEdit*>(edit.GetWidget())->isReadOnly());
  edit.EnableWindow(FALSE);
  EXPECT_FALSE(edit.IsWindowEnabled());
}

TEST_F(ControlsTest, ButtonsCheckAndClick)
{
  CButton check, push;
  ASSERT_TRUE(check.Create(L"对称", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 80, 20), &m_parent, 1002));
  ASSERT_TRUE(push.Create(L"确定", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 30, 80, 50), &m_parent, IDOK));
  check.SetCheck(BST_CHECKED);
  EXPECT_EQ(check.GetCheck(), BST_CHECKED);
  // Setting the check from the program sends no BN_CLICKED.
  EXPECT_EQ(m_parent.commands.size(), 0u);
  // Click on an auto check box toggles it, here from checked to unchecked, and notifies the
  // parent.
  check.Click();
  EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
  push.Click();
  EXPECT_EQ(m_parent.Count(1002, BN_CLICKED), 1u);
  EXPECT_EQ(m_parent.Count(IDOK, BN_CLICKED), 1u);
  EXPECT_EQ(push.GetCheck(), BST_UNCHECKED);
  CString caption;
  push.GetWindowText(caption);
  EXPECT_EQ(caption, L"确定");
}

TEST_F(ControlsTest, ComboBoxListsSortsAndSelects)
{
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 200), &m_parent, 1003));
  // With CBS_SORT, AddString returns the sorted index. HPB300 goes before HRB400, and hrb500 sorts
  // third although it is lower case.
  EXPECT_EQ(combo.AddString(L"HRB400"), 0);
  EXPECT_EQ(combo.AddString(L"HPB300"), 0);
  EXPECT_EQ(combo.AddString(L"hrb500"), 2);
  EXPECT_EQ(combo.GetCount(), 3);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.SetItemData(1, 400), 0);
  // The exact match ignores case. A start of -1 searches the whole list.
  EXPECT_EQ(combo.FindStringExact(-1, L"hrb400"), 1);
  EXPECT_EQ(combo.FindStringExact(1, L"HRB400"), 1);
  // Exact matching does not accept a prefix.
  EXPECT_EQ(combo.FindStringExact(-1, L"HRB"), CB_ERR);
  EXPECT_EQ(combo.SetCurSel(1), 1);
  EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 400u);
  // An index out of range returns CB_ERR and also clears the selection.
  EXPECT_EQ(combo.SetCurSel(7), CB_ERR);
  EXPECT_EQ(combo.GetCurSel(), -1);
  // SelectString matches the prefix "HRB5" regardless of case, which picks "hrb500".
  EXPECT_EQ(combo.SelectString(-1, L"HRB5"), 2);
  CString text;
  combo.GetLBText(2, text);
  EXPECT_EQ(text, L"hrb500");
  EXPECT_EQ(m_parent.commands.size(), 0u);
  // ChooseItem selects as the user would, so unlike SetCurSel it sends CBN_SELCHANGE.
  combo.ChooseItem(0);
  EXPECT_EQ(combo.GetCurSel(), 0);
  EXPECT_EQ(m_parent.Count(1003, CBN_SELCHANGE), 1u);
  EXPECT_EQ(combo.DeleteString(5), CB_ERR);
  // DeleteString returns the count left, or CB_ERR for an index past the end.
  EXPECT_EQ(combo.DeleteString(0), 2);
  combo.ResetContent();
  EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ControlsTest, ListBoxKeepsItemsAndSelection)
{
  CListBox list, multi;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 100, 100), &m_parent, 1004));
  ASSERT_TRUE(multi.Create(WS_CHILD | WS_VISIBLE | LBS_MULTIPLESEL, CRect(0, 100, 100, 200), &m_parent, 1005));
  for (const wchar_t* item : {L"N1", L"N2", L"N3"}) {
    list.AddString(item);
    multi.AddString(item);
  }
  // The list becomes N1, N1a, N2, N3. Inserting at index 9 of four items fails.
  EXPECT_EQ(list.InsertString(1, L"N1a"), 1);
  EXPECT_EQ(list.InsertString(9, L"x"), LB_ERR);
  EXPECT_EQ(list.SetCurSel(2), 2);
  EXPECT_EQ(list.GetCurSel(), 2);
  CString text;
  list.GetText(2, text);
  EXPECT_EQ(text, L"N2");
  list.SetItemData(3, 33);
  EXPECT_EQ(list.GetItemData(3), 33u);
  // A single-selection list box answers LB_ERR for a selection count.
  EXPECT_EQ(list.GetSelCount(), LB_ERR);
  // In the multiple-selection list, SetSel returns 0 on success.
  EXPECT_EQ(multi.SetSel(0), 0);
  EXPECT_EQ(multi.SetSel(2), 0);
  EXPECT_EQ(multi.GetSelCount(), 2);
  EXPECT_EQ(multi.GetSel(1), 0);
  // DeleteString returns the three items left.
  EXPECT_EQ(list.DeleteString(0), 3);
  // Even with LBS_NOTIFY, the program's own calls sent no notifications.
  EXPECT_EQ(m_parent.commands.size(), 0u);
}

TEST_F(ControlsTest, StaticAndTreeKeepTheirState)
{
  CStatic label;
  ASSERT_TRUE(label.Create(L"类型：桥墩", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(0, 0, 200, 20), &m_parent, 1036));
  CString text;
  label.GetWindowText(text);
  EXPECT_EQ(text, L"类型：桥墩");

  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_LINESATROOT, CRect(0, 20, 200, 300), &m_parent, 1006));
  // Without a parent, an item goes to the root. Later items go last among their siblings unless
  // TVI_FIRST is given.
  const HTREEITEM design = tree.InsertItem(L"设计");
  const HTREEITEM piers = tree.InsertItem(L"墩柱", design);
  const HTREEITEM first = tree.InsertItem(L"墩1", piers);
  const HTREEITEM second = tree.InsertItem(L"墩2", piers);
  const HTREEITEM zeroth = tree.InsertItem(L"墩0", piers, TVI_FIRST);
  tree.SetItemData(second, 12);
  // GetCount counts the items at every level, five in all.
  EXPECT_EQ(tree.GetCount(), 5u);
  EXPECT_EQ(tree.GetRootItem(), design);
  EXPECT_EQ(tree.GetChildItem(piers), zeroth);
  EXPECT_EQ(tree.GetNextSiblingItem(zeroth), first);
  EXPECT_EQ(tree.GetPrevSiblingItem(first), zeroth);
  EXPECT_EQ(tree.GetParentItem(second), piers);
  EXPECT_TRUE(tree.ItemHasChildren(piers));
  EXPECT_FALSE(tree.ItemHasChildren(second));
  // A handle that is not one of the tree's items makes InsertItem return nullptr.
  EXPECT_EQ(tree.InsertItem(L"x", reinterpret_cast<HTREEITEM>(&text)), nullptr);

  // Selecting from the program sends one TVN_SELCHANGED. It carries the control's id, the new
  // item's handle and the item data 12 set above.
  EXPECT_TRUE(tree.SelectItem(second));
  EXPECT_EQ(tree.GetSelectedItem(), second);
  ASSERT_EQ(m_parent.trees.size(), 1u);
  EXPECT_EQ(m_parent.trees[0].hdr.code, TVN_SELCHANGED);
  EXPECT_EQ(m_parent.trees[0].hdr.idFrom, 1006u);
  EXPECT_EQ(m_parent.trees[0].itemNew.hItem, second);
  EXPECT_EQ(m_parent.trees[0].itemNew.lParam, 12);

  EXPECT_TRUE(tree.Expand(piers, TVE_EXPAND));
  EXPECT_TRUE(tree.IsExpanded(piers));
  // Deleting piers removes its three children too, which leaves only the root.
  EXPECT_TRUE(tree.DeleteItem(piers));
  EXPECT_EQ(tree.GetCount(), 1u);
  // The handle of a deleted child yields empty text.
  EXPECT_EQ(tree.GetItemText(first), CString());
}

// A window's handle finds nothing once the window is gone; messages posted to it are dropped.
TEST_F(ControlsTest, HandlesOfDestroyedWindowsFindNothing)
{
  // The handle outlives the edit, which is destroyed at the end of the inner block.
  HWND handle = nullptr;
  {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 10, 10), &m_parent, 1007));
    handle = edit.GetSafeHwnd();
    EXPECT_EQ(CWnd::FromHandle(handle), &edit);
    // The message is only queued. Without the edit window it is dropped, so nothing reaches the
    // parent's OnCommand.
    EXPECT_TRUE(edit.PostMessage(WM_COMMAND, 1, 0));
  }
  EXPECT_EQ(CWnd::FromHandle(handle), nullptr);
  EXPECT_EQ(m_parent.GetDlgItem(1007), nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(m_parent.commands.empty());
}

TEST_F(ControlsTest, TimersArriveThroughTheEventLoopUntilKilled)
{
  // A zero-millisecond timer. The loop waits up to 5 seconds for two ticks, blocking at most 50 ms
  // in each pass.
  m_parent.SetTimer(7, 0);
  QElapsedTimer clock;
  clock.start();
  while (m_parent.timers.size() < 2 && clock.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  ASSERT_GE(m_parent.timers.size(), 2u);
  EXPECT_EQ(m_parent.timers[0], 7u);
  EXPECT_TRUE(m_parent.KillTimer(7));
  // A timer that is already killed reports FALSE.
  EXPECT_FALSE(m_parent.KillTimer(7));
  const size_t fired = m_parent.timers.size();
  // After KillTimer, pending events bring no further ticks.
  QApplication::processEvents();
  EXPECT_EQ(m_parent.timers.size(), fired);
}

// Radio buttons form groups from each WS_GROUP button on; the parent reads its children by id.
TEST_F(ControlsTest, DialogItemsAndRadioGroups)
{
  CButton pier, abutment, normal, skew;
  // Each WS_GROUP button starts a group: pier and abutment form one group, normal and skew
  // another.
  const DWORD radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
  ASSERT_TRUE(pier.Create(L"桥墩", radio | WS_GROUP, CRect(0, 0, 60, 20), &m_parent, 1101));
  ASSERT_TRUE(abutment.Create(L"桥台", radio, CRect(0, 20, 60, 40), &m_parent, 1102));
  ASSERT_TRUE(normal.Create(L"正弯", radio | WS_GROUP, CRect(0, 40, 60, 60), &m_parent, 1103));
  ASSERT_TRUE(skew.Create(L"斜弯", radio, CRect(0, 60, 60, 80), &m_parent, 1104));
  m_parent.CheckDlgButton(1101, BST_CHECKED);
  m_parent.CheckDlgButton(1104, BST_CHECKED);
  // Clicking abutment unchecks pier in its own group but leaves skew checked in the other.
  abutment.Click();
  EXPECT_EQ(m_parent.IsDlgButtonChecked(1101), 0u);
  EXPECT_EQ(m_parent.IsDlgButtonChecked(1102), 1u);
  EXPECT_EQ(m_parent.IsDlgButtonChecked(1104), 1u);

  CEdit count;
  ASSERT_TRUE(count.Create(WS_CHILD | WS_VISIBLE, CRect(100, 0, 160, 20), &m_parent, 1105));
  // The cast sends -3 as unsigned. SetDlgItemInt is signed by default and writes "-3".
  m_parent.SetDlgItemInt(1105, static_cast<UINT>(-3));
  CString text;
  // GetDlgItemText returns the length of the text, 2.
  EXPECT_EQ(m_parent.GetDlgItemText(1105, text), 2);
  EXPECT_EQ(text, L"-3");
  BOOL ok = FALSE;
  EXPECT_EQ(static_cast<int>(m_parent.GetDlgItemInt(1105, &ok)), -3);
  EXPECT_TRUE(ok);
  // Read as unsigned, "-3" is rejected and ok is FALSE.
  m_parent.GetDlgItemInt(1105, &ok, FALSE);
  EXPECT_FALSE(ok);
  // Leading digits are read and the text after them is ignored, so "15列" gives 15.
  m_parent.SetDlgItemText(1105, L"15列");
  EXPECT_EQ(m_parent.GetDlgItemInt(1105, &ok), 15u);
  EXPECT_TRUE(ok);
  // With no leading digits, the value is 0 and ok is FALSE.
  m_parent.SetDlgItemText(1105, L"列");
  EXPECT_EQ(m_parent.GetDlgItemInt(1105, &ok), 0u);
  EXPECT_FALSE(ok);
}

TEST_F(ControlsTest, MultiLineEditKeepsWindowsLineEnds)
{
  CEdit notes;
  ASSERT_TRUE(notes.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 200, 80), &m_parent, 1201));
  notes.SetWindowText(L"第一行\r\n第二行");
  CString text;
  notes.GetWindowText(text);
  EXPECT_EQ(text, L"第一行\r\n第二行");
  // The selection covers the three characters of "第一行", and the "\r\n" stays.
  notes.SetSel(0, 3);
  notes.ReplaceSel(L"首行");
  notes.GetWindowText(text);
  EXPECT_EQ(text, L"首行\r\n第二行");
  EXPECT_EQ(m_parent.Count(1201, EN_CHANGE), 2u);
}

// The extended styles: lines between the cells, and each cell's text as its tool tip.
TEST_F(ControlsTest, ReportListDrawsGridLinesAndGivesInfoTips)
{
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_parent, 1054));
  list.InsertColumn(0, L"编号", LVCFMT_LEFT, 80);
  list.InsertColumn(1, L"列号", LVCFMT_LEFT, 80);
  list.InsertItem(0, L"1");
  list.SetItemText(0, 1, L"1,2,3,4,5,6,7,8,9");
  // The report list is drawn by a QTreeWidget, which the checks below inspect directly.
  auto* tree = qobject_cast<QTreeWidget*>(list.GetWidget());
  ASSERT_NE(tree, nullptr);
  // The window is shown so that grab renders the rows.
  m_parent.GetWidget()->show();
  // Ink under the first row, along its whole width.
  auto lineInk = [tree] {
    const QImage image = tree->viewport()->grab().toImage();
    const QRect row = tree->visualItemRect(tree->topLevelItem(0));
    int ink = 0;
    for (int x = row.left() + 2; x < 150; ++x)
      ink += qGray(image.pixel(x, row.bottom())) < 230;
    return ink;
  };
  const int plain = lineInk();
  EXPECT_TRUE(tree->topLevelItem(0)->toolTip(1).isEmpty());
  // SetExtendedStyle returns the previous extended style, which is none.
  EXPECT_EQ(list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FLATSB | LVS_EX_INFOTIP), 0u);
  EXPECT_EQ(list.GetExtendedStyle(), LVS_EX_GRIDLINES | LVS_EX_FLATSB | LVS_EX_INFOTIP);
  // Grid lines add more than 100 dark pixels under the row.
  EXPECT_GT(lineInk(), plain + 100);
  EXPECT_EQ(tree->topLevelItem(0)->toolTip(1), QStringLiteral("1,2,3,4,5,6,7,8,9"));
  list.InsertItem(1, L"2");
  // Rows inserted after the style is set also get their text as a tool tip.
  EXPECT_EQ(tree->topLevelItem(1)->toolTip(0), QStringLiteral("2"));
}

TEST_F(ControlsTest, ReportListKeepsRowsColumnsAndSelection)
{
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_parent, 1054));
  EXPECT_EQ(list.InsertColumn(0, L"编号", LVCFMT_LEFT, 60), 0);
  EXPECT_EQ(list.InsertColumn(1, L"起始列", LVCFMT_RIGHT, 60), 1);
  // Inserting at index 1 pushes 起始列 to column 2.
  EXPECT_EQ(list.InsertColumn(1, L"直径", LVCFMT_RIGHT, 60), 1);
  EXPECT_EQ(list.GetColumnCount(), 3);
  EXPECT_EQ(list.InsertItem(0, L"1"), 0);
  // An item index past the end appends, at index 1.
  EXPECT_EQ(list.InsertItem(5, L"2"), 1);
  EXPECT_TRUE(list.SetItemText(1, 2, L"3"));
  // Column 3 and row 2 do not exist, so SetItemText fails for both.
  EXPECT_FALSE(list.SetItemText(1, 3, L"x"));
  EXPECT_FALSE(list.SetItemText(2, 0, L"x"));
  EXPECT_TRUE(list.SetItemData(1, 99));
  EXPECT_EQ(list.GetItemText(1, 2), L"3");
  EXPECT_EQ(list.GetItemData(1), 99u);
  EXPECT_TRUE(list.DeleteColumn(1));
  // Deleting column 1 (直径) moves the text that was in column 2 to column 1.
  EXPECT_EQ(list.GetItemText(1, 1), L"3");

  // A start of -1 searches from the first item. With nothing selected the result is -1.
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
  EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
  EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
  EXPECT_EQ(list.GetSelectedCount(), 1u);
  EXPECT_TRUE(list.DeleteItem(0));
  EXPECT_EQ(list.GetItemCount(), 1);
  // Deleting row 0 moves the selected row to index 0, and it stays selected.
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
  EXPECT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
}

// Focus moves between controls of an active window and each control tells its parent.
TEST_F(ControlsTest, FocusMovesAndIsReported)
{
  CEdit first, second;
  ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &m_parent, 1301));
  ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 80, 50), &m_parent, 1302));
  // The parent is activated and its events processed, so that its controls can take focus.
  m_parent.GetWidget()->activateWindow();
  QApplication::processEvents();
  first.SetFocus();
  EXPECT_EQ(CWnd::GetFocus(), &first);
  // SetFocus returns the window that had the focus before.
  EXPECT_EQ(second.SetFocus(), &first);
  EXPECT_EQ(CWnd::GetFocus(), &second);
  EXPECT_EQ(m_parent.Count(1301, EN_SETFOCUS), 1u);
  EXPECT_EQ(m_parent.Count(1301, EN_KILLFOCUS), 1u);
  EXPECT_EQ(m_parent.Count(1302, EN_SETFOCUS), 1u);
}

// A field's number as the data exchange takes it: the whole text, blanks around it allowed.
TEST(NumericFieldTest, TextIsTheWholeNumber)
{
  // Each row gives a text and what both parsers should make of it. The value fields count only
  // where the matching bool is true.
  const struct {
    const wchar_t* text;
    bool real;
    double realValue;
    bool integer;
    int intValue;
  } cases[] = {
      {L"180", true, 180, true, 180},      {L" -2.5\t", true, -2.5, false, 0}, {L"1e3", true, 1000, false, 0},
      {L"abc", false, 0, false, 0},        {L"", false, 0, false, 0},          {L"12abc", false, 0, false, 0},
      {L"1.5.2", false, 0, false, 0},      {L"  ", false, 0, false, 0},        {L"99999999999", true, 99999999999.0, false, 0},
      // Not finite numbers, and a decimal comma, are no numbers.
      {L"nan", false, 0, false, 0},        {L"inf", false, 0, false, 0},       {L"-infinity", false, 0, false, 0},
      {L"1e999", false, 0, false, 0},      {L"2,5", false, 0, false, 0},       {L"+4.5", true, 4.5, false, 0},
  };
  for (const auto& c : cases) {
    // The outputs start at -1, so the checks below also show that a failed parse leaves its output
    // untouched.
    double real = -1;
    int integer = -1;
    EXPECT_EQ(ParseRealText(c.text, real) != FALSE, c.real) << c.text;
    EXPECT_EQ(ParseIntText(c.text, integer) != FALSE, c.integer) << c.text;
    EXPECT_DOUBLE_EQ(real, c.real ? c.realValue : -1) << c.text;
    EXPECT_EQ(integer, c.integer ? c.intValue : -1) << c.text;
  }
}

// The program's locale, as the window toolkit sets it from the environment, does not move the
// decimal point of a field's number.
TEST(NumericFieldTest, DecimalPointIgnoresTheProgramLocale)
{
  const char* saved = std::setlocale(LC_NUMERIC, nullptr);
  const std::string keep = saved ? saved : "C";
  ASSERT_TRUE(SetCommaDecimalLocale()) << "a comma-decimal locale, installed or built from the system's locale sources";
  double value = 0;
  const BOOL parsed = ParseRealText(L"2.5", value);
  double comma = 0;
  const BOOL commaParsed = ParseRealText(L"2,5", comma);
  // The locale is restored before the expectations run, so a failure cannot leak the comma locale
  // into later tests.
  std::setlocale(LC_NUMERIC, keep.c_str());
  EXPECT_TRUE(parsed);
  EXPECT_EQ(value, 2.5);
  // Even under the comma locale, "2,5" is still no number.
  EXPECT_FALSE(commaParsed) << comma;
}
