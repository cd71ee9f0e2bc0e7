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
#include "AcDbPolyline.h"
#include "AcDbServices.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace label_spread {
namespace {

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

// A name written evenly down a whole line shares its column with the texts written by the line
// (on a bar details' span line the half lengths at the bars' cut ends): a character a little over
// or under such a text reads as its caption ("跨" 1.4 over "92/2"), and a text it comes near
// makes way to the line's other side, away from the others ("178/2"). Before the labels make way,
// each such name slides along its line, as one, clear of its column's texts where it can.
void NamesOffTheirColumnsTexts(std::vector<Label>& labels)
{
    for (Label& name : labels) {
        if (!name.aside || name.boxes.empty())
            continue;
        // The texts of its item; once the items stand on their sheets (none told apart), every
        // text, a bar details' span line and its half lengths then being of one.
        std::vector<Quad> texts;
        for (const Label& other : labels)
            if (&other != &name && other.item == name.item)
                texts.insert(texts.end(), other.boxes.begin(), other.boxes.end());
        if (const auto shift = ShiftOffTheColumnsTexts(name, texts))
            MoveBy(name, name.direction * *shift);
    }
}

// Each label in its turn clears those before it, or stays where it is; a length with another
// label's line between it and its piece goes where it reads by its piece.
void ClearInTurn(std::vector<Label>& labels, ItemPlacers& placers)
{
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        Label& label = *it;
        LabelPlacer& placer = placers.Of(label);
        if (!Repeats(label, labels.cbegin(), it)) {
            if (placer.Overlaps(label.boxes) || placer.NearLine(label.boxes, label.owner) || !LengthReadsByItsPiece(placer, label))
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
        const std::vector<EndPoints> lines = CalloutLines(label);
        if (!Repeats(label, labels.cbegin(), it)) {
            if (placer.Overlaps(label.boxes))
                MakeWayOrClearTexts(placer, label);
            else if (placer.Covers(label.boxes))
                SlideAlong(placer, label);
        }
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
        MoveCalloutLines(placer, label, lines);
    }
}

// A label across a drawn line or too close to one moves where it keeps clear of them as well as
// of every text and line, if it finds such a place; a dimension's text only along its line (an
// angle's at a skew end of the plan only round its arc), a view's stepping out from its own line
// where it cannot slide along clear. A label standing across another text closer than their
// clearance (touching, the two read as one number) moves here too, where the place it finds keeps
// clear of the drawn lines as well.
void ClearTheDrawnLines(std::vector<Label>& labels, ItemPlacers& placers)
{
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        Label& label = *it;
        if (Repeats(label, labels.cbegin(), it) || OffItsLine(label))
            continue;
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        const std::vector<EndPoints> lines = CalloutLines(label);
        const bool crowded = placer.Crowds(label.boxes);
        if ((crowded || placer.NearLine(label.boxes, label.owner, !label.clearAlongDrawnLines) || !LengthReadsByItsPiece(placer, label))
            && !placer.Overlaps(label.boxes)) {
            if (label.dimension.isNull())
                MakeWay(placer, label);
            else if (label.clearAlongDrawnLines && IsSkewEndsAngle(label))
                SwingPastTheUprightLeg(placer, label);
            else if (!SlideAlong(placer, label) && label.clearAlongDrawnLines)
                StepOutFromItsLine(placer, label);
        }
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
        MoveCalloutLines(placer, label, lines);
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

// The step run on each dimension text of the given items still on its line, its own boxes
// vacated meanwhile.
void OnEachDimensionTextOnItsLine(std::vector<Label>& labels, ItemPlacers& placers, const std::set<AcDbObjectId>& of,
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
CGLGZ_CapDraw::TextMoveCheck NoNearerToItsLines(const std::vector<Label>& labels, ItemPlacers& placers)
{
    std::map<AcDbObjectId, const Label*> ofDimension;
    for (const Label& label : labels)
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

// Each item's rows of dimensions among its own texts, and the titles the lines run through lifted.
void RowsApartAndTitlesLifted(
    const std::vector<AcDbObjectId>& ids, const std::vector<DrawnItems::Item>& items, double titleHeight)
{
    const ItemPlacers itemOf(items);
    std::map<int, std::vector<AcDbObjectId>> byItem;
    for (const AcDbObjectId& id : ids)
        byItem[itemOf.ItemOf(id)].push_back(id);
    for (const auto& [item, own] : byItem)
        ClearDimensionRows(own);
    LiftTitles(ids, items, titleHeight);
}

// The ids the pass sorts the labels by: each callout's group, the texts that stay where they
// were written (the tables' cells, the notes), the framed marks and a bar detail's marks.
struct PassIds {
    std::map<AcDbObjectId, size_t> groupOf;
    std::set<AcDbObjectId> cells;
    std::set<AcDbObjectId> framed;
    std::set<AcDbObjectId> details;
};

PassIds ReadPassIds(const CGLGZ_CapDraw& draw, const std::vector<DrawnItems::Item>& items)
{
    PassIds passIds;
    for (size_t g = 0; g < draw.m_labelGroups.size(); ++g)
        for (const AcDbObjectId& id : draw.m_labelGroups[g].ids)
            passIds.groupOf[id] = g;
    passIds.cells.insert(draw.m_idsCellTexts.begin(), draw.m_idsCellTexts.end());
    // The marks that get masks read apart by their frames.
    for (int i = 0; i < draw.m_idsMaskedTexts.length(); ++i)
        passIds.framed.insert(draw.m_idsMaskedTexts[i]);
    // A bar detail's marks (its centre lines) stand among its own lengths, placed with them.
    for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i)
        for (const AcDbObjectId& id : draw.m_steelCodes[i].aEntityIds)
            passIds.details.insert(id);
    // The notes keep their place by the title block.
    for (const DrawnItems::Item& item : items)
        if (CGLGZ_CapDraw::IsNotes(item.name))
            passIds.cells.insert(item.ids.begin(), item.ids.end());
    return passIds;
}

// The labels read, with the lines of the marks and of the details' bends they keep clear of; the
// titles of the views given (none while the items are drawn apart) keep the room under their
// underlines.
LabelLists LabelsAndTheirLines(const CGLGZ_CapDraw& draw, const std::vector<AcDbObjectId>& ids, const PassIds& passIds,
    const DrawnAround& drawn, ItemPlacers& placers, const std::vector<DrawnItems::Item>& items,
    const std::set<AcDbObjectId>* roomUnderTitles)
{
    int owners = 0;
    LabelLists read = ReadLabels(ids,
        { draw.m_labelGroups, passIds.groupOf, passIds.cells, passIds.framed, draw.m_idsOrderedChains, draw.m_dTitleHeight,
            roomUnderTitles },
        drawn, placers, owners);
    OccupyMarkLines(placers, drawn.markLines, read.labels, owners);
    OccupyRadiusLines(placers, drawn.detailLines, read.labels, owners);
    HoldTheSectionFans(read.labels, placers, items, owners);
    return read;
}

// A label across a drawn line or too close to one moves clear of them where it can; a view's
// dimension text keeps its clearance from a centre line along it as well. Then a lone text of the
// views stacked over another steps apart from it.
void KeepClearOfTheDrawnLines(std::vector<Label>& labels, ItemPlacers& placers,
    const std::vector<DrawnPiece>& drawnLines, const std::set<AcDbObjectId>& views)
{
    for (const DrawnPiece& line : drawnLines)
        placers.Of(line.id).OccupyDrawnLine(line.piece.a, line.piece.b, line.alongGap);
    for (Label& label : labels)
        label.clearAlongDrawnLines = !label.dimension.isNull() && views.count(label.dimension) != 0;
    ClearTheDrawnLines(labels, placers);
    StepStackedTextsApart(labels, placers, views);
}

// A detail's dimension text keeps off its extension lines and the texts facing it, a view's off its
// own extension lines.
void KeepOffTheDimensionsLines(std::vector<Label>& labels, ItemPlacers& placers,
    const std::set<AcDbObjectId>& details, const std::set<AcDbObjectId>& views)
{
    OnEachDimensionTextOnItsLine(labels, placers, details, [&labels](LabelPlacer& placer, Label& label) {
        KeepOffExtensionLines(placer, label);
        KeepOffFacingTexts(placer, label, labels);
    });
    OnEachDimensionTextOnItsLine(labels, placers, views, KeepOffOwnExtensionLines);
}

// A detail's dimension text left across a line or too close to one (a bar, a weld, another
// dimension's line: no place along its own line is clear of them) once the marks have their
// places turns over to the other side of its line where a place there is clear of the marks and
// texts settled, alone or with the rows beyond it. Left over its line, where its dimension puts
// it, a skew cage's bent-up bar ran through the figures of its longest distance from an axis
// ("170") and the top chord's bars through its shortest ("50"): numbers that cannot be read.
// Turned before, it moved the places the marks then found (pairs reading as one). A support's
// stack whose longest distance's line stood too close under the next one's for that one's text
// to hang goes out by what it lacks and turns once the longest has turned. Only a detail's
// dimension texts turn, those standing off their lines on leaders and the rows' texts by a cage
// small for them staying; a text standing on another text is left to the passes before.
void TurnOverTheTextsOnTheBars(
    std::vector<Label>& labels, ItemPlacers& placers, const std::vector<DrawnItems::Item>& items)
{
    const std::set<AcDbObjectId> details = DetailIds(items);
    const ItemPlacers itemOf(items);
    const LabelTest mayTurn = [&](const Label& label) {
        return !label.dimension.isNull() && details.count(label.dimension) != 0 && !label.rowsCage
            && !OffItsLine(label);
    };
    // Whether the label stands across a line or too close to one, not on another text.
    auto across = [&](const Label& label) {
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        const bool near = placer.NearLine(label.boxes, label.owner) && !placer.Overlaps(label.boxes);
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
        return near;
    };
    // The texts of the label's own item.
    auto ofTheItemOf = [&](const Label& label) -> LabelTest {
        const int item = itemOf.ItemOf(label.dimension);
        return [&itemOf, item](const Label& other) { return itemOf.ItemOf(other.dimension) == item; };
    };
    // No text here is one written twice on itself, which the other steps pass by (Repeats): that
    // reads a lone text's string, and a dimension's label carries none.
    for (Label& label : labels) {
        if (!mayTurn(label) || !across(label))
            continue;
        const LabelTest ofItsItem = ofTheItemOf(label);
        const LabelTest turnsWithIt = [&](const Label& other) { return ofItsItem(other) && mayTurn(other); };
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        const bool turned = TurnOverItsLine(placer, label, labels, ofItsItem);
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
        if (!turned)
            TurnOverItsRows(placer, label, labels, ofItsItem, turnsWithIt);
    }
    // A stack's rows that found no room under the last of them go out by what they lack and turn,
    // once every text that could turn alone or with its rows has (the longest distance's text
    // beyond them among those).
    for (Label& label : labels) {
        if (!mayTurn(label) || !across(label))
            continue;
        const LabelTest ofItsItem = ofTheItemOf(label);
        const LabelTest turnsWithIt = [&](const Label& other) { return ofItsItem(other) && mayTurn(other); };
        TurnOverItsRowsMovedOut(placers.Of(label), label, labels, ofItsItem, turnsWithIt);
    }
}

// The skeleton details' and the plan's rows read in the order of their pieces, and a skeleton
// detail's bar mark that went out among the rows along its cage comes back into the cage, where
// a place there is clear; once the items stand on their sheets, a crowded cage's marks take their
// places together. A row text still past a neighbour, off its piece, then goes over its piece
// between its neighbours where a place clear of the marks settled there is; only once the items
// stand on their sheets, after the marks came back into their cages from beside it as before
// (moved before that, it left a mark at 1:100 out past the cage's end: "N1").
void RowsAndMarksSettled(
    std::vector<Label>& labels, ItemPlacers& placers, const std::vector<Segment>& bars, bool onSheets)
{
    PutRowsInOrder(labels, placers);
    BringMarksBackIntoTheirCages(labels, placers, bars, onSheets);
    if (onSheets)
        PlaceACrowdedCagesMarksTogether(labels, placers, bars);
    if (onSheets)
        for (Label& label : labels)
            SetAmongItsNeighbours(placers, label);
}

// A whole drawing's skeleton details read the same from both ends where the cap does: their
// chains mirrored where no dimension's text comes nearer a line it was clear of.
void MirrorTheSkeletonChains(
    const std::vector<Label>& labels, ItemPlacers& placers, const std::vector<DrawnItems::Item>& items)
{
    const CGLGZ_CapDraw::TextMoveCheck clear = NoNearerToItsLines(labels, placers);
    for (const DrawnItems::Item& item : items)
        if (IsSkeletonDetail(item))
            CGLGZ_CapDraw::MirrorSymmetricChains(item.ids, clear);
}

} // namespace
} // namespace label_spread

void CGLGZ_CapDraw::SpreadLabels(int withinItems)
{
    using namespace label_spread;
    // 1. The model space's entities this drawing drew, in the order they were drawn.
    const std::optional<std::vector<AcDbObjectId>> entities = OwnEntities(m_firstOwnHandle);
    if (!entities)
        return;
    const std::vector<AcDbObjectId>& ids = *entities;
    const std::vector<DrawnItems::Item> items = m_drawnItems.Collect();
    if (withinItems)
        RowsApartAndTitlesLifted(ids, items, m_dTitleHeight);
    // 2. The texts that stay (titles, table and grid cells, the numbers in the views' mark
    // circles) and the labels that may move.
    const PassIds passIds = ReadPassIds(*this, items);
    const DrawnAround drawn = ReadDrawnAround(ids, passIds.groupOf, passIds.details);
    ItemPlacers placers(withinItems ? items : std::vector<DrawnItems::Item>());
    const std::set<AcDbObjectId> views = ViewIds(items);
    // Once the views have their places, the elevation's and the plan's titles keep the room
    // under their underlines too.
    LabelLists read = LabelsAndTheirLines(*this, ids, passIds, drawn, placers, items, withinItems ? nullptr : &views);
    std::vector<Label>& labels = read.labels;
    const std::map<int, std::vector<SheetSpace::Box>> others
        = withinItems ? std::map<int, std::vector<SheetSpace::Box>>() : OtherItems(items);
    KeepOffOtherItems(labels, ItemPlacers(items), others);
    NoteMarksInTheirCages(labels, items);
    // 3. Each label in its turn clears those before it, or stays where it is; the callouts go
    // first, so that the lengths written on the bars make way for them along the bars, each no
    // further out along its leader than keeps the leader short of the next bar.
    std::stable_partition(labels.begin(), labels.end(), [](const Label& l) { return !l.leader.isNull(); });
    const std::vector<DrawnPiece> drawnLines = DrawnLines(items, m_idWeldBlocks);
    LeadersShortOfTheBars(labels, drawnLines, placers);
    FindRowNeighbours(labels, items);
    NamesOffTheirColumnsTexts(labels);
    ClearInTurn(labels, placers);
    // 4. A label still on a text or too close to one on its line tries again among them all.
    TryAgainAmongAll(labels, placers);
    // 5. A label across a detail's bar, weld or centre line (or a centre line of the elevation or
    // the plan), or too close to one, moves clear of them where it can; a dimension's text only
    // along its line, and not once it stands off it (its leader would cross the texts beside it).
    KeepClearOfTheDrawnLines(labels, placers, drawnLines, views);
    // 6. A detail's dimension text standing across an extension line (the piece it measures
    // narrower than it, the lines by its ends run through it) goes along its line past them; one
    // facing another's text over it with no line between them goes along its line clear of it.
    // A view's dimension text that one of its own extension lines runs into goes along its line
    // clear of it. Then the rows read in order and the marks come back into their cages; once the
    // items stand on their sheets, a detail's dimension text still across a bar turns over its line.
    KeepOffTheDimensionsLines(labels, placers, DetailIds(items), views);
    RowsAndMarksSettled(labels, placers, drawn.segments, !withinItems);
    if (!withinItems)
        TurnOverTheTextsOnTheBars(labels, placers, items);
    // 7. The end parts' stirrup heights off the cage they measure across.
    const Cage cage = ReadCage(items, m_dTitleHeight);
    KeepHeightsOffTheCage(labels, placers, cage, m_idsEndPartHeights,
        withinItems ? items : std::vector<DrawnItems::Item>(), ElevationCeiling(items, m_ptsSheetOrigins, withinItems ? RoomUnderTheElevation(items) : 0.0));
    // The framed marks once the items stand on their sheets.
    if (!withinItems) {
        FreeMarksOnSections(placers, read.onSections, drawn.circles);
        SpaceFramedMarks(
            labels, read.onSections, placers, passIds.framed, ReadMarkedBars(items, cage, drawn, passIds.framed));
    }
    // 8. A whole drawing's skeleton details read the same from both ends where the cap does.
    if (!m_bHalfDrawing)
        MirrorTheSkeletonChains(labels, placers, items);
    // 9. Once the items stand on their sheets, a title a text crowds goes up clear of it where
    // there is room over it, else what stands under it goes down where there is room under it.
    if (!withinItems)
        if (const auto now = OwnEntities(m_firstOwnHandle))
            LiftCrowdedTitles(*now, m_drawnItems.Collect(), m_dTitleHeight, m_ptsSheetOrigins);
    // 10. A name the steps above moved down its line, past the line's foot, has the line run on to
    // its last character's foot, as a line too short for its name does (l-section's skeleton A:
    // the name, 0.3 from the top bar's weld at the line's head, went 4.08 down, "线" wholly under
    // the foot; held at the head, it left the top bar's "N1" no place by the bar's cut end).
    for (const LabelGroup& group : m_labelGroups)
        if (!group.line.isNull() && !group.ids.isEmpty())
            ReachFootOfName(group.line, group.ids.last());
}
