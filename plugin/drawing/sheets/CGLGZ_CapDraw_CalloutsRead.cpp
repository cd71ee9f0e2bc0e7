// Callouts read as one label with their leaders, and labels kept off the other items.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"

#include "AcDbCircle.h"
#include "AcDbLine.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace label_spread {

namespace {

// How far a callout may go out along its leader, in leader lengths, and the least leader left.
constexpr double kLeaderReach = 3.0;
constexpr double kShortestLeader = 1.0;

// How many pieces of its bar either way from the one it stands on a callout may go on to.
constexpr int kNextPieces = 2;

// A leader's foot this close to a bar's piece stands on it.
constexpr double kOnBar = 0.05;

// A group without a leader (a name written character by character down a line) moves whole
// along its column, by up to its own length either way, and no further than keeps it beside
// its line; it learns which side of the line it stands.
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
    const AcGePoint3d start = line->startPoint();
    const double u0 = start.asVector().dotProduct(label.direction);
    const double u1 = line->endPoint().asVector().dotProduct(label.direction);
    line->close();
    const AcGeVector3d across(-label.direction.y, label.direction.x, 0.0);
    const double side = (LabelPlacer::Middle(label.boxes.front()) - start).dotProduct(across);
    if (std::fabs(side) > 1e-9) {
        const AcGeVector3d way = side > 0.0 ? across : -across;
        label.aside = Label::Aside { way, start.asVector().dotProduct(way) };
    }
    double lo = 1e300, hi = -1e300;
    for (const Quad& box : label.boxes)
        for (const AcGePoint3d& corner : box)
            lo = std::min(lo, corner.asVector().dotProduct(label.direction)),
            hi = std::max(hi, corner.asVector().dotProduct(label.direction));
    label.least = std::max(label.least, std::min(std::min(u0, u1) - lo, 0.0));
    label.most = std::min(label.most, std::max(std::max(u0, u1) - hi, 0.0));
}

} // namespace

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

void LeadersShortOfTheBars(std::vector<Label>& labels, const std::vector<DrawnPiece>& drawn, const ItemPlacers& placers)
{
    for (Label& label : labels) {
        AcDbLine* leader = nullptr;
        if (label.leader.isNull() || label.most <= 0.0 || acdbOpenObject(leader, label.leader, AcDb::kForRead) != Acad::eOk)
            continue;
        const AcGePoint3d foot = leader->startPoint();
        const double length = foot.distanceTo(leader->endPoint());
        leader->close();
        const AcGeVector3d& d = label.direction;
        for (const DrawnPiece& line : drawn) {
            // Not the piece its foot stands on, nor a bar of another item while the items are
            // drawn apart (each label then clears its own item only).
            if (!line.bar || DistanceTo(foot, line.piece) <= kOnBar || placers.ItemOf(line.id) != label.item)
                continue;
            // Where the leader's line meets the piece, as far from the foot as t.
            const AcGeVector3d along = line.piece.b - line.piece.a;
            const double denominator = d.x * along.y - d.y * along.x;
            if (std::fabs(denominator) < 1e-12)
                continue;
            const AcGeVector3d to = line.piece.a - foot;
            const double t = (to.x * along.y - to.y * along.x) / denominator;
            const double u = (to.x * d.y - to.y * d.x) / denominator;
            // A bar through the leader's end stops it there too.
            if (u >= 0.0 && u <= 1.0 && t > length - kOnBar)
                label.most = std::min(label.most, std::max(0.0, t - length));
        }
    }
}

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

bool OnAnotherItem(const Label& label)
{
    if (label.others == nullptr || label.boxes.empty())
        return false;
    const SheetSpace::Box own = ExtentsOf(label.boxes);
    return std::any_of(label.others->begin(), label.others->end(),
        [&](const SheetSpace::Box& other) { return own.Overlaps(other, 0.0); });
}

std::pair<double, double> OffOtherItems(const Label& label, const AcGeVector3d& direction, double least, double most)
{
    if (label.others == nullptr || label.boxes.empty())
        return { least, most };
    const SheetSpace::Box own = ExtentsOf(label.boxes);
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

} // namespace label_spread
