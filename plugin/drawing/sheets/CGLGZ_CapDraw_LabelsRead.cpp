// Labels read from the drawing and moved: texts, frames and circles as boxes, dimension
// blocks, callouts and the lines they hold.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "DrawingConstants.h"
#include "MavUtils.h"

#include "AcDbArc.h"
#include "AcDbBlockReference.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbBlockTableRecordIterator.h"
#include "AcDbCircle.h"
#include "AcDbDimension.h"
#include "AcDbExtents.h"
#include "AcDbLine.h"
#include "AcDbMText.h"
#include "AcDbPolyline.h"
#include "AcDbServices.h"
#include "AcDbSolid.h"
#include "AcDbText.h"
#include "AcGeCurve3d.h"
#include "AcGeLineSeg3d.h"
#include "AcGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace label_spread {

namespace {

// How far a lone text may go along its line: twice its length and a few label heights.
constexpr double kTextReachLengths = 2.0;
constexpr double kTextReachExtra = 8.0;

// The text placement of a dimension whose text stands off its line with a leader back to it.
constexpr int kTextWithLeader = 1;

} // namespace

std::optional<Quad> TextQuad(const AcDbEntity* e)
{
    if (AcDbText::cast(e) == nullptr && AcDbMText::cast(e) == nullptr)
        return std::nullopt;
    std::vector<std::unique_ptr<AcGeCurve3d>> curves;
    if (!e->getGeCurves(curves, false) || curves.size() != 4)
        return std::nullopt;
    Quad q;
    for (size_t i = 0; i < q.size(); ++i)
        q[i] = static_cast<const AcGeLineSeg3d*>(curves[i].get())->startPoint();
    return q;
}

std::optional<Quad> FrameQuad(const AcDbEntity* e)
{
    const AcDbText* text = AcDbText::cast(e);
    if (text == nullptr)
        return TextQuad(e);
    AcArray<AcGePoint3d> corners;
    MavUtils::cornerPoint(text, corners);
    if (corners.length() < 4)
        return TextQuad(e);
    return Quad { corners[0], corners[1], corners[2], corners[3] };
}

Quad CircleQuad(const AcDbCircle* c)
{
    const AcGePoint3d o = c->center();
    const double r = c->radius();
    return { AcGePoint3d(o.x - r, o.y - r, 0.0), AcGePoint3d(o.x + r, o.y - r, 0.0), AcGePoint3d(o.x + r, o.y + r, 0.0),
        AcGePoint3d(o.x - r, o.y + r, 0.0) };
}

AcGeVector3d ReadingDirection(const Quad& q)
{
    const AcGeVector3d d = q[1] - q[0];
    return d.length() > 1e-9 ? d / d.length() : AcGeVector3d(1.0, 0.0, 0.0);
}

double Length(const Quad& q) { return q[0].distanceTo(q[1]); }

namespace {

std::wstring TextString(const AcDbEntity* e)
{
    if (const AcDbText* t = AcDbText::cast(e))
        return t->textStringConst();
    return {};
}

Label TextLabel(AcDbObjectId id, const Quad& q, std::wstring text)
{
    const double reach = kTextReachLengths * Length(q) + kTextReachExtra;
    Label label;
    label.moved = { id };
    label.boxes = { q };
    label.text = std::move(text);
    label.direction = ReadingDirection(q);
    label.least = -reach;
    label.most = reach;
    return label;
}

} // namespace

void AddBarSegments(const AcDbEntity* e, std::vector<Segment>& out)
{
    if (!OnLayer(e, L"04-钢筋"))
        return;
    if (const AcDbLine* line = AcDbLine::cast(e)) {
        out.push_back({ line->startPoint(), line->endPoint() });
    } else if (const AcDbPolyline* pl = AcDbPolyline::cast(e)) {
        const std::vector<Segment> pieces = StraightPiecesOf(*pl);
        out.insert(out.end(), pieces.begin(), pieces.end());
    }
}

