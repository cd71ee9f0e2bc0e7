// Labels that read apart: once the sheets are laid out, a text that covers one written before
// it moves the least distance along its own line (the segment or dimension line it reads
// along) that clears it; a callout moves whole along its leader, whose end follows. Texts keep
// their contents and their owners (a dimension's text stays the dimension's); titles and
// table cells stay where they are.
#include "CGLGZ_CapDraw.h"
#include "ChainText.h"
#include "DimensionText.h"
#include "DrawingConstants.h"
#include "LabelPlacer.h"
#include "MavUtils.h"
#include "ShapePieces.h"

#include "AcDbAlignedDimension.h"
#include "AcDbArc.h"
#include "AcDbBlockReference.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbBlockTableRecordIterator.h"
#include "AcDbCircle.h"
#include "AcDbDatabase.h"
#include "AcDbDimension.h"
#include "AcDbExtents.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbLine.h"
#include "AcDbMText.h"
#include "AcDbPolyline.h"
#include "AcDbRotatedDimension.h"
#include "AcDbSolid.h"
#include "AcDbText.h"
#include "AcGeCurve3d.h"
#include "AcGeLineSeg3d.h"
#include "AcGeMatrix3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

using Quad = LabelPlacer::Quad;

// How far a lone text may go along its line: twice its length and a few label heights.
constexpr double kTextReachLengths = 2.0;
constexpr double kTextReachExtra = 8.0;
// How far a callout may go out along its leader, in leader lengths, and the least leader left.
constexpr double kLeaderReach = 3.0;
constexpr double kShortestLeader = 1.0;
// A title's underlines: the lower one this far under its box, both overhanging it this far.
constexpr double kUnderlineDrop = 2.0;
constexpr double kUnderlineOverhang = 1.0;
// How far a dimension's text may stand off its line, over or under it, when its line has no
// room (a title may stand close over the line), in text heights.
constexpr double kOffLineRise = 4.0;
// How far a title may go up to clear the lines over its view, in title heights.
constexpr double kTitleLift = 4.0;
// How many times the rows of dimensions are gone over for one moved out to clear the next.
constexpr int kRowRounds = 4;
// Dimension lines this close across are on one straight line.
constexpr double kSameLine = 0.01;
// What a row moved out keeps beyond the least clearance, so that it is not measured as short.
constexpr double kRowMargin = 0.05;
// Two labels whose reading directions differ by less than about a degree read the same way.
constexpr double kSameDirection = 0.9998;
// The chords an arc of a detail's bar is read by.
constexpr int kArcChords = 8;
// How many pieces of its bar either way from the one it stands on a callout may go on to.
constexpr int kNextPieces = 2;
// Two pieces whose ends lie this close are joined.
constexpr double kJoined = 1e-6;
// How far a lone text may step off its line when its line has no room, in text heights.
constexpr double kOffLineStep = 2.5;
// How many half heights a bar mark kept in its cage may step across its bar's piece either way.
constexpr int kAcrossSteps = 5;
// How many half heights a bar mark going out beside its small cage's end may step over or under
// where it was drawn.
constexpr int kBesideTheEndSteps = 4;
// How far apart along one line a bar mark and a dimension's text read as two, in text heights.
constexpr double kMarkApart = 2.0;
// A skeleton cage less tall than this many of its texts' heights is small for them (at 1:100 and
// 1:150, not at 1:50).
constexpr double kSmallCage = 8.0;
// The text placement of a dimension whose text stands off its line with a leader back to it.
constexpr int kTextWithLeader = 1;
// A leader's foot this close to a bar's piece stands on it.
constexpr double kOnBar = 0.05;
// A piece that crosses a leader at a smaller angle's sine than this runs along it.
constexpr double kFootAcross = 0.3;
// Two texts of a row whose middles stand this close along it stand in either order.
constexpr double kSamePlaceInRow = 1e-3;

// The box of a single-line or multiline text; none for any other entity.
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

// The box of a text that gets a mask: the mask's frame, which the sheet shows round it. It runs
// from the text's position over the width the mask takes, past the end of the characters (a
// quarter of a unit past "N1" at 2.5), so that marks set a third of their height apart by their
// characters stand half a unit apart frame to frame and read as one box.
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

// The square round a circle, which moves with the number in it.
Quad CircleQuad(const AcDbCircle* c)
{
    const AcGePoint3d o = c->center();
    const double r = c->radius();
    return { AcGePoint3d(o.x - r, o.y - r, 0.0), AcGePoint3d(o.x + r, o.y - r, 0.0), AcGePoint3d(o.x + r, o.y + r, 0.0),
        AcGePoint3d(o.x - r, o.y + r, 0.0) };
}

// The direction a text reads in: along its baseline.
AcGeVector3d ReadingDirection(const Quad& q)
{
    const AcGeVector3d d = q[1] - q[0];
    return d.length() > 1e-9 ? d / d.length() : AcGeVector3d(1.0, 0.0, 0.0);
}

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

double Length(const Quad& q) { return q[0].distanceTo(q[1]); }

std::wstring TextString(const AcDbEntity* e)
{
    if (const AcDbText* t = AcDbText::cast(e))
        return t->textStringConst();
    return {};
}

Label TextLabel(AcDbObjectId id, const Quad& q, std::wstring text)
{
    const double reach = kTextReachLengths * Length(q) + kTextReachExtra;
    return { { id }, {}, {}, { q }, std::move(text), ReadingDirection(q), -reach, reach, false, 0.0, 0, kNoItem, nullptr,
        std::nullopt, false, std::nullopt, {}, std::nullopt, std::nullopt, std::nullopt, {} };
}

// A straight piece of a bar, from a to b.
using Segment = ShapePiece;

bool OnLayer(const AcDbEntity* e, const wchar_t* name)
{
    const std::unique_ptr<ACHAR, decltype(&std::free)> layer(e->layer(), &std::free);
    return layer != nullptr && std::wstring(layer.get()) == name;
}

// The straight pieces of the bars (lines and polylines of the bar layer).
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
    label.least = std::max(label.least, std::min(lo, 0.0));
    label.most = std::min(label.most, std::max(hi, 0.0));
}

// A text written a second time on itself, in the same direction, reads as one; moved, it
// would read as the label of something else. Two equal labels across each other (two bars of
// one mark crossing) are two labels.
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

// A dimension's text that found no room along its line stands out over or under it, a leader
// back to the line showing whose it is.
void MoveOffLine(const Label& label, const AcGeVector3d& by)
{
    AcDbDimension* dimension = nullptr;
    if (acdbOpenObject(dimension, label.dimension, AcDb::kForWrite) != Acad::eOk)
        return;
    dimension->setDimtmove(kTextWithLeader);
    dimension->setTextPosition(dimension->textPosition() + by);
    dimension->close();
}

// Whether a dimension's text stands off its line, a leader back to it, as MoveOffLine leaves
// it; the drawing makes its dimensions with texts that move along their lines without one.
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

// What a dimension's block draws: the boxes of its texts and its lines, each line as its two ends.
struct DimensionBlock {
    std::vector<Quad> texts;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
};

void AddArcChords(const AcDbArc& arc, std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& lines)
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

// A placed callout's leader and shelf, which the texts after it keep clear of.
void OccupyCalloutLines(LabelPlacer& placer, const Label& label)
{
    std::vector<AcDbObjectId> ids = label.moved;
    ids.push_back(label.leader);
    for (const AcDbObjectId& id : ids) {
        AcDbLine* line = nullptr;
        if (id.isNull() || acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk)
            continue;
        placer.OccupyLine(line->startPoint(), line->endPoint(), label.owner);
        line->close();
    }
}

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

// The lone lines of the annotations (cut marks, the leaders of a fan of marks), which the texts
// keep clear of; a line that ends by a label is that label's own, as a cut mark's name stands at
// the end of its stroke.
void OccupyMarkLines(ItemPlacers& placers, const std::vector<std::pair<AcDbObjectId, std::pair<AcGePoint3d, AcGePoint3d>>>& lines,
    std::vector<Label>& labels, int& owners)
{
    for (const auto& [id, line] : lines) {
        const auto& [a, b] = line;
        int owner = 0;
        for (Label& label : labels) {
            if (!label.dimension.isNull() || !label.leader.isNull() || label.item != placers.ItemOf(id))
                continue;
            const bool by = std::any_of(label.boxes.begin(), label.boxes.end(),
                [&](const Quad& box) { return ByBox(box, a) || ByBox(box, b); });
            if (!by)
                continue;
            if (label.owner == 0)
                label.owner = ++owners;
            owner = label.owner;
            break;
        }
        placers.Of(id).OccupyLine(a, b, owner);
    }
}

// The radius lines of a detail's bends: the lines from a bend's centre to its ends, one of them
// with the radius ("R=...") written along it. They are the radius's own, and the other texts of
// the detail keep their clearance from them (a hook's "14" stood on them, written at the bend's
// centre); a detail's other lines (its centre mark's leader) stay with the texts they lead to.
void OccupyRadiusLines(ItemPlacers& placers,
    const std::vector<std::pair<AcDbObjectId, std::pair<AcGePoint3d, AcGePoint3d>>>& lines, std::vector<Label>& labels,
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
            if (label.owner == 0)
                label.owner = ++owners;
            centres.emplace_back(a, label.owner);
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

// A row of dimensions as the eye meets it: its texts and the pieces of its dimension line (the
// lines of its block that run along its texts).
struct DimensionRow {
    std::vector<AcDbObjectId> ids;
    std::vector<Quad> texts;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> line;
    // Every line of its blocks, the extension lines too.
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> strokes;
};

DimensionRow ReadDimensionRow(AcDbObjectId id)
{
    DimensionRow row { { id }, {}, {}, {} };
    AcDbDimension* d = nullptr;
    if (acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk)
        return row;
    DimensionBlock block = ReadDimensionBlock(d);
    row.texts = std::move(block.texts);
    if (!row.texts.empty()) {
        const AcGeVector3d along = ReadingDirection(row.texts.front());
        row.strokes = std::move(block.lines);
        for (const auto& [a, b] : row.strokes) {
            const AcGeVector3d piece = b - a;
            if (piece.length() > 1e-9 && std::fabs(piece.x * along.y - piece.y * along.x) < 1e-6 * piece.length())
                row.line.emplace_back(a, b);
        }
    }
    d->close();
    return row;
}

// Dimensions whose lines run on from one another along one straight line (a chain) are one row.
bool OneChain(const DimensionRow& a, const DimensionRow& b)
{
    if (a.line.empty() || b.line.empty())
        return false;
    const AcGeVector3d along = (a.line.front().second - a.line.front().first).normal();
    const AcGeVector3d other = (b.line.front().second - b.line.front().first).normal();
    const AcGeVector3d normal(-along.y, along.x, 0.0);
    if (std::fabs(along.x * other.y - along.y * other.x) > 1e-6
        || std::fabs((b.line.front().first - a.line.front().first).dotProduct(normal)) > kSameLine)
        return false;
    auto span = [&](const DimensionRow& row) {
        double lo = 1e300, hi = -1e300;
        for (const auto& [p, q] : row.line)
            for (const AcGePoint3d& end : { p, q })
                lo = std::min(lo, end.asVector().dotProduct(along)),
                hi = std::max(hi, end.asVector().dotProduct(along));
        return std::pair(lo, hi);
    };
    const auto [alo, ahi] = span(a);
    const auto [blo, bhi] = span(b);
    return std::max(alo, blo) <= std::min(ahi, bhi) + kSameLine;
}

// The dimensions of one row read again.
DimensionRow ReadChain(const std::vector<AcDbObjectId>& ids)
{
    DimensionRow chain;
    for (const AcDbObjectId& id : ids) {
        const DimensionRow row = ReadDimensionRow(id);
        chain.ids.push_back(id);
        chain.texts.insert(chain.texts.end(), row.texts.begin(), row.texts.end());
        chain.line.insert(chain.line.end(), row.line.begin(), row.line.end());
        chain.strokes.insert(chain.strokes.end(), row.strokes.begin(), row.strokes.end());
    }
    return chain;
}

// The rows of the dimensions: each dimension's own, joined into chains.
std::vector<DimensionRow> ReadRows(const std::vector<AcDbObjectId>& ids)
{
    std::vector<DimensionRow> rows;
    for (const AcDbObjectId& id : ids) {
        DimensionRow row = ReadDimensionRow(id);
        for (auto it = rows.begin(); it != rows.end();) {
            if (!OneChain(*it, row)) {
                ++it;
                continue;
            }
            row.ids.insert(row.ids.end(), it->ids.begin(), it->ids.end());
            row.texts.insert(row.texts.end(), it->texts.begin(), it->texts.end());
            row.line.insert(row.line.end(), it->line.begin(), it->line.end());
            row.strokes.insert(row.strokes.end(), it->strokes.begin(), it->strokes.end());
            it = rows.erase(it);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// How far the line of `outer` must go out for the texts of `inner` under it to keep their
// clearance: the texts stand between their own line and the outer row's, which runs along over
// them. Zero when it is clear or is no row beyond them.
double RowClearance(const DimensionRow& inner, const DimensionRow& outer, AcGeVector3d& out)
{
    if (inner.line.empty() || outer.line.empty())
        return 0.0;
    const AcGeVector3d along = ReadingDirection(inner.texts.front());
    const AcGeVector3d normal(-along.y, along.x, 0.0);
    const AcGeVector3d outerAlong = (outer.line.front().second - outer.line.front().first).normal();
    if (std::fabs(outerAlong.x * along.y - outerAlong.y * along.x) > 1e-6)
        return 0.0;
    const double own = inner.line.front().first.asVector().dotProduct(normal);
    const double beyond = outer.line.front().first.asVector().dotProduct(normal);
    double needed = 0.0;
    for (const Quad& text : inner.texts) {
        const double middle = LabelPlacer::Middle(text).asVector().dotProduct(normal);
        // The outer row stands on the texts' side of their line, further out than their middle.
        const double side = middle > own ? 1.0 : -1.0;
        if ((beyond - middle) * side <= 0.0 || (beyond - own) * side <= 0.0)
            continue;
        double lo = 1e300, hi = -1e300, far = -1e300;
        for (const AcGePoint3d& c : text) {
            const double u = c.asVector().dotProduct(along);
            lo = std::min(lo, u), hi = std::max(hi, u);
            far = std::max(far, c.asVector().dotProduct(normal) * side);
        }
        const bool over = std::any_of(outer.line.begin(), outer.line.end(), [&](const auto& piece) {
            const double u0 = piece.first.asVector().dotProduct(along), u1 = piece.second.asVector().dotProduct(along);
            return std::max(u0, u1) > lo && std::min(u0, u1) < hi;
        });
        const double clearance = LabelPlacer::Clearance(text) + kRowMargin;
        if (over && far + clearance - beyond * side > needed) {
            needed = far + clearance - beyond * side;
            out = normal * side;
        }
    }
    return needed;
}

// A dimension's line moved, its text with it.
void MoveDimensionLine(AcDbObjectId id, const AcGeVector3d& by)
{
    AcDbDimension* d = nullptr;
    if (acdbOpenObject(d, id, AcDb::kForWrite) != Acad::eOk)
        return;
    if (AcDbRotatedDimension* rotated = AcDbRotatedDimension::cast(d))
        rotated->setDimLinePoint(rotated->dimLinePoint() + by);
    else if (AcDbAlignedDimension* aligned = AcDbAlignedDimension::cast(d))
        aligned->setDimLinePoint(aligned->dimLinePoint() + by);
    if (!d->isUsingDefaultTextPosition())
        d->setTextPosition(d->textPosition() + by);
    d->close();
}

// An outer row's dimension lines moved out, their texts with them.
void MoveDimensionLine(const std::vector<AcDbObjectId>& ids, const AcGeVector3d& by)
{
    for (const AcDbObjectId& id : ids)
        MoveDimensionLine(id, by);
}

// How crowded a row stands: the texts (the lone texts and every other row's) its lines come
// within their clearance of, and its own texts that come on another text or another row's line.
int TextsCrowded(const DimensionRow& row, const std::vector<Quad>& lone, const std::vector<DimensionRow>& rows)
{
    LabelPlacer line;
    for (const auto& [a, b] : row.strokes)
        line.OccupyLine(a, b, 0);
    LabelPlacer others;
    for (const Quad& text : lone)
        others.Occupy(text);
    for (const DimensionRow& other : rows)
        if (other.ids != row.ids) {
            for (const Quad& text : other.texts)
                others.Occupy(text);
            for (const auto& [a, b] : other.line)
                others.OccupyLine(a, b, 0);
        }
    int crowded = 0;
    for (const Quad& text : lone)
        crowded += line.NearLine({ text }, 0) ? 1 : 0;
    for (const DimensionRow& other : rows)
        if (other.ids != row.ids)
            for (const Quad& text : other.texts)
                crowded += line.NearLine({ text }, 0) ? 1 : 0;
    for (const Quad& text : row.texts)
        crowded += others.Covers({ text }) || others.NearLine({ text }, 0) ? 1 : 0;
    return crowded;
}

// Rows of dimensions stacked over one another keep the texts of each clear of the next row's
// line: a row whose line runs along through or close over the texts of the row inside it moves
// out, and the rows beyond it after it; a row that would come on more texts out there stays.
void ClearDimensionRows(const std::vector<AcDbObjectId>& ids)
{
    std::vector<AcDbObjectId> dimensions;
    std::vector<Quad> lone;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (AcDbRotatedDimension::cast(e) != nullptr || AcDbAlignedDimension::cast(e) != nullptr)
            dimensions.push_back(id);
        if (const auto q = TextQuad(e))
            lone.push_back(*q);
        e->close();
    }
    std::vector<DimensionRow> rows = ReadRows(dimensions);
    for (int round = 0; round < kRowRounds; ++round) {
        bool moved = false;
        for (const DimensionRow& inner : rows)
            for (DimensionRow& outer : rows) {
                AcGeVector3d out;
                const double needed = &inner == &outer ? 0.0 : RowClearance(inner, outer, out);
                if (needed <= 1e-9)
                    continue;
                const int before = TextsCrowded(outer, lone, rows);
                MoveDimensionLine(outer.ids, out * needed);
                const DimensionRow after = ReadChain(outer.ids);
                if (TextsCrowded(after, lone, rows) > before) {
                    MoveDimensionLine(outer.ids, out * -needed);
                    continue;
                }
                outer = after;
                moved = true;
            }
        if (!moved)
            break;
    }
}

// Where the number of a mark stands: a circle's centre, the circle's radius.
struct MarkCircle {
    AcGePoint3d centre;
    double radius;
};

// Whether a text stands in a circle as its number: its middle by the circle's centre.
bool NumberOf(const Quad& q, const MarkCircle& c)
{
    return LabelPlacer::Middle(q).distanceTo(c.centre) < c.radius / 2.0;
}

// A number in its circle keeps both where the view put them.
bool InCircle(const Quad& q, const std::vector<MarkCircle>& circles)
{
    return std::any_of(circles.begin(), circles.end(), [&](const MarkCircle& c) { return NumberOf(q, c); });
}

// The square round a circle, which no label stands on.
Quad CircleSquare(const MarkCircle& c)
{
    return { c.centre + AcGeVector3d(-c.radius, -c.radius, 0.0), c.centre + AcGeVector3d(c.radius, -c.radius, 0.0),
        c.centre + AcGeVector3d(c.radius, c.radius, 0.0), c.centre + AcGeVector3d(-c.radius, c.radius, 0.0) };
}

// A title: style "BT" at the title height.
bool IsTitle(const AcDbEntity* e, double titleHeight)
{
    const AcDbText* text = AcDbText::cast(e);
    return text != nullptr && StyleName(text->textStyle()) == L"BT" && std::fabs(text->height() - titleHeight) < 1e-6;
}

// A title keeps its underlines, a table cell ("YB") its cell.
bool IsFixedText(const AcDbEntity* e, double titleHeight)
{
    const AcDbText* text = AcDbText::cast(e);
    return text != nullptr && (StyleName(text->textStyle()) == L"YB" || IsTitle(e, titleHeight));
}

// What a level title covers: its box, and its two underlines under it, overhanging its ends.
Quad TitleFootprint(const Quad& q)
{
    Quad f = q;
    f[0] += AcGeVector3d(-kUnderlineOverhang, -kUnderlineDrop, 0.0);
    f[1] += AcGeVector3d(kUnderlineOverhang, -kUnderlineDrop, 0.0);
    f[2] += AcGeVector3d(kUnderlineOverhang, 0.0, 0.0);
    f[3] += AcGeVector3d(-kUnderlineOverhang, 0.0, 0.0);
    return f;
}

// A title with what was drawn with it: its two underlines and the scale after them.
std::vector<AcDbObjectId> TitleGroup(const std::vector<AcDbObjectId>& ids, size_t at)
{
    std::vector<AcDbObjectId> group { ids[at] };
    for (size_t k = at + 1; k < ids.size() && k <= at + 3; ++k) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[k], AcDb::kForRead) != Acad::eOk)
            break;
        const bool part = k < at + 3
            ? AcDbLine::cast(e) != nullptr
            : AcDbText::cast(e) != nullptr && StyleName(AcDbText::cast(e)->textStyle()) == L"BT";
        e->close();
        if (!part)
            break;
        group.push_back(ids[k]);
    }
    return group;
}

