// The drawn lines labels keep clear of, and dimension texts kept off extension lines and
// facing texts.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "DrawingConstants.h"

#include "AcDb3PointAngularDimension.h"
#include "AcDbAlignedDimension.h"
#include "AcDbBlockReference.h"
#include "AcDbDimension.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbRotatedDimension.h"
#include "AcDbServices.h"
#include "AcGeCurve3d.h"
#include "AcGeLineSeg3d.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace label_spread {

namespace {

// A curve of the drawing as straight pieces: a line as it is, an arc (a hook's bend) by chords.
void AddCurvePieces(const AcGeCurve3d& curve, std::vector<Segment>& out)
{
    if (const auto* line = dynamic_cast<const AcGeLineSeg3d*>(&curve)) {
        out.push_back({ line->startPoint(), line->endPoint() });
        return;
    }
    AcGePoint3dArray points;
    curve.getSamplePoints(kArcChords + 1, points);
    for (int i = 0; i + 1 < points.length(); ++i)
        out.push_back({ points[i], points[i + 1] });
}

} // namespace

void AddLinePieces(const AcDbEntity* e, std::vector<Segment>& out)
{
    std::vector<std::unique_ptr<AcGeCurve3d>> curves;
    if ((AcDbLine::cast(e) != nullptr || AcDbPolyline::cast(e) != nullptr) && e->getGeCurves(curves, false))
        for (const auto& curve : curves)
            AddCurvePieces(*curve, out);
}

namespace {

// A weld block's outline: its first and last stroke and the lines joining their ends.
void AddWeldOutline(const AcDbBlockReference* weld, std::vector<Segment>& out)
{
    std::vector<std::unique_ptr<AcGeCurve3d>> curves;
    if (!weld->getGeCurves(curves, false) || curves.empty())
        return;
    const auto* first = dynamic_cast<const AcGeLineSeg3d*>(curves.front().get());
    const auto* last = dynamic_cast<const AcGeLineSeg3d*>(curves.back().get());
    if (first == nullptr || last == nullptr)
        return;
    const AcGePoint3d outline[4] = { first->startPoint(), last->startPoint(), last->endPoint(), first->endPoint() };
    for (size_t i = 0; i < 4; ++i)
        out.push_back({ outline[i], outline[(i + 1) % 4] });
}

// Whether a detail's entity is the break symbol of a bar drawn shortened: a polyline of the
// structure layer (the titles' underlines there are lines).
bool IsBreakSymbol(const AcDbEntity* e) { return AcDbPolyline::cast(e) != nullptr && OnLayer(e, L"02-结构"); }

// Whether an item is a bar detail or a skeleton detail.
bool IsDetail(const DrawnItems::Item& item)
{
    const std::wstring name = item.name.GetString();
    return name.rfind(L"大样", 0) == 0 || name.rfind(L"骨架大样", 0) == 0;
}

// The entities of the items whose name is one of those given.
std::set<AcDbObjectId> IdsOfItemsNamed(
    const std::vector<DrawnItems::Item>& items, std::initializer_list<const wchar_t*> names)
{
    std::set<AcDbObjectId> ids;
    for (const DrawnItems::Item& item : items) {
        const std::wstring name = item.name.GetString();
        if (std::find(names.begin(), names.end(), name) != names.end())
            ids.insert(item.ids.begin(), item.ids.end());
    }
    return ids;
}

} // namespace

std::set<AcDbObjectId> ViewIds(const std::vector<DrawnItems::Item>& items)
{
    return IdsOfItemsNamed(items, { L"立面", L"平面" });
}

std::set<AcDbObjectId> PlanIds(const std::vector<DrawnItems::Item>& items)
{
    return IdsOfItemsNamed(items, { L"平面" });
}

