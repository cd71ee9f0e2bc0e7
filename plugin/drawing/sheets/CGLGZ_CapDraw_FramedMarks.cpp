// The elevation's framed marks set apart, each by its own bar.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"

#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace label_spread {

namespace {

// How far a framed mark goes along its line to stand apart from its neighbours' frames, in its
// frame's heights: one pushed further along stood by no bar of its own.
constexpr double kFrameNudges = 2.0;

// A framed mark's frame where it stands now (its text moves with its label).
std::optional<Quad> FrameOf(const Label& label)
{
    AcDbEntity* e = nullptr;
    if (label.moved.size() != 1 || acdbOpenObject(e, label.moved.front(), AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const std::optional<Quad> frame = FrameQuad(e);
    e->close();
    return frame;
}

// The framed marks among the labels (lone texts that get masks), each once.
std::vector<Label*> FramedMarks(std::vector<Label>& labels, const std::set<AcDbObjectId>& framed)
{
    std::vector<Label*> marks;
    for (auto it = labels.begin(); it != labels.end(); ++it)
        if (it->moved.size() == 1 && it->dimension.isNull() && it->leader.isNull()
            && framed.count(it->moved.front()) != 0 && !Repeats(*it, labels.cbegin(), it))
            marks.push_back(&*it);
    return marks;
}

// How near a line's end stands to what it ends on.
constexpr double kOn = 1e-3;

// A line this near a frame's side, along it, reads as the frame's own outline.
constexpr double kOnTheSide = 0.005;

// How many times a framed mark looks again for a place, holding the lines it would have between
// it and a frame there as well.
constexpr int kDividerRounds = 4;

// Whether two lines are joined: an end of either on the other.
bool Joined(const Segment& p, const Segment& q)
{
    return DistanceTo(p.a, q) < kOn || DistanceTo(p.b, q) < kOn || DistanceTo(q.a, p) < kOn || DistanceTo(q.b, p) < kOn;
}

// Of the lines, those of the fans of the circles: each line with an end on a circle (a fan's
// tail), and each line joined to one of those, on and on (its base line, its leaders).
std::vector<Segment> FansOf(const std::vector<Segment>& lines, const std::vector<MarkCircle>& circles)
{
    std::vector<bool> fan(lines.size(), false);
    for (size_t i = 0; i < lines.size(); ++i)
        for (const MarkCircle& c : circles)
            for (const AcGePoint3d& end : { lines[i].a, lines[i].b })
                fan[i] = fan[i] || std::fabs(end.distanceTo(c.centre) - c.radius) < kOn;
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t j = 0; j < lines.size() && !fan[i]; ++j)
                if (fan[j] && Joined(lines[i], lines[j]))
                    fan[i] = grown = true;
    }
    std::vector<Segment> fans;
    for (size_t i = 0; i < lines.size(); ++i)
        if (fan[i])
            fans.push_back(lines[i]);
    return fans;
}

// The lines of the marks read around the labels that belong to the elevation (its ids given).
std::vector<Segment> ElevationMarkLines(const std::set<AcDbObjectId>& elevation, const DrawnAround& drawn)
{
    std::vector<Segment> lines;
    for (const auto& [id, line] : drawn.markLines)
        if (elevation.count(id) != 0)
            lines.push_back({ line.first, line.second });
    return lines;
}

// The corners of a polyline of the concrete that closes round some area; none for one whose
// corners lie on one line (a column's break curve, read by its corners).
std::optional<Outline> ClosedRound(const AcDbPolyline* pl)
{
    if (pl->numVerts() < 3)
        return std::nullopt;
    Outline corners;
    double twice = 0.0;
    for (unsigned int i = 0; i < pl->numVerts(); ++i) {
        AcGePoint3d p;
        pl->getPointAt(i, p);
        corners.push_back(p);
    }
    for (size_t i = 0; i < corners.size(); ++i) {
        const AcGePoint3d& a = corners[i];
        const AcGePoint3d& b = corners[(i + 1) % corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) > 1e-6 ? std::optional(corners) : std::nullopt;
}

// How far over a level edge of the cap a level line of the outline stands to be an upstand's top,
// not the edge itself drawn again.
constexpr double kUpstandOverTheCap = 1.0;

// An L cap's upstand, drawn as a level line of the outline over the cap's top: between that line
// and a level edge of the cap under it, across the whole of which it runs.
void AddUpstands(std::vector<Outline>& concrete, const std::vector<Segment>& levelLines)
{
    const size_t caps = concrete.size();
    for (const Segment& top : levelLines)
        for (size_t k = 0; k < caps; ++k)
            for (size_t i = 0; i < concrete[k].size(); ++i) {
                const AcGePoint3d a = concrete[k][i];
                const AcGePoint3d b = concrete[k][(i + 1) % concrete[k].size()];
                if (std::fabs(a.y - b.y) < 1e-6 && top.a.y > a.y + kUpstandOverTheCap
                    && std::min(top.a.x, top.b.x) <= std::min(a.x, b.x) + 1e-6
                    && std::max(top.a.x, top.b.x) >= std::max(a.x, b.x) - 1e-6)
                    concrete.push_back({ a, b, AcGePoint3d(b.x, top.a.y, 0.0), AcGePoint3d(a.x, top.a.y, 0.0) });
            }
}

// Whether a piece is one of the outline's: a line of the concrete that is not a title's underline.
bool OfTheOutline(const Segment& piece, const std::vector<Segment>& outline)
{
    return std::any_of(outline.begin(), outline.end(), [&](const Segment& o) {
        return o.a.distanceTo(piece.a) < kJoined && o.b.distanceTo(piece.b) < kJoined;
    });
}

// Whether an entity draws what shows between two masks: a bar or stirrup, the concrete, a centre line.
bool ShowsBetweenMasks(const AcDbEntity* e)
{
    return OnLayer(e, L"04-钢筋") || OnLayer(e, L"02-结构") || OnLayer(e, L"13-中心");
}

// The lines of the items holding framed marks that show between their masks.
std::vector<Segment> LinesAmongTheMarks(
    const std::vector<DrawnItems::Item>& items, const std::set<AcDbObjectId>& framed)
{
    std::vector<Segment> lines;
    for (const DrawnItems::Item& item : items) {
        if (std::none_of(item.ids.begin(), item.ids.end(), [&](AcDbObjectId id) { return framed.count(id) != 0; }))
            continue;
        for (const AcDbObjectId& id : item.ids) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
                continue;
            if (ShowsBetweenMasks(e))
                AddLinePieces(e, lines);
            e->close();
        }
    }
    return lines;
}

// Whether a point stands within an outline.
bool WithinOutline(const AcGePoint3d& p, const Outline& outline)
{
    bool within = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const AcGePoint3d& a = outline[i];
        const AcGePoint3d& b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            within = !within;
    }
    return within;
}

} // namespace