// A title that a dimension's line or an annotation's line (a cut mark) runs through or close by
// goes up, with its underlines and its scale, the least way that clears the lines and the texts
// there (those of its own item, where the items are told apart), out to a few title heights, or
// else aside; its view stays under it.
void LiftTitles(const std::vector<AcDbObjectId>& ids, double titleHeight, ItemPlacers placers)
{
    std::vector<std::pair<size_t, Quad>> titles;
    for (size_t i = 0; i < ids.size(); ++i) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto q = TextQuad(e)) {
            if (IsTitle(e, titleHeight))
                titles.emplace_back(i, *q);
            else
                placers.Of(ids[i]).Occupy(*q);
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
    for (const auto& [at, quad] : titles) {
        const std::vector<AcDbObjectId> group = TitleGroup(ids, at);
        LabelPlacer& placer = placers.Of(ids[at]);
        std::vector<Quad> boxes { TitleFootprint(quad) };
        for (size_t k = 1; k < group.size(); ++k) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, group[k], AcDb::kForRead) != Acad::eOk)
                continue;
            if (const auto q = TextQuad(e))
                boxes.push_back(*q);
            e->close();
        }
        for (const Quad& box : boxes)
            placer.Vacate(box);
        if (placer.NearLine(boxes, 0)) {
            const double height = quad[0].distanceTo(quad[3]);
            // A line standing higher than the lift reaches (a dimension's extension line up
            // past the title) is cleared aside instead, as little, the title still over its view.
            const AcGeVector3d up(0.0, 1.0, 0.0), aside(1.0, 0.0, 0.0);
            std::optional<AcGeVector3d> by;
            if (const auto lift = placer.FreeShift(boxes, up, 0.0, kTitleLift * height, 0))
                by = up * *lift;
            else if (const auto step = placer.FreeShift(boxes, aside, -kTitleLift * height, kTitleLift * height, 0))
                by = aside * *step;
            if (by) {
                for (const AcDbObjectId& id : group)
                    Translate(id, *by);
                for (Quad& box : boxes)
                    box = LabelPlacer::Shifted(box, *by);
            }
        }
        for (const Quad& box : boxes)
            placer.Occupy(box);
    }
}

// A group without a leader (a name written character by character down a line) moves whole
// along its column, by up to its own length either way, and no further than keeps it beside
// its line.
void AlongColumn(Label& label, AcDbObjectId lineId)
{
    if (label.boxes.size() < 2)
        return;
    const AcGeVector3d along = LabelPlacer::Middle(label.boxes.back()) - LabelPlacer::Middle(label.boxes.front());
    const double length = along.length();
    if (length < 1e-9)
        return;
    label.direction = along / length;
    label.least = -length;
    label.most = length;
    AcDbLine* line = nullptr;
    if (lineId.isNull() || acdbOpenObject(line, lineId, AcDb::kForRead) != Acad::eOk)
        return;
    const double u0 = line->startPoint().asVector().dotProduct(label.direction);
    const double u1 = line->endPoint().asVector().dotProduct(label.direction);
    line->close();
    double lo = 1e300, hi = -1e300;
    for (const Quad& box : label.boxes)
        for (const AcGePoint3d& corner : box)
            lo = std::min(lo, corner.asVector().dotProduct(label.direction)),
            hi = std::max(hi, corner.asVector().dotProduct(label.direction));
    label.least = std::max(label.least, std::min(std::min(u0, u1) - lo, 0.0));
    label.most = std::min(label.most, std::max(std::max(u0, u1) - hi, 0.0));
}

// The pieces joined end to end to a piece, up to kNextPieces from it either way.
std::vector<Segment> NextPieces(const Segment& piece, const std::vector<Segment>& segments)
{
    std::vector<Segment> found { piece };
    std::vector<AcGePoint3d> ends { piece.a, piece.b };
    for (int step = 0; step < kNextPieces; ++step) {
        std::vector<AcGePoint3d> further;
        for (const Segment& s : segments) {
            const bool known = std::any_of(found.begin(), found.end(), [&](const Segment& f) {
                return f.a.distanceTo(s.a) < kJoined && f.b.distanceTo(s.b) < kJoined;
            });
            if (known)
                continue;
            for (const AcGePoint3d& end : ends)
                if (s.a.distanceTo(end) < kJoined || s.b.distanceTo(end) < kJoined) {
                    found.push_back(s);
                    further.push_back(s.a.distanceTo(end) < kJoined ? s.b : s.a);
                    break;
                }
        }
        ends = further;
    }
    found.erase(found.begin());
    return found;
}

// The piece of a bar a callout's leader stands on, across the leader (a leader running along
// its piece cannot take the callout off the piece's line): the whole callout may go along it as
// far as the piece reaches.
void FootAlongBar(Label& label, const std::vector<Segment>& segments)
{
    AcDbLine* leader = nullptr;
    if (label.leader.isNull() || acdbOpenObject(leader, label.leader, AcDb::kForRead) != Acad::eOk)
        return;
    const AcGePoint3d foot = leader->startPoint();
    const AcGeVector3d rising = leader->endPoint() - foot;
    leader->close();
    if (rising.length() < 1e-9)
        return;
    double across = kFootAcross;
    for (const Segment& s : segments) {
        const AcGeVector3d along = s.b - s.a;
        const double length = along.length();
        if (length < 1e-9)
            continue;
        const AcGeVector3d d = along / length;
        const double t = (foot - s.a).dotProduct(d);
        const double sine = std::fabs(d.x * rising.y - d.y * rising.x) / rising.length();
        if (t < 0.0 || t > length || (s.a + d * t).distanceTo(foot) > kOnBar || sine <= across)
            continue;
        across = sine;
        label.foot = Slide { d, -t, length - t };
        label.nextPieces = NextPieces(s, segments);
    }
}

// A callout moves whole along its leader, out to a few leader lengths or back to a short one.
Label CalloutLabel(const AcDbObjectIdArray& ids, AcDbObjectId leaderId, AcDbObjectId lineId)
{
    Label label;
    label.leader = leaderId;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        label.moved.push_back(id);
        if (const auto q = TextQuad(e))
            label.boxes.push_back(*q);
        else if (const AcDbCircle* c = AcDbCircle::cast(e))
            label.boxes.push_back(CircleQuad(c));
        e->close();
    }
    if (leaderId.isNull()) {
        AlongColumn(label, lineId);
        return label;
    }
    AcDbLine* leader = nullptr;
    if (acdbOpenObject(leader, leaderId, AcDb::kForRead) == Acad::eOk) {
        const AcGeVector3d along = leader->endPoint() - leader->startPoint();
        leader->close();
        const double length = along.length();
        if (length > kShortestLeader) {
            label.direction = along / length;
            label.least = kShortestLeader - length;
            label.most = kLeaderReach * length;
        }
    }
    return label;
}

// The boxes each item's labels keep off: those of the other items as they stand on the sheets.
std::map<int, std::vector<SheetSpace::Box>> OtherItems(const std::vector<DrawnItems::Item>& items)
{
    std::vector<std::optional<SheetSpace::Box>> boxes;
    for (const DrawnItems::Item& item : items) {
        SheetSpace::Box box;
        boxes.push_back(CGLGZ_CapDraw::ExtentsOf(item.ids, box) ? std::optional(box) : std::nullopt);
    }
    std::map<int, std::vector<SheetSpace::Box>> others;
    for (size_t k = 0; k < boxes.size(); ++k) {
        std::vector<SheetSpace::Box>& own = others[static_cast<int>(k)];
        for (size_t j = 0; j < boxes.size(); ++j)
            if (j != k && boxes[j])
                own.push_back(*boxes[j]);
    }
    return others;
}

void KeepOffOtherItems(std::vector<Label>& labels, const ItemPlacers& itemOf,
    const std::map<int, std::vector<SheetSpace::Box>>& others)
{
    for (Label& label : labels) {
        const AcDbObjectId id = !label.dimension.isNull() ? label.dimension
            : !label.moved.empty()                         ? label.moved.front()
                                                           : label.leader;
        if (const auto it = others.find(itemOf.ItemOf(id)); it != others.end())
            label.others = &it->second;
    }
}

// The range of shifts along the unit direction, within least and most, that keep the label's
// boxes off the other items' boxes it does not already stand on.
std::pair<double, double> OffOtherItems(const Label& label, const AcGeVector3d& direction, double least, double most)
{
    if (label.others == nullptr || label.boxes.empty())
        return { least, most };
    const AcGePoint3d& first = label.boxes.front()[0];
    SheetSpace::Box own { first.x, first.y, first.x, first.y };
    for (const Quad& box : label.boxes)
        for (const AcGePoint3d& corner : box)
            own = own.Joined({ corner.x, corner.y, corner.x, corner.y });
    // The shifts along one axis over which the label's extent [a0, a1] meets [b0, b1].
    auto meeting = [](double a0, double a1, double b0, double b1, double d) -> std::pair<double, double> {
        if (std::abs(d) < 1e-9)
            return a1 > b0 && a0 < b1 ? std::pair(-HUGE_VAL, HUGE_VAL) : std::pair(HUGE_VAL, -HUGE_VAL);
        const double p = (b0 - a1) / d, q = (b1 - a0) / d;
        return { std::min(p, q), std::max(p, q) };
    };
    for (const SheetSpace::Box& other : *label.others) {
        const auto [x0, x1] = meeting(own.x0, own.x1, other.x0, other.x1, direction.x);
        const auto [y0, y1] = meeting(own.y0, own.y1, other.y0, other.y1, direction.y);
        const double from = std::max(x0, y0), to = std::min(x1, y1);
        if (from >= to || (from < 0.0 && to > 0.0))
            continue;
        if (from >= 0.0)
            most = std::min(most, from);
        else
            least = std::max(least, to);
    }
    return { std::min(least, 0.0), std::max(most, 0.0) };
}

// A bar's number mark: "N" and the bar's number.
bool IsBarMark(const std::wstring& text) { return text.size() > 1 && text[0] == L'N' && std::iswdigit(text[1]); }

bool IsSkeletonDetail(const DrawnItems::Item& item)
{
    return std::wstring(item.name.GetString()).rfind(L"骨架大样", 0) == 0;
}

// The extents of a label's boxes.
SheetSpace::Box ExtentsOf(const std::vector<Quad>& boxes)
{
    const AcGePoint3d& first = boxes.front()[0];
    SheetSpace::Box extents { first.x, first.y, first.x, first.y };
    for (const Quad& box : boxes)
        for (const AcGePoint3d& corner : box)
            extents = extents.Joined({ corner.x, corner.y, corner.x, corner.y });
    return extents;
}

// The extents of each skeleton detail's bars, by the detail's item.
std::map<int, SheetSpace::Box> CageExtents(const std::vector<DrawnItems::Item>& items)
{
    std::map<int, SheetSpace::Box> bars;
    for (size_t k = 0; k < items.size(); ++k)
        for (const AcDbObjectId& id : items[k].ids) {
            AcDbEntity* e = nullptr;
            if (!IsSkeletonDetail(items[k]) || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
                continue;
            std::vector<Segment> pieces;
            AddBarSegments(e, pieces);
            e->close();
            for (const Segment& s : pieces) {
                const SheetSpace::Box piece { std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x),
                    std::max(s.a.y, s.b.y) };
                const auto [it, added] = bars.emplace(static_cast<int>(k), piece);
                if (!added)
                    it->second = it->second.Joined(piece);
            }
        }
    return bars;
}

// Whether a cage is small for a label's texts: less tall than kSmallCage of their heights.
bool SmallFor(const SheetSpace::Box& cage, const Label& label)
{
    const Quad& q = label.boxes.front();
    return cage.Height() < kSmallCage * q[0].distanceTo(q[3]);
}

// The room of a bar mark written past the ends of a cage small for it: beside the cage, no further
// past its ends than the mark's own width, nor over or under it further than its height and
// clearance. Further out it reads by no bar (at 1:100 "N18" stood out a few widths beside the
// cage's end).
SheetSpace::Box ByTheEnds(const Label& label)
{
    const Quad& q = label.boxes.front();
    const double width = Length(q);
    const double beside = q[0].distanceTo(q[3]) + LabelPlacer::Clearance(q);
    const SheetSpace::Box& cage = *label.pastCage;
    return { cage.x0 - width, cage.y0 - beside, cage.x1 + width, cage.y1 + beside };
}

// Whether a bar mark written past the ends of a cage small for it stands further from them than
// its room there reaches.
bool PastTheEndsOfASmallCage(const Label& label)
{
    if (!SmallFor(*label.pastCage, label))
        return false;
    const SheetSpace::Box own = ExtentsOf(label.boxes), room = ByTheEnds(label);
    return own.x0 < room.x0 - kSameLine || own.y0 < room.y0 - kSameLine || own.x1 > room.x1 + kSameLine
        || own.y1 > room.y1 + kSameLine;
}

// The bar marks drawn among the bars of a skeleton detail (their middle within its cage): the
// cage's extents and where each mark was drawn. The texts of the detail's rows of dimensions
// standing wholly over or under a cage small for them learn its extents too.
void NoteMarksInTheirCages(std::vector<Label>& labels, const std::vector<DrawnItems::Item>& items)
{
    const ItemPlacers itemOf(items);
    const std::map<int, SheetSpace::Box> bars = CageExtents(items);
    for (Label& label : labels) {
        if (label.dimension.isNull() || label.boxes.empty())
            continue;
        const auto cage = bars.find(itemOf.ItemOf(label.dimension));
        const SheetSpace::Box own = ExtentsOf(label.boxes);
        if (cage != bars.end() && cage->second.Height() < kSmallCage * own.Height()
            && (own.y0 >= cage->second.y1 || own.y1 <= cage->second.y0))
            label.rowsCage = cage->second;
    }
    for (Label& label : labels) {
        if (!IsBarMark(label.text) || label.moved.empty() || label.boxes.empty())
            continue;
        const auto cage = bars.find(itemOf.ItemOf(label.moved.front()));
        const Quad& q = label.boxes.front();
        const AcGePoint3d middle = LabelPlacer::Middle(q);
        // A mark written under the bottom bar or over the top one (a plate bar's) is the cage's as
        // much as one written between its bars: it stands among the rows' texts there.
        const double beside = q[0].distanceTo(q[3]) + LabelPlacer::Clearance(q);
        // Past the ends, only a mark written at the cage's level is the cage's: one under or over
        // it there (by a sloping end's bar) brought into the room by the ends went further out,
        // that room reaching past the sloping end's corner (at 1:150 "N5" and "N17").
        if (cage == bars.end() || middle.y < cage->second.y0 - beside || middle.y > cage->second.y1 + beside)
            continue;
        if (middle.x < cage->second.x0 || middle.x > cage->second.x1) {
            label.pastCage = cage->second;
            continue;
        }
        label.cage = cage->second;
        label.drawn = label.boxes;
    }
}

// The range of shifts along the unit direction, within least and most, that keep a bar mark's
// boxes within its room.
std::pair<double, double> WithinRoom(const Label& label, const AcGeVector3d& direction, double least, double most)
{
    if (!label.room || label.boxes.empty())
        return { least, most };
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const SheetSpace::Box& room = *label.room;
    auto limit = [&](double lo, double hi, double roomLo, double roomHi, double d) {
        if (std::abs(d) < 1e-9) {
            // Across the room's bounds no shift along this way brings it within them.
            if (lo < roomLo - kSameLine || hi > roomHi + kSameLine)
                least = HUGE_VAL, most = -HUGE_VAL;
            return;
        }
        const double p = (roomLo - lo) / d, q = (roomHi - hi) / d;
        least = std::max(least, std::min(p, q));
        most = std::min(most, std::max(p, q));
    };
    limit(own.x0, own.x1, room.x0, room.x1, direction.x);
    limit(own.y0, own.y1, room.y0, room.y1, direction.y);
    return { least, most };
}

// The middle of a label's boxes along x.
double MiddleAlongX(const Label& label)
{
    const SheetSpace::Box box = ExtentsOf(label.boxes);
    return (box.x0 + box.x1) / 2.0;
}

// The range of shifts along the unit direction, within least and most, that keep a text of the
// plan's rows between its neighbours in the row: its middle goes no further than theirs, so that
// the row reads in the order of its pieces whichever of its texts moves. Moved one by one to
// clear what they stood on, the end chains' texts passed one another (the plan's "19X10" past
// "6.6" at 1:100 and 1:150, "10" past "10"), and traded back afterwards they stood off their
// pieces or on a line. A text already past a neighbour goes no further past it. (A skeleton
// detail's rows keep their moves as they were: held between their neighbours, their texts left
// the bar marks among the rows fewer places at 1:150.)
std::pair<double, double> BetweenItsNeighbours(const Label& label, const AcGeVector3d& direction, double least, double most)
{
    if (std::abs(direction.x) < 1e-9 || label.boxes.empty() || !label.keptInOrder)
        return { least, most };
    const double middle = MiddleAlongX(label);
    const double low = label.before != nullptr ? std::min(middle, MiddleAlongX(*label.before)) : -HUGE_VAL;
    const double high = label.after != nullptr ? std::max(middle, MiddleAlongX(*label.after)) : HUGE_VAL;
    const double p = (low - middle) / direction.x, q = (high - middle) / direction.x;
    return { std::max(least, std::min(p, q)), std::min(most, std::max(p, q)) };
}

// The room a label has along the unit direction: off the other items, a bar mark within its
// cage, a text of the plan's rows between its neighbours (unless it goes past them).
std::pair<double, double> Room(
    const Label& label, const AcGeVector3d& direction, double least, double most, bool betweenNeighbours = true)
{
    const auto [low, high] = OffOtherItems(label, direction, least, most);
    const auto [within, withinHigh] = WithinRoom(label, direction, low, high);
    if (!betweenNeighbours)
        return { within, withinHigh };
    return BetweenItsNeighbours(label, direction, within, withinHigh);
}

// Whether an item's dimensions are rows a checker reads in the order of their pieces: a
// skeleton detail's and the plan's.
bool HasRowsInOrder(const DrawnItems::Item& item)
{
    const std::wstring name = item.name.GetString();
    return name.rfind(L"骨架大样", 0) == 0 || name.rfind(L"平面", 0) == 0;
}

