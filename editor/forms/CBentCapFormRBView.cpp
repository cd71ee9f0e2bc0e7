/*
 * Builds the elevation-bar form, a sketch above a grid, and keeps both fitted to the view's size.
 * The category code decides the view: either the whole elevation or one pier, plus the bar kind.
 * FillGrid derives that view and sizes the grid from the bar count and DataColumnCount. It then
 * writes the headers and fills each bar row from ElevationBarRowCells. StoreGrid reads the rows
 * back only while the grid still matches the design. Under skeleton symmetry it then mirrors the
 * partner pier. The sketch is given the cap kind, the pier count and the view, and is then
 * repainted.
 */
#include "CBentCapFormRBView.h"

#include "ContextMenuRelay.h"
#include "ElevationBarRows.h"
#include "FormGrid.h"

#include <algorithm>

namespace {

const UINT kGridId = 1001;
const UINT kSketchId = 1073;
// Every column, the label column included, gets this width.
const int kColumnWidth = 70;
// Below this size the controls keep their places and the form scrolls; above it the sketch and
// the grid take the form's width and the grid its height.
const int kMinimumWidth = 728;
const int kMinimumHeight = 348;
const int kMargin = 8;
// The grid's top, which OnSize also uses to work out the height left below it.
const int kGridTop = 192;
// Single-line centered cells, with an ellipsis for text wider than the column.
const UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

} // namespace

CBentCapFormRBView::CBentCapFormRBView() : CBentCapFormBaseView(IDD) {}

CBentCapFormRBView::~CBentCapFormRBView()
{
    // Destroys the grid window while the view still exists, before the unique_ptr deletes the
    // object.
    if (m_pGridCtrl && m_pGridCtrl->GetSafeHwnd())
        m_pGridCtrl->DestroyWindow();
}

void CBentCapFormRBView::OnInitialUpdate()
{
    AddLabel(L"钢筋示意图：", CRect(8, 8, 300, 28));
    m_wndSketch.m_pFont = m_pLogFont;
    m_wndSketch.Create(L"", WS_CHILD | WS_VISIBLE, CRect(8, 28, 720, 168), this, kSketchId);
    AddLabel(L"钢筋信息：", CRect(8, 174, 300, 192));
    m_pGridCtrl = CreateFormGrid(this, CRect(8, kGridTop, 720, 340), kGridId);
    m_pGridCtrl->SetSingleRowSelection(TRUE);
    SetScrollSizes(MM_TEXT, CSize(kMinimumWidth, kMinimumHeight));
    CRect client;
    GetClientRect(&client);
    // Lays the controls out for the current size at once, instead of waiting for the next WM_SIZE.
    OnSize(0, client.Width(), client.Height());
    RelayContextMenu(*m_pGridCtrl);
    OfferContextMenu(m_wndSketch);
    // With a category the view is derived now, so the first sketch shows it; otherwise m_view
    // keeps its initial {-1, 0}.
    if (m_nCategoryCode != -1)
        m_view = ElevationBarViewOf(m_nCategoryCode);
    UpdateSketch();
}

void CBentCapFormRBView::OnSize(UINT nType, int cx, int cy)
{
    CBentCapFormBaseView::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before OnInitialUpdate has created the grid.
    if (!m_pGridCtrl || !m_pGridCtrl->GetSafeHwnd())
        return;
    // For example cx = 1000 gives a width of 984; any cx below 728 gives 712, and the form
    // scrolls.
    const int width = std::max(cx, kMinimumWidth) - 2 * kMargin;
    // For example cy = 500 gives a frame 300 high below y = 192; any cy below 348 gives 148.
    const int height = std::max(cy, kMinimumHeight) - kGridTop - kMargin;
    m_wndSketch.MoveWindow(kMargin, 28, width, 140);
    // The grid sits two pixels inside its frame, as CreateFormGrid places it.
    m_pGridCtrl->MoveWindow(kMargin + 2, kGridTop + 2, width - 2, height - 2);
}

int CBentCapFormRBView::PierCount() const
{
    return m_pPierInfo ? static_cast<int>(m_pPierInfo->GetSupportDistances().GetSize()) : 0;
}

