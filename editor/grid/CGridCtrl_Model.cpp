// The grid's table: construction and window, counts, cells, sizes, the modified mark, merged
// header blocks, drop-down list cells and the notifications to the owner.
#include "CGridCtrl.h"

#include "AfxMessageBox.h"
#include "CGridCtrlDropTarget.h"
#include "CGridKeyFilter.h"
#include "Registry.h"
#include "SystemSettings.h"
#include "WinError.h"

#include <cstdlib>
#include <new>

namespace {

// Rows per wheel notch from the user's desktop settings; 3 when they cannot be read.
int WheelScrollLines()
{
  // Opens the current user's desktop settings key with read access only; if it cannot be opened,
  // the wheel scrolls 3 rows per notch.
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return 3;
  wchar_t text[64] = {};
  // The size passed holds back one wide character, so the zero-filled buffer still ends in a null
  // even when the stored value fills every other slot.
  DWORD size = sizeof(text) - sizeof(wchar_t);
  DWORD type = 0;
  const LONG status = RegQueryValueEx(key, L"WheelScrollLines", nullptr, &type, reinterpret_cast<LPBYTE>(text), &size);
  // The key is closed before the status is tested, so it is released on both the failure path and
  // the success path.
  RegCloseKey(key);
  if (status != ERROR_SUCCESS)
    return 3;
  // The value is read as decimal text: "3" gives 3, and text with no leading digits gives 0.
  return static_cast<int>(std::wcstol(text, nullptr, 10));
}

// Drop-down choices exist for rows below 4,096 and columns below 256.
constexpr int kOptionRows = 4096;
// This is the stride of the per-cell option key: cell (r, c) is stored under r * 256 + c, so (2,
// 5) is stored under 517.
constexpr int kOptionCols = 256;

} // namespace

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_crTextColour(GetSysColor(COLOR_WINDOWTEXT)),
      m_crTextBkColour(GetSysColor(COLOR_WINDOW)),
      m_crBkColour(GetSysColor(COLOR_BTNSHADOW)),
      m_crFixedTextColour(GetSysColor(COLOR_WINDOWTEXT)),
      m_crFixedBkColour(GetSysColor(COLOR_BTNFACE)),
      m_crGridColour(RGB(192, 192, 192)),
      m_crWindowText(GetSysColor(COLOR_WINDOWTEXT)),
      m_crWindowColour(GetSysColor(COLOR_WINDOW)),
      m_cr3DFace(GetSysColor(COLOR_BTNFACE)),
      m_crShadow(GetSysColor(COLOR_BTNSHADOW)),
      m_Logfont(GetMessageFont()),
      m_nRowsPerWheelNotch(WheelScrollLines()),
      m_pDropTarget(std::make_unique<CGridCtrlDropTarget>())
{
  // Rows and columns are sized first, so the fixed counts are checked against a table that already
  // exists; a fixed count larger than the table grows the table through SetRowCount or
  // SetColumnCount.
  SetRowCount(nRows);
  SetColumnCount(nCols);
  SetFixedRowCount(nFixedRows);
  SetFixedColumnCount(nFixedCols);
}

CGridCtrl::~CGridCtrl()
{
  // An editor still open goes with the grid; it can no longer report to it.
  delete GetDlgItem(IDC_INPLACE_CONTROL);
  // The drop target is revoked before the selection maps and cells are cleared and the window is
  // destroyed.
  m_pDropTarget->Revoke();
  m_SelectedCellMap.clear();
  m_PrevSelectedCellMap.clear();
  m_RowData.clear();
  DestroyWindow();
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
  // If window creation fails, nothing else is set up and the grid has no scroll bars, key filter
  // or sizes.
  if (!CWnd::Create(L"CorbelGridCtrl", nullptr, dwStyle, rect, pParentWnd, nID))
    return FALSE;
  GetWidget()->setMouseTracking(true);
  // The filter is held in m_pKeyFilter, so it stays alive for as long as it is installed on the
  // widget.
  m_pKeyFilter = std::make_unique<CGridKeyFilter>(this, CGridKeyFilter::Chars::Backspace);
  GetWidget()->installEventFilter(m_pKeyFilter.get());
  // Both scroll bars start with an empty rectangle; ResetScrollBars places them once the sizes are
  // known.
  m_HScroll.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 0, 0), this, 0);
  m_VScroll.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 0, 0), this, 0);
  ApplyFont(m_Logfont);

  m_pDropTarget->Register(this);
  if (m_bTitleTips)
    m_TitleTip.Create(this);
  try {
    // Every height and width is reset to the default here, including any set before Create; an
    // allocation failure makes Create return FALSE.
    m_arRowHeights.assign(static_cast<size_t>(m_nRows), static_cast<UINT>(m_nDefCellHeight));
    m_arColWidths.assign(static_cast<size_t>(m_nCols), static_cast<UINT>(m_nDefCellWidth));
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  ResetScrollBars();
  // No option mode is chosen yet. The first SetCellListItems switches to per-cell mode, which
  // changes how GetCellListItems builds its key.
  m_bPerCellOptions = false;
  m_bPerColumnOptions = false;
  return TRUE;
}

