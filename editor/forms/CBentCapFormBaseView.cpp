/*
 * Routes the frame's WM_UPDATE_DATA message either to loading or to storing the form. Before
 * SaveData runs, it ends any grid cell edit that is still open. The change helpers compare a
 * stored value with the form's value and raise the project's modified flag on the first
 * difference. After that, WM_FORM_EDITED goes to the protocol frame. SetProject must come before
 * any store, because the pier info and basic geometry pointers are taken from the project there.
 * Labels and pictures made at run time live in one list that the view owns.
 */
#include "CBentCapFormBaseView.h"

#include "CBentCapFormPicture.h"

#include "ContextMenuRelay.h"

#include "FormMessages.h"
#include "NumericHelpers.h"

CBentCapFormBaseView::CBentCapFormBaseView(UINT nIDTemplate) : CFormView(nIDTemplate) {}

// Having no fields, the base always accepts a commit, so a form that stores nothing never blocks
// one.
int CBentCapFormBaseView::SaveData() { return 1; }

int CBentCapFormBaseView::LoadData() { return 1; }

// FALSE hands every command back to the frame.
BOOL CBentCapFormBaseView::UpdateCommandUI(CCmdUI*) { return FALSE; }

void CBentCapFormBaseView::SetProject(CBentCapProject* pProject)
{
    m_pProject = pProject;
    // These pointers into the project are null exactly when the project is, which is why derived
    // forms test m_pPierInfo before touching data.
    m_pPierInfo = pProject ? &pProject->m_PierInfo : nullptr;
    m_pBasicGeometry = pProject ? &pProject->m_BasicGeometry : nullptr;
}

LRESULT CBentCapFormBaseView::OnUpdateData(WPARAM wParam, LPARAM lParam)
{
    // Storing goes through StoreForm so that a cell still being edited ends first; with wParam 0
    // and a refusing cell the result is 0 and SaveData is never reached.
    const int result = wParam ? LoadData() : StoreForm();
    if (lParam)
        *reinterpret_cast<int*>(lParam) = result;
    return result;
}

// A cell still being typed in is part of what the form stores: it ends first, or refuses.
BOOL CBentCapFormBaseView::EndGridEdit()
{
    CGridCtrl* grid = GetGridCtrl();
    // A form without a grid has no edit to end, so the answer is TRUE.
    return !grid || grid->EndEditing();
}

int CBentCapFormBaseView::StoreForm() { return EndGridEdit() ? SaveData() : 0; }

void CBentCapFormBaseView::OnContextMenu(CPoint) {}

void CBentCapFormBaseView::OfferContextMenu(CWnd& sketch)
{
    TakeContextMenu(*this);
    RelayContextMenu(sketch);
}

LRESULT CBentCapFormBaseView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_UPDATE_DATA)
        return OnUpdateData(wParam, lParam);
    if (message == WM_CONTEXTMENU) {
        // The coordinates are signed 16-bit values, hence the short casts: a LOWORD of 0xFFF6
        // becomes x = -10 on a monitor left of the primary one.
        OnContextMenu(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
        return 0;
    }
    return CFormView::WindowProc(message, wParam, lParam);
}

// A cell edit that ends is stored at once, so that the design is marked modified as soon as the
// user has changed it, whatever command comes next.
BOOL CBentCapFormBaseView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    CGridCtrl* grid = GetGridCtrl();
    // Only the grid's end-of-edit notice triggers a store; every notice still goes on to
    // CFormView.
    if (grid && header && header->hwndFrom == grid->m_hWnd && header->code == GVN_ENDLABELEDIT)
        StoreEdit();
    return CFormView::OnNotify(wParam, lParam, pResult);
}

void CBentCapFormBaseView::StoreEdit()
{
    SaveData();
    NotifyEdited();
}

void CBentCapFormBaseView::NotifyEdited()
{
    CWnd* frame = FindProtocolFrame(this);
    // The message goes out whenever the flag is set, including when an earlier change set it.
    if (frame && m_pProject && m_pProject->m_nModified)
        frame->SendMessage(WM_FORM_EDITED);
}

// The title's mark comes with the first change, whether a field, a sketch or a command made it.
void CBentCapFormBaseView::MarkModified()
{
    // Once the flag is set this returns at once, so only the first change marks the project and
    // sends the notice.
    if (!m_pProject || m_pProject->m_nModified)
        return;
    // The flag is set before NotifyEdited, which sends nothing while the flag is clear.
    m_pProject->m_nModified = 1;
    NotifyEdited();
}

void CBentCapFormBaseView::UpdateInt(int& stored, int value)
{
    if (stored == value)
        return;
    MarkModified();
    stored = value;
}

void CBentCapFormBaseView::UpdateReal(double& stored, double value)
{
    // Values equal within 1e-6, as IsEqualTol judges it, leave the stored value and the flag
    // untouched.
    if (IsEqualTol(stored, value, 1e-6))
        return;
    MarkModified();
    stored = value;
}

// This only marks the project; the caller writes the value itself.
void CBentCapFormBaseView::NoteIntChange(int stored, int value)
{
    if (stored != value)
        MarkModified();
}

int CBentCapFormBaseView::NoteRealChange(double stored, double value)
{
    if (IsEqualTol(stored, value, 1e-6))
        return 1;
    MarkModified();
    return 0;
}

void CBentCapFormBaseView::NotifyDataChanged()
{
    if (CWnd* frame = FindProtocolFrame(this))
        frame->SendMessage(WM_DATA_CHANGED);
}

CStatic* CBentCapFormBaseView::AddLabel(LPCTSTR lpszText, const RECT& rect, UINT nID)
{
    auto label = std::make_unique<CStatic>();
    // On a failed Create the unique_ptr frees the control and null is returned, so callers test
    // the pointer before using it.
    if (!label->Create(lpszText, WS_CHILD | WS_VISIBLE | SS_LEFT, rect, this, nID))
        return nullptr;
    m_labels.push_back(std::move(label));
    return m_labels.back().get();
}

void CBentCapFormBaseView::AddPicture(const RECT& rect, UINT nPicture)
{
    auto picture = std::make_unique<CBentCapFormPicture>();
    // A picture that fails to create is dropped without notice.
    if (picture->Create(L"", WS_CHILD | WS_VISIBLE, rect, this, nPicture))
        m_labels.push_back(std::move(picture));
}
