// The size table of the normal-section drawing: for every skeleton kind the sizes that differ
// from kind to kind, in centimetres: "X1" to "X4" of the planning, the end parts of the marks
// that differ between the kinds and the lengths of the marks whose bars are not alike.
#include "CGLGZ_EtDraw.h"

#include "DrawingConstants.h"
#include "MavUtils.h"
#include "NumericHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

constexpr double kNameWidth = 17.0;
constexpr double kKindWidth = 15.0;
constexpr double kHeader = 9.0;
constexpr double kSizeRowHeight = 6.0;
constexpr double kTitleGap = 6.0;
constexpr int kPlanningRows = 4;
// Lengths (m) closer than this are one length, as the callout reads them.
constexpr double kSameBarLength = 0.000001;

// A new row: the first row's copy, named, every kind without a value.
CGLGZ_Var NewRow(const CGLGZ_Var& first, const CString& name)
{
    CGLGZ_Var row = first;
    row.SetName(name);
    for (double& value : row.GetValues())
        value = -1.0;
    return row;
}

} // namespace

void CGLGZ_EtDraw::AppendSizeRows()
{
    if (m_vars.IsEmpty())
        return;
    const CGLGZ_Var first = m_vars[0];
    const int kinds = first.GetValues().length();
    // The value of each kind that holds the mark (its first bar there), from the bar's index in
    // the mark's lists.
    auto values = [&](const CHLGZ_SteelCode& mark, auto part) {
        CGLGZ_Var row = NewRow(first, L"");
        std::vector<bool> seen(static_cast<size_t>(kinds), false);
        for (int i = 0; i < mark.aPoints.length(); ++i) {
            const int kind = static_cast<int>(mark.aPoints[i].z);
            if (kind < 0 || kind >= kinds || seen[static_cast<size_t>(kind)])
                continue;
            seen[static_cast<size_t>(kind)] = true;
            row.GetValues()[kind] = part(i);
        }
        return row.GetValues();
    };
    // 1. Offset rows, named by a letter from "a" on.
    wchar_t letter = L'a';
    for (INT_PTR m = 0; m < m_steelCodes.GetSize(); ++m) {
        const CHLGZ_SteelCode& mark = m_steelCodes[m];
        const bool x = !IsMarkUniform(mark, 0);
        const bool y = !IsMarkUniform(mark, 1);
        CString name;
        name.Format(L"%c", letter);
        if (x) {
            CGLGZ_Var row = NewRow(first, name);
            row.GetValues() = values(mark, [&](int i) { return mark.aPoints[i].x * m_dScale; });
            m_vars.Add(row);
        }
        if (y) {
            CGLGZ_Var row = NewRow(first, x ? name + L"'" : name);
            row.GetValues() = values(mark, [&](int i) { return mark.aPoints[i].y * m_dScale; });
            m_vars.Add(row);
        }
        if (x || y)
            ++letter;
    }
    // 2. Length rows of the marks whose bars differ in length. The rules measure a length only
    // through the offsets of the bars' ends, which only the upper bent-up bars' legs give; the
    // other bars (lower bent-up, straight, at a support) can differ from kind to kind at equal
    // offsets, and a mean alone would leave each kind's length unknown: such a mark gets a row of
    // each kind's length as well. Where one kind's bars differ among themselves no single length
    // stands for the kind, and the quantity table's mean is all that is given.
    for (INT_PTR m = 0; m < m_steelCodes.GetSize(); ++m) {
        const CHLGZ_SteelCode& mark = m_steelCodes[m];
        CGLGZ_Var row = NewRow(first, L"L" + mark.FormatMark());
        if (!IsMarkUniform(mark, 2)) {
            row.GetValues() = values(mark, [&](int i) { return BarLength(mark, i); });
        } else if (KindLengthsDiffer(mark)) {
            row.GetValues() = KindLengths(mark, kinds);
        } else {
            continue;
        }
        m_vars.Add(row);
    }
}

