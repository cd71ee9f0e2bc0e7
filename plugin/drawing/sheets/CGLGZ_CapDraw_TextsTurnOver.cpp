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

// The points a dimension's text measures, the way its line runs (the text's reading direction)
// and across it, and how far the text stands off its line across it (below 0 under it); none for
// a dimension whose points do not read or with other than one text.
struct TextByItsLine {
    MeasuredPoints points;
    AcGeVector3d along;
    AcGeVector3d across;
    double over;
};

std::optional<TextByItsLine> ByItsLine(const Label& label)
{
    const std::optional<MeasuredPoints> own = PointsOf(label.dimension);
    if (!own || label.boxes.size() != 1)
        return std::nullopt;
    const AcGeVector3d along = ReadingDirection(label.boxes.front());
    const AcGeVector3d across(-along.y, along.x, 0.0);
    return TextByItsLine { *own, along, across,
        (LabelPlacer::Middle(label.boxes.front()) - own->onLine).dotProduct(across) };
}

// A row that may turn: its dimension's text, read by its line.
struct Row {
    Label* label;
    TextByItsLine text;
};

// The texts of the other dimensions of the label's item read the same way (along), those of the
// rows turning with it set aside.
std::vector<const Label*> OtherDimensions(const AcGeVector3d& along, const std::vector<Label>& labels,
    const std::vector<Row>& turning, const LabelTest& ofItsItem)
{
    std::vector<const Label*> others;
    for (const Label& other : labels)
        if (!other.dimension.isNull() && other.boxes.size() == 1 && ofItsItem(other)
            && std::none_of(turning.begin(), turning.end(), [&](const Row& row) { return row.label == &other; })
            && ReadingDirection(other.boxes.front()).dotProduct(along) >= kSameDirection)
            others.push_back(&other);
    return others;
}