MarkedBars ReadMarkedBars(const std::vector<DrawnItems::Item>& items, const Cage& cage, const DrawnAround& drawn,
    const std::set<AcDbObjectId>& framed)
{
    MarkedBars marked;
    marked.outline = cage.outline;
    std::vector<Segment> levelLines;
    VisitElevation(items, [&](AcDbObjectId id, AcDbEntity* e) {
        marked.ids.insert(id);
        if (const AcDbLine* line = AcDbLine::cast(e); line != nullptr && OnLayer(e, L"02-结构")) {
            const Segment piece { line->startPoint(), line->endPoint() };
            if (std::fabs(piece.a.y - piece.b.y) < 1e-6 && OfTheOutline(piece, cage.outline))
                levelLines.push_back(piece);
        }
        const AcDbPolyline* pl = AcDbPolyline::cast(e);
        if (pl != nullptr && OnLayer(e, L"02-结构"))
            if (std::optional<Outline> round = ClosedRound(pl))
                marked.concrete.push_back(std::move(*round));
        if (pl == nullptr || !OnLayer(e, L"04-钢筋"))
            return;
        marked.bars.emplace_back();
        AddLinePieces(e, marked.bars.back());
    });
    AddUpstands(marked.concrete, levelLines);
    marked.fans = FansOf(ElevationMarkLines(marked.ids, drawn), drawn.circles);
    marked.lines = LinesAmongTheMarks(items, framed);
    return marked;
}

namespace {

// A bar's piece running along a text.
bool RunsAlong(const Segment& piece, const Quad& box)
{
    const AcGeVector3d along = ReadingDirection(box);
    const AcGeVector3d d = piece.b - piece.a;
    return d.length() > 1e-9 && std::fabs(along.x * d.y - along.y * d.x) < LabelPlacer::kParallel * d.length();
}

// Whether a box reads along a unit direction (another box's), either way.
bool ReadsAlong(const Quad& box, const AcGeVector3d& along)
{
    const AcGeVector3d theirs = ReadingDirection(box);
    return std::fabs(along.x * theirs.y - along.y * theirs.x) <= LabelPlacer::kParallel;
}

// How far a text stands from the nearest piece of a bar running along it, measured from the
// middle of its baseline or of its top, whichever is nearer (a mark stands a quarter of a unit
// over or under the point of its bar it is written at); none where no piece of the bar runs along it.
double FromTheBar(const Quad& box, const std::vector<Segment>& bar)
{
    const AcGePoint3d foot = box[0] + (box[1] - box[0]) / 2.0;
    const AcGePoint3d head = box[3] + (box[2] - box[3]) / 2.0;
    double nearest = HUGE_VAL;
    for (const Segment& piece : bar)
        if (RunsAlong(piece, box))
            nearest = std::min({ nearest, DistanceTo(foot, piece), DistanceTo(head, piece) });
    return nearest;
}

// The bar a framed mark is written by: of the marked bars running along it, the nearest.
const std::vector<Segment>* OwnBar(const Quad& box, const MarkedBars& marked)
{
    const std::vector<Segment>* own = nullptr;
    double nearest = HUGE_VAL;
    for (const std::vector<Segment>& bar : marked.bars)
        if (const double away = FromTheBar(box, bar); away < nearest)
            nearest = away, own = &bar;
    return own;
}

// Whether a mark moved from where it stood reads as its own bar's: of the marked bars running
// along it, its own is the nearest, and it stands no further from it than a lone text steps off
// its line, or nearer than it stood.
bool ReadsAsItsBars(const Quad& box, const Quad& stood, const std::vector<Segment>& own, const MarkedBars& marked)
{
    const double fromOwn = FromTheBar(box, own);
    const double reach = kOffLineStep * box[0].distanceTo(box[3]);
    return fromOwn < HUGE_VAL && (fromOwn <= reach || fromOwn <= FromTheBar(stood, own))
        && std::none_of(marked.bars.begin(), marked.bars.end(),
            [&](const std::vector<Segment>& bar) { return &bar != &own && FromTheBar(box, bar) <= fromOwn; });
}

} // namespace

