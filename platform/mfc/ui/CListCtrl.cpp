/*
 * Builds a report-style list on a QTreeWidget: each row is a top-level item, each column a tree
 * column, and the header item holds headings and alignment. Cell text goes through SetCellText so
 * the info-tip tool tip follows the text, and SetExtendedStyle and column shifts rewrite cells
 * through it. Create wires Qt's click, double-click and context-menu signals to Notify, which
 * sends WM_NOTIFY to the parent. Tree() is null before Create, and the methods then return their
 * failure values. A row's value is stored in column 0 under Qt::UserRole.
 */
#include "CListCtrl.h"

#include "QtText.h"

#include <QHeaderView>
#include <QTreeWidget>

// Starts with no columns, so InsertColumn must run before cells have anywhere to go. LVS_SINGLESEL
// picks single selection; otherwise extended selection is used. The slots capture the window
// handle rather than this, and look the window up on each signal.
BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  auto* tree = new QTreeWidget;
  tree->setRootIsDecorated(false);
  tree->setItemsExpandable(false);
  tree->setUniformRowHeights(true);
  tree->setColumnCount(0);
  tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  tree->setSelectionMode((dwStyle & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                   : QAbstractItemView::ExtendedSelection);
  const HWND self = m_hWnd;
  QObject::connect(tree, &QTreeWidget::itemClicked, tree, [self, tree](QTreeWidgetItem* item, int column) {
    // The item's top-level index is its row number.
    if (CWnd* wnd = FromHandle(self))
      static_cast<CListCtrl*>(wnd)->Notify(NM_CLICK, tree->indexOfTopLevelItem(item), column);
  });
  QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [self, tree](QTreeWidgetItem* item, int column) {
    if (CWnd* wnd = FromHandle(self))
      static_cast<CListCtrl*>(wnd)->Notify(NM_DBLCLK, tree->indexOfTopLevelItem(item), column);
  });
  QObject::connect(tree, &QWidget::customContextMenuRequested, tree, [self, tree](const QPoint& at) {
    if (CWnd* wnd = FromHandle(self)) {
      // itemAt gives null off the rows, which is reported as row -1, column 0.
      QTreeWidgetItem* item = tree->itemAt(at);
      static_cast<CListCtrl*>(wnd)->Notify(NM_RCLICK, item ? tree->indexOfTopLevelItem(item) : -1, 0);
    }
  });
  return AttachWidget(tree, pParentWnd, nID, dwStyle, rect);
}

namespace {

// Draws a line on the right and bottom of every cell, and together these lines form the grid.
const char* const kGridLines = "QTreeView::item { border-right: 1px solid #c0c0c0; border-bottom: 1px solid #c0c0c0; }";
// Scroll bars drawn without bevels: a plain trough and handle, and plain arrow buttons.
const char* const kFlatScrollBars =
    "QScrollBar { background: #f0f0f0; border: none; }"
    "QScrollBar:vertical { width: 16px; margin: 16px 0; }"
    "QScrollBar:horizontal { height: 16px; margin: 0 16px; }"
    "QScrollBar::handle { background: #c8c8c8; border: none; }"
    "QScrollBar::handle:vertical { min-height: 16px; }"
    "QScrollBar::handle:horizontal { min-width: 16px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { background: #e0e0e0; border: none; }"
    "QScrollBar::add-line:vertical { height: 16px; subcontrol-position: bottom; subcontrol-origin: margin; }"
    "QScrollBar::sub-line:vertical { height: 16px; subcontrol-position: top; subcontrol-origin: margin; }"
    "QScrollBar::add-line:horizontal { width: 16px; subcontrol-position: right; subcontrol-origin: margin; }"
    "QScrollBar::sub-line:horizontal { width: 16px; subcontrol-position: left; subcontrol-origin: margin; }";

} // namespace

// Stores the new style first, so a style set before Create is already in effect for SetCellText,
// but without a widget nothing else happens. The style sheet is rebuilt from scratch, so clearing
// a bit drops its rules, and with neither bit set the sheet is empty. Each cell is then rewritten
// with its own text, which adds or removes tool tips to match the info-tip bit. Returns the
// previous styles.
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
  const DWORD previous = m_dwExStyle;
  m_dwExStyle = dwNewStyle;
  QTreeWidget* tree = Tree();
  if (!tree)
    return previous;
  QString sheet;
  if (dwNewStyle & LVS_EX_GRIDLINES)
    sheet += QString::fromLatin1(kGridLines);
  if (dwNewStyle & LVS_EX_FLATSB)
    sheet += QString::fromLatin1(kFlatScrollBars);
  tree->setStyleSheet(sheet);
  for (int r = 0; r < tree->topLevelItemCount(); ++r)
    for (int c = 0; c < tree->columnCount(); ++c)
      SetCellText(tree->topLevelItem(r), c, FromQString(tree->topLevelItem(r)->text(c)));
  return previous;
}

