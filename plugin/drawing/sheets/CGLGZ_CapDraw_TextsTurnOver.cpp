// A detail's dimension texts turned over to the other side of their lines: alone, with the rows
// beyond them, or with a stack's rows gone out toward their texts by the room they lack.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"

#include "AcDbDimension.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace label_spread {

namespace {

// The texts of the other dimensions of the label's item read the same way, those of the rows
// turning with it set aside.
std::vector<const Label*> OtherDimensions(const Label& label, const std::vector<Label>& labels,
    const std::vector<Label*>& turning, const LabelTest& ofItsItem)
{
    std::vector<const Label*> others;
    const AcGeVector3d along = ReadingDirection(label.boxes.front());
    for (const Label& other : labels)
        if (!other.dimension.isNull() && other.boxes.size() == 1 && ofItsItem(other)
            && std::find(turning.begin(), turning.end(), &other) == turning.end()
            && ReadingDirection(other.boxes.front()).dotProduct(along) >= kSameDirection)
            others.push_back(&other);
    return others;
}

// The placer with those texts stretched along by a box's height either way: a text set clear of
// them keeps that far along from them.
LabelPlacer AlongFrom(const LabelPlacer& placer, const Label& label, const std::vector<const Label*>& others)
{
    LabelPlacer apart = placer;
    const AcGeVector3d along = ReadingDirection(label.boxes.front());
    for (const Label* other : others) {
        const Quad& q = other->boxes.front();
        const AcGeVector3d stretch = along * q[0].distanceTo(q[3]);
        apart.Occupy({ q[0] - stretch, q[1] + stretch, q[2] + stretch, q[3] - stretch });
    }
    return apart;
}

// Whether a text faces one of the others, one over the other with neither line between them.
bool FacesAny(const Label& label, const MeasuredPoints& own, const std::vector<const Label*>& others)
{
    return std::any_of(others.begin(), others.end(), [&](const Label* other) {
        const std::optional<MeasuredPoints> theirs = PointsOf(other->dimension);
        return theirs && Facing(label, own, *other, *theirs);
    });
}

// The points a dimension's text measures, and how far the text stands off its line across its
// reading direction (below 0 under it); none for a dimension whose points do not read or with
// other than one text.
struct TextByItsLine {
    MeasuredPoints points;
    double over;
};

std::optional<TextByItsLine> ByItsLine(const Label& label)
{
    const std::optional<MeasuredPoints> own = PointsOf(label.dimension);
    if (!own || label.boxes.size() != 1)
        return std::nullopt;
    const AcGeVector3d along = ReadingDirection(label.boxes.front());
    const AcGeVector3d across(-along.y, along.x, 0.0);
    return TextByItsLine { *own, (LabelPlacer::Middle(label.boxes.front()) - own->onLine).dotProduct(across) };
}

// The rows of dimensions that may turn with the label, measured from the same point as its own
// at the same end (along its line), whose lines stand beyond its own on the side away from its
// text, each within two of its text's boxes of the one before (a support's bars' distances from
// its axis, each a row further down; not a chain's next piece, nor the chains under the cage from
// that axis): nearest first.
std::vector<Label*> RowsBeyond(const Label& label, std::vector<Label>& labels, const LabelTest& mayTurn)
{
    const std::optional<TextByItsLine> text = ByItsLine(label);
    if (!text)
        return {};
    const MeasuredPoints& own = text->points;
    const AcGeVector3d along = ReadingDirection(label.boxes.front());
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const double side = text->over > 0.0 ? 1.0 : -1.0;
    auto sameAlong = [&](const AcGePoint3d& p, const AcGePoint3d& q) {
        return std::fabs((p - q).dotProduct(along)) < kSameLine;
    };
    std::vector<std::pair<double, Label*>> rows;
    for (Label& other : labels) {
        if (&other == &label || other.dimension.isNull() || other.boxes.size() != 1 || !mayTurn(other)
            || ReadingDirection(other.boxes.front()).dotProduct(along) < kSameDirection)
            continue;
        const std::optional<MeasuredPoints> theirs = PointsOf(other.dimension);
        if (!theirs)
            continue;
        const bool shared = sameAlong(own.a, theirs->a) || sameAlong(own.b, theirs->b);
        const double beyond = -side * (theirs->onLine - own.onLine).dotProduct(across);
        if (shared && beyond > kSameLine)
            rows.emplace_back(beyond, &other);
    }
    std::sort(rows.begin(), rows.end(),
        [](const std::pair<double, Label*>& a, const std::pair<double, Label*>& b) { return a.first < b.first; });
    const Quad& box = label.boxes.front();
    const double reach = 2.0 * box[0].distanceTo(box[3]);
    std::vector<Label*> found;
    double last = 0.0;
    for (const auto& [beyond, row] : rows) {
        if (beyond - last > reach)
            break;
        found.push_back(row);
        last = beyond;
    }
    return found;
}

// Where a dimension's text turned over its line, as far on the other side, goes along it the least
// way that clears what the placer holds, its box a clearance inside the points its dimension
// measures (clear of its own extension lines): the whole shift; none where no place there is
// clear, or where that place stands on another item or faces one of the others.
std::optional<AcGeVector3d> TurnedPlace(
    const LabelPlacer& placer, const Label& label, const std::vector<const Label*>& others)
{
    const std::optional<TextByItsLine> text = ByItsLine(label);
    if (!text)
        return std::nullopt;
    const MeasuredPoints& own = text->points;
    const AcGeVector3d along = ReadingDirection(label.boxes.front());
    Label turned = label;
    Shift(turned, AcGeVector3d(-along.y, along.x, 0.0) * (-2.0 * text->over));
    const Quad& box = turned.boxes.front();
    const auto [from, to] = LabelPlacer::Span(box, turned.direction);
    const double a = (own.a - AcGePoint3d::kOrigin).dotProduct(turned.direction);
    const double b = (own.b - AcGePoint3d::kOrigin).dotProduct(turned.direction);
    const double inside = LabelPlacer::Clearance(box);
    auto [least, most] = Room(turned, turned.direction, turned.least, turned.most);
    least = std::max(least, std::min(a, b) + inside - from);
    most = std::min(most, std::max(a, b) - inside - to);
    if (least > most)
        return std::nullopt;
    const auto shift = placer.FreeShift(turned.boxes, turned.direction, least, most, turned.owner);
    if (!shift)
        return std::nullopt;
    Shift(turned, turned.direction * *shift);
    if (OnAnotherItem(turned) || FacesAny(turned, own, others))
        return std::nullopt;
    return LabelPlacer::Middle(turned.boxes.front()) - LabelPlacer::Middle(label.boxes.front());
}

} // namespace

