// What the label pass's steps share: a label and the places taken, the constants the steps
// keep, and the steps each file gives the others.
#pragma once

#include "CGLGZ_CapDraw.h"
#include "DrawnItems.h"
#include "EntityExtents.h"
#include "LabelPlacer.h"
#include "ShapePieces.h"
#include "SheetSpace.h"

#include "AcDbCircle.h"
#include "AcDbDimension.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace label_spread {

using Quad = LabelPlacer::Quad;
// The two ends of a line.
using EndPoints = std::pair<AcGePoint3d, AcGePoint3d>;

// A title's underlines: the lower one this far under its box, both overhanging it this far.
constexpr double kUnderlineDrop = 2.0;
constexpr double kUnderlineOverhang = 1.0;

// How far a dimension's text may stand off its line, over or under it, when its line has no
// room (a title may stand close over the line), in text heights.
constexpr double kOffLineRise = 4.0;

// Dimension lines this close across are on one straight line.
constexpr double kSameLine = 0.01;

// Two labels whose reading directions differ by less than about a degree read the same way.
constexpr double kSameDirection = 0.9998;

// The chords an arc of a detail's bar is read by.
constexpr int kArcChords = 8;

// Two pieces whose ends lie this close are joined.
constexpr double kJoined = 1e-6;

// How far a lone text may step off its line when its line has no room, in text heights.
constexpr double kOffLineStep = 2.5;

// A piece that crosses a leader at a smaller angle's sine than this runs along it.
constexpr double kFootAcross = 0.3;

// The box of a single-line or multiline text; none for any other entity.
std::optional<Quad> TextQuad(const AcDbEntity* e);

// The box of a text that gets a mask: the mask's frame, which the sheet shows round it. It runs
// from the text's position over the width the mask takes, past the end of the characters (a
// quarter of a unit past "N1" at 2.5), so that marks set a third of their height apart by their
// characters stand half a unit apart frame to frame and read as one box.
std::optional<Quad> FrameQuad(const AcDbEntity* e);

// The square round a circle, which moves with the number in it.
Quad CircleQuad(const AcDbCircle* c);

// The direction a text reads in: along its baseline.
AcGeVector3d ReadingDirection(const Quad& q);

// A way a label may go: a unit direction and the shifts along it, least to most.
struct Slide {
    AcGeVector3d direction;
    double least = 0.0;
    double most = 0.0;
};

// One thing that may move: its entities, the boxes of its texts (and circles), the line it
// moves along and how far either way; a dimension moves its text only, a callout stretches
// its leader.
struct Label {
    std::vector<AcDbObjectId> moved;
    AcDbObjectId dimension;
    AcDbObjectId leader;
    std::vector<Quad> boxes;
    // A lone text's string.
    std::wstring text;
    AcGeVector3d direction { 1.0, 0.0, 0.0 };
    double least = 0.0;
    double most = 0.0;
    // A label kept along a bar's piece may, as a last resort, go as far as a lone text may.
    bool bound = false;
    double reach = 0.0;
    // A length written along a bar's piece: that piece. Wherever the length goes, no other
    // label's line comes between the two.
    std::optional<ShapePiece> piece;
    // The key of its own lines in the placer (a dimension's lines, a callout's leader); 0 none.
    int owner = 0;
    // The item (view, detail, table) it belongs to; kNoItem for none.
    int item = -1;
    // Once the items stand apart on the sheets, the boxes of the other items: it stays off them,
    // as its own item does.
    const std::vector<SheetSpace::Box>* others = nullptr;
    // A callout's leader standing on a piece of its bar: how far the whole callout may go along
    // that piece, the leader's foot staying on it.
    std::optional<Slide> foot;
    // A dimension's text of a view: the centre lines it runs by label nothing, so it keeps its
    // clearance from them along it too.
    bool clearAlongDrawnLines = false;
    // A bar mark drawn among the bars of a skeleton detail: the extents of the detail's bars and
    // the mark's boxes as drawn; and the box it is kept within once it went out of the cage.
    std::optional<SheetSpace::Box> cage;
    std::vector<Quad> drawn;
    std::optional<SheetSpace::Box> room;
    // A bar mark drawn by a skeleton detail's bars past the cage's ends (by the bars ending there,
    // outside its width): the cage's extents.
    std::optional<SheetSpace::Box> pastCage;
    // A dimension's text of a skeleton detail's rows over or under a cage small for it: the
    // cage's extents (it keeps to its row, see MakeWay).
    std::optional<SheetSpace::Box> rowsCage;
    // The pieces of the bar next to the one a callout's leader stands on.
    std::vector<ShapePiece> nextPieces;
    // A text of a row of a skeleton detail's or the plan's dimensions: the texts of the pieces
    // before and after its own along the row, which the row reads it between.
    Label* before = nullptr;
    Label* after = nullptr;
    // A text of the plan's rows, which have room under their line, moved along its line stays
    // between its neighbours; where it finds no clear place there, it goes past them
    // (SlideAlong), and stands off its line only where that fails too (a leader more).
    bool keptInOrder = false;
    // A name written down a line (a group without a leader): the way across its column from the
    // line to its characters, and where the line stands along that way.
    struct Aside {
        AcGeVector3d way;
        double line = 0.0;
    };
    std::optional<Aside> aside;
};