void CListCtrl::SetCellText(QTreeWidgetItem* item, int nSubItem, const CString& text) const
{
  item->setText(nSubItem, ToQString(text));
  // An empty QString clears the tool tip, so turning the info-tip style off removes the tips from
  // rewritten cells.
  item->setToolTip(nSubItem, (m_dwExStyle & LVS_EX_INFOTIP) ? ToQString(text) : QString());
}

QTreeWidget* CListCtrl::Tree() const { return static_cast<QTreeWidget*>(GetWidget()); }

// False before Create as well as for out-of-range rows.
bool CListCtrl::ValidRow(int nItem) const { return Tree() && nItem >= 0 && nItem < Tree()->topLevelItemCount(); }

void CListCtrl::Notify(UINT code, int nItem, int nSubItem)
{
  CWnd* parent = GetParent();
  if (!parent)
    return;
  // The notice is a local, so the parent can rely on it only while it handles the message.
  NMITEMACTIVATE notice{NMHDR{m_hWnd, GetDlgCtrlID(), code}, nItem, nSubItem};
  parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notice));
}

// A negative index returns -1, and an index past the end appends: with 2 columns, nCol 5 gives
// column 2. The count grows first, then headings, alignments and cells move one place right. For
// columns A,B,C and nCol 1: c=3 takes C, c=2 takes B, and column 1 is emptied and given the new
// heading. Returns the index actually used.
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth)
{
  QTreeWidget* tree = Tree();
  if (!tree || nCol < 0)
    return -1;
  const int count = tree->columnCount();
  const int col = nCol > count ? count : nCol;
  QTreeWidgetItem* header = tree->headerItem();
  tree->setColumnCount(count + 1);
  // Copying from the end down means each value is read before the step that overwrites it.
  for (int c = count; c > col; --c) {
    header->setText(c, header->text(c - 1));
    header->setTextAlignment(c, Qt::Alignment::fromInt(header->textAlignment(c - 1)));
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
      SetCellText(tree->topLevelItem(r), c, FromQString(tree->topLevelItem(r)->text(c - 1)));
  }
  for (int r = 0; r < tree->topLevelItemCount(); ++r)
    SetCellText(tree->topLevelItem(r), col, CString());
  header->setText(col, ToQString(lpszColumnHeading));
  // Any format other than right or center is left-aligned, and every heading is centered
  // vertically.
  const Qt::Alignment align = nFormat == LVCFMT_RIGHT ? Qt::AlignRight : nFormat == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
  header->setTextAlignment(col, align | Qt::AlignVCenter);
  if (nWidth >= 0)
    tree->setColumnWidth(col, nWidth);
  return col;
}

// Shifts headings and cells one place left from nCol, then drops the last column. For A,B,C,
// deleting 0 gives B,C,C and then B,C.
BOOL CListCtrl::DeleteColumn(int nCol)
{
  QTreeWidget* tree = Tree();
  if (!tree || nCol < 0 || nCol >= tree->columnCount())
    return FALSE;
  const int count = tree->columnCount();
  QTreeWidgetItem* header = tree->headerItem();
  for (int c = nCol; c + 1 < count; ++c) {
    header->setText(c, header->text(c + 1));
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
      SetCellText(tree->topLevelItem(r), c, FromQString(tree->topLevelItem(r)->text(c + 1)));
  }
  tree->setColumnCount(count - 1);
  return TRUE;
}

int CListCtrl::GetColumnCount() const { return Tree() ? Tree()->columnCount() : 0; }

CString CListCtrl::GetColumnHeading(int nCol) const
{
  if (nCol < 0 || nCol >= GetColumnCount())
    return CString();
  return FromQString(Tree()->headerItem()->text(nCol));
}

