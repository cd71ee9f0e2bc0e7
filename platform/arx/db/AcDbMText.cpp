// Contents go to DXF in chunks of at most 250 bytes (group 3), the last chunk in group 1;
// chunks end on whole characters so the UTF-8 text stays valid.
#include "CodePage.h"
#include "AcDbMText.h"

#include "AcDbDatabase.h"
#include "AcDbDxfFiler.h"
#include "AcDbTextStyleTableRecord.h"
#include "AcGeLineSeg3d.h"
#include "CString.h"
#include "DbGeometry.h"
#include "TextMetrics.h"
#include "UnicodeEscapes.h"

#include <cmath>

ACRX_DEFINE_DXF_MEMBERS(AcDbMText, AcDbEntity, L"MTEXT")

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& d)
{
    // A zero-length direction is refused because it cannot be scaled to unit length; any other is
    // stored divided by its length, so the direction is always a unit vector.
    if (d.length() == 0.0)
        return Acad::eInvalidInput;
    return setField(mDirection, d / d.length());
}

double AcDbMText::rotation() const
{
    // The angle comes from the x and y parts only, in (-pi, pi]; a z part is ignored.
    return std::atan2(mDirection.y, mDirection.x);
}

Acad::ErrorStatus AcDbMText::setRotation(double angle)
{
    // The result lies in the XY plane with length one, e.g. an angle of pi/2 gives (0, 1, 0).
    return setField(mDirection, AcGeVector3d(std::cos(angle), std::sin(angle), 0.0));
}

Acad::ErrorStatus AcDbMText::setTextHeight(double h)
{
    // Written as a negated test so that NaN is refused along with zero and negative heights.
    if (!(h > 0.0))
        return Acad::eInvalidInput;
    return setField(mTextHeight, h);
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint a)
{
    if (a < kTopLeft || a > kBottomRight)
        return Acad::eInvalidInput;
    return setField(mAttachment, a);
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId id)
{
    // A null id is accepted and clears the style; any other id must name a text style record.
    if (!id.isNull() && !AcDbTextStyleTableRecord::cast(AcDbDatabase::peek(id)))
        return Acad::eWrongObjectType;
    return setField(mStyle, id);
}

ACHAR* AcDbMText::contents() const
{
    return acutNewString(mContents.c_str());
}

Acad::ErrorStatus AcDbMText::setContents(const ACHAR* text)
{
    if (text == nullptr)
        return Acad::eInvalidInput;
    return setField(mContents, std::wstring(text));
}

