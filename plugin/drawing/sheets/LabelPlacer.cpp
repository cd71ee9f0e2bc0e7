#include "LabelPlacer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The unit normals of a box's edges (those of opposite edges twice), without the edges too
// short to have one.
struct EdgeNormals {
    explicit EdgeNormals(const LabelPlacer::Quad& q)
    {
        for (size_t i = 0; i < q.size(); ++i) {
            const AcGePoint3d& p = q[i];
            const AcGePoint3d& r = q[(i + 1) % q.size()];
            const AcGeVector3d n(-(r.y - p.y), r.x - p.x, 0.0);
            if (n.length() > 1e-9)
                normals[count++] = n / n.length();
        }
    }
    const AcGeVector3d* begin() const { return normals.data(); }
    const AcGeVector3d* end() const { return normals.data() + count; }

    std::array<AcGeVector3d, 4> normals;
    size_t count = 0;
};

struct Interval {
    double lo, hi;
};

// The shifts t of a along d for which a + t d comes within the gap of b: an open interval,
// empty when no shift does. Two convex boxes keep apart as long as one edge normal of either
// separates their spans.
std::optional<Interval> BlockedShifts(
    const LabelPlacer::Quad& a, const LabelPlacer::Quad& b, const AcGeVector3d& d, double gap)
{
    Interval blocked { -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity() };
    const EdgeNormals ownNormals(a);
    const EdgeNormals otherNormals(b);
    for (const EdgeNormals* normals : { &ownNormals, &otherNormals })
        for (const AcGeVector3d& n : *normals) {
            const auto [a0, a1] = LabelPlacer::Span(a, n);
            const auto [b0, b1] = LabelPlacer::Span(b, n);
            const double k = d.x * n.x + d.y * n.y;
            if (std::fabs(k) < 1e-12) {
                if (std::min(a1, b1) - std::max(a0, b0) <= -gap)
                    return std::nullopt;
                continue;
            }
            // Close on this normal while a1 + t k > b0 - gap and a0 + t k < b1 + gap.
            double from = (b0 - gap - a1) / k;
            double to = (b1 + gap - a0) / k;
            if (from > to)
                std::swap(from, to);
            blocked.lo = std::max(blocked.lo, from);
            blocked.hi = std::min(blocked.hi, to);
            if (blocked.lo >= blocked.hi)
                return std::nullopt;
        }
    return blocked;
}

// Whether a box comes within the gap of a line's box.
bool Near(const LabelPlacer::Quad& box, const LabelPlacer::Quad& line, double gap)
{
    const auto i = BlockedShifts(box, line, AcGeVector3d(1.0, 0.0, 0.0), gap);
    return i && i->lo < 0.0 && i->hi > 0.0;
}

// The shifts of a text along d that set it across its own line or, under it, closer than a
// third of its height: a text set under its line keeps the room from it a text over its line
// keeps (touching, the line strikes through it); over it, it may stand close by. Slid along its
// line a text keeps its side and only stays off the line's crossing.
std::optional<Interval> OwnLineShifts(const LabelPlacer::Quad& box, const LabelPlacer::Quad& line, const AcGeVector3d& d)
{
    std::optional<Interval> across = BlockedShifts(box, line, d, 0.0);
    const double height = box[0].distanceTo(box[3]);
    const AcGeVector3d up = (box[3] - box[0]) / height;
    if (!across || std::fabs(d.x * up.x + d.y * up.y) < 1e-9)
        return across;
    const std::optional<Interval> near = BlockedShifts(box, line, d, height / 3.0 + LabelPlacer::kRoundingMargin);
    const AcGeVector3d offset = LabelPlacer::Middle(box) - LabelPlacer::Middle(line);
    const auto under = [&](double t) { return (offset + d * t).dotProduct(up) < 0.0; };
    if (under(near->lo))
        across->lo = near->lo;
    if (under(near->hi))
        across->hi = near->hi;
    return across;
}

struct Extents {
    explicit Extents(const LabelPlacer::Quad& q)
        : lo(q[0])
        , hi(q[0])
    {
        for (const AcGePoint3d& c : q) {
            lo.x = std::min(lo.x, c.x), lo.y = std::min(lo.y, c.y);
            hi.x = std::max(hi.x, c.x), hi.y = std::max(hi.y, c.y);
        }
    }
    AcGePoint3d lo, hi;
};

bool ExtentsApart(const LabelPlacer::Quad& a, const LabelPlacer::Quad& b)
{
    const Extents ea(a), eb(b);
    return ea.hi.x < eb.lo.x || eb.hi.x < ea.lo.x || ea.hi.y < eb.lo.y || eb.hi.y < ea.lo.y;
}

