// Drawing helpers: one entity per call (line, arc, circle, polyline, filled dot, single-line or
// paragraph text, point) with the display properties the call names, into a record or the
// current space.
#include "MavUtils.h"

#include "AcDbArc.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbCircle.h"
#include "AcDbDatabase.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbLine.h"
#include "AcDbMText.h"
#include "AcDbPoint.h"
#include "AcDbPolyline.h"
#include "AcDbText.h"
#include "AcGeCurve2d.h"
#include "AcGeCurve3d.h"
#include "AcGePolyline2d.h"
#include "MavHelpers.h"

#include <cmath>
#include <new>

namespace {

// Below this a width factor is taken as not given.
constexpr double kMinWidthFactor = 0.001;

// The point display mode of end-point marks: a cross in a circle and a square.
constexpr int kEndMarkMode = 99;

// A paragraph text's box is this wide per character of its text.
constexpr double kMTextWidthPerChar = 5.0;

// The platform's default width of a polyline vertex.
constexpr double kDefaultWidth = -1.0;

// The index is cast to 16 bits; the true asks that sub-entities take the colour too.
void applyColour(AcDbEntity* pEnt, int colorIndex)
{
    pEnt->setColorIndex(static_cast<Adesk::UInt16>(colorIndex), true);
}

// Both layer setters apply to sub-entities and refuse hidden layers; their statuses are not
// checked.
void applyLayer(AcDbEntity* pEnt, const CString& layerName) { pEnt->setLayer(layerName, true, false); }

void applyLayer(AcDbEntity* pEnt, const AcDbObjectId& layerId) { pEnt->setLayer(layerId, true, false); }

// Only the platform's own line weights are applied; any other value leaves the entity's.
void applyLineWeight(AcDbEntity* pEnt, int lineWeight)
{
    // The number is taken as a weight only when the lookup hands back a weight of that same value;
    // a lookup that leaves kLnWt000 for a number other than 0 changes nothing.
    AcDb::LineWeight weight = AcDb::kLnWt000;
    MavUtils::getLineWidthByIndex(lineWeight, weight);
    if (static_cast<int>(weight) == lineWeight)
        pEnt->setLineWeight(weight, true);
}

// The status is unchecked; sub-entities take the linetype too.
void applyLinetype(AcDbEntity* pEnt, const CString& linetypeName) { pEnt->setLinetype(linetypeName, true); }

// An empty name leaves the layer the entity was built with.
void applyLayerIfNamed(AcDbEntity* pEnt, const CString& layerName)
{
    if (!layerName.IsEmpty())
        applyLayer(pEnt, layerName);
}

void applyLinetypeIfNamed(AcDbEntity* pEnt, const CString& linetypeName)
{
    if (!linetypeName.IsEmpty())
        applyLinetype(pEnt, linetypeName);
}

// The four targets. An entity built for a null record is appended nowhere and freed here.
void toCurrentSpace(AcDbEntity* pEnt) { MavUtils::addToCurrentSpaceAndClose(pEnt); }

// Goes through AppendToCurrentSpaceOrFree, so a refused entity is freed; the no-id form above
// frees it too, via addToCurrentSpaceAndClose.
void toCurrentSpace(AcDbEntity* pEnt, AcDbObjectId& newId) { AppendToCurrentSpaceOrFree(pEnt, newId); }

void toRecord(AcDbEntity* pEnt, AcDbBlockTableRecord* pRecord)
{
    if (pRecord == nullptr) {
        delete pEnt;
        return;
    }
    // The record is not closed here; it stays the caller's.
    MavUtils::addToBlockTableRecordAndClose(pEnt, pRecord);
}

void toRecord(AcDbEntity* pEnt, AcDbBlockTableRecord* pRecord, AcDbObjectId& newId)
{
    if (pRecord == nullptr) {
        delete pEnt;
        return;
    }
    MavUtils::addToBlockTableRecordAndClose(newId, pEnt, pRecord);
}

AcDbLine* newLine(const AcGePoint3d& start, const AcGePoint3d& end)
{
    // Nothrow allocation: a failed one gives null, and every drawer checks for it before going on.
    return new (std::nothrow) AcDbLine(start, end);
}

// A line on a layer given by name or by id.
template <class Layer>
AcDbLine* newLineOnLayer(const AcGePoint3d& start, const AcGePoint3d& end, const Layer& layer)
{
    AcDbLine* pLine = newLine(start, end);
    if (pLine != nullptr)
        applyLayer(pLine, layer);
    return pLine;
}

AcDbLine* newColouredLine(const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex)
{
    AcDbLine* pLine = newLine(start, end);
    if (pLine != nullptr)
        applyColour(pLine, colorIndex);
    return pLine;
}

// A coloured line on a layer given by name or by id.
template <class Layer>
AcDbLine* newColouredLine(const AcGePoint3d& start, const AcGePoint3d& end, const Layer& layer, int colorIndex)
{
    // Layer first, then colour; a null from either builder stops the chain.
    AcDbLine* pLine = newLineOnLayer(start, end, layer);
    if (pLine != nullptr)
        applyColour(pLine, colorIndex);
    return pLine;
}

// A line with all four properties as given, an empty layer or linetype name included.
AcDbLine* newLineWithEveryProperty(const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex,
    const CString& layerName, int lineWeight, const CString& linetypeName)
{
    // Differs from newStyledLine only in handing empty names to the setters; the setters' statuses
    // are not checked.
    AcDbLine* pLine = newColouredLine(start, end, colorIndex);
    if (pLine == nullptr)
        return nullptr;
    applyLayer(pLine, layerName);
    applyLineWeight(pLine, lineWeight);
    applyLinetype(pLine, linetypeName);
    return pLine;
}

// A line with colour, layer when named, a standard line weight and linetype when named.
AcDbLine* newStyledLine(const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex, const CString& layerName,
    int lineWeight, const CString& linetypeName)
{
    AcDbLine* pLine = newColouredLine(start, end, colorIndex);
    if (pLine == nullptr)
        return nullptr;
    applyLayerIfNamed(pLine, layerName);
    applyLineWeight(pLine, lineWeight);
    applyLinetypeIfNamed(pLine, linetypeName);
    return pLine;
}

// An arc with colour, layer and linetype as given and a standard line weight.
AcDbArc* newArc(const AcGePoint3d& center, double startAngle, double endAngle, double radius, int colorIndex,
    const CString& layerName, int lineWeight, const CString& linetypeName)
{
    // The constructor takes the radius before the angles, unlike this function's parameters; the
    // angles are in radians.
    auto* pArc = new (std::nothrow) AcDbArc(center, radius, startAngle, endAngle);
    if (pArc == nullptr)
        return nullptr;
    applyColour(pArc, colorIndex);
    applyLayer(pArc, layerName);
    applyLineWeight(pArc, lineWeight);
    applyLinetype(pArc, linetypeName);
    return pArc;
}

// A circle of the diameter given; colour -1 means no colour of its own.
AcDbCircle* newCircle(const AcGePoint3d& center, int colorIndex, const CString& layerName, double diameter)
{
    // The circle lies in the XY plane; a diameter of 10 gives radius 5.
    auto* pCircle = new (std::nothrow) AcDbCircle(center, AcGeVector3d(0.0, 0.0, 1.0), diameter / 2.0);
    if (pCircle == nullptr)
        return nullptr;
    if (colorIndex != -1)
        applyColour(pCircle, colorIndex);
    applyLayer(pCircle, layerName);
    return pCircle;
}

// An open polyline through the points (z dropped); colour 0 is never applied, so that such a
// polyline keeps the drawing's current colour.
AcDbPolyline* newPointPolyline(const AcArray<AcGePoint3d>& points, int colorIndex, const CString& layerName,
    int lineWeight, const CString& linetypeName)
{
    // (1) Room for every point; without it nothing is drawn.
    auto* pPline = new (std::nothrow) AcDbPolyline(static_cast<unsigned int>(points.length()));
    if (pPline == nullptr)
        return nullptr;
    // (2) One vertex per point, in order.
    for (int i = 0; i < points.length(); ++i) {
        // Each segment is straight (bulge 0) with the platform's default widths.
        pPline->addVertexAt(static_cast<unsigned int>(i), MavUtils::fromAcGePoint3d(points[i]), 0.0, kDefaultWidth,
            kDefaultWidth);
    }
    // (3) The properties that the arguments name.
    if (colorIndex > 0)
        applyColour(pPline, colorIndex);
    applyLayerIfNamed(pPline, layerName);
    applyLineWeight(pPline, lineWeight);
    applyLinetypeIfNamed(pPline, linetypeName);
    return pPline;
}

// An open polyline through the fit points of a geometric polyline.
AcDbPolyline* newGePolyline(const AcGePolyline2d* pGePolyline)
{
    if (pGePolyline == nullptr)
        return nullptr;
    // (1) The fit points in order.
    AcArray<AcGePoint2d> points;
    // An empty source still gives a polyline, with no vertices.
    for (int i = 0; i < pGePolyline->numFitPoints(); ++i)
        points.append(pGePolyline->fitPointAt(i));
    // (2) One vertex per point.
    auto* pPline = new (std::nothrow) AcDbPolyline(static_cast<unsigned int>(points.length()));
    if (pPline == nullptr)
        return nullptr;
    for (int i = 0; i < points.length(); ++i)
        pPline->addVertexAt(static_cast<unsigned int>(i), points[i], 0.0, kDefaultWidth, kDefaultWidth);
    return pPline;
}

// A closed polyline of two half circles on a horizontal diameter, as wide as the chord, that
// shows as a filled disc.
AcDbPolyline* newDot(double x, double y, double halfChord, double width)
{
    // A bulge of 1 makes each segment a half circle, and the constant width runs on both sides of
    // the arc. Example: x 10, y 0, halfChord 2 puts vertices at (8,0) and (12,0) on a circle of
    // radius 2; with width 4 the band covers radius 0 to 4, a solid disc.
    auto* pPline = new (std::nothrow) AcDbPolyline(2);
    if (pPline == nullptr)
        return nullptr;
    pPline->addVertexAt(0, AcGePoint2d(x - halfChord, y), 1.0, width, width);
    // x - halfChord + 2·halfChord is just x + halfChord, the right end of the diameter.
    pPline->addVertexAt(1, AcGePoint2d(x - halfChord + 2.0 * halfChord, y), 1.0, width, width);
    // Closing adds the second half circle, from the right vertex back to the left.
    pPline->setClosed(true);
    return pPline;
}

// The dot of chord and width a·b, coloured and on the layer.
AcDbPolyline* newStyledDot(const AcGePoint3d& center, int colorIndex, const CString& layerName, double a, double b)
{
    // Example: a 4 and b 0.5 give width 2 and half chord 1, so vertices at x - 1 and x + 1 and a
    // disc of radius 2.
    const double width = a * b;
    AcDbPolyline* pDot = newDot(center.x, center.y, a * 0.5 * b, width);
    if (pDot == nullptr)
        return nullptr;
    applyColour(pDot, colorIndex);
    applyLayer(pDot, layerName);
    return pDot;
}

// The dot of the one-real forms: chord 2r and width 2r, a disc reaching 2r from the centre.
AcDbPolyline* newRadiusDot(const AcGePoint2d& center, double radius)
{
    return newDot(center.x, center.y, radius, 2.0 * radius);
}

// The lookup's status is not checked; styleId starts null.
void setTextStyleByName(AcDbText* pText, const CString& styleName)
{
    if (styleName.IsEmpty())
        return;
    AcDbObjectId styleId;
    MavUtils::getTextStyleId(styleName, styleId);
    pText->setTextStyle(styleId);
}

// The single-line justification of the codes 1 to 9; other codes set no mode.
void setJustification(AcDbText* pText, int code)
{
    // Codes 1 to 3 sit on the middle line as centre, left, right; 4 to 6 on the top as left,
    // centre, right; 7 to 9 likewise on the bottom. Example: code 5 reads index 4, top centre.
    static const AcDb::TextHorzMode kHorizontal[] = {AcDb::kTextCenter, AcDb::kTextLeft, AcDb::kTextRight,
        AcDb::kTextLeft, AcDb::kTextCenter, AcDb::kTextRight, AcDb::kTextLeft, AcDb::kTextCenter, AcDb::kTextRight};
    static const AcDb::TextVertMode kVertical[] = {AcDb::kTextVertMid, AcDb::kTextVertMid, AcDb::kTextVertMid,
        AcDb::kTextTop, AcDb::kTextTop, AcDb::kTextTop, AcDb::kTextBottom, AcDb::kTextBottom, AcDb::kTextBottom};
    if (code < 1 || code > 9)
        return;
    pText->setHorizontalMode(kHorizontal[code - 1]);
    pText->setVerticalMode(kVertical[code - 1]);
}

void setWidthFactorIfGiven(AcDbText* pText, double widthFactor)
{
    // The magnitude is tested, so a negative factor such as -0.5 is set, while 0 or 0.0005 leaves
    // the default.
    if (std::fabs(widthFactor) >= kMinWidthFactor)
        pText->setWidthFactor(widthFactor);
}

// The paragraph attachment of the codes 1 to 9; any other code is middle centre.
AcDbMText::AttachmentPoint attachmentOf(int code)
{
    // Same layout as the single-line codes: code 7 reads index 6, kBottomLeft.
    static const AcDbMText::AttachmentPoint kAttachments[] = {AcDbMText::kMiddleCenter, AcDbMText::kMiddleLeft,
        AcDbMText::kMiddleRight, AcDbMText::kTopLeft, AcDbMText::kTopCenter, AcDbMText::kTopRight,
        AcDbMText::kBottomLeft, AcDbMText::kBottomCenter, AcDbMText::kBottomRight};
    if (code < 1 || code > 9)
        return AcDbMText::kMiddleCenter;
    return kAttachments[code - 1];
}

// The text's length in 16-bit characters: a character beyond the basic plane takes two.
int utf16Length(const CString& text)
{
    // Counts each element once, or twice when its value is above 0xFFFF; for "abc" it gives 3.
    int length = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        length += static_cast<unsigned long>(text.GetAt(i)) > 0xFFFFUL ? 2 : 1;
    return length;
}

AcDbMText* newMText(const AcGePoint3d& position, const CString& text, const CString& styleName, int colorIndex,
    double height, double rotation, const CString& layerName, int justification)
{
    // (1) An empty paragraph text.
    auto* pMText = new (std::nothrow) AcDbMText();
    if (pMText == nullptr)
        return nullptr;
    // (2) The style when named.
    if (!styleName.IsEmpty()) {
        AcDbObjectId styleId;
        MavUtils::getTextStyleId(styleName, styleId);
        pMText->setTextStyle(styleId);
    }
    // (3) The colour.
    applyColour(pMText, colorIndex);
    // (4) Attachment, then location.
    pMText->setAttachment(attachmentOf(justification));
    pMText->setLocation(position);
    // (5) The box: five units per character, whatever the height.
    pMText->setWidth(kMTextWidthPerChar * utf16Length(text));
    // (6) The contents as they stand.
    pMText->setContents(text);
    // (7) Height, then rotation.
    pMText->setTextHeight(height);
    // The rotation is in radians.
    pMText->setRotation(rotation);
    // (8) The layer when named.
    applyLayerIfNamed(pMText, layerName);
    return pMText;
}

} // namespace

