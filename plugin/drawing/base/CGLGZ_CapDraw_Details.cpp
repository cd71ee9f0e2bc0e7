// The bar details of both drawings: each kind of bar's shape with the lengths of its segments,
// its bends and slopes, the hooked bars with their centre marks and the stirrups. Everything a
// detail draws joins its record's entity list, so that the detail moves as one piece.
#include "CGLGZ_CapDraw.h"

#include "AcDbArc.h"
#include "AcDbDimension.h"
#include "AcDbExtents.h"
#include "AcDbPolyline.h"
#include "AcDbRadialDimension.h"
#include "AcDbText.h"
#include "AcDbServices.h"
#include "CTov_DwgDataBase.h"
#include "DrawingConstants.h"
#include "EntityExtents.h"
#include "MavUtils.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kEighthTurn = 0.785398163375;
constexpr double kLongestDrawn = 4000.0;
constexpr double kVertical = 0.001;
constexpr double kOnClip = 0.1;

// A piece's label over two: a range in brackets, so that both its ends are halved.
CString Halved(const CString& label)
{
    return label.Find(L'~') >= 0 ? L"(" + label + L")/2" : label + L"/2";
}

struct Vertex {
    AcGePoint3d point;
    double bulge = 0.0;
    // The polyline's length up to this vertex.
    double distance = 0.0;
    // The vertex's index in the polyline.
    int index = 0;
};

// A polyline's vertices with their bulges, none when it cannot be read; the shapes of the
// skeleton kinds that were only measured are read though they are erased.
std::vector<Vertex> ReadPolyline(const AcDbObjectId& id, bool erasedToo = false)
{
    std::vector<Vertex> vertices;
    AcDbPolyline* pl = nullptr;
    if (id.isNull() || acdbOpenObject(pl, id, AcDb::kForRead, erasedToo) != Acad::eOk)
        return vertices;
    for (unsigned int i = 0; i < pl->numVerts(); ++i) {
        Vertex v;
        pl->getPointAt(i, v.point);
        pl->getBulgeAt(i, v.bulge);
        pl->getDistAtParam(static_cast<double>(i), v.distance);
        v.index = static_cast<int>(i);
        vertices.push_back(v);
    }
    pl->close();
    return vertices;
}

// The vertices of a record's detail polyline, its first entity.
std::vector<Vertex> ReadDetailPolyline(const CHLGZ_SteelCode& record)
{
    return record.aEntityIds.isEmpty() ? std::vector<Vertex>() : ReadPolyline(record.aEntityIds[0]);
}

bool IsArc(const Vertex& v) { return std::fabs(v.bulge) > 1e-9; }

bool Collinear(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c)
{
    const AcGeVector3d u = b - a;
    const AcGeVector3d w = c - b;
    return std::fabs(u.x * w.y - u.y * w.x) < 1e-6 * (u.length() * w.length() + 1e-12) && u.dotProduct(w) > 0.0;
}

// The text's angle along a segment, read from left to right.
double AlongSegment(const AcGePoint3d& a, const AcGePoint3d& b)
{
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    if (angle > kQuarterTurn + 1e-9)
        angle -= kPi;
    else if (angle <= -kQuarterTurn + 1e-9)
        angle += kPi;
    return angle;
}

// The centre of a polyline arc from a to b of the bulge.
AcGePoint3d ArcCentre(const AcGePoint3d& a, const AcGePoint3d& b, double bulge)
{
    const double chord = a.distanceTo(b);
    const double included = 4.0 * std::atan(bulge);
    const double radius = chord / (2.0 * std::sin(included / 2.0));
    const AcGePoint3d m((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0);
    // The centre lies off the chord's middle, on the left of a -> b for a positive bulge
    // smaller than a half circle.
    const double off = radius * std::cos(included / 2.0);
    const AcGeVector3d along = (b - a) / (chord > 0.0 ? chord : 1.0);
    const AcGeVector3d left(-along.y, along.x, 0.0);
    return m + left * off;
}

} // namespace

void CGLGZ_CapDraw::MarkPlaced(CHLGZ_SteelCode& record)
{
    if (record.nFurther1 > 0)
        record.nFurther1 = -record.nFurther1;
    else if (record.nFurther1 == 0)
        record.nFurther1 = -1;
}

CString CGLGZ_CapDraw::VaryingPieceLabel(int first, int last) const
{
    if (m_detailPieces.empty() || first < 0 || last > static_cast<int>(m_detailPieces.size()) || first >= last)
        return CString();
    const size_t bars = m_detailPieces[static_cast<size_t>(first)].lengths.size();
    // The lengths of the bars that have the piece; a kink some bars lack is 0 in them, and its
    // range starts at 0: one length alone would read as a kink every bar has.
    std::vector<double> lengths;
    for (size_t b = 0; b < bars; ++b) {
        double length = 0.0;
        for (int i = first; i < last; ++i)
            length += m_detailPieces[static_cast<size_t>(i)].lengths[b];
        if (Centimetres(length, m_dScale) != L"0")
            lengths.push_back(length);
    }
    if (lengths.empty())
        return CString();
    const double lo = *std::min_element(lengths.begin(), lengths.end());
    const double hi = *std::max_element(lengths.begin(), lengths.end());
    const bool lacking = lengths.size() < bars;
    // The whole bar, where the size table gives its lengths, reads the row's name.
    const bool whole = first == 0 && last == static_cast<int>(m_detailPieces.size());
    if (whole && !m_strWholeBarRow.IsEmpty() && (lacking || Centimetres(lo, m_dScale) != Centimetres(hi, m_dScale)))
        return m_strWholeBarRow;
    // Lengths that read alike in cm are one length to the reader.
    const double s = m_dScale / 10.0;
    const double least = lacking ? 0.0 : lo;
    if (!lacking && Centimetres(lo, m_dScale) == Centimetres(hi, m_dScale))
        return CString();
    return DetailDrawerStyle().longestFirst ? RangeText(hi * s, least * s) : RangeText(least * s, hi * s);
}

