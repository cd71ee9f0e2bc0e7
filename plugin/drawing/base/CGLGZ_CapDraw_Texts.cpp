// Titles, table cells, length labels and angle marks: the text helpers the views share. A few
// single texts (section cut letters, the plan's section mark, mark numbers, grid letters,
// title-block cells, the notes) are written where they are drawn.
#include "CGLGZ_CapDraw.h"

#include "AcDb3PointAngularDimension.h"
#include "AcDbPolyline.h"
#include "AcDbServices.h"
#include "AcDbText.h"
#include "CTov_DwgDataBase.h"
#include "DrawingConstants.h"
#include "EntityExtents.h"
#include "MavEntityLib.h"
#include "MavUtils.h"
#include "NumericHelpers.h"
#include "RebarRules.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kSame = 0.001;
constexpr double kLegLimit = 12.0;

CString Length(double value) { return FormatSettled(value, -1); }

CString Formatted(const wchar_t* format, double value)
{
    CString text;
    text.Format(format, Length(value).GetString());
    return text;
}

CString Formatted(const wchar_t* format, double first, double second)
{
    CString text;
    text.Format(format, Length(first).GetString(), Length(second).GetString());
    return text;
}

// The value of a pair that a mode compares: first, second or their sum.
double PairValue(const AcGePoint3d& pair, int mode)
{
    if (mode == 0)
        return pair.x;
    if (mode == 1)
        return pair.y;
    return pair.x + pair.y;
}

// The segment text of a record, empty when the record carries fewer texts.
CString SegmentText(const CHLGZ_SteelCode& record, int index)
{
    return index < record.aTexts.GetSize() ? record.aTexts[index] : CString();
}

// Which field of the bar record carries the flag that keeps one label per pair of equal segments.
int RepeatSuppression(const CHLGZ_SteelCode& record) { return record.nFurther3; }

// A stirrup leg's length: its text, its leg's middle, the unit way across toward the other leg,
// and how far its box reaches that way from its leg (its near and far edges).
struct LegText {
    AcDbObjectId id;
    AcGePoint3d leg;
    AcGeVector3d toward;
    double nearEdge = 0.0;
    double farEdge = 0.0;
};

// The legs' lengths between the legs, where they stand closer than a third of their height to
// each other (a lone one to the other leg), each go out across its own leg, written as the label
// on that side is. Written inside as the labels' rule has them, between legs narrower than their
// texts the two lengths ran together into one wrong number (at 1:150 a 47.3 wide stirrup's
// "154.8154.8", a length no leg has), and a text moved off the other stood across the other leg,
// read as that leg's.
void SetLegTextsApart(std::vector<LegText>& texts, double width, double height)
{
    double room = width;
    for (LegText& t : texts) {
        AcDbExtents box;
        if (!ReadEntityExtents(t.id, box))
            return;
        const double a = (box.minPoint() - t.leg).dotProduct(t.toward);
        const double b = (box.maxPoint() - t.leg).dotProduct(t.toward);
        t.nearEdge = std::min(a, b);
        t.farEdge = std::max(a, b);
        if (t.nearEdge > 0.0)
            room -= t.farEdge;
    }
    if (room >= height / 3.0)
        return;
    // Out across its leg as the label is written on that side: its anchor mirrored over the leg,
    // its top and bottom alignment swapped, so that its near edge keeps the gap a label keeps
    // from its line (the box moved across, a top-aligned text's feet stood on the leg).
    for (const LegText& t : texts) {
        AcDbText* text = nullptr;
        if (t.nearEdge <= 0.0 || acdbOpenObject(text, t.id, AcDb::kForWrite) != Acad::eOk)
            continue;
        const AcGePoint3d anchor = text->alignmentPoint();
        text->setAlignmentPoint(anchor - t.toward * (2.0 * (anchor - t.leg).dotProduct(t.toward)));
        text->setVerticalMode(text->verticalMode() == AcDb::kTextTop ? AcDb::kTextBottom : AcDb::kTextTop);
        text->close();
    }
}

} // namespace

