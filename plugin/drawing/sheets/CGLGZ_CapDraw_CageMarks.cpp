// A skeleton detail's bar marks: along their bars, in their cages, beside the cut ends and
// the ends of a small cage.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"

#include "AcDbDimension.h"
#include "AcDbServices.h"
#include "AcDbText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace label_spread {

namespace {

// How many half heights a bar mark kept in its cage may step across its bar's piece either way.
constexpr int kAcrossSteps = 5;

// How many half heights a bar mark going out beside its small cage's end may step over or under
// where it was drawn.
constexpr int kBesideTheEndSteps = 4;

// How far apart along one line a bar mark and a dimension's text read as two, in text heights.
constexpr double kMarkApart = 2.0;

// The marks of a crowded cage placed together: how far a place tried along a bar's piece stands
// from the next, in the mark's heights; how many rounds the marks take their turns in; how far
// short of a box's sides a piece runs through it, in parts of the box's height and length. What
// a place costs: for each unit it goes from where the mark stood; across, over or under a text;
// by a mark of its own text or by a bar across it, each as much; on the line of a row's text; on
// a text or by each line of a dimension.
constexpr double kAlongStep = 0.25;
constexpr int kPlacingRounds = 8;
constexpr double kThroughInset = 0.05;
constexpr double kMarkMoveCost = 0.02;
constexpr double kCrowdCost = 3.0;
constexpr double kTwinCost = 6.0;
constexpr double kOnABarCost = 6.0;
constexpr double kOnARowsLineCost = 7.0;
constexpr double kOnATextCost = 8.0;

// How far short of its piece the way from a bar mark to the piece stops, in the mark's heights: a
// line meeting the piece there stands on it, not between the two.
constexpr double kShortOfThePiece = 0.05;

// How far across a piece the bars' pieces parallel to it stand, within the reach either way,
// sorted; the piece itself at 0.
std::vector<double> AcrossLines(const Segment& piece, const std::vector<Segment>& bars, double reach)
{
    const AcGeVector3d d = (piece.b - piece.a) / piece.a.distanceTo(piece.b);
    const AcGeVector3d n(-d.y, d.x, 0.0);
    const double length = piece.a.distanceTo(piece.b);
    std::vector<double> lines { 0.0 };
    for (const Segment& s : bars) {
        const AcGeVector3d sd = s.b - s.a;
        const double across = (s.a - piece.a).dotProduct(n);
        const double u0 = (s.a - piece.a).dotProduct(d), u1 = (s.b - piece.a).dotProduct(d);
        if (sd.length() > 1e-9 && std::fabs(sd.dotProduct(n)) <= 0.02 * sd.length() && std::fabs(across) <= reach
            && std::max(u0, u1) > 0.0 && std::min(u0, u1) < length)
            lines.push_back(across);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The straight run of a bar a piece lies in: the piece and the pieces joined end to end to it in
// line with it. A point of a bar's polyline in the middle of a straight stretch (a whole drawing's
// top bars have one at the cap's middle) splits it into pieces that read as one bar: a mark goes
// along the whole of it (the middle V's "N3" of a whole abutment, held right of that point, stood
// beside "N9").
Segment StraightRun(const Segment& piece, const std::vector<Segment>& bars)
{
    const AcGeVector3d d = (piece.b - piece.a).normal();
    Segment run = piece;
    for (bool grown = true; grown;) {
        grown = false;
        for (const Segment& s : bars) {
            const AcGeVector3d along = s.b - s.a;
            if (along.length() < 1e-9 || std::fabs(along.x * d.y - along.y * d.x) > 1e-6 * along.length())
                continue;
            for (const auto& [from, to] : { std::pair(s.a, s.b), std::pair(s.b, s.a) }) {
                if (from.distanceTo(run.b) < kJoined && (to - run.b).dotProduct(d) > kJoined) {
                    run.b = to;
                    grown = true;
                } else if (from.distanceTo(run.a) < kJoined && (to - run.a).dotProduct(d) < -kJoined) {
                    run.a = to;
                    grown = true;
                }
            }
        }
    }
    return run;
}

// Whether a bar rises from an end of a piece: a piece of the bars joined there going up.
bool RisesAt(const AcGePoint3d& end, const std::vector<Segment>& bars)
{
    return std::any_of(bars.begin(), bars.end(), [&](const Segment& s) {
        return (s.a.distanceTo(end) < kJoined && s.b.y > end.y + kJoined)
            || (s.b.distanceTo(end) < kJoined && s.a.y > end.y + kJoined);
    });
}

// The nearer of the best place so far and another: the other taken only where it is nearer by
// more than the coordinates' noise.
void KeepNearer(std::optional<AcGeVector3d>& best, const std::optional<AcGeVector3d>& by)
{
    if (by && (!best || by->length() < best->length() - 1e-6))
        best = by;
}

bool OnTheLineOf(const Segment& piece, const Segment& other);

// Whether a line lies along a bar: on its line, sharing more of its length than the noise of the
// coordinates (a weld's side meeting a bar end to end does not).
bool AlongABar(const Segment& line, const std::vector<Segment>& bars)
{
    return std::any_of(bars.begin(), bars.end(), [&](const Segment& bar) {
        const AcGeVector3d along = bar.b - bar.a;
        if (along.length() < 1e-9 || !OnTheLineOf(line, bar))
            return false;
        const AcGeVector3d d = along / along.length();
        const double u0 = (line.a - bar.a).dotProduct(d), u1 = (line.b - bar.a).dotProduct(d);
        return std::min(std::max(u0, u1), along.length()) - std::max(std::min(u0, u1), 0.0) > kSameLine;
    });
}

// Whether a weld stands between a bar mark away from the bars and its piece: the mark's middle
// further from every bar than its height, the way from its box towards the nearest point of the
// piece crosses a drawn line lying along no bar (a weld block's side, a centre line). Moved off
// the weld under its top bar, a whole L section's "N1" stood three below the bar, the weld block
// of "N3" between, and read as the weld's. A mark by a stack of bars reads as the stack's, welds
// in it or not.
bool WeldBetween(const LabelPlacer& placer, const Quad& box, const Segment& piece, const std::vector<Segment>& bars)
{
    const double height = box[0].distanceTo(box[3]);
    const AcGePoint3d middle = LabelPlacer::Middle(box);
    if (std::any_of(bars.begin(), bars.end(), [&](const Segment& bar) { return DistanceTo(middle, bar) <= height; }))
        return false;
    const AcGeVector3d way = NearestOn(piece, middle) - middle;
    const double from = height / 2.0, to = way.length() - kShortOfThePiece * height;
    if (to <= from)
        return false;
    const AcGeVector3d d = way / way.length();
    const AcGePoint3d start = middle + d * from, end = middle + d * to;
    const auto across = placer.DrawnLinesAcross(start, end);
    return std::any_of(across.begin(), across.end(), [&](const std::pair<AcGePoint3d, AcGePoint3d>& line) {
        return !AlongABar(Segment { line.first, line.second }, bars);
    });
}

// The least shift that takes a bar mark to a place by a piece of its bar read along d, clear of
// the texts and lines: across the piece to each of the steps (the mark's middle that far across
// it), or to the middle of a gap between the bars along it within their reach, then along it
// while its middle stays by the piece; passing by the places the caller keeps it from, and, with
// betweenBars, those out past its cage's outer bars.
std::optional<AcGeVector3d> ByPiece(const LabelPlacer& placer, const Label& label, Segment piece,
    const AcGeVector3d& d, const std::vector<double>& steps, const std::vector<Segment>& bars, bool alongDrawnLines,
    const std::function<bool(const Label&, const Segment&)>& keeps, bool betweenBars, bool noWeldBetween = false)
{
    if ((piece.b - piece.a).dotProduct(d) < 0.0)
        std::swap(piece.a, piece.b);
    const AcGeVector3d n(-d.y, d.x, 0.0);
    const AcGePoint3d c = LabelPlacer::Middle(label.boxes.front());
    const double here = (c - piece.a).dotProduct(n);
    std::vector<double> offsets = steps;
    // Clear of the bars along it, the middles of the gaps between them within that reach too,
    // where it may stand clear of both when the steps miss it.
    double reach = 0.0;
    for (const double step : steps)
        reach = std::max(reach, std::fabs(step));
    const std::vector<double> lines = alongDrawnLines ? std::vector<double>() : AcrossLines(piece, bars, reach);
    for (size_t k = 1; k < lines.size(); ++k)
        offsets.push_back((lines[k - 1] + lines[k]) / 2.0);
    std::optional<AcGeVector3d> best;
    for (const double to : offsets) {
        Label trial = label;
        const AcGeVector3d across = n * (to - here);
        Shift(trial, across);
        const double u0 = (piece.a - (c + across)).dotProduct(d), u1 = (piece.b - (c + across)).dotProduct(d);
        const auto [least, most] = Room(trial, d, std::min(u0, u1), std::max(u0, u1));
        if (const auto shift = placer.FreeShift(trial.boxes, d, least, most, label.owner, alongDrawnLines)) {
            const AcGeVector3d by = across + d * *shift;
            Shift(trial, d * *shift);
            if ((keeps && !keeps(trial, piece)) || (noWeldBetween && WeldBetween(placer, trial.boxes.front(), piece, bars)))
                continue;
            if (const SheetSpace::Box own = ExtentsOf(trial.boxes);
                betweenBars && label.cage && (own.y0 < label.cage->y0 || own.y1 > label.cage->y1))
                continue;
            if (!best || by.length() < best->length())
                best = by;
        }
    }
    return best;
}

// The piece of the bars a point of a bar mark stands by: the nearest along the mark's reading
// direction, within two of its heights; none where no piece is.
const Segment* PieceBy(const Label& label, const AcGePoint3d& c, const std::vector<Segment>& bars)
{
    const Quad& q = label.boxes.front();
    const Segment* bar = nullptr;
    double nearest = 2.0 * q[0].distanceTo(q[3]);
    for (const Segment& s : bars) {
        const AcGeVector3d along = s.b - s.a;
        if (along.length() < 1e-9
            || std::fabs(along.x * label.direction.y - along.y * label.direction.x) > 0.02 * along.length())
            continue;
        const AcGeVector3d d = along / along.length();
        const double away = std::fabs((c - s.a).dotProduct(AcGeVector3d(-d.y, d.x, 0.0)));
        const double u = (c - s.a).dotProduct(d);
        if (away < nearest && u >= 0.0 && u <= along.length()) {
            nearest = away;
            bar = &s;
        }
    }
    return bar;
}

// The piece of the bars a bar mark was written by: the nearest to its middle.
const Segment* ItsPiece(const Label& label, const std::vector<Segment>& bars)
{
    return PieceBy(label, LabelPlacer::Middle(label.boxes.front()), bars);
}

// A bar mark goes along the piece of its bar it was written by (the nearest piece along its
// reading direction, within two of its heights; with keeps, the straight run that piece lies in
// and, on a dip, the next level runs) to the nearest place clear of the texts and lines:
// on the side of the piece it was written on or the other, or beside it by up to kAcrossSteps
// half heights either way (among the diagonals, whose marks stand side by side across them),
// passing by the places the caller keeps it from (keeps false for the mark there and its piece);
// whether it found one.
bool AlongItsBar(const LabelPlacer& placer, Label& label, const std::vector<Segment>& bars, bool alongDrawnLines,
    const std::function<bool(const Label&, const Segment&)>& keeps = nullptr)
{
    const Quad& q = label.boxes.front();
    const AcGePoint3d c = LabelPlacer::Middle(q);
    const double height = q[0].distanceTo(q[3]);
    const Segment* bar = ItsPiece(label, bars);
    if (bar == nullptr)
        return false;
    const AcGeVector3d d = (bar->b - bar->a) / bar->a.distanceTo(bar->b);
    const double side = (c - bar->a).dotProduct(AcGeVector3d(-d.y, d.x, 0.0));
    std::vector<double> steps { side, -side };
    for (int k = 1; k <= kAcrossSteps; ++k)
        steps.insert(steps.end(), { side + k * height / 2.0, side - k * height / 2.0 });
    // A mark left in its cage on a bar, a weld or beside another mark (the caller keeps it from
    // places) goes along the whole straight run of its bar (StraightRun). Elsewhere a mark keeps to
    // the piece it was written by (let along whole runs in the other steps, at 1:150 the sample's
    // marks came onto more marks). One written on its bar's dip, the level run at a V's foot that
    // the bar rises from at both ends, where the welds and the other marks there leave it no place
    // (the abutment's N4, half hidden under the welds beside N10), goes by the next level runs of
    // its bar past the bends too, between the cage's outer bars; not in a cage small for its marks
    // (1:100, 1:150), where those runs lie so close that it came onto extension lines and under the
    // cage. Its bar is the nearest piece of the detail's bars, not known by its mark: where another
    // bar dips beside it, the runs found are that bar's (the abutment's N4 and N7 run as a pair
    // there, and a mark moved off another keeps near where it stood).
    std::vector<Segment> pieces { keeps ? StraightRun(*bar, bars) : *bar };
    const bool roomy = !label.cage || !SmallFor(*label.cage, label);
    if (keeps && roomy && std::fabs(d.y) <= 0.02 && RisesAt(pieces.front().a, bars) && RisesAt(pieces.front().b, bars))
        for (const Segment& next : NextPieces(pieces.front(), bars))
            if (const AcGeVector3d along = next.b - next.a;
                along.length() > 1e-9 && std::fabs(along.x * d.y - along.y * d.x) <= 0.02 * along.length())
                pieces.push_back(StraightRun(next, bars));
    // The nearest place by any of the runs; where a weld stands between the mark there and its
    // run, the nearest by the run it was written by with none between, if there is one (sought by
    // all the runs, such a place sent the right-end "N4" of a long sample's skeleton under the top
    // bars' weld of "N3"). A later piece's place is taken only where it is nearer by more than the
    // noise of the coordinates: two places as near by the dip's runs either side went one way or
    // the other with where the drawing set stands.
    std::optional<AcGeVector3d> best;
    size_t bestRun = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const std::optional<AcGeVector3d> nearer = best;
        KeepNearer(best, ByPiece(placer, label, pieces[k], d, steps, bars, alongDrawnLines, keeps, k > 0));
        if (best != nearer)
            bestRun = k;
    }
    if (best && WeldBetween(placer, LabelPlacer::Shifted(label.boxes.front(), *best), pieces[bestRun], bars)) {
        const bool betweenBars = false, noWeldBetween = true;
        if (const auto clear = ByPiece(
                placer, label, pieces.front(), d, steps, bars, alongDrawnLines, keeps, betweenBars, noWeldBetween))
            best = clear;
    }
    return MoveBy(label, best);
}

// The height a bar mark drawn in its cage stays within: that of the cage and of the mark as
// drawn, and beyond the cage's outer bars no further than the mark's own height and clearance,
// where it reads by the bar under or over it, short of the rows of dimensions along the cage.
// Within its ends too, the same distance past them, where it reads by the bar before it.
SheetSpace::Box CageRoom(const Label& label, bool withinEnds)
{
    const Quad& q = label.drawn.front();
    const double beside = q[0].distanceTo(q[3]) + LabelPlacer::Clearance(q);
    const SheetSpace::Box drawn = ExtentsOf(label.drawn);
    if (!withinEnds)
        return { -HUGE_VAL, std::min(label.cage->y0, drawn.y0) - beside, HUGE_VAL,
            std::max(label.cage->y1, drawn.y1) + beside };
    return { std::min(label.cage->x0, drawn.x0) - beside, std::min(label.cage->y0, drawn.y0) - beside,
        std::max(label.cage->x1, drawn.x1) + beside, std::max(label.cage->y1, drawn.y1) + beside };
}

// The room of a bar mark written past its cage's ends: beside the cage, no further from it than
// the mark's own height and clearance, or than where it stands when it is moved (the passes
// before may have set it further out). Out beyond that it reads by nothing of the cage (the
// left-end "N7" of the whole abutment, moved off "N15" along its line, stood under the cage's
// corner past the end of the height's extension line).
SheetSpace::Box BesideTheCage(const Label& label)
{
    const SheetSpace::Box room = PastTheEndsReaching(label, BesideItsCage(label));
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    return { std::min(room.x0, own.x0), std::min(room.y0, own.y0), std::max(room.x1, own.x1),
        std::max(room.y1, own.y1) };
}

// Whether a bar mark drawn in its cage went out over or under it among the rows of dimensions
// along the cage.
bool OutOfItsCage(const Label& label)
{
    if (!label.cage)
        return false;
    const SheetSpace::Box room = CageRoom(label, false), own = ExtentsOf(label.boxes);
    const AcGePoint3d middle = LabelPlacer::Middle(label.boxes.front());
    return middle.x > label.cage->x0 && middle.x < label.cage->x1
        && (own.y1 > room.y1 + kSameLine || own.y0 < room.y0 - kSameLine);
}

// Whether a bar mark of a cage was written under its bottom bar or over its top one.
bool DrawnPastItsOuterBars(const Label& label)
{
    const SheetSpace::Box drawn = ExtentsOf(label.drawn);
    return drawn.y1 < label.cage->y0 + kSameLine || drawn.y0 > label.cage->y1 - kSameLine;
}

// Whether a bar mark drawn in its cage went out past its ends, where it reads with the marks of
// the bars ending there rather than by its own ("N4 N9" at a half drawing's cut).
bool PastItsEnds(const Label& label)
{
    if (!label.cage)
        return false;
    const SheetSpace::Box room = CageRoom(label, true), own = ExtentsOf(label.boxes);
    return own.x1 > room.x1 + kSameLine || own.x0 < room.x0 - kSameLine;
}

// Whether a bar mark of a cage stands wholly out past one of the cage's ends, further than its own
// extents across.
bool FarPastItsEnds(const Label& label)
{
    if (!label.cage)
        return false;
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const double across = own.x1 - own.x0;
    return own.x0 > label.cage->x1 + across || own.x1 < label.cage->x0 - across;
}

// A dimension's text as far as a bar mark on its line would read with it: its box, and twice its
// height (or the heights given) before and after it along its line ("N2 107" under a cage reads
// as one label).
Quad ReadingReach(const Quad& q, double heights = kMarkApart)
{
    const AcGeVector3d along = ReadingDirection(q) * (heights * q[0].distanceTo(q[3]));
    return { q[0] - along, q[1] + along, q[2] + along, q[3] - along };
}

// The line of a dimension's text along the whole width of a cage: a plate bar's mark written on
// it, under or over the cage, reads as one of the row's numbers however far apart they stand
// ("248/2 N2" at a half drawing's cut, "226 N2").
Quad RowLine(const Quad& q, const SheetSpace::Box& cage)
{
    const AcGeVector3d along = ReadingDirection(q) * (cage.x1 - cage.x0);
    return { q[0] - along, q[1] + along, q[2] + along, q[3] - along };
}

// The lines of the dimensions' texts of a mark's item that a plate bar's mark written under or
// over its cage stands on.
std::vector<Quad> RowLinesUnder(const Label& mark, const std::vector<Label>& labels)
{
    std::vector<Quad> lines;
    if (!mark.cage || !DrawnPastItsOuterBars(mark))
        return lines;
    for (const Label& label : labels)
        if (!label.dimension.isNull() && label.item == mark.item)
            for (const Quad& box : label.boxes)
                if (LabelPlacer::Overlap(RowLine(box, *mark.cage), mark.boxes.front()))
                    lines.push_back(RowLine(box, *mark.cage));
    return lines;
}

// Whether another label is a bar mark of a cage read the same way as the mark; with pastCages,
// one written past the ends of the mark's cage too.
bool MarkReadAlike(const Label& mark, const Label& other, bool pastCages)
{
    return &other != &mark && (other.cage || (pastCages && other.pastCage && other.item == mark.item))
        && IsBarMark(other.text) && !other.boxes.empty()
        && ReadingDirection(other.boxes.front()).dotProduct(ReadingDirection(mark.boxes.front())) > kSameDirection;
}

// Whether a bar mark of a cage stands on one line with another mark of a cage (with pastCages,
// or one past its cage's ends), nearer it than they read apart (or than the heights given).
bool ReadsWithAnotherMark(
    const Label& mark, const std::vector<Label>& labels, bool pastCages = false, double heights = kMarkApart)
{
    return std::any_of(labels.begin(), labels.end(), [&](const Label& other) {
        return MarkReadAlike(mark, other, pastCages)
            && LabelPlacer::Overlap(ReadingReach(other.boxes.front(), heights), mark.boxes.front());
    });
}

// How far along their lines the marks of the mark's cage and those past its ends, read the same
// way, reach: where it would read with one of them.
std::vector<Quad> MarkReaches(const Label& mark, const std::vector<Label>& labels)
{
    std::vector<Quad> reaches;
    for (const Label& other : labels)
        if (MarkReadAlike(mark, other, true))
            for (const Quad& box : other.boxes)
                reaches.push_back(ReadingReach(box));
    return reaches;
}

} // namespace

AcGePoint3d NearestOn(const Segment& s, const AcGePoint3d& p)
{
    const AcGeVector3d along = s.b - s.a;
    const double length2 = along.dotProduct(along);
    const double t = length2 < 1e-18 ? 0.0 : std::clamp((p - s.a).dotProduct(along) / length2, 0.0, 1.0);
    return s.a + along * t;
}

double DistanceTo(const AcGePoint3d& p, const Segment& s)
{
    return p.distanceTo(NearestOn(s, p));
}

namespace {

// The extension lines of the dimensions among the labels: the lines across their texts.
std::vector<Segment> ExtensionLines(const std::vector<Label>& labels)
{
    std::vector<Segment> lines;
    for (const Label& label : labels)
        if (!label.dimension.isNull())
            for (const auto& [a, b] : ExtensionLinesOf(label))
                lines.push_back({ a, b });
    return lines;
}

// Every line of the blocks of the dimensions among the labels.
std::vector<Segment> DimensionLines(const std::vector<Label>& labels)
{
    std::vector<Segment> lines;
    for (const Label& label : labels)
        for (const auto& [a, b] : DimensionLinesOf(label))
            lines.push_back({ a, b });
    return lines;
}

// Whether a bar mark still reads by the piece of its bar it went along rather than by a
// dimension: no dimension's extension line nearer its middle than that piece ("N3" against the
// line of "170").
bool ByItsPiece(const Label& mark, const Segment& piece, const std::vector<Segment>& extensionLines)
{
    const AcGePoint3d c = LabelPlacer::Middle(mark.boxes.front());
    const double own = DistanceTo(c, piece);
    return std::none_of(extensionLines.begin(), extensionLines.end(),
        [&](const Segment& s) { return DistanceTo(c, s) < own; });
}

// Whether a bar mark moved off another stays near where it stood: within its length and three
// times kMarkApart of its heights; further along its bar it reads with other marks (over the
// next span's bars, past a span's middle).
bool NearWhereItStood(const Label& moved, const Label& stood)
{
    const Quad& q = stood.boxes.front();
    return LabelPlacer::Middle(moved.boxes.front()).distanceTo(LabelPlacer::Middle(q)) <= Length(q) + 3.0 * kMarkApart * q[0].distanceTo(q[3]);
}

// A box grown by the distance given on every side.
Quad Around(const Quad& q, double by)
{
    const AcGeVector3d along = ReadingDirection(q) * by;
    const AcGeVector3d up = AcGeVector3d(-along.y, along.x, 0.0);
    return { q[0] - along - up, q[1] + along - up, q[2] + along + up, q[3] - along + up };
}

// Whether a bar mark stands within kMarkApart of its heights of another mark of the same text,
// either way: the two read as one bar marked twice ("N5 N5").
bool ByItsTwin(const Label& mark, const std::vector<Label>& labels)
{
    const Quad& q = mark.boxes.front();
    const Quad around = Around(q, kMarkApart * q[0].distanceTo(q[3]));
    return std::any_of(labels.begin(), labels.end(), [&](const Label& other) {
        return other.moved != mark.moved && other.text == mark.text && other.cage && !other.boxes.empty()
            && LabelPlacer::Overlap(around, other.boxes.front());
    });
}

// Whether a bar mark's boxes lie within the height of its room.
bool WithinItsRoom(const Label& label)
{
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    return own.y0 >= label.room->y0 && own.y1 <= label.room->y1;
}

// The room of a bar mark between its cage's bars and ends, no further than kMarkApart of its
// heights from where it stands.
SheetSpace::Box NearbyInTheCage(const Label& label)
{
    const Quad& q = label.boxes.front();
    const double reach = kMarkApart * q[0].distanceTo(q[3]);
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const SheetSpace::Box& cage = *label.cage;
    return { std::max(cage.x0, own.x0 - reach), std::max(cage.y0, own.y0 - reach), std::min(cage.x1, own.x1 + reach),
        std::min(cage.y1, own.y1 + reach) };
}

// A bar mark made way for in its cage from where it stands: where it is, if it is clear there,
// along or off its line, or along the piece of its bar; best clear of the drawn lines along it too
// (off the bars' ends), else, unless only a clear place will do, as any label. Whether it found a
// place.
bool MakeWayInItsCage(const LabelPlacer& placer, Label& label, const std::vector<Segment>& bars, bool onlyClear)
{
    const bool clear = WithinItsRoom(label) && !placer.Overlaps(label.boxes) && !placer.Covers(label.boxes)
        && !placer.NearLine(label.boxes, label.owner);
    label.clearAlongDrawnLines = true;
    const bool placed = clear || SlideAlong(placer, label) || AlongItsBar(placer, label, bars, false);
    label.clearAlongDrawnLines = false;
    return placed || (!onlyClear && (MakeWay(placer, label) || AlongItsBar(placer, label, bars, true)));
}

// The ends of a skeleton detail's level pieces cut at its cage's end (a half drawing's middle):
// where a piece ends at the cage's left or right end and no piece bends away from it there (at a
// whole cage's ends the bars turn up or down).
std::vector<AcGePoint3d> CutEnds(const SheetSpace::Box& cage, const std::vector<Segment>& bars)
{
    std::vector<AcGePoint3d> ends;
    for (const Segment& s : bars) {
        if (std::fabs(s.b.y - s.a.y) > kJoined)
            continue;
        for (const AcGePoint3d& end : { s.a, s.b }) {
            const bool atAnEnd = std::fabs(end.x - cage.x0) < kSameLine || std::fabs(end.x - cage.x1) < kSameLine;
            if (atAnEnd && end.y >= cage.y0 - kSameLine && end.y <= cage.y1 + kSameLine
                && std::none_of(bars.begin(), bars.end(), [&](const Segment& t) {
                       return (t.a.distanceTo(end) < kJoined && std::fabs(t.b.y - end.y) > kJoined)
                           || (t.b.distanceTo(end) < kJoined && std::fabs(t.a.y - end.y) > kJoined);
                   }))
                ends.push_back(end);
        }
    }
    return ends;
}

// Where the drawing wrote a bar mark's text: its anchor as drawn, by the bar it marks.
std::optional<AcGePoint3d> DrawnAnchor(const Label& label)
{
    AcDbText* text = nullptr;
    if (label.moved.empty() || label.drawn.empty()
        || acdbOpenObject(text, label.moved.front(), AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const AcGePoint3d now = text->alignmentPoint();
    text->close();
    return now - (LabelPlacer::Middle(label.boxes.front()) - LabelPlacer::Middle(label.drawn.front()));
}

// The cut end of the bar a mark of a half drawing's cage was written by: the cut end nearest the
// anchor it was drawn at, within a third of its height of it across and its length and height
// along; none for a mark written elsewhere.
std::optional<AcGePoint3d> ItsCutEnd(const Label& label, const std::vector<AcGePoint3d>& ends)
{
    const std::optional<AcGePoint3d> anchor = DrawnAnchor(label);
    if (!anchor)
        return std::nullopt;
    const Quad& q = label.drawn.front();
    const double height = q[0].distanceTo(q[3]);
    std::optional<AcGePoint3d> nearest;
    for (const AcGePoint3d& end : ends)
        if (std::fabs(end.x - anchor->x) <= Length(q) + height && std::fabs(end.y - anchor->y) < height / 3.0
            && (!nearest || std::fabs(end.y - anchor->y) < std::fabs(nearest->y - anchor->y)))
            nearest = end;
    return nearest;
}

// Whether a bar mark stands away from its bar's cut end: out past the cut further than its own
// height and clearance, or, in the cage, more than kMarkApart of its heights over or under the
// bar, where it reads by no bar ("N9" stacked over "N4" 8.4 over its bar).
bool AwayFromItsCutEnd(const Label& label, const AcGePoint3d& end, bool pastOnly)
{
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const double beside = BesideItsCage(label);
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const bool right = std::fabs(end.x - label.cage->x1) < kSameLine;
    const bool past = right ? own.x0 > end.x + beside : own.x1 < end.x - beside;
    return past || (!pastOnly && std::fabs(LabelPlacer::Middle(q).y - end.y) > kMarkApart * height);
}

// The shift that sets a bar mark beside its bar's cut end, level with the bar (the bar runs into
// its middle), its clearance past the cut, or out from there by up to its height where that is
// clear of the texts, the lines and the other marks' reaches.
std::optional<AcGeVector3d> BesideItsCutEnd(const LabelPlacer& placer, const Label& label, const AcGePoint3d& end)
{
    const Quad& q = label.boxes.front();
    const double clearance = LabelPlacer::Clearance(q) + LabelPlacer::kRoundingMargin;
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const bool right = std::fabs(end.x - label.cage->x1) < kSameLine;
    const AcGeVector3d to(right ? end.x + clearance - own.x0 : end.x - clearance - own.x1,
        end.y - (own.y0 + own.y1) / 2.0, 0.0);
    const AcGeVector3d out(right ? 1.0 : -1.0, 0.0, 0.0);
    Label trial = label;
    Shift(trial, to);
    if (const auto shift = placer.FreeShift(trial.boxes, out, 0.0, q[0].distanceTo(q[3]), label.owner))
        return to + out * *shift;
    return std::nullopt;
}

// A mark placed with its own place vacated and the other marks' reaches kept clear of, its new
// place then taken.
void PlaceClearOfMarks(Label& label, const std::vector<Label>& labels, ItemPlacers& placers,
    const std::function<void(const LabelPlacer&, Label&)>& place)
{
    LabelPlacer& placer = placers.Of(label);
    for (const Quad& box : label.boxes)
        placer.Vacate(box);
    LabelPlacer apart = placer;
    for (const Quad& reach : MarkReaches(label, labels))
        apart.Occupy(reach);
    place(apart, label);
    for (const Quad& box : label.boxes)
        placer.Occupy(box);
}

// A half drawing's marks written at the cut by the bars cut there ("N4 N9", their bars 0.6 apart
// in the bottom stack) that the passes before left away from their bars, one past the cut out
// beyond the centre line's name, one stacked over the other well over its bar, go beside their
// bars' cut ends where a place there is clear: those past the cut first, then those over or under.
void SetMarksBesideTheCut(std::vector<Label>& labels, ItemPlacers& placers, const std::vector<Segment>& bars)
{
    for (const bool pastOnly : { true, false })
        for (Label& label : labels) {
            if (!label.cage || label.boxes.empty() || label.drawn.empty())
                continue;
            const std::optional<AcGePoint3d> end = ItsCutEnd(label, CutEnds(*label.cage, bars));
            if (!end || !AwayFromItsCutEnd(label, *end, pastOnly))
                continue;
            PlaceClearOfMarks(label, labels, placers,
                [&](const LabelPlacer& apart, Label& mark) { MoveBy(mark, BesideItsCutEnd(apart, mark, *end)); });
        }
}

// A bar mark's piece and the straight run of its bar the piece lies in.
struct MarksRun {
    const Segment* piece;
    Segment run;
};

std::optional<MarksRun> ItsRun(const Label& label, const std::vector<Segment>& bars)
{
    const Segment* piece = ItsPiece(label, bars);
    if (piece == nullptr)
        return std::nullopt;
    return MarksRun { piece, StraightRun(*piece, bars) };
}

// The test a place by a mark's run passes: apart from its twins and from the other marks it would
// read with.
bool ApartFromTheMarks(const Label& trial, const std::vector<Label>& labels)
{
    return !ByItsTwin(trial, labels) && !ReadsWithAnotherMark(trial, labels);
}

// A bar mark with no place by its bar's straight run (a plate bar's mark under a stack of bars,
// left on the line of a row's texts: "248/2 N2") goes, level as it is written, beside a sloped
// piece its run turns into at an end (the bottom plate's slope up to the L part), on either side,
// to the nearest place there clear of the texts, the lines and the bars, where it reads apart from
// the other marks and its twins (another span's "N2" by the same slope); not in a cage small for
// its marks (1:100, 1:150), where the room by the slope is the other marks'.
void BesideItsSlopedEnds(
    const LabelPlacer& placer, Label& label, const std::vector<Segment>& bars, const std::vector<Label>& labels)
{
    const std::optional<MarksRun> own = ItsRun(label, bars);
    if (!own || SmallFor(*label.cage, label))
        return;
    const Segment& run = own->run;
    const Quad& q = label.boxes.front();
    const double width = Length(q), height = q[0].distanceTo(q[3]);
    const auto apart = [&labels](const Label& trial, const Segment&) { return ApartFromTheMarks(trial, labels); };
    std::optional<AcGeVector3d> best;
    for (const Segment& next : NextPieces(run, bars)) {
        const AcGeVector3d along = next.b - next.a;
        const bool joined = next.a.distanceTo(run.a) < kJoined || next.b.distanceTo(run.a) < kJoined
            || next.a.distanceTo(run.b) < kJoined || next.b.distanceTo(run.b) < kJoined;
        if (!joined || along.length() < 1e-9 || std::fabs(along.x) < kFootAcross * along.length()
            || std::fabs(along.y) < kFootAcross * along.length())
            continue;
        const AcGeVector3d d = along / along.length();
        // The middle of a level box clear of the piece: half its reach across the piece and its
        // clearance off it.
        const double off = (width * std::fabs(d.y) + height * std::fabs(d.x)) / 2.0 + LabelPlacer::Clearance(q)
            + LabelPlacer::kRoundingMargin;
        // A later slope's place is taken only where it is nearer by more than the coordinates'
        // noise, so that a drawing set laid out elsewhere first reads the same.
        KeepNearer(best, ByPiece(placer, label, next, d, { off, -off }, bars, false, apart, false));
    }
    MoveBy(label, best);
}

// The room beside an end of a bar mark's cage, the right one or the left: wholly past it, no
// further than the mark's own extents across and its clearance (a mark written slanting along a
// diagonal is wider across than its length), nor over or under the cage further than its height
// and clearance.
SheetSpace::Box BesideItsCagesEnd(const Label& label, bool right)
{
    const Quad& q = label.boxes.front();
    const SheetSpace::Box own = ExtentsOf(label.boxes), &cage = *label.cage;
    const double past = own.x1 - own.x0 + LabelPlacer::Clearance(q) + LabelPlacer::kRoundingMargin;
    const double beside = BesideItsCage(label);
    return { right ? cage.x1 : cage.x0 - past, cage.y0 - beside, right ? cage.x1 + past : cage.x0, cage.y1 + beside };
}

// A bar mark drawn among the bars by an end of a cage small for it (1:100, 1:150), with no place
// in the cage clear of the texts and lines, goes level out past that end, over or under where it
// was drawn by up to twice its height, to the nearest place beside the end clear of them, if one
// is. Made way for along its slanting line it went out some widths past the end, where it read by
// no bar (at 1:150 skeleton A's right "N5", B、C's right "N6"). Whether it found one.
bool BesideTheEndOfASmallCage(const LabelPlacer& placer, Label& label)
{
    if (!SmallFor(*label.cage, label))
        return false;
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const bool right = LabelPlacer::Middle(q).x - label.cage->x0 > label.cage->x1 - LabelPlacer::Middle(q).x;
    const AcGeVector3d out(right ? 1.0 : -1.0, 0.0, 0.0);
    Label beside = label;
    beside.room = BesideItsCagesEnd(label, right);
    std::optional<AcGeVector3d> best;
    for (int k = -kBesideTheEndSteps; k <= kBesideTheEndSteps; ++k) {
        Label trial = beside;
        const AcGeVector3d across(0.0, k * height / 2.0, 0.0);
        Shift(trial, across);
        const auto [least, most] = WithinRoom(trial, out, 0.0, HUGE_VAL);
        if (least > most)
            continue;
        if (const auto shift = placer.FreeShift(trial.boxes, out, least, most, label.owner))
            KeepNearer(best, across + out * *shift);
    }
    return MoveBy(label, best);
}

// Whether a bar mark stands on one of the lines of a row's texts given that is read as the mark
// is and runs wholly under or over its cage: the line of a level row along the cage (a height's
// text beside the cage, its line across the cage, or a slope's, reads apart from the mark).
bool OnALevelRowsLine(const Label& mark, const std::vector<Quad>& rowLines)
{
    if (rowLines.empty())
        return false;
    const AcGeVector3d along = ReadingDirection(mark.boxes.front());
    return std::any_of(rowLines.begin(), rowLines.end(), [&](const Quad& line) {
        const SheetSpace::Box extents = ExtentsOf({ line });
        return ReadingDirection(line).dotProduct(along) > kSameDirection
            && (extents.y1 <= mark.cage->y0 + kSameLine || extents.y0 >= mark.cage->y1 - kSameLine);
    });
}

// The ends of the bars' pieces read along d.
std::vector<AcGePoint3d> EndsAlong(const std::vector<Segment>& bars, const AcGeVector3d& d)
{
    std::vector<AcGePoint3d> ends;
    for (const Segment& s : bars)
        if (const AcGeVector3d along = s.b - s.a; along.length() > 1e-9
            && std::fabs(along.x * d.y - along.y * d.x) <= LabelPlacer::kParallel * along.length())
            ends.insert(ends.end(), { s.a, s.b });
    return ends;
}

// Whether an end of a piece read along d lies on a bar mark's run: its own bar's.
bool OnTheRun(const AcGePoint3d& end, const Segment& run, const AcGeVector3d& d)
{
    const AcGeVector3d n(-d.y, d.x, 0.0);
    const double r0 = std::min(0.0, (run.b - run.a).dotProduct(d)), r1 = std::max(0.0, (run.b - run.a).dotProduct(d));
    const double u = (end - run.a).dotProduct(d), v = (end - run.a).dotProduct(n);
    return std::fabs(v) < kSameLine && u > r0 - kJoined && u < r1 + kJoined;
}

// The placer with the ends of the bars' pieces read along d held too: a mark by the end of another
// bar's run beginning beside it would read as that bar's. Held in the placer, an end sends the
// search for a place on past it (ByAnotherRunsEnd only refuses a place found by one).
LabelPlacer WithPieceEnds(const LabelPlacer& placer, const std::vector<Segment>& bars, const AcGeVector3d& d)
{
    LabelPlacer withEnds = placer;
    for (const AcGePoint3d& end : EndsAlong(bars, d))
        withEnds.Occupy({ end, end, end, end });
    return withEnds;
}

// Where across its bar's run a mark written side from it may stand on the other side: as far over
// its bar, or over the stack of bars along it there (each line nearer the one before than the
// mark's clearance) as far from the stack's outer line.
std::vector<double> OverTheStack(const Label& label, const Segment& run, const std::vector<Segment>& bars, double side)
{
    const Quad& q = label.boxes.front();
    std::vector<double> lines = AcrossLines(run, bars, 2.0 * q[0].distanceTo(q[3]));
    if (side > 0.0)
        std::reverse(lines.begin(), lines.end());
    std::vector<double> steps { -side };
    for (auto line = std::find(lines.begin(), lines.end(), 0.0);
         line + 1 != lines.end() && std::fabs(*(line + 1) - *line) < LabelPlacer::Clearance(q); ++line)
        steps.push_back(*(line + 1) - side);
    return steps;
}

// Whether the end of another bar's run read along d lies by a bar mark: within the mark's height
// across it and within kMarkApart of its heights along it, where the mark reads as that bar's
// ("N2" flush against the start of the run next to it read "N2 ——"). The ends on the mark's own
// run are its own bar's.
bool ByAnotherRunsEnd(const Label& mark, const Segment& run, const std::vector<Segment>& bars, const AcGeVector3d& d)
{
    const Quad& q = mark.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d n(-d.y, d.x, 0.0);
    double a0 = HUGE_VAL, a1 = -HUGE_VAL, c0 = HUGE_VAL, c1 = -HUGE_VAL;
    for (const Quad& box : mark.boxes)
        for (const AcGePoint3d& p : box) {
            a0 = std::min(a0, (p - run.a).dotProduct(d));
            a1 = std::max(a1, (p - run.a).dotProduct(d));
            c0 = std::min(c0, (p - run.a).dotProduct(n));
            c1 = std::max(c1, (p - run.a).dotProduct(n));
        }
    const std::vector<AcGePoint3d> ends = EndsAlong(bars, d);
    return std::any_of(ends.begin(), ends.end(), [&](const AcGePoint3d& end) {
        const double u = (end - run.a).dotProduct(d), v = (end - run.a).dotProduct(n);
        return !OnTheRun(end, run, d) && std::max({ c0 - v, v - c1, 0.0 }) <= height
            && std::max({ a0 - u, u - a1, 0.0 }) <= kMarkApart * height;
    });
}

// A plate bar's mark written under (over) its bar, left on the line of a row's texts with no place
// clear of the bars either (the bottom plate's "N2" under the level run of the bar next over it,
// 3.6 apart), goes to the other side of its bar (or of the stack of bars along it there), as far
// from it as it was written, into the cage: it stands along its bar and the next one, as close to
// them as a text may stand along a drawn line, by its bar's straight run, the nearest place there
// clear of the texts, the other lines, the ends of the pieces along it and the other marks'
// reaches, apart from its twins and from another run's end by it. Whether it found one.
bool OverItsPlateBar(
    const LabelPlacer& placer, Label& label, const std::vector<Segment>& bars, const std::vector<Label>& labels)
{
    const std::optional<MarksRun> own = ItsRun(label, bars);
    if (!own)
        return false;
    const Segment& bar = *own->piece;
    const AcGeVector3d d = (bar.b - bar.a) / bar.a.distanceTo(bar.b);
    const double side = (LabelPlacer::Middle(label.boxes.front()) - bar.a).dotProduct(AcGeVector3d(-d.y, d.x, 0.0));
    const auto apart = [&](const Label& trial, const Segment&) {
        return ApartFromTheMarks(trial, labels) && !ByAnotherRunsEnd(trial, own->run, bars, d);
    };
    return MoveBy(label,
        ByPiece(WithPieceEnds(placer, bars, d), label, own->run, d,
            OverTheStack(label, own->run, bars, side), bars, true, apart, true));
}

// Whether a box reaches out over or under a cage.
bool OutOverOrUnder(const Quad& box, const SheetSpace::Box& cage)
{
    const auto [y0, y1] = LabelPlacer::Span(box, AcGeVector3d::kYAxis);
    return y0 < cage.y0 || y1 > cage.y1;
}

// Whether a piece runs through a box, short of its sides by kThroughInset: a mark with a bar
// across or along it reads as written on that bar.
bool RunsThrough(const Segment& piece, const Quad& box)
{
    const AcGeVector3d along = box[1] - box[0], up = box[3] - box[0];
    double from = 0.0, to = 1.0;
    // The part of the piece whose measure along the way given lies within the box's, inset.
    const auto clip = [&](const AcGeVector3d& way) {
        const double a = (piece.a - box[0]).dotProduct(way) / way.lengthSqrd();
        const double b = (piece.b - box[0]).dotProduct(way) / way.lengthSqrd();
        const double lo = kThroughInset, hi = 1.0 - kThroughInset;
        if (std::fabs(b - a) < 1e-12) {
            if (a <= lo || a >= hi)
                to = -1.0;
            return;
        }
        const double t0 = (lo - a) / (b - a), t1 = (hi - a) / (b - a);
        from = std::max(from, std::min(t0, t1));
        to = std::min(to, std::max(t0, t1));
    };
    clip(along);
    clip(up);
    return from < to;
}

// The pieces of the bars within a cage.
std::vector<Segment> PiecesOfTheCage(const SheetSpace::Box& cage, const std::vector<Segment>& bars)
{
    const auto within = [&](const AcGePoint3d& p) {
        return p.x >= cage.x0 - kSameLine && p.x <= cage.x1 + kSameLine && p.y >= cage.y0 - kSameLine
            && p.y <= cage.y1 + kSameLine;
    };
    std::vector<Segment> pieces;
    for (const Segment& s : bars)
        if (within(s.a) && within(s.b))
            pieces.push_back(s);
    return pieces;
}

// Whether a piece lies on the line of another.
bool OnTheLineOf(const Segment& piece, const Segment& other)
{
    const AcGeVector3d d = (other.b - other.a).normal(), n(-d.y, d.x, 0.0);
    return std::fabs((piece.a - other.a).dotProduct(n)) < kSameLine
        && std::fabs((piece.b - other.a).dotProduct(n)) < kSameLine;
}

// Whether a mark's box at a place reads by the piece of its bar: no other bar of the cage runs
// through it nor stands nearer its middle than that piece, and it stays on the cage's side of an
// outer bar not its own (a bottom bar's mark never over the top bar).
bool ReadsByItsPiece(const Quad& box, const Segment& piece, const SheetSpace::Box& cage,
    const std::vector<Segment>& cagePieces)
{
    const AcGePoint3d c = LabelPlacer::Middle(box);
    const double own = DistanceTo(c, piece);
    for (const Segment& s : cagePieces)
        if (!OnTheLineOf(s, piece) && (RunsThrough(s, box) || DistanceTo(c, s) < own))
            return false;
    const auto [y0, y1] = LabelPlacer::Span(box, AcGeVector3d::kYAxis);
    const auto along = [&](double y) {
        return std::fabs(piece.a.y - y) < kSameLine && std::fabs(piece.b.y - y) < kSameLine;
    };
    return (y1 <= cage.y1 + kSameLine || along(cage.y1)) && (y0 >= cage.y0 - kSameLine || along(cage.y0));
}

// Whether a level run of a bar lies in the stack of bars along the top or the bottom of a cage:
// from the run out to the cage's edge each bar along it stands nearer the one before than the
// height given, leaving no room for a mark between them. A mark beside such a stack on the cage's
// side reads by its nearest bar, the run; beside a run within the cage (a bottom plate's raised
// run, 4.4 over the bottom stack) it reads with that run's own marks.
bool InAnOuterStack(const Segment& run, const std::vector<Segment>& bars, const SheetSpace::Box& cage, double height)
{
    // Across the run the lines stand at their offsets along its normal (-d.y, d.x), the cage's
    // edges too.
    const AcGeVector3d d = (run.b - run.a).normal();
    const double normalY = d.x;
    const std::vector<double> lines = AcrossLines(run, bars, cage.Height());
    const auto at = std::find(lines.begin(), lines.end(), 0.0);
    const auto reaches = [&](double edge) {
        const std::ptrdiff_t step = edge > 0.0 ? 1 : -1;
        auto line = at;
        while ((step > 0 ? line + 1 != lines.end() : line != lines.begin())
            && std::fabs(*(line + step) - *line) < height)
            line += step;
        return std::fabs(*line - edge) < kSameLine;
    };
    return reaches(normalY * (cage.y1 - run.a.y)) || reaches(normalY * (cage.y0 - run.a.y));
}

// A bar mark written along a sloped piece of its bar (a bent-up bar's diagonal) with no place by
// the piece clear of the bars, the welds and the dimensions' lines goes, slanting as it is written,
// beside the level run its piece bends into at an end where that run lies in the top or bottom
// stack of the cage (see InAnOuterStack), on the cage's side, to the nearest place there clear of
// the texts, the lines and the bars where it reads by that run (see ReadsByItsPiece), between the
// cage's outer bars and apart from the other marks and its twins. Its piece is the one its text was
// written by: a mark drawn between two diagonals may stand nearer the other one. The abutment's
// "N13", written at the top of its diagonal in the corner the support's distances "50", "90" and
// "114.5" box in with their lines, stood on the top chord's bar and weld over it; under its own
// bar's level run, past the support's centre line, it reads as that bar's.
void BesideTheRunItsSlopeBendsInto(
    const LabelPlacer& placer, Label& label, const std::vector<Segment>& bars, const std::vector<Label>& labels)
{
    const std::optional<AcGePoint3d> anchor = DrawnAnchor(label);
    const Segment* piece = anchor ? PieceBy(label, *anchor, bars) : nullptr;
    if (piece == nullptr || std::fabs((piece->b - piece->a).normal().y) <= LabelPlacer::kParallel)
        return;
    const std::vector<Segment> cagePieces = PiecesOfTheCage(*label.cage, bars);
    const Quad& q = label.boxes.front();
    // The middle of the slanting box clear of a level run: half its reach across the run and its
    // clearance off it, with the margin a shift keeps beyond it.
    const double off
        = ExtentsOf({ q }).Height() / 2.0 + LabelPlacer::Clearance(q) + 2.0 * LabelPlacer::kRoundingMargin;
    std::optional<AcGeVector3d> best;
    for (const Segment& next : NextPieces(*piece, bars)) {
        const AcGeVector3d along = next.b - next.a;
        const bool joined = next.a.distanceTo(piece->a) < kJoined || next.b.distanceTo(piece->a) < kJoined
            || next.a.distanceTo(piece->b) < kJoined || next.b.distanceTo(piece->b) < kJoined;
        if (!joined || along.length() < 1e-9 || std::fabs(along.y) > LabelPlacer::kParallel * along.length())
            continue;
        const Segment run = StraightRun(next, bars);
        if (!InAnOuterStack(run, bars, *label.cage, q[0].distanceTo(q[3])))
            continue;
        const auto readsByTheRun = [&](const Label& trial, const Segment&) {
            return ApartFromTheMarks(trial, labels) && ReadsByItsPiece(trial.boxes.front(), run, *label.cage, cagePieces);
        };
        KeepNearer(best,
            ByPiece(placer, label, run, along / along.length(), { off, -off }, bars, false, readsByTheRun, true));
    }
    MoveBy(label, best);
}

// A place a bar mark of a crowded cage may take: the shift there from where it stands, its boxes
// there, and what it stands on there on its own (see OwnCost).
struct MarkPlace {
    AcGeVector3d by;
    std::vector<Quad> boxes;
    double own = 0.0;
};

// How many of the lines come within its clearance of a box.
long LinesBy(const Quad& q, const std::vector<Segment>& lines)
{
    const Quad around = Around(q, LabelPlacer::Clearance(q));
    return std::count_if(lines.begin(), lines.end(), [&](const Segment& s) { return RunsThrough(s, around); });
}

// Whether a dimension's line, a leader or another line of the annotations comes within its
// clearance of a mark's boxes at a place: a mark there reads with that dimension rather than by
// its bar ("N16" on the extension line of the row's "90", "N7" under a dimension's arrow).
bool ByALine(const LabelPlacer& placer, const Label& mark, const std::vector<Quad>& boxes,
    const std::vector<Segment>& dimensionLines)
{
    return LinesBy(boxes.front(), dimensionLines) > 0 || placer.NearLineOfTheTexts(boxes, mark.owner);
}

// What a place of a crowded cage's mark costs on its own, the other marks of its cage set aside:
// on a text or run together with one, or by a dimension's line or leader, the most, and as much
// again for each line of the dimensions within its clearance; on the line of a row's text; by a
// bar across it; across, over or under a text; and a little for every unit it goes from where it
// stands.
double OwnCost(const LabelPlacer& placer, const Label& mark, const std::vector<Quad>& boxes,
    const std::vector<Quad>& rowReaches, const std::vector<Segment>& dimensionLines, double moved)
{
    double cost = kMarkMoveCost * moved + kOnATextCost * static_cast<double>(LinesBy(boxes.front(), dimensionLines));
    if (placer.Covers(boxes))
        cost += kOnATextCost;
    else if (placer.Crowds(boxes) || placer.Stacks(boxes))
        cost += kCrowdCost;
    if (placer.NearLineOfTheTexts(boxes, mark.owner))
        cost += kOnATextCost;
    if (placer.NearLine(boxes, mark.owner))
        cost += kOnABarCost;
    if (std::any_of(rowReaches.begin(), rowReaches.end(),
            [&](const Quad& reach) { return LabelPlacer::Overlap(reach, boxes.front()); }))
        cost += kOnARowsLineCost;
    return cost;
}

// Whether two marks read as one label: read the same way, level with each other across their line
// by some of it and closer along it than the smaller one's height ("N14N13").
bool ReadAsOne(const Quad& p, const Quad& q, double height)
{
    const AcGeVector3d d = ReadingDirection(q);
    if (ReadingDirection(p).dotProduct(d) <= kSameDirection)
        return false;
    const AcGeVector3d n(-d.y, d.x, 0.0);
    const auto [pn0, pn1] = LabelPlacer::Span(p, n);
    const auto [qn0, qn1] = LabelPlacer::Span(q, n);
    const auto [pd0, pd1] = LabelPlacer::Span(p, d);
    const auto [qd0, qd1] = LabelPlacer::Span(q, d);
    return std::min(pn1, qn1) - std::max(pn0, qn0) > -kSameLine
        && std::max(qd0 - pd1, pd0 - qd1) < height + kSameLine;
}

// What two marks of a cage cost standing where they do together: on each other, closer than a
// third of their height box to box or read as one label on one line, no place at all; of one text
// closer than twice their height (one bar marked twice), as much as a bar across one.
double PairCost(const Label& a, const Quad& p, const Label& b, const Quad& q)
{
    const double height = std::min(p[0].distanceTo(p[3]), q[0].distanceTo(q[3]));
    if (!LabelPlacer::Overlap(p, q, -kMarkApart * height))
        return 0.0;
    if (LabelPlacer::Overlap(p, q, -(height / 3.0 + kSameLine)) || ReadAsOne(p, q, height))
        return HUGE_VAL;
    return a.text == b.text ? kTwinCost : 0.0;
}

// The places a crowded cage's mark may take by the piece of its bar it was drawn by, where it
// stands first: across the piece as AlongItsBar steps, or just clear of it or its clearance off it
// either side, no further from it than its height box to box; along it a quarter of its height at
// a time while its middle stays by the piece and near where it stood (see NearWhereItStood),
// within its cage's room, reading by that piece (see ReadsByItsPiece), on no text and by no line
// of the dimensions or the annotations (see ByALine). One left with a bar through it (across the
// bar it stands along) reads as written on the bar and takes no place there; one clear of the bars
// and welds where it stands takes no place by them (at 1:100 "N17" went up its diagonal onto the
// top bar and its weld).
std::vector<MarkPlace> PlacesByItsBar(const LabelPlacer& placer, const Label& mark, const std::vector<Segment>& bars,
    const std::vector<Quad>& rowReaches, const std::vector<Segment>& dimensionLines)
{
    std::vector<MarkPlace> places { { AcGeVector3d(), mark.boxes, 0.0 } };
    places.front().own = OwnCost(placer, mark, mark.boxes, rowReaches, dimensionLines, 0.0);
    Label trial = mark;
    trial.boxes = mark.drawn;
    const Segment* piece = ItsPiece(trial, bars);
    if (piece == nullptr)
        return places;
    const std::vector<Segment> cagePieces = PiecesOfTheCage(*mark.cage, bars);
    const Quad& q = mark.drawn.front();
    const double height = q[0].distanceTo(q[3]), length = piece->a.distanceTo(piece->b);
    const AcGeVector3d d = (piece->b - piece->a) / length, n(-d.y, d.x, 0.0);
    const AcGePoint3d from = LabelPlacer::Middle(mark.boxes.front());
    const double side = (LabelPlacer::Middle(q) - piece->a).dotProduct(n);
    // Beside the piece as close as a text stands along a bar, or its clearance off it, either side.
    const double close = height / 2.0 + 2.0 * kThroughInset * height, clear = height / 2.0 + LabelPlacer::Clearance(q);
    std::vector<double> across { side, -side, close, -close, clear, -clear };
    for (int k = 1; k <= kAcrossSteps; ++k)
        across.insert(across.end(), { side + k * height / 2.0, side - k * height / 2.0 });
    const SheetSpace::Box room = CageRoom(mark, true);
    // One clear of the bars and welds where it stands keeps clear of them.
    const bool clearOfBars = !placer.NearLine(mark.boxes, mark.owner);
    for (const double off : across) {
        if (std::fabs(off) > 1.5 * height)
            continue;
        for (double u = 0.0; u <= length; u += kAlongStep * height) {
            const AcGeVector3d by = (piece->a + d * u + n * off) - from;
            trial.boxes.clear();
            for (const Quad& box : mark.boxes)
                trial.boxes.push_back(LabelPlacer::Shifted(box, by));
            const SheetSpace::Box own = ExtentsOf(trial.boxes);
            if (own.x0 < room.x0 || own.x1 > room.x1 || own.y0 < room.y0 || own.y1 > room.y1
                || !NearWhereItStood(trial, mark) || RunsThrough(*piece, trial.boxes.front())
                || !ReadsByItsPiece(trial.boxes.front(), *piece, *mark.cage, cagePieces)
                || placer.Overlaps(trial.boxes) || ByALine(placer, mark, trial.boxes, dimensionLines)
                || (clearOfBars && placer.NearLine(trial.boxes, mark.owner)))
                continue;
            places.push_back(
                { by, trial.boxes, OwnCost(placer, mark, trial.boxes, rowReaches, dimensionLines, by.length()) });
        }
    }
    return places;
}

// What the marks of a skeleton detail's cage keep off: the reaches of its rows' texts along their
// lines, and the whole lines of those standing out over or under the cage, if one is given.
std::vector<Quad> RowReaches(const std::vector<Label>& labels, int item, const SheetSpace::Box* cage)
{
    std::vector<Quad> reaches;
    for (const Label& label : labels)
        if (!label.dimension.isNull() && label.item == item)
            for (const Quad& box : label.boxes) {
                reaches.push_back(ReadingReach(box));
                if (cage != nullptr && OutOverOrUnder(box, *cage))
                    reaches.push_back(RowLine(box, *cage));
            }
    return reaches;
}

// What a mark costs at one of its places against where the others stand.
double CostAmong(const std::vector<Label*>& marks, const std::vector<std::vector<MarkPlace>>& places,
    const std::vector<size_t>& at, size_t i, size_t k)
{
    double cost = places[i][k].own;
    for (size_t j = 0; j < marks.size(); ++j)
        if (j != i)
            cost += PairCost(*marks[i], places[i][k].boxes.front(), *marks[j], places[j][at[j]].boxes.front());
    return cost;
}

// The places the marks choose together, from where they stand (the first of each one's places):
// each in turn goes to the place that costs least on its own and against where the others stand,
// round after round until none moves.
std::vector<size_t> ChooseTogether(const std::vector<Label*>& marks, const std::vector<std::vector<MarkPlace>>& places)
{
    std::vector<size_t> at(marks.size(), 0);
    for (int round = 0; round < kPlacingRounds; ++round) {
        bool moved = false;
        for (size_t i = 0; i < marks.size(); ++i) {
            size_t best = at[i];
            double least = CostAmong(marks, places, at, i, best);
            for (size_t k = 0; k < places[i].size(); ++k)
                if (const double c = CostAmong(marks, places, at, i, k); c < least - 1e-9) {
                    least = c;
                    best = k;
                }
            moved = moved || best != at[i];
            at[i] = best;
        }
        if (!moved)
            break;
    }
    return at;
}

// What the marks come back into their cages by: the labels, the places taken, the detail's bars
// and how far the dimensions' texts reach along their lines.
struct MarksComingBack {
    std::vector<Label>& labels;
    ItemPlacers& placers;
    const std::vector<Segment>& bars;
    std::vector<Quad> reaches;
};

// How far each dimension's text among the labels reaches along its line.
std::vector<Quad> DimensionReaches(const std::vector<Label>& labels)
{
    std::vector<Quad> reaches;
    for (const Label& label : labels)
        if (!label.dimension.isNull())
            for (const Quad& box : label.boxes)
                reaches.push_back(ReadingReach(box));
    return reaches;
}

// A mark placed with its own place vacated, the dimensions' texts' reaches and the lines of the
// rows given kept clear of, its room that of its cage (within its ends too, as asked), its new
// place then taken.
void PlaceApart(MarksComingBack& work, Label& label, bool withinEnds, bool withinRows,
    const std::vector<Quad>& rowLines, const std::function<void(const LabelPlacer&, Label&)>& place)
{
    LabelPlacer& placer = work.placers.Of(label);
    for (const Quad& box : label.boxes)
        placer.Vacate(box);
    LabelPlacer apart = placer;
    for (const Quad& reach : work.reaches)
        apart.Occupy(reach);
    for (const Quad& line : rowLines)
        apart.Occupy(line);
    // A plate bar's marks of two spans, written under or over the cage, come back to one place
    // read as one label ("N2 N2").
    for (const Label& other : work.labels)
        if (withinRows && DrawnPastItsOuterBars(label) && &other != &label && other.cage && other.text == label.text)
            for (const Quad& box : other.boxes)
                apart.Occupy(ReadingReach(box));
    // One come back from past the cage's ends keeps apart from the marks on its line there as
    // well ("N9 N4" at a half drawing's cut read as one).
    for (const Label& other : work.labels)
        if (withinEnds && &other != &label && other.cage && IsBarMark(other.text)
            && ReadingDirection(other.boxes.front()).dotProduct(ReadingDirection(label.boxes.front()))
                > kSameDirection)
            for (const Quad& box : other.boxes)
                apart.Occupy(ReadingReach(box));
    label.room = CageRoom(label, withinEnds);
    place(apart, label);
    for (const Quad& box : label.boxes)
        placer.Occupy(box);
}

// A mark goes back where it was drawn and makes way in its cage from there, clear of the lines
// too if only a clear place will do (one of a cage small for it may also stand beside the end
// nearer where it was drawn); where it finds none it stays where it was. In a roomy cage it keeps
// clear of the ends of the bars' pieces read as it is (see WithPieceEnds): a plate bar's mark
// brought back over the bottom stack stood with the short bar beside its dip beginning at its
// corner ("N2 ——" at the whole abutment's third support, "—— N9" at the sample's in mode 1) and
// read as that bar's. In a cage small for its marks (1:100, 1:150) the room between the ends is the
// other marks'.
std::function<void(const LabelPlacer&, Label&)> BackWhereItWasDrawn(
    const std::vector<Segment>& bars, bool onlyClear, bool byTheEnds = false)
{
    return [&bars, onlyClear, byTheEnds](const LabelPlacer& apart, Label& mark) {
        const AcGeVector3d by = LabelPlacer::Middle(mark.drawn.front()) - LabelPlacer::Middle(mark.boxes.front());
        Move(mark, by);
        Shift(mark, by);
        const LabelPlacer& clearOf
            = SmallFor(*mark.cage, mark) ? apart : WithPieceEnds(apart, bars, ReadingDirection(mark.boxes.front()));
        if (!MakeWayInItsCage(clearOf, mark, bars, onlyClear)
            && !(byTheEnds && BesideTheEndOfASmallCage(apart, mark))) {
            // No place in the cage clear of the texts and lines: on a text or a bar it would
            // read no better than where it was.
            Move(mark, -by);
            Shift(mark, -by);
        }
    };
}

// A mark out of its cage among the rows, or beside a dimension's text on its line, goes back into
// its cage. Past its ends only, it comes back where a clear place is; on a bar or a weld it would
// read no better than out there.
void BackFromAmongTheRows(MarksComingBack& work)
{
    for (Label& label : work.labels) {
        const bool beside = label.cage
            && std::any_of(work.reaches.begin(), work.reaches.end(),
                [&](const Quad& reach) { return LabelPlacer::Overlap(reach, label.boxes.front()); });
        const bool pastEnds = !beside && !OutOfItsCage(label);
        if (pastEnds && !PastItsEnds(label))
            continue;
        PlaceApart(work, label, pastEnds, !pastEnds, {}, BackWhereItWasDrawn(work.bars, pastEnds));
    }
}

// A plate bar's mark still on the line of a row's texts, under or over the cage, comes off it
// where a clear place is, however far from the row's numbers it stands; after the others,
// which have no place but in their cage.
void OffTheRowsLines(MarksComingBack& work)
{
    for (Label& label : work.labels)
        if (const std::vector<Quad> rowLines = RowLinesUnder(label, work.labels); !rowLines.empty())
            PlaceApart(work, label, true, true, rowLines, BackWhereItWasDrawn(work.bars, true));
}

// A plate bar's mark still on the line of a row's texts, under a stack of bars with no room over
// or under it, goes beside a sloped end piece of its bar where a place there is clear; only once
// the items stand on their sheets: the way along a slope is long, and before that a second
// drawing set in the same drawing, its items laid out otherwise, found other places there.
void BesideTheSlopedEnds(MarksComingBack& work, bool onSheets)
{
    for (Label& label : work.labels)
        if (const std::vector<Quad> rowLines = onSheets ? RowLinesUnder(label, work.labels) : std::vector<Quad>();
            !rowLines.empty())
            PlaceApart(work, label, true, true, rowLines, [&](const LabelPlacer& apart, Label& mark) {
                BesideItsSlopedEnds(apart, mark, work.bars, work.labels);
            });
}

// A plate bar's mark still on the line of a row's texts goes over (under) its bar into the cage,
// standing along the bars there; once the items stand on their sheets too, after the slopes have
// had their turn.
void OverThePlateBars(MarksComingBack& work, bool onSheets)
{
    for (Label& label : work.labels)
        if (const std::vector<Quad> rowLines = onSheets ? RowLinesUnder(label, work.labels) : std::vector<Quad>();
            OnALevelRowsLine(label, rowLines))
            PlaceApart(work, label, true, true, rowLines, [&](const LabelPlacer& apart, Label& mark) {
                OverItsPlateBar(apart, mark, work.bars, work.labels);
            });
}

// A mark left in its cage on a bar or a weld (half hidden under the welds) goes along the
// piece of its bar to a clear place, if there is one; one that reads with another mark on its
// line ("N5 N6" among the diagonals) to a place clear of that mark too, if one is, within the
// cage's ends.
void AlongTheirBars(MarksComingBack& work)
{
    const std::vector<Segment> extensionLines = ExtensionLines(work.labels);
    for (Label& label : work.labels)
        if (label.cage && !OutOfItsCage(label)) {
            const bool withAnother = ReadsWithAnotherMark(label, work.labels);
            PlaceApart(work, label, withAnother, false, {}, [&](const LabelPlacer& apart, Label& mark) {
                const bool onLine = apart.NearLine(mark.boxes, mark.owner);
                // One moved off another mark keeps by its own piece, off its twins and near where
                // it stood: beside another mark of its bar ("N5 N5" on one arm of a V), against a
                // dimension's extension line or over the next span it reads no better than with
                // the mark it left, and stays; one that also stands on a line still goes along
                // its bar onto the bars, as any mark on a line does.
                const Label stood = mark;
                const auto keeps = [&](const Label& trial, const Segment& piece) {
                    return !withAnother
                        || (ByItsPiece(trial, piece, extensionLines) && !ByItsTwin(trial, work.labels)
                            && NearWhereItStood(trial, stood));
                };
                if ((onLine || withAnother) && !AlongItsBar(apart, mark, work.bars, false, keeps) && onLine)
                    AlongItsBar(apart, mark, work.bars, true);
            });
        }
}

// A mark on a sloped piece of its bar in a roomy cage, still on a bar, a weld or a dimension's line
// once it has gone along its bar, goes beside the level run its piece bends into where a place
// there is clear.
void BesideTheRunsTheirSlopesBendInto(MarksComingBack& work)
{
    for (Label& label : work.labels)
        if (label.cage && !OutOfItsCage(label) && !SmallFor(*label.cage, label))
            PlaceApart(work, label, false, false, {}, [&](const LabelPlacer& apart, Label& mark) {
                if (apart.NearLine(mark.boxes, mark.owner))
                    BesideTheRunItsSlopeBendsInto(apart, mark, work.bars, work.labels);
            });
}

// A cage drawn at a coarser scale is as much shorter round marks of the same size (a half as
// tall at 1:100, a third at 1:150): where no place in it keeps clear of its bars too, a mark
// drawn among its bars and left on another text ("N3" on "N5" and "N11" over a support) goes
// along its bar to the nearest place clear of the texts and the dimensions' lines at least:
// by a bar it still reads, on another mark neither does. It stays between the cage's bars and
// ends, and within kMarkApart of its heights of where it stood, beyond which it would mark
// another bar.
void OffTheTextsInASmallCage(MarksComingBack& work)
{
    for (Label& label : work.labels)
        if (label.cage && !OutOfItsCage(label) && !DrawnPastItsOuterBars(label))
            PlaceApart(work, label, false, false, {}, [&](const LabelPlacer& apart, Label& mark) {
                if (!work.placers.Of(mark).Overlaps(mark.boxes))
                    return;
                Label nearby = mark;
                nearby.room = NearbyInTheCage(mark);
                if (AlongItsBar(apart.WithoutDrawnLines(), nearby, work.bars, true))
                    mark.boxes = nearby.boxes;
            });
}

// A mark of a cage small for it still out past the cage's ends further than its own extents
// across, with no place along its bar in the cage either, comes back beside the end where a
// place there is clear: after the moves along the bars, which bring one back by its own bar
// where they can (at 1:100 B、C's right "N18" by its sloped bar; beside the end it would read as
// the bar ending there). One nearer, under or over a corner by its sloped bars' ends, reads by
// them and stays.
void BesideTheSmallCagesEnds(MarksComingBack& work)
{
    for (Label& label : work.labels)
        if (label.cage && SmallFor(*label.cage, label) && FarPastItsEnds(label))
            PlaceApart(work, label, true, false, {}, BackWhereItWasDrawn(work.bars, true, true));
}

// The marks written past the cage's ends, by the bars ending there, are never the cage's in the
// steps before; one on a line with another mark nearer than they read apart ("N6 N11" by the end
// of a whole abutment's cage, a third of their height apart) goes along or off its line where it
// reads apart from the marks, beside the cage. Where no place there does, it stays, its
// clearance kept; one closer to a mark than its height, which reads as one label with it,
// goes on out of the cage's side rather than stay (a mark past the ends has no room of its
// own: such a mark may stand some way off the cage's end). By the ends of a cage small for it
// a mark has less room (ByTheEnds), and one standing further out comes into it where a place
// there is clear of the texts, the lines and the other marks' reaches.
void ApartPastTheEnds(std::vector<Label>& labels, ItemPlacers& placers)
{
    for (Label& label : labels) {
        if (!label.pastCage || label.boxes.empty()
            || (!ReadsWithAnotherMark(label, labels, true) && !PastTheEndsOfASmallCage(label)))
            continue;
        PlaceClearOfMarks(label, labels, placers, [&](const LabelPlacer& apart, Label& mark) {
            mark.room = SmallFor(*mark.pastCage, mark) ? ByTheEnds(mark) : BesideTheCage(mark);
            if (!MakeWay(apart, mark) && ReadsWithAnotherMark(mark, labels, true, 1.0)) {
                mark.room.reset();
                MakeWay(apart, mark);
            }
        });
    }
}

// The room beside a cage's ends of a bar mark written past them: its box's nearer side no further
// out from an end than its own height and clearance, nor over or under the cage further than
// that.
SheetSpace::Box BesideTheEnds(const Label& label)
{
    return PastTheEndsReaching(label, BesideItsCage(label) + ExtentsOf(label.boxes).Width());
}

// A mark written past the cage's ends still further out from the end than its height and
// clearance once the items stand on their sheets (the whole abutment's right-end "N6" and "N11",
// gone out 5 off each other) reads by no bar of the cage: it comes back beside the end where a
// place there is clear of the texts, the lines and the other marks' reaches; where none is, it
// stays, and keeps no room: standing outside that one, it could move no more.
void BackBesideTheEnds(std::vector<Label>& labels, ItemPlacers& placers)
{
    for (Label& label : labels) {
        if (!label.pastCage || label.boxes.empty() || SmallFor(*label.pastCage, label))
            continue;
        const SheetSpace::Box room = BesideTheEnds(label), own = ExtentsOf(label.boxes);
        if (own.x0 >= room.x0 - kSameLine && own.x1 <= room.x1 + kSameLine)
            continue;
        PlaceClearOfMarks(label, labels, placers, [&](const LabelPlacer& apart, Label& mark) {
            mark.room = room;
            if (!MakeWay(apart, mark))
                mark.room.reset();
        });
    }
}

} // namespace

void BringMarksBackIntoTheirCages(
    std::vector<Label>& labels, ItemPlacers& placers, const std::vector<Segment>& bars, bool onSheets)
{
    MarksComingBack work { labels, placers, bars, DimensionReaches(labels) };
    BackFromAmongTheRows(work);
    OffTheRowsLines(work);
    BesideTheSlopedEnds(work, onSheets);
    OverThePlateBars(work, onSheets);
    AlongTheirBars(work);
    BesideTheRunsTheirSlopesBendInto(work);
    OffTheTextsInASmallCage(work);
    BesideTheSmallCagesEnds(work);
    SetMarksBesideTheCut(labels, placers, bars);
    ApartPastTheEnds(labels, placers);
    if (onSheets)
        BackBesideTheEnds(labels, placers);
}

void PlaceACrowdedCagesMarksTogether(
    std::vector<Label>& labels, ItemPlacers& placers, const std::vector<Segment>& bars)
{
    const std::vector<Segment> dimensionLines = DimensionLines(labels);
    std::map<int, std::vector<Label*>> byItem;
    for (Label& label : labels)
        if ((label.cage || label.pastCage) && IsBarMark(label.text) && !label.boxes.empty()
            && SmallFor(label.cage ? *label.cage : *label.pastCage, label))
            byItem[label.item].push_back(&label);
    for (auto& [item, marks] : byItem) {
        LabelPlacer& placer = placers.Of(*marks.front());
        LabelPlacer apart = placer;
        for (const Label* mark : marks)
            for (const Quad& box : mark->boxes)
                apart.Vacate(box);
        const auto inCage
            = std::find_if(marks.begin(), marks.end(), [](const Label* m) { return m->cage.has_value(); });
        const std::vector<Quad> rowReaches
            = RowReaches(labels, item, inCage != marks.end() ? &*(*inCage)->cage : nullptr);
        std::vector<std::vector<MarkPlace>> places;
        for (const Label* mark : marks)
            places.push_back(mark->cage && !DrawnPastItsOuterBars(*mark)
                    ? PlacesByItsBar(apart, *mark, bars, rowReaches, dimensionLines)
                    : std::vector<MarkPlace> { { AcGeVector3d(), mark->boxes, 0.0 } });
        const std::vector<size_t> at = ChooseTogether(marks, places);
        for (size_t i = 0; i < marks.size(); ++i) {
            if (at[i] == 0)
                continue;
            for (const Quad& box : marks[i]->boxes)
                placer.Vacate(box);
            MoveBy(*marks[i], places[i][at[i]].by);
            for (const Quad& box : marks[i]->boxes)
                placer.Occupy(box);
        }
    }
}

} // namespace label_spread