// A box read along a line's direction.
bool Parallel(const LabelPlacer::Quad& box, const LabelPlacer::Quad& line)
{
    const AcGeVector3d a = box[1] - box[0], b = line[1] - line[0];
    return a.length() > 1e-9 && b.length() > 1e-9
        && std::fabs(a.x * b.y - a.y * b.x) < LabelPlacer::kParallel * a.length() * b.length();
}

// Two lines (as their two-point boxes) along one straight line: the next dimension of a chain.
bool OnOneLine(const LabelPlacer::Quad& a, const LabelPlacer::Quad& b)
{
    const AcGeVector3d da = a[1] - a[0], db = b[1] - b[0];
    if (da.length() < 1e-9 || db.length() < 1e-9)
        return false;
    const AcGeVector3d n = AcGeVector3d(-da.y, da.x, 0.0) / da.length();
    return std::fabs(n.x * db.x + n.y * db.y) < 1e-6 * db.length() && std::fabs((b[0] - a[0]).dotProduct(n)) < 0.01;
}

bool IsPoint(const LabelPlacer::Quad& q)
{
    return std::all_of(q.begin(), q.end(), [&](const AcGePoint3d& c) { return c.x == q[0].x && c.y == q[0].y; });
}

} // namespace

bool LabelPlacer::Overlap(const Quad& a, const Quad& b, double tolerance)
{
    // Boxes whose extents lie apart do not overlap: one edge normal separates two convex
    // boxes that do not meet. (Two single points have no edge to tell them apart by.)
    if (tolerance >= 0.0 && ExtentsApart(a, b) && !(IsPoint(a) && IsPoint(b)))
        return false;
    const std::optional<Interval> shifts = BlockedShifts(a, b, AcGeVector3d(1.0, 0.0, 0.0), -tolerance);
    return shifts && shifts->lo < 0.0 && shifts->hi > 0.0;
}

LabelPlacer::Quad LabelPlacer::Shifted(const Quad& box, const AcGeVector3d& by)
{
    Quad moved = box;
    for (AcGePoint3d& c : moved)
        c += by;
    return moved;
}

std::pair<double, double> LabelPlacer::Span(const Quad& box, const AcGeVector3d& direction)
{
    double lo = std::numeric_limits<double>::max();
    double hi = -lo;
    for (const AcGePoint3d& c : box) {
        const double d = c.x * direction.x + c.y * direction.y;
        lo = std::min(lo, d), hi = std::max(hi, d);
    }
    return { lo, hi };
}

AcGePoint3d LabelPlacer::Middle(const Quad& box) { return box[0] + (box[2] - box[0]) / 2.0; }

double LabelPlacer::Clearance(const Quad& box) { return std::max(kGap, box[0].distanceTo(box[3]) / 3.0); }

bool LabelPlacer::RunTogether(const Quad& a, const Quad& b, double leastLevel)
{
    const AcGeVector3d da = a[1] - a[0], db = b[1] - b[0];
    if (da.length() < 1e-9 || db.length() < 1e-9)
        return false;
    const AcGeVector3d d = da / da.length();
    if (std::fabs(d.x * db.y - d.y * db.x) > LabelPlacer::kParallel * db.length())
        return false;
    const AcGeVector3d n(-d.y, d.x, 0.0);
    const double height = std::min(a[0].distanceTo(a[3]), b[0].distanceTo(b[3]));
    const auto [an0, an1] = Span(a, n);
    const auto [bn0, bn1] = Span(b, n);
    const double level = std::min(an1, bn1) - std::max(an0, bn0);
    if (level <= 0.0 || level < leastLevel * height)
        return false;
    const auto [ad0, ad1] = Span(a, d);
    const auto [bd0, bd1] = Span(b, d);
    return std::max(bd0 - ad1, ad0 - bd1) < std::max(kGap, height / 3.0);
}

bool LabelPlacer::Stacked(const Quad& a, const Quad& b)
{
    if (!Parallel(a, b))
        return false;
    const AcGeVector3d da = a[1] - a[0];
    const AcGeVector3d d = da / da.length();
    const AcGeVector3d n(-d.y, d.x, 0.0);
    const auto [ad0, ad1] = Span(a, d);
    const auto [bd0, bd1] = Span(b, d);
    if (std::min(ad1, bd1) <= std::max(ad0, bd0))
        return false;
    const auto [an0, an1] = Span(a, n);
    const auto [bn0, bn1] = Span(b, n);
    return std::max(bn0 - an1, an0 - bn1) < std::min(Clearance(a), Clearance(b)) - kRoundingMargin;
}

