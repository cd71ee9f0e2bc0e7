// The rows of a skeleton detail's dimension chains as a checker reads them. Where a chain's
// pieces are narrower than their texts, the texts cannot all stand at their pieces on one line
// a third of their height apart: set along it in order they drift from their pieces ("1 7.5
// 0.7 13.3 0.7" under pieces a millimetre wide, "2 12 2 2X13.5 2 12 2" over the cage). Every
// second of the crowded texts then stands on a second level, away from the cage (over the first
// level above the cage, under the line below it), each level set along the line in the order of
// its pieces, and the rows further out move out by that level, the points they measure with
// them (left at the bars, their extension lines would run up through the second level's texts),
// so that it keeps clear of them. Over the cage the centre lines' names among those rows rise
// with them; the centre lines, the points the first rows measure and every row of a detail
// that needs no second level keep their places. The detail's title stands a gap clear over what
// the detail drew under it. Where the view over the detail, or the sheet's top, leaves less room
// than a row's second level takes, the detail goes down by the rest where its sheet has that
// room under it: its title keeps clear of the view over it, its rows of one another. Positions
// only: no text changes.
#include "CGLGZ_CapDraw.h"
#include "ChainText.h"
#include "DimensionText.h"
#include "DrawingConstants.h"
#include "EntityExtents.h"

#include "AcDbAlignedDimension.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbBlockTableRecordIterator.h"
#include "AcDbPolyline.h"
#include "AcDbDatabase.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// The texts of one row keep this far apart: a third of their height, and a little over.
constexpr double kRowTextGap = 1.0;
// The texts of a level are set along it this far apart: a third of their box, and a little over,
// the clearance the sheet's label pass keeps between texts. Set a third of their height apart,
// the pass pushed them apart along the row after they were set, and a whole detail's mirrored
// texts then stepped out from the middle text, so moved, past their pieces ("12" beside
// "2X13.5" over the whole abutment's middle span).
constexpr double kLevelTextGap = kDimensionTextBox / 3.0 + 0.005;
// Dimension lines this close across are one row.
constexpr double kOneRow = 0.01;
// The second level under a line stands this much lower than the mirror of the first: the
// support centre lines reach a unit under the first row's line, and the texts keep a third of
// their box (and a little over) under their feet.
constexpr double kUnderLevelDrop = 1.8;
// Positions this close are one.
constexpr double kNoise = 1e-6;
// Two levels of a row hold its texts this near their pieces, or the row is too crowded for them:
// two level steps.
constexpr double kFarFromPiece = 2.0 * kTextLevelStep;
// A row's second level stands its box and a third of the box's height over the first (and a
// little over): the clearance the sheet's label pass keeps between texts, which would otherwise
// push the texts of the two levels apart along the row as one run.
constexpr double kSecondLevelStep = kDimensionTextBox * 4.0 / 3.0 + 0.05;
// A text whose box reaches this far into its piece (or to the middle of a narrower one) stands
// over it.
constexpr double kIntoPiece = 0.3;
// A dimension's text box stands this far over its line.
constexpr double kTextOverLine = 0.375;

using RowText = ChainText;

// A text stands at its piece where its middle is over the piece or its box over the piece's
// middle; the first (last) text of a row also where it stands just past the row's end, which
// nothing lies beyond.
bool AtItsPiece(const RowText& t, bool first, bool last)
{
    const double half = t.width / 2.0;
    if ((t.x >= t.from - kNoise && t.x <= t.to + kNoise) || std::fabs(t.x - (t.from + t.to) / 2.0) <= half + kNoise)
        return true;
    return (last && t.x > t.to && t.x - half <= t.to + 2.0 * kRowTextGap)
        || (first && t.x < t.from && t.x + half >= t.from - 2.0 * kRowTextGap);
}

