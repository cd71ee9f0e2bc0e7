// The ways a label goes clear: along its line, onto the next piece of its bar, off its line.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"

#include "AcDbLine.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace label_spread {

void Shift(Label& label, const AcGeVector3d& by)
{
    for (Quad& box : label.boxes)
        box = LabelPlacer::Shifted(box, by);
}

bool MoveBy(Label& label, const std::optional<AcGeVector3d>& by)
{
    if (by) {
        Move(label, *by);
        Shift(label, *by);
    }
    return by.has_value();
}

namespace {

// The label moved by the least shift along the unit direction, between least and most, that keeps
// it clear of what the placer holds; whether there was one.
bool MoveByLeastShift(const LabelPlacer& placer, Label& label, AcGeVector3d direction, double least, double most,
    bool alongDrawnLines = true, const std::vector<std::pair<double, double>>& alsoBlocked = {})
{
    const auto shift = placer.FreeShift(label.boxes, direction, least, most, label.owner, alongDrawnLines, alsoBlocked);
    return MoveBy(label, shift ? std::optional<AcGeVector3d>(direction * *shift) : std::nullopt);
}

// The steps, in text heights, by which a length is walked off its place to find how far it still
// reads by its piece.
constexpr double kByItsPieceStep = 0.05;

// A line meeting the way from a length to its piece this close to the piece, or with an end this
// close to the piece, stands on the piece.
constexpr double kFootOnItsPiece = 0.05;

// A line this close to the way from a length to its piece runs across it: a line has no width,
// and with no gap at all one square to the way would not meet it.
constexpr double kOnTheWay = 1e-6;

// Whether no other label's line crosses the way from a length moved by the shift to its piece,
// but one meeting the way at the piece (a leader standing on it, the length on its piece beside
// its foot) or, passing its feet, any line with an end on the piece.
bool NoLineBetween(const LabelPlacer& placer, const Label& label, const AcGeVector3d& by, bool passingItsFeet)
{
    const AcGePoint3d middle = LabelPlacer::Middle(label.boxes.front()) + by;
    const AcGePoint3d foot = NearestOn(*label.piece, middle);
    const AcGeVector3d way = middle - foot;
    const auto between = placer.ForeignLinesNear(foot, middle, label.owner, kOnTheWay);
    return std::all_of(between.begin(), between.end(), [&](const std::pair<AcGePoint3d, AcGePoint3d>& line) {
        const AcGeVector3d along = line.second - line.first;
        if (passingItsFeet
            && (DistanceTo(line.first, *label.piece) < kFootOnItsPiece
                || DistanceTo(line.second, *label.piece) < kFootOnItsPiece))
            return true;
        // One running along the way does not stand across it.
        const double cross = way.x * along.y - way.y * along.x;
        if (std::fabs(cross) < 1e-12)
            return true;
        const AcGeVector3d toLine = line.first - foot;
        const double t = (toLine.x * along.y - toLine.y * along.x) / cross;
        return t * way.length() < kFootOnItsPiece;
    });
}

// Whether a length moved by the shift stands in a callout's column, its piece not between the two
// (under its piece, a callout over the piece, it reads by the piece).
bool InACalloutsColumn(const LabelPlacer& placer, const Label& label, const AcGeVector3d& by)
{
    const Quad box = LabelPlacer::Shifted(label.boxes.front(), by);
    const std::optional<Quad> column = placer.ColumnOf(box);
    if (!column)
        return false;
    const AcGePoint3d middle = LabelPlacer::Middle(box);
    const AcGeVector3d up = (box[3] - box[0]).normal();
    const double toColumn = (LabelPlacer::Middle(*column) - middle).dotProduct(up);
    const double toPiece = (NearestOn(*label.piece, middle) - middle).dotProduct(up);
    return toPiece * toColumn <= 0.0 || std::fabs(toPiece) >= std::fabs(toColumn);
}

} // namespace

bool LengthReadsByItsPiece(const LabelPlacer& placer, const Label& label, const AcGeVector3d& by)
{
    return !label.piece || (NoLineBetween(placer, label, by, false) && !InACalloutsColumn(placer, label, by));
}

