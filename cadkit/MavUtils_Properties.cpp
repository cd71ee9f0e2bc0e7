// Changes to an existing entity by id (layer, colour, a dimension's text, text style, text
// position, arrowheads and extension lines), read-only style queries, and the outlines of texts
// and dimension texts that masks are built from.
#include "MavUtils.h"

#include "MavHelpers.h"

#include "MavCounter.h"

#include "AcDbAlignedDimension.h"
#include "AcDbDatabase.h"
#include "AcDbDimStyleTable.h"
#include "AcDbDimension.h"
#include "AcDbHostApplicationServices.h"
#include "AcDbServices.h"
#include "AcDbText.h"
#include "AcDbTextStyleTableRecord.h"

#include <cmath>
#include <functional>

namespace {

// Each dimension edit passes a lambda of setter calls to editDimension, which opens the id for
// write, runs the lambda only on a dimension and closes the entity, so the lambda's status is the
// edit's result. The extension-line selector below is read the same way by the suppression and
// offset edits. The style queries open one record for read, read a single value and close it,
// falling back to a fixed value when the record cannot be had. The text outlines take five corner
// points from a text's position, height and centre; for a dimension a temporary text is written to
// the current space, measured and erased.
constexpr int kFirstExtLine = -1;
// Selector values: -1 the first extension line, 1 the second, 2 both; 0 or any other value matches
// neither.
constexpr int kSecondExtLine = 1;
constexpr int kBothExtLines = 2;
// Used by the two text-position edits that take no text-move value from their caller.
constexpr int kTextMoveFree = 2;

// The common frame of the dimension edits: open for write, refuse what is not a dimension, apply
// the steps, close. The steps may refuse with a status of their own.
Acad::ErrorStatus editDimension(const AcDbObjectId& id, const std::function<Acad::ErrorStatus(AcDbDimension*)>& steps)
{
    AcDbEntity* pEnt = nullptr;
    Acad::ErrorStatus es = MavUtils::openEntWithID(id, AcDb::kForWrite, pEnt);
    if (es != Acad::eOk)
        return es;
    AcDbDimension* pDim = AcDbDimension::cast(pEnt);
    // An entity that is not a dimension still goes through the close below and yields
    // eInvalidInput.
    es = pDim != nullptr ? steps(pDim) : Acad::eInvalidInput;
    // Closed on every path once opened, including when the steps refuse, so no edit leaves the
    // entity open for write.
    pEnt->close();
    return es;
}

void suppressExtLines(AcDbDimension* pDim, int selector)
{
    // Suppression is only ever switched on here; a selector never clears an extension line that is
    // already suppressed.
    if (selector == kFirstExtLine || selector == kBothExtLines)
        pDim->setDimse1(true);
    if (selector == kSecondExtLine || selector == kBothExtLines)
        pDim->setDimse2(true);
}

void setArrows(AcDbDimension* pDim, const wchar_t* block1, const wchar_t* block2)
{
    // The flag is set whenever either name is given; a null name leaves that arrowhead's block as
    // it was.
    if (block1 != nullptr) {
        pDim->setDimsah(true);
        pDim->setDimblk1(block1);
    }
    if (block2 != nullptr) {
        pDim->setDimsah(true);
        pDim->setDimblk2(block2);
    }
}

// A text style record of the id, open for read, or null.
AcDbTextStyleTableRecord* openTextStyle(const AcDbObjectId& id, AcDbObject*& pObj)
{
    // The object comes back through pObj apart from the cast, so callers can close a record that
    // opened but is not a text style.
    pObj = nullptr;
    if (acdbOpenAcDbObject(pObj, id, AcDb::kForRead, false) != Acad::eOk)
        return nullptr;
    return AcDbTextStyleTableRecord::cast(pObj);
}

} // namespace

Acad::ErrorStatus MavUtils::changeDbEntityProperty(
    const AcDbObjectId& id, const CString& layerName, int changeLayer, int colorIndex, int changeColor)
{
    AcDbEntity* pEnt = nullptr;
    const Acad::ErrorStatus es = openEntWithID(id, AcDb::kForWrite, pEnt);
    if (es != Acad::eOk) {
        BDTAlert(L"changeDbEntityProperty");
        return es;
    }
    // Each change is made only when its flag is nonzero; with both zero the entity is opened and
    // closed unchanged.
    if (changeLayer != 0)
        pEnt->setLayer(layerName, true);
    if (changeColor != 0)
        pEnt->setColorIndex(static_cast<Adesk::UInt16>(colorIndex), true);
    pEnt->close();
    return es;
}

Acad::ErrorStatus MavUtils::changeDbEntityColor(const AcDbObjectId& id, int colorIndex)
{
    // Layer flag 0, so the empty layer name is never applied.
    return changeDbEntityProperty(id, CString(), 0, colorIndex, 1);
}

