// Sheets read in order without a mostly empty sheet before a full one: the items of the later
// sheets flow up into the free room, the bar details in the order of their marks.
#include "CGLGZ_CapDraw.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

// A sheet reads as mostly empty when its items cover less than the first share of its room
// (inside the frame, outside the title table), or leave more than the second share of its
// height free under them.
constexpr double kMostlyEmptyCover = 0.25;
constexpr double kMostlyEmptyUnder = 0.5;
// The room kept round an item moved off the last sheet, where its own labels and its new
// neighbours' may still make way.
constexpr double kEmptiedSheetRoom = 10.0;

double BoxArea(const SheetSpace::Box& box) { return box.Width() * box.Height(); }

} // namespace

void CGLGZ_CapDraw::SeriesOntoSheetsBefore()
{
    // A series split over two sheets reads on from where it starts: the first of it on a later
    // sheet moves onto the sheet of the one before it, after that one, where the free room there
    // holds it; so does each after it in turn.
    std::set<CString> staying;
    for (;;) {
        SheetSpace space = SheetsWithTitleTables();
        std::vector<Loose> items = CollectItems(space);
        OrderForReading(space, items);
        const auto goingOn = SeriesGoingOn(space, items, staying);
        if (!goingOn)
            return;
        const auto& [mover, previous] = *goingOn;
        for (size_t i = 0; i < items.size(); ++i)
            if (i != mover)
                space.Take(items[i].box);
        const Loose& item = items[mover];
        const int sheet = space.SheetOf(previous);
        const auto place = RoomFor(item, space).FindPlace(item.box, sheet, previous);
        if (place && space.SheetOf(item.box.MovedTo(place->first, place->second)) == sheet) {
            MoveIds(item.ids, AcGeVector3d(place->first - item.box.x0, place->second - item.box.y0, 0.0));
            continue;
        }
        // No room after the one before it: the series on that sheet may stand closer, one after
        // another from where its first one stands, and take it in after them.
        std::vector<size_t> series;
        for (size_t i = 0; i < items.size(); ++i)
            if (SeriesOf(items[i].name) == SeriesOf(item.name) && space.SheetOf(items[i].box) == sheet)
                series.push_back(i);
        series.push_back(mover);
        SheetSpace others = SheetsWithTitleTables();
        std::vector<Loose> rest = CollectItems(others);
        for (const Loose& other : rest)
            if (std::none_of(series.begin(), series.end(), [&](size_t i) { return items[i].name == other.name; }))
                others.Take(other.box);
        const auto shifts = SeriesCloseUp(others, items, series, sheet);
        if (!shifts) {
            staying.insert(item.name);
            continue;
        }
        for (size_t k = 0; k < series.size(); ++k)
            MoveIds(items[series[k]].ids, (*shifts)[k]);
    }
}

std::optional<std::vector<AcGeVector3d>> CGLGZ_CapDraw::SeriesCloseUp(
    SheetSpace space, const std::vector<Loose>& items, const std::vector<size_t>& series, int s) const
{
    const SheetSpace::Box& first = items[series.front()].box;
    std::optional<SheetSpace::Box> previous = SheetSpace::Box { first.x0, first.y1, first.x0, first.y1 };
    std::vector<AcGeVector3d> shifts;
    for (const size_t i : series) {
        const SheetSpace::Box& box = items[i].box;
        const auto place = RoomFor(items[i], space).FindPlace(box, s, previous);
        if (!place || space.SheetOf(box.MovedTo(place->first, place->second)) != s)
            return std::nullopt;
        shifts.emplace_back(place->first - box.x0, place->second - box.y0, 0.0);
        previous = box.Shifted(shifts.back().x, shifts.back().y);
        space.Take(*previous);
    }
    return shifts;
}

std::optional<std::pair<size_t, SheetSpace::Box>> CGLGZ_CapDraw::SeriesGoingOn(
    const SheetSpace& space, const std::vector<Loose>& items, const std::set<CString>& staying)
{
    std::map<CString, SheetSpace::Box> last;
    for (size_t i = 0; i < items.size(); ++i) {
        const CString series = SeriesOf(items[i].name);
        if (series.IsEmpty())
            continue;
        const auto before = last.find(series);
        if (before != last.end() && space.SheetOf(items[i].box) > space.SheetOf(before->second)
            && staying.count(items[i].name) == 0)
            return std::pair(i, before->second);
        last[series] = items[i].box;
    }
    return std::nullopt;
}