bool LabelPlacer::Crowd(const Quad& a, const Quad& b)
{
    if (Parallel(a, b))
        return false;
    const double clearance = std::min(Clearance(a), Clearance(b));
    const std::optional<Interval> shifts = BlockedShifts(a, b, AcGeVector3d(1.0, 0.0, 0.0), clearance);
    return shifts && shifts->lo < 0.0 && shifts->hi > 0.0;
}

void LabelPlacer::OccupyLine(const AcGePoint3d& a, const AcGePoint3d& b, int owner)
{
    m_lines.push_back({ { a, b, b, a }, owner });
}

void LabelPlacer::OccupyDrawnLine(const AcGePoint3d& a, const AcGePoint3d& b, double alongGap)
{
    m_drawnLines.push_back({ { a, b, b, a }, alongGap });
}

double LabelPlacer::DrawnLineGap(const Quad& box, const DrawnLine& drawn, double clearance, bool alongDrawnLines)
{
    const Quad& line = drawn.quad;
    // A text stands along a line beside it, over or under it; one whose height the line
    // runs into short of its first character stands past the line's end, where the line runs
    // into it ("N2" flush with its bar's end reads as a bar running into it), and keeps its
    // clearance.
    const AcGeVector3d up = box[3] - box[0], along = box[1] - box[0];
    const double across = (line[0] - box[0]).dotProduct(up) / up.lengthSqrd();
    const double from = (line[0] - box[0]).dotProduct(along) / along.lengthSqrd();
    const double to = (line[1] - box[0]).dotProduct(along) / along.lengthSqrd();
    const bool pastItsEnd = across > 0.0 && across < 1.0 && (std::max(from, to) <= 0.0 || std::min(from, to) >= 1.0);
    if (!alongDrawnLines || !Parallel(box, line) || pastItsEnd)
        return clearance;
    return drawn.alongGap;
}

void LabelPlacer::SetColumn(int owner, const Quad& column)
{
    const auto it = std::find_if(m_columns.begin(), m_columns.end(), [&](const Line& c) { return c.owner == owner; });
    if (it != m_columns.end())
        it->quad = column;
    else
        m_columns.push_back(Line { column, owner });
}

std::optional<LabelPlacer::Quad> LabelPlacer::ColumnOf(const Quad& box) const
{
    const double length = box[0].distanceTo(box[1]), height = box[0].distanceTo(box[3]);
    if (length < 1e-9 || height < 1e-9)
        return std::nullopt;
    const AcGeVector3d along = (box[1] - box[0]) / length, up = (box[3] - box[0]) / height;
    const auto it = std::find_if(m_columns.begin(), m_columns.end(), [&](const Line& column) {
        if (!Parallel(box, column.quad))
            return false;
        const auto [a0, a1] = Span(box, along);
        const auto [c0, c1] = Span(column.quad, along);
        const auto [u0, u1] = Span(box, up);
        const auto [v0, v1] = Span(column.quad, up);
        return std::min(a1, c1) - std::max(a0, c0) >= length / 3.0 && std::max(v0 - u1, u0 - v1) < height;
    });
    return it != m_columns.end() ? std::optional(it->quad) : std::nullopt;
}

LabelPlacer LabelPlacer::WithoutDrawnLines() const
{
    LabelPlacer placer = *this;
    placer.m_drawnLines.clear();
    return placer;
}

std::vector<const LabelPlacer::Quad*> LabelPlacer::ForeignLines(int owner) const
{
    std::vector<const Quad*> own;
    if (owner == kTextsOnly)
        return own;
    for (const Line& line : m_lines)
        if (owner != 0 && line.owner == owner)
            own.push_back(&line.quad);
    std::vector<const Quad*> foreign;
    for (const Line& line : m_lines)
        if ((owner == 0 || line.owner != owner)
            && std::none_of(own.begin(), own.end(), [&](const Quad* o) { return OnOneLine(*o, line.quad); }))
            foreign.push_back(&line.quad);
    return foreign;
}

bool LabelPlacer::NearLine(const std::vector<Quad>& boxes, int owner, bool alongDrawnLines) const
{
    if (NearLineOfTheTexts(boxes, owner))
        return true;
    if (owner == kTextsOnly)
        return false;
    for (const Quad& box : boxes)
        for (const DrawnLine& line : m_drawnLines)
            if (Near(box, line.quad, DrawnLineGap(box, line, Clearance(box), alongDrawnLines)))
                return true;
    return false;
}