std::vector<DrawnPiece> DrawnLines(const std::vector<DrawnItems::Item>& items, const AcDbObjectId (&welds)[3])
{
    std::vector<DrawnPiece> drawn;
    for (const DrawnItems::Item& item : items) {
        const std::wstring name = item.name.GetString();
        const bool detail = IsDetail(item);
        const bool barDetail = name.rfind(L"大样", 0) == 0;
        if (!detail && name != L"立面" && name != L"平面")
            continue;
        for (const AcDbObjectId& id : item.ids) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
                continue;
            std::vector<Segment> pieces;
            if (const AcDbBlockReference* ref = AcDbBlockReference::cast(e)) {
                if (detail && std::find(std::begin(welds), std::end(welds), ref->blockTableRecord()) != std::end(welds))
                    AddWeldOutline(ref, pieces);
            } else if ((detail && (OnLayer(e, L"04-钢筋") || IsBreakSymbol(e))) || OnLayer(e, L"13-中心")
                || (name == L"平面" && OnLayer(e, L"02-结构"))) {
                AddLinePieces(e, pieces);
            }
            const bool bar = OnLayer(e, L"04-钢筋");
            const double alongGap = barDetail && bar ? kLabelGap - LabelPlacer::kRoundingMargin : LabelPlacer::kAlongGap;
            e->close();
            for (const Segment& piece : pieces)
                drawn.push_back({ id, piece, alongGap, bar });
        }
    }
    return drawn;
}

