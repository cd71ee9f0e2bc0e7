// The bar details of each sheet, once the sheets are settled, set as an engineer reads them: in
// the order of their marks, a kind after the kind before it, each a clear gap from the next, a
// crowded sheet's last ones going on to the next sheet.
#include "CGLGZ_CapDraw.h"
#include "EntityExtents.h"
#include "ShapePieces.h"

#include "AcDbCurve.h"
#include "AcDbLine.h"
#include "AcDbPolyline.h"
#include "AcDbServices.h"
#include "AcDbText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

// The quantity table draws the size table with its title 144 right of its own, level with it;
// where that takes more room than the sheet has, the size table closes up to this much free
// room from the quantity table, still level with it.
constexpr double kSizeTableRight = 144.0;
constexpr double kTablesApart = 10.0;
// The quantity table drawn on a sheet of its own after the details: its middle this far left of
// the frame's right side (half its width and 5).
constexpr double kQuantityTableFromRight = 47.0 + 5.0;
// The rows of details on a sheet the layout opens start this far under the frame's height.
constexpr double kRowsUnderTop = 3.0;
// A leg this near to level or upright on either axis does not slant.
constexpr double kLevelTol = 1e-6;

// Where a table's title is written: the point of its first text, the title.
std::optional<AcGePoint3d> TitlePointOf(const AcDbObjectIdArray& ids)
{
    AcDbText* text = nullptr;
    if (ids.isEmpty() || acdbOpenObject(text, ids[0], AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const AcGePoint3d point = text->alignmentPoint();
    text->close();
    return point;
}

// A leg (the way out to its end given) slants: neither level nor upright, and longer than the
// ends' distance.
bool Slanted(const AcGeVector3d& out)
{
    return std::fabs(out.x) > kLevelTol && std::fabs(out.y) > kLevelTol && out.length() > CGLGZ_CapDraw::kBarEndsApart;
}

// The ends of a detail's open bar lines, each as the leg that runs out to it (b the end, a the
// leg's other end; an end of a curve that has no straight leg stands for its own leg).
std::vector<ShapePiece> BarEndLegs(const AcDbObjectIdArray& ids)
{
    std::vector<ShapePiece> legs;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbCurve* bar = nullptr;
        if (acdbOpenObject(bar, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        AcGePoint3d start, end;
        if (!bar->isClosed() && OnLayer(bar, L"04-钢筋") && bar->getStartPoint(start) == Acad::eOk
            && bar->getEndPoint(end) == Acad::eOk) {
            AcGePoint3d second = start, beforeEnd = end;
            if (const AcDbPolyline* outline = AcDbPolyline::cast(bar); outline != nullptr && outline->numVerts() >= 2) {
                outline->getPointAt(1, second);
                outline->getPointAt(outline->numVerts() - 2, beforeEnd);
            } else if (AcDbLine::cast(bar) != nullptr) {
                second = end, beforeEnd = start;
            }
            legs.push_back({ second, start });
            legs.push_back({ beforeEnd, end });
        }
        bar->close();
    }
    return legs;
}

// Per kind, the widest empty stretch between two of a run's details one after the other in a row.
std::map<int, double> WidestStretchOfKinds(const SheetSpace& space, const std::vector<CGLGZ_CapDraw::Loose>& run,
    const std::vector<int>& kinds, const std::vector<AcGeVector3d>& shifts)
{
    std::map<int, double> widest;
    for (size_t i = 0; i < run.size(); ++i) {
        if (kinds[i] < 0)
            continue;
        const auto [kind, first] = widest.try_emplace(kinds[i], 0.0);
        if (first || kinds[i - 1] != kinds[i])
            continue;
        const SheetSpace::Box a = run[i - 1].box.Shifted(shifts[i - 1].x, shifts[i - 1].y);
        const SheetSpace::Box b = run[i].box.Shifted(shifts[i].x, shifts[i].y);
        if (space.SheetOf(a) == space.SheetOf(b) && a.y0 < b.y1 && b.y0 < a.y1 && b.x0 >= a.x1)
            kind->second = std::max(kind->second, b.x0 - a.x1);
    }
    return widest;
}

// Each kind's details stand as together set by the shifts as by the plain ones: no empty stretch
// between two of them in a row wider than the plain ones' widest and the room past a tip.
bool KindsAsTogether(const SheetSpace& space, const std::vector<CGLGZ_CapDraw::Loose>& run, const std::vector<int>& kinds,
    const std::vector<AcGeVector3d>& shifts, const std::vector<AcGeVector3d>& plain)
{
    const std::map<int, double> widest = WidestStretchOfKinds(space, run, kinds, shifts);
    for (const auto& [kind, kept] : WidestStretchOfKinds(space, run, kinds, plain))
        if (widest.at(kind) > kept + CGLGZ_CapDraw::kFacingTipsApart)
            return false;
    return true;
}

// How much further in from the sheet's left edge than the usual margin a flow of details starts:
// the way with room past the bars' ends keeps a detail's gap in from the frame's line, as the
// rows from a sheet's top do (from the edge, the sample's left column of details had stood 1.5
// from it, its callouts' circles by the line).
double FurtherIn(bool stepDown)
{
    return stepDown ? CGLGZ_CapDraw::kDetailGap - SheetSpace::kMargin : 0.0;
}

// The place right of the one before it, the gap given from it, in its row (the top no higher than
// its top, stepped down under what stands over that room, as far as its foot), where the test
// given takes it: the kind's next detail there rather than far along the row past what comes
// down over it (a square cap's stirrup 17, held 130 right of 16 under bar 15's foot).
std::optional<std::pair<double, double>> StepDownBeside(const SheetSpace& space, const SheetSpace::Box& item, int s,
    const SheetSpace::Box& before, double gap, const std::function<bool(const SheetSpace::Box&)>& accept)
{
    constexpr double kTol = 0.01;
    return space.FindPlace(item, s, before, [&](const SheetSpace::Box& at) {
        return at.x0 >= before.x1 && at.x0 <= before.x1 + gap + kTol && at.y1 <= before.y1 + kTol && at.y1 > before.y0 && accept(at);
    });
}

// A place right of the box given in its row, its top no higher, or no further right than the
// left side given.
bool BesideElseAtRowStart(const SheetSpace::Box& at, const SheetSpace::Box& before, double left)
{
    constexpr double kTol = 0.01;
    const bool beside = at.x0 >= before.x1 - kTol && at.y0 < before.y1 && before.y0 < at.y1 && at.y1 <= before.y1 + kTol;
    return beside || at.x0 <= left + kTol;
}

// Beside the detail given, stepped down in its row (where one is given), else the first place
// from the item's own on, after the box given, that the test takes.
std::optional<std::pair<double, double>> BesideElseNextPlace(const SheetSpace& space, const SheetSpace::Box& item, int s,
    const SheetSpace::Box* beside, double gap, const std::optional<SheetSpace::Box>& after,
    const std::function<bool(const SheetSpace::Box&)>& accept)
{
    if (beside)
        if (auto place = StepDownBeside(space, item, s, *beside, gap, accept))
            return place;
    return space.FindPlace(item, s, after, accept);
}

// How far right a detail must go for the ends of its bars (legs given) to stand from the ends
// of the bars of the detail on its left the ends' distance apart, two slanted tips facing each
// other at one level twice that; none where they do.
double RightToEndsApart(const std::vector<ShapePiece>& left, const std::vector<ShapePiece>& right)
{
    double need = 0.0;
    for (const ShapePiece& p : left)
        for (const ShapePiece& q : right) {
            const AcGeVector3d pOut = p.b - p.a, qOut = q.b - q.a;
            const double dx = q.b.x - p.b.x, dy = std::fabs(q.b.y - p.b.y);
            const bool facing = Slanted(pOut) && Slanted(qOut) && dy < CGLGZ_CapDraw::kBarEndsApart && pOut.x * dx > 0.0 && qOut.x * -dx > 0.0;
            const double apart = facing ? CGLGZ_CapDraw::kFacingTipsApart : CGLGZ_CapDraw::kBarEndsApart;
            if (dy < apart && std::hypot(dx, dy) < apart)
                need = std::max(need, std::sqrt(apart * apart - dy * dy) - dx);
        }
    return need;
}

// The pairs of details (the legs out to their bars' ends given) whose bars end too near.
int EndsTogether(const std::vector<std::vector<ShapePiece>>& legs)
{
    int pairs = 0;
    for (size_t i = 0; i < legs.size(); ++i)
        for (size_t k = i + 1; k < legs.size(); ++k)
            pairs += RightToEndsApart(legs[i], legs[k]) > 0.0 || RightToEndsApart(legs[k], legs[i]) > 0.0;
    return pairs;
}

// The first n details of a run as the shifts given set them: their boxes, and the legs out to
// their bars' ends (given as they stand unshifted).
struct RunSet {
    std::vector<SheetSpace::Box> boxes;
    std::vector<std::vector<ShapePiece>> legs;
};

// Legs moved by the shift given.
std::vector<ShapePiece> ShiftedLegs(std::vector<ShapePiece> legs, const AcGeVector3d& by)
{
    for (ShapePiece& leg : legs)
        leg.a += by, leg.b += by;
    return legs;
}

RunSet SetBy(const std::vector<CGLGZ_CapDraw::Loose>& run, const std::vector<std::vector<ShapePiece>>& ends,
    const std::vector<AcGeVector3d>& shifts)
{
    RunSet set;
    for (size_t i = 0; i < ends.size(); ++i) {
        set.boxes.push_back(run[i].box.Shifted(shifts[i].x, shifts[i].y));
        set.legs.push_back(ShiftedLegs(ends[i], shifts[i]));
    }
    return set;
}

// The pairs of the first n details, shifted as given, where the higher mark reads first.
int PairsOutOfMarkOrder(const SheetSpace& space, const std::vector<CGLGZ_CapDraw::Loose>& details, size_t n,
    const std::vector<AcGeVector3d>& shifts)
{
    int pairs = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            pairs += CGLGZ_CapDraw::MarkBefore(details[i], details[j])
                && space.After(details[i].box.Shifted(shifts[i].x, shifts[i].y), details[j].box.Shifted(shifts[j].x, shifts[j].y));
    return pairs;
}

constexpr double kRowTol = 0.01;

// Box b stands in the row of box a, on its right.
bool InRowRightOf(const SheetSpace::Box& b, const SheetSpace::Box& a)
{
    return b.x0 >= a.x1 - kRowTol && b.y0 < a.y1 && a.y0 < b.y1;
}

// The boxes past the one given that way in its row (dx > 0 right, else left), nearest first:
// all of them, or only the ones it would come a detail's gap near going by dx and the ones those
// would come so near in turn.
std::vector<size_t> PastInRow(const std::vector<SheetSpace::Box>& boxes, size_t from, double dx, bool onlyNear)
{
    std::vector<size_t> past;
    for (size_t k = 0; k < boxes.size(); ++k)
        if (k != from && (dx > 0.0 ? InRowRightOf(boxes[k], boxes[from]) : InRowRightOf(boxes[from], boxes[k])))
            past.push_back(k);
    std::sort(past.begin(), past.end(), [&](size_t a, size_t b) { return dx > 0.0 ? boxes[a].x0 < boxes[b].x0 : boxes[a].x1 > boxes[b].x1; });
    if (!onlyNear)
        return past;
    std::vector<size_t> near;
    double edge = dx > 0.0 ? boxes[from].x1 + dx : boxes[from].x0 + dx;
    for (const size_t k : past) {
        const SheetSpace::Box& b = boxes[k];
        if (dx > 0.0 ? b.x0 >= edge + CGLGZ_CapDraw::kDetailGap - kRowTol : b.x1 <= edge - CGLGZ_CapDraw::kDetailGap + kRowTol)
            break;
        near.push_back(k);
        edge = dx > 0.0 ? std::max(edge, b.x1 + dx) : std::min(edge, b.x0 + dx);
    }
    return near;
}

// The boxes given (by their index) moved to the places given stand inside the sheet's area, a
// detail's gap from every other box of the set and clear of what the sheet holds.
bool RoomFor(const SheetSpace& space, const SheetSpace::Box& area, const std::vector<SheetSpace::Box>& boxes,
    const std::map<size_t, SheetSpace::Box>& moved)
{
    SheetSpace free = space;
    for (size_t k = 0; k < boxes.size(); ++k)
        if (moved.count(k) == 0)
            free.Take(boxes[k].Grown(CGLGZ_CapDraw::kDetailGap - SheetSpace::kGap));
    return std::all_of(moved.begin(), moved.end(), [&](const auto& to) {
        return to.second.Inside(area, SheetSpace::kMargin) && free.Clear(to.second.Grown(SheetSpace::kGap));
    });
}

// The shifts of the first n details of a run set on a sheet (area given), with each detail that
// stands right of another in its row, its bars' ends nearer to that one's than the ends'
// distance, gone right so far, the details right of it in its row with it, else that one gone
// left with the ones left of it, where the sheet has free room for them there and fewer bars
// then end together: set a clear gap apart, two bars on one line read as one bar (the skew
// sample at 0°'s 3, 4, 8 and 9 end to end in the packing's rows). Where the ones past it have no
// room to go with it, it goes with only the ones it would come near, taking up the free stretch
// between the others (the abutment without strengthening's 17 went left alone, between 16 and
// the stirrup 18 set against the notes).
std::vector<AcGeVector3d> BarEndsApartInRows(const SheetSpace& space, const SheetSpace::Box& area,
    const std::vector<CGLGZ_CapDraw::Loose>& run, size_t n, std::vector<AcGeVector3d> shifts)
{
    std::vector<std::vector<ShapePiece>> ends(n);
    for (size_t i = 0; i < n; ++i)
        ends[i] = BarEndLegs(run[i].ids);
    // The detail given goes along its row by dx with the ones given, where the sheet has free
    // room for them there and fewer bars then end together.
    auto alongRow = [&](size_t from, double dx, bool onlyNear) {
        const RunSet set = SetBy(run, ends, shifts);
        std::vector<size_t> going = PastInRow(set.boxes, from, dx, onlyNear);
        going.push_back(from);
        std::map<size_t, SheetSpace::Box> moved;
        for (const size_t k : going)
            moved[k] = set.boxes[k].Shifted(dx, 0.0);
        if (!RoomFor(space, area, set.boxes, moved))
            return false;
        const std::vector<AcGeVector3d> kept = shifts;
        for (const size_t k : going)
            shifts[k].x += dx;
        if (EndsTogether(SetBy(run, ends, shifts).legs) < EndsTogether(set.legs))
            return true;
        shifts = kept;
        return false;
    };
    // The one on the right goes right, else the one on the left goes left.
    for (size_t j = 0; j < n; ++j) {
        RunSet set = SetBy(run, ends, shifts);
        for (size_t i = 0; i < n; ++i) {
            if (i == j || !InRowRightOf(set.boxes[j], set.boxes[i]) || space.SheetOf(set.boxes[i]) != space.SheetOf(set.boxes[j]))
                continue;
            const double need = RightToEndsApart(set.legs[i], set.legs[j]) + kRowTol;
            if (need <= kRowTol)
                continue;
            for (const bool onlyNear : { false, true })
                if (alongRow(j, need, onlyNear) || alongRow(i, -need, onlyNear)) {
                    set = SetBy(run, ends, shifts);
                    break;
                }
        }
    }
    return shifts;
}

// The shifts of a run's details with the one given (m) moved by (dx, dy), the ones it would come
// near along its row by dx; none where the sheet has no room for them there.
std::optional<std::vector<AcGeVector3d>> SteppedAside(const SheetSpace& space, const SheetSpace::Box& area, const RunSet& set,
    std::vector<AcGeVector3d> shifts, size_t m, double dx, double dy)
{
    std::map<size_t, SheetSpace::Box> to { { m, set.boxes[m].Shifted(dx, dy) } };
    shifts[m] += AcGeVector3d(dx, dy, 0.0);
    if (std::fabs(dx) > 0.0)
        for (const size_t k : PastInRow(set.boxes, m, dx, true))
            to[k] = set.boxes[k].Shifted(dx, 0.0), shifts[k].x += dx;
    if (!RoomFor(space, area, set.boxes, to))
        return std::nullopt;
    return shifts;
}

// How far one detail (m) of a run set may slide along its row the way given (1 right, -1 left),
// the ones it would come near with it, short of the whole need: as far as the sheet has room.
double FurthestSlide(const SheetSpace& space, const SheetSpace::Box& area, const RunSet& set,
    const std::vector<AcGeVector3d>& shifts, size_t m, double way, double need)
{
    double room = 0.0, beyond = need;
    for (int halving = 0; halving < 12; ++halving) {
        const double mid = (room + beyond) / 2.0;
        if (SteppedAside(space, area, set, shifts, m, way * mid, 0.0))
            room = mid;
        else
            beyond = mid;
    }
    return room;
}

// The least step up or down (0 for none under the ends' distance) that sets the bars' ends of two
// details in a row (i left of j) apart, the one given (m) slid along by dx.
double StepSettingApart(const RunSet& set, size_t i, size_t j, size_t m, double dx, double up)
{
    constexpr double kStep = 0.25;
    for (double dy = kStep; dy < CGLGZ_CapDraw::kBarEndsApart; dy += kStep) {
        const AcGeVector3d by(dx, up * dy, 0.0);
        const std::vector<ShapePiece> left = i == m ? ShiftedLegs(set.legs[i], by) : set.legs[i];
        const std::vector<ShapePiece> right = j == m ? ShiftedLegs(set.legs[j], by) : set.legs[j];
        if (RightToEndsApart(left, right) <= 0.0)
            return dy;
    }
    return 0.0;
}

// The least step (its length and the shifts it leaves) of one of two details in a row (i left
// of j), slid along the row as far as it has room for and stepped up or down by what that leaves
// short, that sets their bars' ends apart where the sheet has room, as the test given takes it;
// none shorter than the length given. At each slide and way only the least step setting the ends
// apart is tried: a longer one there takes the detail further out of its row, into no more room.
std::optional<std::pair<double, std::vector<AcGeVector3d>>> LeastStepApart(const SheetSpace& space, const SheetSpace::Box& area,
    const RunSet& set, const std::vector<AcGeVector3d>& shifts, size_t i, size_t j, double shorterThan,
    const std::function<bool(const std::vector<AcGeVector3d>&)>& takes)
{
    constexpr int kSlides = 4;
    const double need = RightToEndsApart(set.legs[i], set.legs[j]);
    std::optional<std::pair<double, std::vector<AcGeVector3d>>> least;
    for (const size_t m : { j, i }) {
        const double way = m == j ? 1.0 : -1.0;
        const double room = FurthestSlide(space, area, set, shifts, m, way, need);
        for (int slide = 0; slide <= kSlides; ++slide)
            for (const double up : { -1.0, 1.0 }) {
                const double dx = way * room * slide / kSlides;
                const AcGeVector3d by(dx, up * StepSettingApart(set, i, j, m, dx, up), 0.0);
                if (by.y == 0.0 || by.length() >= (least ? least->first : shorterThan))
                    continue;
                if (auto tried = SteppedAside(space, area, set, shifts, m, by.x, by.y); tried && takes(*tried))
                    least = std::pair(by.length(), *tried);
            }
    }
    return least;
}

// Where the bars of two details in a row of the first n of a run still end too near, the row having
// no room left to slide them so far apart, one of the two steps a little out of its row, up or
// down, by what the slide the row has room for leaves short, the ones it would come near along its
// row sliding with it: the least step that sets the two apart, where the sheet has room for it,
// fewer bars then end together and no more details read out of mark order (never wholly under a
// higher mark beside it: counted as the layout counts it, pairs read the wrong way round; a detail
// stepped out of its row reads neither before nor after the one it left). The sample in mode 1's
// bars 3, 4, 8, 9 and 10 across the whole width of its sheet, 4 and 8, 8 and 9 end to end 5 apart:
// the rows under it have no room for one of them more, the sheet none for another row.
std::vector<AcGeVector3d> StepsAsideForEndsApart(const SheetSpace& space, const SheetSpace::Box& area,
    const std::vector<CGLGZ_CapDraw::Loose>& run, size_t n, std::vector<AcGeVector3d> shifts)
{
    std::vector<std::vector<ShapePiece>> ends(n);
    for (size_t i = 0; i < n; ++i)
        ends[i] = BarEndLegs(run[i].ids);
    for (size_t round = 0; round < n; ++round) {
        const RunSet set = SetBy(run, ends, shifts);
        const int together = EndsTogether(set.legs);
        const int outOfOrder = PairsOutOfMarkOrder(space, run, n, shifts);
        auto takes = [&](const std::vector<AcGeVector3d>& tried) {
            return EndsTogether(SetBy(run, ends, tried).legs) < together && PairsOutOfMarkOrder(space, run, n, tried) <= outOfOrder;
        };
        std::optional<std::pair<double, std::vector<AcGeVector3d>>> best;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j)
                if (i != j && InRowRightOf(set.boxes[j], set.boxes[i]) && space.SheetOf(set.boxes[i]) == space.SheetOf(set.boxes[j])
                    && RightToEndsApart(set.legs[i], set.legs[j]) > 0.0)
                    if (auto step = LeastStepApart(space, area, set, shifts, i, j, best ? best->first : CGLGZ_CapDraw::kBarEndsApart * 2.0, takes))
                        best = step;
        if (!best)
            break;
        shifts = best->second;
    }
    return shifts;
}

} // namespace

void CGLGZ_CapDraw::SetDetailsInMarkOrder()
{
    SheetSpace space = SheetsWithTitleTables();
    std::vector<Loose> items = CollectItems(space);
    DetailSheets sheets { std::vector<std::vector<Loose>>(static_cast<size_t>(space.SheetCount())),
        std::vector<bool>(static_cast<size_t>(space.SheetCount()), false), -1, std::nullopt };
    for (const Loose& item : items) {
        const size_t s = static_cast<size_t>(space.SheetOf(item.box));
        if (const auto mark = DetailMarkOf(item.name)) {
            sheets.details[s].push_back(item);
            sheets.lastMark = sheets.lastMark ? std::max(*sheets.lastMark, *mark) : *mark;
        } else {
            // A detail keeps a clear gap from a table as from another detail (at 1:100 the
            // whole abutment's details 17 and 18 stood 2.5 under the quantity table's foot, their
            // centre line names reading as its last row's).
            space.Take(IsTable(item.name) ? item.box.Grown(kDetailGap - SheetSpace::kGap) : item.box);
        }
        // What the details drew that no bar of theirs holds stands with them where they were
        // set: the details of its sheet stay.
        sheets.leftovers[s] = sheets.leftovers[s] || item.name == L"大样";
        if (IsQuantityTable(item.name))
            sheets.tableSheet = static_cast<int>(s);
    }
    for (std::vector<Loose>& own : sheets.details)
        std::stable_sort(own.begin(), own.end(), MarkBefore);
    JoinLowerMarks(sheets);
    // A run from the first sheet with nothing carried over always finds its places: a sheet
    // whose details fit in mark order nowhere keeps them where the packing set them.
    std::set<CString> refused;
    const std::vector<DetailShift> shifts = *DetailRunFrom(space, sheets, 0, {}, refused);
    for (const DetailShift& detail : shifts)
        MoveIds(detail.first, detail.second);
}

void CGLGZ_CapDraw::JoinLowerMarks(DetailSheets& sheets)
{
    // The stirrups set under the quantity table on the first sheet read before the details of
    // lower marks on the next sheet, out of mark order across the set: where every detail of a
    // sheet reads after the first of a later sheet, they join the run of the last such sheet
    // and find their room there after those (where that run keeps the packing's rows, they stay
    // where they stood). A sheet holding what its details drew beside their bars keeps its own,
    // and takes none.
    for (size_t s = 0; s < sheets.details.size(); ++s) {
        std::vector<Loose>& own = sheets.details[s];
        for (size_t t = sheets.details.size() - 1; t > s && !own.empty() && !sheets.leftovers[s]; --t) {
            std::vector<Loose>& later = sheets.details[t];
            if (sheets.leftovers[t] || later.empty()
                || !std::all_of(own.begin(), own.end(), [&](const Loose& d) { return MarkBefore(later.front(), d); }))
                continue;
            later.insert(later.end(), own.begin(), own.end());
            std::stable_sort(later.begin(), later.end(), MarkBefore);
            own.clear();
        }
    }
}

std::optional<std::vector<CGLGZ_CapDraw::DetailShift>> CGLGZ_CapDraw::DetailRunFrom(SheetSpace space,
    const DetailSheets& sheets, int s, const std::vector<Loose>& carried, std::set<CString>& refused) const
{
    if (s == space.SheetCount())
        return std::vector<DetailShift>();
    // The sheets before lie apart from this one: what is carried onto it says all there is to
    // know of the runs from it on, so a carry once refused is not tried again.
    CString state;
    state.Format(L"%d", s);
    for (const Loose& detail : carried)
        state += L" " + detail.name;
    if (refused.count(state) != 0)
        return std::nullopt;
    auto run = DetailRunOnSheet(space, sheets, s, carried, refused);
    if (!run)
        refused.insert(state);
    return run;
}

std::optional<std::vector<CGLGZ_CapDraw::DetailShift>> CGLGZ_CapDraw::DetailsSetHere(SheetSpace space,
    const DetailSheets& sheets, int s, const std::vector<Loose>& run, size_t n, const std::vector<AcGeVector3d>& shifts,
    std::set<CString>& refused) const
{
    // A sheet keeping the details left from earlier sheets keeps them where they stood.
    std::vector<AcGeVector3d> set = shifts;
    if (!sheets.leftovers[static_cast<size_t>(s)]) {
        const SheetSpace::Box area = SheetArea(m_ptsSheetOrigins[s]);
        set = StepsAsideForEndsApart(space, area, run, n, BarEndsApartInRows(space, area, run, n, shifts));
    }
    std::vector<DetailShift> all;
    for (size_t i = 0; i < n; ++i) {
        space.Take(run[i].box.Shifted(set[i].x, set[i].y));
        all.emplace_back(run[i].ids, set[i]);
    }
    auto rest = DetailRunFrom(space, sheets, s + 1, std::vector<Loose>(run.begin() + static_cast<long>(n), run.end()), refused);
    if (!rest)
        return std::nullopt;
    all.insert(all.end(), rest->begin(), rest->end());
    return all;
}

CGLGZ_CapDraw::Loose CGLGZ_CapDraw::WithRoomPastBarEnds(const Loose& detail, double room, double tipRoom, double overAndUnder)
{
    Loose grown = detail;
    if (!ExtentsOf(detail.ids, grown.box))
        return detail;
    for (const ShapePiece& leg : BarEndLegs(detail.ids)) {
        const AcGeVector3d out = leg.b - leg.a;
        const bool slanted = Slanted(out);
        const double left = slanted && out.x < 0.0 ? tipRoom : room;
        const double right = slanted && out.x > 0.0 ? tipRoom : room;
        grown.box = grown.box.Joined(
            SheetSpace::Box { leg.b.x - left, leg.b.y - overAndUnder, leg.b.x + right, leg.b.y + overAndUnder });
    }
    return grown;
}

std::optional<std::vector<CGLGZ_CapDraw::DetailShift>> CGLGZ_CapDraw::DetailRunOnSheet(SheetSpace space,
    const DetailSheets& sheets, int s, const std::vector<Loose>& carried, std::set<CString>& refused) const
{
    const std::vector<Loose>& own = sheets.details[static_cast<size_t>(s)];
    std::vector<Loose> run = carried;
    run.insert(run.end(), own.begin(), own.end());
    const std::vector<AcGeVector3d> inPlace(run.size());
    if (sheets.leftovers[static_cast<size_t>(s)] || (carried.empty() && run.size() < 2))
        return carried.empty() ? DetailsSetHere(space, sheets, s, run, run.size(), inPlace, refused) : std::nullopt;
    // The run starts where the sheet's own first detail stood (the ones carried over stood on
    // the sheet before), or at the sheet's top left. A later sheet of the whole views' layout
    // holds its details, first of all, in rows from its top, 3 under the frame's height over its
    // origin, as the layout opens it (where the settling had left the first one under free room,
    // the rows ran on from there and piled at the sheet's bottom).
    const SheetSpace::Box start = own.empty() ? SheetStart(s) : own.front().box;
    SheetSpace::Box top = SheetStart(s);
    top.y0 = top.y1 = std::min(top.y1, m_ptsSheetOrigins[s].y + m_frame.m_dHeight - kRowsUnderTop);
    // The rows keep a detail's gap in from the frame's line, as the packing's rows do (at 1:50 the
    // sample's left column of details stood 1.5 from it, a "16" touching it).
    top.x0 = top.x1 = top.x0 + kDetailGap;
    const bool fromTop = s > 0 && m_bHalfPlan == 0;
    // The last ones of the run may go on before the next sheet's own details where their marks
    // all read before those, as long as the quantity table keeps to the sheet of the last
    // detail; never onto a sheet the set does not have.
    const std::vector<Loose>* next = s + 1 < space.SheetCount() ? &sheets.details[static_cast<size_t>(s + 1)] : nullptr;
    const bool onward = next && (next->empty() || MarkBefore(run.back(), next->front()));
    auto mayGoOn = [&](size_t n) {
        return onward && n >= 1
            && (sheets.tableSheet != s || std::none_of(run.begin() + static_cast<long>(n), run.end(), [&](const Loose& detail) {
                   return DetailMarkOf(detail.name) == sheets.lastMark;
               }));
    };
    // The whole run on the sheet, or else as much of it as the sheet holds with the rest going
    // on, a clear gap apart; only then the gap any two items keep. A later sheet that has no room
    // for the rest of one split may still have it for the rest of a smaller one (the details
    // carried start its run in other places): every smaller split is tried.
    // Where the rows from the first detail on hold them a clear gap apart nowhere, the free
    // room of the whole sheet may: beside the views or under the sections, left of the first
    // detail, as long as each reads after the ones before it.
    using Flow = std::function<std::optional<std::vector<AcGeVector3d>>(const std::vector<Loose>&, bool)>;
    // From the top only where every detail then reads after the lower marks.
    const Flow inRowsFromTop = [&](const std::vector<Loose>& details, bool stepDown) -> std::optional<std::vector<AcGeVector3d>> {
        auto shifts = fromTop ? DetailShiftsOnSheet(space, details, s, top, kDetailGap, stepDown) : std::nullopt;
        return shifts && PairsOutOfMarkOrder(space, details, details.size(), *shifts) == 0 ? shifts : std::nullopt;
    };
    const Flow inRows = [&](const std::vector<Loose>& details, bool stepDown) {
        return DetailShiftsOnSheet(space, details, s, start, kDetailGap, stepDown);
    };
    const Flow anywhere = [&](const std::vector<Loose>& details, bool stepDown) {
        return FillDetailsOnSheet(space, details, s, kDetailGap, stepDown);
    };
    const Flow tight = [&](const std::vector<Loose>& details, bool) {
        return DetailShiftsOnSheet(space, details, s, start, SheetSpace::kGap, false);
    };
    // Each way first with each bar's ends kept apart from the next detail's over, under and
    // beside it (each end keeps half the room that the clear gap leaves short of the ends'
    // distance, the other detail's end the other half; a slanted leg's tip so of the facing tips'
    // distance), the whole run on the sheet in mark order; then from the ones beside it only;
    // then as they are. Kept so under a bar, the next row's callouts keep off it too (the
    // abutment's callouts of 21 and 22 stood 5 under 20's bar, reading as its labels).
    const double pastEnds = (kBarEndsApart - kDetailGap) / 2.0;
    const double pastTips = (kFacingTipsApart - kDetailGap) / 2.0;
    std::vector<Loose> endsApart, endsBeside;
    for (const Loose& detail : run) {
        endsApart.push_back(WithRoomPastBarEnds(detail, pastEnds, pastTips, pastEnds));
        endsBeside.push_back(WithRoomPastBarEnds(detail, pastEnds, pastTips, 0.0));
    }
    // A way with room past the ends is taken only where it keeps each kind's details as together
    // as the plain way of that flow does (the wider boxes had sent a square cap's stirrup 17 to
    // the sheet's right edge, 130 from 16, and 18 to the next row, where they stood side by side),
    // and no more of them out of mark order (a kind opened in the free room at the sheet's top
    // reads before the kinds over it there too: the abutments' stirrups over bar 3). Its
    // details step down beside the one before them under what stands over them rather than go
    // far along their row. Where the plain way of the flow sets the whole run on the sheet, or a
    // split run's first ones, it sets the same ones there, so that each keeps the sheet the plain
    // way gives it. Where the plain way holds no whole run here, it may still set the whole run
    // (stepping down where the plain way goes along the row), keeping on the sheet details that
    // the plain way's split would send on.
    std::vector<int> kinds;
    for (const Loose& detail : run)
        kinds.push_back(DetailKind(detail.name));
    // The run with its first n details as the way with room past their ends sets them, and
    // their shifts.
    using EndsKept = std::pair<std::vector<Loose>, std::vector<AcGeVector3d>>;
    auto endsKept = [&](const Flow& flow, size_t n, const std::optional<std::vector<AcGeVector3d>>& plain) -> std::optional<EndsKept> {
        const std::vector<Loose> here(run.begin(), run.begin() + static_cast<long>(n));
        const int plainOut = plain ? PairsOutOfMarkOrder(space, here, here.size(), *plain) : 0;
        for (const std::vector<Loose>* ends : { &endsApart, &endsBeside }) {
            std::vector<Loose> details(ends->begin(), ends->begin() + static_cast<long>(n));
            const auto shifts = flow(details, true);
            if (!shifts || PairsOutOfMarkOrder(space, details, details.size(), *shifts) > plainOut || (plain && !KindsAsTogether(space, here, kinds, *shifts, *plain)))
                continue;
            details.insert(details.end(), run.begin() + static_cast<long>(n), run.end());
            return EndsKept { details, *shifts };
        }
        return std::nullopt;
    };
    for (const Flow* flow : { &inRowsFromTop, &inRows, &anywhere, &tight }) {
        const auto plain = (*flow)(run, false);
        if (const auto kept = flow != &tight ? endsKept(*flow, run.size(), plain) : std::nullopt)
            return DetailsSetHere(space, sheets, s, kept->first, run.size(), kept->second, refused);
        if (plain)
            return DetailsSetHere(space, sheets, s, run, run.size(), *plain, refused);
        for (size_t n = run.size() - 1; mayGoOn(n); --n) {
            const std::vector<Loose> here(run.begin(), run.begin() + static_cast<long>(n));
            const auto shifts = (*flow)(here, false);
            if (!shifts)
                continue;
            if (const auto kept = flow != &tight ? endsKept(*flow, n, shifts) : std::nullopt)
                if (auto all = DetailsSetHere(space, sheets, s, kept->first, n, kept->second, refused))
                    return all;
            if (auto all = DetailsSetHere(space, sheets, s, run, n, *shifts, refused))
                return all;
        }
    }
    if (!carried.empty())
        return std::nullopt;
    // Details joined from an earlier sheet that find no room in the run's order take the free
    // room after the sheet's own run, or after its packing's rows: on their sheet they still
    // read after the lower marks (left on the earlier sheet they read before them all).
    std::vector<Loose> standing;
    std::vector<size_t> at;
    for (size_t i = 0; i < run.size(); ++i)
        if (space.SheetOf(run[i].box) == s)
            standing.push_back(run[i]), at.push_back(i);
    for (const double gap : { kDetailGap, SheetSpace::kGap }) {
        if (standing.size() == run.size() || standing.empty())
            break;
        if (auto shifts = DetailShiftsOnSheet(space, standing, s, start, gap, false)) {
            std::vector<AcGeVector3d> all(run.size());
            for (size_t k = 0; k < at.size(); ++k)
                all[at[k]] = (*shifts)[k];
            return DetailsSetHere(space, sheets, s, run, run.size(), JoinedSetAfter(space, run, s, all, gap), refused);
        }
    }
    // Where the run fits neither way, the sheet keeps the packing's rows.
    return DetailsSetHere(space, sheets, s, run, run.size(), JoinedSetAfter(space, run, s, inPlace, kDetailGap), refused);
}

std::vector<AcGeVector3d> CGLGZ_CapDraw::JoinedSetAfter(
    SheetSpace space, const std::vector<Loose>& run, int s, std::vector<AcGeVector3d> shifts, double gap) const
{
    const double room = gap - SheetSpace::kGap;
    for (size_t i = 0; i < run.size(); ++i)
        if (space.SheetOf(run[i].box) == s)
            space.Take(run[i].box.Shifted(shifts[i].x, shifts[i].y).Grown(room));
    for (size_t i = 0; i < run.size(); ++i) {
        if (space.SheetOf(run[i].box) == s)
            continue;
        const auto place = space.FindPlace(run[i].box, s);
        if (place && space.SheetOf(run[i].box.MovedTo(place->first, place->second)) == s) {
            shifts[i] = AcGeVector3d(place->first - run[i].box.x0, place->second - run[i].box.y0, 0.0);
        } else if (!space.Fits(run[i].box)) {
            // A joined detail that finds no room here stays on the sheet it stood on. The run of
            // that sheet was set without it and may have put a detail carried onto it where it
            // stood: it keeps its place only where that is still free, else it takes the next
            // free place from there on, never one taken.
            if (const auto free = space.FindPlace(run[i].box, space.SheetOf(run[i].box)))
                shifts[i] = AcGeVector3d(free->first - run[i].box.x0, free->second - run[i].box.y0, 0.0);
        }
        space.Take(run[i].box.Shifted(shifts[i].x, shifts[i].y).Grown(room));
    }
    return shifts;
}

std::optional<std::vector<AcGeVector3d>> CGLGZ_CapDraw::DetailShiftsOnSheet(const SheetSpace& space,
    const std::vector<Loose>& details, int s, const SheetSpace::Box& first, double gap, bool stepDown) const
{
    // From the top left of the first detail given, each after the one before it; where they do not
    // all find room on their sheet so, a kind taking any free room of the sheet after the kind
    // before it; then both from the sheet's left side at the first detail's top (the hung bars
    // set at the right of a sheet). From the frame's line itself a flow's first detail stands at
    // the margin (1.5); with room past the bars' ends it starts 2 further in, at 3.5: a detail's
    // gap (5) there left the sample without strengthening's rows too little room to keep their
    // bars' ends apart, and set them 5 under the bars over them.
    const double left = SheetArea(m_ptsSheetOrigins[s]).x0 + FurtherIn(stepDown);
    for (const double x : { first.x0, left })
        for (const auto& [kinds, fromTop] : { std::pair(false, false), std::pair(true, false), std::pair(true, true) })
            if (auto shifts = FlowDetailsOnSheet(space, details, s, { x, first.y1, x, first.y1 }, gap, kinds, fromTop, stepDown))
                return shifts;
    return std::nullopt;
}

std::optional<std::vector<AcGeVector3d>> CGLGZ_CapDraw::FlowDetailsOnSheet(SheetSpace space, const std::vector<Loose>& details,
    int s, const SheetSpace::Box& start, double gap, bool kinds, bool fromTop, bool stepDown) const
{
    // A detail set is taken grown by the room it keeps over the gap of any two items, so that
    // the next detail stands the gap given from it and any other item the usual gap.
    const double room = gap - SheetSpace::kGap;
    // The rows of the run start under its first detail: room left of it lies across another
    // item (the hung bars beside a column section), and a detail there reads apart from its run.
    const SheetSpace::Box area = SheetArea(m_ptsSheetOrigins[s]);
    const double runLeft = start.x0 - SheetSpace::kGap;
    if (runLeft > area.x0)
        space.Take({ area.x0, area.y0, runLeft, start.y1 });
    std::optional<SheetSpace::Box> previous = start;
    std::vector<AcGeVector3d> shifts;
    std::vector<SheetSpace::Box> set;
    int kind = -1;
    for (const Loose& item : details) {
        const int itemKind = DetailKind(item.name);
        const bool newKind = itemKind != kind && kind >= 0;
        const bool opensKind = kinds && newKind;
        kind = itemKind;
        // Beside the one before it in its row, nothing stands between them.
        auto nextInRow = [&](const SheetSpace::Box& at) {
            const double y0 = std::max(at.y0, previous->y0);
            const double y1 = std::min(at.y1, previous->y1);
            return at.x0 < previous->x1 || y1 <= y0 || space.Clear({ previous->x1 + room, y0, at.x0, y1 });
        };
        // Last, a kind opened looks for its room from the sheet's top, not from where the
        // packing left its first detail: the room beside the tall details of the kinds before
        // it, right of every one of them level with it, so that it still reads after them.
        const bool besideTop = opensKind && fromTop;
        const SheetSpace::Box from = besideTop
            ? item.box.MovedTo(area.x0 + SheetSpace::kMargin + FurtherIn(stepDown), area.y1 - SheetSpace::kMargin - item.box.Height())
            : item.box;
        auto accept = [&](const SheetSpace::Box& at) {
            return nextInRow(at)
                && (!besideTop || std::all_of(set.begin(), set.end(), [&](const SheetSpace::Box& before) {
                       return at.x0 >= before.x1 || at.y1 <= before.y0 || at.y0 >= before.y1;
                   }));
        };
        const SheetSpace::Box* beside = stepDown && !opensKind && !set.empty() ? &*previous : nullptr;
        const std::optional<SheetSpace::Box> after = opensKind ? std::nullopt : previous;
        // A detail of another diameter than the one before it goes on beside that one in its
        // row, or opens a row of its own at the run's left side (at 1:150 the sample's stirrups
        // 22 to 25, set from the foot of bar 18 on, left 26 alone on the row under them); where
        // neither is free, the first place found as for any other detail.
        std::optional<std::pair<double, double>> place;
        if (newKind && !besideTop)
            place = BesideElseNextPlace(space, from, s, beside, gap, after,
                [&](const SheetSpace::Box& at) { return accept(at) && BesideElseAtRowStart(at, *previous, start.x0); });
        if (!place)
            place = BesideElseNextPlace(space, from, s, beside, gap, after, accept);
        if (!place || space.SheetOf(item.box.MovedTo(place->first, place->second)) != s)
            return std::nullopt;
        shifts.emplace_back(place->first - item.box.x0, place->second - item.box.y0, 0.0);
        previous = item.box.Shifted(shifts.back().x, shifts.back().y);
        space.Take(previous->Grown(room));
        set.push_back(*previous);
    }
    return shifts;
}

std::optional<std::vector<AcGeVector3d>> CGLGZ_CapDraw::FillDetailsOnSheet(
    SheetSpace space, const std::vector<Loose>& details, int s, double gap, bool stepDown) const
{
    const double room = gap - SheetSpace::kGap;
    const SheetSpace::Box area = SheetArea(m_ptsSheetOrigins[s]);
    // A detail reads before one set earlier when that one stands wholly under it, or right of
    // it with its top no higher.
    auto readsBefore = [](const SheetSpace::Box& at, const SheetSpace::Box& earlier) {
        constexpr double kTol = 0.01;
        return earlier.y1 <= at.y0 + kTol || (earlier.x0 >= at.x1 - kTol && earlier.y1 <= at.y1 + kTol);
    };
    std::vector<AcGeVector3d> shifts;
    std::vector<SheetSpace::Box> set;
    std::map<int, SheetSpace::Box> lastOfKind;
    for (const Loose& item : details) {
        const int kind = DetailKind(item.name);
        const auto before = lastOfKind.find(kind);
        // Right of the one of its kind before it, level with it, nothing stands between them.
        auto nextInRow = [&](const SheetSpace::Box& at) {
            if (before == lastOfKind.end())
                return true;
            const SheetSpace::Box& b = before->second;
            const double y0 = std::max(at.y0, b.y0);
            const double y1 = std::min(at.y1, b.y1);
            return at.x0 < b.x1 || y1 <= y0 || space.Clear({ b.x1 + room, y0, at.x0, y1 });
        };
        auto accept = [&](const SheetSpace::Box& at) {
            return nextInRow(at)
                && std::none_of(set.begin(), set.end(), [&](const SheetSpace::Box& earlier) { return readsBefore(at, earlier); });
        };
        const SheetSpace::Box fromTop = item.box.MovedTo(area.x0 + SheetSpace::kMargin + FurtherIn(stepDown), area.y1 - SheetSpace::kMargin - item.box.Height());
        const auto place = BesideElseNextPlace(
            space, fromTop, s, stepDown && before != lastOfKind.end() ? &before->second : nullptr, gap, std::nullopt, accept);
        if (!place || space.SheetOf(item.box.MovedTo(place->first, place->second)) != s)
            return std::nullopt;
        shifts.emplace_back(place->first - item.box.x0, place->second - item.box.y0, 0.0);
        set.push_back(item.box.Shifted(shifts.back().x, shifts.back().y));
        // What follows keeps out of the room between it and the one of its kind on its left.
        if (before != lastOfKind.end() && before->second.x1 < set.back().x0) {
            const SheetSpace::Box& b = before->second;
            const double y0 = std::max(set.back().y0, b.y0);
            const double y1 = std::min(set.back().y1, b.y1);
            if (y1 > y0)
                space.Take({ b.x1, y0, set.back().x0, y1 });
        }
        lastOfKind[kind] = set.back();
        space.Take(set.back().Grown(room));
    }
    return shifts;
}

SheetSpace::Box CGLGZ_CapDraw::SizeTableBeside(const SheetSpace::Box& quantity, const SheetSpace::Box& size, TableSide side)
{
    if (side == TableSide::Left)
        return size.MovedTo(quantity.x0 - kTablesApart - size.Width(), quantity.y1 - size.Height());
    const double apart = side == TableSide::ClosedUp ? (quantity.Width() + size.Width()) / 2.0 + kTablesApart : kSizeTableRight;
    return size.MovedTo((quantity.x0 + quantity.x1) / 2.0 + apart - size.Width() / 2.0, quantity.y1 - size.Height());
}

void CGLGZ_CapDraw::SizeTableBesideQuantityTable()
{
    for (const TableSide side : { TableSide::Drawn, TableSide::ClosedUp, TableSide::Left })
        if (const auto shift = TablesSideBySide(side, false)) {
            MoveIds(shift->first, shift->second);
            DropSheetsWithoutItems();
            return;
        }
}

bool CGLGZ_CapDraw::QuantityTableDrawnOnASheet() const
{
    SheetSpace space = SheetsWithTitleTables();
    const std::vector<Loose> items = CollectItems(space);
    const Loose* quantity = TableAmong(items, IsQuantityTable);
    return quantity && quantity->box.Inside(SheetArea(m_ptsSheetOrigins[space.SheetOf(quantity->box)]), 0.0);
}

void CGLGZ_CapDraw::QuantityTableAtItsPlace(bool drawnOnASheet)
{
    // After the rows of details the quantity table stands at the right of the last sheet where
    // the layout drew it on a sheet: when the sheets are evened out and the last one is merged
    // into the one before, it goes to the same place on the sheet that is now last, the details
    // there set round it after. (It had flowed on with the details and taken that sheet's top
    // left, before detail 1.)
    if (m_bHalfPlan != 0 || !drawnOnASheet)
        return;
    SheetSpace space = SheetsWithTitleTables();
    const std::vector<Loose> items = CollectItems(space);
    const Loose* quantity = TableAmong(items, IsQuantityTable);
    const int last = space.SheetCount() - 1;
    if (!quantity || space.SheetOf(quantity->box) != last)
        return;
    const auto title = TitlePointOf(quantity->ids);
    if (!title)
        return;
    for (const Loose& item : items)
        if (&item != quantity && !IsSizeTable(item.name) && !(DetailMarkOf(item.name) && space.SheetOf(item.box) == last))
            space.Take(item.box);
    // The place the layout draws it at on a sheet: its middle 47 + 5 left of the frame's right
    // side, its title's foot the layout margin under the frame's top.
    const AcGePoint3d& origin = m_ptsSheetOrigins[last];
    const AcGeVector3d shift(origin.x + m_frame.m_dWidth - kQuantityTableFromRight - title->x,
        origin.y + m_frame.m_dHeight - m_dLayoutMargin - title->y, 0.0);
    const SheetSpace::Box place = quantity->box.Shifted(shift.x, shift.y);
    if (RoomFor(*quantity, space).Fits(place) && space.SheetOf(place) == last)
        MoveIds(quantity->ids, shift);
}

void CGLGZ_CapDraw::SizeTableLeftOfQuantityTable()
{
    // The quantity table drawn at its sheet's right side leaves no room right of it for the size
    // table it draws 144 to its right: set there, the size table would stand past the frame, off
    // the printed sheet. It stands on its left instead, level with it, before the details of that
    // sheet are set in their rows round the pair (else it kept a free place in the middle of the
    // sheet and the details ran under and beside it).
    SheetSpace space = SheetsWithTitleTables();
    const std::vector<Loose> items = CollectItems(space);
    const Loose* quantity = TableAmong(items, IsQuantityTable);
    const Loose* size = TableAmong(items, IsSizeTable);
    if (!quantity || !size)
        return;
    const SheetSpace::Box area = SheetArea(m_ptsSheetOrigins[space.SheetOf(quantity->box)]);
    for (const TableSide side : { TableSide::Drawn, TableSide::ClosedUp })
        if (SizeTableBeside(quantity->box, size->box, side).Inside(area, SheetSpace::kMargin))
            return;
    if (const auto shift = TablesSideBySide(TableSide::Left, true))
        MoveIds(shift->first, shift->second);
}

std::optional<CGLGZ_CapDraw::DetailShift> CGLGZ_CapDraw::TablesSideBySide(TableSide side, bool overDetails) const
{
    SheetSpace space = SheetsWithTitleTables();
    const std::vector<Loose> items = CollectItems(space);
    const Loose* quantity = TableAmong(items, IsQuantityTable);
    const Loose* size = TableAmong(items, IsSizeTable);
    if (!quantity || !size)
        return DetailShift {};
    const SheetSpace::Box& q = quantity->box;
    const SheetSpace::Box& z = size->box;
    const int s = space.SheetOf(q);
    // Already beside it: level with it, right of it, no further than it is drawn, or closed up
    // on its left.
    constexpr double kTol = 0.5;
    const SheetSpace::Box drawn = SizeTableBeside(q, z, TableSide::Drawn);
    const SheetSpace::Box left = SizeTableBeside(q, z, TableSide::Left);
    if (space.SheetOf(z) == s && std::abs(z.y1 - q.y1) < kTol
        && ((z.x0 >= q.x1 - kTol && z.x0 < drawn.x0 + kTol) || std::abs(z.x0 - left.x0) < kTol))
        return DetailShift {};
    // Into free room beside the quantity table; the details of its sheet, about to be set round
    // the pair, give way where asked.
    const SheetSpace::Box beside = SizeTableBeside(q, z, side);
    for (const Loose& item : items)
        if (&item != size && !(overDetails && DetailMarkOf(item.name) && space.SheetOf(item.box) == s))
            space.Take(item.box);
    if (space.Fits(beside) && space.SheetOf(beside) == s)
        return DetailShift { size->ids, AcGeVector3d(beside.x0 - z.x0, beside.y0 - z.y0, 0.0) };
    // Nowhere else: a sheet's details keep the order of their marks the packing gave them, and
    // re-set round the pair they read out of it.
    return std::nullopt;
}
