// The items on the sheets: the room inside each sheet's frame, and the place of every item that
// its own step would leave off its sheet, in the title table or over another item.
#include "CGLGZ_CapDraw.h"

#include "AcDbEntity.h"
#include "AcDbServices.h"
#include "AcGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <set>
#include <tuple>

namespace {

// The title block drawing stands 20 left of the sheet's origin: its inner border and its title
// table, from the sheet's origin.
constexpr double kInnerLeft = -5.0;
constexpr double kInnerBottom = -5.0;
constexpr double kInnerRight = 385.0;
constexpr double kInnerTop = 282.0;
constexpr double kTitleTableLeft = 165.0;
constexpr double kTitleTableTop = 25.0;

// The items drawn as one series, each named by the series and its number or letter.
const wchar_t* const kSeries[] = { L"截面", L"骨架大样" };

// A table and a column section set in free room keep this much clear of one another, more than the
// gap any two items keep: a quantity table's title 2.75 under a section's key row read as that
// section's, and a table's rules 2.5 beside a section's key row as that row's.
constexpr double kTableClearOfSections = 10.0;

} // namespace

bool CGLGZ_CapDraw::IsNotes(const CString& name) { return name.GetLength() > 0 && name[0] == L'注'; }

bool CGLGZ_CapDraw::IsQuantityTable(const CString& name) { return name == L"数量表"; }

bool CGLGZ_CapDraw::IsSizeTable(const CString& name) { return name == L"尺寸表"; }

bool CGLGZ_CapDraw::IsTable(const CString& name) { return IsQuantityTable(name) || IsSizeTable(name); }

const CGLGZ_CapDraw::Loose* CGLGZ_CapDraw::TableAmong(const std::vector<Loose>& items, bool (*isTable)(const CString&))
{
    const auto table = std::find_if(items.begin(), items.end(), [&](const Loose& item) { return isTable(item.name); });
    return table == items.end() ? nullptr : &*table;
}

bool CGLGZ_CapDraw::MarkBefore(const Loose& a, const Loose& b) { return *DetailMarkOf(a.name) < *DetailMarkOf(b.name); }

std::optional<std::pair<long, bool>> CGLGZ_CapDraw::DetailMarkOf(const CString& name)
{
    static const CString kDetail = L"大样";
    if (name.Find(kDetail) != 0 || name.GetLength() <= kDetail.GetLength())
        return std::nullopt;
    const wchar_t* mark = name.GetString() + kDetail.GetLength();
    if (!std::iswdigit(static_cast<wint_t>(*mark)))
        return std::nullopt;
    return std::pair(std::wcstol(mark, nullptr, 10), std::wcschr(mark, L'\'') != nullptr);
}


CString CGLGZ_CapDraw::SeriesOf(const CString& name)
{
    for (const wchar_t* series : kSeries)
        if (name.Find(series) == 0)
            return series;
    return {};
}

SheetSpace::Box CGLGZ_CapDraw::SheetArea(const AcGePoint3d& sheet)
{
    return { sheet.x + kInnerLeft, sheet.y + kInnerBottom, sheet.x + kInnerRight, sheet.y + kInnerTop };
}

SheetSpace::Box CGLGZ_CapDraw::TitleTable(const AcGePoint3d& sheet)
{
    return { sheet.x + kTitleTableLeft, sheet.y + kInnerBottom, sheet.x + kInnerRight, sheet.y + kTitleTableTop };
}

bool CGLGZ_CapDraw::ExtentsOf(const AcDbObjectIdArray& ids, SheetSpace::Box& box)
{
    bool any = false;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (ids[i].isNull() || ids[i].isErased() || acdbOpenAcDbEntity(entity, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents e;
        if (entity->getGeomExtents(e) == Acad::eOk) {
            const SheetSpace::Box b { e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y };
            box = any ? box.Joined(b) : b;
            any = true;
        }
        entity->close();
    }
    return any;
}

void CGLGZ_CapDraw::MoveIds(const AcDbObjectIdArray& ids, const AcGeVector3d& shift)
{
    const AcGeMatrix3d move = AcGeMatrix3d::translation(shift);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->transformBy(move);
        entity->close();
    }
}

SheetSpace CGLGZ_CapDraw::SheetsWithTitleTables() const
{
    SheetSpace space;
    for (int i = 0; i < m_ptsSheetOrigins.length(); ++i) {
        space.AddSheet(SheetArea(m_ptsSheetOrigins[i]));
        space.Take(TitleTable(m_ptsSheetOrigins[i]));
    }
    return space;
}

