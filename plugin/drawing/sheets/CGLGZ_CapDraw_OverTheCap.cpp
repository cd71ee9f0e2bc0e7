// Texts over the cap in the elevation: the end parts' stirrup heights kept off the cage.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "DrawingConstants.h"

#include "AcDbAlignedDimension.h"
#include "AcDbDimension.h"
#include "AcDbExtents.h"
#include "AcDbLine.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace label_spread {

void VisitElevation(const std::vector<DrawnItems::Item>& items, const std::function<void(AcDbObjectId, AcDbEntity*)>& visit)
{
    for (const DrawnItems::Item& item : items) {
        if (std::wstring(item.name.GetString()) != L"立面")
            continue;
        for (const AcDbObjectId& id : item.ids) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
                continue;
            visit(id, e);
            e->close();
        }
    }
}

namespace {

// Whether a line lies under one of the titles, as its underline does: across the title's width,
// within a few units under its foot.
bool UnderATitle(const AcDbEntity* e, const std::vector<AcDbExtents>& titles)
{
    AcDbExtents box;
    if (AcDbLine::cast(e) == nullptr || e->getGeomExtents(box) != Acad::eOk)
        return false;
    constexpr double kUnderlineDepth = 3.0;
    return std::any_of(titles.begin(), titles.end(), [&](const AcDbExtents& title) {
        return box.minPoint().x < title.maxPoint().x && box.maxPoint().x > title.minPoint().x
            && box.maxPoint().y <= title.minPoint().y && box.minPoint().y >= title.minPoint().y - kUnderlineDepth;
    });
}

} // namespace

Cage ReadCage(const std::vector<DrawnItems::Item>& items, double titleHeight)
{
    std::vector<AcDbExtents> titles;
    VisitElevation(items, [&](AcDbObjectId, AcDbEntity* e) {
        AcDbExtents box;
        if (IsTitle(e, titleHeight) && e->getGeomExtents(box) == Acad::eOk)
            titles.push_back(box);
    });
    Cage cage;
    VisitElevation(items, [&](AcDbObjectId, AcDbEntity* e) {
        if (OnLayer(e, L"04-钢筋"))
            AddLinePieces(e, cage.bars);
        if (OnLayer(e, L"04-钢筋") || OnLayer(e, L"02-结构"))
            AddLinePieces(e, cage.lines);
        if (OnLayer(e, L"02-结构") && !UnderATitle(e, titles))
            AddLinePieces(e, cage.outline);
    });
    return cage;
}