Acad::ErrorStatus MavUtils::changeDimensionText(const AcDbObjectId& id, const CString& text)
{
    // An empty text is refused before anything is opened.
    if (text.IsEmpty())
        return Acad::eInvalidInput;
    return editDimension(id, [&](AcDbDimension* pDim) {
        pDim->setDimensionText(text);
        return Acad::eOk;
    });
}

Acad::ErrorStatus MavUtils::changeDimensionTextStyle(const AcDbObjectId& id, const CString& styleName)
{
    return editDimension(id, [&](AcDbDimension* pDim) {
        AcDbObjectId styleId;
        double size = 0.0;
        double widthFactor = 0.0;
        double oblique = 0.0;
        // Size, width factor and oblique angle are read but dropped; when the lookup fails the
        // dimension keeps its style and the lookup's status is returned.
        const Acad::ErrorStatus es = getTextStyleId(styleName, styleId, size, widthFactor, oblique);
        if (es == Acad::eOk)
            pDim->setDimtxsty(styleId);
        return es;
    });
}

Acad::ErrorStatus MavUtils::changeDimensionTextPosition(const AcDbObjectId& id, const AcGePoint3d& position)
{
    return editDimension(id, [&](AcDbDimension* pDim) {
        pDim->setDimtmove(kTextMoveFree);
        pDim->setTextPosition(position);
        return Acad::eOk;
    });
}

Acad::ErrorStatus MavUtils::changeDimensionTextPositionAndRotation(
    const AcDbObjectId& id, const AcGePoint3d& position, double rotation, int textMove)
{
    return editDimension(id, [&](AcDbDimension* pDim) {
        pDim->setDimtmove(textMove);
        pDim->setTextPosition(position);
        pDim->setTextRotation(rotation);
        return Acad::eOk;
    });
}

Acad::ErrorStatus MavUtils::changeDimensionTextPositionAndExtLinesStatus(
    const AcDbObjectId& id, const AcGePoint3d& position, int selector)
{
    return editDimension(id, [&](AcDbDimension* pDim) {
        pDim->setDimtmove(kTextMoveFree);
        pDim->setTextPosition(position);
        suppressExtLines(pDim, selector);
        return Acad::eOk;
    });
}

Acad::ErrorStatus MavUtils::changeDimensionArrow(const AcDbObjectId& id, const wchar_t* block1, const wchar_t* block2)
{
    return editDimension(id, [&](AcDbDimension* pDim) {
        setArrows(pDim, block1, block2);
        return Acad::eOk;
    });
}

Acad::ErrorStatus MavUtils::changeDimensionArrowTextPositionAndExtLinesStatus(const AcDbObjectId& id,
    const wchar_t* block1, const wchar_t* block2, const AcGePoint3d& position, int selector, int textMove)
{
    return editDimension(id, [&](AcDbDimension* pDim) {
        setArrows(pDim, block1, block2);
        pDim->setDimtmove(textMove);
        pDim->setDimtix(true);
        pDim->setTextPosition(position);
        suppressExtLines(pDim, selector);
        return Acad::eOk;
    });
}

Acad::ErrorStatus MavUtils::changeDimensionExtLinesStatus(const AcDbObjectId& id, int selector)
{
    // Selector 0 returns at once without opening the entity.
    if (selector == 0)
        return Acad::eOk;
    return editDimension(id, [&](AcDbDimension* pDim) {
        suppressExtLines(pDim, selector);
        return Acad::eOk;
    });
}

Acad::ErrorStatus MavUtils::changeDimensionExtLinesOffset(const AcDbObjectId& id, int selector, double value)
{
    if (selector == 0)
        return Acad::eOk;
    return editDimension(id, [&](AcDbDimension* pDim) {
        // With selector 2 both variables receive the same value.
        if (selector == kFirstExtLine || selector == kBothExtLines)
            pDim->setDimexe(value);
        if (selector == kSecondExtLine || selector == kBothExtLines)
            pDim->setDimexo(value);
        return Acad::eOk;
    });
}

double MavUtils::getDimGap(const CString& dimStyleName)
{
    AcDbDatabase* pDb = acdbHostApplicationServices()->workingDatabase();
    AcDbDimStyleTable* pTable = nullptr;
    // Without a working database the status is eNoDatabase, which is reported below like a missing
    // style.
    Acad::ErrorStatus es = pDb != nullptr ? pDb->getDimStyleTable(pTable, AcDb::kForRead) : Acad::eNoDatabase;
    AcDbDimStyleTableRecord* pStyle = nullptr;
    if (es == Acad::eOk) {
        es = pTable->getAt(dimStyleName, pStyle, AcDb::kForRead, false);
        // The table is closed as soon as the record is found or not; only the record stays open
        // while the gap is read.
        pTable->close();
    }
    if (es != Acad::eOk) {
        errorReport(es);
        // A missing style or database gives a gap of 1.0, not an error.
        return 1.0;
    }
    const double gap = pStyle->dimgap();
    pStyle->close();
    return gap;
}

