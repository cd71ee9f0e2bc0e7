// The texts that stay (titles, cells, the numbers in mark circles) and the titles lifted
// clear of the lines and labels over their views.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "DimensionText.h"

#include "AcDbCircle.h"
#include "AcDbDimension.h"
#include "AcDbExtents.h"
#include "AcDbLine.h"
#include "AcDbServices.h"
#include "AcDbText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace label_spread {

namespace {

// How far a title may go up to clear the lines over its view, in title heights.
constexpr double kTitleLift = 4.0;

// How far a title crowded by a text under it may go up once the items stand on their sheets,
// in title heights: it stays over its own view, under the view above it.
constexpr double kSettledTitleLift = 1.0;

} // namespace

bool NumberOf(const Quad& q, const MarkCircle& c)
{
    return LabelPlacer::Middle(q).distanceTo(c.centre) < c.radius / 2.0;
}

bool InCircle(const Quad& q, const std::vector<MarkCircle>& circles)
{
    return std::any_of(circles.begin(), circles.end(), [&](const MarkCircle& c) { return NumberOf(q, c); });
}

Quad CircleSquare(const MarkCircle& c)
{
    return { c.centre + AcGeVector3d(-c.radius, -c.radius, 0.0), c.centre + AcGeVector3d(c.radius, -c.radius, 0.0),
        c.centre + AcGeVector3d(c.radius, c.radius, 0.0), c.centre + AcGeVector3d(-c.radius, c.radius, 0.0) };
}

bool IsTitle(const AcDbEntity* e, double titleHeight)
{
    const AcDbText* text = AcDbText::cast(e);
    return text != nullptr && StyleName(text->textStyle()) == L"BT" && std::fabs(text->height() - titleHeight) < 1e-6;
}

bool IsFixedText(const AcDbEntity* e, double titleHeight)
{
    const AcDbText* text = AcDbText::cast(e);
    return text != nullptr && (StyleName(text->textStyle()) == L"YB" || IsTitle(e, titleHeight));
}

Quad TitleFootprint(const Quad& q)
{
    Quad f = q;
    f[0] += AcGeVector3d(-kUnderlineOverhang, -kUnderlineDrop, 0.0);
    f[1] += AcGeVector3d(kUnderlineOverhang, -kUnderlineDrop, 0.0);
    f[2] += AcGeVector3d(kUnderlineOverhang, 0.0, 0.0);
    f[3] += AcGeVector3d(-kUnderlineOverhang, 0.0, 0.0);
    return f;
}

namespace {

// Whether a text is written in the titles' style: a title or its scale.
bool InTitleStyle(const AcDbEntity* e)
{
    const AcDbText* text = AcDbText::cast(e);
    return text != nullptr && StyleName(text->textStyle()) == L"BT";
}

// A label of a view that a title keeps clear of: a text that does not stay where it was written
// (IsFixedText), other than a title's scale. The scale is no fixed text (the label pass reads it
// as a label), but here it goes up with its title, which would always stand on it.
bool IsViewLabel(const AcDbEntity* e, double titleHeight)
{
    return AcDbText::cast(e) != nullptr && !IsFixedText(e, titleHeight) && !InTitleStyle(e);
}

// A title with what was drawn with it: its two underlines and the scale after them.
std::vector<AcDbObjectId> TitleGroup(const std::vector<AcDbObjectId>& ids, size_t at)
{
    std::vector<AcDbObjectId> group { ids[at] };
    for (size_t k = at + 1; k < ids.size() && k <= at + 3; ++k) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[k], AcDb::kForRead) != Acad::eOk)
            break;
        const bool part = k < at + 3 ? AcDbLine::cast(e) != nullptr : InTitleStyle(e);
        e->close();
        if (!part)
            break;
        group.push_back(ids[k]);
    }
    return group;
}

// Whether any of the boxes stands on one of the labels or closer to one than their clearance.
bool OnALabel(const LabelPlacer& labels, const std::vector<Quad>& boxes)
{
    return labels.Covers(boxes) || labels.Stacks(boxes) || labels.Crowds(boxes);
}

// The titles found among the entities, by where they stand in the list, with their boxes; the
// views' labels, each view's apart.
struct TitlesFound {
    std::vector<std::pair<size_t, Quad>> titles;
    std::map<int, LabelPlacer> labels;
};