bool LabelPlacer::NearLineOfTheTexts(const std::vector<Quad>& boxes, int owner) const
{
    const std::vector<const Quad*> lines = ForeignLines(owner);
    for (const Quad& box : boxes)
        for (const Quad* line : lines)
            if (Near(box, *line, Clearance(box)))
                return true;
    return false;
}

bool LabelPlacer::Overlaps(const std::vector<Quad>& boxes) const
{
    return AnyPlaced(boxes, [](const Quad& box, const Quad& placed) { return Overlap(box, placed); });
}

bool LabelPlacer::Crosses(const AcGePoint3d& a, const AcGePoint3d& b) const
{
    const Quad line { a, b, b, a };
    return std::any_of(m_occupied.begin(), m_occupied.end(), [&](const Quad& placed) {
        // A line has no width: with no gap at all one through the middle of a box would not meet it.
        const auto i = BlockedShifts(line, placed, AcGeVector3d(1.0, 0.0, 0.0), kAlongGap);
        return i && i->lo < 0.0 && i->hi > 0.0;
    });
}

std::vector<std::pair<AcGePoint3d, AcGePoint3d>> LabelPlacer::DrawnLinesAcross(
    const AcGePoint3d& a, const AcGePoint3d& b) const
{
    const auto cross = [](const AcGeVector3d& u, const AcGeVector3d& v) { return u.x * v.y - u.y * v.x; };
    const AcGeVector3d ab = b - a;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> across;
    for (const DrawnLine& line : m_drawnLines) {
        const AcGePoint3d &c = line.quad[0], &d = line.quad[1];
        const AcGeVector3d cd = d - c;
        const double denominator = cross(ab, cd);
        if (std::fabs(denominator) < 1e-12)
            continue;
        const double t = cross(c - a, cd) / denominator, u = cross(c - a, ab) / denominator;
        if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0)
            across.emplace_back(c, d);
    }
    return across;
}

std::vector<std::pair<AcGePoint3d, AcGePoint3d>> LabelPlacer::ForeignLinesNear(
    const AcGePoint3d& a, const AcGePoint3d& b, int owner, double gap) const
{
    const Quad line { a, b, b, a };
    // Two lines are told apart by their normals, and, where they lie on one straight line, along
    // it: a line far along the same straight line is not near.
    const AcGeVector3d d = b - a;
    const std::optional<AcGeVector3d> along = d.length() > 1e-9 ? std::optional(d / d.length()) : std::nullopt;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> near;
    for (const Quad* other : ForeignLines(owner)) {
        const auto i = BlockedShifts(line, *other, AcGeVector3d(1.0, 0.0, 0.0), gap);
        if (!i || i->lo >= 0.0 || i->hi <= 0.0)
            continue;
        if (along) {
            const auto [l0, l1] = Span(line, *along);
            const auto [o0, o1] = Span(*other, *along);
            if (std::min(l1, o1) - std::max(l0, o0) < -gap)
                continue;
        }
        near.emplace_back((*other)[0], (*other)[1]);
    }
    return near;
}

void LabelPlacer::Vacate(const Quad& box)
{
    if (const auto it = std::find(m_occupied.begin(), m_occupied.end(), box); it != m_occupied.end())
        m_occupied.erase(it);
}

std::optional<int> LabelPlacer::VacateLine(const AcGePoint3d& a, const AcGePoint3d& b, std::optional<int> of)
{
    const Quad quad { a, b, b, a };
    const auto it = std::find_if(m_lines.begin(), m_lines.end(),
        [&](const Line& l) { return l.quad == quad && (!of || l.owner == *of); });
    if (it == m_lines.end())
        return std::nullopt;
    const int owner = it->owner;
    m_lines.erase(it);
    return owner;
}

bool LabelPlacer::Stacks(const std::vector<Quad>& boxes) const
{
    return AnyPlaced(boxes, Stacked);
}

bool LabelPlacer::AnyPlaced(const std::vector<Quad>& boxes, const std::function<bool(const Quad&, const Quad&)>& meets) const
{
    for (const Quad& box : boxes)
        for (const Quad& placed : m_occupied)
            if (meets(box, placed))
                return true;
    return false;
}

bool LabelPlacer::Crowds(const std::vector<Quad>& boxes) const
{
    for (const Quad& box : boxes)
        for (const Quad& placed : m_occupied)
            if (Crowd(box, placed))
                return true;
    return false;
}

bool LabelPlacer::Covers(const std::vector<Quad>& boxes) const
{
    for (const Quad& box : boxes)
        for (const Quad& placed : m_occupied)
            if (Overlap(box, placed) || RunTogether(box, placed))
                return true;
    return false;
}

