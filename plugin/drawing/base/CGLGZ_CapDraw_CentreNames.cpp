// The name of a detail's centre line beside the callout of its bar: the name stands over the
// right leg of the line, unless the callout reaches it there, when it turns to the left; a
// callout running left that would reach the name on either side runs to the right instead.
#include "CGLGZ_CapDraw.h"
#include "EntityExtents.h"

#include "AcDbEntity.h"
#include "AcDbExtents.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbServices.h"
#include "AcDbText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// What a callout draws, in the order DrawBarCallout appends it: leader, shelf, length, bars,
// number and circle.
constexpr int kCalloutEntities = 6;
// Of the six, the first two (leader and shelf) are read as lines and the other four as boxes:
// ReadCallout treats index i as a line while i < n - 6 + 2.
constexpr int kCalloutLines = 2;
// A name this close to a callout's line or box already reads as touching it.
constexpr double kNameClearance = 0.3;

// An axis-aligned box whose corners are (x0, y0) and (x1, y1). Overlaps uses strict inequalities,
// so two boxes that only share an edge do not overlap.
struct Box {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    Box Grown(double by) const { return { x0 - by, y0 - by, x1 + by, y1 + by }; }
    bool Overlaps(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

using Segment = std::pair<AcGePoint3d, AcGePoint3d>;

// A drawn figure as the eye meets it: the boxes of its texts and circles and its lines.
struct Figure {
    std::vector<Box> boxes;
    std::vector<Segment> lines;
};

// On failure the box is left as it was and false is returned, so callers add nothing.
bool ReadBox(AcDbObjectId id, Box& box)
{
    AcDbExtents extents;
    const bool read = ReadEntityExtents(id, extents);
    if (read)
        box = { extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y };
    return read;
}

void ReadLine(AcDbObjectId id, std::vector<Segment>& out)
{
    AcDbLine* line = nullptr;
    // A null id, or an object that cannot be opened as a line, adds no segment.
    if (id.isNull() || acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk)
        return;
    out.emplace_back(line->startPoint(), line->endPoint());
    line->close();
}

void ReadPolyline(AcDbObjectId id, std::vector<Segment>& out)
{
    AcDbPolyline* polyline = nullptr;
    if (id.isNull() || acdbOpenObject(polyline, id, AcDb::kForRead) != Acad::eOk)
        return;
    // Each segment joins two consecutive vertices, so n vertices give n - 1 segments and no
    // segment runs from the last vertex back to the first; a polyline with zero or one vertex
    // gives none.
    for (unsigned i = 0; i + 1 < polyline->numVerts(); ++i) {
        AcGePoint3d a;
        AcGePoint3d b;
        polyline->getPointAt(i, a);
        polyline->getPointAt(i + 1, b);
        out.emplace_back(a, b);
    }
    polyline->close();
}

// The z of (a - o) × (b - o), which is positive when b lies left of the ray o→a. For o = (0,0), a
// = (1,0), b = (0,1): 1·1 − 0·0 = 1.
double Cross(const AcGePoint3d& o, const AcGePoint3d& a, const AcGePoint3d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// True when each segment's ends fall on different sides of the other's line. A zero counts with
// the negative side, and collinear segments give four zeros and so never cross.
bool SegmentsCross(const Segment& s, const Segment& t)
{
    const double d1 = Cross(s.first, s.second, t.first);
    const double d2 = Cross(s.first, s.second, t.second);
    const double d3 = Cross(t.first, t.second, s.first);
    const double d4 = Cross(t.first, t.second, s.second);
    return ((d1 > 0.0) != (d2 > 0.0)) && ((d3 > 0.0) != (d4 > 0.0));
}

// Whether a segment passes through a box (Liang-Barsky clipping).
bool SegmentInBox(const Segment& s, const Box& b)
{
    // t runs from 0 at s.first to 1 at s.second, and each edge narrows [t0, t1]. For s = (-1,
    // 0.5)→(2, 0.5) and the box 0..1 × 0..1: edge 0 gives t0 = 1/3, edge 1 gives t1 = 2/3, and the
    // two y edges are parallel with q ≥ 0, so the result is true.
    const double dx = s.second.x - s.first.x;
    const double dy = s.second.y - s.first.y;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { s.first.x - b.x0, b.x1 - s.first.x, s.first.y - b.y0, b.y1 - s.first.y };
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is either wholly outside it (q < 0) or puts no limit on
        // t.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Only a's boxes are grown by the clearance, whether tested against b's boxes or lines. A's lines
// meet b's grown boxes, and two lines must cross exactly.
bool Reaches(const Figure& a, const Figure& b)
{
    for (const Box& box : a.boxes) {
        const Box grown = box.Grown(kNameClearance);
        for (const Box& other : b.boxes)
            if (grown.Overlaps(other))
                return true;
        for (const Segment& line : b.lines)
            if (SegmentInBox(line, grown))
                return true;
    }
    for (const Segment& line : a.lines) {
        for (const Box& other : b.boxes)
            if (SegmentInBox(line, other.Grown(kNameClearance)))
                return true;
        for (const Segment& other : b.lines)
            if (SegmentsCross(line, other))
                return true;
    }
    return false;
}

double Mirror(double x, double about) { return 2.0 * about - x; }

// The mirrored x1 becomes the new x0, so x0 ≤ x1 still holds. About 5, a box from 6 to 8 becomes 2
// to 4, and y and z stay as they are.
Figure Mirrored(const Figure& f, double about)
{
    Figure m;
    for (const Box& b : f.boxes)
        m.boxes.push_back({ Mirror(b.x1, about), b.y0, Mirror(b.x0, about), b.y1 });
    for (const auto& [a, b] : f.lines)
        m.lines.emplace_back(AcGePoint3d(Mirror(a.x, about), a.y, a.z), AcGePoint3d(Mirror(b.x, about), b.y, b.z));
    return m;
}

} // namespace

namespace {

// The figure holds the text's extents and the leader's segments; a part that cannot be read is
// simply absent.
Figure ReadName(const CGLGZ_CapDraw::CentreName& name)
{
    Figure f;
    Box box;
    if (ReadBox(name.text, box))
        f.boxes.push_back(box);
    ReadPolyline(name.leader, f.lines);
    return f;
}

// The callout DrawBarCallout appended last to the record.
Figure ReadCallout(const CHLGZ_SteelCode& record)
{
    Figure f;
    const int n = record.aEntityIds.length();
    // With fewer than six ids the empty figure is returned, and it reaches nothing.
    if (n < kCalloutEntities)
        return f;
    for (int i = n - kCalloutEntities; i < n; ++i) {
        Box box;
        if (i < n - kCalloutEntities + kCalloutLines)
            ReadLine(record.aEntityIds[i], f.lines);
        else if (ReadBox(record.aEntityIds[i], box))
            f.boxes.push_back(box);
    }
    return f;
}

void MirrorText(AcDbObjectId id, double about)
{
    AcDbText* text = nullptr;
    if (acdbOpenObject(text, id, AcDb::kForWrite) != Acad::eOk)
        return;
    // Both the alignment point and the position move, since either may place the text depending on
    // its justification; the glyphs themselves are not reversed.
    const AcGePoint3d p = text->alignmentPoint();
    text->setAlignmentPoint(AcGePoint3d(Mirror(p.x, about), p.y, p.z));
    const AcGePoint3d q = text->position();
    text->setPosition(AcGePoint3d(Mirror(q.x, about), q.y, q.z));
    text->close();
}

void MirrorPolyline(AcDbObjectId id, double about)
{
    AcDbPolyline* polyline = nullptr;
    if (acdbOpenObject(polyline, id, AcDb::kForWrite) != Acad::eOk)
        return;
    // The vertices are 2D points in the polyline's own coordinates, and only their x is mirrored.
    for (unsigned i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint2d p;
        polyline->getPointAt(i, p);
        polyline->setPointAt(i, AcGePoint2d(Mirror(p.x, about), p.y));
    }
    polyline->close();
}

} // namespace

void CGLGZ_CapDraw::DrawCalloutBesideCentreName(const AcGePoint3d& point, CHLGZ_SteelCode& record, int left)
{
    // When the callout is not drawn, nothing is measured or moved.
    if (!DrawBarCallout(point, &record, left))
        return;
    const CentreName name = m_centreName;
    if (name.text.isNull())
        return;
    const Figure here = ReadName(name);
    const Figure callout = ReadCallout(record);
    if (!Reaches(here, callout))
        return;
    // The name is tried on the other leg of the centre line, mirrored about name.x, before
    // anything else is moved.
    const Figure turned = Mirrored(here, name.x);
    if (!Reaches(turned, callout)) {
        TurnCentreName(name);
        return;
    }
    // Running left over the centre line, the callout would cross the name on either side.
    if (!left)
        return;
    UndoLastCallout(record);
    DrawBarCallout(point, &record, 0);
    const Figure right = ReadCallout(record);
    // After the redraw the name turns only where that clears it; if the rightward callout misses
    // the name where it stands, the name stays.
    if (Reaches(here, right) && !Reaches(turned, right))
        TurnCentreName(name);
}

void CGLGZ_CapDraw::TurnCentreName(const CentreName& name)
{
    MirrorText(name.text, name.x);
    MirrorPolyline(name.leader, name.x);
}

void CGLGZ_CapDraw::UndoLastCallout(CHLGZ_SteelCode& record)
{
    const int n = record.aEntityIds.length();
    if (n < kCalloutEntities)
        return;
    // An id that cannot be opened is still dropped from the record, and its entity stays in the
    // drawing.
    for (int i = n - kCalloutEntities; i < n; ++i) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, record.aEntityIds[i], AcDb::kForWrite) == Acad::eOk) {
            e->erase();
            e->close();
        }
    }
    // The record drops the six ids, and the last label group is removed with them.
    record.aEntityIds.setLogicalLength(n - kCalloutEntities);
    if (!m_labelGroups.empty())
        m_labelGroups.pop_back();
}