// The titles and the views' labels read; every other text, the dimensions' lines and texts and
// the annotations' lines taken by their items.
TitlesFound ReadTitles(const std::vector<AcDbObjectId>& ids, double titleHeight, ItemPlacers& placers,
    const std::set<AcDbObjectId>& views)
{
    TitlesFound found;
    for (size_t i = 0; i < ids.size(); ++i) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto q = TextQuad(e)) {
            if (IsTitle(e, titleHeight))
                found.titles.emplace_back(i, *q);
            else
                placers.Of(ids[i]).Occupy(*q);
            if (views.count(ids[i]) != 0 && IsViewLabel(e, titleHeight))
                found.labels[placers.ItemOf(ids[i])].Occupy(*q);
        } else if (const AcDbDimension* d = AcDbDimension::cast(e)) {
            const DimensionBlock block = ReadDimensionBlock(d);
            for (const auto& [a, b] : block.lines)
                placers.Of(ids[i]).OccupyLine(a, b, 0);
            for (const Quad& q : block.texts)
                placers.Of(ids[i]).Occupy(q);
        } else if (const AcDbLine* line = AcDbLine::cast(e); line != nullptr && OnLayer(e, L"08-标注")) {
            placers.Of(ids[i]).OccupyLine(line->startPoint(), line->endPoint(), 0);
        }
        e->close();
    }
    return found;
}

// The boxes of a title's group: the title's footprint first, then its scale's box.
std::vector<Quad> TitleBoxes(const std::vector<AcDbObjectId>& group, const Quad& title)
{
    std::vector<Quad> boxes { TitleFootprint(title) };
    for (size_t k = 1; k < group.size(); ++k) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, group[k], AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto q = TextQuad(e))
            boxes.push_back(*q);
        e->close();
    }
    return boxes;
}

// A title's group goes up the least way that sets its boxes clear, out to kTitleLift of its
// heights; where a line stands higher than that reaches (a dimension's extension line up past the
// title), it goes aside instead, as little, still over its view. Its boxes go with it.
void LiftClear(const std::vector<AcDbObjectId>& group, double height, const LabelPlacer& placer,
    std::vector<Quad>& boxes)
{
    const AcGeVector3d up(0.0, 1.0, 0.0), aside(1.0, 0.0, 0.0);
    std::optional<AcGeVector3d> by;
    if (const auto lift = placer.FreeShift(boxes, up, 0.0, kTitleLift * height, 0))
        by = up * *lift;
    else if (const auto step = placer.FreeShift(boxes, aside, -kTitleLift * height, kTitleLift * height, 0))
        by = aside * *step;
    if (!by)
        return;
    for (const AcDbObjectId& id : group)
        Translate(id, *by);
    for (Quad& box : boxes)
        box = LabelPlacer::Shifted(box, *by);
}

} // namespace

void LiftTitles(const std::vector<AcDbObjectId>& ids, const std::vector<DrawnItems::Item>& items, double titleHeight)
{
    ItemPlacers placers(items);
    const std::set<AcDbObjectId> views = ViewIds(items), plan = PlanIds(items);
    TitlesFound found = ReadTitles(ids, titleHeight, placers, views);
    for (const auto& [at, quad] : found.titles) {
        const std::vector<AcDbObjectId> group = TitleGroup(ids, at);
        LabelPlacer& placer = placers.Of(ids[at]);
        std::vector<Quad> boxes = TitleBoxes(group, quad);
        for (const Quad& box : boxes)
            placer.Vacate(box);
        const bool onALabel = views.count(ids[at]) != 0 && OnALabel(found.labels[placers.ItemOf(ids[at])], boxes);
        // The plan's title on its row goes up off it with the room under its underlines that it
        // keeps once the views have their places: lifted by its footprint alone, it left "24X10"
        // under it to be pushed down off its row then.
        if (onALabel && plan.count(ids[at]) != 0)
            boxes.front() = TitleRoom(quad, true);
        if (placer.NearLine(boxes, 0) || onALabel)
            LiftClear(group, quad[0].distanceTo(quad[3]), placer, boxes);
        for (const Quad& box : boxes)
            placer.Occupy(box);
    }
}

