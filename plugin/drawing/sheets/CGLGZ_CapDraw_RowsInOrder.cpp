// A skeleton detail's or the plan's row read in the order of its pieces.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "ChainText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace label_spread {

namespace {

// Two texts of a row whose middles stand this close along it stand in either order.
constexpr double kSamePlaceInRow = 1e-3;

// Whether an item's dimensions are rows a checker reads in the order of their pieces: a
// skeleton detail's and the plan's.
bool HasRowsInOrder(const DrawnItems::Item& item)
{
    const std::wstring name = item.name.GetString();
    return name.rfind(L"骨架大样", 0) == 0 || name.rfind(L"平面", 0) == 0;
}

} // namespace

void FindRowNeighbours(std::vector<Label>& labels, const std::vector<DrawnItems::Item>& items)
{
    std::map<AcDbObjectId, size_t> itemOf;
    for (size_t k = 0; k < items.size(); ++k)
        if (HasRowsInOrder(items[k]))
            for (const AcDbObjectId& id : items[k].ids)
                itemOf.emplace(id, k);
    std::map<std::pair<size_t, long long>, std::vector<std::pair<double, Label*>>> rows;
    for (Label& label : labels) {
        const auto it = itemOf.find(label.dimension);
        ChainText t;
        if (label.dimension.isNull() || label.boxes.empty() || it == itemOf.end() || !ReadChainText(label.dimension, t))
            continue;
        rows[{ it->second, std::llround(t.line / kSameLine) }].emplace_back(t.from, &label);
    }
    for (auto& [key, row] : rows) {
        std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const bool plan = std::wstring(items[key.first].name.GetString()).rfind(L"平面", 0) == 0;
        for (size_t i = 0; i < row.size(); ++i) {
            row[i].second->before = i > 0 ? row[i - 1].second : nullptr;
            row[i].second->after = i + 1 < row.size() ? row[i + 1].second : nullptr;
            row[i].second->keptInOrder = plan;
        }
    }
}