namespace {

// Where a length of a bar's piece may go along the unit direction, of the shifts from least to
// most: those that keep it reading by its piece. From where it reads by it (or would but for a
// leader standing on its piece), either way up to the first shift that sets another label's line
// between the two (no further: it would step over that line; past a leader's foot on its piece
// it may go, along the piece, the way crossing the leader on its way by); of those, or of all
// where it does not, any shift that leaves no line between them.
struct ByItsPiece {
    double least, most;
    std::vector<std::pair<double, double>> across;
};

ByItsPiece ByItsPieceAlong(const LabelPlacer& placer, const Label& label, const AcGeVector3d& direction, double least, double most)
{
    ByItsPiece by { least, most, {} };
    if (!label.piece)
        return by;
    const Quad& q = label.boxes.front();
    const double step = kByItsPieceStep * q[0].distanceTo(q[3]);
    // Walking from where it stands towards a shift, the last shift before a line stands between.
    auto upToALine = [&](double to) {
        const double sign = to < 0.0 ? -1.0 : 1.0, far = std::fabs(to);
        for (double s = step; s < far + step; s += step)
            if (!NoLineBetween(placer, label, direction * (sign * std::min(s, far)), true))
                return sign * std::min(far, s - step);
        return to;
    };
    if (NoLineBetween(placer, label, AcGeVector3d(), true)) {
        if (most > 0.0)
            by.most = upToALine(most);
        if (least < 0.0)
            by.least = upToALine(least);
    }
    // Where it stands, whatever the steps round it find.
    if (!LengthReadsByItsPiece(placer, label))
        by.across.emplace_back(-step, step);
    for (double s = by.least; s < by.most + step; s += step)
        if (!LengthReadsByItsPiece(placer, label, direction * std::min(s, by.most)))
            by.across.emplace_back(std::min(s, by.most) - step, std::min(s, by.most) + step);
    return by;
}

// The label moved by the least shift along the unit direction, between least and most, that keeps
// it clear of what the placer holds and, a length of a bar's piece, reading by its piece.
bool MoveByLeastShiftByItsPiece(const LabelPlacer& placer, Label& label, AcGeVector3d direction, double least,
    double most, bool alongDrawnLines = true)
{
    const ByItsPiece by = ByItsPieceAlong(placer, label, direction, least, most);
    return MoveByLeastShift(placer, label, direction, by.least, by.most, alongDrawnLines, by.across);
}

// The label moved the least distance along its line within its room (a text of the plan's rows
// between its neighbours, or past them) that clears the texts placed, if any does; a length of a
// bar's piece not past another label's line away from its piece.
bool SlideWithinItsRoom(const LabelPlacer& placer, Label& label, bool betweenNeighbours = true)
{
    const auto [least, most] = Room(label, label.direction, label.least, label.most, betweenNeighbours);
    return MoveByLeastShiftByItsPiece(placer, label, label.direction, least, most, !label.clearAlongDrawnLines);
}

} // namespace

bool SlideAlong(const LabelPlacer& placer, Label& label)
{
    return SlideWithinItsRoom(placer, label) || (label.keptInOrder && SlideWithinItsRoom(placer, label, false));
}

namespace {

// A callout that finds no room along its leader goes whole, its leader too, along the piece of
// its bar the leader stands on, the least distance that clears the texts placed; whether it did.
bool SlideAlongBar(const LabelPlacer& placer, Label& label)
{
    if (!label.foot)
        return false;
    const Slide& foot = *label.foot;
    const auto [least, most] = OffOtherItems(label, foot.direction, foot.least, foot.most);
    const auto shift = placer.FreeShift(label.boxes, foot.direction, least, most, label.owner);
    if (!shift)
        return false;
    const AcGeVector3d by = foot.direction * *shift;
    for (const AcDbObjectId& id : label.moved)
        Translate(id, by);
    Translate(label.leader, by);
    Shift(label, by);
    label.foot = Slide { foot.direction, foot.least - *shift, foot.most - *shift };
    return true;
}

// A callout that finds no room along its leader nor along the piece of its bar the leader stands
// on goes whole to the nearest place on a piece of the same bar next to that one, its leader's
// foot on the piece and across it; whether it did. Its leader, shelf and circle keep their size on
// the sheet while the bends of its bar shrink with a coarser scale: at 1:100 one drawn in a bend
// stood across the bar's other leg.
bool StepOntoNextPiece(const LabelPlacer& placer, Label& label)
{
    AcDbLine* leader = nullptr;
    if (!label.foot || label.nextPieces.empty() || acdbOpenObject(leader, label.leader, AcDb::kForRead) != Acad::eOk)
        return false;
    const AcGePoint3d foot = leader->startPoint();
    const AcGeVector3d rising = leader->endPoint() - foot;
    leader->close();
    std::optional<AcGeVector3d> best;
    Slide bestFoot;
    for (const Segment& s : label.nextPieces) {
        const double length = s.a.distanceTo(s.b);
        const AcGeVector3d d = (s.b - s.a) / length;
        if (std::fabs(d.x * rising.y - d.y * rising.x) / rising.length() <= kFootAcross)
            continue;
        // From the point of the piece nearest the foot, the least way along it.
        const double t = std::clamp((foot - s.a).dotProduct(d), 0.0, length);
        const AcGeVector3d jump = (s.a + d * t) - foot;
        Label trial = label;
        Shift(trial, jump);
        const auto [least, most] = OffOtherItems(trial, d, -t, length - t);
        const auto shift = placer.FreeShift(trial.boxes, d, least, most, label.owner);
        if (!shift)
            continue;
        const AcGeVector3d by = jump + d * *shift;
        if (!best || by.length() < best->length()) {
            best = by;
            bestFoot = Slide { d, -(t + *shift), length - t - *shift };
        }
    }
    if (!best)
        return false;
    for (const AcDbObjectId& id : label.moved)
        Translate(id, *best);
    Translate(label.leader, *best);
    Shift(label, *best);
    label.foot = bestFoot;
    return true;
}

} // namespace