// Each text of the skeleton details' and the plan's rows of dimensions (those along x on one
// line) learns its neighbours in the row, in the order of their pieces.
void FindRowNeighbours(std::vector<Label>& labels, const std::vector<DrawnItems::Item>& items)
{
    std::map<AcDbObjectId, size_t> itemOf;
    for (size_t k = 0; k < items.size(); ++k)
        if (HasRowsInOrder(items[k]))
            for (const AcDbObjectId& id : items[k].ids)
                itemOf.emplace(id, k);
    std::map<std::pair<size_t, long long>, std::vector<std::pair<double, Label*>>> rows;
    for (Label& label : labels) {
        const auto it = itemOf.find(label.dimension);
        ChainText t;
        if (label.dimension.isNull() || label.boxes.empty() || it == itemOf.end() || !ReadChainText(label.dimension, t))
            continue;
        rows[{ it->second, std::llround(t.line / kSameLine) }].emplace_back(t.from, &label);
    }
    for (auto& [key, row] : rows) {
        std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const bool plan = std::wstring(items[key.first].name.GetString()).rfind(L"平面", 0) == 0;
        for (size_t i = 0; i < row.size(); ++i) {
            row[i].second->before = i > 0 ? row[i - 1].second : nullptr;
            row[i].second->after = i + 1 < row.size() ? row[i + 1].second : nullptr;
            row[i].second->keptInOrder = plan;
        }
    }
}

void Shift(Label& label, const AcGeVector3d& by)
{
    for (Quad& box : label.boxes)
        box = LabelPlacer::Shifted(box, by);
}

// A label moved by a shift, where there is one; whether it moved.
bool MoveBy(Label& label, const std::optional<AcGeVector3d>& by)
{
    if (by) {
        Move(label, *by);
        Shift(label, *by);
    }
    return by.has_value();
}

// The label moved the least distance along its line within its room (a text of the plan's rows
// between its neighbours, or past them) that clears the texts placed, if any does.
bool SlideWithinItsRoom(const LabelPlacer& placer, Label& label, bool betweenNeighbours = true)
{
    const auto [least, most] = Room(label, label.direction, label.least, label.most, betweenNeighbours);
    const auto shift
        = placer.FreeShift(label.boxes, label.direction, least, most, label.owner, !label.clearAlongDrawnLines);
    if (shift) {
        Move(label, label.direction * *shift);
        Shift(label, label.direction * *shift);
    }
    return shift.has_value();
}

// The label moved the least distance along its line that clears the texts placed, if any does;
// a text of the plan's rows between its neighbours where it finds such a place there, else past
// them (left on a text or line it would read worse than out of order).
bool SlideAlong(const LabelPlacer& placer, Label& label)
{
    return SlideWithinItsRoom(placer, label) || (label.keptInOrder && SlideWithinItsRoom(placer, label, false));
}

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

// A view's dimension text by a centre line it cannot slide along clear of steps out from its
// own line, away from it, by up to a third of its box: that far off it still reads as its
// dimension's. Whether it did.
bool StepOutFromItsLine(const LabelPlacer& placer, Label& label)
{
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d up = (q[3] - q[0]) / height;
    const auto [low, high] = OffOtherItems(label, up, 0.0, height / 3.0);
    const auto step = placer.FreeShift(label.boxes, up, low, high, label.owner, false);
    if (step) {
        Move(label, up * *step);
        Shift(label, up * *step);
    }
    return step.has_value();
}

// A lone text steps off its line, over or under it within its room and no further than the reach
// either way, the least way that clears the texts placed; whether it found such a place.
bool StepOffItsLine(const LabelPlacer& placer, Label& label, double reach)
{
    const Quad& q = label.boxes.front();
    const AcGeVector3d up = (q[3] - q[0]) / q[0].distanceTo(q[3]);
    const auto [low, high] = Room(label, up, -reach, reach);
    const auto step = placer.FreeShift(label.boxes, up, low, high, label.owner);
    if (step) {
        Move(label, up * *step);
        Shift(label, up * *step);
    }
    return step.has_value();
}

// A lone text standing just over or under another text read the same way (as the skewed
// stirrups' spacing "9.4" stands under the plan's "19X10" set under its line: closer than their
// clearance the two read as one number written on two lines) steps across its line, away from
// it, the least way that keeps their clearance,
// and no further than that clearance, so that it still stands by what it labels. With no such
// place it stays.
void StepApartAcross(const LabelPlacer& placer, Label& label)
{
    StepOffItsLine(placer, label, LabelPlacer::Clearance(label.boxes.front()));
}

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
            Move(label, by);
            Shift(label, by);
            return true;
        }
    }
    return false;
}

// The label moved the least distance along its line that clears the texts placed (a text of the
// plan's rows between its neighbours). Where its line has no room, a dimension's text stands
// over or under its line (a text of the plan's rows, with no place between its neighbours, first
// goes along past them: standing off its line would add a leader; a text of a skeleton detail's
// row by a cage small for it stays on its line), a lone text steps off its line by little more
// than its height (a label of a bar's piece, that finds no room there either, a step off its line
// and along it, else along past the piece's end); a callout goes along the piece of its bar its
// leader stands on, or on to the next pieces of that bar, or stays. Whether it moved.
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
    if (StepOffItsLine(placer, label, kOffLineStep * height))
        return true;
    if (!label.bound)
        return false;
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

// A label on a text or a line makes way; where no place keeps it clear of the lines too, it
// stands at least off the texts (a text by a line still reads, two texts on each other do not).
void MakeWayOrClearTexts(const LabelPlacer& placer, Label& label)
{
    if (MakeWay(placer, label) || !placer.Overlaps(label.boxes))
        return;
    Label textsOnly = label;
    textsOnly.owner = LabelPlacer::kTextsOnly;
    MakeWay(placer, textsOnly);
    label.boxes = textsOnly.boxes;
}

