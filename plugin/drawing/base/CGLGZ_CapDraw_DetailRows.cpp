// The rows of a skeleton detail's dimension chains as a checker reads them. Where a chain's
// pieces are narrower than their texts, the texts cannot all stand at their pieces on one line
// a third of their height apart: set along it in order they drift from their pieces ("1 7.5
// 0.7 13.3 0.7" under pieces a millimetre wide). Every second of the crowded texts then stands
// on a second level, away from the cage (over the first level above the cage, under the line
// below it), each level set along the line in the order of its pieces, and the rows further
// out move out by that level so that it keeps clear of them. Positions only: no text changes.
#include "CGLGZ_CapDraw.h"
#include "DimensionText.h"
#include "DrawingConstants.h"

#include "AcDbAlignedDimension.h"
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
// Dimension lines this close across are one row.
constexpr double kOneRow = 0.01;
// The second level under a line stands this much lower than the mirror of the first: the
// support centre lines reach a unit under the first row's line, and the texts keep a third of
// their box (and a little over) under their feet.
constexpr double kUnderLevelDrop = 1.8;
// Positions this close are one.
constexpr double kNoise = 1e-6;

// One dimension of a row: its piece along the line, its text's middle and width, its line.
struct RowText {
    AcDbObjectId id;
    double from = 0.0;
    double to = 0.0;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double line = 0.0;
};

// The dimension as a text of a row; false for one that does not measure along x.
bool ReadRowText(AcDbObjectId id, RowText& t)
{
    AcDbAlignedDimension* d = nullptr;
    if (acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const AcGePoint3d a = d->xLine1Point();
    const AcGePoint3d b = d->xLine2Point();
    t.id = id;
    t.from = std::min(a.x, b.x);
    t.to = std::max(a.x, b.x);
    t.x = d->textPosition().x;
    t.y = d->textPosition().y;
    t.line = d->dimLinePoint().y;
    d->close();
    double span = 0.0;
    t.width = MeasureDimensionText(id, span);
    return std::fabs(b.x - a.x) > std::fabs(b.y - a.y);
}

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
    for (int level : { 0, 1 }) {
        std::vector<size_t> members;
        std::vector<double> wanted;
        std::vector<double> widths;
        for (size_t i = 0; i < row.size(); ++i)
            if (levels[i] == level) {
                members.push_back(i);
                wanted.push_back(WantedMiddle(row[i]));
                widths.push_back(row[i].width);
            }
        const std::vector<double> middles = CGLGZ_CapDraw::SpreadInOrder(wanted, widths, kRowTextGap);
        for (size_t k = 0; k < members.size(); ++k) {
            const RowText& t = row[members[k]];
            double y = t.y;
            if (level == 1)
                y = side > 0 ? t.y + kTextLevelStep : 2.0 * t.line - t.y - kUnderLevelDrop;
            PlaceText(t, middles[k], y);
        }
    }
}

// The rows beyond the line on the side given move out, whole, by the pitch of the rows (the
// distance to the nearest of them), and no less than a level: the second level takes a row of
// their own, and the rows keep their pitch from the cage.
void MoveRowsBeyond(const std::vector<AcDbObjectId>& dimensions, double line, int side)
{
    std::vector<RowText> beyond;
    double pitch = 0.0;
    for (AcDbObjectId id : dimensions) {
        RowText t;
        if (!ReadRowText(id, t) || side * (t.line - line) <= kOneRow)
            continue;
        beyond.push_back(t);
        const double distance = side * (t.line - line);
        pitch = pitch == 0.0 ? distance : std::min(pitch, distance);
    }
    const AcGeVector3d step(0.0, side * std::max(pitch, kTextLevelStep), 0.0);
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
}

} // namespace

void CGLGZ_CapDraw::BeginDetailChains()
{
    m_detailChains.clear();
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
        if (!chains[c].ids.empty() && ReadRowText(chains[c].ids.front(), t))
            order.emplace_back(chains[c].side * t.line, c);
    }
    std::sort(order.begin(), order.end());
    std::set<AcDbObjectId> done;
    for (const auto& [distance, c] : order) {
        RowText first;
        // Only the rows under the cage: under them lie only further rows, which move down with
        // the level. Over it the rows beyond stand among the centre lines' names and under the
        // detail's title, which keep their own heights: a level there sets the label pass
        // moving texts on leaders among them.
        if (chains[c].side > 0 || done.count(chains[c].ids.front()) != 0
            || !ReadRowText(chains[c].ids.front(), first))
            continue;
        std::vector<RowText> row;
        for (AcDbObjectId id : dimensions) {
            RowText t;
            if (ReadRowText(id, t) && std::fabs(t.line - first.line) <= kOneRow) {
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
        SetOnLevels(row, StaggerLevels(widths, pieces, kRowTextGap), chains[c].side);
        for (const RowText& t : row)
            MoveChainTextOffCentreLines(t.id);
        MoveRowsBeyond(dimensions, first.line, chains[c].side);
    }
    m_detailChains.clear();
}