void CGLGZ_CapDraw::ForgetDetailPieces()
{
    m_detailPieces.clear();
    m_strWholeBarRow.Empty();
    m_nLeftLetterPiece = -1;
    m_nRightLetterPiece = -1;
}

CString CGLGZ_CapDraw::RangeText(double lo, double hi)
{
    CString text;
    text.Format(L"%s~%s", FormatSettled(lo, -1).GetString(), FormatSettled(hi, -1).GetString());
    return text;
}

void CGLGZ_CapDraw::DrawDetailBar(CHLGZ_SteelCode& record, const AcGePoint3dArray& pts, const AcGePoint3d* breakAt)
{
    AcDbObjectId id;
    if (breakAt == nullptr) {
        AcArray<AcGePoint3d> line(pts);
        m_entityLib.createPolyline(line, false, id);
        record.aEntityIds.append(id);
        return;
    }
    MavUtils::selectLayer(L"02-结构");
    AcGePoint3d left;
    AcGePoint3d right;
    DrawBreakMark(left, right, *breakAt, &id);
    record.aEntityIds.append(id);
    MavUtils::selectLayer(L"04-钢筋");
    AcArray<AcGePoint3d> first;
    first.append(pts[0]);
    first.append(pts[1]);
    first.append(left);
    m_entityLib.createPolyline(first, false, id);
    record.aEntityIds.append(id);
    AcArray<AcGePoint3d> second;
    second.append(right);
    for (int i = 2; i < pts.length(); ++i)
        second.append(pts[i]);
    m_entityLib.createPolyline(second, false, id);
    record.aEntityIds.append(id);
}

int CGLGZ_CapDraw::DrawHookedBarDetail(CHLGZ_SteelCode& record, int centreMark)
{
    m_centreName = {};
    const double s = m_dScale;
    const double h = GetHookLength(record.nDiameter, record.nBarType, 90, 0.0);
    // 1. The straight part, at most 4000 mm drawn.
    double straight = record.dMaxLength * 1000.0 - 2.0 * h;
    // A bar no longer than its two hooks has no straight part to draw.
    if (straight <= 0.0)
        return 0;
    const bool shortened = straight > kLongestDrawn;
    if (shortened)
        straight = kLongestDrawn;
    // 2. The straight part at the hooks' height, the hooks pointing down.
    const double hh = h / s;
    const double l = straight / s / 2.0;
    AcGePoint3dArray& pts = record.aPoints;
    pts.setLogicalLength(0);
    for (const AcGePoint3d& p : { AcGePoint3d(-l, 0.0, 0.0), AcGePoint3d(-l, hh, 0.0), AcGePoint3d(l, hh, 0.0),
             AcGePoint3d(l, 0.0, 0.0) })
        pts.append(p);
    const AcGePoint3d middle = MidPoint(pts[1], pts[2]);
    // 3. One polyline, or 4. broken on its straight part, clear of the centre line when there is one.
    const AcGePoint3d at = centreMark ? AcGePoint3d(middle.x - 5.0, middle.y, 0.0) : MidPoint(pts[1], middle);
    DrawDetailBar(record, pts, shortened ? &at : nullptr);
    AcDbObjectId id;
    // 5. The span centre line over the middle.
    if (centreMark) {
        MavUtils::selectLayer(L"13-中心");
        DrawLine(AcGePoint3d(middle.x, middle.y + 5.0, 0.0), AcGePoint3d(middle.x, middle.y - 5.0, 0.0), &id);
        record.aEntityIds.append(id);
        AcDbObjectId style;
        CreateTextStyle(L"DM", 0.0, 0.0, style);
        AcDbObjectId textId;
        AcDbObjectId leaderId;
        DrawCentreMark(AcGePoint3d(middle.x, middle.y + 3.0, 0.0), 3.0, 2.0, 1.0, 0.5, L"盖梁跨径中心线", style,
            m_dLabelHeight + 0.5, m_dWidthFactor, &textId, &leaderId);
        record.aEntityIds.append(textId);
        record.aEntityIds.append(leaderId);
        m_centreName = { textId, leaderId, middle.x };
    }
    return 1;
}