namespace {

Quad BoxQuad(const AcDbExtents& box)
{
    const AcGePoint3d& lo = box.minPoint();
    const AcGePoint3d& hi = box.maxPoint();
    return { AcGePoint3d(lo.x, lo.y, 0.0), AcGePoint3d(hi.x, lo.y, 0.0), AcGePoint3d(hi.x, hi.y, 0.0),
        AcGePoint3d(lo.x, hi.y, 0.0) };
}

// What an entity takes on the sheet: its texts (a dimension's too) as their boxes, also listed
// apart, its lines and the pieces of its polylines as lines, anything else (a weld block, a
// bar's section, a circle) as its extents.
void OccupyEntity(const AcDbEntity* e, LabelPlacer& placer, std::vector<Quad>& texts)
{
    auto text = [&](const Quad& q) {
        placer.Occupy(q);
        texts.push_back(q);
    };
    std::vector<Segment> pieces;
    AddLinePieces(e, pieces);
    AcDbExtents box;
    if (const auto q = TextQuad(e)) {
        text(*q);
    } else if (const AcDbDimension* d = AcDbDimension::cast(e)) {
        const DimensionBlock block = ReadDimensionBlock(d);
        for (const auto& [a, b] : block.lines)
            placer.OccupyLine(a, b, 0);
        for (const Quad& q : block.texts)
            text(q);
    } else if (!pieces.empty()) {
        for (const Segment& piece : pieces)
            placer.OccupyLine(piece.a, piece.b, 0);
    } else if (const AcDbCircle* c = AcDbCircle::cast(e)) {
        placer.Occupy(CircleQuad(c));
    } else if (e->getGeomExtents(box) == Acad::eOk) {
        placer.Occupy(BoxQuad(box));
    }
}

// A title with its scale (their boxes) and its underlines (as lines), as they take the sheet.
struct TitleParts {
    std::vector<Quad> texts;
    std::vector<EndPoints> lines;
};

TitleParts ReadTitleParts(const std::vector<AcDbObjectId>& group)
{
    TitleParts parts;
    for (const AcDbObjectId& id : group) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto q = TextQuad(e))
            parts.texts.push_back(*q);
        else if (const AcDbLine* line = AcDbLine::cast(e))
            parts.lines.emplace_back(line->startPoint(), line->endPoint());
        e->close();
    }
    return parts;
}

// The parts taken again where they stand, moved by the vector.
void TakeTitleParts(const TitleParts& parts, const AcGeVector3d& by, LabelPlacer& placer, std::vector<Quad>& texts)
{
    for (const Quad& q : parts.texts) {
        const Quad moved = LabelPlacer::Shifted(q, by);
        placer.Occupy(moved);
        texts.push_back(moved);
    }
    for (const auto& [a, b] : parts.lines)
        placer.OccupyLine(a + by, b + by, 0);
}

// The parts taken away.
void VacateTitleParts(const TitleParts& parts, LabelPlacer& placer, std::vector<Quad>& texts)
{
    for (const Quad& q : parts.texts) {
        placer.Vacate(q);
        if (const auto it = std::find(texts.begin(), texts.end(), q); it != texts.end())
            texts.erase(it);
    }
    for (const auto& [a, b] : parts.lines)
        placer.VacateLine(a, b);
}

// The texts a title or its scale stands closer to than a third of the smaller one's height, any
// way round: a scale standing on a row's numbers reads as one of them.
std::vector<Quad> TextsCrowding(const std::vector<Quad>& own, const std::vector<Quad>& texts)
{
    auto height = [](const Quad& q) { return q[0].distanceTo(q[3]); };
    std::vector<Quad> crowding;
    for (const Quad& t : texts)
        if (std::any_of(own.begin(), own.end(), [&](const Quad& o) {
                return LabelPlacer::Apart(o, t) < std::min(height(o), height(t)) / 3.0;
            }))
            crowding.push_back(t);
    return crowding;
}

// The strip of a title's underlines, from the lower to the upper one and over their length.
Quad UnderlinesStrip(const std::vector<EndPoints>& lines)
{
    AcDbExtents box;
    for (const auto& [a, b] : lines) {
        box.addPoint(a);
        box.addPoint(b);
    }
    return BoxQuad(box);
}

// The sheets and the items on them, as the titles find them once the items stand there.
struct SheetRoom {
    AcGePoint3dArray sheets;
    SheetSpace space;
    std::vector<std::optional<SheetSpace::Box>> items;
};

SheetRoom ReadSheetRoom(const std::vector<DrawnItems::Item>& items, const AcGePoint3dArray& sheets)
{
    SheetRoom room { sheets, {}, {} };
    for (int i = 0; i < sheets.length(); ++i)
        room.space.AddSheet(CGLGZ_CapDraw::SheetArea(sheets[i]));
    for (const DrawnItems::Item& item : items) {
        SheetSpace::Box box;
        const bool named = !item.name.IsEmpty();
        room.items.push_back(named && CGLGZ_CapDraw::ExtentsOf(item.ids, box) ? std::optional(box) : std::nullopt);
    }
    return room;
}

// Whether boxes moved from where they stand stay where their item may reach: inside their sheet's
// margin, off its title table and off every other item they were off.
bool RoomOnTheSheet(const std::vector<Quad>& from, const std::vector<Quad>& to, int item, const SheetRoom& room)
{
    if (room.space.SheetCount() == 0)
        return false;
    const SheetSpace::Box was = ExtentsOf(from), box = ExtentsOf(to);
    const int sheet = room.space.SheetOf(box);
    if (!box.Inside(CGLGZ_CapDraw::SheetArea(room.sheets[sheet]), SheetSpace::kMargin)
        || box.Overlaps(CGLGZ_CapDraw::TitleTable(room.sheets[sheet]), 0.0))
        return false;
    for (size_t k = 0; k < room.items.size(); ++k)
        if (static_cast<int>(k) != item && room.items[k] && box.Overlaps(*room.items[k], 0.0)
            && !was.Overlaps(*room.items[k], 0.0))
            return false;
    return true;
}