// The bare line into the current space with its id returned; a line the space refuses is freed.
void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectId& newId)
{
    if (AcDbLine* pLine = newLine(start, end))
        toCurrentSpace(pLine, newId);
}

// Colour only; the no-id current-space forms also free a refused line.
void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex)
{
    if (AcDbLine* pLine = newColouredLine(start, end, colorIndex))
        toCurrentSpace(pLine);
}

void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layerName)
{
    if (AcDbLine* pLine = newLineOnLayer(start, end, layerName))
        toCurrentSpace(pLine);
}

void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const AcDbObjectId& layerId)
{
    if (AcDbLine* pLine = newLineOnLayer(start, end, layerId))
        toCurrentSpace(pLine);
}

void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const AcDbObjectId& layerId,
    int colorIndex, AcDbObjectId& newId)
{
    if (AcDbLine* pLine = newColouredLine(start, end, layerId, colorIndex))
        toCurrentSpace(pLine, newId);
}

// Record forms: with a null record the line is freed and nothing drawn; the record itself stays
// open for the caller.
void MavUtils::drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
    const AcDbObjectId& layerId, int colorIndex)
{
    if (AcDbLine* pLine = newColouredLine(start, end, layerId, colorIndex))
        toRecord(pLine, pRecord);
}