int CGLGZ_CapDraw::DrawTwoPartBarDetail(
    CHLGZ_SteelCode& record, double a1, double a2, double a3, int downward, int centreMark)
{
    m_centreName = {};
    const double s = m_dScale;
    // 1. The two parts, at most 4000 mm drawn together.
    double e = (a1 + a2) / 2.0;
    double g = a3;
    if (e + g <= 0.0)
        return 0;
    const bool shortened = e + g > kLongestDrawn;
    if (shortened) {
        const double k = kLongestDrawn / (e + g);
        e *= k;
        g *= k;
    }
    // 2. The joint at the origin, the hooks up, or down with the flag.
    const double h = GetHookLength(12, record.nBarType, 90, 0.0) / s;
    const double sign = downward ? -1.0 : 1.0;
    AcGePoint3dArray& pts = record.aPoints;
    pts.setLogicalLength(0);
    for (const AcGePoint3d& p : { AcGePoint3d(-e / s, sign * h, 0.0), AcGePoint3d(-e / s, 0.0, 0.0),
             AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(g / s, 0.0, 0.0), AcGePoint3d(g / s, sign * h, 0.0) })
        pts.append(p);
    // 3. One polyline, or 4. broken left of the joint.
    const AcGePoint3d at(-5.0, 0.0, 0.0);
    DrawDetailBar(record, pts, shortened ? &at : nullptr);
    AcDbObjectId id;
    // 5. The centre line at the joint.
    if (centreMark) {
        MavUtils::selectLayer(L"13-中心");
        DrawLine(AcGePoint3d(0.0, 5.0, 0.0), AcGePoint3d(0.0, -5.0, 0.0), &id);
        record.aEntityIds.append(id);
        AcDbObjectId style;
        CreateTextStyle(L"DM", 0.0, 0.0, style);
        AcDbObjectId textId;
        AcDbObjectId leaderId;
        DrawCentreMark(AcGePoint3d(0.0, 3.0, 0.0), 3.0, 2.0, 1.0, 0.5, downward ? L"墩柱中心线" : L"跨径中心线", style,
            m_dLabelHeight + 0.5, m_dWidthFactor, &textId, &leaderId);
        record.aEntityIds.append(textId);
        record.aEntityIds.append(leaderId);
        m_centreName = { textId, leaderId, 0.0 };
    }
    return 1;
}

namespace {

// The label of one segment of a plate bar at the middle of its ends.
void PlateLabel(CGLGZ_CapDraw& draw, CHLGZ_SteelCode& record, const AcGePoint3d& at, const CString& text,
    double angle)
{
    AcDbObjectId id;
    draw.AddLabelText(id, at, text, 0, angle, 0);
    record.aEntityIds.append(id);
}

// The angle of a plate bar's segment label: level for a horizontal segment; for the top-plate
// bar the slope read from the segment's higher end, turned over past the first segment; for the
// bottom-plate bar an upright text, turned over on the last segment.
double PlateLabelAngle(const AcGePoint3d& a, const AcGePoint3d& b, int kind, int i, int last, bool turnLevelLast)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (std::fabs(dy) < kVertical)
        return kind == 1 && i == last && turnLevelLast ? kPi : 0.0;
    double angle = 0.0;
    if (std::fabs(dx) < kVertical) {
        angle = kind == 1 ? (i == 1 ? -kQuarterTurn : kQuarterTurn) : -kQuarterTurn;
    } else {
        angle = std::atan(dy / dx);
    }
    if (kind == 1 ? i == last : i > 0)
        angle += kPi;
    return angle;
}

// The bends (cm) the differing part of the top-plate bar holds beyond its drawn length: its two
// right angles. The bottom-plate bar's detail is the normal-section drawing's alone, whose label
// reads the part as drawn, like the segments beside it.
double TopPlatePartBends(const CGLGZ_CapDraw& draw)
{
    const CHLGZ_MoreInfo& more = draw.m_pDesign->GetMoreInfo();
    return 2.0 * GetBendAllowance(more.GetSkeletonDiameter(), more.GetSkeletonBarType(), kQuarterTurn) / 10.0;
}