std::vector<CGLGZ_CapDraw::Loose> CGLGZ_CapDraw::CollectItems(SheetSpace& space) const
{
    // The notes keep their places by the title block.
    std::vector<Loose> items;
    for (const DrawnItems::Item& item : m_drawnItems.Collect()) {
        SheetSpace::Box box;
        if (item.name.IsEmpty() || !ExtentsOf(item.ids, box))
            continue;
        if (IsNotes(item.name))
            space.Take(box);
        else
            items.push_back({ item.ids, box, item.name });
    }
    return items;
}

void CGLGZ_CapDraw::SettleItems()
{
    if (m_ptsSheetOrigins.isEmpty())
        return;
    SheetSpace space = SheetsWithTitleTables();
    const std::vector<Loose> items = CollectItems(space);
    const bool tableOnASheet = QuantityTableDrawnOnASheet();
    const std::vector<Loose> movers = KeepItemsInPlace(space, items);
    PlaceMovedItems(space, movers);
    MergeSparseSheets();
    SeriesOntoSheetsBefore();
    BalanceSheets();
    EmptyLastSheet();
    TablesAtTheirPlacesWithDetailsRound(tableOnASheet);
    SizeTableBesideQuantityTable();
}

void CGLGZ_CapDraw::TablesAtTheirPlacesWithDetailsRound(bool tableOnASheet)
{
    // The tables take their places over the last sheet's details, which are then set round
    // them, where the details then stand no more crowded than set round the tables where the
    // settling put them, the counts ranked in turn: details on a table first, then pairs out of
    // mark order, then pairs nearer than a run's gap (the sample at 1:50 had the size table beside
    // the quantity table crowd its last sheet's details to the gap of any two items).
    SheetSpace space = SheetsWithTitleTables();
    const std::vector<Loose> before = CollectItems(space);
    QuantityTableAtItsPlace(tableOnASheet);
    SizeTableLeftOfQuantityTable();
    SetDetailsInMarkOrder();
    const std::tuple<int, int, int> placed = CrowdedDetails();
    SheetSpace now = SheetsWithTitleTables();
    const std::vector<Loose> tablesPlaced = CollectItems(now);
    ItemsBack(before);
    SetDetailsInMarkOrder();
    if (placed <= CrowdedDetails())
        ItemsBack(tablesPlaced);
}

std::tuple<int, int, int> CGLGZ_CapDraw::CrowdedDetails() const
{
    // The details standing on a table, the pairs of details of a sheet where the higher mark
    // reads first (over the lower one, or left of it with its top no lower), and the pairs of
    // details of a sheet less than the clear gap of a run apart.
    SheetSpace space = SheetsWithTitleTables();
    const std::vector<Loose> items = CollectItems(space);
    std::tuple<int, int, int> crowded { 0, 0, 0 };
    for (const Loose& detail : items) {
        const auto mark = DetailMarkOf(detail.name);
        if (!mark)
            continue;
        for (const Loose& other : items) {
            if (IsTable(other.name) && detail.box.Overlaps(other.box, 0.0))
                ++std::get<0>(crowded);
            const auto otherMark = DetailMarkOf(other.name);
            if (!otherMark || space.SheetOf(other.box) != space.SheetOf(detail.box))
                continue;
            if (*mark < *otherMark && space.After(detail.box, other.box))
                ++std::get<1>(crowded);
            if (&other < &detail && detail.box.Overlaps(other.box, kDetailGap))
                ++std::get<2>(crowded);
        }
    }
    return crowded;
}

void CGLGZ_CapDraw::ItemsBack(const std::vector<Loose>& before)
{
    SheetSpace space = SheetsWithTitleTables();
    for (const Loose& item : CollectItems(space)) {
        const auto was = std::find_if(before.begin(), before.end(), [&](const Loose& b) { return b.ids == item.ids; });
        if (was != before.end())
            MoveIds(item.ids, AcGeVector3d(was->box.x0 - item.box.x0, was->box.y0 - item.box.y0, 0.0));
    }
}