// A bar's length in the quantity table (mm): its own entry, which lost the allowance of its own
// bends. The base length with the bar's varying end parts, as the measured rows give it, is the
// bar's only where every bar of the mark bends as the first does and differs from it in its
// measured legs alone: in a cap with ends at other angles (70 and 110 degrees) the kinds' bars
// of one mark bend at more or other corners and differ in more than their legs, and the row gave
// a kind a length its bar does not have (up to 9 cm off), so that the rows disagreed with the
// quantity table's mean. The base length stands where the bar has no entry.
double CGLGZ_EtDraw::BarLength(const CHLGZ_SteelCode& mark, int bar) const
{
    if (bar >= 0 && bar < mark.aLengths.length())
        return mark.aLengths[bar] * 1000.0;
    const AcGePoint3d& p = mark.aPoints[bar];
    const double x = IsMarkUniform(mark, 0) ? 0.0 : p.x * m_dScale;
    const double y = IsMarkUniform(mark, 1) ? 0.0 : p.y * m_dScale;
    return mark.dBaseLength * 1000.0 + x + y;
}

namespace {

// The one length (m) of the bars of each kind in a mark's list, by kind index; a kind holding
// bars of differing lengths gets NaN, one holding none is absent.
std::map<int, double> LengthOfEachKind(const CHLGZ_SteelCode& mark)
{
    std::map<int, double> lengths;
    const int n = std::min(mark.aPoints.length(), mark.aLengths.length());
    for (int i = 0; i < n; ++i) {
        const int kind = static_cast<int>(mark.aPoints[i].z);
        const double length = mark.aLengths[i];
        const auto [at, added] = lengths.emplace(kind, length);
        if (!added && !(std::fabs(at->second - length) < kSameBarLength))
            at->second = std::numeric_limits<double>::quiet_NaN();
    }
    return lengths;
}

} // namespace

bool CGLGZ_EtDraw::KindLengthsDiffer(const CHLGZ_SteelCode& mark)
{
    const std::map<int, double> lengths = LengthOfEachKind(mark);
    if (lengths.empty())
        return false;
    double low = lengths.begin()->second;
    double high = low;
    for (const auto& [kind, length] : lengths) {
        if (std::isnan(length))
            return false;
        low = std::min(low, length);
        high = std::max(high, length);
    }
    return high - low >= kSameBarLength;
}

// Each kind's length of the mark (mm; none where the kind holds no bar of it): the first bar's
// length as the measured rows give it (the base length the quantity table counts, with its
// varying end parts), and as much more as the kind's bars are longer than that bar.
AcGeDoubleArray CGLGZ_EtDraw::KindLengths(const CHLGZ_SteelCode& mark, int kinds) const
{
    AcGeDoubleArray values;
    for (int k = 0; k < kinds; ++k)
        values.append(-1.0);
    if (mark.aPoints.isEmpty() || mark.aLengths.isEmpty())
        return values;
    const AcGePoint3d& p = mark.aPoints.first();
    const double x = IsMarkUniform(mark, 0) ? 0.0 : p.x * m_dScale;
    const double y = IsMarkUniform(mark, 1) ? 0.0 : p.y * m_dScale;
    const double first = mark.dBaseLength * 1000.0 + x + y;
    for (const auto& [kind, length] : LengthOfEachKind(mark))
        if (kind >= 0 && kind < kinds)
            values[kind] = first + (length - mark.aLengths.first()) * 1000.0;
    return values;
}

