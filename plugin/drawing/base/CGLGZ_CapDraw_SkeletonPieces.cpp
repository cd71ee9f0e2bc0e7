// The pieces of a skeleton detail that both drawings draw alike: the weld marks between bars
// that lie on each other, and the lengths along every rebar column between the skewed ends and
// the supports, which the dimension chains of the details and the elevation read.
#include "CGLGZ_CapDraw.h"
#include "DimensionText.h"
#include "DrawingConstants.h"
#include "EntityExtents.h"
#include "NumericHelpers.h"

#include "AcDbAlignedDimension.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbBlockTableRecordIterator.h"
#include "AcDbDatabase.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbLine.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kLevel = 1e-9;
// Abscissas this close are one; a point this close right of a half detail's middle is on it.
constexpr double kSameX = 1e-6;
const wchar_t* const kSpanCentreText[7] = { L"盖", L"梁", L"跨", L"径", L"中", L"心", L"线" };
// The least step between the characters of a name written down a line, in label heights. The
// name is spaced evenly down its whole line; a character's box stands about 1.2 heights tall
// (the glyph with its leading): a closer step sets the characters on each other, so a line
// shorter than the seven need (about 9.2 heights with the first character's place and the
// foot's half height) has them run past its foot.
constexpr double kNameStepLeast = 1.2;

// A dimension's text and a centre line keep this far apart (a third of the texts' box, and a
// little over).
constexpr double kOffCentreLine = 1.2;

// The texts of one chain keep this far apart: a third of their box (3.25), and a little over;
// 1.0, a third of the text's height, left "10" and "30" of a row reading as one number.
constexpr double kChainTextGap = 1.1;

AcGePoint3d Lifted(const AcGePoint3d& p, double dy) { return At(p.x, p.y + dy); }

// A text centred on a centre line (the weld spacing either side of a support, "2X60"), or by the
// end of one, moves along its dimension line the least way clear of it, where its dimension
// holds it there; where both ways are alike, away from the detail's middle, so that the two
// halves of a whole detail read as each other's mirror.
void MoveTextOffCentreLines(
    AcDbObjectId id, const std::vector<CGLGZ_CapDraw::UprightLine>& centres, double detailMiddle)
{
    AcDbAlignedDimension* dimension = nullptr;
    if (acdbOpenObject(dimension, id, AcDb::kForRead) != Acad::eOk)
        return;
    const AcGePoint3d middle = dimension->textPosition();
    const double from = std::min(dimension->xLine1Point().x, dimension->xLine2Point().x);
    const double to = std::max(dimension->xLine1Point().x, dimension->xLine2Point().x);
    dimension->close();
    double span = 0.0;
    const double half = MeasureDimensionText(id, span) / 2.0;
    const double reach = kDimensionTextBox / 2.0 + kOffCentreLine;
    for (const CGLGZ_CapDraw::UprightLine& c : centres) {
        if (c.y0 > middle.y + reach || c.y1 < middle.y - reach || std::fabs(c.x - middle.x) >= half + kOffCentreLine)
            continue;
        const double right = c.x + kOffCentreLine + half - middle.x;
        const double left = c.x - kOffCentreLine - half - middle.x;
        const bool alike = std::fabs(std::fabs(right) - std::fabs(left)) < kSameX;
        const bool rightward = alike ? c.x >= detailMiddle : std::fabs(right) < std::fabs(left);
        const double dx = rightward ? right : left;
        if (middle.x + dx - half > from && middle.x + dx + half < to)
            MoveDimensionText(id, dx, 0.0, 0);
        return;
    }
}