namespace {

// A length written along a bar's piece stays by that piece: its middle no further along than
// the piece reaches, the whole text within it where the piece is long enough to hold it.
void KeepAlongSegment(Label& label, const std::vector<Segment>& segments)
{
    // A length reads as a number (whole, halved or a range); a bar's mark is not held to a piece.
    if (label.text.empty() || (!std::iswdigit(label.text[0]) && label.text[0] != L'('))
        return;
    const Quad& q = label.boxes.front();
    const AcGePoint3d c = LabelPlacer::Middle(q);
    const AcGeVector3d d = label.direction;
    const double length = Length(q);
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d normal(-d.y, d.x, 0.0);
    const Segment* best = nullptr;
    double bestDistance = height;
    for (const Segment& s : segments) {
        const AcGeVector3d along = s.b - s.a;
        if (std::fabs(along.x * d.y - along.y * d.x) > 0.02 * along.length())
            continue;
        const double away = std::fabs((c - s.a).dotProduct(normal));
        const double u0 = (s.a - c).dotProduct(d);
        const double u1 = (s.b - c).dotProduct(d);
        if (away < bestDistance && std::min(u0, u1) <= 0.0 && std::max(u0, u1) >= 0.0) {
            bestDistance = away;
            best = &s;
        }
    }
    if (best == nullptr)
        return;
    double lo = std::min((best->a - c).dotProduct(d), (best->b - c).dotProduct(d));
    double hi = std::max((best->a - c).dotProduct(d), (best->b - c).dotProduct(d));
    if (hi - lo >= length) {
        lo += length / 2.0;
        hi -= length / 2.0;
    }
    label.reach = label.most;
    label.bound = true;
    label.piece = *best;
    label.least = std::max(label.least, std::min(lo, 0.0));
    label.most = std::min(label.most, std::max(hi, 0.0));
}

} // namespace

bool Repeats(const Label& label, std::vector<Label>::const_iterator from, std::vector<Label>::const_iterator to)
{
    if (label.text.empty())
        return false;
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    return std::any_of(from, to, [&](const Label& b) {
        return b.text == label.text && LabelPlacer::Middle(b.boxes.front()).distanceTo(LabelPlacer::Middle(q)) < height / 2.0
            && ReadingDirection(b.boxes.front()).dotProduct(ReadingDirection(q)) > kSameDirection;
    });
}

void Translate(AcDbObjectId id, const AcGeVector3d& by)
{
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk)
        return;
    e->transformBy(AcGeMatrix3d::translation(by));
    e->close();
}

void MoveOffLine(const Label& label, const AcGeVector3d& by)
{
    AcDbDimension* dimension = nullptr;
    if (acdbOpenObject(dimension, label.dimension, AcDb::kForWrite) != Acad::eOk)
        return;
    dimension->setDimtmove(kTextWithLeader);
    dimension->setTextPosition(dimension->textPosition() + by);
    dimension->close();
}

