// A skeleton detail's bar marks noted with their cages, and the room a label may slide in.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "ChainText.h"

#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <map>
#include <vector>

namespace label_spread {

namespace {

// A skeleton cage less tall than this many of its texts' heights is small for them (at 1:100 and
// 1:150, not at 1:50).
constexpr double kSmallCage = 8.0;

} // namespace

bool IsBarMark(const std::wstring& text) { return text.size() > 1 && text[0] == L'N' && std::iswdigit(text[1]); }

bool IsSkeletonDetail(const DrawnItems::Item& item)
{
    return std::wstring(item.name.GetString()).rfind(L"骨架大样", 0) == 0;
}

SheetSpace::Box ExtentsOf(const std::vector<Quad>& boxes)
{
    const AcGePoint3d& first = boxes.front()[0];
    SheetSpace::Box extents { first.x, first.y, first.x, first.y };
    for (const Quad& box : boxes)
        for (const AcGePoint3d& corner : box)
            extents = extents.Joined({ corner.x, corner.y, corner.x, corner.y });
    return extents;
}

namespace {

// The extents of each skeleton detail's bars, by the detail's item.
std::map<int, SheetSpace::Box> CageExtents(const std::vector<DrawnItems::Item>& items)
{
    std::map<int, SheetSpace::Box> bars;
    for (size_t k = 0; k < items.size(); ++k)
        for (const AcDbObjectId& id : items[k].ids) {
            AcDbEntity* e = nullptr;
            if (!IsSkeletonDetail(items[k]) || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
                continue;
            std::vector<Segment> pieces;
            AddBarSegments(e, pieces);
            e->close();
            for (const Segment& s : pieces) {
                const SheetSpace::Box piece { std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x),
                    std::max(s.a.y, s.b.y) };
                const auto [it, added] = bars.emplace(static_cast<int>(k), piece);
                if (!added)
                    it->second = it->second.Joined(piece);
            }
        }
    return bars;
}

} // namespace

bool SmallFor(const SheetSpace::Box& cage, const Label& label)
{
    const Quad& q = label.boxes.front();
    return cage.Height() < kSmallCage * q[0].distanceTo(q[3]);
}

double BesideItsCage(const Label& label)
{
    const Quad& q = label.boxes.front();
    return q[0].distanceTo(q[3]) + LabelPlacer::Clearance(q);
}

SheetSpace::Box PastTheEndsReaching(const Label& label, double reach)
{
    const double beside = BesideItsCage(label);
    const SheetSpace::Box& cage = *label.pastCage;
    return { cage.x0 - reach, cage.y0 - beside, cage.x1 + reach, cage.y1 + beside };
}

SheetSpace::Box ByTheEnds(const Label& label)
{
    return PastTheEndsReaching(label, Length(label.boxes.front()));
}

bool PastTheEndsOfASmallCage(const Label& label)
{
    if (!SmallFor(*label.pastCage, label))
        return false;
    const SheetSpace::Box own = ExtentsOf(label.boxes), room = ByTheEnds(label);
    return own.x0 < room.x0 - kSameLine || own.y0 < room.y0 - kSameLine || own.x1 > room.x1 + kSameLine
        || own.y1 > room.y1 + kSameLine;
}

void NoteMarksInTheirCages(std::vector<Label>& labels, const std::vector<DrawnItems::Item>& items)
{
    const ItemPlacers itemOf(items);
    const std::map<int, SheetSpace::Box> bars = CageExtents(items);
    for (Label& label : labels) {
        if (label.dimension.isNull() || label.boxes.empty())
            continue;
        const auto cage = bars.find(itemOf.ItemOf(label.dimension));
        const SheetSpace::Box own = ExtentsOf(label.boxes);
        if (cage != bars.end() && cage->second.Height() < kSmallCage * own.Height()
            && (own.y0 >= cage->second.y1 || own.y1 <= cage->second.y0))
            label.rowsCage = cage->second;
    }
    for (Label& label : labels) {
        if (!IsBarMark(label.text) || label.moved.empty() || label.boxes.empty())
            continue;
        const auto cage = bars.find(itemOf.ItemOf(label.moved.front()));
        const Quad& q = label.boxes.front();
        const AcGePoint3d middle = LabelPlacer::Middle(q);
        // A mark written under the bottom bar or over the top one (a plate bar's) is the cage's as
        // much as one written between its bars: it stands among the rows' texts there.
        const double beside = BesideItsCage(label);
        // Past the ends, only a mark written at the cage's level is the cage's: one under or over
        // it there (by a sloping end's bar) brought into the room by the ends went further out,
        // that room reaching past the sloping end's corner (at 1:150 "N5" and "N17").
        if (cage == bars.end() || middle.y < cage->second.y0 - beside || middle.y > cage->second.y1 + beside)
            continue;
        if (middle.x < cage->second.x0 || middle.x > cage->second.x1) {
            label.pastCage = cage->second;
            continue;
        }
        label.cage = cage->second;
        label.drawn = label.boxes;
    }
}

std::pair<double, double> WithinRoom(const Label& label, const AcGeVector3d& direction, double least, double most)
{
    if (!label.room || label.boxes.empty())
        return { least, most };
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const SheetSpace::Box& room = *label.room;
    auto limit = [&](double lo, double hi, double roomLo, double roomHi, double d) {
        if (std::abs(d) < 1e-9) {
            // Across the room's bounds no shift along this way brings it within them.
            if (lo < roomLo - kSameLine || hi > roomHi + kSameLine)
                least = HUGE_VAL, most = -HUGE_VAL;
            return;
        }
        const double p = (roomLo - lo) / d, q = (roomHi - hi) / d;
        least = std::max(least, std::min(p, q));
        most = std::min(most, std::max(p, q));
    };
    limit(own.x0, own.x1, room.x0, room.x1, direction.x);
    limit(own.y0, own.y1, room.y0, room.y1, direction.y);
    return { least, most };
}

double MiddleAlongX(const Label& label)
{
    const SheetSpace::Box box = ExtentsOf(label.boxes);
    return (box.x0 + box.x1) / 2.0;
}

namespace {

// How far a text of the plan's rows goes along x toward a neighbour in its row: to the
// neighbour's middle, or, where the neighbour's piece does not join its own (the other end's
// chain on the same line, the laid-out stirrups' row between the two written over the plan), to
// its own piece's end on that side. Bounded by the other chain, far off, the text of the right
// end chain's first piece at 1:150 went along its line past the mark circles over its piece, 13
// left of its line, where nothing it measures stands. The text at either end of a row goes toward
// its one neighbour no further than its own piece's end either: past the row's end it reads by
// its piece, over the neighbour's piece as the neighbour's (the skewed abutment's "12.4", wider
// than its piece, stood over the start of the "20X10" beside it).
double TowardItsNeighbour(const Label& label, const Label& neighbour)
{
    ChainText own, next;
    if (!ReadChainText(label.dimension, own) || !ReadChainText(neighbour.dimension, next))
        return MiddleAlongX(neighbour);
    const double ownLow = std::min(own.from, own.to), ownHigh = std::max(own.from, own.to);
    const double nextLow = std::min(next.from, next.to), nextHigh = std::max(next.from, next.to);
    const bool rowEnd = label.before == nullptr || label.after == nullptr;
    if (nextHigh < ownLow - kJoined || (rowEnd && nextLow < ownLow))
        return ownLow;
    if (nextLow > ownHigh + kJoined || (rowEnd && nextHigh > ownHigh))
        return ownHigh;
    return MiddleAlongX(neighbour);
}

// The range of shifts along the unit direction, within least and most, that keep a text of the
// plan's rows between its neighbours in the row: its middle goes no further than theirs, so that
// the row reads in the order of its pieces whichever of its texts moves. Moved one by one to
// clear what they stood on, the end chains' texts passed one another (the plan's "19X10" past
// "6.6" at 1:100 and 1:150, "10" past "10"), and traded back afterwards they stood off their
// pieces or on a line. A text already past a neighbour goes no further past it. (A skeleton
// detail's rows keep their moves as they were: held between their neighbours, their texts left
// the bar marks among the rows fewer places at 1:150.)
std::pair<double, double> BetweenItsNeighbours(const Label& label, const AcGeVector3d& direction, double least, double most)
{
    if (std::abs(direction.x) < 1e-9 || label.boxes.empty() || !label.keptInOrder)
        return { least, most };
    const double middle = MiddleAlongX(label);
    const double low = label.before != nullptr ? std::min(middle, TowardItsNeighbour(label, *label.before)) : -HUGE_VAL;
    const double high = label.after != nullptr ? std::max(middle, TowardItsNeighbour(label, *label.after)) : HUGE_VAL;
    const double p = (low - middle) / direction.x, q = (high - middle) / direction.x;
    return { std::max(least, std::min(p, q)), std::min(most, std::max(p, q)) };
}

} // namespace

std::pair<double, double> Room(
    const Label& label, const AcGeVector3d& direction, double least, double most, bool betweenNeighbours)
{
    const auto [low, high] = OffOtherItems(label, direction, least, most);
    const auto [within, withinHigh] = WithinRoom(label, direction, low, high);
    if (!betweenNeighbours)
        return { within, withinHigh };
    return BetweenItsNeighbours(label, direction, within, withinHigh);
}

} // namespace label_spread