bool TurnOverItsLine(
    const LabelPlacer& placer, Label& label, const std::vector<Label>& labels, const LabelTest& ofItsItem)
{
    if (label.boxes.size() != 1)
        return false;
    const std::vector<const Label*> others = OtherDimensions(label, labels, { &label }, ofItsItem);
    return MoveBy(label, TurnedPlace(AlongFrom(placer, label, others), label, others));
}

bool TurnOverItsRows(LabelPlacer& placer, Label& label, std::vector<Label>& labels, const LabelTest& ofItsItem,
    const LabelTest& mayTurn)
{
    // The rows beyond whose texts stand on the far side of their lines already stay.
    const std::optional<TextByItsLine> text = ByItsLine(label);
    if (!text)
        return false;
    std::vector<Label*> rows { &label };
    for (Label* row : RowsBeyond(label, labels, mayTurn)) {
        const std::optional<TextByItsLine> theirs = ByItsLine(*row);
        if (theirs && theirs->over * text->over > 0.0)
            rows.push_back(row);
    }
    if (rows.size() < 2)
        return false;
    const std::vector<const Label*> others = OtherDimensions(label, labels, rows, ofItsItem);
    LabelPlacer clear = placer;
    for (const Label* row : rows)
        clear.Vacate(row->boxes.front());
    clear = AlongFrom(clear, label, others);
    std::vector<AcGeVector3d> moves;
    for (const Label* row : rows) {
        const std::optional<AcGeVector3d> by = TurnedPlace(clear, *row, others);
        if (!by)
            return false;
        clear.Occupy(LabelPlacer::Shifted(row->boxes.front(), *by));
        moves.push_back(*by);
    }
    for (size_t k = 0; k < rows.size(); ++k) {
        placer.Vacate(rows[k]->boxes.front());
        MoveBy(*rows[k], moves[k]);
        placer.Occupy(rows[k]->boxes.front());
    }
    return true;
}