constexpr int kNoItem = -1;

// The places taken, one set for each item an entity belongs to (all in one where the items are
// not told apart).
class ItemPlacers {
public:
    explicit ItemPlacers(const std::vector<DrawnItems::Item>& items)
    {
        for (size_t k = 0; k < items.size(); ++k)
            for (const AcDbObjectId& id : items[k].ids)
                m_itemOf.emplace(id, static_cast<int>(k));
    }
    int ItemOf(AcDbObjectId id) const
    {
        const auto it = m_itemOf.find(id);
        return it != m_itemOf.end() ? it->second : kNoItem;
    }
    LabelPlacer& Of(AcDbObjectId id) { return m_placers[ItemOf(id)]; }
    LabelPlacer& Of(const Label& label) { return m_placers[label.item]; }

private:
    std::map<AcDbObjectId, int> m_itemOf;
    std::map<int, LabelPlacer> m_placers;
};

double Length(const Quad& q);

// A straight piece of a bar, from a to b.
using Segment = ShapePiece;

// The straight pieces of the bars (lines and polylines of the bar layer).
void AddBarSegments(const AcDbEntity* e, std::vector<Segment>& out);

// A text written a second time on itself, in the same direction, reads as one; moved, it
// would read as the label of something else. Two equal labels across each other (two bars of
// one mark crossing) are two labels.
bool Repeats(const Label& label, std::vector<Label>::const_iterator from, std::vector<Label>::const_iterator to);

void Translate(AcDbObjectId id, const AcGeVector3d& by);

// A dimension's text that found no room along its line stands out over or under it, a leader
// back to the line showing whose it is.
void MoveOffLine(const Label& label, const AcGeVector3d& by);

// Whether a dimension's text stands off its line, a leader back to it, as MoveOffLine leaves
// it; the drawing makes its dimensions with texts that move along their lines without one.
bool OffItsLine(const Label& label);

void Move(const Label& label, const AcGeVector3d& by);

// What a dimension's block draws: the boxes of its texts and its lines, each line as its two ends.
struct DimensionBlock {
    std::vector<Quad> texts;
    std::vector<EndPoints> lines;
};

DimensionBlock ReadDimensionBlock(const AcDbDimension* d);

// A callout's leader and shelf as they stand; none for any other label.
std::vector<EndPoints> CalloutLines(const Label& label);

// A placed callout's leader and shelf, which the texts after it keep clear of.
void OccupyCalloutLines(LabelPlacer& placer, const Label& label);

// A placed callout that moved: its leader and shelf taken from where they were and kept clear of
// where they stand now.
void MoveCalloutLines(LabelPlacer& placer, const Label& label, const std::vector<EndPoints>& were);

// The lone lines of the annotations (cut marks, the leaders of a fan of marks), which the texts
// keep clear of; a line that ends by a label is that label's own, as a cut mark's name stands at
// the end of its stroke: of the labels it ends by, the nearest one's.
void OccupyMarkLines(ItemPlacers& placers, const std::vector<std::pair<AcDbObjectId, EndPoints>>& lines,
    std::vector<Label>& labels, int& owners);

// The radius lines of a detail's bends: the lines from a bend's centre to its ends, one of them
// with the radius ("R=...") written along it. They are the radius's own, and the other texts of
// the detail keep their clearance from them (a hook's "14" stood on them, written at the bend's
// centre); a detail's other lines (its centre mark's leader) stay with the texts they lead to.
void OccupyRadiusLines(ItemPlacers& placers,
    const std::vector<std::pair<AcDbObjectId, EndPoints>>& lines, std::vector<Label>& labels,
    int& owners);

