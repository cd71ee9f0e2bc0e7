/*
 * Presents a one-column QTreeWidget as a tree control whose item handles are the addresses of its
 * QTreeWidgetItems. Every call that takes a handle first passes it through ItemOf, which searches
 * the whole tree for that address, so the handle of a deleted item or of another tree gives null
 * or FALSE instead of being used. Each item's value is kept under Qt::UserRole of column 0. The
 * tree's current item is the selection: its currentItemChanged signal runs NotifySelection, which
 * sends TVN_SELCHANGED to the parent and, when the parent moved the selection meanwhile, posts
 * kResyncHighlight back to this window for WindowProc.
 */
#include "CTreeCtrl.h"

#include "QtText.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

// A null item gives a null handle, which is how a missing item is reported to callers.
HTREEITEM HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }

// Depth-first search of the whole subtree, comparing addresses only, so a handle that is no longer
// an item is never dereferenced; its cost grows with the number of items, and every ItemOf pays
// it.
bool Contains(const QTreeWidgetItem* parent, const QTreeWidgetItem* item)
{
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->child(i) == item || Contains(parent->child(i), item))
      return true;
  return false;
}

} // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  auto* tree = new QTreeWidget;
  tree->setColumnCount(1);
  tree->header()->hide();
  // Top-level items get expand/collapse decoration only with TVS_LINESATROOT.
  tree->setRootIsDecorated((dwStyle & TVS_LINESATROOT) != 0);
  // The lambda keeps the handle rather than this: once the CTreeCtrl is destroyed, FromHandle
  // finds nothing and a late signal does nothing.
  const HWND self = m_hWnd;
  QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                   [self](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                     if (CWnd* wnd = FromHandle(self))
                       static_cast<CTreeCtrl*>(wnd)->NotifySelection(current, previous);
                   });
  return AttachWidget(tree, pParentWnd, nID, dwStyle, rect);
}

QTreeWidget* CTreeCtrl::Tree() const { return static_cast<QTreeWidget*>(GetWidget()); }

QTreeWidgetItem* CTreeCtrl::ItemOf(HTREEITEM hItem) const
{
  QTreeWidget* tree = Tree();
  auto* item = reinterpret_cast<QTreeWidgetItem*>(hItem);
  // The special insert positions and the root are markers, not items, and are refused before the
  // search.
  if (!tree || !item || hItem == TVI_ROOT || hItem == TVI_FIRST || hItem == TVI_LAST)
    return nullptr;
  return Contains(tree->invisibleRootItem(), item) ? item : nullptr;
}

void CTreeCtrl::NotifySelection(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
  CWnd* parent = GetParent();
  if (!parent)
    return;
  NMTREEVIEW notice{};
  // The header names the sending control and its ID, so the parent can tell which tree spoke.
  notice.hdr = NMHDR{m_hWnd, GetDlgCtrlID(), TVN_SELCHANGED};
  // previous is null on the first selection, giving a null handle and a value of 0.
  notice.itemOld = TVITEM{HandleOf(previous), previous ? static_cast<LPARAM>(GetItemData(HandleOf(previous))) : 0};
  notice.itemNew = TVITEM{HandleOf(current), current ? static_cast<LPARAM>(GetItemData(HandleOf(current))) : 0};
  // Sent synchronously: the parent's handler, which may call SelectItem, has finished before the
  // check below.
  parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&notice));
  // The owner chose another item (it refused the new one): a click that is still being handled
  // would go on to highlight the clicked item over it. Once the click is done, the highlight
  // goes back to the item that is the selection.
  if (Tree() && Tree()->currentItem() != current)
    PostMessage(kResyncHighlight);
}

// Clears every highlighted row, then highlights the current item alone, so highlight and selection
// agree again.
void CTreeCtrl::ResyncHighlight()
{
  QTreeWidget* tree = Tree();
  if (!tree)
    return;
  tree->clearSelection();
  if (QTreeWidgetItem* item = tree->currentItem())
    item->setSelected(true);
}