// Whether a row, its texts in the order of their pieces, reads as it stands: each text at its
// piece and a gap between neighbours.
bool ReadsAsItStands(const std::vector<RowText>& row)
{
    for (size_t i = 0; i < row.size(); ++i) {
        if (!AtItsPiece(row[i], i == 0, i + 1 == row.size()))
            return false;
        if (i > 0 && row[i].x - row[i].width / 2.0 < row[i - 1].x + row[i - 1].width / 2.0 + kRowTextGap - 1e-3)
            return false;
    }
    return true;
}

// Where a text would stand on its own: where it stands, when its piece holds it there, else
// over its piece's middle.
double WantedMiddle(const RowText& t)
{
    const double half = t.width / 2.0;
    if (t.x - half >= t.from - kNoise && t.x + half <= t.to + kNoise)
        return t.x;
    return (t.from + t.to) / 2.0;
}

// The middles of a level's texts (the row's texts on that level, in order), set along it a gap
// apart: each at its piece as AtItsPiece reads it where the level has room for them all so;
// else each with its box over its piece; else, where the level is too crowded for that, as near
// their pieces as the gaps let them. Set only as near as the least squares of their moves, a
// text of a crowded run stood wholly past its narrow piece where the texts beside it stood
// over theirs ("2.6" of the L cap's "3.3 2.6 13.9 14.7" over pieces 0.7, 0.5, 2.8 and 2.9).
std::vector<double> LevelMiddles(
    const std::vector<RowText>& row, const std::vector<size_t>& members, const std::vector<double>& between = {})
{
    std::vector<double> wanted;
    std::vector<double> widths;
    std::vector<double> nearLeast, nearMost, overLeast, overMost;
    for (size_t i : members) {
        const RowText& t = row[i];
        const double half = t.width / 2.0;
        const double middle = (t.from + t.to) / 2.0;
        const double into = std::min(kIntoPiece, (t.to - t.from) / 2.0);
        // The row's first and last texts may stand just past its ends, which nothing lies beyond.
        const double before = i == 0 ? 2.0 * kRowTextGap + half : 0.0;
        const double after = i + 1 == row.size() ? 2.0 * kRowTextGap + half : 0.0;
        wanted.push_back(WantedMiddle(t));
        widths.push_back(t.width);
        nearLeast.push_back(std::min(t.from, middle - half) - before);
        nearMost.push_back(std::max(t.to, middle + half) + after);
        overLeast.push_back(t.from + into - half - before);
        overMost.push_back(t.to - into + half + after);
    }
    // Each text between its neighbours on the other level, as the row reads the two levels.
    std::vector<double> least(members.size(), -HUGE_VAL), most(members.size(), HUGE_VAL);
    for (size_t k = 0; k < members.size() && !between.empty(); ++k) {
        if (members[k] > 0 && !std::isnan(between[members[k] - 1]))
            least[k] = between[members[k] - 1] + kNoise;
        if (members[k] + 1 < row.size() && !std::isnan(between[members[k] + 1]))
            most[k] = between[members[k] + 1] - kNoise;
        nearLeast[k] = std::max(nearLeast[k], least[k]);
        overLeast[k] = std::max(overLeast[k], least[k]);
        nearMost[k] = std::min(nearMost[k], most[k]);
        overMost[k] = std::min(overMost[k], most[k]);
    }
    std::vector<double> middles = CGLGZ_CapDraw::SpreadInOrderWithin(wanted, widths, kLevelTextGap, nearLeast, nearMost);
    if (middles.empty())
        middles = CGLGZ_CapDraw::SpreadInOrderWithin(wanted, widths, kLevelTextGap, overLeast, overMost);
    if (middles.empty())
        middles = CGLGZ_CapDraw::SpreadInOrderWithin(wanted, widths, kLevelTextGap, least, most);
    // A level too crowded to stand between its neighbours on the other one spreads on its own.
    if (middles.empty() && !between.empty())
        return LevelMiddles(row, members);
    if (middles.empty())
        middles = CGLGZ_CapDraw::SpreadInOrder(wanted, widths, kLevelTextGap);
    return middles;
}