namespace {

// Whether a label's boxes stand on no text nor line where they did not stand on one before.
bool NoWorseThan(const LabelPlacer& placer, const Label& label, const std::vector<Quad>& before)
{
    return (!placer.Overlaps(label.boxes) || placer.Overlaps(before))
        && (!placer.NearLine(label.boxes, label.owner) || placer.NearLine(before, label.owner));
}

// How far along x a row's text stands from its own piece (0 over it).
double FromItsPiece(const Label& label)
{
    ChainText t;
    if (!ReadChainText(label.dimension, t))
        return 0.0;
    const double middle = MiddleAlongX(label);
    return std::max({ std::min(t.from, t.to) - middle, middle - std::max(t.from, t.to), 0.0 });
}

// Whether the text of a row's end piece shorter than the text, moved, stands wholly past the
// row's end beyond that piece: too short to hold its text, the end piece is read by its text
// outside the row's end, as at 1:50 the plan's "6.6" stands left of its chain.
bool PastItsRowsEnd(const Label& moved)
{
    ChainText t;
    if (!ReadChainText(moved.dimension, t))
        return false;
    const SheetSpace::Box box = ExtentsOf(moved.boxes);
    if (std::fabs(t.to - t.from) >= box.x1 - box.x0)
        return false;
    return (moved.before == nullptr && box.x1 <= std::min(t.from, t.to))
        || (moved.after == nullptr && box.x0 >= std::max(t.from, t.to));
}

// Two texts of a row standing the other way round trade places along it: the text of the
// earlier piece goes to where the left end of the two stood, the other to where their right end
// stood, each on its own level, so that the two keep the room they took between them and the
// gap between them. Where either would then stand on a text or a line it did not stand on, or
// further from its own piece than it stood (a text over another piece reads as that piece's
// measure) but past its row's end as the end piece's text, they stay. Whether they traded. (The
// plan's "19X10", gone past "6.6" at 1:100 and 1:150 where the callouts over its piece left it no
// room, stayed there: "6.6" of the short end piece would stand further out past the row's start.)
bool TradePlaces(ItemPlacers& placers, Label& earlier, Label& later)
{
    const SheetSpace::Box a = ExtentsOf(earlier.boxes);
    const SheetSpace::Box b = ExtentsOf(later.boxes);
    const double left = std::min(a.x0, b.x0);
    const double right = std::max(a.x1, b.x1);
    const std::array<std::pair<Label*, double>, 2> moves { std::pair(&earlier, left - a.x0), std::pair(&later, right - b.x1) };
    for (const auto& [label, by] : moves)
        for (const Quad& box : label->boxes)
            placers.Of(*label).Vacate(box);
    bool clear = true;
    for (const auto& [label, by] : moves) {
        Label moved = *label;
        Shift(moved, AcGeVector3d(by, 0.0, 0.0));
        clear = clear && NoWorseThan(placers.Of(*label), moved, label->boxes)
            && (FromItsPiece(moved) <= FromItsPiece(*label) + 1e-6 || PastItsRowsEnd(moved));
    }
    for (const auto& [label, by] : moves) {
        if (clear) {
            Move(*label, AcGeVector3d(by, 0.0, 0.0));
            Shift(*label, AcGeVector3d(by, 0.0, 0.0));
        }
        for (const Quad& box : label->boxes)
            placers.Of(*label).Occupy(box);
    }
    return clear;
}

// The levels the texts of a label's row stand on (the bottoms of their boxes), each once, its
// own first, the others nearest first: a skeleton detail's crowded row has a second level over
// its first.
std::vector<double> LevelsOfItsRow(const Label& label)
{
    const Label* first = &label;
    while (first->before != nullptr)
        first = first->before;
    const double own = ExtentsOf(label.boxes).y0;
    std::vector<double> levels { own };
    for (const Label* l = first; l != nullptr; l = l->after) {
        if (l->boxes.empty() || OffItsLine(*l))
            continue;
        const double y = ExtentsOf(l->boxes).y0;
        if (std::none_of(levels.begin(), levels.end(), [&](double level) { return std::fabs(level - y) < kSameLine; }))
            levels.push_back(y);
    }
    std::sort(levels.begin() + 1, levels.end(),
        [&](double a, double b) { return std::fabs(a - own) < std::fabs(b - own); });
    return levels;
}

// Whether a row's text stands past a neighbour of its own in the row.
bool PastANeighbour(const Label& label)
{
    const double middle = MiddleAlongX(label);
    return (label.before != nullptr && MiddleAlongX(*label.before) > middle + kSamePlaceInRow)
        || (label.after != nullptr && MiddleAlongX(*label.after) < middle - kSamePlaceInRow);
}

// The shift that sets a skeleton detail's row text, gone off its piece past a neighbour, over its
// piece between its neighbours, on one of its row's levels, clear of every text and line and
// nearest the middle of its piece; none where no such place is clear. (Moved one by one, a
// crowded row's "2X60", whose piece a centre line halves, went past "X1 30" to the row's start;
// the trade would set it on the centre line or "X1", while the row's second level has room for
// it beside the centre line, over its piece.)
std::optional<AcGeVector3d> AmongItsNeighbours(const LabelPlacer& placer, const Label& label)
{
    ChainText t;
    if (!ReadChainText(label.dimension, t))
        return std::nullopt;
    const double middle = MiddleAlongX(label);
    double low = std::min(t.from, t.to), high = std::max(t.from, t.to);
    if (label.before != nullptr)
        low = std::max(low, MiddleAlongX(*label.before) + kSamePlaceInRow);
    if (label.after != nullptr)
        high = std::min(high, MiddleAlongX(*label.after) - kSamePlaceInRow);
    if (low >= high)
        return std::nullopt;
    const double at = (std::min(t.from, t.to) + std::max(t.from, t.to)) / 2.0;
    const double to = std::clamp(at, low, high);
    std::optional<AcGeVector3d> best;
    for (const double level : LevelsOfItsRow(label)) {
        const AcGeVector3d by(to - middle, level - ExtentsOf(label.boxes).y0, 0.0);
        Label moved = label;
        Shift(moved, by);
        const auto [least, most] = Room(moved, AcGeVector3d::kXAxis, low - to, high - to, false);
        const auto shift
            = placer.FreeShift(moved.boxes, AcGeVector3d::kXAxis, least, most, label.owner, !label.clearAlongDrawnLines);
        if (shift && (!best || std::fabs(by.x + *shift - (at - middle)) < std::fabs(best->x - (at - middle)) - 1e-6))
            best = by + AcGeVector3d(*shift, 0.0, 0.0);
    }
    return best;
}

// The range of shifts along x that keep a row's text at its piece and past the neighbour beyond
// it, that way along the row (-1 towards the row's start, 1 towards its end): its middle over
// its piece, or for the row's first or last text its box reaching its piece.
std::pair<double, double> AtItsPiece(const Label& label, int way)
{
    ChainText t;
    if (!ReadChainText(label.dimension, t))
        return { 0.0, 0.0 };
    const SheetSpace::Box box = ExtentsOf(label.boxes);
    const double middle = (box.x0 + box.x1) / 2.0;
    const Label* beyond = way < 0 ? label.before : label.after;
    if (way < 0) {
        const double least = beyond == nullptr ? std::min(t.from, t.to) - box.x1 : std::min(t.from, t.to) - middle;
        return { beyond == nullptr ? least : std::max(least, MiddleAlongX(*beyond) + kSamePlaceInRow - middle), 0.0 };
    }
    const double most = beyond == nullptr ? std::max(t.from, t.to) - box.x0 : std::max(t.from, t.to) - middle;
    return { 0.0, beyond == nullptr ? most : std::min(most, MiddleAlongX(*beyond) - kSamePlaceInRow - middle) };
}

// A row's text that finds no place among its neighbours finds one with a neighbour on its level
// pushed along the row away from it, that neighbour staying at its piece and clear of every text
// and line ("X1", a little out past the row's start, leaves "2X30" of five supports room over
// its piece beside the centre line halving it). Whether the two moved.
bool AmongItsNeighboursPushingOne(LabelPlacer& placer, Label& label, Label& neighbour, int way)
{
    for (const Quad& box : neighbour.boxes)
        placer.Vacate(box);
    std::optional<AcGeVector3d> by = AmongItsNeighbours(placer, label);
    std::optional<double> push;
    if (by) {
        Label moved = label;
        Shift(moved, *by);
        const SheetSpace::Box a = ExtentsOf(moved.boxes), b = ExtentsOf(neighbour.boxes);
        const double apart = std::max(LabelPlacer::Clearance(moved.boxes.front()),
                                 LabelPlacer::Clearance(neighbour.boxes.front()))
            + LabelPlacer::kRoundingMargin;
        const double need = way < 0 ? a.x0 - apart - b.x1 : a.x1 + apart - b.x0;
        const auto [least, most] = AtItsPiece(neighbour, way);
        const auto [low, high]
            = Room(neighbour, AcGeVector3d::kXAxis, way < 0 ? least : need, way < 0 ? need : most, false);
        if (std::fabs(a.y0 - b.y0) < kSameLine && (way < 0 ? need < 0.0 : need > 0.0)) {
            for (const Quad& box : moved.boxes)
                placer.Occupy(box);
            push = placer.FreeShift(
                neighbour.boxes, AcGeVector3d::kXAxis, low, high, neighbour.owner, !neighbour.clearAlongDrawnLines);
            for (const Quad& box : moved.boxes)
                placer.Vacate(box);
        }
    }
    if (push) {
        MoveBy(neighbour, AcGeVector3d(*push, 0.0, 0.0));
        MoveBy(label, by);
    }
    for (const Quad& box : neighbour.boxes)
        placer.Occupy(box);
    return push.has_value();
}

} // namespace