bool PiecesCross(const Segment& p, const Segment& q)
{
    const auto side = [](const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const double p0 = side(p.a, p.b, q.a), p1 = side(p.a, p.b, q.b);
    const double q0 = side(q.a, q.b, p.a), q1 = side(q.a, q.b, p.b);
    // Pieces on one straight line (both ends of q within rounding of p's line) do not cross.
    const double onLine = kJoined * (p.b - p.a).length();
    return p0 * p1 <= 0.0 && q0 * q1 <= 0.0 && !(std::fabs(p0) <= onLine && std::fabs(p1) <= onLine);
}

namespace {

// Whether a mark moved from one place to another went across the outline: out of the cap, or
// into it from outside, it reads by nothing of its bar.
bool AcrossTheOutline(const AcGePoint3d& from, const AcGePoint3d& to, const std::vector<Segment>& outline)
{
    const Segment way { from, to };
    return std::any_of(outline.begin(), outline.end(), [&](const Segment& piece) { return PiecesCross(way, piece); });
}

// The framed marks' placer with the elevation's outline held as a line no frame may come near.
LabelPlacer WithTheOutline(const LabelPlacer& byFrames, const MarkedBars& marked)
{
    LabelPlacer clear = byFrames;
    for (const Segment& piece : marked.outline)
        clear.OccupyLine(piece.a, piece.b, 0);
    return clear;
}

// The steps a framed mark takes off its line, half its frame's height at a time, no further than
// a lone text steps off its line: the nearest first, each up its frame before down.
std::vector<AcGeVector3d> StepsOffItsLine(const Quad& frame)
{
    const double height = frame[0].distanceTo(frame[3]);
    const AcGeVector3d up = (frame[3] - frame[0]) / height;
    std::vector<AcGeVector3d> steps;
    for (int k = 1; k <= static_cast<int>(2.0 * kOffLineStep); ++k)
        for (const int side : { 1, -1 })
            steps.push_back(up * (side * k * height / 2.0));
    return steps;
}

// A framed mark with no room along its line steps off it, over or under it by half its frame's
// height at a time, no further than a lone text steps off its line, and there goes the least way
// along that keeps its frame clear of the other frames, texts and lines and now of the
// elevation's outline and of every marked bar but its own too, where it still reads as its own
// bar's mark (its bar nearer than any other running along it) and stays on its side of the
// outline: stepped off with those not kept clear of, at 1:100 an "N5" stood on the next diagonal,
// which it then read as marking, and an "N1" on the outline. No leader is drawn: the mark stands
// by its bar. Whether it found a place.
bool StepFrameOffByItsBar(const LabelPlacer& byFrames, Label& byFrame, const Quad& text, const MarkedBars& marked)
{
    const std::vector<Segment>* own = OwnBar(text, marked);
    if (own == nullptr)
        return false;
    LabelPlacer clear = WithTheOutline(byFrames, marked);
    for (const std::vector<Segment>& bar : marked.bars)
        if (&bar != own)
            for (const Segment& piece : bar)
                clear.OccupyLine(piece.a, piece.b, 0);
    for (const AcGeVector3d& off : StepsOffItsLine(byFrame.boxes.front())) {
        Label trial = byFrame;
        Shift(trial, off);
        const auto [least, most] = Room(trial, trial.direction, trial.least, trial.most);
        const auto shift = clear.FreeShift(trial.boxes, trial.direction, least, most, trial.owner);
        if (!shift)
            continue;
        const AcGeVector3d by = off + trial.direction * *shift;
        if (!ReadsAsItsBars(LabelPlacer::Shifted(text, by), text, *own, marked)
            || AcrossTheOutline(LabelPlacer::Middle(text), LabelPlacer::Middle(text) + by, marked.outline))
            continue;
        return MoveBy(byFrame, by);
    }
    return false;
}

// Whether a framed mark's neighbour stands on its line on one side of it (the side along its
// line, -1 or 1) closer than a frame's height: a mark pushed that way takes it along.
bool InTheWay(const Quad& frame, const Quad& other, const AcGeVector3d& along, int side)
{
    const AcGeVector3d theirs = ReadingDirection(other);
    if (std::fabs(along.x * theirs.y - along.y * theirs.x) > LabelPlacer::kParallel)
        return false;
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const auto [a0, a1] = LabelPlacer::Span(frame, across);
    const auto [b0, b1] = LabelPlacer::Span(other, across);
    if (std::min(a1, b1) - std::max(a0, b0) <= 0.0)
        return false;
    const auto [p0, p1] = LabelPlacer::Span(frame, along);
    const auto [q0, q1] = LabelPlacer::Span(other, along);
    const double gap = side > 0 ? q0 - p1 : p0 - q1;
    return gap > -1e-9 && gap < frame[0].distanceTo(frame[3]);
}

// Whether a piece runs through (or into) a box: an end inside it, or across one of its sides.
bool ThroughTheBox(const Segment& piece, const Quad& box)
{
    const AcGeVector3d along = ReadingDirection(box);
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const auto [p0, p1] = LabelPlacer::Span(box, along);
    const auto [q0, q1] = LabelPlacer::Span(box, across);
    const auto inside = [&](const AcGePoint3d& p) {
        const double u = p.asVector().dotProduct(along), v = p.asVector().dotProduct(across);
        return u >= p0 && u <= p1 && v >= q0 && v <= q1;
    };
    if (inside(piece.a) || inside(piece.b))
        return true;
    for (size_t i = 0; i < box.size(); ++i)
        if (PiecesCross(piece, Segment { box[i], box[(i + 1) % box.size()] }))
            return true;
    return false;
}

// Whether a frame moved by a shift comes onto a piece of a marked bar other than the given ones
// crossing its line that it did not stand on: under the top bars every mark's mask stands on
// some bar's bend already, and keeps to those.
bool OntoOtherBars(const Quad& frame, const AcGeVector3d& by, const MarkedBars& marked,
    const std::array<const std::vector<Segment>*, 2>& own)
{
    const Quad moved = LabelPlacer::Shifted(frame, by);
    for (const std::vector<Segment>& bar : marked.bars)
        if (&bar != own[0] && &bar != own[1])
            for (const Segment& piece : bar)
                if (!RunsAlong(piece, frame) && ThroughTheBox(piece, moved) && !ThroughTheBox(piece, frame))
                    return true;
    return false;
}

// A framed mark that found no place clear of everything along its line or off it, hemmed in by
// the crowded marks of a coarse elevation, goes the least way along its line that sets its frame
// a third of its height from the frames it stands together with, coming no nearer to the other
// frames, texts and lines and the outline than it stands (it may slide along the outline or a
// mark on the next diagonal it stands close to), where it still reads as its own bar's mark and
// comes onto no other marked bar crossing its line. Whether it found a place.
bool SlideFrameNoNearer(const LabelPlacer& byFrames, Label& byFrame, const Quad& text, const MarkedBars& marked,
    const std::vector<Quad>& together)
{
    const std::vector<Segment>* own = OwnBar(text, marked);
    if (own == nullptr)
        return false;
    LabelPlacer clear = WithTheOutline(byFrames, marked);
    const Quad& frame = byFrame.boxes.front();
    const auto [least, most] = Room(byFrame, byFrame.direction, byFrame.least, byFrame.most);
    const auto shift = clear.NoNearerShift({ frame }, byFrame.direction, least, most, byFrame.owner, together);
    if (!shift)
        return false;
    const AcGeVector3d by = byFrame.direction * *shift;
    if (OntoOtherBars(frame, by, marked, { own, own })
        || !ReadsAsItsBars(LabelPlacer::Shifted(text, by), text, *own, marked))
        return false;
    return MoveBy(byFrame, by);
}

// A framed mark with no room of its own, together with a mark on one side of it only, goes the
// other way the least distance that keeps it a third of its height from that mark, and takes
// its neighbour on that side along by as much, so the two keep the room between them: the many
// supports' "N8 N1 N3" under the top bars, N1 and N3 written 2 units apart at a span's middle,
// with a diagonal's mark past N3 and over and under them the outline and the bent-up bars, have
// room only as a row. The marks keep their order and go no further than a frame's height; both
// frames stay clear of the other frames, texts and lines and of the outline (or, standing close
// to them already, come no nearer to them: the sample's "N5 N6 N17" at 1:100 up the left end's
// bent-up bar under the outline), come onto no other marked bar crossing their line that they
// did not stand on (see OntoOtherBars), and each stays nearer its own bar than any other running
// along it; both stand where `fits` takes their frames moved. Whether they found a place.
bool PushWithItsNeighbour(LabelPlacer& placer, const LabelPlacer& byFrames, Label& byFrame, const Quad& text,
    const std::vector<Label*>& marks, const MarkedBars& marked, int side, const std::vector<Quad>& together,
    const std::function<bool(const Quad& neighbourFrame, const AcGeVector3d& by)>& fits)
{
    const std::vector<Segment>* own = OwnBar(text, marked);
    if (own == nullptr || side == 0)
        return false;
    const Quad& frame = byFrame.boxes.front();
    Label* neighbour = nullptr;
    std::optional<Quad> neighbourFrame;
    for (Label* other : marks)
        if (other->item == byFrame.item && other->moved != byFrame.moved)
            if (const std::optional<Quad> f = FrameOf(*other); f && InTheWay(frame, *f, byFrame.direction, side)) {
                if (neighbour != nullptr)
                    return false;
                neighbour = other, neighbourFrame = f;
            }
    if (neighbour == nullptr)
        return false;
    const std::vector<Segment>* itsOwn = OwnBar(neighbour->boxes.front(), marked);
    if (itsOwn == nullptr)
        return false;
    LabelPlacer clear = WithTheOutline(byFrames, marked);
    clear.Vacate(*neighbourFrame);
    const double reach = frame[0].distanceTo(frame[3]);
    const double least = side < 0 ? -reach : 0.0, most = side > 0 ? reach : 0.0;
    std::optional<double> shift
        = clear.FreeShift({ frame, *neighbourFrame }, byFrame.direction, least, most, byFrame.owner);
    // Hemmed in where they stand, the two go no nearer to what they stand close to.
    if (!shift)
        shift = clear.NoNearerShift(
            { frame, *neighbourFrame }, byFrame.direction, least, most, byFrame.owner, together);
    if (!shift)
        return false;
    const AcGeVector3d by = byFrame.direction * *shift;
    const Quad& itsText = neighbour->boxes.front();
    if (OntoOtherBars(frame, by, marked, { own, itsOwn }) || OntoOtherBars(*neighbourFrame, by, marked, { own, itsOwn })
        || !ReadsAsItsBars(LabelPlacer::Shifted(text, by), text, *own, marked)
        || !ReadsAsItsBars(LabelPlacer::Shifted(itsText, by), itsText, *itsOwn, marked) || !fits(*neighbourFrame, by))
        return false;
    for (const Quad& box : neighbour->boxes)
        placer.Vacate(box);
    MoveBy(*neighbour, by);
    for (const Quad& box : neighbour->boxes)
        placer.Occupy(box);
    return MoveBy(byFrame, by);
}

// The fans' lines held as no mark's in the marks' placers: a framed mark by a leader's foot was
// given them as its own as the labels were read, and stood on the side bars' fan ("N7" at the
// elevation's end). The fans' lines alone, which tell a frame standing on one, or closer to it
// than its clearance.
LabelPlacer HoldTheFans(ItemPlacers& placers, const std::vector<Label*>& marks, const MarkedBars& marked)
{
    std::set<LabelPlacer*> held;
    for (const Label* mark : marks)
        held.insert(&placers.Of(*mark));
    LabelPlacer fans;
    for (const Segment& piece : marked.fans) {
        for (LabelPlacer* placer : held) {
            placer->VacateLine(piece.a, piece.b);
            placer->OccupyLine(piece.a, piece.b, 0);
        }
        fans.OccupyLine(piece.a, piece.b, 0);
    }
    return fans;
}

// The drawn lines running through the gap between two frames side by side on one line (along
// their line between them, across it over the height they share) where that gap is narrower than
// two of the lower one's clearances: a stirrup there reads as a divider in one box ("N1|N3").
std::vector<Segment> LinesBetween(const Quad& frame, const Quad& other, const std::vector<Segment>& drawn)
{
    const AcGeVector3d along = ReadingDirection(frame);
    if (!ReadsAlong(other, along))
        return {};
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const auto [a0, a1] = LabelPlacer::Span(frame, across);
    const auto [b0, b1] = LabelPlacer::Span(other, across);
    const auto [p0, p1] = LabelPlacer::Span(frame, along);
    const auto [q0, q1] = LabelPlacer::Span(other, along);
    // A line along a frame's side, to rounding, reads as its outline.
    const double v0 = std::max(a0, b0) + kOnTheSide, v1 = std::min(a1, b1) - kOnTheSide;
    const double u0 = (q0 > p1 ? p1 : q1) + kOnTheSide, u1 = (q0 > p1 ? q0 : p0) - kOnTheSide;
    const double narrow = 2.0 * std::min(LabelPlacer::Clearance(frame), LabelPlacer::Clearance(other));
    if (v1 <= v0 || u1 <= u0 || u1 - u0 >= narrow)
        return {};
    const auto at = [&](double u, double v) { return AcGePoint3d::kOrigin + along * u + across * v; };
    const Quad gap { at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1) };
    std::vector<Segment> between;
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(between),
        [&](const Segment& line) { return ThroughTheBox(line, gap); });
    return between;
}