std::vector<std::pair<double, double>> LabelPlacer::BlockedStretches(const std::vector<Quad>& boxes,
    const AcGeVector3d& direction, int owner, bool alongDrawnLines, const GapOf& gapOf) const
{
    std::vector<std::pair<double, double>> blocked;
    auto add = [&](const std::optional<Interval>& i) {
        if (i)
            blocked.emplace_back(i->lo, i->hi);
    };
    // The shifts that bring the box within its gap of what is placed; those across a line it may
    // stay across apart.
    auto keep = [&](const Quad& box, const Quad& placed, const Gap& g) {
        const std::optional<Interval> near = BlockedShifts(box, placed, direction, g.gap);
        const std::optional<Interval> across
            = g.mayStayAcross ? BlockedShifts(box, placed, direction, 0.0) : std::nullopt;
        if (!near || !across)
            return add(near);
        add(Interval { near->lo, across->lo });
        add(Interval { across->hi, near->hi });
    };
    const std::vector<const Quad*> lines = ForeignLines(owner);
    for (const Quad& box : boxes) {
        // A shift to the very edge of a clearance would leave the text a rounding short of it.
        const double clearance = Clearance(box) + kRoundingMargin;
        for (const Quad& placed : m_occupied)
            keep(box, placed, gapOf(box, placed, clearance, false));
        for (const Quad* line : lines)
            keep(box, *line, gapOf(box, *line, clearance, true));
        for (const DrawnLine& line : m_drawnLines)
            if (owner != kTextsOnly)
                keep(box, line.quad, gapOf(box, line.quad, DrawnLineGap(box, line, clearance, alongDrawnLines), true));
        // A text may stand close over its own line, never across it nor close under it.
        for (const Line& line : m_lines)
            if (owner > 0 && line.owner == owner && Parallel(box, line.quad))
                add(OwnLineShifts(box, line.quad, direction));
    }
    return blocked;
}

std::optional<double> LabelPlacer::SmallestFree(
    const std::vector<std::pair<double, double>>& blocked, double least, double most)
{
    // The shifts worth trying: none, the range's ends and the ends of every blocked stretch.
    std::vector<double> candidates { 0.0, least, most };
    for (const auto& [lo, hi] : blocked)
        candidates.insert(candidates.end(), { lo, hi });
    std::sort(candidates.begin(), candidates.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    for (const double t : candidates) {
        if (t < least || t > most)
            continue;
        const bool free = std::none_of(
            blocked.begin(), blocked.end(), [&](const auto& i) { return t > i.first + 1e-9 && t < i.second - 1e-9; });
        if (free)
            return t;
    }
    return std::nullopt;
}

double LabelPlacer::Apart(const Quad& a, const Quad& b)
{
    double apart = -std::numeric_limits<double>::infinity();
    const EdgeNormals ownNormals(a);
    const EdgeNormals otherNormals(b);
    for (const EdgeNormals* normals : { &ownNormals, &otherNormals })
        for (const AcGeVector3d& n : *normals) {
            const auto [a0, a1] = LabelPlacer::Span(a, n);
            const auto [b0, b1] = LabelPlacer::Span(b, n);
            apart = std::max({ apart, b0 - a1, a0 - b1 });
        }
    return apart;
}

std::optional<double> LabelPlacer::FreeShift(const std::vector<Quad>& boxes, const AcGeVector3d& direction,
    double least, double most, int owner, bool alongDrawnLines, const std::vector<std::pair<double, double>>& alsoBlocked) const
{
    const GapOf full = [](const Quad&, const Quad&, double clearance, bool) { return Gap { clearance }; };
    std::vector<std::pair<double, double>> blocked = BlockedStretches(boxes, direction, owner, alongDrawnLines, full);
    blocked.insert(blocked.end(), alsoBlocked.begin(), alsoBlocked.end());
    return SmallestFree(blocked, least, most);
}

std::optional<double> LabelPlacer::NoNearerShift(const std::vector<Quad>& boxes, const AcGeVector3d& direction,
    double least, double most, int owner, const std::vector<Quad>& apart) const
{
    const GapOf noNearer = [&](const Quad& own, const Quad& placed, double clearance, bool line) {
        if (std::find(apart.begin(), apart.end(), placed) != apart.end())
            return Gap { clearance };
        const double now = Apart(own, placed);
        if (line && now < 0.0)
            return Gap { clearance, true };
        return Gap { std::min(clearance, now) };
    };
    return SmallestFree(BlockedStretches(boxes, direction, owner, true, noNearer), least, most);
}