// The segment labels of a plate bar: every straight segment's length, the part whose length
// differs between the bars by its letter instead; in a half drawing the halved part reads "/2"
// and the last segment, cut away at the middle, none.
void LabelPlateSegments(CGLGZ_CapDraw& draw, CHLGZ_SteelCode& record, int kind)
{
    const std::vector<Vertex> v = ReadDetailPolyline(record);
    const int n = static_cast<int>(v.size());
    if (n < 2)
        return;
    const double s = draw.m_dScale;
    const CGLGZ_CapDraw::DetailStyle style = draw.DetailDrawerStyle();
    const bool same = std::fabs(record.dMaxLength - record.dMinLength) < style.sameLength + 1e-12;
    // The part that differs: the top-plate bar's run over its middle vertex, the bottom-plate
    // bar's bottom (its first slope in an abutment cap). A half drawing's "/2" goes on this part
    // too, by its half that is shown: the segment after it lies past the middle, where the half
    // drawing cuts the bar away, and a label there would stand over nothing.
    int from = kind == 0 ? 1 : (draw.m_bAbutment ? 1 : 2);
    int to = from + 1;
    // The run over the middle vertex reads as one piece from vertex 1 to vertex 3. Where vertex 2
    // is a corner instead (a bar with no middle vertex, or one that bends there), passing it
    // over would write one length for two pieces at a point off the bar: each piece keeps its own.
    if (kind == 0 && n >= 4 && Collinear(v[1].point, v[2].point, v[3].point))
        to = 3;
    if (to >= n)
        from = to = -1;
    const int last = n - 2;
    for (int i = 0; i <= last; ++i) {
        const int end = i == from ? to : i + 1;
        const AcGePoint3d& a = v[i].point;
        const AcGePoint3d& b = v[end].point;
        const double angle = PlateLabelAngle(a, b, kind, i, last, style.turnLevelLast);
        const double length = v[end].distance - v[i].distance;
        const AcGePoint3d middle = MidPoint(a, b);
        if (i == from) {
            // The range of the part: the bars' lengths less the other segments, with the bends
            // the part holds.
            const double fixed = (v[n - 1].distance - length) * s / 1000.0;
            const double bends = kind == 0 ? TopPlatePartBends(draw) : 0.0;
            CString text = same ? Centimetres(length, s) : draw.VaryingPartLabel(record, fixed, bends);
            AcGePoint3d at = middle;
            // A half drawing shows the part up to its middle, halved; a letter names the whole
            // part's row, a range of its lengths reads over two.
            const bool range = text.Find(L'~') >= 0;
            if (draw.m_bHalfDrawing && (same || style.halveRanges || range)) {
                text = same || style.halveRanges ? text + L"/2" : Halved(text);
                // The halved run's label stands by the run it measures, not lower among the
                // other bars of the detail.
                if (kind == 0) {
                    at = MidPoint(a, middle);
                } else if (style.halvedBottomShift > 0.0) {
                    at.x -= style.halvedBottomShift;
                } else {
                    at = MidPoint(a, middle);
                }
            }
            PlateLabel(draw, record, at, text, angle);
            i = end - 1;
            continue;
        }
        // A half drawing shows nothing past the halved part, cut away at the middle.
        if (IsArc(v[i]) || (draw.m_bHalfDrawing && (i == last || (from >= 0 && i > from))))
            continue;
        PlateLabel(draw, record, middle, Centimetres(length, s), angle);
    }
    // The bottom-plate bar's slopes at both ends; a half drawing shows the left one only.
    if (kind == 1 && !draw.m_bAbutment && n >= 3)
        draw.DrawSlopeTriangle(v[1].point, v[2].point, 5.0, 9.0, record.aEntityIds);
    if (kind == 1 && !draw.m_bAbutment && !draw.m_bHalfDrawing && n >= 5)
        draw.DrawSlopeTriangle(v[4].point, v[3].point, 5.0, 9.0, record.aEntityIds);
}

} // namespace

void CGLGZ_CapDraw::DrawTopPlateBarDetail(CHLGZ_SteelCode& record)
{
    LabelPlateSegments(*this, record, 0);
    SettleBarLengths(record, 0);
}

void CGLGZ_CapDraw::DrawBottomPlateBarDetail(CHLGZ_SteelCode& record)
{
    LabelPlateSegments(*this, record, 1);
    SettleBarLengths(record, 1);
}

void CGLGZ_CapDraw::DrawSlopeTriangle(
    const AcGePoint3d& p, const AcGePoint3d& q, double a, double b, AcDbObjectIdArray& ids)
{
    if (std::fabs(p.x - q.x) < 1e-9)
        return;
    const double k = q.x > p.x ? 1.0 : -1.0;
    const double m = (p.y - q.y) / (p.x - q.x);
    const AcGePoint3d q1(q.x - k * a, q.y, 0.0);
    const AcGePoint3d q2(q1.x - k * b, q.y, 0.0);
    const AcGePoint3d q3(q2.x, q.y - k * b * m, 0.0);
    MavUtils::selectLayer(L"08-标注");
    AcDbObjectId id;
    for (const auto& [from, to] : { std::pair(q2, q1), std::pair(q3, q2), std::pair(q1, q3) }) {
        DrawLine(from, to, &id);
        ids.append(id);
    }
    // "1" on the shorter leg's side of the ratio, the ratio on the other.
    const double ratio = std::fabs(m) >= 1.0 ? std::fabs(m) : 1.0 / std::fabs(m);
    const CString one = L"1";
    const CString value = FormatFixed(ratio, -1);
    const bool steep = std::fabs(m) >= 1.0;
    // Each text outside the triangle: under the level leg when the triangle rises from it, on
    // the far side of the upright leg from the slope.
    const int underLevel = q3.y > q.y ? 1 : 0;
    const int rightOfUpright = k > 0.0 ? 0 : 1;
    AddLabelText(id, MidPoint(q1, q2), steep ? one : value, underLevel, 0.0, 0);
    ids.append(id);
    if (steep) {
        AddLabelText(id, MidPoint(q2, q3), value, rightOfUpright, kQuarterTurn, 0);
        ids.append(id);
        return;
    }
    const AcDbObjectId ratioText = id;
    AddLabelText(id, MidPoint(q2, q3), one, 0, 0.0, 0);
    ids.append(id);
    StandBesideUprightLeg(id, p, q, q2, q3, k, ratioText);
}