// The joined leaders of the column sections' side-bar fans, one polyline a face ending in its
// tail, are their mark's lines, which no other label stands on; the mark keeps to the tail's end
// (within its height of it): slid back along the tail onto the fan and the section's face (the left
// face's mark, too close to the heights' extension line by it), or out past the heights' chain,
// it no longer reads as written at the leader's end. Where it has no room there, it steps over
// or under the tail's line.
void HoldTheSectionFans(std::vector<Label>& labels, ItemPlacers& placers, const std::vector<DrawnItems::Item>& items,
    int& owners);

// A dimension's line moved, its text with it.
void MoveDimensionLine(AcDbObjectId id, const AcGeVector3d& by);

// An outer row's dimension lines moved out, their texts with them.
void MoveDimensionLine(const std::vector<AcDbObjectId>& ids, const AcGeVector3d& by);

// Rows of dimensions stacked over one another keep the texts of each clear of the next row's
// line: a row whose line runs along through or close over the texts of the row inside it moves
// out, and the rows beyond it after it; a row that would come on more texts out there stays.
void ClearDimensionRows(const std::vector<AcDbObjectId>& ids);

// Where the number of a mark stands: a circle's centre, the circle's radius.
struct MarkCircle {
    AcGePoint3d centre;
    double radius;
};

// Whether a text stands in a circle as its number: its middle by the circle's centre.
bool NumberOf(const Quad& q, const MarkCircle& c);

// A number in its circle keeps both where the view put them.
bool InCircle(const Quad& q, const std::vector<MarkCircle>& circles);

// The square round a circle, which no label stands on.
Quad CircleSquare(const MarkCircle& c);

// A title: style "BT" at the title height.
bool IsTitle(const AcDbEntity* e, double titleHeight);

// A title keeps its underlines, a table cell ("YB") its cell.
bool IsFixedText(const AcDbEntity* e, double titleHeight);

// What a level title covers: its box, and its two underlines under it, overhanging its ends.
Quad TitleFootprint(const Quad& q);

// What a level title keeps to itself: its footprint, and, the elevation's or the plan's once the
// views have their places, a third of its height under its underlines, so that no number of its
// view stands just under them and reads as its subtitle (a plan's middle chain text goes along
// its line aside). The other titles keep only their footprints: a coarse skeleton detail's marks,
// kept off the room under its title, found places on its bars (at 1:150 two more stood together).
Quad TitleRoom(const Quad& q, bool roomUnder);

// A title that a dimension's line or an annotation's line (a cut mark) runs through or close by
// goes up, with its underlines and its scale, the least way that clears the lines and the texts
// there (those of its own item, where the items are told apart), out to a few title heights, or
// else aside; its view stays under it. A title of a view (the elevation, the plan) standing on
// one of its view's labels, or closer to one than their clearance, goes up off it the same way:
// the plan's row of spacings, written as labels where a row of dimensions would stand, stood
// round its title.
void LiftTitles(const std::vector<AcDbObjectId>& ids, const std::vector<DrawnItems::Item>& items, double titleHeight);

// Once the items stand on their sheets, a title whose scale (or itself) stands closer to a text
// than their clearance (a detail's scale on the texts of its first row) goes up with its
// underlines and its scale, the least way that sets it clear of those texts and no nearer
// anything else, up to its own height, where its sheet has room for it there: inside the
// sheet's margin, off its title table and off the other items. Where it has none (a detail at
// the sheet's top), what stands under it in its item, down to the item's next title, goes down
// as far where the sheet has room there. The items keep the heights they were laid out by.
void LiftCrowdedTitles(const std::vector<AcDbObjectId>& ids, const std::vector<DrawnItems::Item>& items,
    double titleHeight, const AcGePoint3dArray& sheets);

// The pieces joined end to end to a piece, up to kNextPieces from it either way.
std::vector<Segment> NextPieces(const Segment& piece, const std::vector<Segment>& segments);

// The piece of a bar a callout's leader stands on, across the leader (a leader running along
// its piece cannot take the callout off the piece's line): the whole callout may go along it as
// far as the piece reaches.
void FootAlongBar(Label& label, const std::vector<Segment>& segments);

// A callout moves whole along its leader, out to a few leader lengths or back to a short one.
Label CalloutLabel(const AcDbObjectIdArray& ids, AcDbObjectId leaderId, AcDbObjectId lineId);

// The boxes each item's labels keep off: those of the other items as they stand on the sheets.
std::map<int, std::vector<SheetSpace::Box>> OtherItems(const std::vector<DrawnItems::Item>& items);

