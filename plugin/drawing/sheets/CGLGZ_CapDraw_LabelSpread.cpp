// Labels that read apart: once the sheets are laid out, a text that covers one written before
// it moves the least distance along its own line (the segment or dimension line it reads
// along) that clears it; a callout moves whole along its leader, whose end follows. Texts keep
// their contents and their owners (a dimension's text stays the dimension's); titles and
// table cells stay where they are.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"

#include "AcDbBlockTableRecord.h"
#include "AcDbBlockTableRecordIterator.h"
#include "AcDbCircle.h"
#include "AcDbDatabase.h"
#include "AcDbDimension.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbLine.h"
#include "AcDbServices.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>


namespace label_spread {
namespace {

using EndPoints = std::pair<AcGePoint3d, AcGePoint3d>;

// The model space's entities a drawing drew from its first own handle on, in the order they
// were drawn; nothing where the model space does not open.
std::optional<std::vector<AcDbObjectId>> OwnEntities(const AcDbHandle& firstOwn)
{
    std::vector<AcDbObjectId> ids;
    AcDbBlockTableRecord* space = nullptr;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    for (AcDbBlockTableRecordIterator it(space, true, true); !it.done(); it.step()) {
        AcDbObjectId id;
        it.getEntityId(id);
        if (!(id.handle() < firstOwn))
            ids.push_back(id);
    }
    space->close();
    return ids;
}

// What the labels are read against: the circles of the views' marks, the bars' pieces, and the
// lines of the marks and of the bar details.
struct DrawnAround {
    std::vector<MarkCircle> circles;
    std::vector<Segment> segments;
    std::vector<std::pair<AcDbObjectId, EndPoints>> markLines;
    std::vector<std::pair<AcDbObjectId, EndPoints>> detailLines;
};

// The circles, pieces and lines among the entities outside the label groups; a bar detail's
// lines (its centre lines) kept apart from the marks' lines.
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

// A mark's circle stays where the view put it, and no label stands on it.
void OccupyMarkCircle(LabelPlacer& placer, const Quad& number, const std::vector<MarkCircle>& circles)
{
    placer.Occupy(number);
    for (const MarkCircle& c : circles)
        if (NumberOf(number, c))
            placer.Occupy(CircleSquare(c));
}

// What the labels are told from: the callouts' groups, the texts that stay, the marks that get
// masks, the title height and the section chains whose texts stand in the order of their pieces.
struct LabelSources {
    const std::vector<CGLGZ_CapDraw::LabelGroup>& groups;
    const std::map<AcDbObjectId, size_t>& groupOf;
    const std::set<AcDbObjectId>& cells;
    const std::set<AcDbObjectId>& framed;
    const std::set<AcDbObjectId>& orderedChains;
    double titleHeight = 0.0;
};

// The labels read: those that may move, and the framed marks held where they stand on bars'
// sections until the framed marks are spaced.
struct ReadLabelsOf {
    std::vector<Label> labels;
    std::vector<Label> onSections;
};

// A lone text's label added, kept along the bar's piece it stands on.
void AddTextLabel(std::vector<Label>& to, AcDbObjectId id, const AcDbEntity* e, const Quad& q, const ItemPlacers& placers,
    const DrawnAround& drawn)
{
    to.push_back(TextLabel(id, q, TextString(e)));
    to.back().item = placers.ItemOf(id);
    KeepAlongSegment(to.back(), drawn.segments);
}

// A text read: a title, a cell or fixed text and a mark's number keep their places, any other
// text is a label.
void ReadText(AcDbObjectId id, const AcDbEntity* e, const Quad& q, const LabelSources& from, const DrawnAround& drawn,
    ItemPlacers& placers, ReadLabelsOf& read)
{
    if (IsTitle(e, from.titleHeight)) {
        placers.Of(id).Occupy(TitleFootprint(q));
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

// The labels that may move, in the order they were drawn (a callout once, at its first
// entity); what stays taken in the placers.
ReadLabelsOf ReadLabels(const std::vector<AcDbObjectId>& ids, const LabelSources& from, const DrawnAround& drawn,
    ItemPlacers& placers, int& owners)
{
    ReadLabelsOf read;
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

// Each label in its turn clears those before it, or stays where it is.
void ClearInTurn(std::vector<Label>& labels, ItemPlacers& placers)
{
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        Label& label = *it;
        LabelPlacer& placer = placers.Of(label);
        if (!Repeats(label, labels.cbegin(), it)) {
            if (placer.Overlaps(label.boxes) || placer.NearLine(label.boxes, label.owner))
                MakeWayOrClearTexts(placer, label);
            else if (placer.Covers(label.boxes))
                SlideAlong(placer, label);
        }
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
        if (!label.leader.isNull())
            OccupyCalloutLines(placer, label);
    }
}

// A label still on a text or too close to one on its line, once every label has its place,
// tries again among them all.
void TryAgainAmongAll(std::vector<Label>& labels, ItemPlacers& placers)
{
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        Label& label = *it;
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        if (!Repeats(label, labels.cbegin(), it)) {
            if (placer.Overlaps(label.boxes))
                MakeWayOrClearTexts(placer, label);
            else if (placer.Covers(label.boxes))
                SlideAlong(placer, label);
        }
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
    }
}

// A label across a drawn line or too close to one (or standing across another text closer
// than their clearance) moves where it keeps clear of them as well as of every text and line,
// if it finds such a place; a dimension's text only along its line, a view's stepping out from
// its own line where it cannot slide along clear.
void ClearTheDrawnLines(std::vector<Label>& labels, ItemPlacers& placers)
{
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        Label& label = *it;
        if (Repeats(label, labels.cbegin(), it) || OffItsLine(label))
            continue;
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        const bool crowded = placer.Crowds(label.boxes);
        if ((crowded || placer.NearLine(label.boxes, label.owner, !label.clearAlongDrawnLines))
            && !placer.Overlaps(label.boxes)) {
            if (label.dimension.isNull())
                MakeWay(placer, label);
            else if (!SlideAlong(placer, label) && label.clearAlongDrawnLines)
                StepOutFromItsLine(placer, label);
        }
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
    }
}

// A lone text of the elevation or the plan just over or under another text read the same way
// steps apart from it.
void StepStackedTextsApart(std::vector<Label>& labels, ItemPlacers& placers, const std::set<AcDbObjectId>& views)
{
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        Label& label = *it;
        if (!label.dimension.isNull() || !label.leader.isNull() || label.moved.empty()
            || views.count(label.moved.front()) == 0 || Repeats(label, labels.cbegin(), it))
            continue;
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        if (placer.Stacks(label.boxes) && !placer.Overlaps(label.boxes))
            StepApartAcross(placer, label);
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
    }
}

// Each dimension text of the given items still on its line moved by the step, its own boxes
// vacated meanwhile.
void KeepDimensionTexts(std::vector<Label>& labels, ItemPlacers& placers, const std::set<AcDbObjectId>& of,
    const std::function<void(LabelPlacer&, Label&)>& step)
{
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        Label& label = *it;
        if (label.dimension.isNull() || of.count(label.dimension) == 0 || Repeats(label, labels.cbegin(), it)
            || OffItsLine(label))
            continue;
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        step(placer, label);
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
    }
}