bool OffItsLine(const Label& label)
{
    AcDbDimension* dimension = nullptr;
    if (label.dimension.isNull() || acdbOpenObject(dimension, label.dimension, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool off = dimension->dimtmove() == kTextWithLeader;
    dimension->close();
    return off;
}

void Move(const Label& label, const AcGeVector3d& by)
{
    for (const AcDbObjectId& id : label.moved)
        Translate(id, by);
    AcDbLine* leader = nullptr;
    if (!label.leader.isNull() && acdbOpenObject(leader, label.leader, AcDb::kForWrite) == Acad::eOk) {
        leader->setEndPoint(leader->endPoint() + by);
        leader->close();
    }
    AcDbDimension* dimension = nullptr;
    if (!label.dimension.isNull() && acdbOpenObject(dimension, label.dimension, AcDb::kForWrite) == Acad::eOk) {
        dimension->setTextPosition(dimension->textPosition() + by);
        dimension->close();
    }
}

namespace {

void AddArcChords(const AcDbArc& arc, std::vector<EndPoints>& lines)
{
    double sweep = arc.endAngle() - arc.startAngle();
    if (sweep < 0.0)
        sweep += 2.0 * kPi;
    auto at = [&](int k) {
        const double a = arc.startAngle() + sweep * k / kArcChords;
        return arc.center() + AcGeVector3d(std::cos(a), std::sin(a), 0.0) * arc.radius();
    };
    for (int k = 0; k < kArcChords; ++k)
        lines.emplace_back(at(k), at(k + 1));
}

} // namespace

DimensionBlock ReadDimensionBlock(const AcDbDimension* d)
{
    DimensionBlock read;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, d->dimBlockId(), AcDb::kForRead) != Acad::eOk)
        return read;
    bool angle = false;
    std::vector<AcDbExtents> arrows;
    for (AcDbBlockTableRecordIterator it(block, true, true); !it.done(); it.step()) {
        AcDbEntity* e = nullptr;
        if (it.getEntity(e, AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto q = TextQuad(e))
            read.texts.push_back(*q);
        if (const AcDbLine* line = AcDbLine::cast(e))
            read.lines.emplace_back(line->startPoint(), line->endPoint());
        // An angle's arc, by its chords, and the arrows at its ends, by their boxes' edges: a
        // text by the bend it measures (the radius written along its radius line) keeps off them.
        if (const AcDbArc* arc = AcDbArc::cast(e)) {
            AddArcChords(*arc, read.lines);
            angle = true;
        }
        AcDbExtents box;
        if ((AcDbBlockReference::cast(e) != nullptr || AcDbSolid::cast(e) != nullptr) && e->getGeomExtents(box) == Acad::eOk)
            arrows.push_back(box);
        e->close();
    }
    block->close();
    for (const AcDbExtents& box : angle ? arrows : std::vector<AcDbExtents>()) {
        const AcGePoint3d& lo = box.minPoint();
        const AcGePoint3d& hi = box.maxPoint();
        const AcGePoint3d corners[4] = { lo, At(hi.x, lo.y), hi, At(lo.x, hi.y) };
        for (int k = 0; k < 4; ++k)
            read.lines.emplace_back(corners[k], corners[(k + 1) % 4]);
    }
    return read;
}

std::vector<EndPoints> CalloutLines(const Label& label)
{
    if (label.leader.isNull())
        return {};
    std::vector<AcDbObjectId> ids = label.moved;
    ids.push_back(label.leader);
    std::vector<EndPoints> lines;
    for (const AcDbObjectId& id : ids) {
        AcDbLine* line = nullptr;
        if (id.isNull() || acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk)
            continue;
        lines.emplace_back(line->startPoint(), line->endPoint());
        line->close();
    }
    return lines;
}

namespace {

// A callout's texts over and under its shelf (its level line) as one box; none where it has no
// shelf. Its number and circle stand past the shelf's end.
std::optional<Quad> CalloutColumn(const Label& label, const std::vector<EndPoints>& lines)
{
    constexpr double kOnTheShelf = 1e-6;
    for (const auto& [a, b] : lines) {
        if (std::fabs(a.y - b.y) > kOnTheShelf || a.distanceTo(b) < kOnTheShelf)
            continue;
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (const Quad& box : label.boxes) {
            const auto [b0, b1] = LabelPlacer::Span(box, AcGeVector3d::kXAxis);
            const auto [c0, c1] = LabelPlacer::Span(box, AcGeVector3d::kYAxis);
            if (b0 < std::min(a.x, b.x) - kOnTheShelf || b1 > std::max(a.x, b.x) + kOnTheShelf)
                continue;
            x0 = std::min(x0, b0), x1 = std::max(x1, b1), y0 = std::min(y0, c0), y1 = std::max(y1, c1);
        }
        if (x0 < x1)
            return Quad { At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y1) };
    }
    return std::nullopt;
}

} // namespace

void OccupyCalloutLines(LabelPlacer& placer, const Label& label)
{
    const std::vector<EndPoints> lines = CalloutLines(label);
    for (const auto& [a, b] : lines)
        placer.OccupyLine(a, b, label.owner);
    if (const auto column = CalloutColumn(label, lines))
        placer.SetColumn(label.owner, *column);
}