void CGLGZ_EtDraw::DrawSizeTable(const AcGePoint3d& point, int all)
{
    m_drawnItems.BeginItem(L"尺寸表");
    AppendSizeRows();
    if (m_vars.IsEmpty())
        return;
    // 1. - 2. Title and sizes.
    AddBoxedText(point, L"尺寸表", L"");
    const int k = m_vars[0].GetValues().length();
    const int count = static_cast<int>(m_vars.GetSize());
    const int rows = all ? count : std::min(kPlanningRows, count);
    const double width = kNameWidth + kKindWidth * k;
    const double top = point.y - kTitleGap;
    const double bottom = top - kHeader - kSizeRowHeight * rows;
    const double left = point.x - width / 2.0;
    // 3. - 4. Frame, column and row lines, the corner's diagonal.
    MavUtils::selectLayer(L"05-表格");
    DrawLine(At(left, top), At(left + width, top));
    DrawLine(At(left + width, top), At(left + width, bottom));
    DrawLine(At(left + width, bottom), At(left, bottom));
    DrawLine(At(left, bottom), At(left, top));
    MavUtils::selectLayer(L"07-辅助");
    for (int i = 0; i < k; ++i)
        DrawLine(At(left + kNameWidth + kKindWidth * i, top), At(left + kNameWidth + kKindWidth * i, bottom));
    for (int j = 0; j < rows; ++j)
        DrawLine(At(left, top - kHeader - kSizeRowHeight * j), At(left + width, top - kHeader - kSizeRowHeight * j));
    DrawLine(At(left, top), At(left + kNameWidth, top - kHeader));
    // 5. Texts.
    MavUtils::selectLayer(L"09-文本");
    // Each of the corner's names in its half of the cell, a third of its height clear of the
    // diagonal and the cell's sides: at (4.25, 6.75) and (12.75, 2.25) "符号" hung a third of a
    // unit over the header's bottom and "编号" stood three quarters under the table's top. Their
    // strokes reach 0.4 under the baseline, so each stands 0.2 over the middle of what it draws.
    AddTableText(left + 3.75, top - 6.05, L"符号", 0.0);
    AddTableText(left + 13.2, top - 2.55, L"编号", 0.0);
    for (int kind = 0; kind < k; ++kind) {
        CString head;
        head.Format(L"骨架%c", static_cast<wchar_t>(L'A' + kind));
        AddTableText(left + kNameWidth + kKindWidth * (kind + 0.5), top - kHeader / 2.0, head, 0.0);
    }
    // Every row shows its own values. The fifth and sixth rows were once shown less the first
    // upper bent-up bar's axis distances at the end supports: by their place, whatever mark's
    // rows stood there, and as the run from the bar's bend to the column's axis, a length no
    // piece of a detail has, so that the letter the detail puts on a piece named another length
    // than the table gave it. A row now gives the lengths of the piece its letter stands on.
    for (int h = 0; h < rows; ++h) {
        const CGLGZ_Var& row = m_vars[h];
        const double y = top - kHeader - kSizeRowHeight * (h + 0.5);
        CString name;
        name.Format(L"%s (cm)", row.GetName().GetString());
        AddTableText(left + kNameWidth / 2.0, y, name, 0.0);
        for (int kind = 0; kind < k && kind < row.GetValues().length(); ++kind) {
            const double value = row.GetValues()[kind];
            const CString text = value < 0.0 ? CString(L"/") : FormatSettled(value / 10.0, -1);
            AddTableText(left + kNameWidth + kKindWidth * (kind + 0.5), y, text, 0.0);
        }
    }
}

void CGLGZ_EtDraw::DrawBesideQuantityTable(const AcGePoint3d& point)
{
    // A half drawing names no lengths by the table.
    if (!m_bHalfDrawing)
        DrawSizeTable(AcGePoint3d(point.x + 144.0, point.y, 0.0), 1);
}

AcGePoint3d CGLGZ_EtDraw::QuantityTablePoint()
{
    if (m_ptsSheetOrigins.isEmpty())
        return AcGePoint3d::kOrigin;
    // Beside a half plan: between the first column section and the frame's right side when
    // there is room, else left of the sheet.
    if (m_bHalfPlan)
        return HalfPlanTablePoint();
    // After rows of details: beside the last sheet.
    const AcGePoint3d& l = m_ptsSheetOrigins.last();
    return AcGePoint3d(l.x + m_frame.m_dWidth + 47.0 + 10.0, m_frame.m_dHeight + l.y - m_dLayoutMargin, 0.0);
}
