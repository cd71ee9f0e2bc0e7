/*
 * Lays an in-place combo box over a grid list cell. The constructor creates it, installs a key
 * filter for Tab, Enter and Esc, fills the choices, sizes the list and takes the focus. A key that
 * ends the choice posts kLeaveForGrid, which hands the focus back to the grid. The loss of focus
 * then runs EndEdit, which reports the text and the last key to the grid once and posts WM_CLOSE,
 * whose handler destroys the window and deletes the object.
 */
#include "CGridCellCombo.h"

#include "CGridKeyFilter.h"
#include "InPlaceEditing.h"
#include "KeyState.h"
#include "SystemSettings.h"
#include "WinInputMessages.h"

#include <QAbstractItemView>
#include <QComboBox>

CGridCellCombo::CGridCellCombo(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                               const CStringArray* pChoices, const CString& sInitText, UINT)
    : m_sInitText(sInitText), m_nRow(nRow), m_nCol(nColumn)
{
  // The list drops below the cell with room for its lines; the selection field keeps the
  // cell's height.
  CRect dropRect = rect;
  // Example: a 20-pixel cell with four lines grows by the scroll-bar height plus 80.
  dropRect.bottom += GetSystemMetrics(SM_CYHSCROLL) + m_nNumLines * rect.Height();
  if (!Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | dwStyle, rect, pParent, nID))
    return;
  m_pKeyFilter = std::make_unique<CGridKeyFilter>(this, CGridKeyFilter::Chars::TabEnterEscape);
  GetWidget()->installEventFilter(m_pKeyFilter.get());
  if (pChoices)
    for (int i = 0; i < pChoices->GetSize(); ++i)
      AddString(pChoices->GetAt(i));
  TakeParentFont(this, pParent);
  auto* combo = static_cast<QComboBox*>(GetWidget());
  // The visible items are the drop height over the cell height, less one, and at least 1. With a
  // 17-pixel scroll bar, 117 / 20 gives 5, so 4 items show.
  combo->setMaxVisibleItems(std::max(1, static_cast<int>(dropRect.Height() / std::max<LONG>(1, rect.Height())) - 1));
  combo->view()->setMinimumWidth(rect.Width());

  // A text that is not among the choices is shown as it stands.
  if (SelectString(-1, sInitText) == CB_ERR)
    SetWindowText(sInitText);
  SetFocus();
}

CGridCellCombo::~CGridCellCombo() = default;

void CGridCellCombo::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
  const bool navigation = nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_DOWN || nChar == VK_UP
                          || nChar == VK_RIGHT || nChar == VK_LEFT;
  if (navigation && (m_bExitOnArrows || (GetKeyState(VK_CONTROL) & 0x8000))) {
    EndByKey(nChar);
    return;
  }
  CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Esc, Tab and Enter end the choice when they are pressed in the list.
void CGridCellCombo::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
  if (nChar == VK_ESCAPE)
    SetWindowText(m_sInitText);
  if (nChar == VK_ESCAPE || nChar == VK_TAB || nChar == VK_RETURN) {
    EndByKey(nChar);
    return;
  }
  CComboBox::OnChar(nChar, nRepCnt, nFlags);
}

void CGridCellCombo::OnKillFocus(CWnd* pNewWnd)
{
  CComboBox::OnKillFocus(pNewWnd);
  // The list's own drop-down takes the focus while it is open.
  auto* combo = static_cast<QComboBox*>(GetWidget());
  // The open popup holds the focus, so the edit goes on.
  if (combo && combo->view()->isVisible())
    return;
  EndEdit();
}

void CGridCellCombo::EndByKey(UINT nChar)
{
  m_nLastChar = nChar;
  PostMessage(kLeaveForGrid);
}

void CGridCellCombo::EndEdit()
{
  // Set before reporting, so a second loss of focus or a later kEndEditNow reports nothing.
  if (m_bEnded)
    return;
  m_bEnded = true;
  CString text;
  GetWindowText(text);
  SendEndLabelEdit(this, m_nRow, m_nCol, text, m_nLastChar);
  PostMessage(WM_CLOSE);
}

void CGridCellCombo::Drop()
{
  m_bEnded = true;
  ShowWindow(SW_HIDE);
  PostMessage(WM_CLOSE);
}

void CGridCellCombo::OnClose()
{
  DestroyWindow();
  // The object must be on the heap, and nothing may touch it after this line.
  delete this;
}

LRESULT CGridCellCombo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message) {
  case kLeaveForGrid:
    if (CWnd* grid = GetParent())
      grid->SetFocus();
    return 0;
  case kEndEditNow: EndEdit(); return 1;
  case kDropEditNow: Drop(); return 0;
  case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
  case WM_SYSCHAR: return 0;
  default: return CComboBox::WindowProc(message, wParam, lParam);
  }
}