// Whether a dimension's text may move by the vector: it comes near no line it was clear of.
CGLGZ_CapDraw::TextMoveCheck NoNearerToItsLines(std::vector<Label>& labels, ItemPlacers& placers)
{
    std::map<AcDbObjectId, Label*> ofDimension;
    for (Label& label : labels)
        if (!label.dimension.isNull())
            ofDimension[label.dimension] = &label;
    return [ofDimension, &placers](AcDbObjectId id, const AcGeVector3d& by) {
        const auto it = ofDimension.find(id);
        if (it == ofDimension.end())
            return true;
        const Label& label = *it->second;
        std::vector<Quad> moved;
        for (const Quad& box : label.boxes)
            moved.push_back(LabelPlacer::Shifted(box, by));
        const LabelPlacer& placer = placers.Of(label);
        return placer.NearLine(label.boxes, label.owner) || !placer.NearLine(moved, label.owner);
    };
}

} // namespace
} // namespace label_spread

void CGLGZ_CapDraw::SpreadLabels(int withinItems)
{
    using namespace label_spread;
    // 1. The model space's entities this drawing drew, in the order they were drawn.
    const std::optional<std::vector<AcDbObjectId>> own = OwnEntities(m_firstOwnHandle);
    if (!own)
        return;
    const std::vector<AcDbObjectId>& ids = *own;
    const std::vector<DrawnItems::Item> items = m_drawnItems.Collect();
    if (withinItems) {
        // Each item's rows of dimensions among its own texts.
        const ItemPlacers itemOf(items);
        std::map<int, std::vector<AcDbObjectId>> byItem;
        for (const AcDbObjectId& id : ids)
            byItem[itemOf.ItemOf(id)].push_back(id);
        for (const auto& [item, own] : byItem)
            ClearDimensionRows(own);
        LiftTitles(ids, m_dTitleHeight, ItemPlacers(items));
    }
    std::map<AcDbObjectId, size_t> groupOf;
    for (size_t g = 0; g < m_labelGroups.size(); ++g)
        for (const AcDbObjectId& id : m_labelGroups[g].ids)
            groupOf[id] = g;
    // 2. The texts that stay (titles, table and grid cells, the numbers in the views' mark
    // circles) and the labels that may move.
    std::set<AcDbObjectId> cells(m_idsCellTexts.begin(), m_idsCellTexts.end());
    // The marks that get masks read apart by their frames.
    std::set<AcDbObjectId> framed;
    for (int i = 0; i < m_idsMaskedTexts.length(); ++i)
        framed.insert(m_idsMaskedTexts[i]);
    // A bar detail's marks (its centre lines) stand among its own lengths, placed with them.
    std::set<AcDbObjectId> details;
    for (INT_PTR i = 0; i < m_steelCodes.GetSize(); ++i)
        for (const AcDbObjectId& id : m_steelCodes[i].aEntityIds)
            details.insert(id);
    const DrawnAround drawn = ReadDrawnAround(ids, groupOf, details);
    ItemPlacers placers(withinItems ? items : std::vector<DrawnItems::Item>());
    // The notes keep their place by the title block.
    for (const DrawnItems::Item& item : items)
        if (IsNotes(item.name))
            cells.insert(item.ids.begin(), item.ids.end());
    int owners = 0;
    ReadLabelsOf read
        = ReadLabels(ids, { m_labelGroups, groupOf, cells, framed, m_idsOrderedChains, m_dTitleHeight }, drawn, placers, owners);
    std::vector<Label>& labels = read.labels;
    OccupyMarkLines(placers, drawn.markLines, labels, owners);
    OccupyRadiusLines(placers, drawn.detailLines, labels, owners);
    const std::map<int, std::vector<SheetSpace::Box>> others
        = withinItems ? std::map<int, std::vector<SheetSpace::Box>>() : OtherItems(items);
    KeepOffOtherItems(labels, ItemPlacers(items), others);
    NoteMarksInTheirCages(labels, items);
    // 3. Each label in its turn clears those before it, or stays where it is; the callouts go
    // first, so that the lengths written on the bars make way for them along the bars.
    std::stable_partition(labels.begin(), labels.end(), [](const Label& l) { return !l.leader.isNull(); });
    FindRowNeighbours(labels, items);
    ClearInTurn(labels, placers);
    // 4. A label still on a text or too close to one on its line tries again among them all.
    TryAgainAmongAll(labels, placers);
    // 5. A label across a detail's bar, weld or centre line (or a centre line of the elevation or
    // the plan), or too close to one, moves clear of them where it can; a dimension's text only
    // along its line, and not once it stands off it (its leader would cross the texts beside it).
    // A view's dimension text keeps its clearance from a centre line along it as well.
    for (const DrawnPiece& piece : DrawnLines(m_drawnItems.Collect(), m_idWeldBlocks))
        placers.Of(piece.id).OccupyDrawnLine(piece.piece.a, piece.piece.b, piece.alongGap);
    const std::set<AcDbObjectId> views = ViewIds(items);
    for (Label& label : labels)
        label.clearAlongDrawnLines = !label.dimension.isNull() && views.count(label.dimension) != 0;
    ClearTheDrawnLines(labels, placers);
    StepStackedTextsApart(labels, placers, views);
    // 6. A detail's dimension text standing across an extension line (the piece it measures
    // narrower than it, the lines by its ends run through it) goes along its line past them; one
    // facing another's text over it with no line between them goes along its line clear of it.
    // A view's dimension text that one of its own extension lines runs into goes along its line
    // clear of it.
    KeepDimensionTexts(labels, placers, DetailIds(items), [&labels](LabelPlacer& placer, Label& label) {
        KeepOffExtensionLines(placer, label);
        KeepOffFacingTexts(placer, label, labels);
    });
    KeepDimensionTexts(labels, placers, views, KeepOffOwnExtensionLines);
    // The skeleton details' and the plan's rows read in the order of their pieces.
    PutRowsInOrder(labels, placers);
    // A skeleton detail's bar mark that went out among the rows of dimensions along its cage
    // comes back into the cage, where a place there is clear.
    BringMarksBackIntoTheirCages(labels, placers, drawn.segments, !withinItems);
    // A skeleton detail's row text still past a neighbour, off its piece, goes over its piece
    // between its neighbours where a place clear of the marks settled there is; only once the
    // items stand on their sheets, after the marks came back into their cages from beside it as
    // before (moved before that, it left a mark at 1:100 out past the cage's end: "N1").
    if (!withinItems)
        for (Label& label : labels)
            SetAmongItsNeighbours(placers, label);
    // 7. The end parts' stirrup heights off the cage they measure across.
    const Cage cage = ReadCage(items, m_dTitleHeight);
    KeepHeightsOffTheCage(labels, placers, cage, m_idsEndPartHeights,
        withinItems ? items : std::vector<DrawnItems::Item>(), ElevationCeiling(items, m_ptsSheetOrigins, withinItems ? RoomUnderTheElevation(items) : 0.0));
    // The framed marks once the items stand on their sheets.
    if (!withinItems) {
        FreeMarksOnSections(placers, read.onSections, drawn.circles);
        SpaceFramedMarks(labels, read.onSections, placers, framed, ReadMarkedBars(items, cage));
    }
    // 8. A whole drawing's skeleton details read the same from both ends where the cap does.
    if (m_bHalfDrawing)
        return;
    const TextMoveCheck clear = NoNearerToItsLines(labels, placers);
    for (const DrawnItems::Item& item : items)
        if (IsSkeletonDetail(item))
            MirrorSymmetricChains(item.ids, clear);
}