// The ranges are half-open: in a 10 by 4 grid, (9, 3) is valid and (10, 0) is not.
BOOL CGridCtrl::IsValid(int nRow, int nCol) const { return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols; }

BOOL CGridCtrl::IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }

CGridCell* CGridCtrl::GetCell(int nRow, int nCol) const
{
  // Coordinates out of range give null instead of an index into m_RowData.
  return IsValid(nRow, nCol) ? m_RowData[static_cast<size_t>(nRow)][static_cast<size_t>(nCol)].get() : nullptr;
}

// A new cell takes the format of the cell above it, wherever that one already exists.
CGridCell* CGridCtrl::CreateCell(int nRow, int nCol)
{
  // Every new cell takes the grid's current font. A cell in row 0 has no row above it and keeps
  // CGridCell's default format.
  auto* cell = new CGridCell;
  cell->lfFont = m_Logfont;
  if (nRow > 0 && static_cast<size_t>(nRow - 1) < m_RowData.size()) {
    const auto& above = m_RowData[static_cast<size_t>(nRow - 1)];
    if (static_cast<size_t>(nCol) < above.size() && above[static_cast<size_t>(nCol)])
      cell->nFormat = above[static_cast<size_t>(nCol)]->nFormat;
  }
  return cell;
}

void CGridCtrl::DestroyCell(CGridCell* pCell, int nRow, int nCol)
{
  if (!pCell)
    return;
  // Going through SetItemState removes a selected cell's entry from m_SelectedCellMap. The cell
  // object itself goes when its slot is popped from the row.
  SetItemState(nRow, nCol, 0);
  pCell->szText.Empty();
}

BOOL CGridCtrl::ResizeRows(int nRows)
{
  try {
    // Rows are removed from the bottom one at a time, and every cell of a row is cleared before
    // the row's vector and height are dropped.
    while (m_nRows > nRows) {
      const int row = m_nRows - 1;
      for (int col = 0; col < m_nCols; ++col)
        DestroyCell(GetCell(row, col), row, col);
      m_RowData.pop_back();
      m_arRowHeights.pop_back();
      --m_nRows;
    }
    while (m_nRows < nRows) {
      // New cells copy the format of the row above. For the first added row that is the old last
      // row; for each later one it is the row just added.
      const int row = m_nRows;
      m_arRowHeights.push_back(static_cast<UINT>(m_nDefCellHeight));
      m_RowData.emplace_back();
      m_RowData.back().reserve(static_cast<size_t>(m_nCols));
      for (int col = 0; col < m_nCols; ++col)
        m_RowData.back().emplace_back(CreateCell(row, col));
      ++m_nRows;
    }
  } catch (const std::bad_alloc&) {
    // On allocation failure the rows already added or removed stay as they are.
    return FALSE;
  }
  return TRUE;
}