int CBentCapFormRBView::DataColumnCount() const
{
    const int n = PierCount();
    if (m_view.nPier < 0) {
        // Whole elevation: kind 3 has two distance columns per pier, and kind 4 has a bend-type
        // column plus three per pier, so 3 piers of kind 4 give 10.
        switch (m_view.nKind) {
        case 3: return 2 * n;
        case 4: return 1 + 3 * n;
        default: return 2;
        }
    }
    // One pier: fixed counts that match the titles WriteHeaders writes for it.
    switch (m_view.nKind) {
    case 3: return 3;
    case 4: return 4;
    default: return 2;
    }
}

void CBentCapFormRBView::WriteCell(int nRow, int nCol, const CString& text)
{
    CGridItem item;
    item.mask = GVIF_TEXT | GVIF_FORMAT;
    item.row = nRow;
    item.col = nCol;
    item.nFormat = kCellFormat;
    item.szText = text;
    m_pGridCtrl->SetItem(&item);
}

void CBentCapFormRBView::UpdateSketch()
{
    m_wndSketch.m_aColumnX.RemoveAll();
    m_wndSketch.m_nAbutment = m_pBasicGeometry ? m_pBasicGeometry->nAbutmentCap : 0;
    m_wndSketch.m_nColumnCount = PierCount();
    m_wndSketch.m_nSupport = m_view.nPier;
    m_wndSketch.m_nKind = m_view.nKind;
    // Before the sketch window exists only its fields are set.
    if (m_wndSketch.GetSafeHwnd())
        m_wndSketch.Invalidate();
}

int CBentCapFormRBView::LoadData()
{
    // Returns 1 before OnInitialUpdate has created the grid.
    if (!m_pGridCtrl)
        return 1;
    FillGrid();
    UpdateSketch();
    return 1;
}

int CBentCapFormRBView::SaveData()
{
    StoreGrid();
    return 1;
}

void CBentCapFormRBView::WriteHeaders()
{
    const int n = PierCount();
    // Only the whole elevation's kinds 3 and 4 use two header rows, with a pier title over each
    // pier's columns and the distance titles beneath it.
    const bool whole = m_view.nPier < 0;
    WriteCell(0, 0, L"编号");
    if (whole && m_view.nKind == 3) {
        m_pGridCtrl->MergeCells(0, 0, 1, 0);
        for (int i = 0; i < n; ++i) {
            CString title;
            title.Format(L"墩柱%d", i + 1);
            WriteCell(0, 1 + 2 * i, title);
            m_pGridCtrl->MergeCells(0, 1 + 2 * i, 0, 1);
            WriteCell(1, 1 + 2 * i, L"轴左距");
            WriteCell(1, 2 + 2 * i, L"轴右距");
        }
        return;
    }
    if (whole && m_view.nKind == 4) {
        m_pGridCtrl->MergeCells(0, 0, 1, 0);
        WriteCell(0, 1, L"下弯类型");
        m_pGridCtrl->MergeCells(0, 1, 1, 0);
        for (int i = 0; i < n; ++i) {
            CString title;
            title.Format(L"墩柱%d", i + 1);
            WriteCell(0, 2 + 3 * i, title);
            m_pGridCtrl->MergeCells(0, 2 + 3 * i, 0, 2);
            WriteCell(1, 2 + 3 * i, L"轴左距");
            WriteCell(1, 3 + 3 * i, L"轴右距");
            WriteCell(1, 4 + 3 * i, L"下弯值");
        }
        return;
    }
    std::vector<const wchar_t*> titles;
    if (!whole && m_view.nKind == 2)
        titles = {L"轴右距", L"轴左距"};
    else if (!whole && m_view.nKind == 3)
        titles = {L"相连", L"轴左距", L"轴右距"};
    else if (!whole && m_view.nKind == 4)
        titles = {L"下弯类型", L"轴左距", L"轴右距", L"下弯值"};
    else
        titles = {L"轴左距", L"轴右距"};
    for (std::size_t c = 0; c < titles.size(); ++c)
        WriteCell(0, static_cast<int>(c) + 1, titles[c]);
}