// A frame widened along its line by its clearance at both ends.
Quad Widened(const Quad& frame)
{
    const AcGeVector3d by = ReadingDirection(frame) * LabelPlacer::Clearance(frame);
    return { frame[0] - by, frame[1] + by, frame[2] + by, frame[3] - by };
}

// A frame's outline widened along its line by its clearance at both ends, as its four sides: a
// frame kept its own clearance off it stands two clearances from the frame along their line.
std::vector<Segment> WidenedOutline(const Quad& frame)
{
    const Quad wide = Widened(frame);
    std::vector<Segment> sides;
    for (size_t i = 0; i < wide.size(); ++i)
        sides.push_back({ wide[i], wide[(i + 1) % wide.size()] });
    return sides;
}

// The lines a frame keeps its clearance off to stand apart from another with lines between them
// (see LinesBetween): each such line across their line, which it goes along off; and where one
// runs along their line (a bar both stand on, through the gap), which no way along takes out of
// it, the other's outline widened (see WidenedOutline), so the gap grows to two clearances.
std::vector<Segment> KeptOff(const Quad& frame, const Quad& other, const std::vector<Segment>& drawn)
{
    std::vector<Segment> kept;
    bool along = false;
    for (const Segment& line : LinesBetween(frame, other, drawn))
        if (RunsAlong(line, frame))
            along = true;
        else
            kept.push_back(line);
    if (along) {
        const std::vector<Segment> sides = WidenedOutline(other);
        kept.insert(kept.end(), sides.begin(), sides.end());
    }
    return kept;
}

