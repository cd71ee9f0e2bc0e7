// Cell texts through the clipboard and by drag and drop: blocks of text with rows on lines and
// cells between tabs, in the ANSI code page, as CF_TEXT.
#include "CGridCtrl.h"

#include "CCmdUI.h"
#include "CDC.h"
#include "CGridCtrlDropTarget.h"
#include "CImageList.h"
#include "COleDataObject.h"
#include "COleDataSource.h"
#include "CodePage.h"

#include <QImage>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Two passes: the first asks how many bytes the text needs in the ANSI code page, the second
// writes them into space added at the end of the block. The length is given explicitly, so no
// terminator is written. A text that converts to nothing, such as an empty one, leaves the block
// as it was.
void AppendAnsi(std::string& block, const CString& text)
{
  const int size = WideCharToMultiByte(CP_ACP, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
  if (size <= 0)
    return;
  const size_t at = block.size();
  block.resize(at + static_cast<size_t>(size));
  WideCharToMultiByte(CP_ACP, 0, text, text.GetLength(), block.data() + at, size, nullptr, nullptr);
}

// Uses the same two passes in the other direction. A size of 0 or less gives an empty text instead
// of a failed conversion.
CString FromAnsi(const std::string& bytes)
{
  const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(std::max(size, 0)), L'\0');
  if (size > 0)
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), size);
  return CString(wide);
}

// The tokens of a pasted line: separated by tabs, commas and line feeds; runs of separators
// count as one.
std::vector<CString> Tokens(const CString& line)
{
  std::vector<CString> tokens;
  std::wstring token;
  // For example, "x\t\ty,z" gives three tokens "x", "y" and "z", so empty fields between
  // separators take no column.
  for (const wchar_t* p = line.GetString(); *p; ++p) {
    if (*p == L'\t' || *p == L',' || *p == L'\n') {
      if (!token.empty())
        tokens.emplace_back(token);
      token.clear();
    } else {
      token += *p;
    }
  }
  if (!token.empty())
    tokens.emplace_back(token);
  return tokens;
}

} // namespace

// Walks the bounding range of the selection row by row. A cell inside the range that is not
// selected adds nothing but still gets its tab, so columns stay aligned. For example, selected
// cells A, B / C, D give "A\tB\nC\tD". A range with no valid extent inside the table yields null.
COleDataSource* CGridCtrl::CopyTextFromGrid()
{
  const CCellRange selection = GetSelectedCellRange();
  if (!selection.IsValid() || selection.GetMaxRow() >= m_nRows || selection.GetMaxCol() >= m_nCols)
    return nullptr;
  std::string block;
  for (int row = selection.GetMinRow(); row <= selection.GetMaxRow(); ++row) {
    for (int col = selection.GetMinCol(); col <= selection.GetMaxCol(); ++col) {
      const CGridCell* cell = GetCell(row, col);
      if (cell && (cell->state & GVIS_SELECTED))
        AppendAnsi(block, cell->szText.IsEmpty() ? CString(L" ") : cell->szText);
      if (col != selection.GetMaxCol())
        block += '\t';
    }
    if (row != selection.GetMaxRow())
      block += '\n';
  }
  // The terminating null byte is part of the CF_TEXT data.
  block += '\0';
  auto* source = new COleDataSource;
  source->CacheGlobalData(CF_TEXT, std::vector<char>(block.begin(), block.end()));
  return source;
}