void CGLGZ_CapDraw::SelectDimStyle(double scale)
{
    CString name;
    if (scale == std::floor(scale))
        name.Format(L"DIM%d", static_cast<int>(scale));
    else
        name.Format(L"DIM%.1f", scale);
    AcDbObjectId previous;
    m_entityLib.selectDimStyle(name, previous);
}

int CGLGZ_CapDraw::AddBoxedText(const AcGePoint3d& position, const wchar_t* title, const wchar_t* secondText)
{
    // 1. - 2. The title.
    MavUtils::selectLayer(L"09-文本");
    AcDbObjectId titleId;
    m_entityLib.createText(position, title, L"BT", m_dTitleHeight, m_dWidthFactor, 0.0, titleId);
    // 3. Its underlines; without them there is no end to place the second text after.
    AcGePoint3d end;
    if (!DrawTitleUnderlines(titleId, &end))
        return 1;
    // 4. The second text, on the layer the underlines left current.
    const int count = secondText == nullptr ? 0 : static_cast<int>(std::wcslen(secondText));
    const int n = count + count % 2;
    if (n == 0)
        return 1;
    AcDbObjectId secondId;
    m_entityLib.createText(AcGePoint3d(end.x + n * m_dSecondTextStep, end.y, 0.0), secondText, L"BT", 0.6 * m_dTitleHeight,
        m_dWidthFactor, 0.0, secondId);
    return 1;
}