void KeepOffOtherItems(std::vector<Label>& labels, const ItemPlacers& itemOf,
    const std::map<int, std::vector<SheetSpace::Box>>& others);

// The range of shifts along the unit direction, within least and most, that keep the label's
// boxes off the other items' boxes it does not already stand on.
std::pair<double, double> OffOtherItems(const Label& label, const AcGeVector3d& direction, double least, double most);

// Whether a label's boxes (their extents) stand on the box of another item than its own.
bool OnAnotherItem(const Label& label);

// A bar's number mark: "N" and the bar's number.
bool IsBarMark(const std::wstring& text);

bool IsSkeletonDetail(const DrawnItems::Item& item);

// The extents of a label's boxes.
SheetSpace::Box ExtentsOf(const std::vector<Quad>& boxes);

// Whether a cage is small for a label's texts: less tall than kSmallCage of their heights.
bool SmallFor(const SheetSpace::Box& cage, const Label& label);

// How far beside its cage a bar mark still reads by it: its own height and clearance.
double BesideItsCage(const Label& label);

// The room beside a cage of a bar mark written past its ends: no further past them than `reach`,
// nor over or under the cage further than the mark's own height and clearance.
SheetSpace::Box PastTheEndsReaching(const Label& label, double reach);

// The room of a bar mark written past the ends of a cage small for it: beside the cage, no further
// past its ends than the mark's own width, nor over or under it further than its height and
// clearance. Further out it reads by no bar (at 1:100 "N18" stood out a few widths beside the
// cage's end).
SheetSpace::Box ByTheEnds(const Label& label);

// Whether a bar mark written past the ends of a cage small for it stands further from them than
// its room there reaches.
bool PastTheEndsOfASmallCage(const Label& label);

// The bar marks drawn among the bars of a skeleton detail (their middle within its cage): the
// cage's extents and where each mark was drawn. The texts of the detail's rows of dimensions
// standing wholly over or under a cage small for them learn its extents too.
void NoteMarksInTheirCages(std::vector<Label>& labels, const std::vector<DrawnItems::Item>& items);

// The range of shifts along the unit direction, within least and most, that keep a bar mark's
// boxes within its room.
std::pair<double, double> WithinRoom(const Label& label, const AcGeVector3d& direction, double least, double most);

// The middle of a label's boxes along x.
double MiddleAlongX(const Label& label);

// The room a label has along the unit direction: off the other items, a bar mark within its
// cage, a text of the plan's rows between its neighbours (unless it goes past them).
std::pair<double, double> Room(
    const Label& label, const AcGeVector3d& direction, double least, double most, bool betweenNeighbours = true);

// Each text of the skeleton details' and the plan's rows of dimensions (those along x on one
// line) learns its neighbours in the row, in the order of their pieces.
void FindRowNeighbours(std::vector<Label>& labels, const std::vector<DrawnItems::Item>& items);

void Shift(Label& label, const AcGeVector3d& by);

// A label moved by a shift, where there is one; whether it moved.
bool MoveBy(Label& label, const std::optional<AcGeVector3d>& by);

// Whether a length of a bar's piece, moved by the shift, reads by its piece: no other label's
// line crosses the way from its middle to the nearest point of the piece, but where it meets
// the way at the piece (a leader standing on it). Over a callout's leader the right leg's "16"
// of a support's lower bent-up bar read with the callout's "5Φ32", the leader between it and
// its leg. Nor does one standing in a callout's column, just under or over its texts, where it
// reads as the callout's third line (a leg's "14" under "283": "12Φ28 / 283 / 14"). Any other
// label reads by what it stands by.
bool LengthReadsByItsPiece(const LabelPlacer& placer, const Label& label, const AcGeVector3d& by = AcGeVector3d());

// The label moved the least distance along its line that clears the texts placed, if any does;
// a text of the plan's rows between its neighbours where it finds such a place there, else past
// them (left on a text or line it would read worse than out of order).
bool SlideAlong(const LabelPlacer& placer, Label& label);

// A view's dimension text by a centre line it cannot slide along clear of steps out from its
// own line, away from it, by up to a third of its box: that far off it still reads as its
// dimension's. Whether it did.
bool StepOutFromItsLine(const LabelPlacer& placer, Label& label);

// Whether a label is the text of an angle at a skew end of the plan: an angle's text one of whose
// legs stands upright. A bar detail's bend angle can be such a text too, so only the views'
// dimension texts are asked.
bool IsSkewEndsAngle(const Label& label);