void MoveCalloutLines(LabelPlacer& placer, const Label& label, const std::vector<EndPoints>& were)
{
    const std::vector<EndPoints> now = CalloutLines(label);
    if (now == were)
        return;
    for (const auto& [a, b] : were)
        placer.VacateLine(a, b, label.owner);
    for (const auto& [a, b] : now)
        placer.OccupyLine(a, b, label.owner);
    if (const auto column = CalloutColumn(label, now))
        placer.SetColumn(label.owner, *column);
}

namespace {

// A title's two underlines, drawn under its box and overhanging its ends.
void OccupyUnderlines(LabelPlacer& placer, const Quad& title)
{
    for (const double drop : { kUnderlineDrop / 2.0, kUnderlineDrop }) {
        placer.OccupyLine(title[0] + AcGeVector3d(-kUnderlineOverhang, -drop, 0.0),
            title[1] + AcGeVector3d(kUnderlineOverhang, -drop, 0.0), 0);
    }
}

// Whether a point lies by a text's box, within the text's height of it.
bool ByBox(const Quad& box, const AcGePoint3d& p)
{
    const AcGeVector3d along = box[1] - box[0], across = box[3] - box[0];
    const double length = along.length(), height = across.length();
    if (length < 1e-9 || height < 1e-9)
        return false;
    const double u = (p - box[0]).dotProduct(along / length), v = (p - box[0]).dotProduct(across / height);
    return u >= -height && u <= length + height && v >= -height && v <= 2.0 * height;
}

// How far a point stands from a text's box; 0 inside it.
double FromBox(const Quad& box, const AcGePoint3d& p)
{
    const AcGeVector3d along = box[1] - box[0], across = box[3] - box[0];
    const double u = (p - box[0]).dotProduct(along) / along.lengthSqrd();
    const double v = (p - box[0]).dotProduct(across) / across.lengthSqrd();
    if (u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0)
        return 0.0;
    double nearest = HUGE_VAL;
    for (size_t i = 0; i < box.size(); ++i)
        nearest = std::min(nearest, DistanceTo(p, Segment { box[i], box[(i + 1) % box.size()] }));
    return nearest;
}

// The number the lines of a label are owned by: the label's own, given it the first time; 0 for
// no label.
int OwnerOf(Label* label, int& owners)
{
    if (label == nullptr)
        return 0;
    if (label->owner == 0)
        label->owner = ++owners;
    return label->owner;
}

} // namespace

void OccupyMarkLines(ItemPlacers& placers, const std::vector<std::pair<AcDbObjectId, EndPoints>>& lines,
    std::vector<Label>& labels, int& owners)
{
    for (const auto& [id, line] : lines) {
        const auto& [a, b] = line;
        Label* nearest = nullptr;
        double away = HUGE_VAL;
        for (Label& label : labels) {
            if (!label.dimension.isNull() || !label.leader.isNull() || label.item != placers.ItemOf(id))
                continue;
            for (const Quad& box : label.boxes)
                if ((ByBox(box, a) || ByBox(box, b)) && std::min(FromBox(box, a), FromBox(box, b)) < away)
                    nearest = &label, away = std::min(FromBox(box, a), FromBox(box, b));
        }
        placers.Of(id).OccupyLine(a, b, OwnerOf(nearest, owners));
    }
}

void OccupyRadiusLines(ItemPlacers& placers,
    const std::vector<std::pair<AcDbObjectId, EndPoints>>& lines, std::vector<Label>& labels,
    int& owners)
{
    std::vector<std::pair<AcGePoint3d, int>> centres;
    for (const auto& [id, line] : lines) {
        const auto& [a, b] = line;
        const AcGeVector3d along = b - a;
        if (along.length() < 1e-9)
            continue;
        for (Label& label : labels) {
            if (label.text.rfind(L"R=", 0) != 0 || label.item != placers.ItemOf(id))
                continue;
            const Quad& q = label.boxes.front();
            const double height = q[0].distanceTo(q[3]);
            const AcGeVector3d d = along / along.length();
            const AcGeVector3d off = LabelPlacer::Middle(q) - a;
            const bool alongIt = std::fabs(label.direction.x * d.y - label.direction.y * d.x) < 0.02
                && std::fabs(off.x * d.y - off.y * d.x) < height;
            if (!alongIt)
                continue;
            centres.emplace_back(a, OwnerOf(&label, owners));
            break;
        }
    }
    for (const auto& [id, line] : lines)
        for (const auto& [centre, owner] : centres)
            if (line.first.distanceTo(centre) < 1e-6) {
                placers.Of(id).OccupyLine(line.first, line.second, owner);
                break;
            }
}