void CGLGZ_CapDraw::MergeSparseSheets()
{
    // A sheet whose items fit into the free room of the sheet before it moves there and its
    // notes go: the items as they stand together, or else one after another in reading order.
    // Where the sheet before has no notes (a whole drawing's first sheet), the notes go up with
    // the items to the same place there, so that the set keeps them. The sheets after it move up
    // one place with their notes (a long bar list shifts the third sheet's), and the last sheet
    // goes.
    for (int k = 1; k < m_ptsSheetOrigins.length();) {
        SheetSpace space = SheetsWithTitleTables();
        std::vector<Placed> placed;
        bool notesBefore = false;
        for (const DrawnItems::Item& item : m_drawnItems.Collect()) {
            SheetSpace::Box box;
            if (item.name.IsEmpty() || !ExtentsOf(item.ids, box))
                continue;
            const int sheet = space.SheetOf(box);
            const bool notes = IsNotes(item.name);
            placed.push_back({ item.ids, box, sheet, notes, AcGeVector3d() });
            notesBefore = notesBefore || (notes && sheet == k - 1);
            if (sheet != k)
                space.Take(box);
        }
        const AcGeVector3d up(0.0, kSheetPitch, 0.0);
        if (!notesBefore && !NotesGoUp(space, k, placed)) {
            ++k;
            continue;
        }
        if (!ShiftsOntoSheetBefore(space, k, placed)) {
            ++k;
            continue;
        }
        for (const Placed& item : placed) {
            if (item.sheet == k && item.notes)
                notesBefore ? EraseIds(item.ids) : MoveIds(item.ids, up);
            else if (item.sheet == k)
                MoveIds(item.ids, item.shift);
            else if (item.sheet > k)
                MoveIds(item.ids, up);
        }
        m_ptsSheetOrigins.removeLast();
    }
}

// The notes of sheet k, moved one sheet up, must find their place free on the sheet before;
// they then keep it while the items find theirs.
bool CGLGZ_CapDraw::NotesGoUp(SheetSpace& space, int k, const std::vector<Placed>& placed)
{
    for (const Placed& item : placed) {
        if (item.sheet != k || !item.notes)
            continue;
        const SheetSpace::Box moved = item.box.Shifted(0.0, kSheetPitch);
        if (!space.Fits(moved))
            return false;
        space.Take(moved);
    }
    return true;
}

bool CGLGZ_CapDraw::ShiftsOntoSheetBefore(const SheetSpace& space, int k, std::vector<Placed>& placed)
{
    std::vector<Placed*> movers;
    std::optional<SheetSpace::Box> block;
    for (Placed& item : placed) {
        if (item.sheet != k || item.notes)
            continue;
        movers.push_back(&item);
        block = block ? block->Joined(item.box) : item.box;
    }
    if (!block)
        return true;
    // The shift that sets a box in the room of the sheet before, after the box given.
    auto onSheetBefore = [&](const SheetSpace& room, const SheetSpace::Box& box,
                             const std::optional<SheetSpace::Box>& after) -> std::optional<AcGeVector3d> {
        const auto place = room.FindPlace(box, k - 1, after);
        if (!place || room.SheetOf(box.MovedTo(place->first, place->second)) != k - 1)
            return std::nullopt;
        return AcGeVector3d(place->first - box.x0, place->second - box.y0, 0.0);
    };
    // Together, as they stand.
    if (const auto shift = onSheetBefore(space, *block, std::nullopt)) {
        for (Placed* item : movers)
            item->shift = *shift;
        return true;
    }
    // One after another in reading order: top down, left to right.
    std::stable_sort(movers.begin(), movers.end(), [](const Placed* a, const Placed* b) {
        return std::tuple(-a->box.y1, a->box.x0) < std::tuple(-b->box.y1, b->box.x0);
    });
    SheetSpace room = space;
    std::optional<SheetSpace::Box> previous;
    for (Placed* item : movers) {
        const auto shift = onSheetBefore(room, item->box, previous);
        if (!shift)
            return false;
        item->shift = *shift;
        previous = item->box.Shifted(shift->x, shift->y);
        room.Take(*previous);
    }
    return true;
}

void CGLGZ_CapDraw::EraseIds(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->erase();
        entity->close();
    }
}