void SetAmongItsNeighbours(ItemPlacers& placers, Label& label)
{
    if (label.keptInOrder || label.boxes.empty() || OffItsLine(label) || FromItsPiece(label) <= 0.0
        || !PastANeighbour(label))
        return;
    LabelPlacer& placer = placers.Of(label);
    for (const Quad& box : label.boxes)
        placer.Vacate(box);
    if (!MoveBy(label, AmongItsNeighbours(placer, label)))
        (label.before != nullptr && AmongItsNeighboursPushingOne(placer, label, *label.before, -1))
            || (label.after != nullptr && AmongItsNeighboursPushingOne(placer, label, *label.after, 1));
    for (const Quad& box : label.boxes)
        placer.Occupy(box);
}

void PutRowsInOrder(std::vector<Label>& labels, ItemPlacers& placers)
{
    for (Label& first : labels) {
        if (first.before != nullptr || first.after == nullptr)
            continue;
        size_t texts = 1;
        for (const Label* l = &first; l->after != nullptr; l = l->after)
            ++texts;
        // As many rounds as the row has texts put any order right.
        bool traded = true;
        for (size_t round = 0; traded && round < texts; ++round) {
            traded = false;
            for (Label* l = &first; l->after != nullptr; l = l->after)
                if (MiddleAlongX(*l->after) < MiddleAlongX(*l) - kSamePlaceInRow && TradePlaces(placers, *l, *l->after))
                    traded = true;
        }
    }
}

} // namespace label_spread