namespace {

// Where a dimension's two measured points stand along its text's direction.
std::optional<std::pair<double, double>> MeasuredAlong(const Label& label)
{
    AcDbAlignedDimension* dimension = nullptr;
    if (acdbOpenObject(dimension, label.dimension, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const double a = dimension->xLine1Point().asVector().dotProduct(label.direction);
    const double b = dimension->xLine2Point().asVector().dotProduct(label.direction);
    dimension->close();
    return std::pair(a, b);
}

// How far a dimension's text may go along its line: out past either end of the dimension line
// by no more than two of its box's heights, where it still reads as that line's, and not past
// the reach of the bars across it (under a flat bottom it would stand among the dimension rows
// under the view, reading as one of theirs).
void ReachPastEnds(Label& label, const std::vector<Segment>& bars)
{
    const auto measured = MeasuredAlong(label);
    if (!measured)
        return;
    const auto [a, b] = *measured;
    const double middle = LabelPlacer::Middle(label.boxes.front()).asVector().dotProduct(label.direction);
    const double half = Length(label.boxes.front()) / 2.0;
    const double past = half + 2.0 * kDimensionTextBox;
    double lo = HUGE_VAL;
    double hi = -HUGE_VAL;
    for (const Segment& bar : bars)
        for (const AcGePoint3d& p : { bar.a, bar.b }) {
            lo = std::min(lo, p.asVector().dotProduct(label.direction));
            hi = std::max(hi, p.asVector().dotProduct(label.direction));
        }
    label.least = std::min(0.0, std::max(std::min(a, b) - past, lo + half) - middle);
    label.most = std::max(0.0, std::min(std::max(a, b) + past, hi - half) - middle);
}

// Where no place within the bars' reach keeps a height's text clear of the cage (its line runs
// from the lowest bar to the highest, as at the foot of a sloping end part), it goes on past an
// end of its line, out of the cage: no further than its clearance and one text height beyond the
// outline there (the nearest of the concrete's lines its line meets on that side), where it still
// reads as its line's rather than as one of the rows round the view. Beside the cage, where its
// line meets no outline, it stays within the stretch its dimension measures. Out past the
// outermost of those lines instead, where the nearest is one inside the concrete (the foot of an
// L cap's upstand).
void ReachPastTheOutline(Label& label, const std::vector<Segment>& outline, bool outermost = false)
{
    const auto measured = MeasuredAlong(label);
    if (!measured)
        return;
    const auto [a, b] = *measured;
    const AcGeVector3d d = label.direction;
    const Quad& q = label.boxes.front();
    const AcGePoint3d m = LabelPlacer::Middle(q);
    const AcGeVector3d n(-d.y, d.x, 0.0);
    double below = -HUGE_VAL;
    double above = HUGE_VAL;
    for (const Segment& piece : outline) {
        const double sa = (piece.a - m).dotProduct(n);
        const double sb = (piece.b - m).dotProduct(n);
        if ((sa > 0.0 && sb > 0.0) || (sa < 0.0 && sb < 0.0) || std::fabs(sa - sb) < 1e-9)
            continue;
        const double t = (piece.a + (piece.b - piece.a) * (sa / (sa - sb))).asVector().dotProduct(d);
        if (t < (a + b) / 2.0)
            below = !outermost || !std::isfinite(below) ? std::max(below, t) : std::min(below, t);
        else
            above = !outermost || !std::isfinite(above) ? std::min(above, t) : std::max(above, t);
    }
    const double middle = m.asVector().dotProduct(d);
    const double half = Length(q) / 2.0;
    const double past = half + LabelPlacer::Clearance(q) + q[0].distanceTo(q[3]);
    label.least = std::min(0.0, (std::isfinite(below) ? below - past : std::min(a, b) + half) - middle);
    label.most = std::max(0.0, (std::isfinite(above) ? above + past : std::max(a, b) - half) - middle);
}

// A dimension's line between the points it measures.
std::optional<Segment> DimensionLineOf(AcDbObjectId id)
{
    AcDbAlignedDimension* dimension = nullptr;
    if (acdbOpenObject(dimension, id, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const AcGePoint3d a = dimension->xLine1Point();
    const AcGePoint3d b = dimension->xLine2Point();
    const AcGePoint3d onLine = dimension->dimLinePoint();
    dimension->close();
    if (a.isEqualTo(b))
        return std::nullopt;
    const AcGeVector3d d = (b - a).normal();
    return Segment { onLine + d * (a - onLine).dotProduct(d), onLine + d * (b - onLine).dotProduct(d) };
}

// Where a dimension's leader leaves its line for a text moved off it: the middle of its line.
std::optional<AcGePoint3d> LeaderFoot(AcDbObjectId id)
{
    const std::optional<Segment> line = DimensionLineOf(id);
    if (!line)
        return std::nullopt;
    return line->a + (line->b - line->a) / 2.0;
}

// Whether two pieces come within the gap of each other.
bool PiecesNear(const Segment& s, const Segment& t, double gap)
{
    return PiecesCross(s, t)
        || std::min({ DistanceTo(s.a, t), DistanceTo(s.b, t), DistanceTo(t.a, s), DistanceTo(t.b, s) }) < gap;
}

// The least shift along a height's line, once stepped aside from it, within least and most, that
// keeps its text clear and the leader back to its line from the foot half its clearance off the
// other labels' lines: a leader touching a fan's leader reads as running on into the fan ("140"
// led back along a side bars' row touched the fan of their mark at its top leader). A line that
// comes as close to the dimension's own line is across the dimension whatever the leader does
// (by a cramped end part a fan's tail crosses the height's line just over the foot). Where the
// leader at the least shift that keeps the text clear runs through a text, there is none: the
// height goes further aside or over the cap. None, too, where every shift leaves the leader
// too close to a line.
std::optional<double> ShiftWithAClearLeader(
    const LabelPlacer& placer, const Label& moved, double least, double most, const std::optional<AcGePoint3d>& foot)
{
    const Quad& q = moved.boxes.front();
    const double gap = LabelPlacer::Clearance(q) / 2.0;
    const std::optional<Segment> own = DimensionLineOf(moved.dimension);
    auto leaderTo = [&](double shift) { return LabelPlacer::Middle(q) + moved.direction * shift; };
    auto offTheLines = [&](double shift) {
        const auto near = placer.ForeignLinesNear(*foot, leaderTo(shift), moved.owner, gap);
        return std::all_of(near.begin(), near.end(),
            [&](const auto& line) { return own && PiecesNear(Segment { line.first, line.second }, *own, gap); });
    };
    const auto first = placer.FreeShift(moved.boxes, moved.direction, least, most, moved.owner, false);
    if (!first || !foot || placer.Crosses(*foot, leaderTo(*first)))
        return foot ? std::optional<double>() : first;
    if (offTheLines(*first))
        return first;
    const double step = LabelPlacer::Clearance(q) / 10.0;
    std::optional<double> best;
    for (const double side : { -1.0, 1.0 }) {
        double lo = side < 0.0 ? least : std::max(least, 0.0);
        double hi = side < 0.0 ? std::min(most, 0.0) : most;
        while (lo <= hi) {
            const auto shift = placer.FreeShift(moved.boxes, moved.direction, lo, hi, moved.owner, false);
            if (!shift || placer.Crosses(*foot, leaderTo(*shift)))
                break;
            if (offTheLines(*shift)) {
                if (!best || std::fabs(*shift) < std::fabs(*best))
                    best = shift;
                break;
            }
            (side < 0.0 ? hi : lo) = *shift + side * step;
        }
    }
    return best;
}

// A height whose line leaves it no place clear of the cage, within the bars or out past the
// outline, steps aside from its line, a text height at a time out to a few (under a sloping end
// part the outline falls away from the row of dimensions under it), and there goes along as far
// as the outline lets it, a leader back to its line showing whose it is, where that leader runs
// through no other text and clear of the other labels' lines (ShiftWithAClearLeader). Whether
// it found a place.
bool StepAsideOutOfTheCage(const LabelPlacer& placer, Label& label, const std::vector<Segment>& outline)
{
    const std::optional<AcGePoint3d> foot = LeaderFoot(label.dimension);
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d across = (q[3] - q[0]) / height;
    for (int k = 1; k <= static_cast<int>(kOffLineRise); ++k)
        for (const double side : { -1.0, 1.0 }) {
            const AcGeVector3d aside = across * (side * k * height);
            Label moved = label;
            Shift(moved, aside);
            ReachPastTheOutline(moved, outline);
            const auto [least, most] = OffOtherItems(moved, moved.direction, moved.least, moved.most);
            const auto shift = ShiftWithAClearLeader(placer, moved, least, most, foot);
            if (!shift)
                continue;
            const AcGeVector3d by = aside + moved.direction * *shift;
            MoveOffLine(label, by);
            Shift(label, by);
            return true;
        }
    return false;
}

// The highest level of the concrete over y where it crosses the vertical at x; infinite where it
// does not cross it there.
double CapTopAt(const Cage& cage, double x, double y)
{
    double top = HUGE_VAL;
    for (const Segment& piece : cage.outline) {
        const double dx = piece.b.x - piece.a.x;
        if ((piece.a.x - x) * (piece.b.x - x) > 0.0 || std::fabs(dx) < 1e-9)
            continue;
        const double at = piece.a.y + (piece.b.y - piece.a.y) * (x - piece.a.x) / dx;
        if (at > y)
            top = std::isfinite(top) ? std::max(top, at) : at;
    }
    return top;
}

// The elevation's entities over its concrete, wholly higher than its top (the highest level where
// it crosses the vertical at x, over y): the rows of dimensions over the cap (measured from points
// on its top, their extension lines rising from there), the section marks and the title over
// them.
std::vector<AcDbObjectId> OverTheCap(const std::vector<DrawnItems::Item>& items, const Cage& cage, double x, double y)
{
    const double top = CapTopAt(cage, x, y);
    std::vector<AcDbObjectId> over;
    if (!std::isfinite(top))
        return over;
    VisitElevation(items, [&](AcDbObjectId id, AcDbEntity* e) {
        AcDbExtents box;
        if (e->getGeomExtents(box) == Acad::eOk && box.minPoint().y > top)
            over.push_back(id);
    });
    return over;
}

// What an entity shows the placer: its texts' boxes and its lines (a dimension's, those of its
// block).
struct Footprint {
    std::vector<Quad> texts;
    std::vector<EndPoints> lines;
};

Footprint FootprintOf(AcDbObjectId id)
{
    Footprint footprint;
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
        return footprint;
    if (const AcDbDimension* d = AcDbDimension::cast(e)) {
        DimensionBlock block = ReadDimensionBlock(d);
        footprint.texts = std::move(block.texts);
        footprint.lines = std::move(block.lines);
    } else if (const auto q = TextQuad(e)) {
        footprint.texts.push_back(*q);
    } else if (const AcDbLine* line = AcDbLine::cast(e)) {
        footprint.lines.emplace_back(line->startPoint(), line->endPoint());
    }
    e->close();
    return footprint;
}

// The entities over the cap moved by `by`, a dimension by its line (its extension lines
// stretching from the points it measures), in the drawing, in the placer and in the labels.
void MoveOverTheCap(
    const std::vector<AcDbObjectId>& over, const AcGeVector3d& by, LabelPlacer& placer, std::vector<Label>& labels)
{
    for (const AcDbObjectId& id : over) {
        const Footprint before = FootprintOf(id);
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        const bool dimension = AcDbDimension::cast(e) != nullptr;
        e->close();
        if (dimension)
            MoveDimensionLine(id, by);
        else
            Translate(id, by);
        const Footprint after = FootprintOf(id);
        for (const Quad& q : before.texts)
            placer.Vacate(q);
        for (const Quad& q : after.texts)
            placer.Occupy(q);
        std::optional<int> owner;
        for (const auto& [a, b] : before.lines)
            if (const auto own = placer.VacateLine(a, b))
                owner = own;
        for (const auto& [a, b] : owner ? after.lines : std::vector<EndPoints>())
            placer.OccupyLine(a, b, *owner);
        for (Label& label : labels)
            if (label.dimension == id || std::find(label.moved.begin(), label.moved.end(), id) != label.moved.end())
                Shift(label, by);
    }
}

} // namespace

double ElevationCeiling(const std::vector<DrawnItems::Item>& items, const AcGePoint3dArray& sheets, double room)
{
    std::optional<SheetSpace::Box> elevation;
    std::vector<SheetSpace::Box> others;
    for (const DrawnItems::Item& item : items) {
        SheetSpace::Box box;
        if (!CGLGZ_CapDraw::ExtentsOf(item.ids, box))
            continue;
        if (std::wstring(item.name.GetString()) == L"立面")
            elevation = box;
        else
            others.push_back(box);
    }
    double ceiling = HUGE_VAL;
    if (!elevation)
        return ceiling;
    for (int i = 0; i < sheets.length(); ++i) {
        const SheetSpace::Box area = CGLGZ_CapDraw::SheetArea(sheets[i]);
        if (elevation->x0 >= area.x0 && elevation->x0 <= area.x1 && elevation->y1 >= area.y0 && elevation->y1 <= area.y1)
            ceiling = std::min(ceiling, area.y1 - SheetSpace::kMargin + room);
    }
    for (const SheetSpace::Box& other : others)
        if (other.y0 >= elevation->y1 && other.x0 < elevation->x1 && other.x1 > elevation->x0)
            ceiling = std::min(ceiling, other.y0 - SheetSpace::kMargin);
    return ceiling;
}

namespace {

// The highest point of the entities.
double TopOf(const std::vector<AcDbObjectId>& ids)
{
    double top = -HUGE_VAL;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents box;
        if (e->getGeomExtents(box) == Acad::eOk)
            top = std::max(top, box.maxPoint().y);
        e->close();
    }
    return top;
}

// The bars' lines and the concrete as lines the texts keep clear of, over the texts and lines
// placed.
LabelPlacer WithCage(const LabelPlacer& placer, const Cage& cage)
{
    LabelPlacer withCage = placer;
    for (const Segment& piece : cage.lines)
        withCage.OccupyDrawnLine(piece.a, piece.b);
    return withCage;
}

// A height past the top of the cap stands off the end of its line, beside the rows there: a
// leader back to the line shows which height it is, where that leader runs through no text.
void LeadBackToItsLine(const LabelPlacer& placer, const Label& label)
{
    const std::optional<AcGePoint3d> foot = LeaderFoot(label.dimension);
    if (foot && !placer.Crosses(*foot, LabelPlacer::Middle(label.boxes.front())))
        MoveOffLine(label, AcGeVector3d());
}

// A height raised past the cap's top on its line, where the rows over the cap leave it room.
bool PlaceOnItsLineOverTheCap(const LabelPlacer& withCage, Label& label, const Cage& cage)
{
    Label moved = label;
    ReachPastTheOutline(moved, cage.outline, true);
    if (!SlideAlong(withCage, moved))
        return false;
    label = moved;
    LeadBackToItsLine(withCage, label);
    return true;
}

// The stretch a height's text may go along its vertical line narrowed to where it stands wholly
// over the cap's top, its clearance above it: off its line it reads as its line's only there, by
// the rows it measures up to, not down by the concrete's other lines. Whether any is left.
bool KeepOverTheTop(Label& label, const Cage& cage)
{
    const Quad& q = label.boxes.front();
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL;
    for (const AcGePoint3d& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
    }
    double top = -HUGE_VAL;
    for (const double x : { x0, (x0 + x1) / 2.0, x1 }) {
        const double at = CapTopAt(cage, x, -HUGE_VAL);
        if (std::isfinite(at))
            top = std::max(top, at);
    }
    if (!std::isfinite(top) || std::fabs(label.direction.y) < kSameDirection)
        return false;
    // How far along its line the text must go for its lowest point to stand that high.
    const double need = (top + LabelPlacer::Clearance(q) - y0) / label.direction.y;
    if (label.direction.y > 0.0)
        label.least = std::max(label.least, need);
    else
        label.most = std::min(label.most, need);
    return label.least <= label.most;
}

// A height raised past the cap's top beside its line, where a line of the rows over the cap rises
// along it (the row's extension line by the cap's end stands on the first stirrup, the very place
// the height is measured at): a third of its clearance at a time either way, out to two of its
// heights (between that line and the cap's end there is less room than its box and clearances,
// past the line it stands as close to it as it stood to its own line), where the leader back to
// its line shows whose it is unless it runs through a text (the text then stands by the line
// that rises on from its own).
bool PlaceBesideItsLineOverTheCap(const LabelPlacer& withCage, Label& label, const Cage& cage)
{
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d across = (q[3] - q[0]) / height;
    const double step = LabelPlacer::Clearance(q) / 3.0;
    for (int k = 1; k * step <= 2.0 * height; ++k)
        for (const double side : { -1.0, 1.0 }) {
            const AcGeVector3d aside = across * (side * k * step);
            Label moved = label;
            Shift(moved, aside);
            ReachPastTheOutline(moved, cage.outline, true);
            if (!KeepOverTheTop(moved, cage) || !SlideAlong(withCage, moved))
                continue;
            Move(moved, aside);
            label = moved;
            LeadBackToItsLine(withCage, label);
            return true;
        }
    return false;
}

using OverTheCapPlace = bool (*)(const LabelPlacer&, Label&, const Cage&);

// The rows, the section marks and the title over the cap going up, a third of the height's
// clearance at a time, no more than `most`, until the height finds its place there; with no such
// place they stay. Whether it found one.
bool RaiseTheRowsFor(LabelPlacer& placer, Label& label, std::vector<Label>& labels, const Cage& cage,
    const std::vector<AcDbObjectId>& over, double most, OverTheCapPlace place)
{
    const double step = LabelPlacer::Clearance(label.boxes.front()) / 3.0;
    const AcGeVector3d up(0.0, step, 0.0);
    int steps = 0;
    while ((steps + 1) * step <= most) {
        MoveOverTheCap(over, up, placer, labels);
        ++steps;
        if (place(WithCage(placer, cage), label, cage))
            return true;
    }
    MoveOverTheCap(over, up * -steps, placer, labels);
    return false;
}

// A height that finds no place clear of the cage anywhere by its line (the stirrups stand closer
// than its text's width, and the rows over the cap stand closer over it than its length) takes
// the room it needs over the cap: the rows, the section marks and the title there go up, up to its
// length and clearance either side and no higher than the ceiling, until it stands clear past the
// top on its line or, failing that, beside it. Whether it found a place.
bool MakeRoomOverTheCap(LabelPlacer& placer, Label& label, std::vector<Label>& labels, const Cage& cage,
    const std::vector<DrawnItems::Item>& items, double ceiling)
{
    const auto measured = MeasuredAlong(label);
    if (!measured)
        return false;
    const Quad& q = label.boxes.front();
    const double middle = (measured->first + measured->second) / 2.0;
    const std::vector<AcDbObjectId> over = OverTheCap(items, cage, LabelPlacer::Middle(q).x, middle * label.direction.y);
    if (over.empty() || std::fabs(label.direction.y) < kSameDirection)
        return false;
    const double most = std::min(Length(q) + 2.0 * LabelPlacer::Clearance(q), ceiling - TopOf(over));
    return RaiseTheRowsFor(placer, label, labels, cage, over, most, PlaceOnItsLineOverTheCap)
        || RaiseTheRowsFor(placer, label, labels, cage, over, most, PlaceBesideItsLineOverTheCap);
}

} // namespace

void KeepHeightsOffTheCage(std::vector<Label>& labels, ItemPlacers& placers, const Cage& cage,
    const std::vector<AcDbObjectId>& heights, const std::vector<DrawnItems::Item>& roomFrom, double ceiling)
{
    for (Label& label : labels) {
        if (label.boxes.empty() || std::find(heights.begin(), heights.end(), label.dimension) == heights.end()
            || OffItsLine(label))
            continue;
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        const LabelPlacer withCage = WithCage(placer, cage);
        label.clearAlongDrawnLines = true;
        if (withCage.NearLine(label.boxes, label.owner, false)) {
            ReachPastEnds(label, cage.bars);
            if (!SlideAlong(withCage, label)) {
                ReachPastTheOutline(label, cage.outline);
                if (!SlideAlong(withCage, label) && !StepAsideOutOfTheCage(withCage, label, cage.outline)
                    && !roomFrom.empty())
                    MakeRoomOverTheCap(placer, label, labels, cage, roomFrom, ceiling);
            }
        }
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
    }
}

} // namespace label_spread