// How far across a piece the bars' pieces parallel to it stand, within the reach either way,
// sorted; the piece itself at 0.
std::vector<double> AcrossLines(const Segment& piece, const std::vector<Segment>& bars, double reach)
{
    const AcGeVector3d d = (piece.b - piece.a) / piece.a.distanceTo(piece.b);
    const AcGeVector3d n(-d.y, d.x, 0.0);
    const double length = piece.a.distanceTo(piece.b);
    std::vector<double> lines { 0.0 };
    for (const Segment& s : bars) {
        const AcGeVector3d sd = s.b - s.a;
        const double across = (s.a - piece.a).dotProduct(n);
        const double u0 = (s.a - piece.a).dotProduct(d), u1 = (s.b - piece.a).dotProduct(d);
        if (sd.length() > 1e-9 && std::fabs(sd.dotProduct(n)) <= 0.02 * sd.length() && std::fabs(across) <= reach
            && std::max(u0, u1) > 0.0 && std::min(u0, u1) < length)
            lines.push_back(across);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The straight run of a bar a piece lies in: the piece and the pieces joined end to end to it in
// line with it. A point of a bar's polyline in the middle of a straight stretch (a whole drawing's
// top bars have one at the cap's middle) splits it into pieces that read as one bar: a mark goes
// along the whole of it (the middle V's "N3" of a whole abutment, held right of that point, stood
// beside "N9").
Segment StraightRun(const Segment& piece, const std::vector<Segment>& bars)
{
    const AcGeVector3d d = (piece.b - piece.a).normal();
    Segment run = piece;
    for (bool grown = true; grown;) {
        grown = false;
        for (const Segment& s : bars) {
            const AcGeVector3d along = s.b - s.a;
            if (along.length() < 1e-9 || std::fabs(along.x * d.y - along.y * d.x) > 1e-6 * along.length())
                continue;
            for (const auto& [from, to] : { std::pair(s.a, s.b), std::pair(s.b, s.a) }) {
                if (from.distanceTo(run.b) < kJoined && (to - run.b).dotProduct(d) > kJoined) {
                    run.b = to;
                    grown = true;
                } else if (from.distanceTo(run.a) < kJoined && (to - run.a).dotProduct(d) < -kJoined) {
                    run.a = to;
                    grown = true;
                }
            }
        }
    }
    return run;
}

// Whether a bar rises from an end of a piece: a piece of the bars joined there going up.
bool RisesAt(const AcGePoint3d& end, const std::vector<Segment>& bars)
{
    return std::any_of(bars.begin(), bars.end(), [&](const Segment& s) {
        return (s.a.distanceTo(end) < kJoined && s.b.y > end.y + kJoined)
            || (s.b.distanceTo(end) < kJoined && s.a.y > end.y + kJoined);
    });
}

// The nearer of the best place so far and another: the other taken only where it is nearer by
// more than the coordinates' noise.
void KeepNearer(std::optional<AcGeVector3d>& best, const std::optional<AcGeVector3d>& by)
{
    if (by && (!best || by->length() < best->length() - 1e-6))
        best = by;
}

// The least shift that takes a bar mark to a place by a piece of its bar read along d, clear of
// the texts and lines: across the piece to each of the steps (the mark's middle that far across
// it), or to the middle of a gap between the bars along it within their reach, then along it
// while its middle stays by the piece; passing by the places the caller keeps it from, and, with
// betweenBars, those out past its cage's outer bars.
std::optional<AcGeVector3d> ByPiece(const LabelPlacer& placer, const Label& label, Segment piece,
    const AcGeVector3d& d, const std::vector<double>& steps, const std::vector<Segment>& bars, bool alongDrawnLines,
    const std::function<bool(const Label&, const Segment&)>& keeps, bool betweenBars)
{
    if ((piece.b - piece.a).dotProduct(d) < 0.0)
        std::swap(piece.a, piece.b);
    const AcGeVector3d n(-d.y, d.x, 0.0);
    const AcGePoint3d c = LabelPlacer::Middle(label.boxes.front());
    const double here = (c - piece.a).dotProduct(n);
    std::vector<double> offsets = steps;
    // Clear of the bars along it, the middles of the gaps between them within that reach too,
    // where it may stand clear of both when the steps miss it.
    double reach = 0.0;
    for (const double step : steps)
        reach = std::max(reach, std::fabs(step));
    const std::vector<double> lines = alongDrawnLines ? std::vector<double>() : AcrossLines(piece, bars, reach);
    for (size_t k = 1; k < lines.size(); ++k)
        offsets.push_back((lines[k - 1] + lines[k]) / 2.0);
    std::optional<AcGeVector3d> best;
    for (const double to : offsets) {
        Label trial = label;
        const AcGeVector3d across = n * (to - here);
        Shift(trial, across);
        const double u0 = (piece.a - (c + across)).dotProduct(d), u1 = (piece.b - (c + across)).dotProduct(d);
        const auto [least, most] = Room(trial, d, std::min(u0, u1), std::max(u0, u1));
        if (const auto shift = placer.FreeShift(trial.boxes, d, least, most, label.owner, alongDrawnLines)) {
            const AcGeVector3d by = across + d * *shift;
            Shift(trial, d * *shift);
            if (keeps && !keeps(trial, piece))
                continue;
            if (const SheetSpace::Box own = ExtentsOf(trial.boxes);
                betweenBars && label.cage && (own.y0 < label.cage->y0 || own.y1 > label.cage->y1))
                continue;
            if (!best || by.length() < best->length())
                best = by;
        }
    }
    return best;
}

// The piece of the bars a bar mark was written by: the nearest along its reading direction, within
// two of its heights; none where no piece is.
const Segment* ItsPiece(const Label& label, const std::vector<Segment>& bars)
{
    const Quad& q = label.boxes.front();
    const AcGePoint3d c = LabelPlacer::Middle(q);
    const Segment* bar = nullptr;
    double nearest = 2.0 * q[0].distanceTo(q[3]);
    for (const Segment& s : bars) {
        const AcGeVector3d along = s.b - s.a;
        if (along.length() < 1e-9
            || std::fabs(along.x * label.direction.y - along.y * label.direction.x) > 0.02 * along.length())
            continue;
        const AcGeVector3d d = along / along.length();
        const double away = std::fabs((c - s.a).dotProduct(AcGeVector3d(-d.y, d.x, 0.0)));
        const double u = (c - s.a).dotProduct(d);
        if (away < nearest && u >= 0.0 && u <= along.length()) {
            nearest = away;
            bar = &s;
        }
    }
    return bar;
}

// A bar mark goes along the piece of its bar it was written by (the nearest piece along its
// reading direction, within two of its heights; with keeps, the straight run that piece lies in
// and, on a dip, the next level runs) to the nearest place clear of the texts and lines:
// on the side of the piece it was written on or the other, or beside it by up to kAcrossSteps
// half heights either way (among the diagonals, whose marks stand side by side across them),
// passing by the places the caller keeps it from (keeps false for the mark there and its piece);
// whether it found one.
bool AlongItsBar(const LabelPlacer& placer, Label& label, const std::vector<Segment>& bars, bool alongDrawnLines,
    const std::function<bool(const Label&, const Segment&)>& keeps = nullptr)
{
    const Quad& q = label.boxes.front();
    const AcGePoint3d c = LabelPlacer::Middle(q);
    const double height = q[0].distanceTo(q[3]);
    const Segment* bar = ItsPiece(label, bars);
    if (bar == nullptr)
        return false;
    const AcGeVector3d d = (bar->b - bar->a) / bar->a.distanceTo(bar->b);
    const double side = (c - bar->a).dotProduct(AcGeVector3d(-d.y, d.x, 0.0));
    std::vector<double> steps { side, -side };
    for (int k = 1; k <= kAcrossSteps; ++k)
        steps.insert(steps.end(), { side + k * height / 2.0, side - k * height / 2.0 });
    // A mark left in its cage on a bar, a weld or beside another mark (the caller keeps it from
    // places) goes along the whole straight run of its bar (StraightRun). Elsewhere a mark keeps to
    // the piece it was written by (let along whole runs in the other steps, at 1:150 the sample's
    // marks came onto more marks). One written on its bar's dip, the level run at a V's foot that
    // the bar rises from at both ends, where the welds and the other marks there leave it no place
    // (the abutment's N4, half hidden under the welds beside N10), goes by the next level runs of
    // its bar past the bends too, between the cage's outer bars; not in a cage small for its marks
    // (1:100, 1:150), where those runs lie so close that it came onto extension lines and under the
    // cage. Its bar is the nearest piece of the detail's bars, not known by its mark: where another
    // bar dips beside it, the runs found are that bar's (the abutment's N4 and N7 run as a pair
    // there, and a mark moved off another keeps near where it stood).
    std::vector<Segment> pieces { keeps ? StraightRun(*bar, bars) : *bar };
    const bool roomy = !label.cage || !SmallFor(*label.cage, label);
    if (keeps && roomy && std::fabs(d.y) <= 0.02 && RisesAt(pieces.front().a, bars) && RisesAt(pieces.front().b, bars))
        for (const Segment& next : NextPieces(pieces.front(), bars))
            if (const AcGeVector3d along = next.b - next.a;
                along.length() > 1e-9 && std::fabs(along.x * d.y - along.y * d.x) <= 0.02 * along.length())
                pieces.push_back(StraightRun(next, bars));
    std::optional<AcGeVector3d> best;
    // A later piece's place is taken only where it is nearer by more than the noise of the
    // coordinates: two places as near by the dip's runs either side went one way or the other
    // with where the drawing set stands.
    for (size_t k = 0; k < pieces.size(); ++k)
        KeepNearer(best, ByPiece(placer, label, pieces[k], d, steps, bars, alongDrawnLines, keeps, k > 0));
    return MoveBy(label, best);
}

// The height a bar mark drawn in its cage stays within: that of the cage and of the mark as
// drawn, and beyond the cage's outer bars no further than the mark's own height and clearance,
// where it reads by the bar under or over it, short of the rows of dimensions along the cage.
// Within its ends too, the same distance past them, where it reads by the bar before it.
SheetSpace::Box CageRoom(const Label& label, bool withinEnds)
{
    const Quad& q = label.drawn.front();
    const double beside = q[0].distanceTo(q[3]) + LabelPlacer::Clearance(q);
    const SheetSpace::Box drawn = ExtentsOf(label.drawn);
    if (!withinEnds)
        return { -HUGE_VAL, std::min(label.cage->y0, drawn.y0) - beside, HUGE_VAL,
            std::max(label.cage->y1, drawn.y1) + beside };
    return { std::min(label.cage->x0, drawn.x0) - beside, std::min(label.cage->y0, drawn.y0) - beside,
        std::max(label.cage->x1, drawn.x1) + beside, std::max(label.cage->y1, drawn.y1) + beside };
}

// The room of a bar mark written past its cage's ends: beside the cage, no further from it than
// the mark's own height and clearance, or than where it stands when it is moved (the passes
// before may have set it further out). Out beyond that it reads by nothing of the cage (the
// left-end "N7" of the whole abutment, moved off "N15" along its line, stood under the cage's
// corner past the end of the height's extension line).
SheetSpace::Box BesideTheCage(const Label& label)
{
    const Quad& q = label.boxes.front();
    const double beside = q[0].distanceTo(q[3]) + LabelPlacer::Clearance(q);
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const SheetSpace::Box& cage = *label.pastCage;
    return { std::min(cage.x0 - beside, own.x0), std::min(cage.y0 - beside, own.y0),
        std::max(cage.x1 + beside, own.x1), std::max(cage.y1 + beside, own.y1) };
}

// Whether a bar mark drawn in its cage went out over or under it among the rows of dimensions
// along the cage.
bool OutOfItsCage(const Label& label)
{
    if (!label.cage)
        return false;
    const SheetSpace::Box room = CageRoom(label, false), own = ExtentsOf(label.boxes);
    const AcGePoint3d middle = LabelPlacer::Middle(label.boxes.front());
    return middle.x > label.cage->x0 && middle.x < label.cage->x1
        && (own.y1 > room.y1 + kSameLine || own.y0 < room.y0 - kSameLine);
}

// Whether a bar mark of a cage was written under its bottom bar or over its top one.
bool DrawnPastItsOuterBars(const Label& label)
{
    const SheetSpace::Box drawn = ExtentsOf(label.drawn);
    return drawn.y1 < label.cage->y0 + kSameLine || drawn.y0 > label.cage->y1 - kSameLine;
}

// Whether a bar mark drawn in its cage went out past its ends, where it reads with the marks of
// the bars ending there rather than by its own ("N4 N9" at a half drawing's cut).
bool PastItsEnds(const Label& label)
{
    if (!label.cage)
        return false;
    const SheetSpace::Box room = CageRoom(label, true), own = ExtentsOf(label.boxes);
    return own.x1 > room.x1 + kSameLine || own.x0 < room.x0 - kSameLine;
}

// Whether a bar mark of a cage stands wholly out past one of the cage's ends, further than its own
// extents across.
bool FarPastItsEnds(const Label& label)
{
    if (!label.cage)
        return false;
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const double across = own.x1 - own.x0;
    return own.x0 > label.cage->x1 + across || own.x1 < label.cage->x0 - across;
}

// A dimension's text as far as a bar mark on its line would read with it: its box, and twice its
// height (or the heights given) before and after it along its line ("N2 107" under a cage reads
// as one label).
Quad ReadingReach(const Quad& q, double heights = kMarkApart)
{
    const AcGeVector3d along = ReadingDirection(q) * (heights * q[0].distanceTo(q[3]));
    return { q[0] - along, q[1] + along, q[2] + along, q[3] - along };
}

// The line of a dimension's text along the whole width of a cage: a plate bar's mark written on
// it, under or over the cage, reads as one of the row's numbers however far apart they stand
// ("248/2 N2" at a half drawing's cut, "226 N2").
Quad RowLine(const Quad& q, const SheetSpace::Box& cage)
{
    const AcGeVector3d along = ReadingDirection(q) * (cage.x1 - cage.x0);
    return { q[0] - along, q[1] + along, q[2] + along, q[3] - along };
}

// The lines of the dimensions' texts of a mark's item that a plate bar's mark written under or
// over its cage stands on.
std::vector<Quad> RowLinesUnder(const Label& mark, const std::vector<Label>& labels)
{
    std::vector<Quad> lines;
    if (!mark.cage || !DrawnPastItsOuterBars(mark))
        return lines;
    for (const Label& label : labels)
        if (!label.dimension.isNull() && label.item == mark.item)
            for (const Quad& box : label.boxes)
                if (LabelPlacer::Overlap(RowLine(box, *mark.cage), mark.boxes.front()))
                    lines.push_back(RowLine(box, *mark.cage));
    return lines;
}

// Whether another label is a bar mark of a cage read the same way as the mark; with pastCages,
// one written past the ends of the mark's cage too.
bool MarkReadAlike(const Label& mark, const Label& other, bool pastCages)
{
    return &other != &mark && (other.cage || (pastCages && other.pastCage && other.item == mark.item))
        && IsBarMark(other.text) && !other.boxes.empty()
        && ReadingDirection(other.boxes.front()).dotProduct(ReadingDirection(mark.boxes.front())) > kSameDirection;
}

// Whether a bar mark of a cage stands on one line with another mark of a cage (with pastCages,
// or one past its cage's ends), nearer it than they read apart (or than the heights given).
bool ReadsWithAnotherMark(
    const Label& mark, const std::vector<Label>& labels, bool pastCages = false, double heights = kMarkApart)
{
    return std::any_of(labels.begin(), labels.end(), [&](const Label& other) {
        return MarkReadAlike(mark, other, pastCages)
            && LabelPlacer::Overlap(ReadingReach(other.boxes.front(), heights), mark.boxes.front());
    });
}

// How far along their lines the marks of the mark's cage and those past its ends, read the same
// way, reach: where it would read with one of them.
std::vector<Quad> MarkReaches(const Label& mark, const std::vector<Label>& labels)
{
    std::vector<Quad> reaches;
    for (const Label& other : labels)
        if (MarkReadAlike(mark, other, true))
            for (const Quad& box : other.boxes)
                reaches.push_back(ReadingReach(box));
    return reaches;
}

// How far a point stands from a piece.
double DistanceTo(const AcGePoint3d& p, const Segment& s)
{
    const AcGeVector3d along = s.b - s.a;
    const double length2 = along.dotProduct(along);
    const double t = length2 < 1e-18 ? 0.0 : std::clamp((p - s.a).dotProduct(along) / length2, 0.0, 1.0);
    return p.distanceTo(s.a + along * t);
}

// The extension lines of the dimensions among the labels: the lines across their texts.
std::vector<Segment> ExtensionLines(const std::vector<Label>& labels)
{
    std::vector<Segment> lines;
    for (const Label& label : labels) {
        AcDbDimension* d = nullptr;
        if (label.dimension.isNull() || acdbOpenObject(d, label.dimension, AcDb::kForRead) != Acad::eOk)
            continue;
        for (const auto& [a, b] : ReadDimensionBlock(d).lines)
            if (a.distanceTo(b) > 1e-9 && std::fabs((b - a).normal().dotProduct(label.direction)) <= kFootAcross)
                lines.push_back({ a, b });
        d->close();
    }
    return lines;
}

// Whether a bar mark still reads by the piece of its bar it went along rather than by a
// dimension: no dimension's extension line nearer its middle than that piece ("N3" against the
// line of "170").
bool ByItsPiece(const Label& mark, const Segment& piece, const std::vector<Segment>& extensionLines)
{
    const AcGePoint3d c = LabelPlacer::Middle(mark.boxes.front());
    const double own = DistanceTo(c, piece);
    return std::none_of(extensionLines.begin(), extensionLines.end(),
        [&](const Segment& s) { return DistanceTo(c, s) < own; });
}

// Whether a bar mark moved off another stays near where it stood: within its length and three
// times kMarkApart of its heights; further along its bar it reads with other marks (over the
// next span's bars, past a span's middle).
bool NearWhereItStood(const Label& moved, const Label& stood)
{
    const Quad& q = stood.boxes.front();
    return LabelPlacer::Middle(moved.boxes.front()).distanceTo(LabelPlacer::Middle(q)) <= Length(q) + 3.0 * kMarkApart * q[0].distanceTo(q[3]);
}

// Whether a bar mark stands within kMarkApart of its heights of another mark of the same text,
// either way: the two read as one bar marked twice ("N5 N5").
bool ByItsTwin(const Label& mark, const std::vector<Label>& labels)
{
    const Quad& q = mark.boxes.front();
    const double apart = kMarkApart * q[0].distanceTo(q[3]);
    const AcGeVector3d along = ReadingDirection(q) * apart;
    const AcGeVector3d up = AcGeVector3d(-along.y, along.x, 0.0);
    const Quad around { q[0] - along - up, q[1] + along - up, q[2] + along + up, q[3] - along + up };
    return std::any_of(labels.begin(), labels.end(), [&](const Label& other) {
        return other.moved != mark.moved && other.text == mark.text && other.cage && !other.boxes.empty()
            && LabelPlacer::Overlap(around, other.boxes.front());
    });
}

// Whether a bar mark's boxes lie within the height of its room.
bool WithinItsRoom(const Label& label)
{
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    return own.y0 >= label.room->y0 && own.y1 <= label.room->y1;
}

// The room of a bar mark between its cage's bars and ends, no further than kMarkApart of its
// heights from where it stands.
SheetSpace::Box NearbyInTheCage(const Label& label)
{
    const Quad& q = label.boxes.front();
    const double reach = kMarkApart * q[0].distanceTo(q[3]);
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const SheetSpace::Box& cage = *label.cage;
    return { std::max(cage.x0, own.x0 - reach), std::max(cage.y0, own.y0 - reach), std::min(cage.x1, own.x1 + reach),
        std::min(cage.y1, own.y1 + reach) };
}

// A bar mark made way for in its cage from where it stands: where it is, if it is clear there,
// along or off its line, or along the piece of its bar; best clear of the drawn lines along it too
// (off the bars' ends), else, unless only a clear place will do, as any label. Whether it found a
// place.
bool MakeWayInItsCage(const LabelPlacer& placer, Label& label, const std::vector<Segment>& bars, bool onlyClear)
{
    const bool clear = WithinItsRoom(label) && !placer.Overlaps(label.boxes) && !placer.Covers(label.boxes)
        && !placer.NearLine(label.boxes, label.owner);
    label.clearAlongDrawnLines = true;
    const bool placed = clear || SlideAlong(placer, label) || AlongItsBar(placer, label, bars, false);
    label.clearAlongDrawnLines = false;
    return placed || (!onlyClear && (MakeWay(placer, label) || AlongItsBar(placer, label, bars, true)));
}

// The ends of a skeleton detail's level pieces cut at its cage's end (a half drawing's middle):
// where a piece ends at the cage's left or right end and no piece bends away from it there (at a
// whole cage's ends the bars turn up or down).
std::vector<AcGePoint3d> CutEnds(const SheetSpace::Box& cage, const std::vector<Segment>& bars)
{
    std::vector<AcGePoint3d> ends;
    for (const Segment& s : bars) {
        if (std::fabs(s.b.y - s.a.y) > kJoined)
            continue;
        for (const AcGePoint3d& end : { s.a, s.b }) {
            const bool atAnEnd = std::fabs(end.x - cage.x0) < kSameLine || std::fabs(end.x - cage.x1) < kSameLine;
            if (atAnEnd && end.y >= cage.y0 - kSameLine && end.y <= cage.y1 + kSameLine
                && std::none_of(bars.begin(), bars.end(), [&](const Segment& t) {
                       return (t.a.distanceTo(end) < kJoined && std::fabs(t.b.y - end.y) > kJoined)
                           || (t.b.distanceTo(end) < kJoined && std::fabs(t.a.y - end.y) > kJoined);
                   }))
                ends.push_back(end);
        }
    }
    return ends;
}

// Where the drawing wrote a bar mark's text: its anchor as drawn, by the bar it marks.
std::optional<AcGePoint3d> DrawnAnchor(const Label& label)
{
    AcDbText* text = nullptr;
    if (label.moved.empty() || label.drawn.empty()
        || acdbOpenObject(text, label.moved.front(), AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const AcGePoint3d now = text->alignmentPoint();
    text->close();
    return now - (LabelPlacer::Middle(label.boxes.front()) - LabelPlacer::Middle(label.drawn.front()));
}

// The cut end of the bar a mark of a half drawing's cage was written by: the cut end nearest the
// anchor it was drawn at, within a third of its height of it across and its length and height
// along; none for a mark written elsewhere.
std::optional<AcGePoint3d> ItsCutEnd(const Label& label, const std::vector<AcGePoint3d>& ends)
{
    const std::optional<AcGePoint3d> anchor = DrawnAnchor(label);
    if (!anchor)
        return std::nullopt;
    const Quad& q = label.drawn.front();
    const double height = q[0].distanceTo(q[3]);
    std::optional<AcGePoint3d> nearest;
    for (const AcGePoint3d& end : ends)
        if (std::fabs(end.x - anchor->x) <= Length(q) + height && std::fabs(end.y - anchor->y) < height / 3.0
            && (!nearest || std::fabs(end.y - anchor->y) < std::fabs(nearest->y - anchor->y)))
            nearest = end;
    return nearest;
}

// Whether a bar mark stands away from its bar's cut end: out past the cut further than its own
// height and clearance, or, in the cage, more than kMarkApart of its heights over or under the
// bar, where it reads by no bar ("N9" stacked over "N4" 8.4 over its bar).
bool AwayFromItsCutEnd(const Label& label, const AcGePoint3d& end, bool pastOnly)
{
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const double beside = height + LabelPlacer::Clearance(q);
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const bool right = std::fabs(end.x - label.cage->x1) < kSameLine;
    const bool past = right ? own.x0 > end.x + beside : own.x1 < end.x - beside;
    return past || (!pastOnly && std::fabs(LabelPlacer::Middle(q).y - end.y) > kMarkApart * height);
}

// The shift that sets a bar mark beside its bar's cut end, level with the bar (the bar runs into
// its middle), its clearance past the cut, or out from there by up to its height where that is
// clear of the texts, the lines and the other marks' reaches.
std::optional<AcGeVector3d> BesideItsCutEnd(const LabelPlacer& placer, const Label& label, const AcGePoint3d& end)
{
    const Quad& q = label.boxes.front();
    const double clearance = LabelPlacer::Clearance(q) + LabelPlacer::kRoundingMargin;
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    const bool right = std::fabs(end.x - label.cage->x1) < kSameLine;
    const AcGeVector3d to(right ? end.x + clearance - own.x0 : end.x - clearance - own.x1,
        end.y - (own.y0 + own.y1) / 2.0, 0.0);
    const AcGeVector3d out(right ? 1.0 : -1.0, 0.0, 0.0);
    Label trial = label;
    Shift(trial, to);
    if (const auto shift = placer.FreeShift(trial.boxes, out, 0.0, q[0].distanceTo(q[3]), label.owner))
        return to + out * *shift;
    return std::nullopt;
}

// A mark placed with its own place vacated and the other marks' reaches kept clear of, its new
// place then taken.
void PlaceClearOfMarks(Label& label, const std::vector<Label>& labels, ItemPlacers& placers,
    const std::function<void(const LabelPlacer&, Label&)>& place)
{
    LabelPlacer& placer = placers.Of(label);
    for (const Quad& box : label.boxes)
        placer.Vacate(box);
    LabelPlacer apart = placer;
    for (const Quad& reach : MarkReaches(label, labels))
        apart.Occupy(reach);
    place(apart, label);
    for (const Quad& box : label.boxes)
        placer.Occupy(box);
}

// A half drawing's marks written at the cut by the bars cut there ("N4 N9", their bars 0.6 apart
// in the bottom stack) that the passes before left away from their bars, one past the cut out
// beyond the centre line's name, one stacked over the other well over its bar, go beside their
// bars' cut ends where a place there is clear: those past the cut first, then those over or under.
void SetMarksBesideTheCut(std::vector<Label>& labels, ItemPlacers& placers, const std::vector<Segment>& bars)
{
    for (const bool pastOnly : { true, false })
        for (Label& label : labels) {
            if (!label.cage || label.boxes.empty() || label.drawn.empty())
                continue;
            const std::optional<AcGePoint3d> end = ItsCutEnd(label, CutEnds(*label.cage, bars));
            if (!end || !AwayFromItsCutEnd(label, *end, pastOnly))
                continue;
            PlaceClearOfMarks(label, labels, placers,
                [&](const LabelPlacer& apart, Label& mark) { MoveBy(mark, BesideItsCutEnd(apart, mark, *end)); });
        }
}

// A bar mark's piece, the straight run of its bar the piece lies in, and the test a place by it
// passes: apart from its twins and from the other marks it would read with.
struct MarksRun {
    const Segment* piece;
    Segment run;
    std::function<bool(const Label&, const Segment&)> apart;
};
std::optional<MarksRun> ItsRunApart(
    const Label& label, const std::vector<Segment>& bars, const std::vector<Label>& labels)
{
    const Segment* piece = ItsPiece(label, bars);
    if (piece == nullptr)
        return std::nullopt;
    return MarksRun { piece, StraightRun(*piece, bars), [&labels](const Label& trial, const Segment&) {
                         return !ByItsTwin(trial, labels) && !ReadsWithAnotherMark(trial, labels);
                     } };
}

// A bar mark with no place by its bar's straight run (a plate bar's mark under a stack of bars,
// left on the line of a row's texts: "248/2 N2") goes, level as it is written, beside a sloped
// piece its run turns into at an end (the bottom plate's slope up to the L part), on either side,
// to the nearest place there clear of the texts, the lines and the bars, where it reads apart from
// the other marks and its twins (another span's "N2" by the same slope); not in a cage small for
// its marks (1:100, 1:150), where the room by the slope is the other marks'.
void BesideItsSlopedEnds(
    const LabelPlacer& placer, Label& label, const std::vector<Segment>& bars, const std::vector<Label>& labels)
{
    const std::optional<MarksRun> own = ItsRunApart(label, bars, labels);
    if (!own || SmallFor(*label.cage, label))
        return;
    const Segment& run = own->run;
    const Quad& q = label.boxes.front();
    const double width = Length(q), height = q[0].distanceTo(q[3]);
    std::optional<AcGeVector3d> best;
    for (const Segment& next : NextPieces(run, bars)) {
        const AcGeVector3d along = next.b - next.a;
        const bool joined = next.a.distanceTo(run.a) < kJoined || next.b.distanceTo(run.a) < kJoined
            || next.a.distanceTo(run.b) < kJoined || next.b.distanceTo(run.b) < kJoined;
        if (!joined || along.length() < 1e-9 || std::fabs(along.x) < kFootAcross * along.length()
            || std::fabs(along.y) < kFootAcross * along.length())
            continue;
        const AcGeVector3d d = along / along.length();
        // The middle of a level box clear of the piece: half its reach across the piece and its
        // clearance off it.
        const double off = (width * std::fabs(d.y) + height * std::fabs(d.x)) / 2.0 + LabelPlacer::Clearance(q)
            + LabelPlacer::kRoundingMargin;
        // A later slope's place is taken only where it is nearer by more than the coordinates'
        // noise, so that a drawing set laid out elsewhere first reads the same.
        KeepNearer(best, ByPiece(placer, label, next, d, { off, -off }, bars, false, own->apart, false));
    }
    MoveBy(label, best);
}

// The room beside an end of a bar mark's cage, the right one or the left: wholly past it, no
// further than the mark's own extents across and its clearance (a mark written slanting along a
// diagonal is wider across than its length), nor over or under the cage further than its height
// and clearance.
SheetSpace::Box BesideItsCagesEnd(const Label& label, bool right)
{
    const Quad& q = label.boxes.front();
    const SheetSpace::Box own = ExtentsOf(label.boxes), &cage = *label.cage;
    const double past = own.x1 - own.x0 + LabelPlacer::Clearance(q) + LabelPlacer::kRoundingMargin;
    const double beside = q[0].distanceTo(q[3]) + LabelPlacer::Clearance(q);
    return { right ? cage.x1 : cage.x0 - past, cage.y0 - beside, right ? cage.x1 + past : cage.x0, cage.y1 + beside };
}

// A bar mark drawn among the bars by an end of a cage small for it (1:100, 1:150), with no place
// in the cage clear of the texts and lines, goes level out past that end, over or under where it
// was drawn by up to twice its height, to the nearest place beside the end clear of them, if one
// is. Made way for along its slanting line it went out some widths past the end, where it read by
// no bar (at 1:150 skeleton A's right "N5", B、C's right "N6"). Whether it found one.
bool BesideTheEndOfASmallCage(const LabelPlacer& placer, Label& label)
{
    if (!SmallFor(*label.cage, label))
        return false;
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const bool right = LabelPlacer::Middle(q).x - label.cage->x0 > label.cage->x1 - LabelPlacer::Middle(q).x;
    const AcGeVector3d out(right ? 1.0 : -1.0, 0.0, 0.0);
    Label beside = label;
    beside.room = BesideItsCagesEnd(label, right);
    std::optional<AcGeVector3d> best;
    for (int k = -kBesideTheEndSteps; k <= kBesideTheEndSteps; ++k) {
        Label trial = beside;
        const AcGeVector3d across(0.0, k * height / 2.0, 0.0);
        Shift(trial, across);
        const auto [least, most] = WithinRoom(trial, out, 0.0, HUGE_VAL);
        if (least > most)
            continue;
        if (const auto shift = placer.FreeShift(trial.boxes, out, least, most, label.owner))
            KeepNearer(best, across + out * *shift);
    }
    return MoveBy(label, best);
}

// Whether a bar mark stands on one of the lines of a row's texts given that is read as the mark
// is and runs wholly under or over its cage: the line of a level row along the cage (a height's
// text beside the cage, its line across the cage, or a slope's, reads apart from the mark).
bool OnALevelRowsLine(const Label& mark, const std::vector<Quad>& rowLines)
{
    if (rowLines.empty())
        return false;
    const AcGeVector3d along = ReadingDirection(mark.boxes.front());
    return std::any_of(rowLines.begin(), rowLines.end(), [&](const Quad& line) {
        const SheetSpace::Box extents = ExtentsOf({ line });
        return ReadingDirection(line).dotProduct(along) > kSameDirection
            && (extents.y1 <= mark.cage->y0 + kSameLine || extents.y0 >= mark.cage->y1 - kSameLine);
    });
}

// The placer with the ends of the bars' pieces read along d held too: a mark by the end of another
// bar's run beginning beside it would read as that bar's.
LabelPlacer WithPieceEnds(const LabelPlacer& placer, const std::vector<Segment>& bars, const AcGeVector3d& d)
{
    LabelPlacer withEnds = placer;
    for (const Segment& s : bars)
        if (const AcGeVector3d along = s.b - s.a; along.length() > 1e-9
            && std::fabs(along.x * d.y - along.y * d.x) <= LabelPlacer::kParallel * along.length())
            for (const AcGePoint3d& end : { s.a, s.b })
                withEnds.Occupy({ end, end, end, end });
    return withEnds;
}

// Where across its bar's run a mark written side from it may stand on the other side: as far over
// its bar, or over the stack of bars along it there (each line nearer the one before than the
// mark's clearance) as far from the stack's outer line.
std::vector<double> OverTheStack(const Label& label, const Segment& run, const std::vector<Segment>& bars, double side)
{
    const Quad& q = label.boxes.front();
    std::vector<double> lines = AcrossLines(run, bars, 2.0 * q[0].distanceTo(q[3]));
    if (side > 0.0)
        std::reverse(lines.begin(), lines.end());
    std::vector<double> steps { -side };
    for (auto line = std::find(lines.begin(), lines.end(), 0.0);
         line + 1 != lines.end() && std::fabs(*(line + 1) - *line) < LabelPlacer::Clearance(q); ++line)
        steps.push_back(*(line + 1) - side);
    return steps;
}

// Whether the end of another bar's run read along d lies by a bar mark: within the mark's height
// across it and within kMarkApart of its heights along it, where the mark reads as that bar's
// ("N2" flush against the start of the run next to it read "N2 ——"). The ends on the mark's own
// run are its own bar's.
bool ByAnotherRunsEnd(const Label& mark, const Segment& run, const std::vector<Segment>& bars, const AcGeVector3d& d)
{
    const Quad& q = mark.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d n(-d.y, d.x, 0.0);
    double a0 = HUGE_VAL, a1 = -HUGE_VAL, c0 = HUGE_VAL, c1 = -HUGE_VAL;
    for (const Quad& box : mark.boxes)
        for (const AcGePoint3d& p : box) {
            a0 = std::min(a0, (p - run.a).dotProduct(d));
            a1 = std::max(a1, (p - run.a).dotProduct(d));
            c0 = std::min(c0, (p - run.a).dotProduct(n));
            c1 = std::max(c1, (p - run.a).dotProduct(n));
        }
    const double r0 = std::min(0.0, (run.b - run.a).dotProduct(d)), r1 = std::max(0.0, (run.b - run.a).dotProduct(d));
    for (const Segment& s : bars) {
        const AcGeVector3d along = s.b - s.a;
        if (along.length() < 1e-9 || std::fabs(along.x * d.y - along.y * d.x) > LabelPlacer::kParallel * along.length())
            continue;
        for (const AcGePoint3d& end : { s.a, s.b }) {
            const double u = (end - run.a).dotProduct(d), v = (end - run.a).dotProduct(n);
            const bool onItsRun = std::fabs(v) < kSameLine && u > r0 - kJoined && u < r1 + kJoined;
            if (!onItsRun && std::max({ c0 - v, v - c1, 0.0 }) <= height
                && std::max({ a0 - u, u - a1, 0.0 }) <= kMarkApart * height)
                return true;
        }
    }
    return false;
}

// A plate bar's mark written under (over) its bar, left on the line of a row's texts with no place
// clear of the bars either (the bottom plate's "N2" under the level run of the bar next over it,
// 3.6 apart), goes to the other side of its bar (or of the stack of bars along it there), as far
// from it as it was written, into the cage: it stands along its bar and the next one, as close to
// them as a text may stand along a drawn line, by its bar's straight run, the nearest place there
// clear of the texts, the other lines, the ends of the pieces along it and the other marks'
// reaches, apart from its twins and from another run's end by it. Whether it found one.
bool OverItsPlateBar(
    const LabelPlacer& placer, Label& label, const std::vector<Segment>& bars, const std::vector<Label>& labels)
{
    const std::optional<MarksRun> own = ItsRunApart(label, bars, labels);
    if (!own)
        return false;
    const Segment& bar = *own->piece;
    const AcGeVector3d d = (bar.b - bar.a) / bar.a.distanceTo(bar.b);
    const double side = (LabelPlacer::Middle(label.boxes.front()) - bar.a).dotProduct(AcGeVector3d(-d.y, d.x, 0.0));
    const auto apart = [&](const Label& trial, const Segment& piece) {
        return own->apart(trial, piece) && !ByAnotherRunsEnd(trial, own->run, bars, d);
    };
    return MoveBy(label,
        ByPiece(WithPieceEnds(placer, bars, d), label, own->run, d, OverTheStack(label, own->run, bars, side), bars,
            true, apart, true));
}

// A bar mark that made way out of its cage, among the rows of dimensions over or under it, reads
// as one of their numbers and no longer by its bar, as does one beside a dimension's text on its
// line: it goes back where it was drawn and makes way within the cage's height instead, clear of
// the dimensions' texts on their lines; one gone out past the cage's ends comes back where a
// place in the cage is clear of the lines too, as does a plate bar's mark on the line of a row's
// texts. Then the marks left in their cages make way along their bars (below).
void BringMarksBackIntoTheirCages(
    std::vector<Label>& labels, ItemPlacers& placers, const std::vector<Segment>& bars, bool onSheets)
{
    std::vector<Quad> reaches;
    for (const Label& label : labels)
        if (!label.dimension.isNull())
            for (const Quad& box : label.boxes)
                reaches.push_back(ReadingReach(box));
    auto placeApart = [&](Label& label, bool withinEnds, bool withinRows, const std::vector<Quad>& rowLines,
                          const std::function<void(const LabelPlacer&, Label&)>& place) {
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        LabelPlacer apart = placer;
        for (const Quad& reach : reaches)
            apart.Occupy(reach);
        for (const Quad& line : rowLines)
            apart.Occupy(line);
        // A plate bar's marks of two spans, written under or over the cage, come back to one place
        // read as one label ("N2 N2").
        for (const Label& other : labels)
            if (withinRows && DrawnPastItsOuterBars(label) && &other != &label && other.cage && other.text == label.text)
                for (const Quad& box : other.boxes)
                    apart.Occupy(ReadingReach(box));
        // One come back from past the cage's ends keeps apart from the marks on its line there as
        // well ("N9 N4" at a half drawing's cut read as one).
        for (const Label& other : labels)
            if (withinEnds && &other != &label && other.cage && IsBarMark(other.text)
                && ReadingDirection(other.boxes.front()).dotProduct(ReadingDirection(label.boxes.front()))
                    > kSameDirection)
                for (const Quad& box : other.boxes)
                    apart.Occupy(ReadingReach(box));
        label.room = CageRoom(label, withinEnds);
        place(apart, label);
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
    };
    // A mark goes back where it was drawn and makes way in its cage from there, clear of the lines
    // too if only a clear place will do (one of a cage small for it may also stand beside the end
    // nearer where it was drawn); where it finds none it stays where it was.
    auto back = [&](bool onlyClear, bool byTheEnds = false) {
        return [&bars, onlyClear, byTheEnds](const LabelPlacer& apart, Label& mark) {
            const AcGeVector3d by = LabelPlacer::Middle(mark.drawn.front()) - LabelPlacer::Middle(mark.boxes.front());
            Move(mark, by);
            Shift(mark, by);
            if (!MakeWayInItsCage(apart, mark, bars, onlyClear)
                && !(byTheEnds && BesideTheEndOfASmallCage(apart, mark))) {
                // No place in the cage clear of the texts and lines: on a text or a bar it would
                // read no better than where it was.
                Move(mark, -by);
                Shift(mark, -by);
            }
        };
    };
    for (Label& label : labels) {
        const bool beside = label.cage && std::any_of(reaches.begin(), reaches.end(), [&](const Quad& reach) {
            return LabelPlacer::Overlap(reach, label.boxes.front());
        });
        // Past its ends only, it comes back where a clear place is; on a bar or a weld it would
        // read no better than out there.
        const bool pastEnds = !beside && !OutOfItsCage(label);
        if (pastEnds && !PastItsEnds(label))
            continue;
        placeApart(label, pastEnds, !pastEnds, {}, back(pastEnds));
    }
    // A plate bar's mark still on the line of a row's texts, under or over the cage, comes off it
    // where a clear place is, however far from the row's numbers it stands; after the others,
    // which have no place but in their cage.
    for (Label& label : labels)
        if (const std::vector<Quad> rowLines = RowLinesUnder(label, labels); !rowLines.empty())
            placeApart(label, true, true, rowLines, back(true));
    // One still there, under a stack of bars with no room over or under it, goes beside a sloped
    // end piece of its bar where a place there is clear; only once the items stand on their
    // sheets: the way along a slope is long, and before that a second drawing set in the same
    // drawing, its items laid out otherwise, found other places there.
    for (Label& label : labels)
        if (const std::vector<Quad> rowLines = onSheets ? RowLinesUnder(label, labels) : std::vector<Quad>();
            !rowLines.empty())
            placeApart(label, true, true, rowLines,
                [&](const LabelPlacer& apart, Label& mark) { BesideItsSlopedEnds(apart, mark, bars, labels); });
    // One still there goes over (under) its bar into the cage, standing along the bars there; once
    // the items stand on their sheets too, after the slopes have had their turn.
    for (Label& label : labels)
        if (const std::vector<Quad> rowLines = onSheets ? RowLinesUnder(label, labels) : std::vector<Quad>();
            OnALevelRowsLine(label, rowLines))
            placeApart(label, true, true, rowLines,
                [&](const LabelPlacer& apart, Label& mark) { OverItsPlateBar(apart, mark, bars, labels); });
    // Then a mark left in its cage on a bar or a weld (half hidden under the welds) goes along the
    // piece of its bar to a clear place, if there is one; one that reads with another mark on its
    // line ("N5 N6" among the diagonals) to a place clear of that mark too, if one is, within the
    // cage's ends.
    const std::vector<Segment> extensionLines = ExtensionLines(labels);
    for (Label& label : labels)
        if (label.cage && !OutOfItsCage(label)) {
            const bool withAnother = ReadsWithAnotherMark(label, labels);
            placeApart(label, withAnother, false, {}, [&](const LabelPlacer& apart, Label& mark) {
                const bool onLine = apart.NearLine(mark.boxes, mark.owner);
                // One moved off another mark keeps by its own piece, off its twins and near where
                // it stood: beside another mark of its bar ("N5 N5" on one arm of a V), against a
                // dimension's extension line or over the next span it reads no better than with
                // the mark it left, and stays; one that also stands on a line still goes along
                // its bar onto the bars, as any mark on a line does.
                const Label stood = mark;
                const auto keeps = [&](const Label& trial, const Segment& piece) {
                    return !withAnother
                        || (ByItsPiece(trial, piece, extensionLines) && !ByItsTwin(trial, labels)
                            && NearWhereItStood(trial, stood));
                };
                if ((onLine || withAnother) && !AlongItsBar(apart, mark, bars, false, keeps) && onLine)
                    AlongItsBar(apart, mark, bars, true);
            });
        }
    // A cage drawn at a coarser scale is as much shorter round marks of the same size (a half as
    // tall at 1:100, a third at 1:150): where no place in it keeps clear of its bars too, a mark
    // drawn among its bars and left on another text ("N3" on "N5" and "N11" over a support) goes
    // along its bar to the nearest place clear of the texts and the dimensions' lines at least:
    // by a bar it still reads, on another mark neither does. It stays between the cage's bars and
    // ends, and within kMarkApart of its heights of where it stood, beyond which it would mark
    // another bar.
    for (Label& label : labels)
        if (label.cage && !OutOfItsCage(label) && !DrawnPastItsOuterBars(label))
            placeApart(label, false, false, {}, [&](const LabelPlacer& apart, Label& mark) {
                if (!placers.Of(mark).Overlaps(mark.boxes))
                    return;
                Label nearby = mark;
                nearby.room = NearbyInTheCage(mark);
                if (AlongItsBar(apart.WithoutDrawnLines(), nearby, bars, true))
                    mark.boxes = nearby.boxes;
            });
    // A mark of a cage small for it still out past the cage's ends further than its own extents
    // across, with no place along its bar in the cage either, comes back beside the end where a
    // place there is clear: after the moves along the bars, which bring one back by its own bar
    // where they can (at 1:100 B、C's right "N18" by its sloped bar; beside the end it would read as
    // the bar ending there). One nearer, under or over a corner by its sloped bars' ends, reads by
    // them and stays.
    for (Label& label : labels)
        if (label.cage && SmallFor(*label.cage, label) && FarPastItsEnds(label))
            placeApart(label, true, false, {}, back(true, true));
    SetMarksBesideTheCut(labels, placers, bars);
    // The marks written past the cage's ends, by the bars ending there, are never the cage's
    // above; one on a line with another mark nearer than they read apart ("N6 N11" by the end of
    // a whole abutment's cage, a third of their height apart) goes along or off its line where it
    // reads apart from the marks, beside the cage. Where no place there does, it stays, its
    // clearance kept; one closer to a mark than its height, which reads as one label with it,
    // goes on out of the cage's side rather than stay (a mark past the ends has no room of its
    // own: such a mark may stand some way off the cage's end). By the ends of a cage small for it
    // a mark has less room (ByTheEnds), and one standing further out comes into it where a place
    // there is clear of the texts, the lines and the other marks' reaches.
    for (Label& label : labels) {
        if (!label.pastCage || label.boxes.empty()
            || (!ReadsWithAnotherMark(label, labels, true) && !PastTheEndsOfASmallCage(label)))
            continue;
        PlaceClearOfMarks(label, labels, placers, [&](const LabelPlacer& apart, Label& mark) {
            mark.room = SmallFor(*mark.pastCage, mark) ? ByTheEnds(mark) : BesideTheCage(mark);
            if (!MakeWay(apart, mark) && ReadsWithAnotherMark(mark, labels, true, 1.0)) {
                mark.room.reset();
                MakeWay(apart, mark);
            }
        });
    }
}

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

// The straight pieces of a line or a polyline (its arcs by chords); none for another entity.
void AddLinePieces(const AcDbEntity* e, std::vector<Segment>& out)
{
    std::vector<std::unique_ptr<AcGeCurve3d>> curves;
    if ((AcDbLine::cast(e) != nullptr || AcDbPolyline::cast(e) != nullptr) && e->getGeCurves(curves, false))
        for (const auto& curve : curves)
            AddCurvePieces(*curve, out);
}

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

// The entities of the elevation and the plan, whose centre lines the labels keep off.
std::set<AcDbObjectId> ViewIds(const std::vector<DrawnItems::Item>& items)
{
    std::set<AcDbObjectId> ids;
    for (const DrawnItems::Item& item : items) {
        const std::wstring name = item.name.GetString();
        if (name == L"立面" || name == L"平面")
            ids.insert(item.ids.begin(), item.ids.end());
    }
    return ids;
}

// What the labels must not lie across: the bars, centre lines and welds of the bar details and
// skeleton details, the break symbols of the bar details drawn shortened, and the elevation's
// and plan's centre lines (their marks stand among the bars of their cages by drawing). A break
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
};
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
            } else if ((detail && (OnLayer(e, L"04-钢筋") || IsBreakSymbol(e))) || OnLayer(e, L"13-中心")) {
                AddLinePieces(e, pieces);
            }
            const double alongGap = barDetail && OnLayer(e, L"04-钢筋") ? kLabelGap - LabelPlacer::kRoundingMargin
                                                                      : LabelPlacer::kAlongGap;
            e->close();
            for (const Segment& piece : pieces)
                drawn.push_back({ id, piece, alongGap });
        }
    }
    return drawn;
}