// The lines a frame keeps its clearance off to stand apart from the other frames (see KeptOff),
// each once, but those given.
std::vector<Segment> Dividers(const Quad& frame, const std::vector<Quad>& others, const std::vector<Segment>& drawn,
    const std::vector<Segment>& held)
{
    std::vector<Segment> dividers;
    const auto known = [&](const Segment& line) {
        const auto same = [&](const Segment& s) { return s.a == line.a && s.b == line.b; };
        return std::any_of(held.begin(), held.end(), same) || std::any_of(dividers.begin(), dividers.end(), same);
    };
    for (const Quad& other : others)
        for (const Segment& line : KeptOff(frame, other, drawn))
            if (!known(line))
                dividers.push_back(line);
    return dividers;
}

// A placer holding lines as no mark's.
LabelPlacer Holding(const LabelPlacer& placer, const std::vector<Segment>& lines)
{
    LabelPlacer holding = placer;
    for (const Segment& line : lines)
        holding.OccupyLine(line.a, line.b, 0);
    return holding;
}

// The boxes a mark keeps its clearance from wherever it stands: the frames it stands together
// with, and the lines it keeps off as the placer holds them.
std::vector<Quad> KeptApart(std::vector<Quad> together, const std::vector<Segment>& lines)
{
    for (const Segment& line : lines)
        together.push_back({ line.a, line.b, line.b, line.a });
    return together;
}

// How far a point stands out past the extents of the elevation's outline: none within them.
double PastTheOutline(const AcGePoint3d& p, const std::vector<Segment>& outline)
{
    if (outline.empty())
        return 0.0;
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const Segment& piece : outline)
        for (const AcGePoint3d& end : { piece.a, piece.b })
            x0 = std::min(x0, end.x), y0 = std::min(y0, end.y), x1 = std::max(x1, end.x), y1 = std::max(y1, end.y);
    return std::hypot(std::max({ x0 - p.x, p.x - x1, 0.0 }), std::max({ y0 - p.y, p.y - y1, 0.0 }));
}

// A framed mark's own way (along its line, off it, or along it no nearer to what it stands close
// to), keeping its clearance off the lines held; holding any, it tries a place by its frame alone
// first: one of the elevation's marks further out past the elevation than it stands is none (at
// 1:150 an "N6" slid up its steep bar out over the cap), and one that sets a line between it and
// another frame too close (see LinesBetween) is given up: it looks again holding that line too.
// Whether it found a place.
bool OwnWay(const LabelPlacer& byFrames, Label& byFrame, const Quad& text, const MarkedBars& marked,
    const std::vector<Quad>& together, const std::vector<Quad>& others, std::vector<Segment> held)
{
    const auto step = [&](const LabelPlacer& clear, Label& label, const std::vector<Quad>& apart) {
        return SlideAlong(clear, label) || StepFrameOffByItsBar(clear, label, text, marked)
            || SlideFrameNoNearer(clear, label, text, marked, apart);
    };
    if (held.empty())
        return step(byFrames, byFrame, together);
    const Quad frame = byFrame.boxes.front();
    // A mark further from the elevation than it may go along its line is a section's.
    const double past = PastTheOutline(LabelPlacer::Middle(frame), marked.outline);
    const bool elevations = past <= kFrameNudges * frame[0].distanceTo(frame[3]);
    for (int round = 0; round < kDividerRounds; ++round) {
        Label trial = byFrame;
        trial.moved.clear();
        if (!step(Holding(byFrames, held), trial, KeptApart(together, held))
            || (elevations && PastTheOutline(LabelPlacer::Middle(trial.boxes.front()), marked.outline) > past + kOn))
            return false;
        const std::vector<Segment> more = Dividers(trial.boxes.front(), others, marked.lines, held);
        if (more.empty()) {
            Move(byFrame, trial.boxes.front()[0] - frame[0]);
            byFrame.boxes = trial.boxes;
            return true;
        }
        held.insert(held.end(), more.begin(), more.end());
    }
    return false;
}

