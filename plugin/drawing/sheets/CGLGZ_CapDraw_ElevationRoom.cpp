// The room under the elevation: a height over its cap that needs the rows there raised past the
// sheet's margin takes it from the free room under the elevation's column, which drops as far.
#include "CGLGZ_CapDraw.h"

#include "AcGeVector3d.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 0.01;
// The drop is sought in steps this fine, no further than the longest text raised past the cap.
constexpr double kDropStep = 0.25;
constexpr double kMostDrop = 40.0;

bool IsElevation(const CString& name) { return name == L"立面"; }

bool Across(const SheetSpace::Box& a, const SheetSpace::Box& b) { return a.x0 < b.x1 && a.x1 > b.x0; }

} // namespace

CGLGZ_CapDraw::ElevationColumn CGLGZ_CapDraw::ColumnUnderTheElevation(const std::vector<DrawnItems::Item>& items) const
{
    ElevationColumn column;
    SheetSpace space;
    for (int i = 0; i < m_ptsSheetOrigins.length(); ++i)
        space.AddSheet(SheetArea(m_ptsSheetOrigins[i]));
    std::vector<Loose> named;
    std::optional<size_t> elevation;
    for (const DrawnItems::Item& item : items) {
        SheetSpace::Box box;
        if (item.name.IsEmpty() || !ExtentsOf(item.ids, box))
            continue;
        if (IsElevation(item.name))
            elevation = named.size();
        named.push_back({ item.ids, box, item.name });
    }
    if (!elevation || space.SheetCount() == 0)
        return column;
    const int sheet = space.SheetOf(named[*elevation].box);
    column.sheet = sheet;
    column.items.push_back(named[*elevation]);
    // The items under it, from the highest down, that stand across the column's width.
    std::vector<Loose> rest;
    for (size_t i = 0; i < named.size(); ++i)
        if (i != *elevation && space.SheetOf(named[i].box) == sheet)
            rest.push_back(named[i]);
    std::sort(rest.begin(), rest.end(), [](const Loose& a, const Loose& b) { return a.box.y1 > b.box.y1; });
    const double bottom = named[*elevation].box.y0;
    for (const Loose& item : rest) {
        const bool under = item.box.y1 <= bottom + kTolerance;
        const bool inColumn = under && std::any_of(column.items.begin(), column.items.end(),
            [&](const Loose& c) { return Across(c.box, item.box); });
        (inColumn ? column.items : column.others).push_back(item);
    }
    column.others.push_back({ AcDbObjectIdArray(), TitleTable(m_ptsSheetOrigins[sheet]), CString() });
    return column;
}

double CGLGZ_CapDraw::DropRoom(const ElevationColumn& column) const
{
    if (column.items.empty())
        return 0.0;
    const SheetSpace::Box area = SheetArea(m_ptsSheetOrigins[column.sheet]);
    // A box overlapping another before the drop is left to the settling of the items.
    auto fits = [&](double drop) {
        for (const Loose& item : column.items) {
            const SheetSpace::Box moved = item.box.Shifted(0.0, -drop);
            if (moved.y0 < area.y0 + SheetSpace::kMargin - kTolerance)
                return false;
            for (const Loose& other : column.others)
                if (item.box.RunsInto(moved, other.box))
                    return false;
        }
        return true;
    };
    double drop = 0.0;
    while (drop + kDropStep <= kMostDrop && fits(drop + kDropStep))
        drop += kDropStep;
    return drop;
}

double CGLGZ_CapDraw::RoomUnderTheElevation(const std::vector<DrawnItems::Item>& items) const
{
    return DropRoom(ColumnUnderTheElevation(items));
}

std::optional<double> CGLGZ_CapDraw::ElevationTop() const
{
    for (const DrawnItems::Item& item : m_drawnItems.Collect()) {
        SheetSpace::Box box;
        if (IsElevation(item.name) && ExtentsOf(item.ids, box))
            return box.y1;
    }
    return std::nullopt;
}

void CGLGZ_CapDraw::KeepElevationUnderTheMargin(std::optional<double> topBefore)
{
    const std::optional<double> top = ElevationTop();
    if (!top || !topBefore)
        return;
    const ElevationColumn column = ColumnUnderTheElevation(m_drawnItems.Collect());
    if (column.items.empty())
        return;
    const double ceiling = SheetArea(m_ptsSheetOrigins[column.sheet]).y1 - SheetSpace::kMargin;
    const double raised = *top - std::max(*topBefore, ceiling);
    if (raised <= kTolerance)
        return;
    const double drop = std::min(raised, DropRoom(column));
    for (const Loose& item : column.items)
        MoveIds(item.ids, AcGeVector3d(0.0, -drop, 0.0));
}