// The text of an angle at a skew end of the plan (IsSkewEndsAngle) on a line goes round its vertex
// along its arc, out past the upright leg (the reference line, which stands outside the concrete;
// past the end's face it would stand among the bars), and nearer the vertex where it must, the
// least angle that clears the lines and texts placed, its own arrow's tail there among them; where
// none does, it stays (slid along its reading it went far from its arc, or among the bars).
// Whether it moved; false too for any other label, which stays.
bool SwingPastTheUprightLeg(const LabelPlacer& placer, Label& label);

// A lone text standing just over or under another text read the same way (as the skewed
// stirrups' spacing "9.4" stands under the plan's "19X10" set under its line: closer than their
// clearance the two read as one number written on two lines) steps across its line, away from
// it, the least way that keeps their clearance,
// and no further than that clearance, so that it still stands by what it labels. With no such
// place it stays.
void StepApartAcross(const LabelPlacer& placer, Label& label);

// How far a name written down a line keeps each of its characters from a text over or under it in
// its column, in the character's heights: nearer, the character reads as that text's caption.
constexpr double kOffTheColumnsTexts = 2.0;

// The least slide of a name written down a line (a label with `aside`), along its line within its
// room, that keeps each of its characters kOffTheColumnsTexts of its height from every one of the
// texts given standing over or under it in its column (across its line they overlap it); none
// where it stands so already or no slide does.
std::optional<double> ShiftOffTheColumnsTexts(const Label& name, const std::vector<Quad>& texts);

// The label moved the least distance along its line that clears the texts placed (a text of the
// plan's rows between its neighbours). Where its line has no room, a dimension's text stands
// over or under its line (a text of the plan's rows, with no place between its neighbours, first
// goes along past them: standing off its line would add a leader; a text of a skeleton detail's
// row by a cage small for it stays on its line), a lone text steps off its line by little more
// than its height (a label of a bar's piece, that finds no room there either, a step off its line
// and along it, else along past the piece's end; a name written down a line, further from its
// line by no more than its clearance, never further off it than its characters are high); a
// callout goes along the piece of its bar its leader stands on, or on to the next pieces of that
// bar, or stays. Whether it moved.
bool MakeWay(const LabelPlacer& placer, Label& label);

// A label on a text or a line makes way; where no place keeps it clear of the lines too, it
// stands at least off the texts (a text by a line still reads, two texts on each other do not).
void MakeWayOrClearTexts(const LabelPlacer& placer, Label& label);

// The point of a piece nearest to a point.
AcGePoint3d NearestOn(const Segment& s, const AcGePoint3d& p);

// How far a point stands from a piece.
double DistanceTo(const AcGePoint3d& p, const Segment& s);

// Whether two pieces cross (or touch) each other.
bool PiecesCross(const Segment& p, const Segment& q);

// A bar mark that made way out of its cage, among the rows of dimensions over or under it, reads
// as one of their numbers and no longer by its bar, as does one beside a dimension's text on its
// line: it goes back where it was drawn and makes way within the cage's height instead, clear of
// the dimensions' texts on their lines; one gone out past the cage's ends comes back where a
// place in the cage is clear of the lines too, as does a plate bar's mark on the line of a row's
// texts. Then the marks left in their cages make way along their bars.
void BringMarksBackIntoTheirCages(
    std::vector<Label>& labels, ItemPlacers& placers, const std::vector<Segment>& bars, bool onSheets);

// The bar marks of a cage small for them (1:100, 1:150) crowd its V's, more marks than places:
// set one at a time, the last found none ("N13" on "N14", "N14" among the row under the cage).
// Once the items stand on their sheets the marks drawn among its bars choose their places
// together instead, each by the piece of its bar near where it stood, weighed against the texts,
// the lines and where the others stand; a new place never by a dimension's or an annotation's
// line, by a bar or weld the mark stood clear of, closer to another mark than a third of their
// height or read with one on its line. The marks by the ends and those of the plate bars, under
// or over the cage, stay where they are and are stood clear of.
void PlaceACrowdedCagesMarksTogether(
    std::vector<Label>& labels, ItemPlacers& placers, const std::vector<Segment>& bars);

// The straight pieces of a line or a polyline (its arcs by chords); none for another entity.
void AddLinePieces(const AcDbEntity* e, std::vector<Segment>& out);

// The entities of the elevation and the plan, whose centre lines the labels keep off.
std::set<AcDbObjectId> ViewIds(const std::vector<DrawnItems::Item>& items);

// The entities of the plan.
std::set<AcDbObjectId> PlanIds(const std::vector<DrawnItems::Item>& items);