// The frames with one of them moved: the frame given by the one it was.
std::vector<Quad> WithMoved(std::vector<Quad> frames, const Quad& was, const Quad& now)
{
    std::replace(frames.begin(), frames.end(), was, now);
    return frames;
}

// A framed mark pushing its neighbour along (see PushWithItsNeighbour), the two keeping their
// clearance off the lines held; holding any, a place that sets a line between either of them and
// another frame, or between the two, too close (see LinesBetween) is given up, and they look again
// holding that line too. Whether they found a place.
bool PushWay(LabelPlacer& placer, const LabelPlacer& byFrames, Label& byFrame, const Quad& text,
    const std::vector<Label*>& marks, const MarkedBars& marked, int side, const std::vector<Quad>& together,
    const std::vector<Quad>& others, std::vector<Segment> held)
{
    const Quad frame = byFrame.boxes.front();
    const bool offDividers = !held.empty();
    std::vector<Segment> more;
    const auto fits = [&](const Quad& neighbourFrame, const AcGeVector3d& by) {
        const Quad moved = LabelPlacer::Shifted(frame, by), itsMoved = LabelPlacer::Shifted(neighbourFrame, by);
        more = Dividers(moved, WithMoved(others, neighbourFrame, itsMoved), marked.lines, held);
        std::vector<Quad> itsOthers = WithMoved(others, neighbourFrame, moved);
        const std::vector<Segment> its = Dividers(itsMoved, itsOthers, marked.lines, held);
        more.insert(more.end(), its.begin(), its.end());
        return !offDividers || more.empty();
    };
    for (int round = 0; round < kDividerRounds; ++round) {
        more.clear();
        if (PushWithItsNeighbour(placer, Holding(byFrames, held), byFrame, text, marks, marked, side,
                KeptApart(together, held), fits))
            return true;
        if (more.empty())
            return false;
        held.insert(held.end(), more.begin(), more.end());
    }
    return false;
}

// The other framed marks of a mark's item, each with its frame.
std::vector<std::pair<const Label*, Quad>> OtherFramedMarks(const Label& mark, const std::vector<Label*>& marks)
{
    std::vector<std::pair<const Label*, Quad>> framed;
    for (const Label* other : marks)
        if (other != &mark && other->item == mark.item)
            if (const std::optional<Quad> otherFrame = FrameOf(*other))
                framed.emplace_back(other, *otherFrame);
    return framed;
}

// The placer a framed mark is set by: its own boxes taken away, the other marks of its item
// there by their frames.
LabelPlacer ByFrames(const LabelPlacer& placer, const Label& mark, const std::vector<Label*>& marks)
{
    LabelPlacer byFrames = placer;
    for (const Quad& box : mark.boxes)
        byFrames.Vacate(box);
    for (const auto& [other, otherFrame] : OtherFramedMarks(mark, marks)) {
        for (const Quad& box : other->boxes)
            byFrames.Vacate(box);
        byFrames.Occupy(otherFrame);
    }
    return byFrames;
}

// Which way along a mark's line some of its neighbours are: -1 all before it, 1 all after it, 0
// none or both ways.
struct Sides {
    int towards = 0;
    bool bothWays = false;

    void Add(int side)
    {
        bothWays = bothWays || (towards != 0 && towards != side);
        towards = side;
    }
    // The way a mark pushes them: away from them, none where they stand both ways.
    int Away() const { return bothWays ? 0 : -towards; }
};

// The other framed marks of a mark's item: their frames, those it stands together with, the drawn
// lines between it and them (see Dividers), and which way along its line stand those it stands
// together with or has a line between it and (near) and those it stands together with (together).
struct Neighbours {
    std::vector<Quad> together, others;
    std::vector<Segment> dividers;
    Sides near, togetherSides;
};

// The frames of the other framed marks of a mark's item.
std::vector<Quad> OtherFrames(const Label& mark, const std::vector<Label*>& marks)
{
    std::vector<Quad> frames;
    for (const auto& framed : OtherFramedMarks(mark, marks))
        frames.push_back(framed.second);
    return frames;
}

// A framed mark's neighbours (see Neighbours), read by its frame.
Neighbours NeighboursOf(
    const Label& mark, const Quad& frame, const std::vector<Label*>& marks, const MarkedBars& marked)
{
    Neighbours n;
    n.others = OtherFrames(mark, marks);
    for (const Quad& otherFrame : n.others) {
        // Side by side, level over any part of their height, two frames read as one box ("N1 N3 N8"
        // over the top run), even where one stands a little over the other.
        const bool runTogether = LabelPlacer::RunTogether(frame, otherFrame, 0.0);
        if (runTogether)
            n.together.push_back(otherFrame);
        const std::vector<Segment> between = Dividers(frame, { otherFrame }, marked.lines, n.dividers);
        n.dividers.insert(n.dividers.end(), between.begin(), between.end());
        if (!runTogether && between.empty())
            continue;
        const AcGeVector3d toOther = LabelPlacer::Middle(otherFrame) - LabelPlacer::Middle(frame);
        const int side = toOther.dotProduct(mark.direction) < 0.0 ? -1 : 1;
        n.near.Add(side);
        if (runTogether)
            n.togetherSides.Add(side);
    }
    return n;
}