void CGLGZ_CapDraw::BalanceSheets()
{
    SheetSpace space = SheetsWithTitleTables();
    std::vector<Loose> items = CollectItems(space);
    const int k = MostlyEmptySheet(space, items);
    if (k < 0)
        return;
    OrderForReading(space, items);
    // The items after the mostly empty sheet and the bar details and the quantity table on it
    // (with the details beside the views on the first sheet, when it is the second) flow from it
    // on, after its other items, or from its top: a table that stands in the way of the first
    // details may read after them.
    std::vector<Loose> movers;
    std::vector<Loose> staying;
    for (const Loose& item : items) {
        const int sheet = space.SheetOf(item.box);
        const bool detail = DetailMarkOf(item.name).has_value();
        if (sheet > k || (sheet == k && IsQuantityTable(item.name)) || (detail && (sheet == k || k == 1)))
            movers.push_back(item);
        else
            staying.push_back(item);
    }
    // A series on the sheet set round the details there closes up once they flow on (its last
    // section stood beside the room the first detail took under the row before it).
    const std::vector<DetailShift> closing = SeriesClosedUpOnSheet(space, staying, k);
    std::optional<SheetSpace::Box> last = SheetStart(k);
    for (const Loose& item : staying) {
        space.Take(item.box);
        if (space.SheetOf(item.box) == k)
            last = item.box;
    }
    std::vector<Loose> tableLast = movers;
    std::stable_partition(tableLast.begin(), tableLast.end(), [](const Loose& item) { return !IsQuantityTable(item.name); });
    // The quantity table reads as well before the details as after them, and the details of a
    // diameter as well one after another as together on a sheet: the flow goes where the sheets
    // end sooner, a diameter together where that ends as soon.
    struct Flow {
        FlowEnd end;
        const std::vector<Loose>* order;
        bool kinds;
    };
    std::optional<Flow> best;
    for (const bool kinds : { true, false })
        for (const std::vector<Loose>* order : { &movers, &tableLast }) {
            const FlowEnd end = FlowItems(space, *order, k, last, false, kinds);
            if (!best || end < best->end)
                best = Flow { end, order, kinds };
        }
    // Evening the sheets out never takes a sheet more than the set has.
    if (best->end.sheet >= space.SheetCount())
        return;
    for (const DetailShift& item : closing)
        MoveIds(item.first, item.second);
    FlowItems(space, *best->order, k, last, true, best->kinds);
    DropSheetsWithoutItems();
}

std::vector<CGLGZ_CapDraw::DetailShift> CGLGZ_CapDraw::SeriesClosedUpOnSheet(
    const SheetSpace& bare, std::vector<Loose>& staying, int k) const
{
    // Each series of the sheet one after another from where its first one stands, the other
    // items staying as they are; the boxes given take their new places, the shifts are returned.
    std::vector<DetailShift> shifts;
    std::set<CString> done;
    for (const Loose& item : staying) {
        const CString name = SeriesOf(item.name);
        if (name.IsEmpty() || bare.SheetOf(item.box) != k || !done.insert(name).second)
            continue;
        SheetSpace others = bare;
        std::vector<size_t> series;
        for (size_t i = 0; i < staying.size(); ++i) {
            if (SeriesOf(staying[i].name) == name && bare.SheetOf(staying[i].box) == k)
                series.push_back(i);
            else
                others.Take(staying[i].box);
        }
        const auto moves = series.size() > 1 ? SeriesCloseUp(others, staying, series, k) : std::nullopt;
        if (!moves)
            continue;
        for (size_t n = 0; n < series.size(); ++n) {
            Loose& member = staying[series[n]];
            member.box = member.box.Shifted((*moves)[n].x, (*moves)[n].y);
            shifts.emplace_back(member.ids, (*moves)[n]);
        }
    }
    return shifts;
}

CGLGZ_CapDraw::FlowEnd CGLGZ_CapDraw::FlowItems(SheetSpace space, const std::vector<Loose>& movers, int k,
    std::optional<SheetSpace::Box> previous, bool move, bool kinds)
{
    // Each item after the one before it, so that the details read in the order of their marks
    // from sheet to sheet, a kind after the kind before it; where none follows it, any free
    // place on the last sheet, else a new sheet (counted only, when nothing is moved).
    // With kinds set, a detail of another diameter than the one before it starts its own group:
    // it may take any free room on the sheet of the one before it, never an earlier sheet.
    FlowEnd end { 0, 0.0 };
    int kind = -1;
    for (const Loose& item : movers) {
        const int itemKind = DetailKind(item.name);
        const bool opensKind = itemKind >= 0 && kind >= 0 && itemKind != kind;
        kind = itemKind >= 0 ? itemKind : kind;
        std::optional<std::pair<double, double>> place;
        if (kinds && opensKind && previous) {
            const int sheet = space.SheetOf(*previous);
            place = space.FindPlace(item.box, sheet);
            if (place && space.SheetOf(item.box.MovedTo(place->first, place->second)) != sheet)
                place.reset();
        }
        const SheetSpace room = RoomFor(item, space);
        if (!place)
            place = room.FindPlace(item.box, k, previous);
        if (!place)
            place = room.FindPlace(item.box, space.SheetCount() - 1);
        if (!place && move)
            place = space.FindPlace(item.box, OpenSettlingSheet(space));
        if (!place) {
            end = std::max(end, FlowEnd { space.SheetCount(), BoxArea(item.box) });
            continue;
        }
        const AcGeVector3d shift(place->first - item.box.x0, place->second - item.box.y0, 0.0);
        if (move)
            MoveIds(item.ids, shift);
        previous = item.box.Shifted(shift.x, shift.y);
        space.Take(*previous);
        const int sheet = space.SheetOf(*previous);
        end = sheet > end.sheet ? FlowEnd { sheet, 0.0 } : end;
        if (sheet == end.sheet)
            end.area += BoxArea(*previous);
    }
    return end;
}

