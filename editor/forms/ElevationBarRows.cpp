/*
 * Builds the cells a grid row shows for one bar of the elevation-bar form, and stores a typed row
 * back into the design. A view whose nPier is below zero covers the bars along the whole
 * elevation, whose values are kept per pier; otherwise it covers one support's bars.
 * ElevationBarRowCells hands off to WholeRow or PierRow, which make each cell through small
 * factories that fix its text, read-only flag, choices and check. StoreElevationBarRow rebuilds
 * those cells from the current design, pairs them with the typed texts in RowTexts so that
 * untouched cells keep their values, and writes through Changes, which records whether anything
 * differed.
 */
#include "ElevationBarRows.h"

#include "BarLengthText.h"
#include "LenientNumber.h"
#include "NumericField.h"
#include "NumericHelpers.h"

#include <cmath>
#include <utility>

namespace {

// Shown, read-only, where storing takes the value from elsewhere: the left value at the middle
// pier, the partner pier's values at a locked one, or the left distance under a symmetric
// skeleton.
const wchar_t* const kMirrored = L"M";
// The first bend choice; RowTexts::BendType maps it to 0 and any other text to 1.
const wchar_t* const kArc = L"圆弧";

// An end-position length must stay strictly below this in size, because 80000 + 19999 already
// reaches the 99999 of "X".
constexpr double kEndCodeRoom = 19999.0;

// Along the whole elevation a bar length is "X", a number, or a number followed by "D" whose
// code 80000 + l stays below the 99999 that "X" stands for.
BOOL IsWholeBarLengthText(const CString& text)
{
    CString t = text;
    t.Trim();
    if (t == L"X" || t == L"x")
        return TRUE;
    const int n = t.GetLength();
    // Example: "150D" carries 150, whose code 80150 fits, so it passes; "20000D" fails because
    // 80000 + 20000 goes past 99999. fabs applies the same bound to negative numbers.
    if (n > 0 && (t[n - 1] == L'D' || t[n - 1] == L'd'))
        return IsNumberText(t.Left(n - 1)) && std::fabs(ReadLeadingReal(t.Left(n - 1))) < kEndCodeRoom;
    return IsNumberText(t);
}

// At a support a bar length is "X" or a number: an end-position code means nothing there, and
// the drawing would take it for a length of some eighty metres.
BOOL IsSupportBarLengthText(const CString& text)
{
    CString t = text;
    t.Trim();
    return t == L"X" || t == L"x" || IsNumberText(t);
}

// Editable numbers are shown with FormatFixed(value, -7) and checked by IsNumberText. The
// read-only variant carries no check.
ElevationBarCell Number(double value) { return ElevationBarCell{FormatFixed(value, -7), FALSE, {}, IsNumberText}; }
ElevationBarCell ReadOnlyNumber(double value) { return ElevationBarCell{FormatFixed(value, -7), TRUE, {}}; }
// The two length cells show the same bar-length text and differ only in their check: WholeLength
// accepts the trailing D code, while SupportLength's check has no D branch.
ElevationBarCell WholeLength(double value)
{
    return ElevationBarCell{FormatBarLengthText(value), FALSE, {}, IsWholeBarLengthText};
}
ElevationBarCell SupportLength(double value)
{
    return ElevationBarCell{FormatBarLengthText(value), FALSE, {}, IsSupportBarLengthText};
}
// A support beyond the bar's per-support lists: nothing is stored there.
ElevationBarCell Unlisted() { return ElevationBarCell{CString(), TRUE, {}}; }
ElevationBarCell Mirrored() { return ElevationBarCell{kMirrored, TRUE, {}}; }
ElevationBarCell Automatic() { return ElevationBarCell{L"自动", TRUE, {}}; }
// A stored type other than 0 shows as 平直, and a flag other than 1 shows as 否. RowTexts keeps such
// values as long as the cell is not retyped.
ElevationBarCell BendType(int type) { return ElevationBarCell{type == 0 ? kArc : L"平直", FALSE, {kArc, L"平直"}}; }
ElevationBarCell Connected(int flag) { return ElevationBarCell{flag == 1 ? L"是" : L"否", FALSE, {L"否", L"是"}}; }

// Stores value into a field, telling whether it differed.
class Changes {
public:
    // Assigns in every case. Only a difference of 1e-6 or more sets the flag, so 2.0000004 over
    // 2.0 is stored without counting as a change. The flag never returns to 0.
    void Real(double& stored, double value)
    {
        if (std::fabs(stored - value) >= 1e-6)
            m_changed = 1;
        stored = value;
    }
    void Int(int& stored, int value)
    {
        if (stored != value)
            m_changed = 1;
        stored = value;
    }
    // Reads through the getter, compares, and always writes back through the setter, even when
    // nothing differs.
    template <class Bar, class Get, class Set>
    void Real(Bar& bar, Get get, Set set, double value)
    {
        double stored = (bar.*get)();
        Real(stored, value);
        (bar.*set)(stored);
    }
    template <class Bar, class Get, class Set>
    void Int(Bar& bar, Get get, Set set, int value)
    {
        int stored = (bar.*get)();
        Int(stored, value);
        (bar.*set)(stored);
    }
    // The same for entry i of a per-pier list.
    template <class Bar, class Get, class Set>
    void RealAt(Bar& bar, Get get, Set set, int i, double value)
    {
        double stored = (bar.*get)(i);
        Real(stored, value);
        (bar.*set)(i, stored);
    }
    int Result() const { return m_changed; }

private:
    int m_changed = 0;
};

// A row's typed texts beside the texts the row shows for the stored values. A cell whose text
// is still the one shown keeps its stored value: read back by the typing rules, an untouched
// "X" or "D" length (or a connected flag or bend type other than the two listed, or a number
// with more decimals than shown) would come back as another value.
class RowTexts {
public:
    // m_texts is held by reference, so the typed texts must outlive this object; the shown cells
    // are moved in and owned here.
    RowTexts(const std::vector<CString>& texts, std::vector<ElevationBarCell> shown)
        : m_texts(texts), m_shown(std::move(shown))
    {
    }
    double Number(std::size_t i, double stored) const
    {
        return Untouched(i) ? stored : ReadLeadingReal(Text(i));
    }
    // acceptAbsent and applyEndCode go to ParseBarLengthText unchanged.
    double Length(std::size_t i, double stored, BOOL acceptAbsent, BOOL applyEndCode) const
    {
        return Untouched(i) ? stored : ParseBarLengthText(Text(i), acceptAbsent, applyEndCode);
    }
    // 1 for the text oneText, else 0.
    int Flag(std::size_t i, int stored, const wchar_t* oneText) const
    {
        return Untouched(i) ? stored : Text(i) == oneText ? 1 : 0;
    }
    // 0 for "圆弧", else 1.
    int BendType(std::size_t i, int stored) const
    {
        return Untouched(i) ? stored : Text(i) == kArc ? 0 : 1;
    }

private:
    bool Untouched(std::size_t i) const
    {
        // An index past either list counts as touched; for an index past the typed texts, Text
        // gives an empty CString.
        return i < m_texts.size() && i < m_shown.size() && m_texts[i] == m_shown[i].text;
    }
    CString Text(std::size_t i) const { return i < m_texts.size() ? m_texts[i] : CString(); }