// A piece of a half detail's chain that ends on the middle is the half of a piece the middle
// halves: where `whole`, it reads that piece's whole length in centimetres, halved, as the
// detail's other halved lengths do; else its measured length. Its text is fitted as the chain
// fits its texts (narrowed where it is wider than its piece); where the piece still cannot hold
// it, it stands past the middle, the chain's end, where the half drawing has nothing: by its
// piece, clear of the texts of the pieces before it.
void WriteHalvedAtMiddle(AcDbObjectId id, double middle, double scale, bool whole)
{
    AcDbAlignedDimension* dimension = nullptr;
    if (acdbOpenObject(dimension, id, AcDb::kForWrite) != Acad::eOk)
        return;
    const double from = std::min(dimension->xLine1Point().x, dimension->xLine2Point().x);
    const double to = std::max(dimension->xLine1Point().x, dimension->xLine2Point().x);
    const bool halved = std::fabs(to - middle) <= kOnDetailMiddle;
    if (halved && whole)
        dimension->setDimensionText(FormatSettled(2.0 * (to - from) * scale / 10.0, -1) + L"/2");
    dimension->close();
    if (!halved)
        return;
    double span = 0.0;
    if (MeasureDimensionText(id, span) > span - 1.0)
        NarrowDimensionText(id);
    if (MeasureDimensionText(id, span) > span - 2.0 * kOffCentreLine)
        MoveDimensionText(id, 1.0, 0.0, 1);
}

bool IsLevel(const AcGePoint3d& a, const AcGePoint3d& b) { return std::fabs(a.y - b.y) < kLevel; }

// A bar's corners each once: a polyline may repeat a corner (a bend of no radius), and a
// weld's reference, the point after (before) its piece, must lie off that piece, or a weld on
// the top bar takes the corner it stands on for a lower one and its stack runs down the
// whole cage.
AcGePoint3dArray DistinctCorners(const AcGePoint3dArray& points)
{
    AcGePoint3dArray corners;
    for (const AcGePoint3d& q : points)
        if (corners.isEmpty() || corners.last().distanceTo(q) > kSameX)
            corners.append(q);
    return corners;
}

double Cot(double degrees)
{
    const double s = std::sin(degrees * kPi / 180.0);
    return s != 0.0 ? std::cos(degrees * kPi / 180.0) / s : 0.0;
}

// The angle of each line of the column table: the left end, every support, the right end.
std::vector<double> AxisAngles(const AcGeDoubleArray& x, double left, double right)
{
    const int n = x.length();
    std::vector<double> angles(static_cast<size_t>(n) + 2);
    angles.front() = left;
    angles.back() = right;
    const double mean = (left + right) / 2.0;
    for (int i = 0; i < n; ++i) {
        double a = mean;
        if (n > 1 && i == 0)
            a = left;
        else if (n > 1 && i == n - 1)
            a = right;
        else if (n > 1 && std::fabs(left - right) < 2.0)
            a = std::fabs(mean - 90.0) < 1.0 ? 90.0 : mean;
        else if (n > 1 && x[n - 1] != x[0])
            a = left + (x[i] - x[0]) * (right - left) / (x[n - 1] - x[0]);
        angles[static_cast<size_t>(i) + 1] = a;
    }
    return angles;
}

} // namespace