// What the labels must not lie across: the bars, centre lines and welds of the bar details and
// skeleton details, the break symbols of the bar details drawn shortened, the elevation's and
// plan's centre lines (their marks stand among the bars of their cages by drawing) and the plan's
// outline with the skew ends' reference lines (an end's angle stood on them). A break
// symbol keeps its size on the sheet while the bar it breaks is drawn shorter at a coarser
// scale: at 1:100 a length written at the bar's middle stood across it ("1010~1250").
// Each piece with the entity it was drawn by, so that it is kept clear of in that item's labels,
// and how close a text may stand along it: a bar detail's bar keeps its lengths off by the gap
// they are written at (a length stepped across its piece stood with its characters on it), to
// rounding; a text may touch any other line along it.
struct DrawnPiece {
    AcDbObjectId id;
    Segment piece;
    double alongGap;
    // A piece of a bar (not a weld, a break mark or a centre line).
    bool bar = false;
};

std::vector<DrawnPiece> DrawnLines(const std::vector<DrawnItems::Item>& items, const AcDbObjectId (&welds)[3]);

// Each callout goes out along its leader no further than keeps the leader short of the next bar
// on its way: a leader run across a bar reads as that bar's.
void LeadersShortOfTheBars(std::vector<Label>& labels, const std::vector<DrawnPiece>& drawn, const ItemPlacers& placers);

// The entities of the bar details and skeleton details.
std::set<AcDbObjectId> DetailIds(const std::vector<DrawnItems::Item>& items);

// The points a dimension measures and a point of its line.
struct MeasuredPoints {
    AcGePoint3d a;
    AcGePoint3d b;
    AcGePoint3d onLine;
};

// The points of an aligned or rotated dimension; none for one of another kind or that does not
// open.
std::optional<MeasuredPoints> PointsOf(AcDbObjectId id);

// Whether two dimensions' texts of one direction face each other with neither line between
// them, one over the other along their lines (the second level of one row under its line, the
// next row's text over its own): closer across than a text's box, they read as one number
// written on two lines.
bool Facing(const Label& label, const MeasuredPoints& own, const Label& other, const MeasuredPoints& theirs);

// The extension lines of a label's dimension: the lines of its block across the label's line.
// None where the dimension does not open.
std::vector<EndPoints> ExtensionLinesOf(const Label& label);

// The extension lines of a label's dimension where its text stands between its line and the
// points it measures, where they run across the whole of it; none where it stands beyond.
std::vector<EndPoints> ExtensionLinesAcrossTheText(const Label& label);

// Every line of a label's dimension's block. None where the dimension does not open.
std::vector<EndPoints> DimensionLinesOf(const Label& label);

// A dimension's text across one of its extension lines (those by the ends of a piece narrower
// than the text, which the next dimensions of its chain share), standing between its line and
// the points it measures, goes along its line the least way out past them, a third of its height
// clear of them as well as of every text and line, beside the line by its piece's end as a
// narrow piece's text is written. With no such place it stays.
void KeepOffExtensionLines(const LabelPlacer& placer, Label& label);

// A view's dimension text that one of its own extension lines runs into (the line by the end of
// a piece narrower than the text reaching past the dimension line into it: "14.9" with the line
// by the first stirrup through its "9") goes along its line the least way that keeps it a third
// of its height clear of them as well as of every text and line, beside the line as a narrow
// piece's text is written. With no such place it stays.
void KeepOffOwnExtensionLines(const LabelPlacer& placer, Label& label);

// A detail's dimension text facing another with no line between (one over the other along their
// lines, closer across than a text's box) goes along its line, the least way that clears the
// other by its clearance, when its piece is the longer of the two (a short piece's text stays by
// its piece); with no such place it stays.
void KeepOffFacingTexts(const LabelPlacer& placer, Label& label, const std::vector<Label>& labels);

// A test of a label.
using LabelTest = std::function<bool(const Label&)>;

// A dimension's text (one box; the label one of the labels given) turns over to the other side of
// its line, as far from it as it stood, and goes along it from there the least way that clears
// every text and line, its box a clearance inside the points its dimension measures and a box's
// height along from the texts of the other dimensions of its item read the same way (level with
// it between two lines, each text by its own, the two would read as one row). Where that place
// stands on another item or faces one of those texts (one over the other with no line between),
// or there is none, it stays. Whether it moved. ofItsItem tells the texts of its own item.
bool TurnOverItsLine(
    const LabelPlacer& placer, Label& label, const std::vector<Label>& labels, const LabelTest& ofItsItem);