    const std::vector<CString>& m_texts;
    std::vector<ElevationBarCell> m_shown;
};

bool Symmetric(const CBent_PierInfo& design) { return design.GetBarSkeletonSymmetric() != 0; }

// The cell layout that StoreWhole reads back: kind 1 has left then right; kind 3 has two cells per
// pier, at 2i and 2i+1; kind 4 has the bend type at 0, then three cells per pier at 1+3i, 2+3i and
// 3+3i. Example: kind 4 with three piers gives 10 cells. Other kinds give none.
std::vector<ElevationBarCell> WholeRow(const CBent_PierInfo& design, int kind, int j)
{
    const CBent_FaceInfo& face = design.GetMainFace();
    const bool sym = Symmetric(design);
    std::vector<ElevationBarCell> cells;
    switch (kind) {
    case 1: {
        const CBent_LUPSteel& bar = face.GetLUPSteels()[j];
        cells = {Number(bar.GetLeftDistance()), sym ? Mirrored() : Number(bar.GetRightDistance())};
        break;
    }
    // The two distances are never typed; StoreWhole writes 0 to both.
    case 2: cells = {Automatic(), Automatic()}; break;
    case 3: {
        const CBent_LUTSteel& bar = face.GetLUTSteels()[j];
        for (int i = 0; i < PierCount(design); ++i) {
            // Every pier keeps its slots even past the bar's column list, so the cells of later
            // piers stay at 2i and 2i+1.
            if (i >= bar.GetColumnListSize())
                cells.insert(cells.end(), {Unlisted(), Unlisted()});
            else if (IsLockedPier(design, i))
                cells.insert(cells.end(), {Mirrored(), Mirrored()});
            else
                cells.insert(cells.end(), {WholeLength(bar.GetLeftAxisDistanceAt(i)),
                                           IsMiddlePier(design, i) ? Mirrored()
                                                                   : WholeLength(bar.GetRightAxisDistanceAt(i))});
        }
        break;
    }
    case 4: {
        const CBent_LUBSteel& bar = face.GetLUBSteels()[j];
        cells.push_back(BendType(bar.GetBendDownParameter()));
        for (int i = 0; i < PierCount(design); ++i) {
            if (i >= bar.GetColumnListSize())
                cells.insert(cells.end(), {Unlisted(), Unlisted(), Unlisted()});
            else if (IsLockedPier(design, i))
                cells.insert(cells.end(), {Mirrored(), Mirrored(), Mirrored()});
            else
                cells.insert(cells.end(), {Number(bar.GetLeftAxisDistanceAt(i)),
                                           IsMiddlePier(design, i) ? Mirrored() : Number(bar.GetRightAxisDistanceAt(i)),
                                           Number(bar.GetRadiusOrHeightAt(i))});
        }
        break;
    }
    default: break;
    }
    return cells;
}

std::vector<ElevationBarCell> PierRow(const CBent_PierInfo& design, ElevationBarView view, int j)
{
    // view.nPier indexes the supports directly; ElevationBarRowCells calls this only when nPier is
    // zero or more.
    const CBent_PoleInfo& support = design.GetMainFace().GetSupports()[view.nPier];
    const bool locked = IsLockedPier(design, view.nPier);
    const bool middle = IsMiddlePier(design, view.nPier);
    std::vector<ElevationBarCell> cells;
    switch (view.nKind) {
    case 1: {
        const CBent_LPPSteel& bar = support.GetLPPSteels()[j];
        cells = {Number(bar.GetLeftDistance()), middle ? Mirrored() : Number(bar.GetRightDistance())};
        break;
    }
    case 2: {
        // Never mirrored, but a locked pier's form stores nothing: shown, not to be typed in.
        const CBent_LPMSteel& bar = support.GetLPMSteels()[j];
        // Returns early so that the blanket M replacement at the end does not hide these values.
        if (locked)
            return {ReadOnlyNumber(bar.GetLeftDistance()), ReadOnlyNumber(bar.GetRightDistance())};
        return {Number(bar.GetLeftDistance()), Number(bar.GetRightDistance())};
    }
    case 3: {
        const CBent_LPTSteel& bar = support.GetLPTSteels()[j];
        cells = {Connected(bar.GetConnectFlag()), SupportLength(bar.GetLeftAxisDistance()),
                 middle ? Mirrored() : SupportLength(bar.GetRightAxisDistance())};
        break;
    }
    case 4: {
        const CBent_LPBSteel& bar = support.GetLPBSteels()[j];
        cells = {BendType(bar.GetBendDownParameter()), Number(bar.GetLeftAxisDistance()),
                 middle ? Mirrored() : Number(bar.GetRightAxisDistance()), Number(bar.GetRadiusOrHeight())};
        break;
    }
    default: break;
    }
    // For every other kind, a locked pier shows M in all its cells, the list cells included.
    if (locked)
        for (ElevationBarCell& cell : cells)
            cell = Mirrored();
    return cells;
}

void StoreWhole(CBent_PierInfo& design, int kind, int j, const RowTexts& texts, Changes& changes)
{
    CBent_FaceInfo& face = design.GetMainFace();
    const bool sym = Symmetric(design);
    const int n = PierCount(design);
    switch (kind) {
    case 1: {
        CBent_LUPSteel& bar = face.GetLUPSteels()[j];
        const double left = texts.Number(0, bar.GetLeftDistance());
        // Under a symmetric skeleton the right distance copies the left, whatever cell 1 holds.
        const double right = sym ? left : texts.Number(1, bar.GetRightDistance());
        changes.Real(bar, &CBent_LUPSteel::GetLeftDistance, &CBent_LUPSteel::SetLeftDistance, left);
        changes.Real(bar, &CBent_LUPSteel::GetRightDistance, &CBent_LUPSteel::SetRightDistance, right);
        break;
    }
    case 2: {
        CBent_LUMSteel& bar = face.GetLUMSteels()[j];
        // Writes 0 to both distances of the matching bar; the row's texts are not read.
        changes.Real(bar, &CBent_LUMSteel::GetLeftDistance, &CBent_LUMSteel::SetLeftDistance, 0);
        changes.Real(bar, &CBent_LUMSteel::GetRightDistance, &CBent_LUMSteel::SetRightDistance, 0);
        break;
    }
    case 3: {
        CBent_LUTSteel& bar = face.GetLUTSteels()[j];
        using B = CBent_LUTSteel;
        // Stops at the shorter of the pier count and the bar's column list, so unlisted piers
        // store nothing.
        for (int i = 0; i < n && i < bar.GetColumnListSize(); ++i) {
            // Example: with four piers, pier 3 pairs with pier 0, and pier 2 with pier 1. Because
            // i ascends, a partner with a lower index has already been stored in this pass.
            const int partner = n - 1 - i;
            double left = 0, right = 0;
            // A locked pier takes its partner's values crossed over, its left from the partner's
            // right and its right from the partner's left, so the two ends mirror each other.
            if (IsLockedPier(design, i)) {
                left = bar.GetRightAxisDistanceAt(partner);
                right = bar.GetLeftAxisDistanceAt(partner);
            } else {
                // "X" and "D" are read as the form shows them, wherever typed: an absent branch
                // stays absent, and a marker inside the cap is the design check's to report.
                left = texts.Length(2 * i, bar.GetLeftAxisDistanceAt(i), TRUE, TRUE);
                // The middle pier's right end equals its left.
                right = IsMiddlePier(design, i) ? left
                                                : texts.Length(2 * i + 1, bar.GetRightAxisDistanceAt(i), TRUE, TRUE);
            }
            changes.RealAt(bar, &B::GetLeftAxisDistanceAt, &B::SetLeftAxisDistanceAt, i, left);
            changes.RealAt(bar, &B::GetRightAxisDistanceAt, &B::SetRightAxisDistanceAt, i, right);
        }
        break;
    }
    case 4: {
        CBent_LUBSteel& bar = face.GetLUBSteels()[j];
        using B = CBent_LUBSteel;
        // Cell 0 is the bend type: a retyped 圆弧 gives 0, and any other retyped text gives 1.
        changes.Int(bar, &B::GetBendDownParameter, &B::SetBendDownParameter,
                    texts.BendType(0, bar.GetBendDownParameter()));
        for (int i = 0; i < n && i < bar.GetColumnListSize(); ++i) {
            const int partner = n - 1 - i;
            double left = 0, right = 0, radius = 0;
            // As in kind 3, a locked pier mirrors its partner, with the radius or height copied as
            // it stands.
            if (IsLockedPier(design, i)) {
                left = bar.GetRightAxisDistanceAt(partner);
                right = bar.GetLeftAxisDistanceAt(partner);
                radius = bar.GetRadiusOrHeightAt(partner);
            } else {
                left = texts.Number(1 + 3 * i, bar.GetLeftAxisDistanceAt(i));
                right = IsMiddlePier(design, i) ? left : texts.Number(2 + 3 * i, bar.GetRightAxisDistanceAt(i));
                radius = texts.Number(3 + 3 * i, bar.GetRadiusOrHeightAt(i));
            }
            changes.RealAt(bar, &B::GetLeftAxisDistanceAt, &B::SetLeftAxisDistanceAt, i, left);
            changes.RealAt(bar, &B::GetRightAxisDistanceAt, &B::SetRightAxisDistanceAt, i, right);
            changes.RealAt(bar, &B::GetRadiusOrHeightAt, &B::SetRadiusOrHeightAt, i, radius);
        }
        break;
    }
    default: break;
    }
}

void StorePier(CBent_PierInfo& design, ElevationBarView view, int j, const RowTexts& texts, Changes& changes)
{
    // Only this support's own lists are edited; copying to the partner support is
    // MirrorPartnerSupport's work.
    CBent_PoleInfo& support = design.GetMainFace().GetSupports()[view.nPier];
    const bool middle = IsMiddlePier(design, view.nPier);
    switch (view.nKind) {
    case 1: {
        CBent_LPPSteel& bar = support.GetLPPSteels()[j];
        const double left = texts.Number(0, bar.GetLeftDistance());
        const double right = middle ? left : texts.Number(1, bar.GetRightDistance());
        changes.Real(bar, &CBent_LPPSteel::GetLeftDistance, &CBent_LPPSteel::SetLeftDistance, left);
        changes.Real(bar, &CBent_LPPSteel::GetRightDistance, &CBent_LPPSteel::SetRightDistance, right);
        break;
    }
    case 2: {
        CBent_LPMSteel& bar = support.GetLPMSteels()[j];
        // Kind 2 is never mirrored, so both ends are read from their own cells.
        const double left = texts.Number(0, bar.GetLeftDistance());
        const double right = texts.Number(1, bar.GetRightDistance());
        changes.Real(bar, &CBent_LPMSteel::GetLeftDistance, &CBent_LPMSteel::SetLeftDistance, left);
        changes.Real(bar, &CBent_LPMSteel::GetRightDistance, &CBent_LPMSteel::SetRightDistance, right);
        break;
    }
    case 3: {
        CBent_LPTSteel& bar = support.GetLPTSteels()[j];
        using B = CBent_LPTSteel;
        // The flag becomes 1 only when 是 is typed; any other retyped text gives 0.
        changes.Int(bar, &B::GetConnectFlag, &B::SetConnectFlag, texts.Flag(0, bar.GetConnectFlag(), L"是"));
        // A typed marker letter is dropped at a support, its length kept.
        const double left = texts.Length(1, bar.GetLeftAxisDistance(), TRUE, FALSE);
        const double right = middle ? left : texts.Length(2, bar.GetRightAxisDistance(), TRUE, FALSE);
        changes.Real(bar, &B::GetLeftAxisDistance, &B::SetLeftAxisDistance, left);
        changes.Real(bar, &B::GetRightAxisDistance, &B::SetRightAxisDistance, right);
        break;
    }
    case 4: {
        CBent_LPBSteel& bar = support.GetLPBSteels()[j];
        using B = CBent_LPBSteel;
        changes.Int(bar, &B::GetBendDownParameter, &B::SetBendDownParameter,
                    texts.BendType(0, bar.GetBendDownParameter()));
        const double left = texts.Number(1, bar.GetLeftAxisDistance());
        const double right = middle ? left : texts.Number(2, bar.GetRightAxisDistance());
        const double radius = texts.Number(3, bar.GetRadiusOrHeight());
        changes.Real(bar, &B::GetLeftAxisDistance, &B::SetLeftAxisDistance, left);
        changes.Real(bar, &B::GetRightAxisDistance, &B::SetRightAxisDistance, right);
        changes.Real(bar, &B::GetRadiusOrHeight, &B::SetRadiusOrHeight, radius);
        break;
    }
    default: break;
    }
}

} // namespace

