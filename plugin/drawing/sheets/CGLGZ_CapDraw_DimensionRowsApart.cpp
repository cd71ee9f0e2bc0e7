// Rows of dimensions stacked over one another moved out until their texts clear the next
// row's line.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"

#include "AcDbAlignedDimension.h"
#include "AcDbDimension.h"
#include "AcDbRotatedDimension.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace label_spread {

namespace {

// How many times the rows of dimensions are gone over for one moved out to clear the next.
constexpr int kRowRounds = 4;

// What a row moved out keeps beyond the least clearance, so that it is not measured as short.
constexpr double kRowMargin = 0.05;

// A row of dimensions as the eye meets it: its texts and the pieces of its dimension line (the
// lines of its block that run along its texts).
struct DimensionRow {
    std::vector<AcDbObjectId> ids;
    std::vector<Quad> texts;
    std::vector<EndPoints> line;
    // Every line of its blocks, the extension lines too.
    std::vector<EndPoints> strokes;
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

} // namespace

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

void MoveDimensionLine(const std::vector<AcDbObjectId>& ids, const AcGeVector3d& by)
{
    for (const AcDbObjectId& id : ids)
        MoveDimensionLine(id, by);
}

namespace {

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

} // namespace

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

} // namespace label_spread