// One framed mark on a line with another closer than a third of their height frame to frame, with
// a drawn line between it and another frame too close (see LinesBetween), or on a fan's line, goes
// the least way along its line that keeps its frame that far from the other marks' frames, its
// clearance off those lines and clear of the other texts and the lines, where one does; else it
// steps off its line (see StepFrameOffByItsBar). Pushing, once every mark has had its own way, it
// takes its neighbour along instead (see PushWithItsNeighbour).
void SpaceFramedMark(Label& mark, const std::vector<Label*>& marks, LabelPlacer& placer, const MarkedBars& marked,
    const LabelPlacer& fans, bool pushing)
{
    const std::optional<Quad> frame = FrameOf(mark);
    if (!frame)
        return;
    const LabelPlacer byFrames = ByFrames(placer, mark, marks);
    const bool onAFan = fans.NearLine({ *frame }, 0);
    const Neighbours n = NeighboursOf(mark, *frame, marks, marked);
    if (n.together.empty() && n.dividers.empty() && !onAFan)
        return;
    // Its frame makes way among the frames, going no further than kFrameNudges heights.
    Label byFrame = mark;
    byFrame.boxes = { *frame };
    const double nudge = kFrameNudges * (*frame)[0].distanceTo((*frame)[3]);
    byFrame.least = std::max(mark.least, -nudge), byFrame.most = std::min(mark.most, nudge);
    byFrame.bound = false;
    // Pushing, one still together with another whose neighbour went its own way since goes its own
    // way too (one with only lines between it and its neighbours keeps its place then: at 1:150 an
    // "N6" went out of the cap's top). With no place off the lines between it and the frames beside
    // it, one standing together with another still makes way as far as it reads apart from them,
    // pushing away from those it stands together with alone (a mark with only a line between it and
    // another, which it no longer keeps off, is no neighbour to push from).
    const auto makeWay = [&](const std::vector<Segment>& held) {
        if (!pushing)
            return OwnWay(byFrames, byFrame, mark.boxes.front(), marked, n.together, n.others, held);
        const int side = held.empty() ? n.togetherSides.Away() : n.near.Away();
        return PushWay(
                   placer, byFrames, byFrame, mark.boxes.front(), marks, marked, side, n.together, n.others, held)
            || (held.empty() && OwnWay(byFrames, byFrame, mark.boxes.front(), marked, n.together, n.others, held));
    };
    const bool moved
        = (!n.dividers.empty() && makeWay(n.dividers)) || ((!n.together.empty() || onAFan) && makeWay({}));
    if (!moved)
        return;
    for (const Quad& box : mark.boxes)
        placer.Vacate(box);
    Shift(mark, byFrame.boxes.front()[0] - (*frame)[0]);
    for (const Quad& box : mark.boxes)
        placer.Occupy(box);
}

// The stretches of the line through a point along a unit direction that lie within an outline,
// as shifts from the point.
std::vector<std::pair<double, double>> StretchesWithin(
    const AcGePoint3d& from, const AcGeVector3d& along, const Outline& outline)
{
    const auto side = [&](const AcGePoint3d& p) { return along.x * (p.y - from.y) - along.y * (p.x - from.x); };
    std::vector<double> crossings;
    for (size_t i = 0; i < outline.size(); ++i) {
        const AcGePoint3d& a = outline[i];
        const AcGePoint3d& b = outline[(i + 1) % outline.size()];
        const double sa = side(a), sb = side(b);
        if ((sa > 0.0) != (sb > 0.0))
            crossings.push_back((a + (b - a) * (sa / (sa - sb)) - from).dotProduct(along));
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<std::pair<double, double>> stretches;
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
        stretches.emplace_back(crossings[i], crossings[i + 1]);
    return stretches;
}

// How far past its clearance a mark set beside the outline may stand, to a rounding: the pass sets
// a text clear of another a hair past its clearance.
constexpr double kBesideTheOutline = 0.01;

// How far a frame stands from a piece; 0 where the piece runs into it.
double FromThePiece(const Quad& frame, const Segment& piece)
{
    if (ThroughTheBox(piece, frame))
        return 0.0;
    double nearest = HUGE_VAL;
    for (size_t i = 0; i < frame.size(); ++i) {
        const Segment edge { frame[i], frame[(i + 1) % frame.size()] };
        nearest = std::min(
            { nearest, DistanceTo(frame[i], piece), DistanceTo(piece.a, edge), DistanceTo(piece.b, edge) });
    }
    return nearest;
}

// Whether a framed mark's frame stands out of the concrete: its middle within none of its
// outlines, and the frame further from the outline than its clearance (the marks written by the
// outline on purpose stand beside it: the plate bars' under the bottom, those of the bars cut at
// a half drawing's middle past the cut). A column's break curve is no edge of the concrete: a
// mark beside one, under the cap, is out.
bool OutOfTheConcrete(const Quad& frame, const MarkedBars& marked)
{
    const AcGePoint3d middle = LabelPlacer::Middle(frame);
    if (marked.concrete.empty()
        || std::any_of(marked.concrete.begin(), marked.concrete.end(),
            [&](const Outline& outline) { return WithinOutline(middle, outline); }))
        return false;
    const double beside = LabelPlacer::Clearance(frame) + kBesideTheOutline;
    for (const Outline& outline : marked.concrete)
        for (size_t i = 0; i < outline.size(); ++i)
            if (FromThePiece(frame, { outline[i], outline[(i + 1) % outline.size()] }) <= beside)
                return false;
    return true;
}

// How far along its line a framed mark may go and stay by its bar: the shifts that keep its
// middle within the ends of the nearest piece of its bar running along it.
std::optional<std::pair<double, double>> AlongItsPiece(const Quad& text, const std::vector<Segment>& own)
{
    const AcGePoint3d middle = LabelPlacer::Middle(text);
    const AcGeVector3d along = ReadingDirection(text);
    const Segment* nearest = nullptr;
    for (const Segment& piece : own)
        if (RunsAlong(piece, text) && (nearest == nullptr || DistanceTo(middle, piece) < DistanceTo(middle, *nearest)))
            nearest = &piece;
    if (nearest == nullptr)
        return std::nullopt;
    const double a = (nearest->a - middle).dotProduct(along), b = (nearest->b - middle).dotProduct(along);
    return std::pair(std::min(a, b), std::max(a, b));
}

// A framed mark of the elevation standing out of its concrete further than its clearance reads
// by nothing: slid along its line off the marks by the cap's ends, the abutment's "N15" stood
// under its left end out along its diagonal. It goes back in (see BackIntoTheConcrete), its middle
// within the ends of its bar's piece, where a place inside keeps its frame clear of the other
// frames, texts and lines and of the outline, and it still reads as its own bar's mark; else it
// stays where it is. A place, along its line or off it, keeps its clearance off the other marked
// bars crossing its line, sets no line between its frame and another too close (see KeptOff), and
// has no other mark standing between it and its bar (see AnotherMarkBetween).
void IntoTheConcrete(Label& mark, const std::vector<Label*>& marks, LabelPlacer& placer, const MarkedBars& marked)
{
    const std::optional<Quad> frame = FrameOf(mark);
    if (!frame || marked.ids.count(mark.moved.front()) == 0 || !OutOfTheConcrete(*frame, marked))
        return;
    const Quad& text = mark.boxes.front();
    const std::vector<Segment>* own = OwnBar(text, marked);
    if (own == nullptr)
        return;
    const LabelPlacer clear = WithTheOutline(ByFrames(placer, mark, marks), marked);
    const std::optional<std::pair<double, double>> reach = AlongItsPiece(text, *own);
    if (!reach)
        return;
    const std::vector<Quad> others = OtherFrames(mark, marks);
    const Quad wide = Widened(*frame);
    const std::optional<AcGeVector3d> by
        = BackIntoTheConcrete(clear, *frame, reach->first, reach->second, marked.concrete,
            [&](const AcGeVector3d& v) {
                const Quad moved = LabelPlacer::Shifted(*frame, v);
                return ReadsAsItsBars(LabelPlacer::Shifted(text, v), text, *own, marked)
                    && !OntoOtherBars(wide, v, marked, { own, own })
                    && Dividers(moved, others, marked.lines, {}).empty() && !AnotherMarkBetween(moved, *own, others);
            },
            mark.owner);
    if (!by)
        return;
    for (const Quad& box : mark.boxes)
        placer.Vacate(box);
    MoveBy(mark, by);
    for (const Quad& box : mark.boxes)
        placer.Occupy(box);
}

} // namespace