// The row's texts on the level given.
std::vector<size_t> LevelMembers(const std::vector<int>& levels, int level)
{
    std::vector<size_t> members;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] == level)
            members.push_back(i);
    return members;
}

// The middles of the row's texts on its first level and on its second, the second level's texts
// each set between its neighbours on the first: set along each level on its own, a text of one
// level stood past its neighbour on the other where that level's crowded run pushed it along,
// and the two levels read out of order ("2X60 X1 30" over the pieces "X1 30 2X60").
std::vector<std::vector<double>> BothLevelsMiddles(const std::vector<RowText>& row, const std::vector<int>& levels)
{
    const std::vector<size_t> first = LevelMembers(levels, 0);
    std::vector<std::vector<double>> middles { LevelMiddles(row, first), {} };
    std::vector<double> between(row.size(), std::nan(""));
    for (size_t k = 0; k < first.size(); ++k)
        between[first[k]] = middles[0][k];
    middles[1] = LevelMiddles(row, LevelMembers(levels, 1), between);
    return middles;
}

void PlaceText(const RowText& t, double x, double y)
{
    if (std::fabs(x - t.x) > kNoise || std::fabs(y - t.y) > kNoise)
        MoveDimensionText(t.id, x - t.x, y - t.y, 0);
}

// The row's texts on their levels, each level in the order of its pieces. The second level
// stands a level step over the first above the cage; below it, under the line as far as the
// first stands over it, and a little more.
void SetOnLevels(const std::vector<RowText>& row, const std::vector<int>& levels, int side)
{
    const std::vector<std::vector<double>> levelMiddles = BothLevelsMiddles(row, levels);
    for (int level : { 0, 1 }) {
        const std::vector<size_t> members = LevelMembers(levels, level);
        const std::vector<double>& middles = levelMiddles[level];
        for (size_t k = 0; k < members.size(); ++k) {
            const RowText& t = row[members[k]];
            double y = t.y;
            if (level == 1)
                y = side > 0 ? t.y + kSecondLevelStep : 2.0 * t.line - t.y - kUnderLevelDrop;
            PlaceText(t, middles[k], y);
        }
    }
}

// How far the texts of a row would stand from where they want to on the levels given, at most.
double LevelsDrift(const std::vector<RowText>& row, const std::vector<int>& levels)
{
    double most = 0.0;
    const std::vector<std::vector<double>> levelMiddles = BothLevelsMiddles(row, levels);
    for (int level : { 0, 1 }) {
        const std::vector<size_t> members = LevelMembers(levels, level);
        const std::vector<double>& middles = levelMiddles[level];
        for (size_t k = 0; k < members.size(); ++k)
            most = std::max(most, std::fabs(middles[k] - WantedMiddle(row[members[k]])));
    }
    return most;
}

// The rows beyond the line on the side given move out by the pitch of the rows (the distance to
// the nearest of them), and no less than a level: left where they stand, the second level's
// texts would stand on the next row's line and run into its texts. Each row moves whole, the
// points it measures with its line: left behind, its extension lines would run out through the
// second level's texts. The distance they moved; 0 when no row lies beyond.
double MoveRowsBeyond(const std::vector<AcDbObjectId>& dimensions, double line, int side)
{
    std::vector<RowText> beyond;
    double pitch = 0.0;
    for (AcDbObjectId id : dimensions) {
        RowText t;
        if (!ReadChainText(id, t) || side * (t.line - line) <= kOneRow)
            continue;
        beyond.push_back(t);
        const double distance = side * (t.line - line);
        pitch = pitch == 0.0 ? distance : std::min(pitch, distance);
    }
    const AcGeVector3d step(0.0, side * std::max(pitch, kSecondLevelStep), 0.0);
    for (const RowText& t : beyond) {
        AcDbAlignedDimension* d = nullptr;
        if (acdbOpenObject(d, t.id, AcDb::kForWrite) != Acad::eOk)
            continue;
        d->setXLine1Point(d->xLine1Point() + step);
        d->setXLine2Point(d->xLine2Point() + step);
        d->setDimLinePoint(d->dimLinePoint() + step);
        // A text at its own place follows its line; one set elsewhere is moved with it.
        if (!d->isUsingDefaultTextPosition())
            d->setTextPosition(d->textPosition() + step);
        d->close();
    }
    return beyond.empty() ? 0.0 : step.length();
}

