// The bar details of each sheet, once the sheets are settled, set as an engineer reads them: in
// the order of their marks, a kind after the kind before it, each a clear gap from the next.
#include "CGLGZ_CapDraw.h"

#include <algorithm>
#include <optional>

namespace {

// Two details closer than this read as one picture: two collinear bars 2.5 apart read as one
// bar (a half square cap's details 3 and 4), a bent bar's end 2.5 from the next detail's start
// as one bent bar (its 10 and 11).
constexpr double kDetailGap = 5.0;

// The box grown by d on every side.
SheetSpace::Box Grown(const SheetSpace::Box& box, double d) { return { box.x0 - d, box.y0 - d, box.x1 + d, box.y1 + d }; }

} // namespace

void CGLGZ_CapDraw::SetDetailsInMarkOrder()
{
    SheetSpace space = SheetsWithTitleTables();
    std::vector<Loose> items = CollectItems(space);
    std::vector<std::vector<Loose>> details(static_cast<size_t>(space.SheetCount()));
    // What the details drew that no bar of theirs holds stands with them where they were set:
    // the details of its sheet stay.
    std::vector<bool> leftovers(details.size(), false);
    for (const Loose& item : items) {
        const size_t s = static_cast<size_t>(space.SheetOf(item.box));
        if (DetailMarkOf(item.name))
            details[s].push_back(item);
        else
            space.Take(item.box);
        leftovers[s] = leftovers[s] || item.name == L"大样";
    }
    // Sheet by sheet, so that no detail changes its sheet and the set keeps its sheet count.
    for (int s = 0; s < space.SheetCount(); ++s) {
        std::vector<Loose>& own = details[static_cast<size_t>(s)];
        std::stable_sort(own.begin(), own.end(),
            [](const Loose& a, const Loose& b) { return *DetailMarkOf(a.name) < *DetailMarkOf(b.name); });
        const std::optional<std::vector<AcGeVector3d>> shifts
            = leftovers[static_cast<size_t>(s)] ? std::nullopt : DetailShiftsOnSheet(space, own, s);
        for (size_t i = 0; i < own.size(); ++i) {
            const AcGeVector3d shift = shifts ? (*shifts)[i] : AcGeVector3d();
            if (shifts)
                MoveIds(own[i].ids, shift);
            space.Take(own[i].box.Shifted(shift.x, shift.y));
        }
    }
}

std::optional<std::vector<AcGeVector3d>> CGLGZ_CapDraw::DetailShiftsOnSheet(
    const SheetSpace& space, const std::vector<Loose>& details, int s) const
{
    if (details.size() < 2)
        return std::nullopt;
    // From the top left of the first detail, each after the one before it; where they do not
    // all find room on their sheet so, a kind taking any free room of the sheet after the kind
    // before it; then both from the sheet's left side at the first detail's top (the hung bars
    // set at the right of a sheet); where not even so, with the gap any two items keep; else they
    // stay as the packing set them.
    const SheetSpace::Box& first = details.front().box;
    const double left = SheetArea(m_ptsSheetOrigins[s]).x0;
    for (const double gap : { kDetailGap, SheetSpace::kGap })
        for (const double x : { first.x0, left })
            for (const bool kinds : { false, true })
                if (auto shifts = FlowDetailsOnSheet(space, details, s, { x, first.y1, x, first.y1 }, gap, kinds))
                    return shifts;
    return std::nullopt;
}

std::optional<std::vector<AcGeVector3d>> CGLGZ_CapDraw::FlowDetailsOnSheet(SheetSpace space,
    const std::vector<Loose>& details, int s, const SheetSpace::Box& start, double gap, bool kinds) const
{
    // A detail set is taken grown by the room it keeps over the gap of any two items, so that
    // the next detail stands the gap given from it and any other item the usual gap.
    const double room = gap - SheetSpace::kGap;
    // The rows of the run start under its first detail: room left of it lies across another
    // item (the hung bars beside a column section), and a detail there reads apart from its run.
    const SheetSpace::Box area = SheetArea(m_ptsSheetOrigins[s]);
    const double runLeft = start.x0 - SheetSpace::kGap;
    if (runLeft > area.x0)
        space.Take({ area.x0, area.y0, runLeft, start.y1 });
    std::optional<SheetSpace::Box> previous = start;
    std::vector<AcGeVector3d> shifts;
    int kind = -1;
    for (const Loose& item : details) {
        const int itemKind = DetailKind(item.name);
        const bool opensKind = kinds && itemKind != kind && kind >= 0;
        kind = itemKind;
        // Beside the one before it in its row, nothing stands between them.
        auto nextInRow = [&](const SheetSpace::Box& at) {
            const double y0 = std::max(at.y0, previous->y0);
            const double y1 = std::min(at.y1, previous->y1);
            return at.x0 < previous->x1 || y1 <= y0 || space.Clear({ previous->x1 + room, y0, at.x0, y1 });
        };
        auto place = space.FindPlace(item.box, s, opensKind ? std::nullopt : previous, nextInRow);
        if (!place || space.SheetOf(item.box.MovedTo(place->first, place->second)) != s)
            return std::nullopt;
        shifts.emplace_back(place->first - item.box.x0, place->second - item.box.y0, 0.0);
        previous = item.box.Shifted(shifts.back().x, shifts.back().y);
        space.Take(Grown(*previous, room));
    }
    return shifts;
}