void MavUtils::drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
    const AcDbObjectId& layerId, int colorIndex, AcDbObjectId& newId)
{
    if (AcDbLine* pLine = newColouredLine(start, end, layerId, colorIndex))
        toRecord(pLine, pRecord, newId);
}

// The current-space styled forms skip empty layer and linetype names.
void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex, const CString& layerName,
    int lineWeight, const CString& linetypeName)
{
    if (AcDbLine* pLine = newStyledLine(start, end, colorIndex, layerName, lineWeight, linetypeName))
        toCurrentSpace(pLine);
}

void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex, const CString& layerName,
    int lineWeight, const CString& linetypeName, AcDbObjectId& newId)
{
    if (AcDbLine* pLine = newStyledLine(start, end, colorIndex, layerName, lineWeight, linetypeName))
        toCurrentSpace(pLine, newId);
}

// Built with newLineWithEveryProperty, so empty names reach the setters here, unlike the two forms
// above.
void MavUtils::drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
    int colorIndex, const CString& layerName, int lineWeight, const CString& linetypeName, AcDbObjectId& newId)
{
    if (AcDbLine* pLine = newLineWithEveryProperty(start, end, colorIndex, layerName, lineWeight, linetypeName))
        toRecord(pLine, pRecord, newId);
}