BOOL CGridCtrl::ResizeColumns(int nCols)
{
  try {
    while (m_nCols > nCols) {
      const int col = m_nCols - 1;
      for (int row = 0; row < m_nRows; ++row) {
        DestroyCell(GetCell(row, col), row, col);
        // The last cell is popped from each row in the same pass that clears it.
        m_RowData[static_cast<size_t>(row)].pop_back();
      }
      m_arColWidths.pop_back();
      --m_nCols;
    }
    while (m_nCols < nCols) {
      const int col = m_nCols;
      m_arColWidths.push_back(static_cast<UINT>(m_nDefCellWidth));
      for (int row = 0; row < m_nRows; ++row)
        m_RowData[static_cast<size_t>(row)].emplace_back(CreateCell(row, col));
      ++m_nCols;
    }
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}

BOOL CGridCtrl::SetRowCount(int nRows)
{
  // The same count succeeds without touching anything, even before the window exists.
  if (nRows == m_nRows)
    return TRUE;
  if (nRows < 0)
    return FALSE;
  // The fixed rows are clamped so they never exceed the number of rows.
  if (nRows < m_nFixedRows)
    m_nFixedRows = nRows;
  // The focus cell is dropped when its row is about to be removed.
  if (m_idCurrentCell.row >= nRows)
    SetFocusCell(-1, -1);
  if (!ResizeRows(nRows))
    return FALSE;
  // Only a created window with drawing allowed is rescrolled and repainted. Calls from the
  // constructor change the data alone.
  if (GetSafeHwnd() && m_bAllowDraw) {
    ResetScrollBars();
    Invalidate();
  }
  return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int nCols)
{
  if (nCols == m_nCols)
    return TRUE;
  if (nCols < 0)
    return FALSE;
  if (nCols < m_nFixedCols)
    m_nFixedCols = nCols;
  if (m_idCurrentCell.col >= nCols)
    SetFocusCell(-1, -1);
  if (!ResizeColumns(nCols))
    return FALSE;
  if (GetSafeHwnd() && m_bAllowDraw) {
    ResetScrollBars();
    Invalidate();
  }
  return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int nFixedRows)
{
  // A fixed count above the table size first grows the table to that many rows; if growing fails,
  // nothing changes.
  if (nFixedRows < 0 || (m_nRows < nFixedRows && !SetRowCount(nFixedRows)))
    return FALSE;
  // The focus cell cannot lie in a fixed row, so it is dropped when its row becomes fixed.
  if (m_idCurrentCell.row < nFixedRows)
    SetFocusCell(-1, -1);
  m_nFixedRows = nFixedRows;
  if (GetSafeHwnd() && m_bAllowDraw)
    Invalidate();
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
  // A fixed count above the table size grows the table to that many columns first; if growing
  // fails, nothing changes.
  if (nFixedCols < 0 || (m_nCols < nFixedCols && !SetColumnCount(nFixedCols)))
    return FALSE;
  // The focus cell is dropped when its column becomes fixed.
  if (m_idCurrentCell.col < nFixedCols)
    SetFocusCell(-1, -1);
  m_nFixedCols = nFixedCols;
  if (GetSafeHwnd() && m_bAllowDraw)
    Invalidate();
  return TRUE;
}

BOOL CGridCtrl::DeleteAllItems()
{
  // An edit still open would otherwise write its text into whatever cell is later at its place.
  DropEditing();
  ResetSelectedRange();
  m_arColWidths.clear();
  m_arRowHeights.clear();
  // The cells are cleared while m_nRows, m_nCols and m_RowData still hold the old table, because
  // GetCell needs them to find each cell and drop it from the selection.
  for (int row = 0; row < m_nRows; ++row)
    for (int col = 0; col < m_nCols; ++col)
      DestroyCell(GetCell(row, col), row, col);
  m_RowData.clear();
  // The fixed counts are zeroed along with the table, so a later SetRowCount starts without fixed
  // rows.
  m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
  ResetScrollBars();
  return TRUE;
}

BOOL CGridCtrl::SetItem(const CGridItem* pItem)
{
  CGridCell* cell = pItem ? GetCell(pItem->row, pItem->col) : nullptr;
  if (!cell)
    return FALSE;
  // Only fields whose GVIF_ bit is set in the mask are copied. With GVIF_TEXT | GVIF_FORMAT, the
  // colours, state, image and font stay untouched.
  if (pItem->mask & GVIF_TEXT)
    cell->szText = pItem->szText;
  if (pItem->mask & GVIF_PARAM)
    cell->lParam = pItem->lParam;
  if (pItem->mask & GVIF_IMAGE)
    cell->iImage = pItem->iImage;
  // The state is written directly here, and m_SelectedCellMap is not updated the way SetItemState
  // updates it.
  if (pItem->mask & GVIF_STATE)
    cell->state = pItem->state;
  if (pItem->mask & GVIF_FORMAT)
    cell->nFormat = pItem->nFormat;
  if (pItem->mask & GVIF_BKCLR)
    cell->crBkClr = pItem->crBkClr;
  if (pItem->mask & GVIF_FGCLR)
    cell->crFgClr = pItem->crFgClr;
  if (pItem->mask & GVIF_FONT)
    cell->lfFont = pItem->lfFont;
  return TRUE;
}

BOOL CGridCtrl::GetItem(CGridItem* pItem)
{
  const CGridCell* cell = pItem ? GetCell(pItem->row, pItem->col) : nullptr;
  if (!cell)
    return FALSE;
  // The text comes through GetItemText, the same path that editing compares against.
  if (pItem->mask & GVIF_TEXT)
    pItem->szText = GetItemText(pItem->row, pItem->col);
  if (pItem->mask & GVIF_PARAM)
    pItem->lParam = cell->lParam;
  if (pItem->mask & GVIF_IMAGE)
    pItem->iImage = cell->iImage;
  if (pItem->mask & GVIF_STATE)
    pItem->state = cell->state;
  if (pItem->mask & GVIF_FORMAT)
    pItem->nFormat = cell->nFormat;
  if (pItem->mask & GVIF_BKCLR)
    pItem->crBkClr = cell->crBkClr;
  if (pItem->mask & GVIF_FGCLR)
    pItem->crFgClr = cell->crFgClr;
  if (pItem->mask & GVIF_FONT)
    pItem->lfFont = cell->lfFont;
  return TRUE;
}

BOOL CGridCtrl::SetItemText(int nRow, int nCol, LPCTSTR str)
{
  CGridCell* cell = GetCell(nRow, nCol);
  if (!cell)
    return FALSE;
  // A null string is stored as empty text.
  cell->szText = str ? str : L"";
  return TRUE;
}

CString CGridCtrl::GetItemText(int nRow, int nCol) const
{
  const CGridCell* cell = GetCell(nRow, nCol);
  return cell ? cell->szText : CString();
}

BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
  CGridCell* cell = GetCell(nRow, nCol);
  if (!cell)
    return FALSE;
  const DWORD key = CellKey(nRow, nCol);
  // The map changes only when the selected bit flips. Selecting a cell twice keeps one entry, and
  // deselecting an unselected cell leaves the map as it is.
  if ((state & GVIS_SELECTED) && !(cell->state & GVIS_SELECTED))
    m_SelectedCellMap[key] = CCellID(nRow, nCol);
  if (!(state & GVIS_SELECTED) && (cell->state & GVIS_SELECTED))
    m_SelectedCellMap.erase(key);
  cell->state = state;
  return TRUE;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
  const CGridCell* cell = GetCell(nRow, nCol);
  return cell ? cell->state : 0;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
  const CGridCell* cell = GetCell(nRow, nCol);
  return cell ? cell->nFormat : 0;
}