// The "1" of a shallow slope stands upright (turned, it would read as a dash) beside the upright
// leg from q2 to q3, on its side away from the triangle, a third of its height off it; from the
// leg's middle toward the level leg, away from the sloping bar from p to q, which lies on q3's
// side, and further where that bar comes within a third of its height of it. Gone down level
// with the ratio under the level leg, it keeps a third of its height from the ratio too, so that
// the two do not read as one number ("1" by "12.5").
void CGLGZ_CapDraw::StandBesideUprightLeg(AcDbObjectId id, const AcGePoint3d& p, const AcGePoint3d& q,
    const AcGePoint3d& q2, const AcGePoint3d& q3, double k, AcDbObjectId ratio)
{
    const double gap = m_dLabelHeight / 3.0;
    double x = q2.x - k * gap;
    const double m = (p.y - q.y) / (p.x - q.x);
    // Where the bar stands over (under) the text's edge nearest the leg, the nearest it comes.
    const double bar = q.y + m * (x - q.x);
    const double off = gap * std::sqrt(1.0 + m * m);
    const bool barOver = q3.y > q2.y;
    const double middle = (q2.y + q3.y) / 2.0;
    const double y = barOver ? std::min(middle, bar - off) : std::max(middle, bar + off);
    const double low = barOver ? y - m_dLabelHeight : y;
    const double high = barOver ? y : y + m_dLabelHeight;
    AcDbExtents box;
    if (ReadEntityExtents(ratio, box) && low < box.maxPoint().y + gap && high > box.minPoint().y - gap)
        x = k > 0.0 ? std::min(x, box.minPoint().x - gap) : std::max(x, box.maxPoint().x + gap);
    AcDbText* text = nullptr;
    if (id.isNull() || acdbOpenObject(text, id, AcDb::kForWrite) != Acad::eOk)
        return;
    text->setHorizontalMode(k > 0.0 ? AcDb::kTextRight : AcDb::kTextLeft);
    text->setVerticalMode(barOver ? AcDb::kTextTop : AcDb::kTextBottom);
    text->setAlignmentPoint(AcGePoint3d(x, y, 0.0));
    text->close();
}

namespace {

// Where a straight bar's bend angle is dimensioned: the offset on along the tangent at the bend's
// left end, the way the bar runs into the bend there (on from its straight neighbour). The
// tangent is the arc's own, so that a bend with no straight run before it, or a run of no length,
// is dimensioned alike.
AcGePoint3d TangentArcPoint(const std::vector<Vertex>& v, int i, double offset)
{
    const bool fromEnd = v[i + 1].point.x < v[i].point.x;
    const AcGePoint3d& start = fromEnd ? v[i + 1].point : v[i].point;
    const AcGePoint3d centre = ArcCentre(v[i].point, v[i + 1].point, v[i].bulge);
    const AcGeVector3d radial = start - centre;
    if (radial.length() < 1e-12)
        return start;
    // Running from the left end into the bend, the bar turns the way the arc sweeps from that end:
    // counter-clockwise for a positive bulge read from vertex i, the other way read back from i + 1.
    const bool counterClockwise = (v[i].bulge > 0.0) != fromEnd;
    const AcGeVector3d along = counterClockwise ? AcGeVector3d(-radial.y, radial.x, 0.0) : AcGeVector3d(radial.y, -radial.x, 0.0);
    return start + along.normal() * offset;
}

// Where a bent-up bar's bend angle is dimensioned: the offset out from the bend's start on the
// line from its centre. The angle's arc is drawn at that point's distance from the centre, round
// from its first leg. Along the start's normal, which points to the centre on a bend turning left
// as the bar runs, that distance would be the offset less the radius (the point past the centre
// at the details' small radii): an arc on the bar itself where the radius is half the offset,
// inside the bend where it is more, and only |6 - r| out where it is less, its text on the bar
// (the abutment's hooks, radii 2.1 and 2.6 at 1:50: arcs 1.8 and 0.8 from the bar). On a bend
// turning right the two points are one.
AcGePoint3d RadialArcPoint(const std::vector<Vertex>& v, int i, double offset)
{
    const AcGePoint3d& a = v[i].point;
    const AcGeVector3d out = a - ArcCentre(a, v[i + 1].point, v[i].bulge);
    return out.length() < 1e-12 ? a : a + out.normal() * offset;
}

// The bend dimensions of an arc from vertex i to i + 1: the angle with the arc length (cm), its
// arc through the arc point, and either the radius lines with "R=" and the radius, or a radial
// dimension "R" and the radius (the text given, else the radius the arc's length and angle
// give, in cm).
void DimensionBend(CGLGZ_CapDraw& draw, CHLGZ_SteelCode& record, const std::vector<Vertex>& v, int i,
    const AcGePoint3d& arcPoint, bool radiusLines, const CString& radialText)
{
    const double s = draw.m_dScale;
    const AcGePoint3d& a = v[i].point;
    const AcGePoint3d& b = v[i + 1].point;
    const AcGePoint3d centre = ArcCentre(a, b, v[i].bulge);
    const double length = v[i + 1].distance - v[i].distance;
    AcDbObjectId id;
    // Legs in counter-clockwise order: the dimension sweeps from its first leg to its second,
    // and a bend turning clockwise would be dimensioned round the other side of its centre,
    // away from the bar.
    if (v[i].bulge > 0.0)
        CGLGZ_CapDraw::DrawAngularDimension(a, b, centre, arcPoint, &id);
    else
        CGLGZ_CapDraw::DrawAngularDimension(b, a, centre, arcPoint, &id);
    AcDbDimension* dim = nullptr;
    if (!id.isNull() && acdbOpenObject(dim, id, AcDb::kForWrite) == Acad::eOk) {
        dim->setDimensionText(Centimetres(length, s));
        dim->close();
    }
    record.aEntityIds.append(id);
    const double angleRad = std::fabs(4.0 * std::atan(v[i].bulge));
    const double r = angleRad > 0.0 ? length / angleRad : centre.distanceTo(a);
    if (radiusLines) {
        MavUtils::selectLayer(L"08-标注");
        draw.DrawLine(centre, a, &id);
        record.aEntityIds.append(id);
        draw.DrawLine(centre, b, &id);
        record.aEntityIds.append(id);
        draw.AddLabelText(id, MidPoint(centre, b), L"R=" + Centimetres(r, s), 0, AlongSegment(centre, b), 0);
        record.aEntityIds.append(id);
        return;
    }
    AcGePoint3d chord;
    AcDbPolyline* pl = nullptr;
    // The drawn polyline keeps every vertex, the straight runs' own among them: the bend starts
    // at its vertex's index there, not at its place in the list the collinear ones left.
    if (acdbOpenObject(pl, record.aEntityIds[0], AcDb::kForRead) == Acad::eOk) {
        pl->getPointAtParam(v[i].index + 0.25, chord);
        pl->close();
    }
    MavUtils::selectLayer(L"08-标注");
    const CString text = radialText.IsEmpty() ? L"R" + Centimetres(r, s) : radialText;
    auto* radial = new AcDbRadialDimension(centre, chord, -8.0, text, AcDbObjectId::kNull);
    if (AppendToModelSpace(radial, id)) {
        radial->close();
        record.aEntityIds.append(id);
    } else {
        delete radial;
    }
}

} // namespace