int CListCtrl::GetColumnWidth(int nCol) const
{
  return nCol < 0 || nCol >= GetColumnCount() ? 0 : Tree()->columnWidth(nCol);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
  QTreeWidget* tree = Tree();
  if (!tree || nItem < 0)
    return -1;
  // An index past the end appends the row, and the index returned is where it went.
  const int row = nItem > tree->topLevelItemCount() ? tree->topLevelItemCount() : nItem;
  auto* item = new QTreeWidgetItem;
  SetCellText(item, 0, lpszItem);
  tree->insertTopLevelItem(row, item);
  return row;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
  if (!ValidRow(nItem))
    return FALSE;
  // takeTopLevelItem detaches the item from the tree, so it has to be deleted here.
  delete Tree()->takeTopLevelItem(nItem);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
  if (!Tree())
    return FALSE;
  // Only rows are removed; columns and headings stay.
  Tree()->clear();
  return TRUE;
}

int CListCtrl::GetItemCount() const { return Tree() ? Tree()->topLevelItemCount() : 0; }

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
  if (!ValidRow(nItem) || nSubItem < 0 || nSubItem >= Tree()->columnCount())
    return FALSE;
  SetCellText(Tree()->topLevelItem(nItem), nSubItem, lpszText);
  return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
  if (!ValidRow(nItem) || nSubItem < 0)
    return CString();
  return FromQString(Tree()->topLevelItem(nItem)->text(nSubItem));
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
  if (!ValidRow(nItem))
    return FALSE;
  // The value is stored as a quintptr. A row that was never given one reads back as 0, the same as
  // an invalid row.
  Tree()->topLevelItem(nItem)->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<quintptr>(dwData)));
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
  if (!ValidRow(nItem))
    return 0;
  return static_cast<DWORD_PTR>(Tree()->topLevelItem(nItem)->data(0, Qt::UserRole).value<quintptr>());
}

int CListCtrl::GetNextItem(int nItem, UINT nFlags) const
{
  QTreeWidget* tree = Tree();
  if (!tree)
    return -1;
  // Starts after nItem, or at the top when nItem is negative. Without LVNI_SELECTED any row
  // matches. For example, with rows 1 and 3 selected, GetNextItem(1, LVNI_SELECTED) gives 3, and
  // GetNextItem(3, LVNI_SELECTED) gives -1.
  for (int r = nItem < 0 ? 0 : nItem + 1; r < tree->topLevelItemCount(); ++r)
    if (!(nFlags & LVNI_SELECTED) || tree->topLevelItem(r)->isSelected())
      return r;
  return -1;
}

// nItem -1 applies the state to every row, and any other value applies it to that row only. Only
// the bits in nMask change. Focus can be set but not cleared, and it is set without changing the
// selection.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
  QTreeWidget* tree = Tree();
  if (!tree || (nItem != -1 && !ValidRow(nItem)))
    return FALSE;
  for (int r = 0; r < tree->topLevelItemCount(); ++r) {
    if (nItem != -1 && r != nItem)
      continue;
    QTreeWidgetItem* item = tree->topLevelItem(r);
    // A single-selection list keeps one selected row, as it does for the user.
    const bool select = (nMask & LVIS_SELECTED) && (nState & LVIS_SELECTED);
    if (select && nItem != -1 && tree->selectionMode() == QAbstractItemView::SingleSelection) {
      tree->clearSelection();
      tree->setCurrentItem(item);
    }
    if (nMask & LVIS_SELECTED)
      item->setSelected(select);
    if ((nMask & LVIS_FOCUSED) && (nState & LVIS_FOCUSED))
      tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
  }
  return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
  if (!ValidRow(nItem))
    return 0;
  QTreeWidgetItem* item = Tree()->topLevelItem(nItem);
  UINT state = 0;
  if (item->isSelected())
    state |= LVIS_SELECTED;
  // The focused row is the tree's current item.
  if (Tree()->currentItem() == item)
    state |= LVIS_FOCUSED;
  return state & nMask;
}

UINT CListCtrl::GetSelectedCount() const
{
  return Tree() ? static_cast<UINT>(Tree()->selectedItems().size()) : 0;
}

// bPartialOK is not used.
BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
  if (!ValidRow(nItem))
    return FALSE;
  Tree()->scrollToItem(Tree()->topLevelItem(nItem));
  return TRUE;
}

void CListCtrl::ClickItem(int nItem, UINT nCode)
{
  // An invalid row still notifies the parent, with -1 and no selection change. Selecting through
  // SetItemState keeps the single-selection rule. nCode becomes the notice's code.
  const int row = ValidRow(nItem) ? nItem : -1;
  if (row >= 0)
    SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  Notify(nCode, row, 0);
}