namespace {

// The mark written a gap beyond a fan's tail, on the tail's line: along it, it goes no nearer
// the tail and outward no further than its height. None where no lone text of the item stands there.
Label* MarkBeyondTheTail(std::vector<Label>& labels, int item, const Segment& tail)
{
    const AcGeVector3d out = (tail.b - tail.a).normal();
    for (Label& label : labels) {
        if (label.item != item || !label.dimension.isNull() || !label.leader.isNull() || label.boxes.empty())
            continue;
        const Quad& q = label.boxes.front();
        const AcGeVector3d off = LabelPlacer::Middle(q) - tail.b;
        const double height = q[0].distanceTo(q[3]);
        const double beyond = off.dotProduct(out);
        if (beyond <= 0.0 || beyond > Length(q) + height || std::fabs(out.x * off.y - out.y * off.x) > height / 2.0)
            continue;
        const bool outward = label.direction.dotProduct(out) > 0.0;
        label.least = outward ? 0.0 : std::max(label.least, -height);
        label.most = outward ? std::min(label.most, height) : 0.0;
        return &label;
    }
    return nullptr;
}

} // namespace

void HoldTheSectionFans(std::vector<Label>& labels, ItemPlacers& placers, const std::vector<DrawnItems::Item>& items,
    int& owners)
{
    for (const DrawnItems::Item& item : items) {
        if (std::wstring(item.name.GetString()).rfind(L"截面", 0) != 0)
            continue;
        for (const AcDbObjectId& id : item.ids) {
            AcDbPolyline* fan = nullptr;
            if (acdbOpenObject(fan, id, AcDb::kForRead) != Acad::eOk)
                continue;
            const std::vector<Segment> pieces = OnLayer(fan, L"08-标注") ? StraightPiecesOf(*fan) : std::vector<Segment>();
            fan->close();
            if (pieces.empty())
                continue;
            const int owner = OwnerOf(MarkBeyondTheTail(labels, placers.ItemOf(id), pieces.back()), owners);
            for (const Segment& piece : pieces)
                placers.Of(id).OccupyLine(piece.a, piece.b, owner);
        }
    }
}

DrawnAround ReadDrawnAround(const std::vector<AcDbObjectId>& ids, const std::map<AcDbObjectId, size_t>& groupOf,
    const std::set<AcDbObjectId>& details)
{
    DrawnAround drawn;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (groupOf.count(id) != 0 || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (const AcDbCircle* circle = AcDbCircle::cast(e))
            drawn.circles.push_back({ circle->center(), circle->radius() });
        else if (const AcDbLine* line = AcDbLine::cast(e); line != nullptr && OnLayer(e, L"08-标注"))
            (details.count(id) == 0 ? drawn.markLines : drawn.detailLines)
                .push_back({ id, { line->startPoint(), line->endPoint() } });
        else
            AddBarSegments(e, drawn.segments);
        e->close();
    }
    return drawn;
}

namespace {

// A mark's circle stays where the view put it, and no label stands on it.
void OccupyMarkCircle(LabelPlacer& placer, const Quad& number, const std::vector<MarkCircle>& circles)
{
    placer.Occupy(number);
    for (const MarkCircle& c : circles)
        if (NumberOf(number, c))
            placer.Occupy(CircleSquare(c));
}

// A lone text's label added, kept along the bar's piece it stands on.
void AddTextLabel(std::vector<Label>& to, AcDbObjectId id, const AcDbEntity* e, const Quad& q, const ItemPlacers& placers,
    const DrawnAround& drawn)
{
    to.push_back(TextLabel(id, q, TextString(e)));
    to.back().item = placers.ItemOf(id);
    KeepAlongSegment(to.back(), drawn.segments);
}

} // namespace