double CGLGZ_CapDraw::MiddleX() const
{
    return (m_lines[2].start.x + m_lines[3].start.x) / 2.0;
}

bool CGLGZ_CapDraw::HalvedAtMiddle(const AcGePoint3d& a, const AcGePoint3d& b) const
{
    return std::fabs(a.x + b.x - 2.0 * MiddleX()) <= kOnClip;
}

bool CGLGZ_CapDraw::CutAtMiddle(const AcGePoint3d& a, AcGePoint3d& b) const
{
    if (!m_bHalfDrawing || m_lines.GetSize() <= 3)
        return false;
    const double middle = MiddleX();
    if (a.x >= middle || b.x <= middle + kOnClip)
        return false;
    b = AcGePoint3d(middle, a.y + (b.y - a.y) * (middle - a.x) / (b.x - a.x), 0.0);
    return true;
}

void CGLGZ_CapDraw::LabelTwoPointBar(CHLGZ_SteelCode& record)
{
    const AcGePoint3dArray& p = record.aPoints;
    const bool same = std::fabs(record.dMaxLength - record.dMinLength) < DetailDrawerStyle().sameLength + 1e-12;
    CString text = same ? FormatSettled(record.dMinLength * 100.0, -1) : VaryingPartLabel(record, 0.0, 0.0);
    AcGePoint3d a = p[0].x <= p[1].x ? p[0] : p[1];
    AcGePoint3d b = p[0].x <= p[1].x ? p[1] : p[0];
    // A half drawing shows the bar up to the middle of the cap: the label over that part, halved
    // when the middle halves the bar.
    const AcGePoint3d end = b;
    if (CutAtMiddle(a, b) && HalvedAtMiddle(a, end))
        text = same ? text + L"/2" : L"(" + text + L")/2";
    AcDbObjectId id;
    AddLabelText(id, MidPoint(a, b), text, 0, AlongSegment(a, b), 0);
    record.aEntityIds.append(id);
}

void CGLGZ_CapDraw::DrawStraightBarDetail(CHLGZ_SteelCode& record, bool cutAtMiddle)
{
    std::vector<Vertex> v = ReadDetailPolyline(record);
    if (v.size() < 2)
        return;
    // A straight run over several vertices is one segment: a vertex in a straight bar is no bend
    // (the shape keeps the points it was built through), and labelled piece by piece the bar
    // would read as two bars joined there, its own length written nowhere.
    for (size_t i = 1; i + 1 < v.size();) {
        if (!IsArc(v[i - 1]) && !IsArc(v[i]) && Collinear(v[i - 1].point, v[i].point, v[i + 1].point))
            v.erase(v.begin() + static_cast<long>(i));
        else
            ++i;
    }
    const double s = m_dScale;
    const DetailStyle style = DetailDrawerStyle();
    if (style.twoPointStraightLabel && record.aPoints.length() == 2) {
        LabelTwoPointBar(record);
        return;
    }
    CString radius;
    radius.Format(L"%s%s", style.radiusPrefix,
        FormatFixed(m_pDesign->GetMoreInfo().GetBendRadius() / 10.0, -1).GetString());
    const int n = static_cast<int>(v.size());
    auto level = [&](int i) { return std::fabs(v[i + 1].point.y - v[i].point.y) < kVertical; };
    const bool cut = cutAtMiddle && m_bHalfDrawing && m_lines.GetSize() > 3;
    for (int i = 0; i + 1 < n; ++i) {
        if (IsArc(v[i])) {
            DimensionBend(*this, record, v, i, TangentArcPoint(v, i, 3.0), false, radius);
            continue;
        }
        const AcGePoint3d& a = v[i].point;
        const AcGePoint3d& b = v[i + 1].point;
        // A half drawing shows the bar up to the cap's middle, its length over the part shown:
        // a bar the middle halves reads twice that part, halved; any other its own length.
        const AcGePoint3d& left = a.x <= b.x ? a : b;
        AcGePoint3d shown = a.x <= b.x ? b : a;
        // A piece whose length differs between the bars reads the range of its lengths: the
        // detail draws one bar, and its number would not hold for the others.
        const CString range = VaryingPieceLabel(v[i].index, v[i + 1].index);
        CString text = range.IsEmpty() ? Centimetres(v[i + 1].distance - v[i].distance, s) : range;
        const AcGePoint3d end = shown;
        if (cut && CutAtMiddle(left, shown) && HalvedAtMiddle(left, end))
            text = range.IsEmpty() ? Centimetres(2.0 * left.distanceTo(shown), s) + L"/2" : Halved(range);
        AcGePoint3d at = MidPoint(left, shown);
        if (m_bHalfDrawing)
            at.y -= style.halfStraightDrop;
        AcDbObjectId id;
        AddLabelText(id, at, text, 0, AlongSegment(a, b), 0);
        record.aEntityIds.append(id);
        // A slope beside a level run.
        if (!style.straightSlopes || level(i) || std::fabs(b.x - a.x) < kVertical)
            continue;
        if (i > 0 && !IsArc(v[i - 1]) && level(i - 1))
            DrawSlopeTriangle(a, b, 2.5, 3.0, record.aEntityIds);
        else if (i + 2 < n && !IsArc(v[i + 1]) && level(i + 1))
            DrawSlopeTriangle(b, a, 2.5, 3.0, record.aEntityIds);
    }
}