// Example: five piers under a symmetric skeleton make pier 2 the middle one, and four piers have
// none. A negative nPier never matches, because n / 2 is never negative.
BOOL IsMiddlePier(const CBent_PierInfo& design, int nPier)
{
    const int n = PierCount(design);
    return design.GetBarSkeletonSymmetric() && n % 2 == 1 && nPier == n / 2;
}

std::vector<ElevationBarCell> ElevationBarRowCells(const CBent_PierInfo& design, ElevationBarView view, int j)
{
    // A bar index out of range gives no cells, and no list is read.
    if (j < 0 || j >= ElevationBarCount(design, view))
        return {};
    return view.nPier < 0 ? WholeRow(design, view.nKind, j) : PierRow(design, view, j);
}

int StoreElevationBarRow(CBent_PierInfo& design, ElevationBarView view, int j, const std::vector<CString>& texts)
{
    // An out-of-range bar or a locked pier stores nothing and reports no change.
    if (j < 0 || j >= ElevationBarCount(design, view) || IsLockedPier(design, view.nPier))
        return 0;
    // The shown cells are rebuilt from the design as it stands, so each text is compared against
    // the value it is about to replace.
    const RowTexts row(texts, ElevationBarRowCells(design, view, j));
    Changes changes;
    if (view.nPier < 0)
        StoreWhole(design, view.nKind, j, row, changes);
    else
        StorePier(design, view, j, row, changes);
    return changes.Result();
}

int MirrorPartnerSupport(CBent_PierInfo& design, ElevationBarView view)
{
    auto& supports = design.GetMainFace().GetSupports();
    const int n = PierCount(design);
    // Only a single support under a symmetric skeleton is mirrored, and neither a locked pier nor
    // the middle one. Leaving out the middle pier also keeps partner different from nPier.
    if (view.nPier < 0 || !design.GetBarSkeletonSymmetric() || IsLockedPier(design, view.nPier)
        || IsMiddlePier(design, view.nPier))
        return 0;
    // Example: with four piers, pier 1 is mirrored onto pier 2.
    const int partner = n - 1 - view.nPier;
    // Both indices are checked against the supports' size, not only against the pier count.
    if (partner < 0 || partner >= supports.GetSize() || view.nPier >= supports.GetSize())
        return 0;
    // A copy is taken so that MirrorFrom reads from an object apart from the array it writes into.
    const CBent_PoleInfo source = supports[view.nPier];
    supports[partner].MirrorFrom(source);
    return 1;
}