int CGridCtrl::GetItemImage(int nRow, int nCol) const
{
  const CGridCell* cell = GetCell(nRow, nCol);
  // -1 means no image; DrawCellText draws an image only for indices of 0 or more.
  return cell ? cell->iImage : -1;
}

BOOL CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONT* lf)
{
  CGridCell* cell = GetCell(nRow, nCol);
  if (!cell || !lf)
    return FALSE;
  cell->lfFont = *lf;
  return TRUE;
}

const LOGFONT* CGridCtrl::GetItemFont(int nRow, int nCol) const
{
  const CGridCell* cell = GetCell(nRow, nCol);
  // An invalid cell gives a pointer to the grid's own font, never null.
  return cell ? &cell->lfFont : &m_Logfont;
}

void CGridCtrl::SetCellReadOnly(int nRow, int nCol)
{
  if (CGridCell* cell = GetCell(nRow, nCol))
    cell->state |= GVIS_READONLY;
}

void CGridCtrl::SetCellNumeric(int nRow, int nCol, BOOL (*check)(const CString& text))
{
  // Passing null removes the check, and the cell then accepts any text.
  if (CGridCell* cell = GetCell(nRow, nCol))
    cell->numberCheck = check;
}

BOOL CGridCtrl::AcceptsCellText(int nRow, int nCol, const CString& text) const
{
  const CGridCell* cell = GetCell(nRow, nCol);
  // A cell that is out of range, or has no check, accepts any text.
  return !cell || !cell->numberCheck || cell->numberCheck(text);
}