bool StepOutFromItsLine(const LabelPlacer& placer, Label& label)
{
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d up = (q[3] - q[0]) / height;
    const auto [low, high] = OffOtherItems(label, up, 0.0, height / 3.0);
    return MoveByLeastShift(placer, label, up, low, high, false);
}

namespace {

// A lone text steps off its line, over or under it within its room and no further than the reach
// either way, the least way that clears the texts placed; whether it found such a place. A length
// of a bar's piece does not step over another label's line away from its piece; towards its piece
// it may step as far as the piece's other side, at its distance from the piece and clearance
// (once moved off its piece, "27.8" of a bent-up bar, 6.2 from its slope on the far side of the
// callout's leader, found its place under the slope 10.7 off).
bool StepOffItsLine(const LabelPlacer& placer, Label& label, double reach, bool pastItsPiece = false)
{
    const Quad& q = label.boxes.front();
    const AcGeVector3d up = (q[3] - q[0]) / q[0].distanceTo(q[3]);
    double least = -reach, most = reach;
    if (pastItsPiece && label.piece) {
        const AcGePoint3d middle = LabelPlacer::Middle(q);
        const double off = (middle - NearestOn(*label.piece, middle)).dotProduct(up);
        const double across = 2.0 * std::fabs(off) + LabelPlacer::Clearance(q);
        if (off > 0.0)
            least = std::min(least, -across);
        else
            most = std::max(most, across);
    }
    const auto [low, high] = Room(label, up, least, most);
    return MoveByLeastShiftByItsPiece(placer, label, up, low, high);
}

// A name written down a line with no place along it (the line's welds at its head, its bars at
// its foot) steps further from the line, no more than its clearance at a time and never further
// from the line than its characters are high, so that it still reads as the line's name, within
// its room off the other items; whether it found such a place. Left a text size right of the
// line, where it is written, the first character of a half skeleton's "盖梁跨径中心线" stood
// 0.74 from the weld block at the line's head and read as written on the weld.
bool StepAsideFromItsLine(const LabelPlacer& placer, Label& label)
{
    if (!label.aside)
        return false;
    const AcGeVector3d& way = label.aside->way;
    double gap = HUGE_VAL;
    for (const Quad& box : label.boxes)
        for (const AcGePoint3d& corner : box)
            gap = std::min(gap, corner.asVector().dotProduct(way) - label.aside->line);
    const Quad& first = label.boxes.front();
    const double reach = std::min(LabelPlacer::Clearance(first), first[0].distanceTo(first[3]) - gap);
    if (reach <= 0.0)
        return false;
    const auto [least, most] = Room(label, way, 0.0, reach);
    return MoveByLeastShift(placer, label, way, least, most);
}

} // namespace

std::optional<double> ShiftOffTheColumnsTexts(const Label& name, const std::vector<Quad>& texts)
{
    const AcGeVector3d& along = name.direction;
    const AcGeVector3d across(-along.y, along.x, 0.0);
    std::vector<std::pair<double, double>> blocked;
    for (const Quad& character : name.boxes) {
        const double apart = kOffTheColumnsTexts * character[0].distanceTo(character[3]);
        const auto [c0, c1] = LabelPlacer::Span(character, along);
        const auto [cn0, cn1] = LabelPlacer::Span(character, across);
        for (const Quad& text : texts) {
            // Over or under it: across its line the text covers half of it or more (a chain's
            // text by the line's head grazing the column's edge is not in it).
            const auto [tn0, tn1] = LabelPlacer::Span(text, across);
            if (std::min(cn1, tn1) - std::max(cn0, tn0) < (cn1 - cn0) / 2.0)
                continue;
            const auto [t0, t1] = LabelPlacer::Span(text, along);
            blocked.emplace_back(t0 - apart - c1, t1 + apart - c0);
        }
    }
    const auto [least, most] = Room(name, along, name.least, name.most);
    const std::optional<double> shift = LabelPlacer::SmallestFree(blocked, least, most);
    if (!shift || *shift == 0.0)
        return std::nullopt;
    return shift;
}