// A dimension's text (the label one of the labels given) turns over together with the rows that
// may turn with it measured from the same point at the same end whose lines stand beyond its own
// and whose texts stand on the same side of their lines (a support's bars' distances from its
// axis, each a row further down: the first turned alone would stand level with the second's
// text), each as TurnOverItsLine sets it, where every one of them finds such a place; else none
// moves. The placer's boxes follow them. Whether they turned. ofItsItem tells the texts of its
// own item, mayTurn the rows that may turn with it.
bool TurnOverItsRows(LabelPlacer& placer, Label& label, std::vector<Label>& labels, const LabelTest& ofItsItem,
    const LabelTest& mayTurn);

// Where the rows cannot turn as TurnOverItsRows turns them for want of room under the last of
// them (a row beyond it whose text stands on the other side of its line already, its line
// closer than the last text hung under its own line and its clearance: at a middle support the
// longest distance's line stood 4.25 under the next one's, 0.46 short), the turning rows' lines
// go out toward their texts, away from that row, by what they lack, and then turn. They go no
// more than a clearance, and no further than keeps every turning row's arrows on its extension
// lines (short of where they start, the dimension's extension-line offset off the points it
// measures); else nothing moves. They stay where they turn and their lines come near no text
// (a label's or any the placer holds) they were clear of before; else the lines and texts go
// back. The placer's boxes and lines follow them; where it does not hold a row's lines nothing
// moves. Whether they turned.
bool TurnOverItsRowsMovedOut(LabelPlacer& placer, Label& label, std::vector<Label>& labels,
    const LabelTest& ofItsItem, const LabelTest& mayTurn);

// The elevation's cage and outline: the pieces of its bars, its concrete and the tops of its
// columns; of its bars alone; and of its concrete alone.
struct Cage {
    std::vector<Segment> lines;
    std::vector<Segment> bars;
    std::vector<Segment> outline;
};

// Every entity of the elevation, open for reading while the visit lasts.
void VisitElevation(const std::vector<DrawnItems::Item>& items, const std::function<void(AcDbObjectId, AcDbEntity*)>& visit);

// The concrete's outline leaves out the title's underline drawn on its layer: over a cap whose
// title stands over a height's line, that line would read as the cap's top.
Cage ReadCage(const std::vector<DrawnItems::Item>& items, double titleHeight);

// How high the elevation's entities over its cap may go: no closer than the sheets' margin to the
// inner border of the sheet it stands on, past it by the room its column has to drop (it drops
// once the labels are placed), or to another item over it there (it keeps the place its sheet
// gives it). Unbounded where it stands on no sheet.
double ElevationCeiling(const std::vector<DrawnItems::Item>& items, const AcGePoint3dArray& sheets, double room);

// An end part's stirrup heights measure across the elevation's cage, where their texts stood on
// its bars: each goes along its line, past the end of its dimension where need be, the least way
// that keeps it clear of the cage and the outline as well as of every text and line; where the
// bars leave it no such place, out past the outline, or else aside from its line out there, or
// else, while the views are drawn apart, past the cap's top with the rows over it moved up to
// make room; else it stays.
void KeepHeightsOffTheCage(std::vector<Label>& labels, ItemPlacers& placers, const Cage& cage,
    const std::vector<AcDbObjectId>& heights, const std::vector<DrawnItems::Item>& roomFrom, double ceiling);

// A skeleton detail's row text still past a neighbour, off its piece, once the trades are done,
// goes over its piece between its neighbours where a place there is clear, else where one is
// with a neighbour pushed aside.
void SetAmongItsNeighbours(ItemPlacers& placers, Label& label);

// The texts of the skeleton details' and the plan's rows read in the order of their pieces:
// moved one by one to clear what they stood on, a row's crowded texts, set in order, passed one
// another ("2X60 X1 30" over the pieces "X1 30 2X60" at 1:100). Each pair of neighbours standing
// the other way round trades places, until the row reads in order.
void PutRowsInOrder(std::vector<Label>& labels, ItemPlacers& placers);

// A stretch of concrete closed round: its corners in order round it.
using Outline = std::vector<AcGePoint3d>;