BOOL CGridCtrl::PasteTextToGrid(CCellID cell, COleDataObject* pDataObject)
{
  if (!IsValid(cell) || !IsCellEditable(cell.row, cell.col) || !pDataObject
      || !pDataObject->IsDataAvailable(CF_TEXT))
    return FALSE;
  const std::vector<char> block = pDataObject->GetGlobalData(CF_TEXT);
  // strnlen stops at the first null or at the buffer's end, whichever comes first, so data without
  // a terminator is not read past.
  const CString text = FromAnsi(std::string(block.data(), strnlen(block.data(), block.size())));

  // Line k goes to row cell.row + k, token n of it to column cell.col + n.
  CString rest = text;
  int index = 0;
  // Each pass splits off one line; index < 0 marks the last one, after which the loop stops.
  for (int line = 0;; ++line) {
    index = rest.Find(L'\n');
    const CString next = index < 0 ? CString() : rest.Mid(index + 1);
    CString current = index < 0 ? rest : rest.Left(index);
    // An empty line that is not the last becomes " ". Its single token trims to empty and clears
    // the row's first target cell. For example, "1\t2\n\n3" writes 1, 2 into row r, clears (r+1,
    // c) and writes 3 into (r+2, c). A trailing empty line after a final line feed gives no token.
    if (current.IsEmpty() && index >= 0)
      current = L" ";
    int column = 0;
    for (CString token : Tokens(current)) {
      // The column advances even for a token that is then skipped, so a refused token leaves its
      // cell untouched and the next one still lands one column to the right.
      const CCellID target(cell.row + line, cell.col + column++);
      token.Trim();
      // A derived cell (read-only) keeps what the form computed for it.
      if (!IsCellEditable(target.row, target.col) || !AcceptsCellText(target.row, target.col, token))
        continue;
      // The owner hears of each written cell before and after the change, as for an in-place edit.
      // The written cell then leaves the selection.
      SendMessageToParent(target.row, target.col, GVN_BEGINLABELEDIT);
      SetItemText(target.row, target.col, token);
      SetModified(TRUE, target.row, target.col);
      SendMessageToParent(target.row, target.col, GVN_ENDLABELEDIT);
      SetItemState(target.row, target.col, GetItemState(target.row, target.col) & ~GVIS_SELECTED);
    }
    if (index < 0)
      break;
    rest = next;
  }
  Invalidate();
  return TRUE;
}

void CGridCtrl::CutSelectedText()
{
  if (!m_bEditable)
    return;
  // Iterates over a copy, so any change to the selection map made by the notifications or
  // DestroyCell cannot disturb the loop.
  const auto selected = m_SelectedCellMap;
  for (const auto& [key, cell] : selected) {
    // A numeric cell that refuses an empty text keeps its value, as does a read-only cell.
    if (!IsValid(cell) || !IsCellEditable(cell.row, cell.col) || !AcceptsCellText(cell.row, cell.col, L""))
      continue;
    SendMessageToParent(cell.row, cell.col, GVN_BEGINLABELEDIT);
    // The cell object is destroyed rather than given an empty text.
    DestroyCell(GetCell(cell.row, cell.col), cell.row, cell.col);
    SetModified(TRUE, cell.row, cell.col);
    SendMessageToParent(cell.row, cell.col, GVN_ENDLABELEDIT);
  }
  Invalidate();
}

void CGridCtrl::OnEditCut()
{
  if (!m_bEditable)
    return;
  // The text reaches the clipboard before any cell is cleared; when nothing can be copied, nothing
  // is cut.
  COleDataSource* source = CopyTextFromGrid();
  if (!source)
    return;
  source->SetClipboard();
  CutSelectedText();
}

void CGridCtrl::OnEditCopy()
{
  if (COleDataSource* source = CopyTextFromGrid())
    source->SetClipboard();
}

void CGridCtrl::OnEditPaste()
{
  if (!m_bEditable)
    return;
  CCellID cell = m_idCurrentCell;
  // With no valid focus cell, pasting starts at the top-left non-fixed cell.
  if (!IsValid(cell))
    cell = GetTopleftNonFixedCell();
  if (!IsValid(cell))
    return;
  COleDataObject data;
  if (data.AttachClipboard())
    PasteTextToGrid(cell, &data);
}

void CGridCtrl::OnEditSelectAll() { SelectAllCells(); }

void CGridCtrl::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
  const CCellRange selection = GetSelectedCellRange();
  pCmdUI->Enable(selection.IsValid() && selection.Count() > 0);
}

void CGridCtrl::OnUpdateEditCut(CCmdUI* pCmdUI)
{
  const CCellRange selection = GetSelectedCellRange();
  pCmdUI->Enable(m_bEditable && selection.IsValid() && selection.Count() > 0);
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
  COleDataObject data;
  data.AttachClipboard();
  // Enabled only with a valid, editable focus cell, although OnEditPaste itself can fall back to
  // the top-left cell.
  pCmdUI->Enable(IsValid(m_idCurrentCell) && IsCellEditable(m_idCurrentCell.row, m_idCurrentCell.col)
                 && data.IsDataAvailable(CF_TEXT));
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bEnableSelection); }

BOOL CGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
  switch (LOWORD(wParam)) {
  case ID_EDIT_COPY: OnEditCopy(); return TRUE;
  case ID_EDIT_CUT: OnEditCut(); return TRUE;
  case ID_EDIT_PASTE: OnEditPaste(); return TRUE;
  case ID_EDIT_SELECT_ALL: OnEditSelectAll(); return TRUE;
  default: return CWnd::OnCommand(wParam, lParam);
  }
}