// The four arc forms share newArc and differ only in target and in whether the id comes back.
void MavUtils::drawArc(AcDbBlockTableRecord* pRecord, const AcGePoint3d& center, double startAngle, double endAngle,
    double radius, int colorIndex, const CString& layerName, int lineWeight, const CString& linetypeName)
{
    if (AcDbArc* pArc
        = newArc(center, startAngle, endAngle, radius, colorIndex, layerName, lineWeight, linetypeName))
        toRecord(pArc, pRecord);
}

void MavUtils::drawArc(const AcGePoint3d& center, double startAngle, double endAngle, double radius, int colorIndex,
    const CString& layerName, int lineWeight, const CString& linetypeName)
{
    if (AcDbArc* pArc
        = newArc(center, startAngle, endAngle, radius, colorIndex, layerName, lineWeight, linetypeName))
        toCurrentSpace(pArc);
}

void MavUtils::drawArc(AcDbObjectId& newId, const AcGePoint3d& center, double startAngle, double endAngle,
    double radius, int colorIndex, const CString& layerName, int lineWeight, const CString& linetypeName)
{
    if (AcDbArc* pArc
        = newArc(center, startAngle, endAngle, radius, colorIndex, layerName, lineWeight, linetypeName))
        toCurrentSpace(pArc, newId);
}