// The elevation's marked bars, each as its pieces: its polylines on the bar layer; and the cap's
// outline. Its stirrups and side bars' rows, drawn as lines, make the grid every mark of the
// elevation stands on under its mask; they carry circles, not marks. And the lines of its fans
// leading to mark circles (the side bars'), which no mark stands on: found among the lines and
// circles read around the labels. And its concrete, the stretches its marks read in: the cap's
// outline and an L cap's upstand over it, each closed round; and its entities. And the lines of
// the views that hold framed marks (their bars and stirrups, concrete and centre lines), which
// show in the gap between two frames side by side.
struct MarkedBars {
    std::vector<std::vector<Segment>> bars;
    std::vector<Segment> outline;
    std::vector<Segment> fans;
    std::vector<Outline> concrete;
    std::set<AcDbObjectId> ids;
    std::vector<Segment> lines;
};

struct DrawnAround;

MarkedBars ReadMarkedBars(const std::vector<DrawnItems::Item>& items, const Cage& cage, const DrawnAround& drawn,
    const std::set<AcDbObjectId>& framed);

// The framed marks held where they stand as circles' numbers, their middles on bars' sections,
// free the sections' squares for the framed marks' spacing, which they take part in: at 1:100
// the whole abutment's end "N6" on its side bars' sections stood together with "N11".
void FreeMarksOnSections(
    ItemPlacers& placers, const std::vector<Label>& onSections, const std::vector<MarkCircle>& circles);

// Framed marks side by side read apart by their frames, which stand past their characters: once
// every label has its place, each mark too close to another frame to frame makes way along its
// line; so does one with a drawn line of its view running through a gap narrower than two of their
// clearances between it and a frame beside it (a stirrup there reads as a divider in one box),
// keeping its clearance off that line. The pass spaces every other text by its characters: spacing
// the marks by their frames throughout moved other marks and the coarse scales' dimension texts to
// worse places (the wider boxes took the places they had). A mark still together with another once
// each has had its way pushes its neighbour along (or, that neighbour gone its own way since, goes
// its own way): pushed in the first round, "N3" and "N1" of the whole sample went aside from an
// "N8" that then made way itself. The marks on bars' sections (see FreeMarksOnSections) are spaced
// with them, each once as well. Last, a mark of the elevation left standing out of its concrete
// goes back in where a place inside is clear (see BackIntoTheConcrete).
void SpaceFramedMarks(std::vector<Label>& labels, std::vector<Label>& onSections, ItemPlacers& placers,
    const std::set<AcDbObjectId>& framed, const MarkedBars& marked);

// Where a framed mark's frame standing out of the concrete goes back into it: the least shift
// along its line, within least and most, else stepped off its line over or under by half its
// height at a time, no further than a lone text steps off its line, and the least shift along
// there, that sets the frame's middle within one of the outlines, its frame clear of what the
// placer holds (the outline among its lines: the whole frame inside), and the test given accepts
// (a place it refuses is passed by, the next clear one along taken). None where no such place is:
// it stays.
std::optional<AcGeVector3d> BackIntoTheConcrete(const LabelPlacer& clear, const Quad& frame, double least, double most,
    const std::vector<Outline>& concrete, const std::function<bool(const AcGeVector3d&)>& accept, int owner = 0);

// Whether another frame stands between a framed mark's frame and its own bar: reading along it,
// over some of its length, nearer the bar and across their line less than the mark stands from
// it (on the mark's side). The other then reads as the bar's mark and the two as a pair.
bool AnotherMarkBetween(const Quad& frame, const std::vector<Segment>& own, const std::vector<Quad>& others);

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
    const std::set<AcDbObjectId>& details);

// What the labels are told from: the callouts' groups, the texts that stay, the marks that get
// masks, the title height and the section chains whose texts stand in the order of their pieces.
struct LabelSources {
    const std::vector<CGLGZ_CapDraw::LabelGroup>& groups;
    const std::map<AcDbObjectId, size_t>& groupOf;
    const std::set<AcDbObjectId>& cells;
    const std::set<AcDbObjectId>& framed;
    const std::set<AcDbObjectId>& orderedChains;
    double titleHeight = 0.0;
    // Once the views have their places, the entities of the elevation and the plan: their titles
    // keep the room under their underlines too. None while the views are drawn apart.
    const std::set<AcDbObjectId>* roomUnderTitles = nullptr;
};

// The labels read: those that may move, and the framed marks held where they stand on bars'
// sections until the framed marks are spaced.
struct LabelLists {
    std::vector<Label> labels;
    std::vector<Label> onSections;
};

// The labels that may move, in the order they were drawn (a callout once, at its first
// entity); what stays taken in the placers.
LabelLists ReadLabels(const std::vector<AcDbObjectId>& ids, const LabelSources& from, const DrawnAround& drawn,
    ItemPlacers& placers, int& owners);

} // namespace label_spread