CImageList* CGridCtrl::CreateDragImage(POINT* pHotSpot)
{
  CRect rect;
  if (!pHotSpot || !GetCellRect(m_idCurrentCell.row, m_idCurrentCell.col, &rect))
    return nullptr;
  // The hot spot is the cell's bottom-right corner.
  pHotSpot->x = rect.Width();
  pHotSpot->y = rect.Height();
  auto* list = new CImageList;
  if (!list->Create(rect.Width(), rect.Height(), ILC_MASK, 1, 1)) {
    delete list;
    return nullptr;
  }
  QImage image(rect.Width(), rect.Height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    CDC dc(&image);
    // The rectangle is moved to the origin so the cell draws into the image's own coordinates.
    rect.OffsetRect(-rect.left, -rect.top);
    DrawCell(&dc, m_idCurrentCell.row, m_idCurrentCell.col, rect);
  }
  // Pixels in the text background colour become the mask, so they show as transparent in the drag
  // image.
  list->Add(image, m_crTextBkColour);
  return list;
}

void CGridCtrl::OnBeginDrag()
{
  if (!m_bAllowDragAndDrop)
    return;
  COleDataSource* source = CopyTextFromGrid();
  if (!source)
    return;
  const CCellID topLeft = GetSelectedCellRange().GetTopLeft();
  SendMessageToParent(topLeft.row, topLeft.col, GVN_BEGINDRAG);
  m_MouseMode = MOUSE_DRAGGING;
  // DoDragDrop returns once the drop is done. A move then clears the source cells, after any paste
  // the drop made.
  const DROPEFFECT effect = source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
  if (effect & DROPEFFECT_MOVE)
    CutSelectedText();
  delete source;
  // The drag held the mouse; losing it ends the drag mode.
  OnCaptureChanged(nullptr);
}

DROPEFFECT CGridCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
  if (!m_bAllowDragAndDrop || !pDataObject || !pDataObject->IsDataAvailable(CF_TEXT))
    return DROPEFFECT_NONE;
  m_LastDragOverCell = GetCellFromPt(point, FALSE);
  if (!IsValid(m_LastDragOverCell) || !IsCellEditable(m_LastDragOverCell.row, m_LastDragOverCell.col))
    return DROPEFFECT_NONE;
  SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
               GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) | GVIS_DROPHILITED);
  RedrawCell(m_LastDragOverCell.row, m_LastDragOverCell.col);
  // Ctrl held means copy; otherwise the drop moves the text.
  return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DROPEFFECT CGridCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
  if (!m_bAllowDragAndDrop || !m_bEditable || !pDataObject || !pDataObject->IsDataAvailable(CF_TEXT))
    return DROPEFFECT_NONE;
  const CCellID cell = GetCellFromPt(point, FALSE);
  // Leaving the cells removes the highlight and forgets the hovered cell, so OnDrop then finds no
  // target.
  if (!IsValid(cell)) {
    OnDragLeave();
    m_LastDragOverCell = CCellID(-1, -1);
    return DROPEFFECT_NONE;
  }
  // Over a read-only cell, nothing is accepted and the previous highlight stays where it was.
  if (!IsCellEditable(cell.row, cell.col))
    return DROPEFFECT_NONE;
  if (cell != m_LastDragOverCell) {
    if (IsValid(m_LastDragOverCell)) {
      SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
                   GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) & ~GVIS_DROPHILITED);
      RedrawCell(m_LastDragOverCell.row, m_LastDragOverCell.col);
    }
    m_LastDragOverCell = cell;
    SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_DROPHILITED);
    RedrawCell(cell.row, cell.col);
  }
  return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CGridCtrl::OnDragLeave()
{
  if (!IsValid(m_LastDragOverCell))
    return;
  SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
               GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) & ~GVIS_DROPHILITED);
  RedrawCell(m_LastDragOverCell.row, m_LastDragOverCell.col);
}

BOOL CGridCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT, CPoint)
{
  // The text goes to the last highlighted cell, not to the drop point.
  if (!m_bAllowDragAndDrop || !IsCellEditable(m_LastDragOverCell.row, m_LastDragOverCell.col))
    return FALSE;
  m_MouseMode = MOUSE_NOTHING;
  OnDragLeave();
  return PasteTextToGrid(m_LastDragOverCell, pDataObject);
}