// The entities of a title's item that stand under it, down to the next of the item's titles
// under it (an item may hold a row of details): what goes down where the title cannot go up.
AcDbObjectIdArray UnderTheTitle(const std::vector<AcDbObjectId>& group,
    const std::vector<std::vector<AcDbObjectId>>& groups, const DrawnItems::Item& item)
{
    const SheetSpace::Box title = ExtentsOf(ReadTitleParts(group).texts);
    double foot = -1e300;
    for (const std::vector<AcDbObjectId>& other : groups)
        if (other != group && item.ids.contains(other.front()))
            if (const SheetSpace::Box box = ExtentsOf(ReadTitleParts(other).texts); box.y1 < title.y0)
                foot = std::max(foot, box.y1);
    AcDbObjectIdArray under;
    for (const AcDbObjectId& id : item.ids) {
        AcDbObjectIdArray one;
        one.append(id);
        SheetSpace::Box box;
        if (std::find(group.begin(), group.end(), id) == group.end() && CGLGZ_CapDraw::ExtentsOf(one, box)
            && box.y1 <= title.y1 && box.y0 > foot)
            under.append(id);
    }
    return under;
}

// How far a title crowded by texts goes up: the least way that sets it clear of them and no
// nearer anything else, where its sheet has room for it there; else how far what stands under
// it in its item goes down, as a negative way, where the sheet has room under it (a detail at the
// sheet's top, its title against the margin); 0 where all stays.
double TitleLift(const TitleParts& parts, const std::vector<Quad>& crowding, const LabelPlacer& placer, int item,
    const SheetRoom& room, double titleHeight, const AcDbObjectIdArray& under)
{
    std::vector<Quad> boxes = parts.texts;
    if (!parts.lines.empty())
        boxes.push_back(UnderlinesStrip(parts.lines));
    const AcGeVector3d up(0.0, 1.0, 0.0);
    const auto lift = placer.NoNearerShift(boxes, up, 0.0, kSettledTitleLift * titleHeight, 0, crowding);
    if (!lift || *lift <= 0.0)
        return 0.0;
    std::vector<Quad> lifted;
    for (const Quad& box : boxes)
        lifted.push_back(LabelPlacer::Shifted(box, up * *lift));
    if (RoomOnTheSheet(boxes, lifted, item, room))
        return *lift;
    SheetSpace::Box body;
    if (!CGLGZ_CapDraw::ExtentsOf(under, body))
        return 0.0;
    const Quad was = BoxQuad(AcDbExtents(AcGePoint3d(body.x0, body.y0, 0.0), AcGePoint3d(body.x1, body.y1, 0.0)));
    return RoomOnTheSheet({ was }, { LabelPlacer::Shifted(was, -up * *lift) }, item, room) ? -*lift : 0.0;
}

} // namespace

void LiftCrowdedTitles(const std::vector<AcDbObjectId>& ids, const std::vector<DrawnItems::Item>& items,
    double titleHeight, const AcGePoint3dArray& sheets)
{
    LabelPlacer placer;
    std::vector<Quad> texts;
    std::vector<std::vector<AcDbObjectId>> groups;
    for (size_t i = 0; i < ids.size(); ++i) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (IsTitle(e, titleHeight))
            groups.push_back(TitleGroup(ids, i));
        OccupyEntity(e, placer, texts);
        e->close();
    }
    const ItemPlacers itemOf(items);
    const SheetRoom room = ReadSheetRoom(items, sheets);
    for (const std::vector<AcDbObjectId>& group : groups) {
        const TitleParts parts = ReadTitleParts(group);
        VacateTitleParts(parts, placer, texts);
        const std::vector<Quad> crowding = TextsCrowding(parts.texts, texts);
        const int item = itemOf.ItemOf(group.front());
        const AcDbObjectIdArray under
            = crowding.empty() || item == kNoItem ? AcDbObjectIdArray() : UnderTheTitle(group, groups, items[item]);
        const double lift = crowding.empty() ? 0.0 : TitleLift(parts, crowding, placer, item, room, titleHeight, under);
        const AcGeVector3d by(0.0, lift, 0.0);
        if (lift > 0.0)
            for (const AcDbObjectId& id : group)
                Translate(id, by);
        else if (lift < 0.0)
            for (const AcDbObjectId& id : under)
                Translate(id, by);
        TakeTitleParts(parts, lift > 0.0 ? by : AcGeVector3d(), placer, texts);
    }
}

} // namespace label_spread