BOOL CGridCtrl::SetRowHeight(int row, int height)
{
  // Negative sizes are refused, so the cast to UINT always keeps the value.
  if (row < 0 || row >= m_nRows || height < 0)
    return FALSE;
  m_arRowHeights[static_cast<size_t>(row)] = static_cast<UINT>(height);
  return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width)
{
  if (col < 0 || col >= m_nCols || width < 0)
    return FALSE;
  m_arColWidths[static_cast<size_t>(col)] = static_cast<UINT>(width);
  return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const
{
  // An out-of-range row gives -1.
  return row >= 0 && row < m_nRows ? static_cast<int>(m_arRowHeights[static_cast<size_t>(row)]) : -1;
}

int CGridCtrl::GetColumnWidth(int col) const
{
  return col >= 0 && col < m_nCols ? static_cast<int>(m_arColWidths[static_cast<size_t>(col)]) : -1;
}

int CGridCtrl::GetFixedRowHeight() const
{
  // This sums the first m_nFixedRows heights: two fixed rows of 20 and 25 give 45.
  int height = 0;
  for (int row = 0; row < m_nFixedRows; ++row)
    height += GetRowHeight(row);
  return height;
}

int CGridCtrl::GetFixedColumnWidth() const
{
  int width = 0;
  for (int col = 0; col < m_nFixedCols; ++col)
    width += GetColumnWidth(col);
  return width;
}

int CGridCtrl::GetVirtualHeight() const
{
  // This sums every row, fixed rows included, so it is the full height of the table in pixels.
  int height = 0;
  for (int row = 0; row < m_nRows; ++row)
    height += GetRowHeight(row);
  return height;
}

int CGridCtrl::GetVirtualWidth() const
{
  int width = 0;
  for (int col = 0; col < m_nCols; ++col)
    width += GetColumnWidth(col);
  return width;
}

void CGridCtrl::SetModified(BOOL bModified, int nRow, int nCol)
{
  // The per-cell mark applies only when the row and the column are both above 0. A call for (0,
  // 3), or for (-1, -1), takes the grid-wide branch and sets m_bModified to bModified.
  if (nRow > 0 && nCol > 0) {
    if (CGridCell* cell = GetCell(nRow, nCol)) {
      if (bModified) {
        cell->state |= GVIS_MODIFIED;
        m_bModified = TRUE;
      } else {
        // Clearing one cell's mark leaves the grid-wide flag as it is.
        cell->state &= ~GVIS_MODIFIED;
      }
    }
  } else {
    m_bModified = bModified;
  }
  // Whenever the grid-wide flag ends up false, every cell's mark is cleared, so SetModified(FALSE,
  // -1, -1) resets the whole table.
  if (!m_bModified)
    for (auto& row : m_RowData)
      for (auto& cell : row)
        cell->state &= ~GVIS_MODIFIED;
}

BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
  const CGridCell* cell = GetCell(nRow, nCol);
  // A cell is editable only when the grid allows editing, the cell is not locked and the cell is
  // not read-only.
  return cell && m_bEditable && cell->locked == 0 && !(cell->state & GVIS_READONLY);
}