// How far the rows beyond a row over the cage would move for its second level, or the level
// and a gap where none lies beyond.
double RisingStep(const std::vector<AcDbObjectId>& dimensions, double line)
{
    double pitch = 0.0;
    for (AcDbObjectId id : dimensions) {
        RowText t;
        if (ReadChainText(id, t) && t.line - line > kOneRow)
            pitch = pitch == 0.0 ? t.line - line : std::min(pitch, t.line - line);
    }
    return pitch == 0.0 ? kSecondLevelStep + kRowTextGap : std::max(pitch, kSecondLevelStep);
}

// The top of the boxes of a row's texts over its line, on the first level or the second.
double RowTextsTop(double line, int level)
{
    return line + kTextOverLine + kDimensionTextBox + (level == 1 ? kSecondLevelStep : 0.0);
}


// The title's handles run from the first to the last given; null ones: no title among them.
struct HandleRange {
    AcDbHandle from, to;
    bool holds(const AcDbHandle& h) const { return !from.isNull() && !(h < from) && h < to; }
};

struct Extent {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void Add(const Extent& e)
    {
        x0 = std::min(x0, e.x0);
        y0 = std::min(y0, e.y0);
        x1 = std::max(x1, e.x1);
        y1 = std::max(y1, e.y1);
    }
    bool Empty() const { return x0 > x1; }
};

bool ReadExtent(AcDbObjectId id, Extent& extent)
{
    AcDbExtents box;
    const bool read = ReadEntityExtents(id, box);
    if (read)
        extent = { box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y };
    return read;
}

// A centre line's name with its leader, the leader's foot (its first point, on the top of the
// line) staying where it is.
void RaiseCentreName(const CGLGZ_CapDraw::CentreName& name, double lift)
{
    AcDbObjectIdArray text;
    text.append(name.text);
    CGLGZ_CapDraw::MoveIds(text, AcGeVector3d(0.0, lift, 0.0));
    AcDbPolyline* leader = nullptr;
    if (acdbOpenObject(leader, name.leader, AcDb::kForWrite) != Acad::eOk)
        return;
    for (unsigned i = 1; i < leader->numVerts(); ++i) {
        AcGePoint2d p;
        leader->getPointAt(i, p);
        leader->setPointAt(i, AcGePoint2d(p.x, p.y + lift));
    }
    leader->close();
}

// The support centre lines' names stand over the row's texts, among the rows beyond it: where
// those rows move out for the row's second level, a name left where it is would stand on a
// moved row's line or texts, and where no row lies beyond, on the second level's texts. So the
// names over the row rise as far as the rows moved, or to a gap over the second level; each
// leader keeps its foot on its centre line's top, the line keeping its length.
void LiftCentreNames(
    const std::vector<CGLGZ_CapDraw::CentreName>& names, bool second, double line, double rowsMoved)
{
    if (rowsMoved <= 0.0 && !second)
        return;
    std::vector<CGLGZ_CapDraw::CentreName> over;
    double lowest = 1e300;
    for (const CGLGZ_CapDraw::CentreName& name : names) {
        AcDbObjectIdArray ids;
        ids.append(name.text);
        ids.append(name.leader);
        SheetSpace::Box box;
        if (!CGLGZ_CapDraw::ExtentsOf(ids, box) || box.y0 < RowTextsTop(line, 0) - kNoise)
            continue;
        over.push_back(name);
        lowest = std::min(lowest, box.y0);
    }
    const double lift = rowsMoved > 0.0 ? rowsMoved : RowTextsTop(line, 1) + kRowTextGap - lowest;
    if (lift <= kNoise)
        return;
    for (const CGLGZ_CapDraw::CentreName& name : over)
        RaiseCentreName(name, lift);
}