namespace {

// The labels and bend dimensions of a bent-up bar of kind 4 to 7 (see the callers).
void LabelBentBar(CGLGZ_CapDraw& draw, CHLGZ_SteelCode& record, int kind, double clipX)
{
    const double s = draw.m_dScale;
    const AcGePoint3dArray& pts = record.aPoints;
    AcDbObjectId id;
    // A bar of two points: its length alone.
    if (pts.length() == 2) {
        draw.AddLabelText(id, MidPoint(pts[0], pts[1]), Centimetres(pts[0].distanceTo(pts[1]), s), 0,
            AlongSegment(pts[0], pts[1]), 0);
        record.aEntityIds.append(id);
        return;
    }
    const std::vector<Vertex> v = ReadDetailPolyline(record);
    const int n = static_cast<int>(v.size());
    if (n < 2)
        return;
    const bool half = draw.m_bHalfDrawing && (kind == 4 || kind == 6);
    const bool evenSpans = draw.m_pSupports != nullptr && draw.m_pSupports->length() % 2 == 0;
    const bool leftDiffers = (draw.m_nVaryingEnds & 1) != 0;
    const bool rightDiffers = (draw.m_nVaryingEnds & 2) != 0;
    // The segments the differing ends are named on: the pieces whose lengths they are, where
    // known, else the end segments.
    const int leftAt = draw.m_nLeftLetterPiece >= 0 ? draw.m_nLeftLetterPiece : 0;
    const int rightAt = draw.m_nRightLetterPiece >= 0 ? draw.m_nRightLetterPiece : n - 2;
    // The label of the differing ends: the record's lengths less the part all bars share.
    CString letter;
    if (leftDiffers || rightDiffers) {
        double varying = 0.0;
        if (leftDiffers)
            varying += v[1].distance - v[0].distance;
        if (rightDiffers && n > 2)
            varying += v[n - 1].distance - v[n - 2].distance;
        letter = draw.VaryingPartLabel(record, (v[n - 1].distance - varying) * s / 1000.0, 0.0);
    }
    const CGLGZ_CapDraw::DetailStyle style = draw.DetailDrawerStyle();
    // The weld length by the drawing's own table of outer diameters.
    const double weld = draw.WeldLengthFor(draw.BarOuterDiameter(
        draw.m_pDesign->GetMoreInfo().GetSkeletonDiameter(), draw.m_pDesign->GetMoreInfo().GetSkeletonBarType()));
    for (int i = 0; i + 1 < n; ++i) {
        if (IsArc(v[i])) {
            // Nothing of a bend that the cut of a half drawing takes away stays.
            if (half && std::max(v[i].point.x, v[i + 1].point.x) > clipX + kOnClip)
                continue;
            if (kind == 6 || kind == 7)
                DimensionBend(draw, record, v, i, RadialArcPoint(v, i, 6.0), true, L"");
            else if (kind == 5)
                DimensionBend(draw, record, v, i, RadialArcPoint(v, i, 6.0), false, L"");
            continue;
        }
        const AcGePoint3d& a = v[i].point;
        const AcGePoint3d& b = v[i + 1].point;
        const AcGePoint3d at = MidPoint(a, b);
        const double length = v[i + 1].distance - v[i].distance;
        // Two vertices on one point make no segment to label.
        if (length * s < 0.5 && !(i == leftAt && leftDiffers) && !(i == rightAt && rightDiffers))
            continue;
        CString text = Centimetres(length, s);
        // A welded end of an upper bent-up bar reads its weld with the allowance of the lap.
        const bool end = i == 0 || i + 2 == n;
        if (kind == 4 && end && std::fabs(length * s - weld) < 0.5)
            text.Format(L"%.0f", (weld + 20.0) / 10.0);
        // A piece whose length differs between the bars reads the range of its lengths: the
        // detail draws one bar, and its number would not hold for the others.
        const CString range = draw.VaryingPieceLabel(i, i + 1);
        if (!range.IsEmpty())
            text = range;
        const bool ownRange = !style.endsReadPartLabel && !range.IsEmpty();
        if (i == leftAt && leftDiffers && !ownRange)
            text = letter;
        if (i == rightAt && rightDiffers && !ownRange)
            text = leftDiffers && style.primeSecondEnd ? letter + L"'" : letter;
        if (half) {
            if (at.x > clipX + kOnClip)
                continue;
            if (std::fabs(at.x - clipX) <= kOnClip && evenSpans)
                text = text == range ? Halved(range) : text + L"/2";
        }
        draw.AddLabelText(id, at, text, 0, AlongSegment(a, b), 0);
        record.aEntityIds.append(id);
    }
}

} // namespace