void StepApartAcross(const LabelPlacer& placer, Label& label)
{
    StepOffItsLine(placer, label, LabelPlacer::Clearance(label.boxes.front()));
}

namespace {

// A label of a bar's piece with no room on its line nor straight over or under it stands with its
// middle by the piece, on its line or a step over or under it (its height and clearance, then
// twice that), rather than past the piece's end: a bar drawn at a coarser scale is shorter round
// a length of the same size, and beyond its end the length reads by nothing (at 1:100
// "247.6~253.8", with no room on either side of the centre line across its piece, stood 12 from
// its bar). Whether it found such a place.
bool StepOffAndAlong(const LabelPlacer& placer, Label& label)
{
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d up = (q[3] - q[0]) / height;
    const double step = height + LabelPlacer::Clearance(q);
    // Its middle by the piece: as far along as half its length past where the whole of it stays.
    const double half = Length(q) / 2.0;
    for (const double k : { 0.0, 1.0, -1.0, 2.0, -2.0 }) {
        Label trial = label;
        const AcGeVector3d off = up * (k * step);
        Shift(trial, off);
        const auto [least, most] = Room(trial, label.direction, label.least - half, label.most + half);
        if (const auto shift = placer.FreeShift(trial.boxes, label.direction, least, most, label.owner)) {
            const AcGeVector3d by = off + label.direction * *shift;
            if (!LengthReadsByItsPiece(placer, label, by))
                continue;
            Move(label, by);
            Shift(label, by);
            return true;
        }
    }
    return false;
}

} // namespace

bool MakeWay(const LabelPlacer& placer, Label& label)
{
    if (SlideWithinItsRoom(placer, label))
        return true;
    if (!label.leader.isNull())
        return SlideAlongBar(placer, label) || StepOntoNextPiece(placer, label);
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d up = (q[3] - q[0]) / height;
    if (!label.dimension.isNull()) {
        // A skeleton row's text keeps to its row: over or under its line it reads as the next
        // row's, or among the bars as no row's (at 1:150 the middle "2X140" of a row under the cage,
        // with no room between the "10"s beside it, rose over the bottom chord).
        if (label.rowsCage)
            return false;
        // Standing off its line draws a leader back to it, a line more on the sheet: a text of
        // the plan's rows with none yet goes past its neighbours first, as any other text does,
        // and stands off its line only where it finds no place along it.
        const bool hasLeader = OffItsLine(label);
        if (label.keptInOrder && !hasLeader && SlideWithinItsRoom(placer, label, false))
            return true;
        const auto [low, high] = OffOtherItems(label, up, -kOffLineRise * height, kOffLineRise * height);
        const auto rise = placer.FreeShift(label.boxes, up, low, high, label.owner);
        if (rise) {
            MoveOffLine(label, up * *rise);
            Shift(label, up * *rise);
        }
        return rise.has_value() || (label.keptInOrder && hasLeader && SlideWithinItsRoom(placer, label, false));
    }
    // For a name written down a line the step off its line follows each character's own up, along
    // the name's column: the line runs on to the name's foot once the labels have their places.
    // Only where no such step clears it does it step aside.
    if (StepOffItsLine(placer, label, kOffLineStep * height, true))
        return true;
    if (!label.bound)
        return StepAsideFromItsLine(placer, label);
    if (StepOffAndAlong(placer, label))
        return true;
    // Past the end of its piece rather than on another text.
    Label along = label;
    along.bound = false;
    along.least = -label.reach, along.most = label.reach;
    const bool moved = MakeWay(placer, along);
    label.boxes = along.boxes;
    return moved;
}

void MakeWayOrClearTexts(const LabelPlacer& placer, Label& label)
{
    if (MakeWay(placer, label) || !placer.Overlaps(label.boxes))
        return;
    Label textsOnly = label;
    textsOnly.owner = LabelPlacer::kTextsOnly;
    MakeWay(placer, textsOnly);
    label.boxes = textsOnly.boxes;
}

} // namespace label_spread