// The entities of the bar details and skeleton details.
std::set<AcDbObjectId> DetailIds(const std::vector<DrawnItems::Item>& items)
{
    std::set<AcDbObjectId> ids;
    for (const DrawnItems::Item& item : items)
        if (IsDetail(item))
            ids.insert(item.ids.begin(), item.ids.end());
    return ids;
}

// The points a dimension measures and a point of its line; none for a dimension of another kind.
struct MeasuredPoints {
    AcGePoint3d a;
    AcGePoint3d b;
    AcGePoint3d onLine;
};

std::optional<MeasuredPoints> PointsOf(const AcDbDimension* d)
{
    if (const AcDbAlignedDimension* aligned = AcDbAlignedDimension::cast(d))
        return MeasuredPoints { aligned->xLine1Point(), aligned->xLine2Point(), aligned->dimLinePoint() };
    if (const AcDbRotatedDimension* rotated = AcDbRotatedDimension::cast(d))
        return MeasuredPoints { rotated->xLine1Point(), rotated->xLine2Point(), rotated->dimLinePoint() };
    return std::nullopt;
}

std::optional<MeasuredPoints> PointsOf(AcDbObjectId id)
{
    AcDbDimension* d = nullptr;
    if (id.isNull() || acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const std::optional<MeasuredPoints> points = PointsOf(d);
    d->close();
    return points;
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

// A dimension's text across one of its extension lines (those by the ends of a piece narrower
// than the text, which the next dimensions of its chain share), standing between its line and
// the points it measures, goes along its line the least way out past them, a third of its height
// clear of them as well as of every text and line, beside the line by its piece's end as a
// narrow piece's text is written. With no such place it stays.
void KeepOffExtensionLines(const LabelPlacer& placer, Label& label)
{
    AcDbDimension* d = nullptr;
    if (acdbOpenObject(d, label.dimension, AcDb::kForRead) != Acad::eOk)
        return;
    const DimensionBlock block = ReadDimensionBlock(d);
    const bool between = BetweenLineAndPoints(d, label.boxes.front());
    d->close();
    if (!between)
        return;
    LabelPlacer extensions;
    LabelPlacer withExtensions = placer;
    for (const auto& [a, b] : block.lines) {
        const AcGeVector3d piece = b - a;
        if (piece.length() < 1e-9 || std::fabs(piece.normal().dotProduct(label.direction)) > kFootAcross)
            continue;
        extensions.OccupyDrawnLine(a, b);
        withExtensions.OccupyDrawnLine(a, b);
    }
    if (extensions.NearLine(label.boxes, 0))
        SlideAlong(withExtensions, label);
}

// A view's dimension text that one of its own extension lines runs into (the line by the end of
// a piece narrower than the text reaching past the dimension line into it: "14.9" with the line
// by the first stirrup through its "9") goes along its line the least way that keeps it a third
// of its height clear of them as well as of every text and line, beside the line as a narrow
// piece's text is written. With no such place it stays.
void KeepOffOwnExtensionLines(const LabelPlacer& placer, Label& label)
{
    AcDbDimension* d = nullptr;
    if (acdbOpenObject(d, label.dimension, AcDb::kForRead) != Acad::eOk)
        return;
    const DimensionBlock block = ReadDimensionBlock(d);
    d->close();
    LabelPlacer text;
    for (const Quad& box : label.boxes)
        text.Occupy(box);
    LabelPlacer withExtensions = placer;
    bool runsIn = false;
    for (const auto& [a, b] : block.lines) {
        const AcGeVector3d piece = b - a;
        if (piece.length() < 1e-9 || std::fabs(piece.normal().dotProduct(label.direction)) > kFootAcross)
            continue;
        withExtensions.OccupyDrawnLine(a, b);
        runsIn = runsIn || text.Crosses(a, b);
    }
    if (runsIn)
        SlideAlong(withExtensions, label);
}

// Whether two dimensions' texts of one direction face each other with neither line between
// them, one over the other along their lines (the second level of one row under its line, the
// next row's text over its own): closer across than a text's box, they read as one number
// written on two lines.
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

// A detail's dimension text facing another with no line between (see Facing) goes along its
// line, the least way that clears the other by its clearance, when its piece is the longer of
// the two (a short piece's text stays by its piece); with no such place it stays.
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

// The elevation's cage and outline: the pieces of its bars, its concrete and the tops of its
// columns; of its bars alone; and of its concrete alone.
struct Cage {
    std::vector<Segment> lines;
    std::vector<Segment> bars;
    std::vector<Segment> outline;
};

// Every entity of the elevation, open for reading while the visit lasts.
void VisitElevation(const std::vector<DrawnItems::Item>& items, const std::function<void(AcDbObjectId, AcDbEntity*)>& visit)
{
    for (const DrawnItems::Item& item : items) {
        if (std::wstring(item.name.GetString()) != L"立面")
            continue;
        for (const AcDbObjectId& id : item.ids) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
                continue;
            visit(id, e);
            e->close();
        }
    }
}

// Whether a line lies under one of the titles, as its underline does: across the title's width,
// within a few units under its foot.
bool UnderATitle(const AcDbEntity* e, const std::vector<AcDbExtents>& titles)
{
    AcDbExtents box;
    if (AcDbLine::cast(e) == nullptr || e->getGeomExtents(box) != Acad::eOk)
        return false;
    constexpr double kUnderlineDepth = 3.0;
    return std::any_of(titles.begin(), titles.end(), [&](const AcDbExtents& title) {
        return box.minPoint().x < title.maxPoint().x && box.maxPoint().x > title.minPoint().x
            && box.maxPoint().y <= title.minPoint().y && box.minPoint().y >= title.minPoint().y - kUnderlineDepth;
    });
}

// The concrete's outline leaves out the title's underline drawn on its layer: over a cap whose
// title stands over a height's line, that line would read as the cap's top.
Cage ReadCage(const std::vector<DrawnItems::Item>& items, double titleHeight)
{
    std::vector<AcDbExtents> titles;
    VisitElevation(items, [&](AcDbObjectId, AcDbEntity* e) {
        AcDbExtents box;
        if (IsTitle(e, titleHeight) && e->getGeomExtents(box) == Acad::eOk)
            titles.push_back(box);
    });
    Cage cage;
    VisitElevation(items, [&](AcDbObjectId, AcDbEntity* e) {
        if (OnLayer(e, L"04-钢筋"))
            AddLinePieces(e, cage.bars);
        if (OnLayer(e, L"04-钢筋") || OnLayer(e, L"02-结构"))
            AddLinePieces(e, cage.lines);
        if (OnLayer(e, L"02-结构") && !UnderATitle(e, titles))
            AddLinePieces(e, cage.outline);
    });
    return cage;
}

// Where a dimension's two measured points stand along its text's direction.
std::optional<std::pair<double, double>> MeasuredAlong(const Label& label)
{
    AcDbAlignedDimension* dimension = nullptr;
    if (acdbOpenObject(dimension, label.dimension, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const double a = dimension->xLine1Point().asVector().dotProduct(label.direction);
    const double b = dimension->xLine2Point().asVector().dotProduct(label.direction);
    dimension->close();
    return std::pair(a, b);
}

// How far a dimension's text may go along its line: out past either end of the dimension line
// by no more than two of its box's heights, where it still reads as that line's, and not past
// the reach of the bars across it (under a flat bottom it would stand among the dimension rows
// under the view, reading as one of theirs).
void ReachPastEnds(Label& label, const std::vector<Segment>& bars)
{
    const auto measured = MeasuredAlong(label);
    if (!measured)
        return;
    const auto [a, b] = *measured;
    const double middle = LabelPlacer::Middle(label.boxes.front()).asVector().dotProduct(label.direction);
    const double half = Length(label.boxes.front()) / 2.0;
    const double past = half + 2.0 * kDimensionTextBox;
    double lo = HUGE_VAL;
    double hi = -HUGE_VAL;
    for (const Segment& bar : bars)
        for (const AcGePoint3d& p : { bar.a, bar.b }) {
            lo = std::min(lo, p.asVector().dotProduct(label.direction));
            hi = std::max(hi, p.asVector().dotProduct(label.direction));
        }
    label.least = std::min(0.0, std::max(std::min(a, b) - past, lo + half) - middle);
    label.most = std::max(0.0, std::min(std::max(a, b) + past, hi - half) - middle);
}

// Where no place within the bars' reach keeps a height's text clear of the cage (its line runs
// from the lowest bar to the highest, as at the foot of a sloping end part), it goes on past an
// end of its line, out of the cage: no further than its clearance and one text height beyond the
// outline there (the nearest of the concrete's lines its line meets on that side), where it still
// reads as its line's rather than as one of the rows round the view. Beside the cage, where its
// line meets no outline, it stays within the stretch its dimension measures. Out past the
// outermost of those lines instead, where the nearest is one inside the concrete (the foot of an
// L cap's upstand).
void ReachPastTheOutline(Label& label, const std::vector<Segment>& outline, bool outermost = false)
{
    const auto measured = MeasuredAlong(label);
    if (!measured)
        return;
    const auto [a, b] = *measured;
    const AcGeVector3d d = label.direction;
    const Quad& q = label.boxes.front();
    const AcGePoint3d m = LabelPlacer::Middle(q);
    const AcGeVector3d n(-d.y, d.x, 0.0);
    double below = -HUGE_VAL;
    double above = HUGE_VAL;
    for (const Segment& piece : outline) {
        const double sa = (piece.a - m).dotProduct(n);
        const double sb = (piece.b - m).dotProduct(n);
        if ((sa > 0.0 && sb > 0.0) || (sa < 0.0 && sb < 0.0) || std::fabs(sa - sb) < 1e-9)
            continue;
        const double t = (piece.a + (piece.b - piece.a) * (sa / (sa - sb))).asVector().dotProduct(d);
        if (t < (a + b) / 2.0)
            below = !outermost || !std::isfinite(below) ? std::max(below, t) : std::min(below, t);
        else
            above = !outermost || !std::isfinite(above) ? std::min(above, t) : std::max(above, t);
    }
    const double middle = m.asVector().dotProduct(d);
    const double half = Length(q) / 2.0;
    const double past = half + LabelPlacer::Clearance(q) + q[0].distanceTo(q[3]);
    label.least = std::min(0.0, (std::isfinite(below) ? below - past : std::min(a, b) + half) - middle);
    label.most = std::max(0.0, (std::isfinite(above) ? above + past : std::max(a, b) - half) - middle);
}

// Where a dimension's leader leaves its line for a text moved off it: the middle of its line.
std::optional<AcGePoint3d> LeaderFoot(AcDbObjectId id)
{
    AcDbAlignedDimension* dimension = nullptr;
    if (acdbOpenObject(dimension, id, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const AcGePoint3d a = dimension->xLine1Point();
    const AcGePoint3d b = dimension->xLine2Point();
    const AcGePoint3d onLine = dimension->dimLinePoint();
    dimension->close();
    if (a.isEqualTo(b))
        return std::nullopt;
    const AcGeVector3d d = (b - a).normal();
    return onLine + d * ((a + (b - a) / 2.0) - onLine).dotProduct(d);
}

// A height whose line leaves it no place clear of the cage, within the bars or out past the
// outline, steps aside from its line, a text height at a time out to a few (under a sloping end
// part the outline falls away from the row of dimensions under it), and there goes along as far
// as the outline lets it, a leader back to its line showing whose it is, where that leader runs
// through no other text. Whether it found a place.
bool StepAsideOutOfTheCage(const LabelPlacer& placer, Label& label, const std::vector<Segment>& outline)
{
    const std::optional<AcGePoint3d> foot = LeaderFoot(label.dimension);
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d across = (q[3] - q[0]) / height;
    for (int k = 1; k <= static_cast<int>(kOffLineRise); ++k)
        for (const double side : { -1.0, 1.0 }) {
            const AcGeVector3d aside = across * (side * k * height);
            Label moved = label;
            Shift(moved, aside);
            ReachPastTheOutline(moved, outline);
            const auto [least, most] = OffOtherItems(moved, moved.direction, moved.least, moved.most);
            const auto shift = placer.FreeShift(moved.boxes, moved.direction, least, most, moved.owner, false);
            if (!shift)
                continue;
            const AcGeVector3d by = aside + moved.direction * *shift;
            if (foot && placer.Crosses(*foot, LabelPlacer::Middle(q) + by))
                continue;
            MoveOffLine(label, by);
            Shift(label, by);
            return true;
        }
    return false;
}

// The highest level of the concrete over y where it crosses the vertical at x; infinite where it
// does not cross it there.
double CapTopAt(const Cage& cage, double x, double y)
{
    double top = HUGE_VAL;
    for (const Segment& piece : cage.outline) {
        const double dx = piece.b.x - piece.a.x;
        if ((piece.a.x - x) * (piece.b.x - x) > 0.0 || std::fabs(dx) < 1e-9)
            continue;
        const double at = piece.a.y + (piece.b.y - piece.a.y) * (x - piece.a.x) / dx;
        if (at > y)
            top = std::isfinite(top) ? std::max(top, at) : at;
    }
    return top;
}

// The elevation's entities over its concrete, wholly higher than its top (the highest level where
// it crosses the vertical at x, over y): the rows of dimensions over the cap (measured from points
// on its top, their extension lines rising from there), the section marks and the title over
// them.
std::vector<AcDbObjectId> OverTheCap(const std::vector<DrawnItems::Item>& items, const Cage& cage, double x, double y)
{
    const double top = CapTopAt(cage, x, y);
    std::vector<AcDbObjectId> over;
    if (!std::isfinite(top))
        return over;
    VisitElevation(items, [&](AcDbObjectId id, AcDbEntity* e) {
        AcDbExtents box;
        if (e->getGeomExtents(box) == Acad::eOk && box.minPoint().y > top)
            over.push_back(id);
    });
    return over;
}

// What an entity shows the placer: its texts' boxes and its lines (a dimension's, those of its
// block).
struct Footprint {
    std::vector<Quad> texts;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
};

Footprint FootprintOf(AcDbObjectId id)
{
    Footprint footprint;
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
        return footprint;
    if (const AcDbDimension* d = AcDbDimension::cast(e)) {
        DimensionBlock block = ReadDimensionBlock(d);
        footprint.texts = std::move(block.texts);
        footprint.lines = std::move(block.lines);
    } else if (const auto q = TextQuad(e)) {
        footprint.texts.push_back(*q);
    } else if (const AcDbLine* line = AcDbLine::cast(e)) {
        footprint.lines.emplace_back(line->startPoint(), line->endPoint());
    }
    e->close();
    return footprint;
}

// The entities over the cap moved by `by`, a dimension by its line (its extension lines
// stretching from the points it measures), in the drawing, in the placer and in the labels.
void MoveOverTheCap(
    const std::vector<AcDbObjectId>& over, const AcGeVector3d& by, LabelPlacer& placer, std::vector<Label>& labels)
{
    for (const AcDbObjectId& id : over) {
        const Footprint before = FootprintOf(id);
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        const bool dimension = AcDbDimension::cast(e) != nullptr;
        e->close();
        if (dimension)
            MoveDimensionLine(id, by);
        else
            Translate(id, by);
        const Footprint after = FootprintOf(id);
        for (const Quad& q : before.texts)
            placer.Vacate(q);
        for (const Quad& q : after.texts)
            placer.Occupy(q);
        std::optional<int> owner;
        for (const auto& [a, b] : before.lines)
            if (const auto own = placer.VacateLine(a, b))
                owner = own;
        for (const auto& [a, b] : owner ? after.lines : std::vector<std::pair<AcGePoint3d, AcGePoint3d>>())
            placer.OccupyLine(a, b, *owner);
        for (Label& label : labels)
            if (label.dimension == id || std::find(label.moved.begin(), label.moved.end(), id) != label.moved.end())
                Shift(label, by);
    }
}

// How high the elevation's entities over its cap may go: no closer than the sheets' margin to the
// inner border of the sheet it stands on, past it by the room its column has to drop (it drops
// once the labels are placed), or to another item over it there (it keeps the place its sheet
// gives it). Unbounded where it stands on no sheet.
double ElevationCeiling(const std::vector<DrawnItems::Item>& items, const AcGePoint3dArray& sheets, double room)
{
    std::optional<SheetSpace::Box> elevation;
    std::vector<SheetSpace::Box> others;
    for (const DrawnItems::Item& item : items) {
        SheetSpace::Box box;
        if (!CGLGZ_CapDraw::ExtentsOf(item.ids, box))
            continue;
        if (std::wstring(item.name.GetString()) == L"立面")
            elevation = box;
        else
            others.push_back(box);
    }
    double ceiling = HUGE_VAL;
    if (!elevation)
        return ceiling;
    for (int i = 0; i < sheets.length(); ++i) {
        const SheetSpace::Box area = CGLGZ_CapDraw::SheetArea(sheets[i]);
        if (elevation->x0 >= area.x0 && elevation->x0 <= area.x1 && elevation->y1 >= area.y0 && elevation->y1 <= area.y1)
            ceiling = std::min(ceiling, area.y1 - SheetSpace::kMargin + room);
    }
    for (const SheetSpace::Box& other : others)
        if (other.y0 >= elevation->y1 && other.x0 < elevation->x1 && other.x1 > elevation->x0)
            ceiling = std::min(ceiling, other.y0 - SheetSpace::kMargin);
    return ceiling;
}

// The highest point of the entities.
double TopOf(const std::vector<AcDbObjectId>& ids)
{
    double top = -HUGE_VAL;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents box;
        if (e->getGeomExtents(box) == Acad::eOk)
            top = std::max(top, box.maxPoint().y);
        e->close();
    }
    return top;
}

// The bars' lines and the concrete as lines the texts keep clear of, over the texts and lines
// placed.
LabelPlacer WithCage(const LabelPlacer& placer, const Cage& cage)
{
    LabelPlacer withCage = placer;
    for (const Segment& piece : cage.lines)
        withCage.OccupyDrawnLine(piece.a, piece.b);
    return withCage;
}

// A height past the top of the cap stands off the end of its line, beside the rows there: a
// leader back to the line shows which height it is, where that leader runs through no text.
void LeadBackToItsLine(const LabelPlacer& placer, const Label& label)
{
    const std::optional<AcGePoint3d> foot = LeaderFoot(label.dimension);
    if (foot && !placer.Crosses(*foot, LabelPlacer::Middle(label.boxes.front())))
        MoveOffLine(label, AcGeVector3d());
}

// A height raised past the cap's top on its line, where the rows over the cap leave it room.
bool PlaceOnItsLineOverTheCap(const LabelPlacer& withCage, Label& label, const Cage& cage)
{
    Label moved = label;
    ReachPastTheOutline(moved, cage.outline, true);
    if (!SlideAlong(withCage, moved))
        return false;
    label = moved;
    LeadBackToItsLine(withCage, label);
    return true;
}

// The stretch a height's text may go along its vertical line narrowed to where it stands wholly
// over the cap's top, its clearance above it: off its line it reads as its line's only there, by
// the rows it measures up to, not down by the concrete's other lines. Whether any is left.
bool KeepOverTheTop(Label& label, const Cage& cage)
{
    const Quad& q = label.boxes.front();
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL;
    for (const AcGePoint3d& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
    }
    double top = -HUGE_VAL;
    for (const double x : { x0, (x0 + x1) / 2.0, x1 }) {
        const double at = CapTopAt(cage, x, -HUGE_VAL);
        if (std::isfinite(at))
            top = std::max(top, at);
    }
    if (!std::isfinite(top) || std::fabs(label.direction.y) < kSameDirection)
        return false;
    // How far along its line the text must go for its lowest point to stand that high.
    const double need = (top + LabelPlacer::Clearance(q) - y0) / label.direction.y;
    if (label.direction.y > 0.0)
        label.least = std::max(label.least, need);
    else
        label.most = std::min(label.most, need);
    return label.least <= label.most;
}

// A height raised past the cap's top beside its line, where a line of the rows over the cap rises
// along it (the row's extension line by the cap's end stands on the first stirrup, the very place
// the height is measured at): a third of its clearance at a time either way, out to two of its
// heights (between that line and the cap's end there is less room than its box and clearances,
// past the line it stands as close to it as it stood to its own line), where the leader back to
// its line shows whose it is unless it runs through a text (the text then stands by the line
// that rises on from its own).
bool PlaceBesideItsLineOverTheCap(const LabelPlacer& withCage, Label& label, const Cage& cage)
{
    const Quad& q = label.boxes.front();
    const double height = q[0].distanceTo(q[3]);
    const AcGeVector3d across = (q[3] - q[0]) / height;
    const double step = LabelPlacer::Clearance(q) / 3.0;
    for (int k = 1; k * step <= 2.0 * height; ++k)
        for (const double side : { -1.0, 1.0 }) {
            const AcGeVector3d aside = across * (side * k * step);
            Label moved = label;
            Shift(moved, aside);
            ReachPastTheOutline(moved, cage.outline, true);
            if (!KeepOverTheTop(moved, cage) || !SlideAlong(withCage, moved))
                continue;
            Move(moved, aside);
            label = moved;
            LeadBackToItsLine(withCage, label);
            return true;
        }
    return false;
}

using OverTheCapPlace = bool (*)(const LabelPlacer&, Label&, const Cage&);

// The rows, the section marks and the title over the cap going up, a third of the height's
// clearance at a time, no more than `most`, until the height finds its place there; with no such
// place they stay. Whether it found one.
bool RaiseTheRowsFor(LabelPlacer& placer, Label& label, std::vector<Label>& labels, const Cage& cage,
    const std::vector<AcDbObjectId>& over, double most, OverTheCapPlace place)
{
    const double step = LabelPlacer::Clearance(label.boxes.front()) / 3.0;
    const AcGeVector3d up(0.0, step, 0.0);
    int steps = 0;
    while ((steps + 1) * step <= most) {
        MoveOverTheCap(over, up, placer, labels);
        ++steps;
        if (place(WithCage(placer, cage), label, cage))
            return true;
    }
    MoveOverTheCap(over, up * -steps, placer, labels);
    return false;
}

// A height that finds no place clear of the cage anywhere by its line (the stirrups stand closer
// than its text's width, and the rows over the cap stand closer over it than its length) takes
// the room it needs over the cap: the rows, the section marks and the title there go up, up to its
// length and clearance either side and no higher than the ceiling, until it stands clear past the
// top on its line or, failing that, beside it. Whether it found a place.
bool MakeRoomOverTheCap(LabelPlacer& placer, Label& label, std::vector<Label>& labels, const Cage& cage,
    const std::vector<DrawnItems::Item>& items, double ceiling)
{
    const auto measured = MeasuredAlong(label);
    if (!measured)
        return false;
    const Quad& q = label.boxes.front();
    const double middle = (measured->first + measured->second) / 2.0;
    const std::vector<AcDbObjectId> over = OverTheCap(items, cage, LabelPlacer::Middle(q).x, middle * label.direction.y);
    if (over.empty() || std::fabs(label.direction.y) < kSameDirection)
        return false;
    const double most = std::min(Length(q) + 2.0 * LabelPlacer::Clearance(q), ceiling - TopOf(over));
    return RaiseTheRowsFor(placer, label, labels, cage, over, most, PlaceOnItsLineOverTheCap)
        || RaiseTheRowsFor(placer, label, labels, cage, over, most, PlaceBesideItsLineOverTheCap);
}

// An end part's stirrup heights measure across the elevation's cage, where their texts stood on
// its bars: each goes along its line, past the end of its dimension where need be, the least way
// that keeps it clear of the cage and the outline as well as of every text and line; where the
// bars leave it no such place, out past the outline, or else aside from its line out there, or
// else, while the views are drawn apart, past the cap's top with the rows over it moved up to
// make room; else it stays.
void KeepHeightsOffTheCage(std::vector<Label>& labels, ItemPlacers& placers, const Cage& cage,
    const std::vector<AcDbObjectId>& heights, const std::vector<DrawnItems::Item>& roomFrom, double ceiling)
{
    for (Label& label : labels) {
        if (label.boxes.empty() || std::find(heights.begin(), heights.end(), label.dimension) == heights.end()
            || OffItsLine(label))
            continue;
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        const LabelPlacer withCage = WithCage(placer, cage);
        label.clearAlongDrawnLines = true;
        if (withCage.NearLine(label.boxes, label.owner, false)) {
            ReachPastEnds(label, cage.bars);
            if (!SlideAlong(withCage, label)) {
                ReachPastTheOutline(label, cage.outline);
                if (!SlideAlong(withCage, label) && !StepAsideOutOfTheCage(withCage, label, cage.outline)
                    && !roomFrom.empty())
                    MakeRoomOverTheCap(placer, label, labels, cage, roomFrom, ceiling);
            }
        }
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
    }
}

// Whether a label's boxes stand on no text nor line where they did not stand on one before.
bool NoWorseThan(const LabelPlacer& placer, const Label& label, const std::vector<Quad>& before)
{
    return (!placer.Overlaps(label.boxes) || placer.Overlaps(before))
        && (!placer.NearLine(label.boxes, label.owner) || placer.NearLine(before, label.owner));
}

// How far along x a row's text stands from its own piece (0 over it).
double FromItsPiece(const Label& label)
{
    ChainText t;
    if (!ReadChainText(label.dimension, t))
        return 0.0;
    const double middle = MiddleAlongX(label);
    return std::max({ std::min(t.from, t.to) - middle, middle - std::max(t.from, t.to), 0.0 });
}

// Whether the text of a row's end piece shorter than the text, moved, stands wholly past the
// row's end beyond that piece: too short to hold its text, the end piece is read by its text
// outside the row's end, as at 1:50 the plan's "6.6" stands left of its chain.
bool PastItsRowsEnd(const Label& moved)
{
    ChainText t;
    if (!ReadChainText(moved.dimension, t))
        return false;
    const SheetSpace::Box box = ExtentsOf(moved.boxes);
    if (std::fabs(t.to - t.from) >= box.x1 - box.x0)
        return false;
    return (moved.before == nullptr && box.x1 <= std::min(t.from, t.to))
        || (moved.after == nullptr && box.x0 >= std::max(t.from, t.to));
}

// Two texts of a row standing the other way round trade places along it: the text of the
// earlier piece goes to where the left end of the two stood, the other to where their right end
// stood, each on its own level, so that the two keep the room they took between them and the
// gap between them. Where either would then stand on a text or a line it did not stand on, or
// further from its own piece than it stood (a text over another piece reads as that piece's
// measure) but past its row's end as the end piece's text, they stay. Whether they traded. (The
// plan's "19X10", gone past "6.6" at 1:100 and 1:150 where the callouts over its piece left it no
// room, stayed there: "6.6" of the short end piece would stand further out past the row's start.)
bool TradePlaces(ItemPlacers& placers, Label& earlier, Label& later)
{
    const SheetSpace::Box a = ExtentsOf(earlier.boxes);
    const SheetSpace::Box b = ExtentsOf(later.boxes);
    const double left = std::min(a.x0, b.x0);
    const double right = std::max(a.x1, b.x1);
    const std::array<std::pair<Label*, double>, 2> moves { std::pair(&earlier, left - a.x0), std::pair(&later, right - b.x1) };
    for (const auto& [label, by] : moves)
        for (const Quad& box : label->boxes)
            placers.Of(*label).Vacate(box);
    bool clear = true;
    for (const auto& [label, by] : moves) {
        Label moved = *label;
        Shift(moved, AcGeVector3d(by, 0.0, 0.0));
        clear = clear && NoWorseThan(placers.Of(*label), moved, label->boxes)
            && (FromItsPiece(moved) <= FromItsPiece(*label) + 1e-6 || PastItsRowsEnd(moved));
    }
    for (const auto& [label, by] : moves) {
        if (clear) {
            Move(*label, AcGeVector3d(by, 0.0, 0.0));
            Shift(*label, AcGeVector3d(by, 0.0, 0.0));
        }
        for (const Quad& box : label->boxes)
            placers.Of(*label).Occupy(box);
    }
    return clear;
}

// The levels the texts of a label's row stand on (the bottoms of their boxes), each once, its
// own first, the others nearest first: a skeleton detail's crowded row has a second level over
// its first.
std::vector<double> LevelsOfItsRow(const Label& label)
{
    const Label* first = &label;
    while (first->before != nullptr)
        first = first->before;
    const double own = ExtentsOf(label.boxes).y0;
    std::vector<double> levels { own };
    for (const Label* l = first; l != nullptr; l = l->after) {
        if (l->boxes.empty() || OffItsLine(*l))
            continue;
        const double y = ExtentsOf(l->boxes).y0;
        if (std::none_of(levels.begin(), levels.end(), [&](double level) { return std::fabs(level - y) < kSameLine; }))
            levels.push_back(y);
    }
    std::sort(levels.begin() + 1, levels.end(),
        [&](double a, double b) { return std::fabs(a - own) < std::fabs(b - own); });
    return levels;
}

// Whether a row's text stands past a neighbour of its own in the row.
bool PastANeighbour(const Label& label)
{
    const double middle = MiddleAlongX(label);
    return (label.before != nullptr && MiddleAlongX(*label.before) > middle + kSamePlaceInRow)
        || (label.after != nullptr && MiddleAlongX(*label.after) < middle - kSamePlaceInRow);
}

// The shift that sets a skeleton detail's row text, gone off its piece past a neighbour, over its
// piece between its neighbours, on one of its row's levels, clear of every text and line and
// nearest the middle of its piece; none where no such place is clear. (Moved one by one, a
// crowded row's "2X60", whose piece a centre line halves, went past "X1 30" to the row's start;
// the trade would set it on the centre line or "X1", while the row's second level has room for
// it beside the centre line, over its piece.)
std::optional<AcGeVector3d> AmongItsNeighbours(const LabelPlacer& placer, const Label& label)
{
    ChainText t;
    if (!ReadChainText(label.dimension, t))
        return std::nullopt;
    const double middle = MiddleAlongX(label);
    double low = std::min(t.from, t.to), high = std::max(t.from, t.to);
    if (label.before != nullptr)
        low = std::max(low, MiddleAlongX(*label.before) + kSamePlaceInRow);
    if (label.after != nullptr)
        high = std::min(high, MiddleAlongX(*label.after) - kSamePlaceInRow);
    if (low >= high)
        return std::nullopt;
    const double at = (std::min(t.from, t.to) + std::max(t.from, t.to)) / 2.0;
    const double to = std::clamp(at, low, high);
    std::optional<AcGeVector3d> best;
    for (const double level : LevelsOfItsRow(label)) {
        const AcGeVector3d by(to - middle, level - ExtentsOf(label.boxes).y0, 0.0);
        Label moved = label;
        Shift(moved, by);
        const auto [least, most] = Room(moved, AcGeVector3d::kXAxis, low - to, high - to, false);
        const auto shift
            = placer.FreeShift(moved.boxes, AcGeVector3d::kXAxis, least, most, label.owner, !label.clearAlongDrawnLines);
        if (shift && (!best || std::fabs(by.x + *shift - (at - middle)) < std::fabs(best->x - (at - middle)) - 1e-6))
            best = by + AcGeVector3d(*shift, 0.0, 0.0);
    }
    return best;
}

// The range of shifts along x that keep a row's text at its piece and past the neighbour beyond
// it, that way along the row (-1 towards the row's start, 1 towards its end): its middle over
// its piece, or for the row's first or last text its box reaching its piece.
std::pair<double, double> AtItsPiece(const Label& label, int way)
{
    ChainText t;
    if (!ReadChainText(label.dimension, t))
        return { 0.0, 0.0 };
    const SheetSpace::Box box = ExtentsOf(label.boxes);
    const double middle = (box.x0 + box.x1) / 2.0;
    const Label* beyond = way < 0 ? label.before : label.after;
    if (way < 0) {
        const double least = beyond == nullptr ? std::min(t.from, t.to) - box.x1 : std::min(t.from, t.to) - middle;
        return { beyond == nullptr ? least : std::max(least, MiddleAlongX(*beyond) + kSamePlaceInRow - middle), 0.0 };
    }
    const double most = beyond == nullptr ? std::max(t.from, t.to) - box.x0 : std::max(t.from, t.to) - middle;
    return { 0.0, beyond == nullptr ? most : std::min(most, MiddleAlongX(*beyond) - kSamePlaceInRow - middle) };
}

// A row's text that finds no place among its neighbours finds one with a neighbour on its level
// pushed along the row away from it, that neighbour staying at its piece and clear of every text
// and line ("X1", a little out past the row's start, leaves "2X30" of five supports room over
// its piece beside the centre line halving it). Whether the two moved.
bool AmongItsNeighboursPushingOne(LabelPlacer& placer, Label& label, Label& neighbour, int way)
{
    for (const Quad& box : neighbour.boxes)
        placer.Vacate(box);
    std::optional<AcGeVector3d> by = AmongItsNeighbours(placer, label);
    std::optional<double> push;
    if (by) {
        Label moved = label;
        Shift(moved, *by);
        const SheetSpace::Box a = ExtentsOf(moved.boxes), b = ExtentsOf(neighbour.boxes);
        const double apart = std::max(LabelPlacer::Clearance(moved.boxes.front()),
                                 LabelPlacer::Clearance(neighbour.boxes.front()))
            + LabelPlacer::kRoundingMargin;
        const double need = way < 0 ? a.x0 - apart - b.x1 : a.x1 + apart - b.x0;
        const auto [least, most] = AtItsPiece(neighbour, way);
        const auto [low, high]
            = Room(neighbour, AcGeVector3d::kXAxis, way < 0 ? least : need, way < 0 ? need : most, false);
        if (std::fabs(a.y0 - b.y0) < kSameLine && (way < 0 ? need < 0.0 : need > 0.0)) {
            for (const Quad& box : moved.boxes)
                placer.Occupy(box);
            push = placer.FreeShift(
                neighbour.boxes, AcGeVector3d::kXAxis, low, high, neighbour.owner, !neighbour.clearAlongDrawnLines);
            for (const Quad& box : moved.boxes)
                placer.Vacate(box);
        }
    }
    if (push) {
        MoveBy(neighbour, AcGeVector3d(*push, 0.0, 0.0));
        MoveBy(label, by);
    }
    for (const Quad& box : neighbour.boxes)
        placer.Occupy(box);
    return push.has_value();
}

// A skeleton detail's row text still past a neighbour, off its piece, once the trades are done,
// goes over its piece between its neighbours where a place there is clear, else where one is
// with a neighbour pushed aside.
void SetAmongItsNeighbours(ItemPlacers& placers, Label& label)
{
    if (label.keptInOrder || label.boxes.empty() || OffItsLine(label) || FromItsPiece(label) <= 0.0
        || !PastANeighbour(label))
        return;
    LabelPlacer& placer = placers.Of(label);
    for (const Quad& box : label.boxes)
        placer.Vacate(box);
    if (!MoveBy(label, AmongItsNeighbours(placer, label)))
        (label.before != nullptr && AmongItsNeighboursPushingOne(placer, label, *label.before, -1))
            || (label.after != nullptr && AmongItsNeighboursPushingOne(placer, label, *label.after, 1));
    for (const Quad& box : label.boxes)
        placer.Occupy(box);
}

// The texts of the skeleton details' and the plan's rows read in the order of their pieces:
// moved one by one to clear what they stood on, a row's crowded texts, set in order, passed one
// another ("2X60 X1 30" over the pieces "X1 30 2X60" at 1:100). Each pair of neighbours standing
// the other way round trades places, until the row reads in order.
void PutRowsInOrder(std::vector<Label>& labels, ItemPlacers& placers)
{
    for (Label& first : labels) {
        if (first.before != nullptr || first.after == nullptr)
            continue;
        size_t texts = 1;
        for (const Label* l = &first; l->after != nullptr; l = l->after)
            ++texts;
        // As many rounds as the row has texts put any order right.
        bool traded = true;
        for (size_t round = 0; traded && round < texts; ++round) {
            traded = false;
            for (Label* l = &first; l->after != nullptr; l = l->after)
                if (MiddleAlongX(*l->after) < MiddleAlongX(*l) - kSamePlaceInRow && TradePlaces(placers, *l, *l->after))
                    traded = true;
        }
    }
}

// How far a framed mark goes along its line to stand apart from its neighbours' frames, in its
// frame's heights: one pushed further along stood by no bar of its own.
constexpr double kFrameNudges = 2.0;

// A framed mark's frame where it stands now (its text moves with its label).
std::optional<Quad> FrameOf(const Label& label)
{
    AcDbEntity* e = nullptr;
    if (label.moved.size() != 1 || acdbOpenObject(e, label.moved.front(), AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const std::optional<Quad> frame = FrameQuad(e);
    e->close();
    return frame;
}

// The framed marks among the labels (lone texts that get masks), each once.
std::vector<Label*> FramedMarks(std::vector<Label>& labels, const std::set<AcDbObjectId>& framed)
{
    std::vector<Label*> marks;
    for (auto it = labels.begin(); it != labels.end(); ++it)
        if (it->moved.size() == 1 && it->dimension.isNull() && it->leader.isNull()
            && framed.count(it->moved.front()) != 0 && !Repeats(*it, labels.cbegin(), it))
            marks.push_back(&*it);
    return marks;
}

// The elevation's marked bars, each as its pieces: its polylines on the bar layer; and the cap's
// outline. Its stirrups and side bars' rows, drawn as lines, make the grid every mark of the
// elevation stands on under its mask; they carry circles, not marks.
struct MarkedBars {
    std::vector<std::vector<Segment>> bars;
    std::vector<Segment> outline;
};

MarkedBars ReadMarkedBars(const std::vector<DrawnItems::Item>& items, const Cage& cage)
{
    MarkedBars marked;
    marked.outline = cage.outline;
    VisitElevation(items, [&](AcDbObjectId, AcDbEntity* e) {
        if (AcDbPolyline::cast(e) == nullptr || !OnLayer(e, L"04-钢筋"))
            return;
        marked.bars.emplace_back();
        AddLinePieces(e, marked.bars.back());
    });
    return marked;
}

// A bar's piece running along a text.
bool RunsAlong(const Segment& piece, const Quad& box)
{
    const AcGeVector3d along = ReadingDirection(box);
    const AcGeVector3d d = piece.b - piece.a;
    return d.length() > 1e-9 && std::fabs(along.x * d.y - along.y * d.x) < LabelPlacer::kParallel * d.length();
}

// How far a text stands from the nearest piece of a bar running along it, measured from the
// middle of its baseline or of its top, whichever is nearer (a mark stands a quarter of a unit
// over or under the point of its bar it is written at); none where no piece of the bar runs along it.
double FromTheBar(const Quad& box, const std::vector<Segment>& bar)
{
    const AcGePoint3d foot = box[0] + (box[1] - box[0]) / 2.0;
    const AcGePoint3d head = box[3] + (box[2] - box[3]) / 2.0;
    double nearest = HUGE_VAL;
    for (const Segment& piece : bar)
        if (RunsAlong(piece, box))
            nearest = std::min({ nearest, DistanceTo(foot, piece), DistanceTo(head, piece) });
    return nearest;
}

// The bar a framed mark is written by: of the marked bars running along it, the nearest.
const std::vector<Segment>* OwnBar(const Quad& box, const MarkedBars& marked)
{
    const std::vector<Segment>* own = nullptr;
    double nearest = HUGE_VAL;
    for (const std::vector<Segment>& bar : marked.bars)
        if (const double away = FromTheBar(box, bar); away < nearest)
            nearest = away, own = &bar;
    return own;
}

// Whether a mark moved from where it stood reads as its own bar's: of the marked bars running
// along it, its own is the nearest, and it stands no further from it than a lone text steps off
// its line, or nearer than it stood.
bool ReadsAsItsBars(const Quad& box, const Quad& stood, const std::vector<Segment>& own, const MarkedBars& marked)
{
    const double fromOwn = FromTheBar(box, own);
    const double reach = kOffLineStep * box[0].distanceTo(box[3]);
    return fromOwn < HUGE_VAL && (fromOwn <= reach || fromOwn <= FromTheBar(stood, own))
        && std::none_of(marked.bars.begin(), marked.bars.end(),
            [&](const std::vector<Segment>& bar) { return &bar != &own && FromTheBar(box, bar) <= fromOwn; });
}

// Whether two pieces cross (or touch) each other.
bool PiecesCross(const Segment& p, const Segment& q)
{
    const auto side = [](const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const double p0 = side(p.a, p.b, q.a), p1 = side(p.a, p.b, q.b);
    const double q0 = side(q.a, q.b, p.a), q1 = side(q.a, q.b, p.b);
    // Pieces on one straight line (both ends of q within rounding of p's line) do not cross.
    const double onLine = kJoined * (p.b - p.a).length();
    return p0 * p1 <= 0.0 && q0 * q1 <= 0.0 && !(std::fabs(p0) <= onLine && std::fabs(p1) <= onLine);
}

// Whether a mark moved from one place to another went across the outline: out of the cap, or
// into it from outside, it reads by nothing of its bar.
bool AcrossTheOutline(const AcGePoint3d& from, const AcGePoint3d& to, const std::vector<Segment>& outline)
{
    const Segment way { from, to };
    return std::any_of(outline.begin(), outline.end(), [&](const Segment& piece) { return PiecesCross(way, piece); });
}

// The framed marks' placer with the elevation's outline held as a line no frame may come near.
LabelPlacer WithTheOutline(const LabelPlacer& byFrames, const MarkedBars& marked)
{
    LabelPlacer clear = byFrames;
    for (const Segment& piece : marked.outline)
        clear.OccupyLine(piece.a, piece.b, 0);
    return clear;
}

// A framed mark with no room along its line steps off it, over or under it by half its frame's
// height at a time, no further than a lone text steps off its line, and there goes the least way
// along that keeps its frame clear of the other frames, texts and lines and now of the
// elevation's outline and of every marked bar but its own too, where it still reads as its own
// bar's mark (its bar nearer than any other running along it) and stays on its side of the
// outline: stepped off with those not kept clear of, at 1:100 an "N5" stood on the next diagonal,
// which it then read as marking, and an "N1" on the outline. No leader is drawn: the mark stands
// by its bar. Whether it found a place.
bool StepFrameOffByItsBar(const LabelPlacer& byFrames, Label& byFrame, const Quad& text, const MarkedBars& marked)
{
    const std::vector<Segment>* own = OwnBar(text, marked);
    if (own == nullptr)
        return false;
    LabelPlacer clear = WithTheOutline(byFrames, marked);
    for (const std::vector<Segment>& bar : marked.bars)
        if (&bar != own)
            for (const Segment& piece : bar)
                clear.OccupyLine(piece.a, piece.b, 0);
    const Quad& frame = byFrame.boxes.front();
    const double height = frame[0].distanceTo(frame[3]);
    const AcGeVector3d up = (frame[3] - frame[0]) / height;
    const int steps = static_cast<int>(2.0 * kOffLineStep);
    for (int k = 1; k <= steps; ++k)
        for (const int side : { 1, -1 }) {
            const AcGeVector3d off = up * (side * k * height / 2.0);
            Label trial = byFrame;
            Shift(trial, off);
            const auto [least, most] = Room(trial, trial.direction, trial.least, trial.most);
            const auto shift = clear.FreeShift(trial.boxes, trial.direction, least, most, trial.owner);
            if (!shift)
                continue;
            const AcGeVector3d by = off + trial.direction * *shift;
            if (!ReadsAsItsBars(LabelPlacer::Shifted(text, by), text, *own, marked)
                || AcrossTheOutline(LabelPlacer::Middle(text), LabelPlacer::Middle(text) + by, marked.outline))
                continue;
            return MoveBy(byFrame, by);
        }
    return false;
}

// Whether a framed mark's neighbour stands on its line on one side of it (the side along its
// line, -1 or 1) closer than a frame's height: a mark pushed that way takes it along.
bool InTheWay(const Quad& frame, const Quad& other, const AcGeVector3d& along, int side)
{
    const AcGeVector3d theirs = ReadingDirection(other);
    if (std::fabs(along.x * theirs.y - along.y * theirs.x) > LabelPlacer::kParallel)
        return false;
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const auto [a0, a1] = LabelPlacer::Span(frame, across);
    const auto [b0, b1] = LabelPlacer::Span(other, across);
    if (std::min(a1, b1) - std::max(a0, b0) <= 0.0)
        return false;
    const auto [p0, p1] = LabelPlacer::Span(frame, along);
    const auto [q0, q1] = LabelPlacer::Span(other, along);
    const double gap = side > 0 ? q0 - p1 : p0 - q1;
    return gap > -1e-9 && gap < frame[0].distanceTo(frame[3]);
}

// Whether a piece runs through (or into) a box: an end inside it, or across one of its sides.
bool ThroughTheBox(const Segment& piece, const Quad& box)
{
    const AcGeVector3d along = ReadingDirection(box);
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const auto [p0, p1] = LabelPlacer::Span(box, along);
    const auto [q0, q1] = LabelPlacer::Span(box, across);
    const auto inside = [&](const AcGePoint3d& p) {
        const double u = p.asVector().dotProduct(along), v = p.asVector().dotProduct(across);
        return u >= p0 && u <= p1 && v >= q0 && v <= q1;
    };
    if (inside(piece.a) || inside(piece.b))
        return true;
    for (size_t i = 0; i < box.size(); ++i)
        if (PiecesCross(piece, Segment { box[i], box[(i + 1) % box.size()] }))
            return true;
    return false;
}

// Whether a frame moved by a shift comes onto a piece of a marked bar other than the given ones
// crossing its line that it did not stand on: under the top bars every mark's mask stands on
// some bar's bend already, and keeps to those.
bool OntoOtherBars(const Quad& frame, const AcGeVector3d& by, const MarkedBars& marked,
    const std::array<const std::vector<Segment>*, 2>& own)
{
    const Quad moved = LabelPlacer::Shifted(frame, by);
    for (const std::vector<Segment>& bar : marked.bars)
        if (&bar != own[0] && &bar != own[1])
            for (const Segment& piece : bar)
                if (!RunsAlong(piece, frame) && ThroughTheBox(piece, moved) && !ThroughTheBox(piece, frame))
                    return true;
    return false;
}

// A framed mark that found no place clear of everything along its line or off it, hemmed in by
// the crowded marks of a coarse elevation, goes the least way along its line that sets its frame
// a third of its height from the frames it stands together with, coming no nearer to the other
// frames, texts and lines and the outline than it stands (it may slide along the outline or a
// mark on the next diagonal it stands close to), where it still reads as its own bar's mark and
// comes onto no other marked bar crossing its line. Whether it found a place.
bool SlideFrameNoNearer(const LabelPlacer& byFrames, Label& byFrame, const Quad& text, const MarkedBars& marked,
    const std::vector<Quad>& together)
{
    const std::vector<Segment>* own = OwnBar(text, marked);
    if (own == nullptr)
        return false;
    LabelPlacer clear = WithTheOutline(byFrames, marked);
    const Quad& frame = byFrame.boxes.front();
    const auto [least, most] = Room(byFrame, byFrame.direction, byFrame.least, byFrame.most);
    const auto shift = clear.NoNearerShift({ frame }, byFrame.direction, least, most, byFrame.owner, together);
    if (!shift)
        return false;
    const AcGeVector3d by = byFrame.direction * *shift;
    if (OntoOtherBars(frame, by, marked, { own, own })
        || !ReadsAsItsBars(LabelPlacer::Shifted(text, by), text, *own, marked))
        return false;
    return MoveBy(byFrame, by);
}

// A framed mark with no room of its own, together with a mark on one side of it only, goes the
// other way the least distance that keeps it a third of its height from that mark, and takes
// its neighbour on that side along by as much, so the two keep the room between them: the many
// supports' "N8 N1 N3" under the top bars, N1 and N3 written 2 units apart at a span's middle,
// with a diagonal's mark past N3 and over and under them the outline and the bent-up bars, have
// room only as a row. The marks keep their order and go no further than a frame's height; both
// frames stay clear of the other frames, texts and lines and of the outline (or, standing close
// to them already, come no nearer to them: the sample's "N5 N6 N17" at 1:100 up the left end's
// bent-up bar under the outline), come onto no other marked bar crossing their line that they
// did not stand on (see OntoOtherBars), and each stays nearer its own bar than any other running
// along it. Whether they found a place.
bool PushWithItsNeighbour(LabelPlacer& placer, const LabelPlacer& byFrames, Label& byFrame, const Quad& text,
    const std::vector<Label*>& marks, const MarkedBars& marked, int side, const std::vector<Quad>& together)
{
    const std::vector<Segment>* own = OwnBar(text, marked);
    if (own == nullptr || side == 0)
        return false;
    const Quad& frame = byFrame.boxes.front();
    Label* neighbour = nullptr;
    std::optional<Quad> neighbourFrame;
    for (Label* other : marks)
        if (other->item == byFrame.item && other->moved != byFrame.moved)
            if (const std::optional<Quad> f = FrameOf(*other); f && InTheWay(frame, *f, byFrame.direction, side)) {
                if (neighbour != nullptr)
                    return false;
                neighbour = other, neighbourFrame = f;
            }
    if (neighbour == nullptr)
        return false;
    const std::vector<Segment>* itsOwn = OwnBar(neighbour->boxes.front(), marked);
    if (itsOwn == nullptr)
        return false;
    LabelPlacer clear = WithTheOutline(byFrames, marked);
    clear.Vacate(*neighbourFrame);
    const double reach = frame[0].distanceTo(frame[3]);
    const double least = side < 0 ? -reach : 0.0, most = side > 0 ? reach : 0.0;
    std::optional<double> shift
        = clear.FreeShift({ frame, *neighbourFrame }, byFrame.direction, least, most, byFrame.owner);
    // Hemmed in where they stand, the two go no nearer to what they stand close to.
    if (!shift)
        shift = clear.NoNearerShift(
            { frame, *neighbourFrame }, byFrame.direction, least, most, byFrame.owner, together);
    if (!shift)
        return false;
    const AcGeVector3d by = byFrame.direction * *shift;
    const Quad& itsText = neighbour->boxes.front();
    if (OntoOtherBars(frame, by, marked, { own, itsOwn }) || OntoOtherBars(*neighbourFrame, by, marked, { own, itsOwn })
        || !ReadsAsItsBars(LabelPlacer::Shifted(text, by), text, *own, marked)
        || !ReadsAsItsBars(LabelPlacer::Shifted(itsText, by), itsText, *itsOwn, marked))
        return false;
    for (const Quad& box : neighbour->boxes)
        placer.Vacate(box);
    MoveBy(*neighbour, by);
    for (const Quad& box : neighbour->boxes)
        placer.Occupy(box);
    return MoveBy(byFrame, by);
}

// One framed mark on a line with another closer than a third of their height frame to frame
// goes the least way along its line that keeps its frame that far from the other marks' frames
// and clear of the other texts and the lines, where one does; else it steps off its line (see
// StepFrameOffByItsBar). Pushing, once every mark has had its own way, it takes its neighbour
// along instead (see PushWithItsNeighbour).
void SpaceFramedMark(
    Label& mark, const std::vector<Label*>& marks, LabelPlacer& placer, const MarkedBars& marked, bool pushing)
{
    const std::optional<Quad> frame = FrameOf(mark);
    if (!frame)
        return;
    LabelPlacer byFrames = placer;
    for (const Quad& box : mark.boxes)
        byFrames.Vacate(box);
    std::vector<Quad> together;
    // Which way along its line the marks it stands together with are: -1 all before it, 1 all
    // after it, 0 none or both ways.
    int towards = 0;
    bool bothWays = false;
    for (const Label* other : marks) {
        const std::optional<Quad> otherFrame
            = other != &mark && other->item == mark.item ? FrameOf(*other) : std::nullopt;
        if (!otherFrame)
            continue;
        // Side by side, level over any part of their height, two frames read as one box ("N1 N3 N8"
        // over the top run), even where one stands a little over the other.
        if (LabelPlacer::RunTogether(*frame, *otherFrame, 0.0)) {
            together.push_back(*otherFrame);
            const AcGeVector3d toOther = LabelPlacer::Middle(*otherFrame) - LabelPlacer::Middle(*frame);
            const int side = toOther.dotProduct(mark.direction) < 0.0 ? -1 : 1;
            bothWays = bothWays || (towards != 0 && towards != side);
            towards = side;
        }
        for (const Quad& box : other->boxes)
            byFrames.Vacate(box);
        byFrames.Occupy(*otherFrame);
    }
    if (together.empty())
        return;
    // Its frame makes way among the frames, going no further than kFrameNudges heights.
    Label byFrame = mark;
    byFrame.boxes = { *frame };
    const double nudge = kFrameNudges * (*frame)[0].distanceTo((*frame)[3]);
    byFrame.least = std::max(mark.least, -nudge), byFrame.most = std::min(mark.most, nudge);
    byFrame.bound = false;
    const bool moved = pushing
        ? PushWithItsNeighbour(
            placer, byFrames, byFrame, mark.boxes.front(), marks, marked, bothWays ? 0 : -towards, together)
        : SlideAlong(byFrames, byFrame) || StepFrameOffByItsBar(byFrames, byFrame, mark.boxes.front(), marked)
            || SlideFrameNoNearer(byFrames, byFrame, mark.boxes.front(), marked, together);
    if (!moved)
        return;
    for (const Quad& box : mark.boxes)
        placer.Vacate(box);
    Shift(mark, byFrame.boxes.front()[0] - (*frame)[0]);
    for (const Quad& box : mark.boxes)
        placer.Occupy(box);
}

// The framed marks held where they stand as circles' numbers, their middles on bars' sections,
// free the sections' squares for the framed marks' spacing, which they take part in: at 1:100
// the whole abutment's end "N6" on its side bars' sections stood together with "N11".
void FreeMarksOnSections(
    ItemPlacers& placers, const std::vector<Label>& onSections, const std::vector<MarkCircle>& circles)
{
    for (const Label& mark : onSections)
        for (const MarkCircle& c : circles)
            if (NumberOf(mark.boxes.front(), c))
                placers.Of(mark).Vacate(CircleSquare(c));
}

// Framed marks side by side read apart by their frames, which stand past their characters: once
// every label has its place, each mark too close to another frame to frame makes way (see
// SpaceFramedMark). The pass spaces every other text by its characters: spacing the marks by
// their frames throughout moved other marks and the coarse scales' dimension texts to worse
// places (the wider boxes took the places they had). A mark still together with another once
// each has had its way pushes its neighbour along: pushed in the first round, "N3" and "N1" of
// the whole sample went aside from an "N8" that then made way itself. The marks on bars'
// sections (see FreeMarksOnSections) are spaced with them, each once as well.
void SpaceFramedMarks(std::vector<Label>& labels, std::vector<Label>& onSections, ItemPlacers& placers,
    const std::set<AcDbObjectId>& framed, const MarkedBars& marked)
{
    std::vector<Label*> marks = FramedMarks(labels, framed);
    const std::vector<Label*> onTheirSections = FramedMarks(onSections, framed);
    marks.insert(marks.end(), onTheirSections.begin(), onTheirSections.end());
    for (const bool pushing : { false, true })
        for (Label* mark : marks)
            SpaceFramedMark(*mark, marks, placers.Of(*mark), marked, pushing);
}

} // namespace

void CGLGZ_CapDraw::SpreadLabels(int withinItems)
{
    // 1. The model space's entities this drawing drew, in the order they were drawn.
    std::vector<AcDbObjectId> ids;
    AcDbBlockTableRecord* space = nullptr;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return;
    for (AcDbBlockTableRecordIterator it(space, true, true); !it.done(); it.step()) {
        AcDbObjectId id;
        it.getEntityId(id);
        if (!(id.handle() < m_firstOwnHandle))
            ids.push_back(id);
    }
    space->close();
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
    std::vector<MarkCircle> circles;
    std::vector<Segment> segments;
    std::vector<std::pair<AcDbObjectId, std::pair<AcGePoint3d, AcGePoint3d>>> markLines;
    std::vector<std::pair<AcDbObjectId, std::pair<AcGePoint3d, AcGePoint3d>>> detailLines;
    // A bar detail's marks (its centre lines) stand among its own lengths, placed with them.
    std::set<AcDbObjectId> details;
    for (INT_PTR i = 0; i < m_steelCodes.GetSize(); ++i)
        for (const AcDbObjectId& id : m_steelCodes[i].aEntityIds)
            details.insert(id);
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (groupOf.count(id) != 0 || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (const AcDbCircle* circle = AcDbCircle::cast(e))
            circles.push_back({ circle->center(), circle->radius() });
        else if (const AcDbLine* line = AcDbLine::cast(e); line != nullptr && OnLayer(e, L"08-标注"))
            (details.count(id) == 0 ? markLines : detailLines).push_back({ id, { line->startPoint(), line->endPoint() } });
        else
            AddBarSegments(e, segments);
        e->close();
    }
    ItemPlacers placers(withinItems ? items : std::vector<DrawnItems::Item>());
    // The notes keep their place by the title block.
    for (const DrawnItems::Item& item : items)
        if (IsNotes(item.name))
            cells.insert(item.ids.begin(), item.ids.end());
    int owners = 0;
    std::vector<Label> labels;
    std::vector<Label> onSections;
    std::vector<bool> grouped(m_labelGroups.size(), false);
    for (const AcDbObjectId& id : ids) {
        if (const auto g = groupOf.find(id); g != groupOf.end()) {
            if (!grouped[g->second]) {
                const LabelGroup& group = m_labelGroups[g->second];
                labels.push_back(CalloutLabel(group.ids, group.leader, group.line));
                FootAlongBar(labels.back(), segments);
                labels.back().owner = ++owners;
                labels.back().item = placers.ItemOf(id);
            }
            grouped[g->second] = true;
            continue;
        }
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto q = TextQuad(e)) {
            if (IsTitle(e, m_dTitleHeight)) {
                placers.Of(id).Occupy(TitleFootprint(*q));
                OccupyUnderlines(placers.Of(id), *q);
            } else if (cells.count(id) != 0 || IsFixedText(e, m_dTitleHeight))
                placers.Of(id).Occupy(*q);
            else if (InCircle(*q, circles)) {
                // A mark's circle stays where the view put it, and no label stands on it.
                placers.Of(id).Occupy(*q);
                for (const MarkCircle& c : circles)
                    if (NumberOf(*q, c))
                        placers.Of(id).Occupy(CircleSquare(c));
                // A framed mark whose middle falls on a bar's section (drawn as a circle) is no
                // circle's number: its frame is its mask, not the circle. It stands where it is
                // until the framed marks are spaced, and is spaced with them.
                if (framed.count(id) != 0) {
                    onSections.push_back(TextLabel(id, *q, TextString(e)));
                    onSections.back().item = placers.ItemOf(id);
                    KeepAlongSegment(onSections.back(), segments);
                }
            } else {
                labels.push_back(TextLabel(id, *q, TextString(e)));
                labels.back().item = placers.ItemOf(id);
                KeepAlongSegment(labels.back(), segments);
            }
        } else if (const AcDbDimension* d = AcDbDimension::cast(e)) {
            Label label;
            label.dimension = id;
            label.item = placers.ItemOf(id);
            DimensionBlock block = ReadDimensionBlock(d);
            label.boxes = std::move(block.texts);
            label.owner = ++owners;
            for (const auto& [a, b] : block.lines)
                placers.Of(id).OccupyLine(a, b, label.owner);
            if (m_idsOrderedChains.count(id) != 0) {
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
        e->close();
    }
    OccupyMarkLines(placers, markLines, labels, owners);
    OccupyRadiusLines(placers, detailLines, labels, owners);
    const std::map<int, std::vector<SheetSpace::Box>> others
        = withinItems ? std::map<int, std::vector<SheetSpace::Box>>() : OtherItems(items);
    KeepOffOtherItems(labels, ItemPlacers(items), others);
    NoteMarksInTheirCages(labels, items);
    // 3. Each label in its turn clears those before it, or stays where it is; the callouts go
    // first, so that the lengths written on the bars make way for them along the bars.
    std::stable_partition(labels.begin(), labels.end(), [](const Label& l) { return !l.leader.isNull(); });
    FindRowNeighbours(labels, items);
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
    // 4. A label still on a text or too close to one on its line, once every label has its
    // place, tries again among them all.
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
    // 5. A label across a detail's bar, weld or centre line (or a centre line of the elevation or
    // the plan), or too close to one, moves where it keeps clear of them as well as of every text
    // and line, if it finds such a place; a dimension's text only along its line, and not once it stands
    // off it (its leader would cross the texts beside it).
    // A view's dimension text keeps its clearance from a centre line along it as well, stepping
    // out from its own line where it cannot slide along clear of it. A label standing across
    // another text closer than their clearance (touching, the two read as one number) moves here
    // too, where the place it finds keeps clear of the drawn lines as well.
    for (const DrawnPiece& drawn : DrawnLines(m_drawnItems.Collect(), m_idWeldBlocks))
        placers.Of(drawn.id).OccupyDrawnLine(drawn.piece.a, drawn.piece.b, drawn.alongGap);
    const std::set<AcDbObjectId> views = ViewIds(items);
    for (Label& label : labels)
        label.clearAlongDrawnLines = !label.dimension.isNull() && views.count(label.dimension) != 0;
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
    // A lone text of the elevation or the plan just over or under another text read the same way
    // steps apart from it.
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
    // 6. A detail's dimension text standing across an extension line (the piece it measures
    // narrower than it, the lines by its ends run through it) goes along its line past them; one
    // facing another's text over it with no line between them goes along its line clear of it.
    // A view's dimension text that one of its own extension lines runs into goes along its line
    // clear of it.
    const std::set<AcDbObjectId> ofDetails = DetailIds(items);
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        Label& label = *it;
        if (label.dimension.isNull() || ofDetails.count(label.dimension) == 0 || Repeats(label, labels.cbegin(), it)
            || OffItsLine(label))
            continue;
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        KeepOffExtensionLines(placer, label);
        KeepOffFacingTexts(placer, label, labels);
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
    }
    const std::set<AcDbObjectId> ofViews = ViewIds(items);
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        Label& label = *it;
        if (label.dimension.isNull() || ofViews.count(label.dimension) == 0 || Repeats(label, labels.cbegin(), it)
            || OffItsLine(label))
            continue;
        LabelPlacer& placer = placers.Of(label);
        for (const Quad& box : label.boxes)
            placer.Vacate(box);
        KeepOffOwnExtensionLines(placer, label);
        for (const Quad& box : label.boxes)
            placer.Occupy(box);
    }
    // The skeleton details' and the plan's rows read in the order of their pieces.
    PutRowsInOrder(labels, placers);
    // A skeleton detail's bar mark that went out among the rows of dimensions along its cage
    // comes back into the cage, where a place there is clear.
    BringMarksBackIntoTheirCages(labels, placers, segments, !withinItems);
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
        FreeMarksOnSections(placers, onSections, circles);
        SpaceFramedMarks(labels, onSections, placers, framed, ReadMarkedBars(items, cage));
    }
    // 8. A whole drawing's skeleton details read the same from both ends where the cap does.
    if (m_bHalfDrawing)
        return;
    std::map<AcDbObjectId, Label*> ofDimension;
    for (Label& label : labels)
        if (!label.dimension.isNull())
            ofDimension[label.dimension] = &label;
    const TextMoveCheck clear = [&](AcDbObjectId id, const AcGeVector3d& by) {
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
    for (const DrawnItems::Item& item : items)
        if (IsSkeletonDetail(item))
            MirrorSymmetricChains(item.ids, clear);
}