// What a dimension along x adds to the band of its row (its line and its text's box), or the
// extents of another entity; false for an entity that has none.
bool ReadUnderTitle(AcDbObjectId id, const AcDbEntity* e, Extent& x, double& line)
{
    RowText t;
    line = 1e300;
    if (AcDbDimension::cast(e) != nullptr && ReadChainText(id, t)) {
        line = t.line;
        x = { std::min(t.from, t.x - t.width / 2.0), t.line, std::max(t.to, t.x + t.width / 2.0),
            std::max(t.line, t.y + kDimensionTextBox / 2.0) };
        return true;
    }
    AcDbExtents box;
    if (e->getGeomExtents(box) != Acad::eOk)
        return false;
    x = { box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y };
    return true;
}

// How far the detail's title must rise to stand a gap clear over what the detail drew from the
// handle given on under it (what starts lower than the title and lies across it): 0 when it
// stands so already. A row of dimensions counts as one band, from its line to the top of its
// highest text: a title over the row's second level reads as one of its texts.
double TitleRise(const AcDbHandle& from, const HandleRange& title)
{
    Extent box;
    std::vector<Extent> others;
    std::vector<std::pair<double, Extent>> rows;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const AcDbObjectId space = db->modelSpaceId();
    for (AcDbHandle h = from; h < db->handseed(); ++h) {
        AcDbObjectId id;
        AcDbEntity* e = nullptr;
        if (db->getAcDbObjectId(id, false, h) != Acad::eOk || acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk)
            continue;
        Extent x;
        double line = 0.0;
        if (e->ownerId() == space && title.holds(h)) {
            if (ReadExtent(id, x))
                box.Add(x);
        } else if (e->ownerId() == space && ReadUnderTitle(id, e, x, line)) {
            auto row = std::find_if(rows.begin(), rows.end(),
                [&](const std::pair<double, Extent>& r) { return std::fabs(r.first - line) <= kOneRow; });
            if (line > 1e299)
                others.push_back(x);
            else if (row == rows.end())
                rows.emplace_back(line, x);
            else
                row->second.Add(x);
        }
        e->close();
    }
    for (const auto& [line, band] : rows)
        others.push_back(band);
    double rise = 0.0;
    if (box.Empty())
        return rise;
    for (const Extent& o : others)
        if (o.y0 < box.y0 && o.x0 < box.x1 && o.x1 > box.x0)
            rise = std::max(rise, o.y1 + kRowTextGap - box.y0);
    return rise;
}

