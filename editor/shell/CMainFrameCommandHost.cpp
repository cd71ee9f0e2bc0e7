/*
 * Answers the design commands by forwarding each request to the main frame. The design, geometry,
 * load factor and path come from the frame's project, storing and reloading go to the current
 * form, and a title update also refreshes the summary bar.
 */
#include "CMainFrameCommandHost.h"

#include "CMainFrame.h"

CBent_PierInfo& CMainFrameCommandHost::GetDesign() { return m_frame.GetProject().m_PierInfo; }

CBent_BasicGeometry& CMainFrameCommandHost::GetGeometry() { return m_frame.GetProject().m_BasicGeometry; }

double CMainFrameCommandHost::GetLoadFactor() const { return m_frame.GetProject().GetLoadFactor(); }

CString CMainFrameCommandHost::GetPathName() const { return m_frame.GetProject().m_strPath; }

int CMainFrameCommandHost::GetCurrentCategory() const { return m_frame.GetCurrentCategory(); }

// The frame's int verdict becomes TRUE for any nonzero value and FALSE for 0, which is what the
// frame returns when the form refuses its values.
BOOL CMainFrameCommandHost::StoreCurrentForm() { return m_frame.CommitCurrentForm() ? TRUE : FALSE; }

// The form shows the design again; what it held unstored is dropped.
void CMainFrameCommandHost::ReloadCurrentForm()
{
    if (CBentCapFormBaseView* form = m_frame.GetCurrentForm())
        form->LoadData();
}

void CMainFrameCommandHost::SetModified() { m_frame.SetModified(); }

void CMainFrameCommandHost::UpdateFrameTitle()
{
    m_frame.UpdateFrameTitle();
    m_frame.UpdateSummaryBar();
}

// Passes FALSE, so the category tree is not rebuilt; only the form, messages, summary bar and
// command states are refreshed.
void CMainFrameCommandHost::RefreshViews() { m_frame.RefreshViews(FALSE); }