namespace {

// The furthest an angle's text goes round its vertex, in degrees, and how much nearer the
// vertex it may come, in units: past the arc it labels, clear of the tail of the arrow there.
constexpr int kMostSwing = 60;
constexpr int kInwardSteps = 6;

// The vertex of an angle's dimension and the way round it to its upright leg, 1 counter-
// clockwise, -1 clockwise; none for another dimension or an angle with no upright leg.
std::optional<std::pair<AcGePoint3d, int>> VertexAndUprightSide(AcDbObjectId id, const AcGePoint3d& text)
{
    AcDbDimension* d = nullptr;
    if (acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    std::optional<std::pair<AcGePoint3d, int>> found;
    if (const AcDb3PointAngularDimension* angle = AcDb3PointAngularDimension::cast(d)) {
        const AcGePoint3d vertex = angle->centerPoint();
        for (const AcGePoint3d& leg : { angle->xLine1Point(), angle->xLine2Point() })
            if (std::fabs(leg.x - vertex.x) < 1e-6 && leg.distanceTo(vertex) > 1e-6) {
                const AcGeVector3d toText = text - vertex, toLeg = leg - vertex;
                found = std::pair { vertex, toText.x * toLeg.y - toText.y * toLeg.x > 0.0 ? 1 : -1 };
            }
    }
    d->close();
    return found;
}

// The vertex of a skew end's angle whose text the label is, and the side of its upright leg;
// none for any other label.
std::optional<std::pair<AcGePoint3d, int>> SkewEndsVertex(const Label& label)
{
    if (label.dimension.isNull() || label.boxes.size() != 1)
        return std::nullopt;
    return VertexAndUprightSide(label.dimension, LabelPlacer::Middle(label.boxes.front()));
}

} // namespace

bool IsSkewEndsAngle(const Label& label)
{
    return SkewEndsVertex(label).has_value();
}

bool SwingPastTheUprightLeg(const LabelPlacer& placer, Label& label)
{
    const auto found = SkewEndsVertex(label);
    if (!found)
        return false;
    const Quad& box = label.boxes.front();
    const AcGePoint3d middle = LabelPlacer::Middle(box);
    const auto& [vertex, side] = *found;
    const AcGeVector3d outward = (middle - vertex).normal();
    for (int degrees = 1; degrees <= kMostSwing; ++degrees)
        for (int inward = 0; inward <= kInwardSteps; ++inward) {
            const double angle = side * degrees * kDegree;
            const AcGeVector3d in = -AcGeVector3d(outward).rotateBy(angle, AcGeVector3d::kZAxis) * inward;
            // The text stays level: only its middle goes round the vertex.
            const AcGePoint3d to = AcGePoint3d(middle).rotateBy(angle, AcGeVector3d::kZAxis, vertex) + in;
            const Quad moved = LabelPlacer::Shifted(box, to - middle);
            // Its own lines count too: the arrow's tail outside the upright leg runs where it goes.
            if (placer.Overlaps({ moved }) || placer.NearLine({ moved }, 0, false))
                continue;
            Move(label, to - middle);
            label.boxes.front() = moved;
            return true;
        }
    return false;
}

std::set<AcDbObjectId> DetailIds(const std::vector<DrawnItems::Item>& items)
{
    std::set<AcDbObjectId> ids;
    for (const DrawnItems::Item& item : items)
        if (IsDetail(item))
            ids.insert(item.ids.begin(), item.ids.end());
    return ids;
}

namespace {

std::optional<MeasuredPoints> PointsOf(const AcDbDimension* d)
{
    if (const AcDbAlignedDimension* aligned = AcDbAlignedDimension::cast(d))
        return MeasuredPoints { aligned->xLine1Point(), aligned->xLine2Point(), aligned->dimLinePoint() };
    if (const AcDbRotatedDimension* rotated = AcDbRotatedDimension::cast(d))
        return MeasuredPoints { rotated->xLine1Point(), rotated->xLine2Point(), rotated->dimLinePoint() };
    return std::nullopt;
}


// Whether a dimension's text stands between its line and the points it measures, where its
// extension lines run across the whole of it (a chain under a skeleton cage, its texts toward
// the bars); beyond its line they stop short of it.
bool BetweenLineAndPoints(const AcDbDimension* d, const Quad& text)
{
    const std::optional<MeasuredPoints> points = PointsOf(d);
    if (!points)
        return false;
    const AcGeVector3d along = ReadingDirection(text);
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const double line = (points->onLine - points->a).dotProduct(across);
    const double middle = (LabelPlacer::Middle(text) - points->a).dotProduct(across);
    return line * middle > 0.0 && std::fabs(middle) < std::fabs(line);
}

} // namespace

std::optional<MeasuredPoints> PointsOf(AcDbObjectId id)
{
    AcDbDimension* d = nullptr;
    if (id.isNull() || acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const std::optional<MeasuredPoints> points = PointsOf(d);
    d->close();
    return points;
}

namespace {

// The lines of a dimension's block across a label's line: its extension lines.
std::vector<EndPoints> LinesAcross(const DimensionBlock& block, const Label& label)
{
    std::vector<EndPoints> lines;
    for (const auto& [a, b] : block.lines) {
        const AcGeVector3d piece = b - a;
        if (piece.length() >= 1e-9 && std::fabs(piece.normal().dotProduct(label.direction)) <= kFootAcross)
            lines.push_back({ a, b });
    }
    return lines;
}

} // namespace

namespace {

// What read finds in a label's dimension, opened for it and closed again; nothing where the
// dimension does not open.
template <class Read>
std::vector<EndPoints> FromTheDimension(const Label& label, Read read)
{
    AcDbDimension* d = nullptr;
    if (label.dimension.isNull() || acdbOpenObject(d, label.dimension, AcDb::kForRead) != Acad::eOk)
        return {};
    std::vector<EndPoints> lines = read(d);
    d->close();
    return lines;
}

} // namespace

std::vector<EndPoints> ExtensionLinesOf(const Label& label)
{
    return FromTheDimension(
        label, [&](const AcDbDimension* d) { return LinesAcross(ReadDimensionBlock(d), label); });
}

std::vector<EndPoints> ExtensionLinesAcrossTheText(const Label& label)
{
    return FromTheDimension(label, [&](const AcDbDimension* d) {
        return BetweenLineAndPoints(d, label.boxes.front()) ? LinesAcross(ReadDimensionBlock(d), label)
                                                            : std::vector<EndPoints>();
    });
}

std::vector<EndPoints> DimensionLinesOf(const Label& label)
{
    return FromTheDimension(label, [](const AcDbDimension* d) {
        std::vector<EndPoints> lines;
        for (const auto& [a, b] : ReadDimensionBlock(d).lines)
            if (a.distanceTo(b) > 1e-9)
                lines.push_back({ a, b });
        return lines;
    });
}

namespace {

// The label moved along its line the least way that keeps it clear of the lines given as well as
// of every text and line.
void SlideClearOf(const LabelPlacer& placer, Label& label, const std::vector<EndPoints>& lines)
{
    LabelPlacer withLines = placer;
    for (const auto& [a, b] : lines)
        withLines.OccupyDrawnLine(a, b);
    SlideAlong(withLines, label);
}

} // namespace

void KeepOffExtensionLines(const LabelPlacer& placer, Label& label)
{
    const std::vector<EndPoints> lines = ExtensionLinesAcrossTheText(label);
    LabelPlacer extensions;
    for (const auto& [a, b] : lines)
        extensions.OccupyDrawnLine(a, b);
    if (extensions.NearLine(label.boxes, 0))
        SlideClearOf(placer, label, lines);
}

void KeepOffOwnExtensionLines(const LabelPlacer& placer, Label& label)
{
    const std::vector<EndPoints> lines = ExtensionLinesOf(label);
    LabelPlacer text;
    for (const Quad& box : label.boxes)
        text.Occupy(box);
    if (std::any_of(lines.begin(), lines.end(),
            [&](const EndPoints& line) { return text.Crosses(line.first, line.second); }))
        SlideClearOf(placer, label, lines);
}

bool Facing(const Label& label, const MeasuredPoints& own, const Label& other, const MeasuredPoints& theirs)
{
    const Quad& p = label.boxes.front();
    const Quad& q = other.boxes.front();
    const AcGeVector3d along = ReadingDirection(p);
    if (ReadingDirection(q).dotProduct(along) < kSameDirection)
        return false;
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const auto [p0, p1] = LabelPlacer::Span(p, along);
    const auto [q0, q1] = LabelPlacer::Span(q, along);
    if (std::min(p1, q1) <= std::max(p0, q0))
        return false;
    const double apart = (LabelPlacer::Middle(q) - LabelPlacer::Middle(p)).dotProduct(across);
    const double ownSide = (LabelPlacer::Middle(p) - own.onLine).dotProduct(across);
    const double theirSide = (LabelPlacer::Middle(q) - theirs.onLine).dotProduct(across);
    if (apart * ownSide <= 0.0 || apart * theirSide >= 0.0)
        return false;
    const double height = p[0].distanceTo(p[3]);
    return std::fabs(apart) - height < height;
}

void KeepOffFacingTexts(const LabelPlacer& placer, Label& label, const std::vector<Label>& labels)
{
    const std::optional<MeasuredPoints> own = PointsOf(label.dimension);
    if (!own)
        return;
    const double length = own->a.distanceTo(own->b);
    LabelPlacer facing = placer;
    bool any = false;
    for (const Label& other : labels) {
        if (&other == &label || other.dimension.isNull() || other.boxes.empty() || other.item != label.item)
            continue;
        const std::optional<MeasuredPoints> theirs = PointsOf(other.dimension);
        if (!theirs || !Facing(label, *own, other, *theirs) || theirs->a.distanceTo(theirs->b) > length)
            continue;
        // The other text's box stretched across by a box's height either way.
        const Quad& q = other.boxes.front();
        const AcGeVector3d up = (q[3] - q[0]);
        facing.Occupy({ q[0] - up, q[1] - up, q[2] + up, q[3] + up });
        any = true;
    }
    if (any)
        SlideAlong(facing, label);
}

} // namespace label_spread