double MavUtils::textWHFactor(const AcDbObjectId& textStyleId)
{
    AcDbObject* pObj = nullptr;
    const AcDbTextStyleTableRecord* pStyle = openTextStyle(textStyleId, pObj);
    // 1.0 when the id cannot be opened or is not a text style.
    const double factor = pStyle != nullptr ? pStyle->xScale() : 1.0;
    if (pObj != nullptr)
        pObj->close();
    return factor;
}

int MavUtils::needFixWidth(const AcDbObjectId& textStyleId)
{
    AcDbObject* pObj = nullptr;
    const AcDbTextStyleTableRecord* pStyle = openTextStyle(textStyleId, pObj);
    int needed = 0;
    if (pStyle != nullptr) {
        const ACHAR* bigFont = nullptr;
        const ACHAR* font = nullptr;
        pStyle->bigFontFileName(bigFont);
        pStyle->fileName(font);
        // A null or empty file name counts as not named.
        const bool namesBigFont = bigFont != nullptr && bigFont[0] != 0;
        const bool namesFont = font != nullptr && font[0] != 0;
        // Only a style with a font file, no big font, and a font that isSHXFile rejects gives 1.
        needed = !namesBigFont && namesFont && isSHXFile(font) == 0 ? 1 : 0;
    }
    if (pObj != nullptr)
        pObj->close();
    return needed;
}

void MavUtils::acdbTextCornerPoints(
    const AcGePoint3d& center, double rotation, const AcDbText* pText, AcArray<AcGePoint3d>& points)
{
    const AcGePoint3d position = pText->position();
    const double height = pText->height();
    // 1. The width: twice the centre's distance from the position, less its slope over the height.
    const double d2 = 2.0 * center.distanceTo(position);
    // The width equals d2 squared over the diagonal of d2 and the height; with the centre 2 from
    // the position and height 3, d2 = 4, atan2(3, 4) has cosine 0.8, so the width is 3.2.
    const double width = d2 * std::cos(std::atan2(height, d2));
    // 2. Along the text and across it.
    const AcGeVector3d u(std::cos(rotation), std::sin(rotation), 0.0);
    const AcGeVector3d v(-std::sin(rotation), std::cos(rotation), 0.0);
    // 3. From the position counter-clockwise, closed.
    points.append(position);
    points.append(position + u * width);
    points.append(position + u * width + v * height);
    points.append(position + v * height);
    points.append(position);
}

void MavUtils::cornerPoint(const AcDbText* pText, AcArray<AcGePoint3d>& points)
{
    // The corners are taken about the text's computed centre and its own rotation.
    acdbTextCornerPoints(centerPoint(pText), pText->rotation(), pText, points);
}

void MavUtils::dimentionTextCornerPoints(AcDbAlignedDimension* pDim, AcArray<AcGePoint3d>& points)
{
    // 1. Where the text stands, its height and style, and the direction of the measured line.
    const AcGePoint3d at = pDim->textPosition();
    const double height = pDim->dimtxt();
    const AcDbObjectId styleId = pDim->dimtxsty();
    double rotation = 0.0;
    // The text is turned along the direction from the first extension line point to the second.
    MavCounter::vectorToAngle(pDim->xLine2Point() - pDim->xLine1Point(), rotation);
    // 2. The style's width factor.
    const double widthFactor = textWHFactor(styleId);
    // 3. The text as drawn: the override, else the measurement to the dimension's decimals.
    CString text;
    text.Format(L"%s", pDim->dimensionTextString().c_str());
    if (text.IsEmpty()) {
        double measured = 0.0;
        pDim->measurement(measured);
        // The measurement is formatted to the dimension's own count of decimals.
        text = MavCounter::precisionChange(measured, pDim->dimdec());
    }
    // 4. A temporary text in the current space, centred on the text position.
    auto* pText = new AcDbText(at, text, styleId, height, rotation);
    pText->setWidthFactor(widthFactor);
    pText->setHorizontalMode(AcDb::kTextCenter);
    pText->setVerticalMode(AcDb::kTextVertMid);
    // With centred horizontal and middle vertical modes, the alignment point set to the text
    // position places the text's centre there.
    pText->setAlignmentPoint(at);
    AcDbObjectId textId;
    // A text the space refused is freed.
    if (AppendToCurrentSpaceOrFree(pText, textId) != Acad::eOk)
        return;
    // 5. Its outline, then it goes.
    AcDbEntity* pEnt = nullptr;
    if (openEntWithID(textId, AcDb::kForRead, pEnt) == Acad::eOk) {
        if (const AcDbText* pOpened = AcDbText::cast(pEnt))
            acdbTextCornerPoints(at, rotation, pOpened, points);
        pEnt->close();
    }
    // The temporary text is erased whether or not it could be reopened, so the drawing gains
    // nothing from the measurement.
    deleteObj(textId);
}