bool AnotherMarkBetween(const Quad& frame, const std::vector<Segment>& own, const std::vector<Quad>& others)
{
    const double fromOwn = FromTheBar(frame, own);
    const AcGeVector3d along = ReadingDirection(frame);
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const auto [p0, p1] = LabelPlacer::Span(frame, along);
    return std::any_of(others.begin(), others.end(), [&](const Quad& other) {
        if (!ReadsAlong(other, along))
            return false;
        const auto [q0, q1] = LabelPlacer::Span(other, along);
        const double apart = std::fabs((LabelPlacer::Middle(other) - LabelPlacer::Middle(frame)).dotProduct(across));
        return q0 < p1 && p0 < q1 && FromTheBar(other, own) < fromOwn && apart < fromOwn;
    });
}

std::optional<AcGeVector3d> BackIntoTheConcrete(const LabelPlacer& clear, const Quad& frame, double least, double most,
    const std::vector<Outline>& concrete, const std::function<bool(const AcGeVector3d&)>& accept, int owner)
{
    const AcGeVector3d along = ReadingDirection(frame);
    std::vector<AcGeVector3d> offs = { AcGeVector3d(0.0, 0.0, 0.0) };
    const std::vector<AcGeVector3d> steps = StepsOffItsLine(frame);
    offs.insert(offs.end(), steps.begin(), steps.end());
    // A place the test refuses is passed by a tenth of the frame's height at a time (a tenth of
    // the least gap for a frame of no height).
    const double pass = std::max(frame[0].distanceTo(frame[3]) / 10.0, LabelPlacer::kGap / 10.0);
    for (const AcGeVector3d& off : offs) {
        const Quad stepped = LabelPlacer::Shifted(frame, off);
        std::optional<AcGeVector3d> best;
        const auto take = [&](double shift) {
            const AcGeVector3d by = off + along * shift;
            if (best && by.length() >= best->length())
                return true;
            if (!accept(by))
                return false;
            best = by;
            return true;
        };
        for (const Outline& outline : concrete)
            for (const auto& [from, to] : StretchesWithin(LabelPlacer::Middle(stepped), along, outline)) {
                const double lo = std::max(from, least), hi = std::min(to, most);
                // Outwards from no shift each way: the nearest clear place taken, else the next.
                for (double a = std::max(lo, 0.0); a <= hi;) {
                    const std::optional<double> shift = clear.FreeShift({ stepped }, along, a, hi, owner);
                    if (!shift || take(*shift))
                        break;
                    a = *shift + pass;
                }
                for (double b = std::min(hi, 0.0); b >= lo;) {
                    const std::optional<double> shift = clear.FreeShift({ stepped }, along, lo, b, owner);
                    if (!shift || take(*shift))
                        break;
                    b = *shift - pass;
                }
            }
        if (best)
            return best;
    }
    return std::nullopt;
}

void FreeMarksOnSections(
    ItemPlacers& placers, const std::vector<Label>& onSections, const std::vector<MarkCircle>& circles)
{
    for (const Label& mark : onSections)
        for (const MarkCircle& c : circles)
            if (NumberOf(mark.boxes.front(), c))
                placers.Of(mark).Vacate(CircleSquare(c));
}

void SpaceFramedMarks(std::vector<Label>& labels, std::vector<Label>& onSections, ItemPlacers& placers,
    const std::set<AcDbObjectId>& framed, const MarkedBars& marked)
{
    std::vector<Label*> marks = FramedMarks(labels, framed);
    const std::vector<Label*> onTheirSections = FramedMarks(onSections, framed);
    marks.insert(marks.end(), onTheirSections.begin(), onTheirSections.end());
    const LabelPlacer fans = HoldTheFans(placers, marks, marked);
    for (const bool pushing : { false, true })
        for (Label* mark : marks)
            SpaceFramedMark(*mark, marks, placers.Of(*mark), marked, fans, pushing);
    for (Label* mark : marks)
        IntoTheConcrete(*mark, marks, placers.Of(*mark), marked);
}

} // namespace label_spread