void MavUtils::drawArc(AcDbBlockTableRecord* pRecord, AcDbObjectId& newId, const AcGePoint3d& center,
    double startAngle, double endAngle, double radius, int colorIndex, const CString& layerName, int lineWeight,
    const CString& linetypeName)
{
    if (AcDbArc* pArc
        = newArc(center, startAngle, endAngle, radius, colorIndex, layerName, lineWeight, linetypeName))
        toRecord(pArc, pRecord, newId);
}

// Colour -1 keeps the circle's default colour; the layer name is applied even when empty.
void MavUtils::drawCircle(
    AcDbObjectId& newId, const AcGePoint3d& center, int colorIndex, const CString& layerName, double diameter)
{
    if (AcDbCircle* pCircle = newCircle(center, colorIndex, layerName, diameter))
        toCurrentSpace(pCircle, newId);
}

void MavUtils::drawCircle(AcDbBlockTableRecord* pRecord, const AcGePoint3d& center, int colorIndex,
    const CString& layerName, double diameter)
{
    if (AcDbCircle* pCircle = newCircle(center, colorIndex, layerName, diameter))
        toRecord(pCircle, pRecord);
}

void MavUtils::drawCircle(const AcGePoint3d& center, int colorIndex, const CString& layerName, double diameter)
{
    if (AcDbCircle* pCircle = newCircle(center, colorIndex, layerName, diameter))
        toCurrentSpace(pCircle);
}

void MavUtils::drawCircle(AcDbBlockTableRecord* pRecord, AcDbObjectId& newId, const AcGePoint3d& center,
    int colorIndex, const CString& layerName, double diameter)
{
    if (AcDbCircle* pCircle = newCircle(center, colorIndex, layerName, diameter))
        toRecord(pCircle, pRecord, newId);
}

// Colour 0 or below keeps the default colour; empty layer and linetype names are skipped.
void MavUtils::drawPolyLine(const AcArray<AcGePoint3d>& points, int colorIndex, const CString& layerName,
    int lineWeight, const CString& linetypeName, AcDbObjectId& newId)
{
    if (AcDbPolyline* pPline = newPointPolyline(points, colorIndex, layerName, lineWeight, linetypeName))
        toCurrentSpace(pPline, newId);
}

void MavUtils::drawPolyLine(const AcArray<AcGePoint3d>& points, int colorIndex, const CString& layerName,
    int lineWeight, const CString& linetypeName)
{
    if (AcDbPolyline* pPline = newPointPolyline(points, colorIndex, layerName, lineWeight, linetypeName))
        toCurrentSpace(pPline);
}