std::vector<CGLGZ_CapDraw::Loose> CGLGZ_CapDraw::KeepItemsInPlace(SheetSpace& space, const std::vector<Loose>& items)
{
    // In reading order of the places their steps gave them: sheet by sheet, top down, left to
    // right. An item stays where it fits, or drops straight down its column to the first place
    // where it does; the others move, in the order they were drawn. Tops less than half a unit
    // apart stand in one row, read from the left: a skewed cap's elevation, level with the first
    // column section beside it, keeps its place at the sheet's top rather than drop under it.
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto key = [&](size_t i) {
        const SheetSpace::Box& b = items[i].box;
        return std::tuple(space.SheetOf(b), -b.y1, b.x0);
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    // A row runs from its highest top down to half a unit under it, on one sheet.
    for (size_t first = 0; first < order.size();) {
        size_t end = first + 1;
        while (end < order.size() && space.SheetOf(items[order[end]].box) == space.SheetOf(items[order[first]].box)
            && items[order[first]].box.y1 - items[order[end]].box.y1 < 0.5)
            ++end;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(first), order.begin() + static_cast<std::ptrdiff_t>(end),
            [&](size_t a, size_t b) { return items[a].box.x0 < items[b].box.x0; });
        first = end;
    }
    std::vector<bool> moves(items.size(), false);
    std::set<CString> brokenSeries;
    for (const size_t i : order) {
        const Loose& item = items[i];
        // A series (the column sections, the skeleton details) reads in order: once one of it
        // moves, those after it follow it.
        const CString series = SeriesOf(item.name);
        if (!series.IsEmpty() && brokenSeries.count(series) != 0) {
            moves[i] = true;
            continue;
        }
        if (space.Fits(item.box)) {
            space.Take(item.box);
            continue;
        }
        if (const auto drop = space.FindDrop(item.box)) {
            const AcGeVector3d shift(0.0, -*drop, 0.0);
            MoveIds(item.ids, shift);
            space.Take({ item.box.x0, item.box.y0 - *drop, item.box.x1, item.box.y1 - *drop });
            continue;
        }
        moves[i] = true;
        if (!series.IsEmpty())
            brokenSeries.insert(series);
    }
    std::vector<Loose> movers;
    for (size_t i = 0; i < items.size(); ++i)
        if (moves[i])
            movers.push_back(items[i]);
    return movers;
}

void CGLGZ_CapDraw::PlaceMovedItems(SheetSpace& space, const std::vector<Loose>& movers)
{
    // Each item moved follows the one moved before it in reading order, unless its own place
    // comes after that one already (the one before went back to an earlier sheet): it then
    // looks on from its own row. Where nothing follows it on the sheets, it takes any free
    // place before a new sheet is opened for it.
    // A bar detail follows only a bar detail: it reads among the details before it in mark
    // order, not after a view or table moved to a later sheet.
    std::optional<SheetSpace::Box> previous;
    bool previousDetail = false;
    for (const Loose& item : movers) {
        const int own = space.SheetOf(item.box);
        const bool followed = previous && !space.After(item.box, *previous) && (previousDetail || !DetailMarkOf(item.name));
        const SheetSpace room = RoomFor(item, space);
        auto place = room.FindPlace(item.box, own, followed ? previous : std::nullopt);
        if (!place)
            place = room.FindPlace(item.box, 0);
        const bool fitsASheet = item.box.Width() + 2.0 * SheetSpace::kMargin <= kInnerRight - kInnerLeft
            && item.box.Height() + 2.0 * SheetSpace::kMargin <= kInnerTop - kInnerBottom;
        if (!place && fitsASheet)
            place = space.FindPlace(item.box, OpenSettlingSheet(space));
        if (!place) {
            space.Take(item.box);
            continue;
        }
        const AcGeVector3d shift(place->first - item.box.x0, place->second - item.box.y0, 0.0);
        MoveIds(item.ids, shift);
        const SheetSpace::Box moved = item.box.Shifted(shift.x, shift.y);
        space.Take(moved);
        previous = moved;
        previousDetail = DetailMarkOf(item.name).has_value();
    }
}

int CGLGZ_CapDraw::OpenSettlingSheet(SheetSpace& space)
{
    // A new sheet, with its notes, for what has no room on the others.
    const int first = m_ptsSheetOrigins.length();
    const AcGePoint3d origin = NextViewOrigin();
    space.AddSheet(SheetArea(origin));
    space.Take(TitleTable(origin));
    SheetSpace::Box notes;
    if (ExtentsOf(DrawNotesFrom(first), notes))
        space.Take(notes);
    return first;
}

SheetSpace CGLGZ_CapDraw::RoomFor(const Loose& item, const SheetSpace& space) const
{
    auto isSection = [](const CString& name) { return SeriesOf(name) == kSeries[0]; };
    const bool table = IsTable(item.name);
    if (!table && !isSection(item.name))
        return space;
    // A table keeps clear of the sections, a section of the tables.
    SheetSpace room = space;
    SheetSpace drawn = SheetsWithTitleTables();
    for (const Loose& other : CollectItems(drawn))
        if (table ? isSection(other.name) : IsTable(other.name))
            room.Take(other.box.Grown(kTableClearOfSections - SheetSpace::kGap));
    return room;
}