int CGLGZ_CapDraw::DetailKind(const CString& name) const
{
    // The quantity table groups the bars by diameter; so does the reader of the details.
    const auto mark = DetailMarkOf(name);
    if (!mark)
        return -1;
    for (INT_PTR i = 0; i < m_steelCodes.GetSize(); ++i) {
        const CHLGZ_SteelCode& record = m_steelCodes[i];
        if (record.nNumber == mark->first && (record.nPrimed != 0) == mark->second)
            return record.nDiameter;
    }
    return -1;
}

SheetSpace::Box CGLGZ_CapDraw::SheetStart(int k) const
{
    // A box of no size at the sheet's top left: every place on the sheet lies after it.
    const SheetSpace::Box area = SheetArea(m_ptsSheetOrigins[k]);
    const double top = area.y1 - SheetSpace::kMargin;
    return { area.x0, top, area.x0, top };
}

int CGLGZ_CapDraw::MostlyEmptySheet(const SheetSpace& space, const std::vector<Loose>& items) const
{
    // Per sheet: the area its items cover, the free height under its lowest item, whether it
    // holds items, and the highest and lowest marks of its bar details; the quantity table's sheet.
    const SheetSpace::Box room = SheetArea(AcGePoint3d::kOrigin);
    const double roomArea = BoxArea(room) - BoxArea(TitleTable(AcGePoint3d::kOrigin));
    const size_t sheets = static_cast<size_t>(space.SheetCount());
    std::vector<double> covered(sheets, 0.0);
    std::vector<double> freeUnder(sheets, room.Height());
    std::vector<bool> any(sheets, false);
    using Mark = std::pair<long, bool>;
    std::vector<std::optional<Mark>> highest(sheets);
    std::vector<std::optional<Mark>> lowest(sheets);
    std::optional<size_t> tableSheet;
    for (const Loose& item : items) {
        const size_t s = static_cast<size_t>(space.SheetOf(item.box));
        if (IsQuantityTable(item.name))
            tableSheet = s;
        covered[s] += BoxArea(item.box);
        freeUnder[s] = std::min(freeUnder[s], item.box.y0 - SheetArea(m_ptsSheetOrigins[static_cast<int>(s)]).y0);
        any[s] = true;
        if (const auto mark = DetailMarkOf(item.name)) {
            highest[s] = highest[s] ? std::max(*highest[s], *mark) : *mark;
            lowest[s] = lowest[s] ? std::min(*lowest[s], *mark) : *mark;
        }
    }
    // A sheet holding a detail whose mark is higher than one on a later sheet.
    auto outOfOrder = [&](size_t s) {
        for (size_t later = s + 1; later < sheets; ++later)
            if (highest[s] && lowest[later] && *lowest[later] < *highest[s])
                return true;
        return false;
    };
    // Any bar details on sheet s or a later one.
    auto detailsFrom = [&](size_t s) {
        return std::any_of(highest.begin() + static_cast<long>(s), highest.end(), [](const auto& m) { return m.has_value(); });
    };
    for (size_t s = 1; s < sheets; ++s) {
        const bool mostlyEmpty = covered[s] < kMostlyEmptyCover * roomArea || freeUnder[s] > kMostlyEmptyUnder * room.Height();
        const bool itemsAfter = std::find(any.begin() + static_cast<long>(s) + 1, any.end(), true) != any.end();
        // Details split between the first sheet and later ones read as one run from the second.
        const bool split = s == 1 && highest[0] && detailsFrom(1);
        // The quantity table closes the list of the bar details: on a sheet before the last of
        // them it flows on with them.
        const bool tableBefore = tableSheet == s && detailsFrom(s + 1);
        if ((mostlyEmpty && (itemsAfter || (s == 1 && highest[0]))) || split || outOfOrder(s) || tableBefore)
            return static_cast<int>(s);
    }
    return -1;
}