// Whether what the detail (its entities from the handle given on) has over a row's line, or its
// title alone with the flag, stays under the top the layout keeps on its sheet (`sheetTop` over
// the sheet's origin), and its title clear of every other entity the drawing drew (from `own`
// on), were they to rise by `lift`: the room a detail has to rise into without running into the
// view over it. A drawing set drawn before into the same drawing is none of its views: counted,
// it let a detail rise otherwise than on its own, and the second set came out laid out otherwise.
bool RoomOver(const AcDbHandle& own, const AcDbHandle& from, const HandleRange& title, double line, double lift,
    const AcGePoint3dArray& sheets, double sheetTop, bool titleOnly = false)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return false;
    struct Extent {
        double x0, y0, x1, y1;
        bool title;
        bool Overlaps(const Extent& o, double rise) const
        {
            return x0 < o.x1 && x1 > o.x0 && y0 + rise < o.y1 && y1 + rise > o.y0;
        }
    };
    std::vector<Extent> rising;
    std::vector<Extent> others;
    for (AcDbBlockTableRecordIterator it(space, true, true); !it.done(); it.step()) {
        AcDbEntity* e = nullptr;
        if (it.getEntity(e, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents box;
        if (e->getGeomExtents(box) == Acad::eOk) {
            const AcDbHandle h = e->objectId().handle();
            const Extent x { box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y, title.holds(h) };
            if (h < from) {
                if (!(h < own))
                    others.push_back(x);
            } else if (titleOnly ? x.title : x.y0 >= line - kNoise)
                rising.push_back(x);
        }
        e->close();
    }
    space->close();
    for (const Extent& r : rising) {
        for (const AcGePoint3d& sheet : sheets) {
            const SheetSpace::Box area = CGLGZ_CapDraw::SheetArea(sheet);
            if (r.y1 > sheet.y && r.y1 <= area.y1 && r.x0 >= area.x0 && r.x0 <= area.x1 && r.y1 + lift > sheet.y + sheetTop)
                return false;
        }
        for (const Extent& o : others)
            if (r.title && r.Overlaps(o, lift) && !r.Overlaps(o, 0.0))
                return false;
    }
    return true;
}

// The most the detail's parts over a row's line (its title alone with the flag) can rise, up to
// `lift`, as RoomOver finds it: found by halving, to a hundredth of a unit.
double RoomOverUpTo(const AcDbHandle& own, const AcDbHandle& from, const HandleRange& title, double line, double lift,
    const AcGePoint3dArray& sheets, double sheetTop, bool titleOnly)
{
    if (!RoomOver(own, from, title, line, 0.0, sheets, sheetTop, titleOnly))
        return 0.0;
    double room = 0.0;
    double past = lift;
    while (past - room > 0.01) {
        const double mid = (room + past) / 2.0;
        (RoomOver(own, from, title, line, mid, sheets, sheetTop, titleOnly) ? room : past) = mid;
    }
    return room;
}

// Whether what the detail (its entities from the handle given on) keeps under a row's line,
// or all but its title with the flag, could go down by `drop` and stay inside its sheet's inner
// border, a margin over it, clear of the sheet's title table and of the items given (the others
// drawn), as the sheets' settling keeps items; what it already runs into does not count.
bool RoomUnder(const AcDbHandle& from, const HandleRange& title, double line, double drop, bool titleOnly,
    const AcGePoint3dArray& sheets, const std::vector<SheetSpace::Box>& items)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return false;
    Extent lower;
    for (AcDbBlockTableRecordIterator it(space, true, true); !it.done(); it.step()) {
        AcDbEntity* e = nullptr;
        if (it.getEntity(e, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents box;
        const AcDbHandle h = e->objectId().handle();
        if (!(h < from) && e->getGeomExtents(box) == Acad::eOk) {
            const bool rising = titleOnly ? title.holds(h) : box.minPoint().y >= line - kNoise;
            if (!rising)
                lower.Add({ box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y });
        }
        e->close();
    }
    space->close();
    if (lower.Empty())
        return true;
    const SheetSpace::Box before { lower.x0, lower.y0, lower.x1, lower.y1 };
    const SheetSpace::Box after = before.Shifted(0.0, -drop);
    auto runsInto = [&](const SheetSpace::Box& o) {
        return before.RunsInto(after, o);
    };
    for (const AcGePoint3d& sheet : sheets) {
        const SheetSpace::Box area = CGLGZ_CapDraw::SheetArea(sheet);
        if (before.y1 <= sheet.y || before.y1 > area.y1 || before.x0 < area.x0 || before.x0 > area.x1)
            continue;
        if (after.y0 < area.y0 + SheetSpace::kMargin || runsInto(CGLGZ_CapDraw::TitleTable(sheet)))
            return false;
    }
    return std::none_of(items.begin(), items.end(), runsInto);
}

} // namespace

bool CGLGZ_CapDraw::TakeRoomToRise(double line, double lift, bool titleOnly)
{
    // The detail goes down by what it already took under it: its parts over the line rise on
    // the sheet by the rest.
    const HandleRange title { m_detailTitleFrom, m_detailTitleTo };
    const double sheetTop = kSheetHeight - m_dLayoutMargin;
    const double rest = lift - m_detailDrop;
    if (rest <= kNoise || RoomOver(m_firstOwnHandle, DetailFirstHandle(), title, line, rest, m_ptsSheetOrigins, sheetTop, titleOnly))
        return true;
    const double room = RoomOverUpTo(m_firstOwnHandle, DetailFirstHandle(), title, line, rest, m_ptsSheetOrigins, sheetTop, titleOnly);
    const double drop = m_detailDrop + rest - room;
    const CString name = m_drawnItems.CurrentName();
    std::vector<SheetSpace::Box> items;
    for (const DrawnItems::Item& item : m_drawnItems.Collect()) {
        SheetSpace::Box box;
        if (!item.name.IsEmpty() && item.name != name && ExtentsOf(item.ids, box))
            items.push_back(box);
    }
    if (!RoomUnder(DetailFirstHandle(), title, line, drop, titleOnly, m_ptsSheetOrigins, items))
        return false;
    m_detailDrop = drop;
    return true;
}

double CGLGZ_CapDraw::DropDetailsIntoRoomUnder()
{
    // A half drawing names all its details alike: each takes from its item what it drew itself
    // and what was drawn after it over its box, read before any moves.
    double most = 0.0;
    if (m_detailDrops.empty())
        return most;
    const std::vector<DrawnItems::Item> items = m_drawnItems.Collect();
    std::vector<AcDbObjectIdArray> moving(m_detailDrops.size());
    std::set<AcDbObjectId> taken;
    for (size_t k = 0; k < m_detailDrops.size(); ++k) {
        const DetailDrop& d = m_detailDrops[k];
        const HandleRange own { d.from, d.to };
        Extent box;
        std::vector<std::pair<AcDbObjectId, Extent>> after;
        for (const DrawnItems::Item& item : items) {
            if (item.name != d.name)
                continue;
            for (const AcDbObjectId& id : item.ids) {
                Extent x;
                if (own.holds(id.handle()) && ReadExtent(id, x))
                    box.Add(x);
                if (own.holds(id.handle()))
                    moving[k].append(id);
                else if (!(id.handle() < d.to) && ReadExtent(id, x))
                    after.emplace_back(id, x);
            }
        }
        for (const auto& [id, x] : after) {
            const double mx = (x.x0 + x.x1) / 2.0;
            const double my = (x.y0 + x.y1) / 2.0;
            if (mx >= box.x0 && mx <= box.x1 && my >= box.y0 && my <= box.y1 && taken.insert(id).second)
                moving[k].append(id);
        }
    }
    for (size_t k = 0; k < m_detailDrops.size(); ++k) {
        MoveIds(moving[k], AcGeVector3d(0.0, -m_detailDrops[k].drop, 0.0));
        most = std::max(most, m_detailDrops[k].drop);
    }
    m_detailDrops.clear();
    return most;
}

void CGLGZ_CapDraw::BeginDetailChains()
{
    m_detailChains.clear();
    m_detailNames.clear();
    m_detailDrop = 0.0;
    m_detailFrom = acdbHostApplicationServices()->workingDatabase()->handseed();
}

std::vector<int> CGLGZ_CapDraw::StaggerLevels(
    const std::vector<double>& widths, const std::vector<double>& pieces, double gap)
{
    const size_t n = widths.size();
    std::vector<int> levels(n, 0);
    // Each run of crowded texts alternates from its end nearer the row's end, so that a row
    // whose two ends mirror each other has its levels mirrored too.
    size_t i = 0;
    while (i < n) {
        if (widths[i] + gap <= pieces[i]) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < n && widths[end] + gap > pieces[end])
            ++end;
        const bool fromRight = i + end > n;
        for (size_t k = i; k < end; ++k)
            levels[k] = static_cast<int>((fromRight ? end - 1 - k : k - i) % 2);
        i = end;
    }
    return levels;
}