void CGLGZ_CapDraw::DrawUpperBentBarDetail(CHLGZ_SteelCode& record, double clipX, int /*index*/)
{
    LabelBentBar(*this, record, 4, clipX);
    SettleBarLengths(record, 4);
}

void CGLGZ_CapDraw::DrawSupportUpperBentBarDetail(CHLGZ_SteelCode& record)
{
    LabelBentBar(*this, record, 5, 0.0);
    SettleBarLengths(record, 5);
}

void CGLGZ_CapDraw::DrawLowerBentBarDetail(CHLGZ_SteelCode& record, double clipX)
{
    LabelBentBar(*this, record, 6, clipX);
    SettleBarLengths(record, 6);
}

void CGLGZ_CapDraw::DrawSupportLowerBentBarDetail(CHLGZ_SteelCode& record)
{
    LabelBentBar(*this, record, 7, 0.0);
    SettleBarLengths(record, 7);
}

std::vector<double> CGLGZ_CapDraw::CornerAngles(const CHLGZ_SteelCode& record)
{
    return record.aEntityIds.isEmpty() ? std::vector<double>() : CornerAngles(record.aEntityIds[0]);
}

std::vector<double> CGLGZ_CapDraw::CornerAngles(const AcDbObjectId& polyline)
{
    const std::vector<Vertex> v = ReadPolyline(polyline, true);
    std::vector<double> angles;
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        if (IsArc(v[i - 1]) || IsArc(v[i]))
            continue;
        const AcGeVector3d a = v[i].point - v[i - 1].point;
        const AcGeVector3d b = v[i + 1].point - v[i].point;
        if (a.length() < 1e-9 || b.length() < 1e-9)
            continue;
        const double turn = std::fabs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y));
        if (turn > 1e-9)
            angles.push_back(turn);
    }
    return angles;
}

void CGLGZ_CapDraw::DrawStirrupDetail(CHLGZ_SteelCode& record)
{
    const AcGePoint3dArray& p = record.aPoints;
    const int n = p.length();
    if (n < 2)
        return;
    const double r = record.nDiameter * 2.5 / m_dScale * 0.5;
    const double l = record.nDiameter * 6.0 / m_dScale;
    const bool hooks = NoHookFlag(record) == 0;
    // 1. The stirrup, its ends drawn back to the hooks' arcs.
    AcArray<AcGePoint3d> shape;
    shape.append(hooks ? AcGePoint3d(p[0].x - r, p[0].y, 0.0) : p[0]);
    for (int i = 1; i + 1 < n; ++i)
        shape.append(p[i]);
    shape.append(hooks ? AcGePoint3d(p[n - 1].x, p[n - 1].y - r, 0.0) : p[n - 1]);
    auto* pl = new AcDbPolyline();
    for (int i = 0; i < shape.length(); ++i)
        pl->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(shape[i].x, shape[i].y));
    AcDbObjectId id;
    if (AppendToModelSpace(pl, id)) {
        pl->close();
        record.aEntityIds.append(id);
    } else {
        delete pl;
    }
    if (!hooks)
        return;
    // 2. The two hooks of the closing corner, each leg running on from its arc.
    const AcGePoint3d c(p[0].x - r, p[0].y - r, 0.0);
    const AcGeVector3d leg(-l * std::cos(kEighthTurn), -l * std::cos(kEighthTurn), 0.0);
    DrawArc(c, r, -kEighthTurn, kQuarterTurn, &id);
    record.aEntityIds.append(id);
    const AcGePoint3d firstStart(c.x + r * std::cos(-kEighthTurn), c.y + r * std::sin(-kEighthTurn), 0.0);
    DrawLine(firstStart, firstStart + leg, &id);
    record.aEntityIds.append(id);
    DrawArc(c, r, 0.0, kQuarterTurn + kEighthTurn, &id);
    record.aEntityIds.append(id);
    const AcGePoint3d secondEnd(
        c.x + r * std::cos(kQuarterTurn + kEighthTurn), c.y + r * std::sin(kQuarterTurn + kEighthTurn), 0.0);
    DrawLine(secondEnd, secondEnd + leg, &id);
    record.aEntityIds.append(id);
}

void CGLGZ_CapDraw::DrawPlanStirrupKindDetail(CHLGZ_SteelCode& record)
{
    if (record.nCount > 0)
        record.dAverageLength = record.dTotalLength / record.nCount;
    // The plan gives the shape with its width down and its height across, but the segment labels
    // write the first and third sides' lengths level and the second and fourth upright: drawn as
    // given, each length would stand across the side it measures ("154.8" upright inside the
    // stirrup by its top). Turned, the width runs across and every label along its own side.
    for (AcGePoint3d& q : record.aPoints)
        q.set(-q.y, -q.x, 0.0);
    DrawStirrupDetail(record);
    const AcGePoint3dArray& p = record.aPoints;
    DrawBarCallout(MidPoint(p[0], MidPoint(p[0], p[1])), &record, 0);
    AddSegmentLabels(record);
    record.GetExtents(0);
}