Quad TitleRoom(const Quad& q, bool roomUnder)
{
    Quad room = TitleFootprint(q);
    if (!roomUnder)
        return room;
    const double third = q[0].distanceTo(q[3]) / 3.0;
    room[0] += AcGeVector3d(0.0, -third, 0.0);
    room[1] += AcGeVector3d(0.0, -third, 0.0);
    return room;
}

namespace {

// A text read: a title, a cell or fixed text and a mark's number keep their places, any other
// text is a label.
void ReadText(AcDbObjectId id, const AcDbEntity* e, const Quad& q, const LabelSources& from, const DrawnAround& drawn,
    ItemPlacers& placers, LabelLists& read)
{
    if (IsTitle(e, from.titleHeight)) {
        placers.Of(id).Occupy(TitleRoom(q, from.roomUnderTitles != nullptr && from.roomUnderTitles->count(id) != 0));
        OccupyUnderlines(placers.Of(id), q);
    } else if (from.cells.count(id) != 0 || IsFixedText(e, from.titleHeight))
        placers.Of(id).Occupy(q);
    else if (InCircle(q, drawn.circles)) {
        OccupyMarkCircle(placers.Of(id), q, drawn.circles);
        // A framed mark whose middle falls on a bar's section (drawn as a circle) is no
        // circle's number: its frame is its mask, not the circle. It stands where it is
        // until the framed marks are spaced, and is spaced with them.
        if (from.framed.count(id) != 0)
            AddTextLabel(read.onSections, id, e, q, placers, drawn);
    } else
        AddTextLabel(read.labels, id, e, q, placers, drawn);
}

// A dimension read: its lines are its own, its text a label that moves along its line.
void ReadDimension(AcDbObjectId id, const AcDbDimension* d, const LabelSources& from, ItemPlacers& placers,
    std::vector<Label>& labels, int& owners)
{
    Label label;
    label.dimension = id;
    label.item = placers.ItemOf(id);
    DimensionBlock block = ReadDimensionBlock(d);
    label.boxes = std::move(block.texts);
    label.owner = ++owners;
    for (const auto& [a, b] : block.lines)
        placers.Of(id).OccupyLine(a, b, label.owner);
    if (from.orderedChains.count(id) != 0) {
        // A section chain's text set in the order of its pieces stays there: moved one by
        // one to clear what they stand on, its crowded texts passed one another.
        for (const Quad& box : label.boxes)
            placers.Of(id).Occupy(box);
    } else if (!label.boxes.empty()) {
        const double reach = kTextReachLengths * Length(label.boxes.front()) + kTextReachExtra;
        label.direction = ReadingDirection(label.boxes.front());
        label.least = -reach, label.most = reach;
        labels.push_back(label);
    }
}

} // namespace

LabelLists ReadLabels(const std::vector<AcDbObjectId>& ids, const LabelSources& from, const DrawnAround& drawn,
    ItemPlacers& placers, int& owners)
{
    LabelLists read;
    std::vector<Label>& labels = read.labels;
    std::vector<bool> grouped(from.groups.size(), false);
    for (const AcDbObjectId& id : ids) {
        if (const auto g = from.groupOf.find(id); g != from.groupOf.end()) {
            if (!grouped[g->second]) {
                const CGLGZ_CapDraw::LabelGroup& group = from.groups[g->second];
                labels.push_back(CalloutLabel(group.ids, group.leader, group.line));
                FootAlongBar(labels.back(), drawn.segments);
                labels.back().owner = ++owners;
                labels.back().item = placers.ItemOf(id);
            }
            grouped[g->second] = true;
            continue;
        }
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto q = TextQuad(e))
            ReadText(id, e, *q, from, drawn, placers, read);
        else if (const AcDbDimension* d = AcDbDimension::cast(e))
            ReadDimension(id, d, from, placers, labels, owners);
        e->close();
    }
    return read;
}

} // namespace label_spread