void CGLGZ_CapDraw::StaggerDetailChains()
{
    const std::vector<AcDbObjectId> dimensions = DimensionsSince(m_detailFrom);
    // The rows nearest the cage first: a row moved out by one inside it is read where it stands.
    std::vector<DetailChain> chains = m_detailChains;
    std::vector<std::pair<double, size_t>> order;
    for (size_t c = 0; c < chains.size(); ++c) {
        RowText t;
        if (!chains[c].ids.empty() && ReadChainText(chains[c].ids.front(), t))
            order.emplace_back(chains[c].side * t.line, c);
    }
    std::sort(order.begin(), order.end());
    std::set<AcDbObjectId> done;
    for (const auto& [distance, c] : order) {
        RowText first;
        if (done.count(chains[c].ids.front()) != 0 || !ReadChainText(chains[c].ids.front(), first))
            continue;
        std::vector<RowText> row;
        for (AcDbObjectId id : dimensions) {
            RowText t;
            if (ReadChainText(id, t) && std::fabs(t.line - first.line) <= kOneRow) {
                row.push_back(t);
                done.insert(id);
            }
        }
        std::sort(row.begin(), row.end(), [](const RowText& a, const RowText& b) { return a.from < b.from; });
        if (ReadsAsItStands(row))
            continue;
        std::vector<double> widths;
        std::vector<double> pieces;
        for (const RowText& t : row) {
            widths.push_back(t.width);
            pieces.push_back(t.to - t.from);
        }
        const std::vector<int> levels = StaggerLevels(widths, pieces, kRowTextGap);
        // A row over the cage whose two levels would still hold a text far from its piece is too
        // crowded for them: it keeps its line, and the rows, names and title over it their places.
        if (chains[c].side > 0 && LevelsDrift(row, levels) > kFarFromPiece)
            continue;
        // Over the cage the second level takes a row: the detail rises by it, where the sheet has
        // room for it over the detail; else the row keeps its line, as the view over it its place.
        if (chains[c].side > 0 && !TakeRoomToRise(first.line, RisingStep(dimensions, first.line), false))
            continue;
        SetOnLevels(row, levels, chains[c].side);
        for (const RowText& t : row)
            MoveChainTextOffCentreLines(t.id);
        const double moved = MoveRowsBeyond(dimensions, first.line, chains[c].side);
        if (chains[c].side > 0)
            LiftCentreNames(
                m_detailNames, std::find(levels.begin(), levels.end(), 1) != levels.end(), first.line, moved);
    }
    RaiseTitleClear();
    if (m_detailDrop > kNoise)
        m_detailDrops.push_back({ m_drawnItems.CurrentName(), DetailFirstHandle(),
            acdbHostApplicationServices()->workingDatabase()->handseed(), m_detailDrop });
    m_detailChains.clear();
    m_detailTitleFrom = AcDbHandle();
    m_detailTitleTo = AcDbHandle();
}

void CGLGZ_CapDraw::RaiseTitleClear()
{
    // The title stands at the detail's origin, over the rows above the cage; where the top row's
    // texts (its second level, or the rows moved out beyond it) or a centre line's top would
    // reach it there, the title would stand on them and the two read as one: it rises as far
    // as it must to stand a gap clear of them, where the sheet has room for it.
    const HandleRange title { m_detailTitleFrom, m_detailTitleTo };
    const double rise = TitleRise(DetailFirstHandle(), title);
    // A detail going down for its rows may go further for its title.
    if (rise <= kNoise)
        return;
    if (!TakeRoomToRise(0.0, rise, true))
        return;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectIdArray ids;
    for (AcDbHandle h = m_detailTitleFrom; h < m_detailTitleTo; ++h) {
        AcDbObjectId id;
        if (db->getAcDbObjectId(id, false, h) == Acad::eOk)
            ids.append(id);
    }
    MoveIds(ids, AcGeVector3d(0.0, rise, 0.0));
}