int CGridCtrl::MergeCells(int nRow, int nCol, int nExtraRows, int nExtraCols)
{
  // The sign of an extent is ignored: extents (-2, 1) and (2, 1) both cover rows nRow..nRow+2 and
  // columns nCol..nCol+1.
  const int extraRows = std::abs(nExtraRows);
  const int extraCols = std::abs(nExtraCols);
  const int lastRow = nRow + extraRows;
  const int lastCol = nCol + extraCols;
  // Only header blocks inside the table.
  if (!IsValid(nRow, nCol) || !IsValid(lastRow, lastCol))
    return 0;
  // A block is refused, with 0, when its bottom-right cell lies outside both the fixed rows and
  // the fixed columns. With 2 fixed rows, a block ending at (1, 7) is accepted.
  if (lastRow >= m_nFixedRows && lastCol >= m_nFixedCols)
    return 0;
  for (int row = nRow; row <= lastRow; ++row)
    for (int col = nCol; col <= lastCol; ++col) {
      const CGridCell* cell = GetCell(row, col);
      // A block that overlaps an existing block returns 1, the same value as success, and changes
      // nothing.
      if (cell->merged || cell->rowSpan || cell->colSpan)
        return 1;
    }
  CGridCell* owner = GetCell(nRow, nCol);
  // The spans count the extra cells, so 0 means the block does not stretch in that direction.
  if (extraRows > 0)
    owner->rowSpan = extraRows;
  if (extraCols > 0)
    owner->colSpan = extraCols;
  for (int row = nRow; row <= lastRow; ++row)
    for (int col = nCol; col <= lastCol; ++col) {
      if (row == nRow && col == nCol)
        continue;
      CGridCell* cell = GetCell(row, col);
      // Every other cell of the block is marked merged and points back at the top-left owner.
      cell->merged = 1;
      cell->ownerRow = nRow;
      cell->ownerCol = nCol;
    }
  return 1;
}

CCellID CGridCtrl::GetMergeOwner(int nRow, int nCol) const
{
  const CGridCell* cell = GetCell(nRow, nCol);
  if (cell && cell->merged)
    return CCellID(cell->ownerRow, cell->ownerCol);
  // A cell that is not merged, the owner itself or an invalid coordinate is returned unchanged.
  return CCellID(nRow, nCol);
}

// Duplicates are not checked; IsListCell gives the same answer with or without them.
void CGridCtrl::AddListCell(int nRow, int nCol) { m_ListCells.emplace_back(nRow, nCol); }

BOOL CGridCtrl::IsListCell(int nRow, int nCol) const
{
  // This is a linear search over every registered list cell.
  for (const auto& [row, col] : m_ListCells)
    if (row == nRow && col == nCol)
      return TRUE;
  return FALSE;
}

void CGridCtrl::SetCellListItems(int nRow, int nCol, const CStringArray& choices)
{
  // Once per-column options are in use, per-cell options are refused with a message box and
  // nothing is stored.
  if (m_bPerColumnOptions) {
    AfxMessageBox(L"不能同时设置两种格式!", MB_OK);
    return;
  }
  // The mode switches before the range test, so even an out-of-range call puts the grid in
  // per-cell mode.
  m_bPerCellOptions = true;
  if (nRow < 0 || nRow >= kOptionRows || nCol < 0 || nCol >= kOptionCols)
    return;
  // operator[] creates the entry when it is missing, and the old choices are then replaced.
  CStringArray& entry = m_OptionTable[nRow * kOptionCols + nCol];
  entry.RemoveAll();
  for (int i = 0; i < choices.GetSize(); ++i)
    entry.Add(choices[i]);
}

const CStringArray* CGridCtrl::GetCellListItems(int nRow, int nCol) const
{
  if (nRow < 0 || nRow >= kOptionRows || nCol < 0 || nCol >= kOptionCols)
    return nullptr;
  // In per-cell mode the key is row * 256 + col, so (3, 4) uses 772. Otherwise the column index
  // alone is the key, and (3, 4) uses 4.
  const int entry = m_bPerCellOptions ? nRow * kOptionCols + nCol : nCol;
  const auto found = m_OptionTable.find(entry);
  return found != m_OptionTable.end() ? &found->second : nullptr;
}

LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, UINT nMessage)
{
  CWnd* owner = GetParent();
  // Before the window exists, or without a parent, nothing is sent and 0 is returned.
  if (!GetSafeHwnd() || !owner)
    return 0;
  NM_GRIDVIEW nmgv{NMHDR{m_hWnd, GetDlgCtrlID(), nMessage}, nRow, nCol};
  // SendMessage is synchronous, so the address of the local nmgv stays valid for the whole time
  // the owner handles it.
  return owner->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&nmgv));
}