std::vector<AcDbObjectId> CGLGZ_CapDraw::DimensionsSince(const AcDbHandle& from)
{
    std::vector<AcDbObjectId> dimensions;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const AcDbObjectId space = db->modelSpaceId();
    for (AcDbHandle h = from; h < db->handseed(); ++h) {
        AcDbObjectId id;
        AcDbObject* object = nullptr;
        if (db->getAcDbObjectId(id, false, h) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (AcDbAlignedDimension::cast(object) != nullptr && object->ownerId() == space)
            dimensions.push_back(id);
        object->close();
    }
    return dimensions;
}

void CGLGZ_CapDraw::DrawWeldRow(
    const AcGePoint3dArray& points, int below, double weld, const AcGeDoubleArray& positions, int block)
{
    if (points.length() < 2)
        return;
    // A bar drawn from right to left spans the same stretch: its welds are placed alike.
    double first = points.first().x;
    double last = points.last().x;
    if (first > last)
        std::swap(first, last);
    // The welds one unit under (over) the bar, turned away from it: the bar's following point is
    // their reference.
    const double y = points.first().y + (below ? -1.0 : 1.0);
    for (double x : positions) {
        if (x - weld / 2.0 < first || x + weld / 2.0 > last)
            continue;
        InsertMirroredBlock(At(x - weld / 2.0, y), At(x + weld / 2.0, y), points[1], m_dDetailMiddle, block);
    }
}

void CGLGZ_CapDraw::DrawWeldStack(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& reference,
    double upper, double lower, int block)
{
    if (upper == lower || m_dDetailDiameter <= 0.0)
        return;
    const bool climb = end.y > reference.y;
    const double level = climb ? upper : lower;
    const double step = climb ? m_dDetailDiameter : -m_dDetailDiameter;
    const long further = std::lround(std::fabs(start.y - level) / m_dDetailDiameter) - 1;
    for (long i = 1; i <= further; ++i) {
        const double dy = step * static_cast<double>(i);
        InsertMirroredBlock(Lifted(start, dy), Lifted(end, dy), Lifted(reference, dy), m_dDetailMiddle, block);
    }
}

void CGLGZ_CapDraw::DrawBarWelds(const AcGePoint3dArray& polyline, int upperBar, double upper, double lower, int block)
{
    const AcGePoint3dArray points = DistinctCorners(polyline);
    const int n = points.length();
    const double l = m_dDetailWeld;
    if (n < 4 || l <= 0.0)
        return;
    // 1. The level runs inside the bar.
    for (int i = 1; i + 2 < n; ++i) {
        const AcGePoint3d& a = points[i];
        const AcGePoint3d& b = points[i + 1];
        const AcGePoint3d& before = points[i - 1];
        const bool raised = a.y > before.y;
        const double run = std::fabs(b.x - a.x);
        if (!IsLevel(a, b) || (!upperBar && raised) || run < l)
            continue;
        const AcGePoint3d& left = a.x < b.x ? a : b;
        const AcGePoint3d& right = a.x < b.x ? b : a;
        double centre = (a.x + b.x) / 2.0;
        if (raised) {
            for (double axis : m_dDetailAxes)
                if (axis > left.x && axis < right.x) {
                    centre = axis;
                    break;
                }
        }
        auto weld = [&](double from, double to) {
            InsertMirroredBlock(At(from, a.y), At(to, a.y), before, m_dDetailMiddle, block);
            DrawWeldStack(At(from, a.y), At(to, a.y), before, upper, lower, block);
        };
        // One weld in the middle of a short or a long run, one at each end of a run of two weld
        // lengths or more (a run of exactly two would otherwise get none).
        if (run > 3.0 * l || run < 2.0 * l)
            weld(centre - l / 2.0, centre + l / 2.0);
        if (run >= 2.0 * l) {
            weld(left.x, left.x + l);
            weld(right.x - l, right.x);
        }
    }
    // 2. The two ends, the second as the first read backwards.
    for (int end = 0; end < 2; ++end) {
        auto p = [&](int i) -> const AcGePoint3d& { return points[end ? n - 1 - i : i]; };
        if (IsLevel(p(0), p(1))) {
            AcGePoint3d from = p(0);
            if (p(0).distanceTo(p(1)) > 2.0 * l) {
                InsertMirroredBlock(p(0), p(1), p(2), m_dDetailMiddle, block);
                DrawWeldStack(p(0), p(1), p(2), upper, lower, block);
                from = PointAlongLine(p(1), p(0), l);
            }
            InsertMirroredBlock(from, p(1), p(2), m_dDetailMiddle, block);
            DrawWeldStack(from, p(1), p(2), upper, lower, block);
            continue;
        }
        const double c = p(0).distanceTo(p(1));
        if (c >= l / 2.0)
            InsertMirroredBlock(p(0), p(1), p(2), m_dDetailMiddle, c < 0.9 * l ? 1 : block);
        if (c < l - 0.001 && p(1).distanceTo(p(2)) >= l / 2.0)
            InsertMirroredBlock(p(1), p(2), p(3), m_dDetailMiddle, 1);
    }
}

int CGLGZ_CapDraw::ComputeColumnPositions(AcGeDoubleArray& table, AcGeDoubleArray& positions, int mode)
{
    table.setLogicalLength(0);
    positions.setLogicalLength(0);
    if (m_pDesign == nullptr || m_pGeometry == nullptr)
        return 0;
    const CBent_BasicGeometry& g = *m_pGeometry;
    const int n = m_pDesign->GetSupportDistances().length();
    const int columns = m_pDesign->GetMainFace().GetBarColumnCount();
    if (n < 1 || columns < 2)
        return 0;
    // The columns across the cap: from the side cover by the spacings, or spread evenly over
    // the part of the width that holds them (the L part taken apart).
    std::vector<double> ys;
    const double sideCover = m_pDesign->GetSideCover() / 1000.0;
    if (mode == 0) {
        double y = sideCover - g.dWidth / 2000.0;
        for (int c = 0; c < columns; ++c) {
            if (c > 0 && c - 1 < m_dSkeletonSpacings.length())
                y += m_dSkeletonSpacings[c - 1] / 1000.0;
            ys.push_back(y);
        }
    } else {
        const double width = (g.dWidth - (IsLSection() ? g.dLWidth : 0.0)) / 1000.0;
        const double from = mode < 0 ? -g.dWidth / 2000.0 + sideCover : g.dWidth / 2000.0 - width + sideCover;
        const double pitch = (width - 2.0 * sideCover) / (columns - 1);
        for (int c = 0; c < columns; ++c)
            ys.push_back(from + pitch * c);
    }
    return ComputeColumnPositionsAt(ys, table, positions);
}

int CGLGZ_CapDraw::ComputeColumnPositionsAt(
    const std::vector<double>& ys, AcGeDoubleArray& table, AcGeDoubleArray& positions)
{
    table.setLogicalLength(0);
    positions.setLogicalLength(0);
    if (m_pDesign == nullptr || m_pGeometry == nullptr)
        return 0;
    const CBent_BasicGeometry& g = *m_pGeometry;
    const AcGeDoubleArray& s = m_pDesign->GetSupportDistances();
    const int n = s.length();
    if (n < 1 || ys.empty())
        return 0;
    // 1. The supports along the cap, metres from the left end.
    const double length = g.dLength / 1000.0;
    AcGeDoubleArray x;
    x.append((g.dLeftWidth + s[0]) / 1000.0);
    for (int i = 1; i + 1 < n; ++i)
        x.append(x[i - 1] + s[i] / 1000.0);
    if (n > 1)
        x.append((g.dLength - g.dRightWidth - s[n - 1]) / 1000.0);
    // 2. - 3. The lines of the ends and the supports, through the axis at their angles.
    const std::vector<double> angles = AxisAngles(x, g.dLeftAngle, g.dRightAngle);
    positions.append(0.0);
    for (double xi : x)
        positions.append(xi);
    positions.append(length);
    for (double y : ys) {
        std::vector<double> hits;
        for (int i = 0; i < positions.length(); ++i)
            hits.push_back(positions[i] - length / 2.0 + y * Cot(angles[static_cast<size_t>(i)]));
        if (m_nSupportCode && n > 1) {
            const double span = (hits[static_cast<size_t>(n)] - hits[1]) / (n - 1);
            table.append(hits[1] - hits[0]);
            for (int i = 1; i < n; ++i)
                table.append(span);
            table.append(hits[static_cast<size_t>(n) + 1] - hits[static_cast<size_t>(n)]);
        } else {
            for (size_t i = 1; i < hits.size(); ++i)
                table.append(hits[i] - hits[i - 1]);
        }
    }
    return 1;
}

int CGLGZ_CapDraw::ComputeSpanLimits(
    AcGeDoubleArray& greatest, AcGeDoubleArray& smallest, AcGeDoubleArray& firstRow, AcGeDoubleArray& lastRow)
{
    for (AcGeDoubleArray* list : { &greatest, &smallest, &firstRow, &lastRow })
        list->setLogicalLength(0);
    AcGeDoubleArray table;
    AcGeDoubleArray positions;
    if (!ComputeColumnPositions(table, positions, m_nColumnMode))
        return 0;
    const int places = positions.length() - 1;
    const int rows = table.length() / places;
    for (int k = 0; k < places; ++k) {
        double most = table[k];
        double least = table[k];
        for (int r = 1; r < rows; ++r) {
            most = std::max(most, table[r * places + k]);
            least = std::min(least, table[r * places + k]);
        }
        greatest.append(most);
        smallest.append(least);
        firstRow.append(table[k]);
        lastRow.append(table[(rows - 1) * places + k]);
    }
    return 1;
}

AcDbObjectIdArray CGLGZ_CapDraw::WriteSpanCentreText(
    AcDbObjectId line, double x, double top, double bottom, int below)
{
    const double h = m_dLabelHeight;
    const double step = std::max((top - bottom - 2.0 * h) / 7.0, kNameStepLeast * h);
    LabelGroup name;
    name.line = line;
    for (int i = 0; i < 7; ++i) {
        AcDbObjectId id;
        AddLabelText(id, At(x + h, top - 1.5 * h - i * step), kSpanCentreText[i], below, 0.0, 0);
        name.ids.append(id);
    }
    m_labelGroups.push_back(name);
    ReachFootOfName(line, name.ids.last());
    return name.ids;
}

void CGLGZ_CapDraw::ReachFootOfName(AcDbObjectId line, AcDbObjectId last)
{
    AcDbEntity* character = nullptr;
    if (acdbOpenObject(character, last, AcDb::kForRead) != Acad::eOk)
        return;
    AcDbExtents box;
    const bool measured = character->getGeomExtents(box) == Acad::eOk;
    character->close();
    if (!measured)
        return;
    AcDbLine* centre = nullptr;
    if (line.isNull() || acdbOpenObject(centre, line, AcDb::kForWrite) != Acad::eOk)
        return;
    const double foot = box.minPoint().y;
    if (centre->startPoint().y <= centre->endPoint().y && centre->startPoint().y > foot)
        centre->setStartPoint(At(centre->startPoint().x, foot));
    else if (centre->endPoint().y < centre->startPoint().y && centre->endPoint().y > foot)
        centre->setEndPoint(At(centre->endPoint().x, foot));
    centre->close();
}

std::vector<double> CGLGZ_CapDraw::DistinctAbscissas(std::vector<double> xs)
{
    std::sort(xs.begin(), xs.end());
    std::vector<double> out;
    for (double x : xs)
        if (out.empty() || x - out.back() > kSameX)
            out.push_back(x);
    return out;
}

void CGLGZ_CapDraw::DrawHalfDetailChain(const std::vector<double>& xs, double y, double offset, double textOffset)
{
    AcGePoint2dArray points;
    for (double x : xs) {
        if (m_bHalfDrawing && x > m_dDetailMiddle + kOnDetailMiddle) {
            points.append(AcGePoint2d(m_dDetailMiddle, y));
            break;
        }
        points.append(AcGePoint2d(x, y));
    }
    if (points.length() < 2)
        return;
    const AcDbHandle from = acdbHostApplicationServices()->workingDatabase()->handseed();
    DrawRebarCallout2d(points, offset, textOffset, 1, 0, nullptr, 0);
    const std::vector<AcDbObjectId> chain = DimensionsSince(from);
    for (AcDbObjectId id : chain) {
        if (m_bHalfDrawing)
            WriteHalvedAtMiddle(id, m_dDetailMiddle, m_dScale, HalvedPieceReadsWhole());
        MoveTextOffCentreLines(id, m_detailCentreLines, m_dDetailMiddle);
    }
    KeepChainTextsInOrder(chain);
    m_detailChains.push_back({ chain, offset + textOffset > 0.0 ? 1 : -1 });
}

std::vector<double> CGLGZ_CapDraw::SpreadInOrder(
    const std::vector<double>& wanted, const std::vector<double>& widths, double gap)
{
    const std::vector<double> anywhereOver(wanted.size(), -HUGE_VAL);
    const std::vector<double> anywhereUnder(wanted.size(), HUGE_VAL);
    return SpreadInOrderWithin(wanted, widths, gap, anywhereOver, anywhereUnder);
}

std::vector<double> CGLGZ_CapDraw::SpreadInOrderWithin(const std::vector<double>& wanted,
    const std::vector<double>& widths, double gap, const std::vector<double>& least, const std::vector<double>& most)
{
    // Each middle less the room the texts before it take: the row keeps its order and gaps where
    // these shifted middles do not fall, and their best such row pools each falling run into
    // its mean, held within the bounds the pool's texts share. A text's bounds also hold the
    // texts after it over its least and those before it under its most, shifted alike.
    const size_t n = wanted.size();
    std::vector<double> room(n, 0.0);
    for (size_t i = 1; i < n; ++i)
        room[i] = room[i - 1] + (widths[i - 1] + widths[i]) / 2.0 + gap;
    std::vector<double> low(n);
    std::vector<double> high(n);
    for (size_t i = 0; i < n; ++i)
        low[i] = std::max(i > 0 ? low[i - 1] : -HUGE_VAL, least[i] - room[i]);
    for (size_t i = n; i-- > 0;)
        high[i] = std::min(i + 1 < n ? high[i + 1] : HUGE_VAL, most[i] - room[i]);
    for (size_t i = 0; i < n; ++i)
        if (low[i] > high[i])
            return {};
    struct Pool {
        double sum;
        size_t count;
        double low;
        double high;
        double Value() const { return std::clamp(sum / static_cast<double>(count), low, high); }
    };
    std::vector<Pool> pools;
    for (size_t i = 0; i < n; ++i) {
        pools.push_back({ wanted[i] - room[i], 1, low[i], high[i] });
        while (pools.size() > 1 && pools[pools.size() - 2].Value() > pools.back().Value()) {
            const Pool& last = pools.back();
            const Pool& before = pools[pools.size() - 2];
            const Pool merged { before.sum + last.sum, before.count + last.count, std::max(before.low, last.low),
                std::min(before.high, last.high) };
            pools.pop_back();
            pools.back() = merged;
        }
    }
    std::vector<double> middles;
    for (const Pool& pool : pools)
        for (size_t k = 0; k < pool.count; ++k)
            middles.push_back(pool.Value() + room[middles.size()]);
    return middles;
}

void CGLGZ_CapDraw::KeepChainTextsInOrder(const std::vector<AcDbObjectId>& chain)
{
    std::vector<double> wanted;
    std::vector<double> widths;
    for (AcDbObjectId id : chain) {
        AcDbDimension* dimension = nullptr;
        if (acdbOpenObject(dimension, id, AcDb::kForRead) != Acad::eOk)
            return;
        wanted.push_back(dimension->textPosition().x);
        dimension->close();
        double span = 0.0;
        widths.push_back(MeasureDimensionText(id, span));
    }
    const std::vector<double> middles = SpreadInOrder(wanted, widths, kChainTextGap);
    for (size_t i = 0; i < chain.size(); ++i)
        if (std::fabs(middles[i] - wanted[i]) > kSameX)
            MoveDimensionText(chain[i], middles[i] - wanted[i], 0.0, 0);
}

void CGLGZ_CapDraw::MoveChainTextOffCentreLines(AcDbObjectId id) const { MoveTextOffCentreLines(id, m_detailCentreLines, m_dDetailMiddle); }

void CGLGZ_CapDraw::ReadDetailCentreLines()
{
    m_detailCentreLines.clear();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return;
    for (AcDbBlockTableRecordIterator it(space, true, true); !it.done(); it.step()) {
        AcDbEntity* e = nullptr;
        if (it.getEntity(e, AcDb::kForRead) != Acad::eOk)
            continue;
        // A drawing set drawn before into the same drawing has lines of its own there.
        if (e->objectId().handle() < m_firstOwnHandle) {
            e->close();
            continue;
        }
        if (const AcDbLine* line = AcDbLine::cast(e);
            line != nullptr && OnLayer(e, L"13-中心") && std::fabs(line->startPoint().x - line->endPoint().x) < kSameX)
            m_detailCentreLines.push_back({ line->startPoint().x, std::min(line->startPoint().y, line->endPoint().y),
                std::max(line->startPoint().y, line->endPoint().y) });
        e->close();
    }
    space->close();
}