// The placer with those texts stretched along by a box's height either way: a text set clear of
// them keeps that far along from them.
LabelPlacer AlongFrom(const LabelPlacer& placer, const AcGeVector3d& along, const std::vector<const Label*>& others)
{
    LabelPlacer apart = placer;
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

// The rows of dimensions that may turn with the label, measured from the same point as its own
// at the same end (along its line), whose lines stand beyond its own on the side away from its
// text, each within two of its text's boxes of the one before (a support's bars' distances from
// its axis, each a row further down; not a chain's next piece, nor the chains under the cage from
// that axis): nearest first.
std::vector<Row> RowsBeyond(const Row& own, std::vector<Label>& labels, const LabelTest& mayTurn)
{
    const TextByItsLine& text = own.text;
    const double side = text.over > 0.0 ? 1.0 : -1.0;
    auto sameAlong = [&](const AcGePoint3d& p, const AcGePoint3d& q) {
        return std::fabs((p - q).dotProduct(text.along)) < kSameLine;
    };
    std::vector<std::pair<double, Row>> rows;
    for (Label& other : labels) {
        if (&other == own.label || other.dimension.isNull() || other.boxes.size() != 1 || !mayTurn(other)
            || ReadingDirection(other.boxes.front()).dotProduct(text.along) < kSameDirection)
            continue;
        const std::optional<TextByItsLine> theirs = ByItsLine(other);
        if (!theirs)
            continue;
        const MeasuredPoints& at = theirs->points;
        const bool shared = sameAlong(text.points.a, at.a) || sameAlong(text.points.b, at.b);
        const double beyond = -side * (at.onLine - text.points.onLine).dotProduct(text.across);
        if (shared && beyond > kSameLine)
            rows.emplace_back(beyond, Row { &other, *theirs });
    }
    std::sort(rows.begin(), rows.end(),
        [](const std::pair<double, Row>& a, const std::pair<double, Row>& b) { return a.first < b.first; });
    const Quad& box = own.label->boxes.front();
    const double reach = 2.0 * box[0].distanceTo(box[3]);
    std::vector<Row> found;
    double last = 0.0;
    for (const auto& [beyond, row] : rows) {
        if (beyond - last > reach)
            break;
        found.push_back(row);
        last = beyond;
    }
    return found;
}

// Where a row's text turned over its line, as far on the other side, goes along it the least way
// that clears what the placer holds, its box a clearance inside the points its dimension measures
// (clear of its own extension lines): the whole shift; none where no place there is clear, or
// where that place stands on another item or faces one of the others.
std::optional<AcGeVector3d> TurnedPlace(
    const LabelPlacer& placer, const Row& row, const std::vector<const Label*>& others)
{
    const Label& label = *row.label;
    const MeasuredPoints& own = row.text.points;
    Label turned = label;
    Shift(turned, row.text.across * (-2.0 * row.text.over));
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

// A label's box shifted, the placer's box following it.
void ShiftHeld(LabelPlacer& placer, Label& label, const AcGeVector3d& by)
{
    placer.Vacate(label.boxes.front());
    Shift(label, by);
    placer.Occupy(label.boxes.front());
}

} // namespace

bool TurnOverItsLine(
    const LabelPlacer& placer, Label& label, const std::vector<Label>& labels, const LabelTest& ofItsItem)
{
    const std::optional<TextByItsLine> text = ByItsLine(label);
    if (!text)
        return false;
    const Row own { &label, *text };
    const std::vector<const Label*> others = OtherDimensions(text->along, labels, { own }, ofItsItem);
    return MoveBy(label, TurnedPlace(AlongFrom(placer, text->along, others), own, others));
}

bool TurnOverItsRows(LabelPlacer& placer, Label& label, std::vector<Label>& labels, const LabelTest& ofItsItem,
    const LabelTest& mayTurn)
{
    const std::optional<TextByItsLine> text = ByItsLine(label);
    if (!text)
        return false;
    // The rows beyond whose texts stand on the far side of their lines already stay.
    std::vector<Row> rows { { &label, *text } };
    for (const Row& row : RowsBeyond(rows.front(), labels, mayTurn))
        if (row.text.over * text->over > 0.0)
            rows.push_back(row);
    if (rows.size() < 2)
        return false;
    const std::vector<const Label*> others = OtherDimensions(text->along, labels, rows, ofItsItem);
    LabelPlacer clear = placer;
    for (const Row& row : rows)
        clear.Vacate(row.label->boxes.front());
    clear = AlongFrom(clear, text->along, others);
    std::vector<AcGeVector3d> moves;
    for (const Row& row : rows) {
        const std::optional<AcGeVector3d> by = TurnedPlace(clear, row, others);
        if (!by)
            return false;
        clear.Occupy(LabelPlacer::Shifted(row.label->boxes.front(), *by));
        moves.push_back(*by);
    }
    for (size_t k = 0; k < rows.size(); ++k) {
        Move(*rows[k].label, moves[k]);
        ShiftHeld(placer, *rows[k].label, moves[k]);
    }
    return true;
}

namespace {

// The rows that may turn with the label (own) whose texts stand on the same side of their lines
// as its own, nearest first, and the row beyond the last of them whose text stands on the other
// side already; none where no such row stays beyond them, or where a row turning stands beyond
// it.
struct TurningAndStaying {
    std::vector<Row> turning;
    std::optional<Row> stays;
};

std::optional<TurningAndStaying> RowsTurningBeforeOneStaying(
    const Row& own, std::vector<Label>& labels, const LabelTest& mayTurn)
{
    TurningAndStaying rows { { own }, std::nullopt };
    for (const Row& row : RowsBeyond(own, labels, mayTurn)) {
        const bool sameSide = row.text.over * own.text.over > 0.0;
        if (sameSide && rows.stays)
            return std::nullopt;
        if (sameSide)
            rows.turning.push_back(row);
        else if (!rows.stays)
            rows.stays = row;
    }
    if (!rows.stays || rows.turning.size() < 2)
        return std::nullopt;
    return rows;
}

// How far the last turning row's text hung under its line comes within its clearance of the
// line of the row staying beyond it.
double Shortfall(const Row& last, const Row& stays)
{
    const Quad& box = last.label->boxes.front();
    const double band = std::fabs((stays.text.points.onLine - last.text.points.onLine).dotProduct(last.text.across));
    const double far = std::fabs(last.text.over) + box[0].distanceTo(box[3]) / 2.0;
    return far + LabelPlacer::Clearance(box) + LabelPlacer::kRoundingMargin - band;
}

// How far a row's dimension line may go the way given (a unit direction) and its arrows still
// stand on its extension lines: short of where each of them starts, the dimension's extension-line
// offset off the point it measures. As far as wanted where it goes away from both points; none
// where the dimension does not open.
std::optional<double> RoomOnItsExtensionLines(const Row& row, const AcGeVector3d& way)
{
    AcDbDimension* d = nullptr;
    if (acdbOpenObject(d, row.label->dimension, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const double offset = d->dimexo() * (d->dimscale() > 0.0 ? d->dimscale() : 1.0);
    d->close();
    const MeasuredPoints& points = row.text.points;
    double room = std::numeric_limits<double>::infinity();
    for (const AcGePoint3d& p : { points.a, points.b })
        if (const double ahead = (p - points.onLine).dotProduct(way); ahead > 0.0)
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
    MoveDimensionLine(row.dimension, by);
    ShiftHeld(placer, row, by);
    for (const auto& [a, b] : DimensionLinesOf(row))
        placer.OccupyLine(a, b, owner);
    return true;
}

// A text the rows' lines keep clear of: its boxes and the owner of its lines.
struct OtherText {
    std::vector<Quad> boxes;
    int owner;
};

// The texts other than the rows' own, each once: every other label's with the owner of its lines,
// and every other box the placer holds (the titles, the tables' cells, the marks held where they
// stand) with none.
std::vector<OtherText> OtherTexts(
    const LabelPlacer& placer, const std::vector<Row>& rows, const std::vector<Label>& labels)
{
    auto aRow = [&](const Label& label) {
        return std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row.label == &label; });
    };
    auto ofALabel = [&](const Quad& box) {
        return std::any_of(labels.begin(), labels.end(), [&](const Label& label) {
            return std::find(label.boxes.begin(), label.boxes.end(), box) != label.boxes.end();
        });
    };
    std::vector<OtherText> texts;
    for (const Quad& box : placer.Boxes())
        if (!ofALabel(box))
            texts.push_back({ { box }, 0 });
    for (const Label& other : labels)
        if (!aRow(other) && !other.boxes.empty())
            texts.push_back({ other.boxes, other.owner });
    return texts;
}

// Which of the texts the rows' lines come within their clearance of.
std::vector<bool> ByTheLines(const std::vector<Row>& rows, const std::vector<OtherText>& texts)
{
    LabelPlacer lines;
    for (const Row& row : rows)
        for (const auto& [a, b] : DimensionLinesOf(*row.label))
            lines.OccupyLine(a, b, row.label->owner);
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
    const std::optional<TextByItsLine> text = ByItsLine(label);
    if (!text)
        return false;
    const std::optional<TurningAndStaying> rows = RowsTurningBeforeOneStaying({ &label, *text }, labels, mayTurn);
    if (!rows)
        return false;
    const Row& last = rows->turning.back();
    const double shortfall = Shortfall(last, *rows->stays);
    const AcGeVector3d way = text->across * (text->over > 0.0 ? 1.0 : -1.0);
    // No further than the clearance the shortfall was reckoned with, the last turning text's.
    if (shortfall <= 0.0 || shortfall > LabelPlacer::Clearance(last.label->boxes.front()))
        return false;
    // Every turning row's arrows stay on its extension lines.
    for (const Row& row : rows->turning) {
        const std::optional<double> room = RoomOnItsExtensionLines(row, way);
        if (!room || shortfall > *room - LabelPlacer::kRoundingMargin)
            return false;
    }
    const AcGeVector3d out = way * shortfall;
    const std::vector<OtherText> others = OtherTexts(placer, rows->turning, labels);
    const std::vector<bool> near = ByTheLines(rows->turning, others);
    std::vector<Label*> moved;
    for (const Row& row : rows->turning) {
        if (!MoveRow(placer, *row.label, out))
            break;
        moved.push_back(row.label);
    }
    if (moved.size() == rows->turning.size() && !NearerThanBefore(near, ByTheLines(rows->turning, others))
        && TurnOverItsRows(placer, label, labels, ofItsItem, mayTurn))
        return true;
    for (Label* row : moved)
        MoveRow(placer, *row, -out);
    return false;
}

} // namespace label_spread
