// The automatic stirrup layout.
#include "CAutoStirrupLayout.h"

#include "CategoryCodes.h"
#include "EditorMessageBoxes.h"
#include "SpacingFormula.h"

#include <algorithm>

namespace {

constexpr int kUnsetColumn = -1;

} // namespace

// The column count is clamped so it never goes below zero. The leg count is taken from the
// design's current stirrups. It is raised to even when the column count is even, then capped at
// the column count. For example, 6 columns and 3 legs become 4 legs, which gives 2 closed
// stirrups.
CAutoStirrupLayout::CAutoStirrupLayout(const CBent_PierInfo& design)
    : m_proposal(design), m_columns(std::max(0, design.GetMainFace().GetBarColumnCount())), m_legs(0)
{
    int legs = CountStirrupLegs(design.GetMainFace());
    if (m_columns % 2 == 0 && legs % 2 == 1)
        ++legs;
    SetLegCount(std::min(legs, m_columns));
}

int CAutoStirrupLayout::CountStirrupLegs(const CBent_FaceInfo& face)
{
    int legs = 0;
    const CArray<CBent_PAFSteel, const CBent_PAFSteel&>& stirrups = face.GetStirrups();
    for (INT_PTR i = 0; i < stirrups.GetSize(); ++i)
        legs += (stirrups[i].GetStartColumn() != kUnsetColumn ? 1 : 0) +
                (stirrups[i].GetEndColumn() != kUnsetColumn ? 1 : 0);
    return legs;
}

BOOL CAutoStirrupLayout::SetLegCount(int legs)
{
    m_legs = legs;
    CArray<CBent_PAFSteel, const CBent_PAFSteel&>& stirrups = m_proposal.GetMainFace().GetStirrups();
    stirrups.RemoveAll();
    // Each closed stirrup takes two legs, so an odd count drops its last leg: 5 legs give 2 closed
    // stirrups.
    const int closed = legs / 2;
    CArray<int, const int&> starts, ends;
    // When the division fails, the proposal keeps no stirrups, and the result is TRUE only if no
    // stirrup was asked for.
    if (!DivideStirrupColumns(closed, m_columns, starts, ends))
        return closed == 0;
    for (int k = 0; k < closed; ++k) {
        CBent_PAFSteel stirrup;
        // The divided columns are shifted up by one before they are stored on the stirrup.
        stirrup.SetStartColumn(starts[k] + 1);
        stirrup.SetEndColumn(ends[k] + 1);
        stirrups.Add(stirrup);
    }
    return TRUE;
}

BOOL CAutoStirrupLayout::Confirm(HWND owner) const
{
    return AskYesNo(L"箍筋布置应用后无法撤销，确实需要应用本箍筋布置到当前项目吗？", L"确认应用", owner);
}

void CAutoStirrupLayout::ApplyTo(CBent_PierInfo& design) const
{
    // The design's whole stirrup list is replaced by the proposal's list.
    design.GetMainFace().GetStirrups().Copy(m_proposal.GetMainFace().GetStirrups());
}

void RunAutoStirrupCommand(CDesignCommandHost& host, CAutoStirrupDialog& dialog)
{
    // The layout is built from the design as stored, so a form that refuses its values stops the
    // command.
    if (!host.StoreCurrentForm())
        return;
    CAutoStirrupLayout layout(host.GetDesign());
    if (!dialog.Run(layout))
        return;
    layout.ApplyTo(host.GetDesign());
    host.SetModified();
    host.UpdateFrameTitle();
    ReloadFormShowing(host, kCategorySectionStirrups);
}