int CGLGZ_CapDraw::DrawTitleUnderlines(AcDbObjectId textId, AcGePoint3d* outPoint)
{
    // 1. The text's extents.
    AcDbEntity* pText = nullptr;
    if (textId.isNull() || acdbOpenObject(pText, textId, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbExtents extents;
    pText->getGeomExtents(extents);
    pText->close();
    const AcGePoint3d lo = extents.minPoint();
    const AcGePoint3d hi = extents.maxPoint();
    // 2. The upper line.
    MavUtils::selectLayer(L"01-图框");
    const AcGePoint3d upperEnd(hi.x + 1.0, lo.y - 1.0, 0.0);
    DrawLine(AcGePoint3d(lo.x - 1.0, lo.y - 1.0, 0.0), upperEnd);
    if (outPoint != nullptr)
        *outPoint = upperEnd;
    // 3. The lower line.
    MavUtils::selectLayer(L"02-结构");
    DrawLine(AcGePoint3d(lo.x - 1.0, lo.y - 2.0, 0.0), AcGePoint3d(hi.x + 1.0, lo.y - 2.0, 0.0));
    return 1;
}

void CGLGZ_CapDraw::AddTableText(double x, double y, const wchar_t* text, double height)
{
    AddTableTextId(x, y, text, height);
}

// Middle-centred at (x, y): the texts of one row stand on one line, whatever strokes of theirs
// reach under the baseline ("平均", a bracket).
AcDbObjectId CGLGZ_CapDraw::AddTableTextId(double x, double y, const wchar_t* text, double height)
{
    AcDbObjectId id;
    m_entityLib.createText(
        AcGePoint3d(x, y, 0.0), text, L"YB", height > 0.0 ? height : m_dParam4, m_dWidthFactor, 0.0, id);
    return id;
}

bool CGLGZ_CapDraw::TextLevels(AcDbObjectId id, double& low, double& high)
{
    AcDbExtents extents;
    const bool measured = ReadEntityExtents(id, extents);
    low = extents.minPoint().y;
    high = extents.maxPoint().y;
    return measured;
}

void CGLGZ_CapDraw::MoveText(AcDbObjectId id, double rise)
{
    if (std::fabs(rise) < 1e-9)
        return;
    AcDbObjectIdArray ids;
    ids.append(id);
    MoveIds(ids, AcGeVector3d(0.0, rise, 0.0));
}

// Texts of one cell, listed top down, between its rules: where the row is too low for each to
// keep a third of its height from the rules, the room they leave is shared alike over, between
// and under them.
void CGLGZ_CapDraw::StackInCell(const AcDbObjectId* ids, int count, double top, double bottom)
{
    std::vector<double> lows(static_cast<size_t>(count)), highs(static_cast<size_t>(count));
    double room = top - bottom;
    for (int i = 0; i < count; ++i) {
        if (!TextLevels(ids[i], lows[i], highs[i]))
            return;
        room -= highs[i] - lows[i];
    }
    const double gap = room / (count + 1);
    double at = top - gap;
    for (int i = 0; i < count; ++i) {
        MoveText(ids[i], at - highs[i]);
        at -= highs[i] - lows[i] + gap;
    }
}

AcDbObjectId CGLGZ_CapDraw::AddLabelText(
    AcDbObjectId& outId, const AcGePoint3d& point, const wchar_t* text, int below, double angle, int collect)
{
    // 1. The anchor, clear of the point on the side away from it.
    const double normal = angle + kQuarterTurn;
    const AcGePoint3d toward(point.x + std::cos(normal), point.y + std::sin(normal), point.z);
    AcGePoint3d anchor = PointAlongLine(point, toward, below ? -kLabelGap : kLabelGap);
    anchor.z = 0.0;
    // 2. The label style.
    AcDbObjectId styleId;
    CreateTextStyle(L"DM", 0.0, 0.0, styleId);
    // 3. - 4. The text.
    outId = AcDbObjectId::kNull;
    MavUtils::selectLayer(L"08-标注");
    auto* pText = new AcDbText(anchor, text, styleId, m_dLabelHeight, angle);
    pText->setHorizontalMode(AcDb::kTextCenter);
    pText->setVerticalMode(below ? AcDb::kTextTop : AcDb::kTextBottom);
    pText->setAlignmentPoint(anchor);
    pText->setWidthFactor(m_dWidthFactor);
    AcDbObjectId newId;
    if (!AppendToModelSpace(pText, newId)) {
        delete pText;
        return outId;
    }
    pText->close();
    outId = newId;
    // 5. A label that was never made has nothing to mask.
    if (collect)
        m_idsMaskedTexts.append(outId);
    return outId;
}

void CGLGZ_CapDraw::AddRangeLabel(
    CHLGZ_SteelCode& record, double first, double second, double half, int range, int draw)
{
    const AcGePoint3dArray& pts = record.aPoints;
    if (pts.length() != 5 || !draw)
        return;
    // Without the range flag each side reads the whole bar over two, drawn half or whole: one
    // cap's detail reads alike either way.
    const CString halved = Formatted(L"%s/2", 2.0 * half / 10.0);
    // 1. Over the first side.
    CString firstText = halved;
    if (range)
        firstText = std::fabs(first - second) < kSame ? Formatted(L"%s", second / 10.0)
                                                      : Formatted(L"%s~%s", second / 10.0, first / 10.0);
    // 2. A quarter along the second side.
    const CString secondText = range ? Formatted(L"%s", half / 10.0) : halved;
    // 3. Both labels belong to the shape.
    AcDbObjectId id;
    AddLabelText(id, MidPoint(pts[1], pts[2]), firstText, 0, 0.0, 0);
    record.aEntityIds.append(id);
    AddLabelText(id, MidPoint(pts[2], MidPoint(pts[2], pts[3])), secondText, 0, 0.0, 0);
    record.aEntityIds.append(id);
}

void CGLGZ_CapDraw::AddAverageRangeLabel(CHLGZ_SteelCode& record, int halving)
{
    const AcGePoint3dArray& pts = record.aPoints;
    if (pts.length() != 4)
        return;
    // 1. - 2. Lengths without the hooks, in centimetres.
    const double t = 2.0 * GetHookLength(record.nDiameter, record.nBarType, 90, 0.0) / 1000.0;
    const double a1 = (record.dMaxLength - t) * 100.0;
    const double a2 = (record.dMinLength - t) * 100.0;
    const AcGePoint3d m = MidPoint(pts[1], pts[2]);
    // 3. The text.
    CString text;
    if (std::fabs(record.dMaxLength - record.dMinLength) < kSame)
        text = Formatted(halving ? L"%s/2" : L"%s", a2);
    else
        text = Formatted(halving ? L"(%s~%s)/2" : L"%s~%s", a2, a1);
    // 4. - 5. One label per half, or one for the whole.
    AcDbObjectId id;
    if (halving) {
        AddLabelText(id, MidPoint(pts[1], m), text, 0, 0.0, 0);
        record.aEntityIds.append(id);
        AcGePoint3d second = MidPoint(pts[2], m);
        second.x -= 7.0;
        AddLabelText(id, second, text, 0, 0.0, 0);
        record.aEntityIds.append(id);
    } else {
        AddLabelText(id, AcGePoint3d(m.x - 5.0, m.y, m.z), text, 0, 0.0, 0);
        record.aEntityIds.append(id);
    }
}

void CGLGZ_CapDraw::AddSegmentLabels(CHLGZ_SteelCode& record)
{
    if (record.aEntityIds.length() == 0)
        return;
    AcDbPolyline* pl = nullptr;
    if (acdbOpenObject(pl, record.aEntityIds[0], AcDb::kForRead) != Acad::eOk)
        return;
    // A shape of fewer vertices has no segments 2-3 and 3-4 to label.
    AcGePoint3d v[5];
    const bool shaped = pl->numVerts() >= 5;
    for (unsigned int i = 0; shaped && i < 5; ++i)
        pl->getPointAt(i, v[i]);
    pl->close();
    if (!shaped)
        return;
    // 1. The texts: the record's own, else the measured lengths.
    CString a = SegmentText(record, 0);
    if (a.IsEmpty())
        a = Formatted(L"%s", v[2].distanceTo(v[3]) * m_dScale / 10.0);
    CString b = SegmentText(record, 1);
    if (b.IsEmpty())
        b = Formatted(L"%s", v[1].distanceTo(v[2]) * m_dScale / 10.0);
    // 2. The labels.
    const int all = RepeatSuppression(record) == 0;
    const struct {
        int from;
        const CString& text;
        int below;
        double angle;
        bool drawn;
    } labels[] = {
        { 2, a, 1, 0.0, all != 0 },
        { 0, a, 0, 0.0, all != 0 },
        { 1, b, 0, kQuarterTurn, true },
        { 3, b, 1, kQuarterTurn, all != 0 },
    };
    // The labels drawn; then the legs' lengths (segments 1-2 and 3-4) kept apart.
    const AcGeVector3d leg = (v[2] - v[1]).normal();
    const AcGeVector3d across(-leg.y, leg.x, 0.0);
    const double width = (MidPoint(v[3], v[4]) - MidPoint(v[1], v[2])).dotProduct(across);
    std::vector<LegText> legTexts;
    for (const auto& label : labels) {
        if (!label.drawn)
            continue;
        AcDbObjectId id;
        const AcGePoint3d middle = MidPoint(v[label.from], v[label.from + 1]);
        AddLabelText(id, middle, label.text, label.below, label.angle, 0);
        record.aEntityIds.append(id);
        if (label.from % 2 == 1 && !id.isNull())
            legTexts.push_back({ id, middle, (label.from == 1 ? across : -across) * (width < 0.0 ? -1.0 : 1.0) });
    }
    SetLegTextsApart(legTexts, std::fabs(width), m_dLabelHeight);
}

int CGLGZ_CapDraw::PointListAllEqual(const AcGePoint3dArray& pairs, int mode)
{
    // Each further entry against the first one's value; an entry without a value takes no part.
    if (pairs.length() < 2)
        return 1;
    const double reference = PairValue(pairs[0], mode);
    for (int i = 1; i < pairs.length(); ++i) {
        const double value = PairValue(pairs[i], mode);
        if (std::fabs(value) >= kSame && std::fabs(value - reference) >= kSame)
            return 0;
    }
    return 1;
}

double CGLGZ_CapDraw::PointListAverage(const AcGePoint3dArray& pairs, int mode)
{
    if (pairs.length() == 0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < pairs.length(); ++i)
        sum += mode == 0 ? pairs[i].x : pairs[i].y;
    return sum / pairs.length();
}

double CGLGZ_CapDraw::PointListMax(const AcGePoint3dArray& pairs, int mode)
{
    if (pairs.length() == 0)
        return 0.0;
    double best = PairValue(pairs[0], mode);
    for (int i = 1; i < pairs.length(); ++i)
        best = std::max(best, PairValue(pairs[i], mode));
    return best;
}

double CGLGZ_CapDraw::PointListMin(const AcGePoint3dArray& pairs, int mode)
{
    if (pairs.length() == 0)
        return 0.0;
    double best = PairValue(pairs[0], mode);
    for (int i = 1; i < pairs.length(); ++i)
        best = std::min(best, PairValue(pairs[i], mode));
    return best;
}

void CGLGZ_CapDraw::DrawAngularDimension(const AcGePoint3d& firstLeg, const AcGePoint3d& secondLeg,
    const AcGePoint3d& vertex, const AcGePoint3d& arcPoint, AcDbObjectId* outId)
{
    // 1. The arc's ends and the text beyond their middle.
    const double r = vertex.distanceTo(arcPoint);
    const AcGePoint3d q1 = PointAlongLine(vertex, firstLeg, r);
    const AcGePoint3d q2 = PointAlongLine(vertex, secondLeg, r);
    const AcGePoint3d middle((q1.x + q2.x) / 2.0, (q1.y + q2.y) / 2.0, 0.0);
    const AcGePoint3d t = PointAlongLine(vertex, middle, r + 2.0);
    // 2. The dimension: no extension lines, its text placed freely and kept inside when tight.
    MavUtils::selectLayer(L"08-标注");
    auto* pDim = new AcDb3PointAngularDimension(vertex, firstLeg, secondLeg, arcPoint);
    pDim->setDimse1(true);
    pDim->setDimse2(true);
    pDim->setDimtmove(2);
    pDim->setDimatfit(2);
    pDim->setDimensionText(L"{\\W0.7;<>}");
    pDim->setTextPosition(t);
    AcDbObjectId id;
    if (AppendToModelSpace(pDim, id))
        pDim->close();
    else
        delete pDim;
    if (outId != nullptr)
        *outId = id;
}

void CGLGZ_CapDraw::DrawAngleMark(const AcGePoint3d& first, const AcGePoint3d& second, AcDbObjectIdArray& ids)
{
    // 1. Upper and lower end.
    const bool firstUpper = first.y >= second.y;
    const AcGePoint3d& u = firstUpper ? first : second;
    const AcGePoint3d& l = firstUpper ? second : first;
    // 2. The horizontal leg, never longer than the limit.
    MavUtils::selectLayer(L"08-标注");
    AcGePoint3d k(u.x, l.y, 0.0);
    if (l.distanceTo(k) > kLegLimit)
        k = PointAlongLine(l, k, kLegLimit);
    // 3. The leg.
    AcDbObjectId lineId;
    DrawLine(l, k, &lineId);
    ids.append(lineId);
    // 4. - 5. The angle between leg and segment.
    const AcGePoint3d arc = PointAlongLine(l, MidPoint(u, k), 0.8 * l.distanceTo(k));
    AcDbObjectId dimId;
    // Legs in counter-clockwise order: the dimension sweeps from its first leg to its second,
    // and for a segment rising to the left it would measure the angle round the other way.
    const bool counterClockwise = (k.x - l.x) * (u.y - l.y) - (k.y - l.y) * (u.x - l.x) >= 0.0;
    if (counterClockwise)
        DrawAngularDimension(k, u, l, arc, &dimId);
    else
        DrawAngularDimension(u, k, l, arc, &dimId);
    ids.append(dimId);
}
