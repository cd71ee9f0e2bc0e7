// Drawing-side face.
#include "CHLGZ_FaceInfo.h"

#include "DrawingRecordLists.h"

// A fresh face starts in the same state Reset leaves.
CHLGZ_FaceInfo::CHLGZ_FaceInfo() { Reset(); }

CHLGZ_FaceInfo& CHLGZ_FaceInfo::operator=(const CBent_FaceInfo& design)
{
    // Does not run Reset first, so the plate runs keep whatever was measured before.
    AssignFrom(design);
    return *this;
}

void CHLGZ_FaceInfo::Reset()
{
    // Reset also zeroes both plate runs, which AssignFrom leaves untouched; a face needs Reset
    // before its new kind's shapes are measured again.
    m_nBarColumnCount = 0;
    m_dTopPlateRun = 0.0;
    m_dBottomPlateRun = 0.0;
    m_LTLSteel.Reset();
    m_LBLSteel.Reset();
    m_aLUTSteels.RemoveAll();
    m_aLUBSteels.RemoveAll();
    m_aLUPSteels.RemoveAll();
    m_aLUMSteels.RemoveAll();
    m_aSupports.RemoveAll();
    m_aStirrups.RemoveAll();
}

void CHLGZ_FaceInfo::AssignFrom(const CBent_FaceInfo& design)
{
    // 1. The bar column count.
    m_nBarColumnCount = design.GetBarColumnCount();
    // 2. The plate records, in place.
    m_LTLSteel.AssignFrom(design.GetLTLSteel());
    // Both plate records are assigned through their own AssignFrom rather than replaced, so their
    // geometry survives.
    m_LBLSteel.AssignFrom(design.GetLBLSteel());
    // 3. The whole-elevation bar lists.
    AssignRecordList(m_aLUTSteels, design.GetLUTSteels());
    // Each list is rebuilt in the design's order, so an index into the drawing list matches the
    // same index in the design list.
    AssignRecordList(m_aLUBSteels, design.GetLUBSteels());
    AssignRecordList(m_aLUPSteels, design.GetLUPSteels());
    AssignRecordList(m_aLUMSteels, design.GetLUMSteels());
    // 4. The supports.
    AssignRecordList(m_aSupports, design.GetSupports());
    // 5. The stirrups.
    AssignRecordList(m_aStirrups, design.GetStirrups());
}

// The stirrup list is passed over here.
void CHLGZ_FaceInfo::SetColumnText(const CString& text)
{
    m_LTLSteel.SetColumnText(text);
    m_LBLSteel.SetColumnText(text);
    SetListColumnText(m_aLUTSteels, text);
    SetListColumnText(m_aLUBSteels, text);
    SetListColumnText(m_aLUPSteels, text);
    SetListColumnText(m_aLUMSteels, text);
    SetListColumnText(m_aSupports, text);
}