namespace {

// The rows that may turn with the label whose texts stand on the same side of their lines as
// its own, nearest first, and the row beyond the last of them whose text stands on the other
// side already; none where no such row stays beyond them, or where a row turning stands beyond
// it.
struct TurningAndStaying {
    std::vector<Label*> turning;
    Label* stays = nullptr;
};

std::optional<TurningAndStaying> RowsTurningBeforeOneStaying(
    Label& label, std::vector<Label>& labels, const LabelTest& mayTurn)
{
    const std::optional<TextByItsLine> text = ByItsLine(label);
    if (!text)
        return std::nullopt;
    TurningAndStaying rows { { &label }, nullptr };
    for (Label* row : RowsBeyond(label, labels, mayTurn)) {
        const std::optional<TextByItsLine> theirs = ByItsLine(*row);
        const bool sameSide = theirs && theirs->over * text->over > 0.0;
        if (sameSide && rows.stays != nullptr)
            return std::nullopt;
        if (sameSide)
            rows.turning.push_back(row);
        else if (rows.stays == nullptr)
            rows.stays = row;
    }
    if (rows.stays == nullptr || rows.turning.size() < 2)
        return std::nullopt;
    return rows;
}

// How far the last turning row's text hung under its line comes within its clearance of the
// line of the row staying beyond it.
double Shortfall(const Label& last, const Label& stays)
{
    const std::optional<TextByItsLine> text = ByItsLine(last);
    const std::optional<TextByItsLine> theirs = ByItsLine(stays);
    if (!text || !theirs)
        return 0.0;
    const Quad& box = last.boxes.front();
    const AcGeVector3d along = ReadingDirection(box);
    const AcGeVector3d across(-along.y, along.x, 0.0);
    const double band = std::fabs((theirs->points.onLine - text->points.onLine).dotProduct(across));
    const double far = std::fabs(text->over) + box[0].distanceTo(box[3]) / 2.0;
    return far + LabelPlacer::Clearance(box) + LabelPlacer::kRoundingMargin - band;
}

// How far a row's dimension line may go the way given (a unit direction) and its arrows still
// stand on its extension lines: short of where each of them starts, the dimension's extension-line
// offset off the point it measures. As far as wanted where it goes away from both points; none
// where the dimension does not open.
std::optional<double> RoomOnItsExtensionLines(const Label& row, const AcGeVector3d& way)
{
    const std::optional<MeasuredPoints> points = PointsOf(row.dimension);
    AcDbDimension* d = nullptr;
    if (!points || acdbOpenObject(d, row.dimension, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const double offset = d->dimexo() * (d->dimscale() > 0.0 ? d->dimscale() : 1.0);
    d->close();
    double room = std::numeric_limits<double>::infinity();
    for (const AcGePoint3d& p : { points->a, points->b })
        if (const double ahead = (p - points->onLine).dotProduct(way); ahead > 0.0)
            room = std::min(room, ahead - offset);
    return room;
}

// A row's dimension line and text moved by the shift, the placer's box and lines following; the
// lines it holds for the row taken by the ones moved. Nothing moves, and false, where the placer
// does not hold every line of the row's dimension.
bool MoveRow(LabelPlacer& placer, Label& row, const AcGeVector3d& by)
{
    const std::vector<EndPoints> lines = DimensionLinesOf(row);
    std::vector<std::pair<EndPoints, int>> held;
    for (const auto& [a, b] : lines)
        if (const std::optional<int> owner = placer.VacateLine(a, b))
            held.push_back({ { a, b }, *owner });
    if (lines.empty() || held.size() != lines.size()) {
        for (const auto& [line, owner] : held)
            placer.OccupyLine(line.first, line.second, owner);
        return false;
    }
    const int owner = held.front().second;
    placer.Vacate(row.boxes.front());
    MoveDimensionLine(row.dimension, by);
    Shift(row, by);
    placer.Occupy(row.boxes.front());
    for (const auto& [a, b] : DimensionLinesOf(row))
        placer.OccupyLine(a, b, owner);
    return true;
}

// A text the rows' lines keep clear of: its boxes and the owner of its lines.
struct OtherText {
    std::vector<Quad> boxes;
    int owner;
};

// The texts other than the rows' own: every label's and every box the placer holds (the titles,
// the tables' cells, the marks held where they stand).
std::vector<OtherText> OtherTexts(
    const LabelPlacer& placer, const std::vector<Label*>& rows, const std::vector<Label>& labels)
{
    auto ofARow = [&](const Quad& box) {
        return std::any_of(rows.begin(), rows.end(), [&](const Label* row) {
            return std::find(row->boxes.begin(), row->boxes.end(), box) != row->boxes.end();
        });
    };
    std::vector<OtherText> texts;
    for (const Quad& box : placer.Boxes())
        if (!ofARow(box))
            texts.push_back({ { box }, 0 });
    for (const Label& other : labels)
        if (std::find(rows.begin(), rows.end(), &other) == rows.end() && !other.boxes.empty())
            texts.push_back({ other.boxes, other.owner });
    return texts;
}

// Which of the texts the rows' lines come within their clearance of.
std::vector<bool> ByTheLines(const std::vector<Label*>& rows, const std::vector<OtherText>& texts)
{
    LabelPlacer lines;
    for (const Label* row : rows)
        for (const auto& [a, b] : DimensionLinesOf(*row))
            lines.OccupyLine(a, b, row->owner);
    std::vector<bool> near;
    for (const OtherText& text : texts)
        near.push_back(lines.NearLine(text.boxes, text.owner));
    return near;
}

// Whether a text clear of the lines before is near them now.
bool NearerThanBefore(const std::vector<bool>& before, const std::vector<bool>& now)
{
    for (size_t k = 0; k < before.size() && k < now.size(); ++k)
        if (now[k] && !before[k])
            return true;
    return false;
}

} // namespace

bool TurnOverItsRowsMovedOut(LabelPlacer& placer, Label& label, std::vector<Label>& labels,
    const LabelTest& ofItsItem, const LabelTest& mayTurn)
{
    const std::optional<TurningAndStaying> rows = RowsTurningBeforeOneStaying(label, labels, mayTurn);
    if (!rows)
        return false;
    const std::optional<TextByItsLine> text = ByItsLine(label);
    const double shortfall = Shortfall(*rows->turning.back(), *rows->stays);
    const Quad& box = label.boxes.front();
    const AcGeVector3d along = ReadingDirection(box);
    const AcGeVector3d way = AcGeVector3d(-along.y, along.x, 0.0) * (text->over > 0.0 ? 1.0 : -1.0);
    // No further than the clearance the shortfall was reckoned with, the last turning text's.
    if (shortfall <= 0.0 || shortfall > LabelPlacer::Clearance(rows->turning.back()->boxes.front()))
        return false;
    // Every turning row's arrows stay on its extension lines.
    for (const Label* row : rows->turning) {
        const std::optional<double> room = RoomOnItsExtensionLines(*row, way);
        if (!room || shortfall > *room - LabelPlacer::kRoundingMargin)
            return false;
    }
    const AcGeVector3d out = way * shortfall;
    const std::vector<OtherText> others = OtherTexts(placer, rows->turning, labels);
    const std::vector<bool> near = ByTheLines(rows->turning, others);
    std::vector<Label*> moved;
    for (Label* row : rows->turning) {
        if (!MoveRow(placer, *row, out))
            break;
        moved.push_back(row);
    }
    if (moved.size() == rows->turning.size() && !NearerThanBefore(near, ByTheLines(rows->turning, others))
        && TurnOverItsRows(placer, label, labels, ofItsItem, mayTurn))
        return true;
    for (Label* row : moved)
        MoveRow(placer, *row, -out);
    return false;
}

} // namespace label_spread