void AcDbMText::objectAddedToDatabase()
{
    AcDbEntity::objectAddedToDatabase();
    AcDbDatabase* db = database();
    // A missing style, or one from another database, is replaced by the database's current text
    // style so the written name always resolves.
    if (mStyle.isNull() || mStyle.database() != db)
        mStyle = db->textstyle();
    // A height never set, or not positive, takes the database's default text size.
    if (mTextHeight <= 0.0)
        mTextHeight = db->textsize();
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeSubclass(L"AcDbMText");
    filer->writePoint3d(10, mLocation);
    filer->writeDouble(40, mTextHeight);
    filer->writeDouble(41, mWidth);
    filer->writeInt16(71, mAttachment);
    filer->writeInt16(72, mFlow);
    const std::string utf8 = WideToUtf8Lossy(mContents);
    std::size_t start = 0;
    // Only when more than 250 bytes remain does another group 3 chunk go out, so the last part,
    // which may be empty, always goes to group 1.
    while (utf8.size() - start > 250) {
        std::size_t end = start + 250;
        // Backs off over UTF-8 continuation bytes (10xxxxxx) so that the chunk ends just before a
        // character's first byte. If a three-byte character starts at start+249, end moves from
        // start+250 to start+249 and the chunk is 249 bytes.
        while (end > start && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        filer->writeRawString(3, utf8.substr(start, end - start));
        start = end;
    }
    filer->writeRawString(1, utf8.substr(start));
    // A null style is written as "Standard" so that group 7 always names a style.
    filer->writeString(7, mStyle.isNull() ? std::wstring(L"Standard") : AcDbDatabase::symbolName(mStyle));
    // The normal is written only when it differs from the Z axis.
    if (mNormal != AcGeVector3d::kZAxis)
        filer->writeVector3d(210, mNormal);
    filer->writeVector3d(11, mDirection);
    filer->writeInt16(73, 1);
    filer->writeDouble(44, mLineSpacing);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer)
{
    AcDbEntity::dxfInFields(filer);
    // Without the AcDbMText subclass marker, no field is read.
    if (!filer->atSubclassData(L"AcDbMText"))
        return Acad::eInvalidInput;
    AcDbDatabase* db = filer->database();
    std::wstring chunks;
    std::wstring last;
    filer->readSubclass([&](const AcDbDxfGroup& g) {
        switch (g.code) {
        case 10:
            mLocation = filer->readPoint3d(g);
            break;
        case 40:
            mTextHeight = g.asDouble();
            break;
        case 41:
            mWidth = g.asDouble();
            break;
        case 71:
            mAttachment = g.asEnum(kTopLeft, kBottomRight, kTopLeft);
            break;
        case 72:
            mFlow = g.asEnum(kLtoR, kByStyle, kLtoR);
            break;
        case 3:
            // Chunks are appended in file order and joined with group 1 only after every group is
            // read, so the order of groups 1 and 3 does not matter; a later group 1 replaces an
            // earlier one.
            chunks += g.asTypedString();
            break;
        case 1:
            last = g.asTypedString();
            break;
        case 7:
            // The style is looked up by name in the database's text style table.
            mStyle = db->symbolId(db->textStyleTableId(), g.asString().c_str());
            break;
        case 210:
            mNormal = filer->readVector3d(g);
            break;
        case 11:
            mDirection = filer->readVector3d(g);
            break;
        // A rotation angle overrides the direction with an XY unit vector; whichever of groups 11
        // and 50 comes later wins.
        case 50: {
            const double a = filer->readAngle(g);
            mDirection = AcGeVector3d(std::cos(a), std::sin(a), 0.0);
            break;
        }
        case 44:
            mLineSpacing = g.asDouble();
            break;
        default:
            break;
        }
    });
    // Escapes are decoded after the pieces are joined, so an escape split between two chunks still
    // decodes whole.
    mContents = UnicodeEscapes::decoded(chunks + last);
    return Acad::eOk;
}

namespace {

// The text's box corners in the world, from the metrics' layout about the location.
void mtextCorners(const AcDbMText& t, AcGePoint3d corners[4])
{
    // Without a style the factors stay 1 and 0; a style's x scale is used only when it is
    // positive.
    double widthFactor = 1.0, oblique = 0.0;
    if (auto* style = AcDbTextStyleTableRecord::cast(AcDbDatabase::peek(t.textStyle()))) {
        widthFactor = style->xScale() > 0.0 ? style->xScale() : 1.0;
        oblique = style->obliquingAngle();
    }
    const TextMetrics::Layout layout = TextMetrics::layoutMText(
        t.contentsConst(), t.textHeight(), widthFactor, oblique, t.width(), t.lineSpacingFactor(), t.attachment());
    const AcGeVector3d n = t.normal().normal();
    // The direction is projected into the plane of the normal; when it is parallel to the normal,
    // nothing is left, and the OCS x axis is used instead.
    AcGeVector3d x = t.direction().orthoProject(n);
    if (x.isZeroLength())
        x = DbGeometry::ocsXAxis(n);
    x = x.normal();
    // y completes a right-handed frame with x in the text's plane.
    const AcGeVector3d y = n.crossProduct(x);
    const TextMetrics::Box& b = layout.box;
    // The corners run from the box's lower left counterclockwise, in the layout's units measured
    // from the location.
    corners[0] = t.location() + x * b.minX + y * b.minY;
    corners[1] = t.location() + x * b.maxX + y * b.minY;
    corners[2] = t.location() + x * b.maxX + y * b.maxY;
    corners[3] = t.location() + x * b.minX + y * b.maxY;
}

} // namespace

Acad::ErrorStatus AcDbMText::getGeomExtents(AcDbExtents& extents) const
{
    AcGePoint3d corners[4];
    mtextCorners(*this, corners);
    AcDbExtents box;
    // The extents are those of the four turned corners, so a rotated text gets the axis-aligned
    // box around its rotated box.
    for (const AcGePoint3d& c : corners)
        box.addPoint(c);
    extents = box;
    return Acad::eOk;
}

bool AcDbMText::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& curves, bool) const
{
    AcGePoint3d corners[4];
    mtextCorners(*this, corners);
    for (int i = 0; i < 4; ++i)
        curves.push_back(std::make_unique<AcGeLineSeg3d>(corners[i], corners[(i + 1) % 4]));
    return true;
}

Acad::ErrorStatus AcDbMText::transformBy(const AcGeMatrix3d& xform)
{
    if (Acad::ErrorStatus es = checkWritable(); es != Acad::eOk)
        return es;
    double scale = 1.0;
    // Only a uniform transform is applied, since height and width scale by one factor; any other
    // returns eNotApplicable with nothing changed. Scaling by 2 turns a height of 2.5 into 5.
    if (!DbGeometry::isUniform(xform, scale))
        return Acad::eNotApplicable;
    mLocation.transformBy(xform);
    mDirection.transformBy(xform);
    // The transform may have scaled the direction and normal, so both are brought back to unit
    // length.
    mDirection = mDirection.normal();
    mNormal.transformBy(xform);
    mNormal = mNormal.normal();
    mTextHeight *= scale;
    mWidth *= scale;
    return Acad::eOk;
}