void MavUtils::drawPolyLine(AcDbBlockTableRecord* pRecord, const AcArray<AcGePoint3d>& points, int colorIndex,
    const CString& layerName, int lineWeight, const CString& linetypeName, AcDbObjectId& newId)
{
    if (AcDbPolyline* pPline = newPointPolyline(points, colorIndex, layerName, lineWeight, linetypeName))
        toRecord(pPline, pRecord, newId);
}

// The polyline takes the given layer id and no other property.
void MavUtils::drawGePolyline(AcGePolyline2d* pPolyline, const AcDbObjectId& layerId)
{
    AcDbPolyline* pPline = newGePolyline(pPolyline);
    if (pPline == nullptr)
        return;
    applyLayer(pPline, layerId);
    toCurrentSpace(pPline);
}

// The only record form that falls back on the current space when it is given no record.
void MavUtils::drawGePolylineThenScaleIt(AcDbBlockTableRecord* pRecord, AcGePolyline2d* pPolyline,
    const CString& layerName, const AcGePoint3d& base, double factor)
{
    AcDbPolyline* pPline = newGePolyline(pPolyline);
    if (pPline == nullptr)
        return;
    applyLayer(pPline, layerName);
    AcDbObjectId newId;
    if (pRecord != nullptr)
        toRecord(pPline, pRecord, newId);
    else
        toCurrentSpace(pPline, newId);
    // Scaling goes through the id, since the polyline pointer is no longer open once it has been
    // handed on.
    scaleToSize(newId, factor, base, 0);
}

// Passing a null record sends the polyline to the current space.
void MavUtils::drawGePolylineThenScaleIt(
    AcGePolyline2d* pPolyline, const CString& layerName, const AcGePoint3d& base, double factor)
{
    drawGePolylineThenScaleIt(nullptr, pPolyline, layerName, base, factor);
}

// With a null record the dot is freed and nothing is drawn.
void MavUtils::drawDonutAtPoint(
    AcDbBlockTableRecord* pRecord, const AcGePoint3d& center, int colorIndex, const CString& layerName, double a,
    double b)
{
    if (AcDbPolyline* pDot = newStyledDot(center, colorIndex, layerName, a, b))
        toRecord(pDot, pRecord);
}

void MavUtils::drawDonutAtPoint(AcDbBlockTableRecord* pRecord, const AcGePoint2d& center, double radius)
{
    if (AcDbPolyline* pDot = newRadiusDot(center, radius))
        toRecord(pDot, pRecord);
}

void MavUtils::drawDonutAtPoint(AcDbBlockTableRecord* pRecord, const AcGePoint3d& center, double radius)
{
    // The z of the centre is dropped.
    drawDonutAtPoint(pRecord, fromAcGePoint3d(center), radius);
}

// The record form sets the height before the justification and, unlike the current-space form,
// calls adjustAlignment when a record is given; with a null record the text is freed.
void MavUtils::drawText(AcDbBlockTableRecord* pRecord, AcDbObjectId& newId, const AcGePoint3d& position,
    const CString& text, const CString& styleName, int colorIndex, double height, double widthFactor,
    double rotation, const CString& layerName, int alignment)
{
    // (1) The text at the position, with no style, height or rotation yet.
    auto* pText = new (std::nothrow) AcDbText(position, text, AcDbObjectId::kNull, 0.0, 0.0);
    if (pText == nullptr)
        return;
    // (2) The style when named.
    setTextStyleByName(pText, styleName);
    // (3) Colour and height.
    applyColour(pText, colorIndex);
    pText->setHeight(height);
    // (4) The width factor when given.
    setWidthFactorIfGiven(pText, widthFactor);
    // (5) The rotation.
    pText->setRotation(rotation);
    // (6) The layer when named.
    applyLayerIfNamed(pText, layerName);
    // (7) The modes of the alignment code.
    setJustification(pText, alignment);
    // (8) The alignment point, whatever the alignment.
    pText->setAlignmentPoint(position);
    // (9) A record may belong to no database yet: the position is computed here.
    if (pRecord != nullptr)
        pText->adjustAlignment(WorkingDatabase());
    toRecord(pText, pRecord, newId);
}

void MavUtils::drawText(AcDbBlockTableRecord* pRecord, const AcGePoint3d& position, const CString& text,
    const CString& styleName, int colorIndex, double height, double widthFactor, double rotation,
    const CString& layerName, int alignment)
{
    // The id is thrown away once the record form returns.
    AcDbObjectId discarded;
    drawText(pRecord, discarded, position, text, styleName, colorIndex, height, widthFactor, rotation, layerName,
        alignment);
}