void CBentCapFormRBView::FillGrid()
{
    m_pGridCtrl->DeleteAllItems();
    if (m_nCategoryCode == -1 || !m_pPierInfo)
        return;
    // The view is derived again from the category on every fill, so the grid follows a category
    // change.
    m_view = ElevationBarViewOf(m_nCategoryCode);
    // A pier index past the design's piers, or a kind outside 1 to 4, leaves the grid empty after
    // DeleteAllItems.
    if (m_view.nPier >= PierCount() || m_view.nKind < 1 || m_view.nKind > 4)
        return;
    // Two header rows only for the whole elevation's kinds 3 and 4, matching WriteHeaders.
    const int fixedRows = m_view.nPier < 0 && m_view.nKind >= 3 ? 2 : 1;
    const int bars = ElevationBarCount(*m_pPierInfo, m_view);
    const int columns = 1 + DataColumnCount();
    m_pGridCtrl->SetRowCount(bars + fixedRows);
    m_pGridCtrl->SetColumnCount(columns);
    m_pGridCtrl->SetFixedRowCount(fixedRows);
    m_pGridCtrl->SetFixedColumnCount(1);
    for (int col = 0; col < columns; ++col)
        m_pGridCtrl->SetColumnWidth(col, kColumnWidth);
    WriteHeaders();
    for (int j = 0; j < bars; ++j) {
        CString label;
        // Bar labels count from N1 in the fixed column, below the header rows.
        label.Format(L"N%d", j + 1);
        WriteCell(fixedRows + j, 0, label);
        FillBarRow(j);
    }
    m_pGridCtrl->Invalidate();
}

void CBentCapFormRBView::FillBarRow(int j)
{
    const int row = m_pGridCtrl->GetFixedRowCount() + j;
    const std::vector<ElevationBarCell> cells = ElevationBarRowCells(*m_pPierInfo, m_view, j);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const int col = static_cast<int>(c) + 1;
        WriteCell(row, col, cells[c].text);
        // Each cell carries its own read-only flag, number check and choice list, all taken from
        // ElevationBarRowCells.
        if (cells[c].readOnly)
            m_pGridCtrl->SetCellReadOnly(row, col);
        if (cells[c].numberCheck)
            m_pGridCtrl->SetCellNumeric(row, col, cells[c].numberCheck);
        if (!cells[c].choices.empty()) {
            CStringArray choices;
            for (const CString& choice : cells[c].choices)
                choices.Add(choice);
            m_pGridCtrl->AddListCell(row, col);
            m_pGridCtrl->SetCellListItems(row, col, choices);
        }
    }
}

void CBentCapFormRBView::StoreGrid()
{
    if (!m_pPierInfo || !m_pGridCtrl || m_pGridCtrl->GetColumnCount() == 0)
        return;
    // A locked pier stores nothing, whatever has been typed.
    if (IsLockedPier(*m_pPierInfo, m_view.nPier))
        return;
    // Only a grid that still matches the design is read back.
    const int bars = ElevationBarCount(*m_pPierInfo, m_view);
    // For example, with 4 bars and one header row the grid must have exactly 5 rows.
    if (m_pGridCtrl->GetRowCount() - m_pGridCtrl->GetFixedRowCount() != bars ||
        m_pGridCtrl->GetColumnCount() != 1 + DataColumnCount())
        return;
    for (int j = 0; j < bars; ++j)
        StoreBarRow(j);
    // Only a single-pier view mirrors its partner, and only after all of its rows are stored.
    if (m_view.nPier >= 0 && m_pPierInfo->GetBarSkeletonSymmetric())
        MirrorPartnerSupport(*m_pPierInfo, m_view);
}

void CBentCapFormRBView::StoreBarRow(int j)
{
    const int row = m_pGridCtrl->GetFixedRowCount() + j;
    std::vector<CString> texts;
    for (int col = 1; col < m_pGridCtrl->GetColumnCount(); ++col)
        texts.push_back(m_pGridCtrl->GetItemText(row, col));
    // The form is marked modified only when storing the row reports a change.
    if (StoreElevationBarRow(*m_pPierInfo, m_view, j, texts))
        MarkModified();
}