LRESULT CTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  // The posted resync is handled here; every other message goes to CWnd's dispatch.
  if (message == kResyncHighlight) {
    ResyncHighlight();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
  QTreeWidget* tree = Tree();
  if (!tree)
    return nullptr;
  // A null parent or TVI_ROOT means the top level; any other parent must be an item of this tree.
  QTreeWidgetItem* parent = hParent == TVI_ROOT || !hParent ? tree->invisibleRootItem() : ItemOf(hParent);
  if (!parent)
    return nullptr;
  // By default the new item is appended, which also covers TVI_LAST and a null insert-after.
  int index = parent->childCount();
  if (hInsertAfter == TVI_FIRST)
    index = 0;
  else if (hInsertAfter != TVI_LAST && hInsertAfter) {
    QTreeWidgetItem* after = ItemOf(hInsertAfter);
    // The item to insert after must be a direct child of the parent; top-level items report a null
    // parent(), hence the nullptr comparison for the invisible root.
    if (!after || after->parent() != (parent == tree->invisibleRootItem() ? nullptr : parent))
      return nullptr;
    // After the child at index 2, the new item goes to index 3.
    index = parent->indexOfChild(after) + 1;
  }
  auto* item = new QTreeWidgetItem(QStringList(ToQString(lpszItem)));
  parent->insertChild(index, item);
  return HandleOf(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
  // TVI_ROOT stands for the whole tree.
  if (hItem == TVI_ROOT)
    return DeleteAllItems();
  QTreeWidgetItem* item = ItemOf(hItem);
  if (!item)
    return FALSE;
  // Deleting the item removes it and its children from the tree; their handles then fail ItemOf.
  delete item;
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
  if (!Tree())
    return FALSE;
  Tree()->clear();
  return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
  if (!Tree())
    return 0;
  UINT count = 0;
  // The iterator visits items at every depth, collapsed ones included, so the count covers all
  // descendants.
  for (QTreeWidgetItemIterator it(Tree()); *it; ++it)
    ++count;
  return count;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
  QTreeWidgetItem* item = ItemOf(hItem);
  return item ? FromQString(item->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
  QTreeWidgetItem* item = ItemOf(hItem);
  if (!item)
    return FALSE;
  item->setText(0, ToQString(lpszItem));
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
  QTreeWidgetItem* item = ItemOf(hItem);
  // An item whose value was never set has no UserRole data and reads as 0.
  return item ? static_cast<DWORD_PTR>(item->data(0, Qt::UserRole).value<quintptr>()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
  QTreeWidgetItem* item = ItemOf(hItem);
  if (!item)
    return FALSE;
  item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<quintptr>(dwData)));
  return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
  // The first top-level item; null for an empty tree.
  return Tree() && Tree()->topLevelItemCount() > 0 ? HandleOf(Tree()->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
  // A null handle or TVI_ROOT asks for the first top-level item.
  if (hItem == TVI_ROOT || !hItem)
    return GetRootItem();
  QTreeWidgetItem* item = ItemOf(hItem);
  return item && item->childCount() > 0 ? HandleOf(item->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
  QTreeWidgetItem* item = ItemOf(hItem);
  if (!item)
    return nullptr;
  // Top-level items have no parent(), so the invisible root stands in to find siblings.
  QTreeWidgetItem* parent = item->parent() ? item->parent() : Tree()->invisibleRootItem();
  const int next = parent->indexOfChild(item) + 1;
  return next < parent->childCount() ? HandleOf(parent->child(next)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
  QTreeWidgetItem* item = ItemOf(hItem);
  if (!item)
    return nullptr;
  QTreeWidgetItem* parent = item->parent() ? item->parent() : Tree()->invisibleRootItem();
  const int previous = parent->indexOfChild(item) - 1;
  return previous >= 0 ? HandleOf(parent->child(previous)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
  QTreeWidgetItem* item = ItemOf(hItem);
  // A top-level item's parent() is null, so its parent handle is null.
  return item ? HandleOf(item->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
  // Any other code gives null.
  switch (nCode) {
  case TVGN_ROOT: return GetRootItem();
  case TVGN_NEXT: return GetNextSiblingItem(hItem);
  case TVGN_PREVIOUS: return GetPrevSiblingItem(hItem);
  case TVGN_PARENT: return GetParentItem(hItem);
  case TVGN_CHILD: return GetChildItem(hItem);
  case TVGN_CARET: return GetSelectedItem();
  default: return nullptr;
  }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
  QTreeWidgetItem* item = ItemOf(hItem);
  return item && item->childCount() > 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return Tree() ? HandleOf(Tree()->currentItem()) : nullptr; }

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
  if (!Tree())
    return FALSE;
  QTreeWidgetItem* item = ItemOf(hItem);
  // A null handle clears the current item; a non-null handle that is no item fails.
  if (hItem && !item)
    return FALSE;
  Tree()->setCurrentItem(item);
  return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
  QTreeWidgetItem* item = ItemOf(hItem);
  if (!item)
    return FALSE;
  // TVE_EXPAND is tested first, so it wins when both bits are set; with neither, nothing changes
  // and the call still returns TRUE.
  if (nCode & TVE_EXPAND)
    item->setExpanded(true);
  else if (nCode & TVE_COLLAPSE)
    item->setExpanded(false);
  return TRUE;
}

BOOL CTreeCtrl::IsExpanded(HTREEITEM hItem) const
{
  QTreeWidgetItem* item = ItemOf(hItem);
  return item && item->isExpanded();
}