void MavUtils::drawText(const AcGePoint3d& position, const CString& text, const CString& styleName, int colorIndex,
    double height, double widthFactor, double rotation, const CString& layerName, int alignment)
{
    AcDbObjectId discarded;
    // Forwards to the current-space id form below.
    drawText(discarded, position, text, styleName, colorIndex, height, widthFactor, rotation, layerName, alignment);
}

// The mode is written to the working database's point display setting, which governs every point
// in it, before the point is even allocated; a mode of 99 passes both casts unchanged.
void MavUtils::drawPoint(const AcGePoint3d& position, int colorIndex, int mode)
{
    if (AcDbDatabase* pDb = WorkingDatabase())
        pDb->setPdmode(static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(mode)));
    auto* pPoint = new (std::nothrow) AcDbPoint(position);
    if (pPoint == nullptr)
        return;
    applyColour(pPoint, colorIndex);
    toCurrentSpace(pPoint);
}

void MavUtils::drawStartEndPointsOnGeCurve(const AcGeCurve3d* pCurve, int colorIndex)
{
    AcGePoint3d start, end;
    // A curve missing either end, such as an unbounded one, gets no marks at all.
    if (pCurve == nullptr || !pCurve->hasStartPoint(start) || !pCurve->hasEndPoint(end))
        return;
    // Each drawPoint call sets the drawing's point mode again, to the end-mark mode.
    drawPoint(start, colorIndex, kEndMarkMode);
    drawPoint(end, colorIndex, kEndMarkMode);
}

void MavUtils::drawStartEndPointsOnGeCurve(const AcGeCurve2d* pCurve, int colorIndex)
{
    AcGePoint2d start, end;
    if (pCurve == nullptr || !pCurve->hasStartPoint(start) || !pCurve->hasEndPoint(end))
        return;
    // The marks are placed at z 0.
    drawPoint(fromAcGePoint2d(start, 0.0), colorIndex, kEndMarkMode);
    drawPoint(fromAcGePoint2d(end, 0.0), colorIndex, kEndMarkMode);
}

void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end)
{
    if (AcDbLine* pLine = newLine(start, end))
        toCurrentSpace(pLine);
}

// The layer name is applied even when empty.
void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layerName, int colorIndex)
{
    if (AcDbLine* pLine = newColouredLine(start, end, layerName, colorIndex))
        toCurrentSpace(pLine);
}

void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layerName, int colorIndex,
    AcDbObjectId& newId)
{
    if (AcDbLine* pLine = newColouredLine(start, end, layerName, colorIndex))
        toCurrentSpace(pLine, newId);
}

void MavUtils::drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const AcDbObjectId& layerId, int colorIndex)
{
    if (AcDbLine* pLine = newColouredLine(start, end, layerId, colorIndex))
        toCurrentSpace(pLine);
}

void MavUtils::drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end)
{
    if (AcDbLine* pLine = newLine(start, end))
        toRecord(pLine, pRecord);
}

void MavUtils::drawLine(
    AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectId& newId)
{
    if (AcDbLine* pLine = newLine(start, end))
        toRecord(pLine, pRecord, newId);
}

void MavUtils::drawLine(
    AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end, const CString& layerName)
{
    if (AcDbLine* pLine = newLineOnLayer(start, end, layerName))
        toRecord(pLine, pRecord);
}

void MavUtils::drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
    const CString& layerName, int colorIndex)
{
    if (AcDbLine* pLine = newColouredLine(start, end, layerName, colorIndex))
        toRecord(pLine, pRecord);
}

void MavUtils::drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
    const CString& layerName, int colorIndex, AcDbObjectId& newId)
{
    if (AcDbLine* pLine = newColouredLine(start, end, layerName, colorIndex))
        toRecord(pLine, pRecord, newId);
}

void MavUtils::drawLine(
    AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end, const AcDbObjectId& layerId)
{
    if (AcDbLine* pLine = newLineOnLayer(start, end, layerId))
        toRecord(pLine, pRecord);
}

void MavUtils::drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex)
{
    if (AcDbLine* pLine = newColouredLine(start, end, colorIndex))
        toRecord(pLine, pRecord);
}

// Empty layer and linetype names are applied as given, as in the id form above.
void MavUtils::drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
    int colorIndex, const CString& layerName, int lineWeight, const CString& linetypeName)
{
    if (AcDbLine* pLine = newLineWithEveryProperty(start, end, colorIndex, layerName, lineWeight, linetypeName))
        toRecord(pLine, pRecord);
}