void CGLGZ_CapDraw::OrderForReading(const SheetSpace& space, std::vector<Loose>& items)
{
    std::stable_sort(items.begin(), items.end(), [&](const Loose& a, const Loose& b) {
        return std::tuple(space.SheetOf(a.box), -a.box.y1, a.box.x0) < std::tuple(space.SheetOf(b.box), -b.box.y1, b.box.x0);
    });
    // The other items (a quantity table, a series of sections) take the first free room; the
    // details follow them, a kind after another as their marks run.
    const auto details = std::stable_partition(items.begin(), items.end(), [](const Loose& item) { return !DetailMarkOf(item.name); });
    std::stable_sort(details, items.end(), MarkBefore);
}

void CGLGZ_CapDraw::EmptyLastSheet()
{
    SheetSpace space = SheetsWithTitleTables();
    const int last = space.SheetCount() - 1;
    if (last < 1)
        return;
    std::vector<Loose> items = CollectItems(space);
    OrderForReading(space, items);
    std::vector<Loose> movers;
    bool notesBefore = false;
    for (const DrawnItems::Item& item : m_drawnItems.Collect()) {
        SheetSpace::Box box;
        notesBefore = notesBefore || (IsNotes(item.name) && ExtentsOf(item.ids, box) && space.SheetOf(box) < last);
    }
    // The last bar detail before those of the last sheet, in the order of the marks.
    std::optional<SheetSpace::Box> lastDetail;
    for (const Loose& item : items) {
        if (space.SheetOf(item.box) == last) {
            movers.push_back(item);
            continue;
        }
        space.Take(item.box);
        if (DetailMarkOf(item.name))
            lastDetail = item.box;
    }
    // The set keeps its notes on the sheets before.
    if (!notesBefore)
        return;
    // Each in reading order at the first free place on the sheets before (a bar detail after the
    // details before it, or where none follows them before the last sheet, in any free room of
    // their own sheet: the marks keep their order from sheet to sheet, never going back to an
    // earlier one), with room round it for the labels of its neighbours to make way into, or
    // where they do not all find such room, with the gap any two items keep; or else the sheet
    // stays.
    auto shiftsWith = [&](double room) -> std::optional<std::vector<AcGeVector3d>> {
        SheetSpace free = space;
        std::optional<SheetSpace::Box> previous = lastDetail;
        std::vector<AcGeVector3d> shifts;
        for (const Loose& item : movers) {
            const SheetSpace::Box wide { item.box.x0 - room, item.box.y0 - room, item.box.x1 + room, item.box.y1 + room };
            const bool detail = DetailMarkOf(item.name).has_value();
            auto before = [&](const std::optional<std::pair<double, double>>& place) {
                return place && free.SheetOf(wide.MovedTo(place->first, place->second)) < last;
            };
            const SheetSpace room = RoomFor(item, free);
            auto place = detail && previous ? room.FindPlace(wide, room.SheetOf(*previous), previous) : room.FindPlace(wide, 0);
            if (!before(place) && detail && previous)
                place = free.FindPlace(wide, free.SheetOf(*previous));
            if (!before(place))
                return std::nullopt;
            shifts.emplace_back(place->first - wide.x0, place->second - wide.y0, 0.0);
            free.Take(wide.Shifted(shifts.back().x, shifts.back().y));
            if (detail)
                previous = item.box.Shifted(shifts.back().x, shifts.back().y);
        }
        return shifts;
    };
    auto shifts = shiftsWith(kEmptiedSheetRoom);
    if (!shifts)
        shifts = shiftsWith(0.0);
    if (!shifts)
        return;
    for (size_t i = 0; i < movers.size(); ++i)
        MoveIds(movers[i].ids, (*shifts)[i]);
    DropSheetsWithoutItems();
}

void CGLGZ_CapDraw::DropSheetsWithoutItems()
{
    for (;;) {
        SheetSpace space = SheetsWithTitleTables();
        const int last = space.SheetCount() - 1;
        if (last < 1)
            return;
        std::vector<AcDbObjectIdArray> notes;
        for (const DrawnItems::Item& item : m_drawnItems.Collect()) {
            SheetSpace::Box box;
            if (item.name.IsEmpty() || !ExtentsOf(item.ids, box) || space.SheetOf(box) != last)
                continue;
            if (!IsNotes(item.name))
                return;
            notes.push_back(item.ids);
        }
        for (const AcDbObjectIdArray& ids : notes)
            EraseIds(ids);
        m_ptsSheetOrigins.removeLast();
    }
}