void MavUtils::drawDonutAtPoint(const AcGePoint2d& center, double radius)
{
    if (AcDbPolyline* pDot = newRadiusDot(center, radius))
        toCurrentSpace(pDot);
}

void MavUtils::drawDonutAtPoint(const AcGePoint3d& center, double radius)
{
    drawDonutAtPoint(fromAcGePoint3d(center), radius);
}

void MavUtils::drawDonutAtPoint(const AcGePoint3d& center, int colorIndex, const CString& layerName, double a, double b)
{
    if (AcDbPolyline* pDot = newStyledDot(center, colorIndex, layerName, a, b))
        toCurrentSpace(pDot);
}

void MavUtils::drawDonutAtPoint(
    AcDbObjectId& newId, const AcGePoint3d& center, int colorIndex, const CString& layerName, double a, double b)
{
    if (AcDbPolyline* pDot = newStyledDot(center, colorIndex, layerName, a, b))
        toCurrentSpace(pDot, newId);
}

void MavUtils::drawDonutAtPoint(AcDbBlockTableRecord* pRecord, AcDbObjectId& newId, const AcGePoint3d& center,
    int colorIndex, const CString& layerName, double a, double b)
{
    if (AcDbPolyline* pDot = newStyledDot(center, colorIndex, layerName, a, b))
        toRecord(pDot, pRecord, newId);
}

void MavUtils::drawPolyLine(AcDbBlockTableRecord* pRecord, const AcArray<AcGePoint3d>& points, int colorIndex,
    const CString& layerName, int lineWeight, const CString& linetypeName)
{
    if (AcDbPolyline* pPline = newPointPolyline(points, colorIndex, layerName, lineWeight, linetypeName))
        toRecord(pPline, pRecord);
}

// Colour only; the layer stays the default.
void MavUtils::drawGePolyline(AcGePolyline2d* pPolyline, int colorIndex)
{
    AcDbPolyline* pPline = newGePolyline(pPolyline);
    if (pPline == nullptr)
        return;
    applyColour(pPline, colorIndex);
    toCurrentSpace(pPline);
}

void MavUtils::drawGePolyline(AcGePolyline2d* pPolyline, const CString& layerName)
{
    AcDbPolyline* pPline = newGePolyline(pPolyline);
    if (pPline == nullptr)
        return;
    applyLayer(pPline, layerName);
    toCurrentSpace(pPline);
}

// Unlike the record form, the justification comes before the height here, and adjustAlignment is
// never called.
void MavUtils::drawText(AcDbObjectId& newId, const AcGePoint3d& position, const CString& text,
    const CString& styleName, int colorIndex, double height, double widthFactor, double rotation,
    const CString& layerName, int alignment)
{
    // (1) The text at the position, with no style, height or rotation yet.
    auto* pText = new (std::nothrow) AcDbText(position, text, AcDbObjectId::kNull, 0.0, 0.0);
    if (pText == nullptr)
        return;
    // (2) The style when named.
    setTextStyleByName(pText, styleName);
    // (3) The colour.
    applyColour(pText, colorIndex);
    // (4) The modes of the justification code.
    setJustification(pText, alignment);
    // (5) The alignment point, for every code.
    pText->setAlignmentPoint(position);
    // (6) The height.
    pText->setHeight(height);
    // (7) The width factor when given.
    setWidthFactorIfGiven(pText, widthFactor);
    // (8) The rotation.
    pText->setRotation(rotation);
    // (9) The layer when named.
    applyLayerIfNamed(pText, layerName);
    // (10) Into the current space.
    toCurrentSpace(pText, newId);
}

// Attachment codes outside 1 to 9 fall back to middle centre, while single-line text keeps its
// default modes.
void MavUtils::drawMText(const AcGePoint3d& position, const CString& text, const CString& styleName, int colorIndex,
    double height, double rotation, const CString& layerName, int justification)
{
    if (AcDbMText* pMText
        = newMText(position, text, styleName, colorIndex, height, rotation, layerName, justification))
        toCurrentSpace(pMText);
}

// A refused paragraph text is freed, as with every current-space id form.
void MavUtils::drawMText(AcDbObjectId& newId, const AcGePoint3d& position, const CString& text,
    const CString& styleName, int colorIndex, double height, double rotation, const CString& layerName,
    int justification)
{
    if (AcDbMText* pMText
        = newMText(position, text, styleName, colorIndex, height, rotation, layerName, justification))
        toCurrentSpace(pMText, newId);
}
