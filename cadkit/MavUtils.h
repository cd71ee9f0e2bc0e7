// The library's static helpers: error reports, the doorway into the drawing database (append,
// open, erase, draw order), symbol tables and styles, extended data and ids, arrays and texts.
#pragma once

#include "AcArray.h"
#include "AcDb.h"
#include "AcDbObjectId.h"
#include "AcGeDoubleArray.h"
#include "AcGePoint2d.h"
#include "AcGePoint3d.h"
#include "AcGePoint3dArray.h"
#include "AcGeVector3d.h"
#include "AcadErrorStatus.h"
#include "CArray.h"
#include "CString.h"
#include "CorbelkitExport.h"
#include "MavCondition.h"
#include "resbuf.h"

// Only declared, not defined: each of these types appears in the class only behind a pointer or a
// reference, which an incomplete type allows. A caller that dereferences one of them, or calls its
// members, must include that type's own header.
class AcDb2dPolyline;
class AcDb3dPolyline;
class AcDbAlignedDimension;
class AcDbArc;
class AcDbBlockTableRecord;
class AcDbCurve;
class AcDbDatabase;
class AcDbDimStyleTableRecord;
class AcDbEntity;
class AcDbExtents;
class AcDbLine;
class AcDbObject;
class AcDbPolyline;
class AcDbSpline;
class AcDbSymbolTable;
class AcDbSymbolTableRecord;
class AcDbText;
class AcGeCurve2d;
class AcGeCurve3d;
class AcGeEntity2d;
class AcGeMatrix2d;
class AcGeMatrix3d;
class AcGePolyline2d;
class AcGeVector3d;
class AcRxClass;
class CStdioFile;

// Every member except the constructors, the copy operations and the destructor is static, and the
// class declares no data, so an instance holds no state; the helpers are called as MavUtils::name.
// Many names are overloaded with forms that take an open pointer, an object id, or a target block
// record as well. Ordinary C++ overload resolution on the argument types picks the form, which
// matters where ids with different roles sit in the same position.
class CORBELKIT_API MavUtils {
public:
    // Error reporting: tags and host statuses on the command line, texts in a message box.
    static void BDTAlert(const CString& tag);
    // The status is taken by value and nothing is returned, so a report never changes the caller's
    // control flow; the caller still decides what to do about the failure.
    static void errorReport(Acad::ErrorStatus es);
    static void BDTAlertBox(const CString& text);

    // Appending to a block, opening by id or name, erasing, draw order.
    static void addToBlockTableRecordAndClose(AcDbEntity* pEnt, AcDbBlockTableRecord* pRecord);
    // The database argument chooses which drawing receives the entity; the one-argument form below
    // takes none. Neither form hands back the new id, so a caller that needs the id uses a form
    // with an id out-parameter.
    static Acad::ErrorStatus addToCurrentSpace(AcDbEntity* pEnt, AcDbDatabase* pDb);
    static Acad::ErrorStatus addToCurrentSpace(AcDbEntity* pEnt);
    // These two forms differ only in the second argument: a database pointer chooses the drawing,
    // while a non-const id reference receives the new entity's id. A null pointer argument can
    // only reach the database form, because a non-const reference cannot bind to a temporary.
    static Acad::ErrorStatus addToCurrentSpaceAndClose(AcDbEntity* pEnt, AcDbDatabase* pDb);
    static Acad::ErrorStatus addToCurrentSpaceAndClose(AcDbEntity* pEnt, AcDbObjectId& newId);
    static Acad::ErrorStatus addToDatabase(AcDbEntity* pEnt, AcDbObjectId& newId);
    // The id arrives by value and the opened entity comes back through the pointer reference, with
    // the returned status alongside.
    static Acad::ErrorStatus openEntWithID(AcDbObjectId id, AcDb::OpenMode mode, AcDbEntity*& pEnt);
    // The same shape as openEntWithID, except that the out-pointer is typed as a curve and the id
    // arrives by const reference.
    static Acad::ErrorStatus openCurveWithID(const AcDbObjectId& id, AcDb::OpenMode mode, AcDbCurve*& pCurve);
    // Unlike openBlockDef, this form returns the record pointer itself and no status, so the
    // pointer is the caller's only result.
    static AcDbBlockTableRecord* openCurrentSpaceBlock(AcDb::OpenMode mode, AcDbDatabase* pDb);
    // The record comes back through the pointer reference and the outcome through the status. The
    // database argument picks which drawing's block table is searched for the name.
    static Acad::ErrorStatus openBlockDef(
        const wchar_t* blockName, AcDbBlockTableRecord*& pRecord, AcDb::OpenMode mode, AcDbDatabase* pDb);
    // The table is chosen by the runtime class of its records, passed as an AcRxClass pointer, not
    // by a table kind. The same convention runs through getNewSymbolName and symbolExists.
    static AcDbSymbolTable* openSymbolTable(AcRxClass* recordClass, AcDb::OpenMode mode, AcDbDatabase* pDb);
    static void deleteObj(AcDbObjectId id);
    static void configureSortents();
    // Returns an int rather than a status. sendAbove has the same return type and takes a second
    // id for the entity to be placed above.
    static int sendTop(const AcDbObjectId& id);

    // With no data members, copying or assigning an instance carries nothing of substance.
    MavUtils();
    MavUtils(const MavUtils& other);
    MavUtils& operator=(const MavUtils& other);
    // Being virtual, the destructor lets an object of a derived class be destroyed through a
    // MavUtils pointer.
    virtual ~MavUtils();

    static Acad::ErrorStatus createLinetypeEx(const wchar_t* name, AcDbObjectId& id);
    // The three ids are const and are only read. The offset entity comes back through the pointer
    // reference, which must be a variable of type AcDbEntity*, because a reference to a pointer
    // binds only to a pointer of exactly that type.
    static Acad::ErrorStatus offsetCurve(const AcDbObjectId& curve, const AcDbObjectId& from, const AcDbObjectId& to,
        double distance, AcDbEntity*& pOffset);

    // The same call as the two-argument form, with the id out-parameter added in first place.
    // addToCurrentSpaceAndClose puts its id last, so the argument order differs between the two
    // families.
    static void addToBlockTableRecordAndClose(AcDbObjectId& newId, AcDbEntity* pEnt, AcDbBlockTableRecord* pRecord);
    static Acad::ErrorStatus addToCurrentSpaceAndClose(AcDbEntity* pEnt);
    // Returns an int where most of the symbol-table members return a status; newId receives the
    // record's id.
    static int addToSymbolTableAndClose(AcDbSymbolTableRecord* pRecord, AcDbObjectId& newId);
    // The ids are passed by non-const reference and the name by value, so edits to the name inside
    // the call do not reach the caller, while the id array can be changed.
    static void addToGroup(AcArray<AcDbObjectId>& ids, CString name);
    static void deleteObjs(AcArray<AcDbObjectId>& ids);
    static int updateDbEntity(const AcDbObjectId& id);
    // setXData and getXData come in matching pairs: an entity pointer or an id, with either a
    // double or a point. The text and the point are passed by value.
    static void setXData(AcDbObjectId id, CString text, AcGePoint3d point);
    static Acad::ErrorStatus getXData(AcDbObjectId id, double& value);
    static Acad::ErrorStatus objIdToHandleStr(const AcDbObjectId& id, CString& text);
    // ads_name is the platform's array type, so this parameter decays to a pointer to the caller's
    // name; the resulting id is written to the reference.
    static Acad::ErrorStatus enameToObjId(ads_name ename, AcDbObjectId& id);
    // The 2D point is transformed in place by a 2D matrix. The entity form below takes a 3D matrix
    // and an int report flag, and the AcGeEntity2d form takes a 2D matrix again.
    static void doTransformBy(AcGePoint2d& point, const AcGeMatrix2d& mat);
    static void doTransformBy(AcDbEntity* pEnt, const AcGeMatrix3d& mat, int report);
    static void doTransformBy(AcGeEntity2d* pEnt, const AcGeMatrix2d& mat);
    // A 2D geometry object scaled about a 2D base. The point and entity forms further down take a
    // 3D base, even for a 2D point.
    static void scaleToSize(AcGeEntity2d* pEnt, double factor, const AcGePoint2d& base);
    // Takes a non-const curve pointer; the form that takes an id and returns the same extents is
    // declared among the position tests.
    static Acad::ErrorStatus getCurveExtents(AcDbCurve* pCurve, AcDbExtents& extents);
    static int sendAbove(const AcDbObjectId& id, const AcDbObjectId& target);
    // The layer can be given by name or by id. A wide string literal reaches the name form through
    // CString's converting constructor, and an AcDbObjectId reaches the id form.
    static void sendDbEntityToLayer(const AcDbObjectId& id, const CString& layerName);
    static void sendDbEntityToLayer(const AcDbObjectId& id, const AcDbObjectId& layerId);

    // Layers, linetypes, text and dimension styles of the working database.
    static Acad::ErrorStatus getLayerId(const wchar_t* name, AcDbObjectId& id);
    static Acad::ErrorStatus getLinetypeId(const wchar_t* name, AcDbObjectId& id);
    static Acad::ErrorStatus getTextStyleId(const wchar_t* name, AcDbObjectId& id);
    // Like the two-argument form, but the style's text size, width factor and obliquing angle are
    // also written to the three double references.
    static Acad::ErrorStatus getTextStyleId(
        const wchar_t* name, AcDbObjectId& id, double& textSize, double& widthFactor, double& obliquingAngle);
    static Acad::ErrorStatus getLinetypeIdEx(const wchar_t* name, AcDbObjectId& id);
    static Acad::ErrorStatus getTextStyleName(const AcDbObjectId& id, CString& name);
    static Acad::ErrorStatus selectLayer(const wchar_t* name);
    static Acad::ErrorStatus selectLinetype(const wchar_t* name);
    // Returns the id itself and no status, unlike selectLayer above, which returns a status and no
    // id.
    static AcDbObjectId selectLayerByName(const wchar_t* name);
    static Acad::ErrorStatus selectColor(unsigned short colorIndex, int& unused);
    // Four bool flags follow one another, so only their position tells frozen, off, frozen in new
    // viewports and locked apart at a call site; swapping two of them still compiles. The trailing
    // int update is a separate flag.
    static Acad::ErrorStatus createLayerEx(const wchar_t* name, const wchar_t* linetype, AcDbObjectId& id, int color,
        bool frozen, bool off, bool frozenInNewViewports, bool locked, int update);
    static Acad::ErrorStatus createLinetype(const wchar_t* name, AcDbObjectId& id);
    static Acad::ErrorStatus loadLineTypeFromSystemFile(const wchar_t* name, AcDbObjectId& id);
    // Returns the new style's id directly, with no status.
    static AcDbObjectId createNewTextStyleEx(const CString& name, int fontKind, double textHeight, double widthFactor,
        const CString& font, const CString& bigFont, int update);
    // Both strings are taken by value, so the caller's path and block name are never changed.
    static Acad::ErrorStatus createNamedBlockByDWGFile(CString path, CString blockName);
    static Acad::ErrorStatus setLayerHide(const wchar_t* name, int hide);
    static void layer_edit(const wchar_t* first, const wchar_t* second);
    // The candidate name and the record class go in, and the chosen name is written to the CString
    // reference. The class argument selects the table, as it does for openSymbolTable.
    static Acad::ErrorStatus getNewSymbolName(const wchar_t* candidate, AcRxClass* recordClass, CString& name);
    // Takes an already open record, changes its name, and returns an int rather than a status.
    static int setSymbolName(AcDbSymbolTableRecord* pRecord, const wchar_t* name);
    static Acad::ErrorStatus collectLineTypeNames(CStringArray& names);
    static Acad::ErrorStatus collectTextStyleNames(CStringArray& names);
    static Acad::ErrorStatus collectLineWeightNames(CStringArray& names);
    // Two forms: this one answers only yes or no, while the form below also writes the found id to
    // its reference.
    static bool symbolExists(AcRxClass* recordClass, const wchar_t* name, AcDbDatabase* pDb);
    static bool symbolExists(AcRxClass* recordClass, const wchar_t* name, AcDbDatabase* pDb, AcDbObjectId& id);

    // Extended data under the library's application name; object ids, entity names, handles.
    static void setXData(AcDbEntity* pEnt, CString text, double value);
    static void setXData(AcDbObjectId id, CString text, double value);
    static void setXData(AcDbEntity* pEnt, CString text, AcGePoint3d point);
    static Acad::ErrorStatus getXData(AcDbEntity* pEnt, double& value);
    static Acad::ErrorStatus getXData(AcDbEntity* pEnt, AcGePoint3d& point);
    static Acad::ErrorStatus getXData(AcDbObjectId id, AcGePoint3d& point);
    // ads_name is an array type, so the parameter is a reference to the caller's array, which
    // receives the name.
    static Acad::ErrorStatus objIdToEname(const AcDbObjectId& id, ads_name& ename);
    // The selection argument is an ads_name array and decays to a pointer. The ids are appended
    // to, or written into, the caller's array passed by reference.
    static Acad::ErrorStatus enameToObjIds(ads_name selection, AcArray<AcDbObjectId>& ids);
    static Acad::ErrorStatus objToHandleStr(const AcDbObject* pObj, CString& text);
    // The database is named explicitly here, while most members use the working database. The bool
    // speak is passed straight in with the handle string.
    static Acad::ErrorStatus handleStrToObjId(AcDbDatabase* pDb, const wchar_t* handle, AcDbObjectId& id, bool speak);
    // Takes the array by non-const reference, so it can change the caller's array, and returns an
    // int.
    static int checkIdArray(AcArray<AcDbObjectId>& ids);
    static Acad::ErrorStatus explodeMavCurve(const AcDbObjectId& id);

    // Arrays, points and texts.
    static void reverseDataInArray(AcArray<int>& values);
    static void reverseDataInArray(AcArray<AcGePoint2d>& points);
    static void reverseDataInArray(AcArray<AcGePoint3d>& points);
    static void clearArray(AcArray<int>& values);
    static void clearArray(AcArray<AcGePoint3d>& points);
    static void clearArray(AcArray<AcDbObjectId>& ids);
    // The int ascending flag picks the order, and an int comes back. The point forms take a byX
    // flag in addition.
    static int sortAcArray(AcArray<double>& values, int ascending);
    static int sortAcArray(AcArray<int>& values, int ascending);
    // Returns an int and writes the found position to index. positionInAcArray gives a position as
    // its return value without the out-parameter.
    static int isMemberOfAcArray(const AcGePoint2d& point, const AcArray<AcGePoint2d>& points, int& index);
    static int isMemberOfAcArray(const AcDbObjectId& id, const AcArray<AcDbObjectId>& ids, int& index);
    static void printDataInAcArray(const AcArray<AcDbObjectId>& ids);
    static void printDataInAcArray(const AcArray<AcGePoint2d>& points);
    static void printDataInAcArray(const AcArray<AcGePoint3d>& points);
    // All three arrays are non-const references, so points, bulges and indexes can each be changed
    // in the same call.
    static void purgeAcArrayEx(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, AcArray<int>& indexes);
    static int positionInAcArray(double value, const AcArray<double>& values);
    static AcGePoint2d fromAcGePoint3d(const AcGePoint3d& point);
    // Returns a new array by value; the caller's 3D points are left untouched, because they are
    // taken by const reference.
    static AcArray<AcGePoint2d> fromAcGePoint3dArray(const AcArray<AcGePoint3d>& points);
    // Copies from an MFC CArray into an AcArray. The source comes first, unlike addPointsFrom,
    // which puts the target first.
    static int fromCArrayTo3dArray(CArray<AcGePoint3d, AcGePoint3d&>& source, AcArray<AcGePoint3d>& target);
    // The target comes first and the source second; the bool append is passed along with them.
    static int addPointsFrom(
        CArray<AcGePoint3d, AcGePoint3d&>& target, CArray<AcGePoint3d, AcGePoint3d&>& source, bool append);
    static void swapGePoint3d(AcGePoint3d& a, AcGePoint3d& b);
    static wchar_t* f2str(double value, int decimals);
    static wchar_t* f1str(double value, int decimals);
    // Not the same member as getSubStrAt in the string helpers: C++ names are case-sensitive, so
    // the spelling "Substr" versus "SubStr" chooses between this form, which writes a token and
    // returns an int, and the one that returns a CString.
    static int getSubstrAt(int n, CString text, CString& token);
    // Takes the CString by value and returns a raw wide-character pointer.
    static wchar_t* StrToChar(CString text);
    // Returns an int and writes the number to value; the entity is named by an id passed by value.
    static int isNumericText(AcDbObjectId id, double& value);
    static void getFileName(const CString& path, CString& name);
    static void deleteFilePostfix(const CString& path, CString& stem);
    static void purgeAcArray(AcArray<AcGePoint3d>& points);
    static void purgeAcArray(AcArray<AcGePoint2d>& points);
    static void purgeAcArray(AcArray<AcDbObjectId>& ids);
    // Works on the text alone, while isNumericText first reaches a text through an id.
    static int isNumeric(const CString& text);

    // Dimension styles by name, edits of dimensions, zeros of number texts.
    static Acad::ErrorStatus getDimStyleId(const wchar_t* name, AcDbObjectId& id);
    // The open record comes back through the pointer reference; getDimStyleId above gives only the
    // id.
    static Acad::ErrorStatus getDimStyleTableRecord(const wchar_t* name, AcDbDimStyleTableRecord*& pRecord);
    // The source record is const and is only read; the new style's id comes back through the
    // reference.
    static Acad::ErrorStatus createDimStyleHideSideLines(
        const wchar_t* name, const AcDbDimStyleTableRecord* pSource, AcDbObjectId& id);
    static Acad::ErrorStatus collectDimStyleNames(CStringArray& names);
    static Acad::ErrorStatus changeDimensionLineOblique(const AcDbObjectId& id, double oblique);
    // Two wide strings name the two arrow blocks, and two ints pass the extension-line mode and
    // the text movement.
    static Acad::ErrorStatus changeDimensionArrowAndExtLinesStatus(const AcDbObjectId& id, const wchar_t* firstArrow,
        const wchar_t* secondArrow, int extLineMode, int textMovement);
    // Rewrites the caller's string in place and returns a status. The Ex form below takes its text
    // by const reference and returns the result as a new CString instead.
    static Acad::ErrorStatus textZeroSuppression(CString& text, int leading);
    static CString textZeroSuppressionEx(const CString& text, int leading);
    // Selection and editor interaction: picks, selections by window, layer or colour, highlights,
    // input, view, object snap, command echo and diagnostics on the command line.
    static Acad::ErrorStatus selectEntity(const wchar_t* prompt, AcArray<AcDbObjectId>& ids);
    // Takes a narrow char buffer. The CString form in this section takes a wide prompt, and a wide
    // string literal resolves to that form.
    static AcDbObjectId selectSingleEntity(char* prompt);
    // The selection set comes back through ss: an ads_name array, passed as a pointer to the
    // caller's storage.
    static void selectInWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2, ads_name ss);
    // The condition object is taken by value, and two ids come back; the other condition form
    // writes one id.
    static Acad::ErrorStatus selectEntityInLayerEx(
        MavCondition condition, AcDbObjectId& first, AcDbObjectId& second, bool modelSpace);
    // Paired with unhighlight below; both take the id by const reference and return a status.
    static Acad::ErrorStatus highlight(const AcDbObjectId& id);
    static void refreshDisplay();
    // Both resbuf pointers are written through the references, and echoEnt takes two resbuf
    // pointers of the same shape.
    static void echoStart(resbuf*& saved, resbuf*& zero);
    // The selectEntity forms are told apart by their argument types. This form returns a bool and
    // writes one id; the next also writes the picked point; the forms with an open mode return the
    // opened entity; the one-argument form returns only the id.
    static bool selectEntity(const wchar_t* prompt, AcDbObjectId& id);
    static bool selectEntity(AcDbObjectId& id, AcGePoint3d& point, wchar_t* prompt);
    // The picked entity comes back as an open pointer in the given mode, and its id goes to the
    // reference. The form without an id argument returns only the pointer.
    static AcDbEntity* selectEntity(AcDbObjectId& id, wchar_t* prompt, AcDb::OpenMode mode);
    static AcDbEntity* selectEntity(wchar_t* prompt, AcDb::OpenMode mode);
    static AcDbObjectId selectEntity(wchar_t* prompt);
    static AcDbObjectId selectSingleEntity(const CString& prompt);
    // The layer name is taken by value and the ids are appended to, or written into, the caller's
    // array. The Ex form adds a bool that names model space.
    static Acad::ErrorStatus selectEntityInLayer(CString layerName, AcArray<AcDbObjectId>& ids);
    static Acad::ErrorStatus selectEntityInLayerEx(CString layerName, AcArray<AcDbObjectId>& ids, bool modelSpace);
    static Acad::ErrorStatus selectEntityInLayerEx(MavCondition condition, AcDbObjectId& id, bool modelSpace);
    // The colour is chosen by an int index; the bool names model space, as in the Ex layer forms.
    static Acad::ErrorStatus selectEntityByColorIndex(int colorIndex, AcArray<AcDbObjectId>& ids, bool modelSpace);
    // The layer name is taken by value and nothing is returned.
    static void deleteObjsInLayer(CString layerName);
    static Acad::ErrorStatus unhighlight(const AcDbObjectId& id);
    // The getInsertPoint forms differ only in how much they take: a base point and a prompt, a
    // prompt alone, or nothing. Each writes the point to its reference and returns an int.
    static int getInsertPoint(const AcGePoint3d& base, const wchar_t* prompt, AcGePoint3d& point);
    static int getInsertPoint(const wchar_t* prompt, AcGePoint3d& point);
    static int getInsertPoint(AcGePoint3d& point);
    static int getInsertPointEx(const wchar_t* prompt, AcGePoint3d& point);
    static void pressEnterToContinue();
    // zoomToHere below takes its two corners by value, while this form takes them by const
    // reference.
    static void zoomWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2);
    static void zoomToHere(AcGePoint3d p1, AcGePoint3d p2);
    static void turnOffOsnap();
    static void turnOnOsnap();
    // Takes, by value, resbuf pointers of the same shape that echoStart writes.
    static void echoEnt(resbuf* saved, resbuf* zero);
    static void printDataInAcArray(AcArray<int>& values);
    static void printDataInAcArray(AcArray<double>& values);
    static void printAcGePoint3dCoordinate(const AcGePoint3d& point);
    // The int number is passed along with the curve's id.
    static void printCurveInfor(const AcDbObjectId& id, int number);

    // Symbol tables, blocks and images: layers made, locked and listed, empty blocks, wipeouts
    // from polygons, lineweights and shape-font names.
    static Acad::ErrorStatus createLayer(const wchar_t* name, AcDbObjectId& id);
    // Returns the layer's id directly and takes the name by value. createLayer above writes the id
    // and returns a status.
    static AcDbObjectId createNewLayer(CString name);
    // The int lock is passed straight in with the layer name.
    static void lockLayer(const wchar_t* name, int lock);
    static Acad::ErrorStatus setLinetypeToLayer(const wchar_t* layerName, const AcDbObjectId& linetypeId);
    // Takes a layer id and returns an id.
    static AcDbObjectId selectLayerById(const AcDbObjectId& layerId);
    static Acad::ErrorStatus collectLayerNames(CStringArray& names);
    static Acad::ErrorStatus createBlockRecord(const wchar_t* name);
    // Two overloads share the id out-parameter in first place. The second argument, a point array
    // or an entity id, decides which one is called.
    static Acad::ErrorStatus createAcDbRasterImage(AcDbObjectId& id, const AcArray<AcGePoint3d>& polygon);
    // The int is mapped to a platform line weight written through the reference.
    static void getLineWidthByIndex(int value, AcDb::LineWeight& lineWeight);
    static int isSHXFile(const wchar_t* fileName);

    // Text styles, text masks and wipeout frames.
    static AcDbObjectId createNewTextStyle(
        CString name, int fontKind, double textSize, double xScale, CString font, CString bigFont);
    // The mask's id is written first; the text's id is only read.
    static Acad::ErrorStatus createMaskForAcDbText(AcDbObjectId& maskId, const AcDbObjectId& textId);
    static Acad::ErrorStatus prepareWipeout();
    static void wipeoutFrameOff();

    // Position tests on curves and regions: side of a curve, nearer end, polygon crossing,
    // extents, text centre and line counts.
    static int tellDirection(AcDbCurve* pCurve, const AcGePoint3d& point);
    // Two results come back: a distance in dist and an int in end. The form in the curve-scanning
    // section takes an array of points and fills one distance array.
    static Acad::ErrorStatus tellLocationOfIntersectPointInDbCurve(
        const AcDbCurve* pCurve, const AcGePoint3d& point, double& dist, int& end);
    // The point array is taken by value, so the whole array is copied for each call and the
    // caller's array stays unchanged.
    static int inTheRegion(AcArray<AcGePoint3d> points, const AcDbObjectId& id);
    // Takes an id. The pointer form declared earlier takes a non-const AcDbCurve pointer and fills
    // the same extents.
    static Acad::ErrorStatus getCurveExtents(const AcDbObjectId& id, AcDbExtents& extents);
    // Returns a point computed from a const text pointer; the text is only read.
    static AcGePoint3d centerPoint(const AcDbText* pText);
    static int ventralLinesNumber(int mode, int count);

    // Entity properties and dimension edits; style queries; outlines of texts.
    static Acad::ErrorStatus changeDbEntityProperty(
        const AcDbObjectId& id, const CString& layerName, int changeLayer, int colorIndex, int changeColor);
    static Acad::ErrorStatus changeDbEntityColor(const AcDbObjectId& id, int colorIndex);
    static Acad::ErrorStatus changeDimensionText(const AcDbObjectId& id, const CString& text);
    static Acad::ErrorStatus changeDimensionTextStyle(const AcDbObjectId& id, const CString& styleName);
    static Acad::ErrorStatus changeDimensionTextPosition(const AcDbObjectId& id, const AcGePoint3d& position);
    // The rotation is an angle, in radians as every angle of the library is; textMove is an int
    // passed with it.
    static Acad::ErrorStatus changeDimensionTextPositionAndRotation(
        const AcDbObjectId& id, const AcGePoint3d& position, double rotation, int textMove);
    static Acad::ErrorStatus changeDimensionTextPositionAndExtLinesStatus(
        const AcDbObjectId& id, const AcGePoint3d& position, int selector);
    static Acad::ErrorStatus changeDimensionArrow(const AcDbObjectId& id, const wchar_t* block1, const wchar_t* block2);
    // Combines the arrow, text-position and extension-line edits of the separate members in one
    // call: two arrow block names, a position, the int selector and the int textMove.
    static Acad::ErrorStatus changeDimensionArrowTextPositionAndExtLinesStatus(const AcDbObjectId& id,
        const wchar_t* block1, const wchar_t* block2, const AcGePoint3d& position, int selector, int textMove);
    static Acad::ErrorStatus changeDimensionExtLinesStatus(const AcDbObjectId& id, int selector);
    static Acad::ErrorStatus changeDimensionExtLinesOffset(const AcDbObjectId& id, int selector, double value);
    // Returns a bare double and no status, so the caller receives only the gap value.
    static double getDimGap(const CString& dimStyleName);
    static double textWHFactor(const AcDbObjectId& textStyleId);
    static int needFixWidth(const AcDbObjectId& textStyleId);
    // The centre and rotation are passed explicitly instead of being read from the text;
    // cornerPoint below takes only the text. Both write corners into the array reference.
    static void acdbTextCornerPoints(
        const AcGePoint3d& center, double rotation, const AcDbText* pText, AcArray<AcGePoint3d>& points);
    static void cornerPoint(const AcDbText* pText, AcArray<AcGePoint3d>& points);
    // Takes a non-const dimension pointer, where the text corner members take a const text.
    static void dimentionTextCornerPoints(AcDbAlignedDimension* pDim, AcArray<AcGePoint3d>& points);

    // Blocks, references and masks: host commands that insert and attach, host modules, the
    // host's folder, and wipeouts over entities and dimension texts.
    static void insertBlock(const CString& name, const AcGePoint3d& point, double xScale, double yScale,
        double zScale, double rotation);
    // Has the same parameter list as insertBlock, with a drawing path in place of a block name:
    // one point, three scale factors and a rotation.
    static void attachDwg(const CString& path, const AcGePoint3d& point, double xScale, double yScale,
        double zScale, double rotation);
    // Returns an int for a module path. arxFileIsLoaded below takes a wide name rather than a
    // CString.
    static int loadArxFile(const CString& path);
    static int arxFileIsLoaded(const wchar_t* name);
    // Writes the folder into the CString reference and returns an int.
    static int autoCADPathName(CString& folder);
    static Acad::ErrorStatus createAcDbRasterImage(AcDbObjectId& id, const AcDbObjectId& entityId);
    // The mask's id comes first, as in createMaskForAcDbText, and the dimension's id is read.
    static Acad::ErrorStatus createMaskForDimentionText(AcDbObjectId& maskId, const AcDbObjectId& dimId);

    // Drawing helpers: one line, arc, circle, polyline, dot, text or point per call with the
    // colour, layer, line weight and linetype given; a temporary cross on the screen. A form
    // with a record appends to that record (open for write, the caller's to close); the others
    // append to the current space. A non-const id argument receives the new entity's id,
    // a const one names a layer.
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectId& newId);
    // This form, the layer-name form and the layer-id form below all take three arguments, told
    // apart only by the third one's type. An int literal picks this form, and a wide string
    // literal picks the name form through CString.
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex);
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layerName);
    // A const id is taken as a layer, but overload resolution prefers the non-const newId form
    // above for any non-const AcDbObjectId variable. A layer id held in a non-const variable
    // therefore reaches that form instead and is overwritten with the new line's id. Pass it as
    // const to reach this one.
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const AcDbObjectId& layerId);
    // Like the layer-id form above with a colour index added, and the line's id written to the
    // non-const reference.
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const AcDbObjectId& layerId,
        int colorIndex, AcDbObjectId& newId);
    static void drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
        const AcDbObjectId& layerId, int colorIndex);
    static void drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
        const AcDbObjectId& layerId, int colorIndex, AcDbObjectId& newId);
    // The order here is colour, then layer name, then line weight and linetype name. The
    // four-argument form in the later drawing section takes the layer name before the colour.
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex,
        const CString& layerName, int lineWeight, const CString& linetypeName);
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex,
        const CString& layerName, int lineWeight, const CString& linetypeName, AcDbObjectId& newId);
    static void drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
        int colorIndex, const CString& layerName, int lineWeight, const CString& linetypeName, AcDbObjectId& newId);
    // Angles are in radians, the library's unit. The record comes first; the form below it,
    // without a record, goes to the current space.
    static void drawArc(AcDbBlockTableRecord* pRecord, const AcGePoint3d& center, double startAngle,
        double endAngle, double radius, int colorIndex, const CString& layerName, int lineWeight,
        const CString& linetypeName);
    static void drawArc(const AcGePoint3d& center, double startAngle, double endAngle, double radius,
        int colorIndex, const CString& layerName, int lineWeight, const CString& linetypeName);
    // The newId reference comes first here, while the drawLine forms put it last.
    static void drawArc(AcDbObjectId& newId, const AcGePoint3d& center, double startAngle, double endAngle,
        double radius, int colorIndex, const CString& layerName, int lineWeight, const CString& linetypeName);
    static void drawArc(AcDbBlockTableRecord* pRecord, AcDbObjectId& newId, const AcGePoint3d& center,
        double startAngle, double endAngle, double radius, int colorIndex, const CString& layerName,
        int lineWeight, const CString& linetypeName);
    // The circle's size is passed as a diameter, while drawArc takes a radius.
    static void drawCircle(
        AcDbObjectId& newId, const AcGePoint3d& center, int colorIndex, const CString& layerName, double diameter);
    static void drawCircle(AcDbBlockTableRecord* pRecord, const AcGePoint3d& center, int colorIndex,
        const CString& layerName, double diameter);
    static void drawCircle(const AcGePoint3d& center, int colorIndex, const CString& layerName, double diameter);
    static void drawCircle(AcDbBlockTableRecord* pRecord, AcDbObjectId& newId, const AcGePoint3d& center,
        int colorIndex, const CString& layerName, double diameter);
    // The points are taken by const reference; the int line weight and the linetype name follow
    // the colour and the layer, as in the drawLine forms.
    static void drawPolyLine(const AcArray<AcGePoint3d>& points, int colorIndex, const CString& layerName,
        int lineWeight, const CString& linetypeName, AcDbObjectId& newId);
    static void drawPolyLine(const AcArray<AcGePoint3d>& points, int colorIndex, const CString& layerName,
        int lineWeight, const CString& linetypeName);
    static void drawPolyLine(AcDbBlockTableRecord* pRecord, const AcArray<AcGePoint3d>& points, int colorIndex,
        const CString& layerName, int lineWeight, const CString& linetypeName, AcDbObjectId& newId);
    // Takes a geometry polyline pointer and a layer id. The other two drawGePolyline forms take a
    // colour index or a layer name in the second position.
    static void drawGePolyline(AcGePolyline2d* pPolyline, const AcDbObjectId& layerId);
    // The base point is 3D although the polyline is 2D; the factor follows the base.
    static void drawGePolylineThenScaleIt(AcDbBlockTableRecord* pRecord, AcGePolyline2d* pPolyline,
        const CString& layerName, const AcGePoint3d& base, double factor);
    static void drawGePolylineThenScaleIt(
        AcGePolyline2d* pPolyline, const CString& layerName, const AcGePoint3d& base, double factor);
    // Two doubles a and b size the donut; the radius forms take a single double instead.
    static void drawDonutAtPoint(AcDbBlockTableRecord* pRecord, const AcGePoint3d& center, int colorIndex,
        const CString& layerName, double a, double b);
    static void drawDonutAtPoint(AcDbBlockTableRecord* pRecord, const AcGePoint2d& center, double radius);
    static void drawDonutAtPoint(AcDbBlockTableRecord* pRecord, const AcGePoint3d& center, double radius);
    // The text's id comes back through newId, which sits second, just after the record. The
    // trailing int alignment is passed as it is.
    static void drawText(AcDbBlockTableRecord* pRecord, AcDbObjectId& newId, const AcGePoint3d& position,
        const CString& text, const CString& styleName, int colorIndex, double height, double widthFactor,
        double rotation, const CString& layerName, int alignment);
    static void drawText(AcDbBlockTableRecord* pRecord, const AcGePoint3d& position, const CString& text,
        const CString& styleName, int colorIndex, double height, double widthFactor, double rotation,
        const CString& layerName, int alignment);
    static void drawText(const AcGePoint3d& position, const CString& text, const CString& styleName,
        int colorIndex, double height, double widthFactor, double rotation, const CString& layerName,
        int alignment);
    static void drawText(AcDbObjectId& newId, const AcGePoint3d& position, const CString& text,
        const CString& styleName, int colorIndex, double height, double widthFactor, double rotation,
        const CString& layerName, int alignment);
    // The int mode is passed with the colour.
    static void drawPoint(const AcGePoint3d& position, int colorIndex, int mode);
    // Two forms, one for 3D and one for 2D geometry curves, told apart by the pointer type alone.
    static void drawStartEndPointsOnGeCurve(const AcGeCurve3d* pCurve, int colorIndex);
    static void drawStartEndPointsOnGeCurve(const AcGeCurve2d* pCurve, int colorIndex);
    // The centre is taken by value; redraw is an int flag passed with the size.
    static void drawCrossUseAcedGrDraw(AcGePoint3d center, double size, int redraw);

    // Transforms: moves, rotations about Z and scalings of points, 2D geometry and entities,
    // and the user coordinate system's matrix. The entity pointer forms close the entity.
    static void doTransformBy(AcGePoint3d& point, const AcGeMatrix3d& mat);
    // Like the entity-pointer form, with the entity named by an id; the int report is passed as it
    // is.
    static void doTransformBy(const AcDbObjectId& id, const AcGeMatrix3d& mat, int report);
    // Moves a 3D point by the offset between two 2D points; the entity forms further down take 3D
    // points.
    static void moveToBasePoint(AcGePoint3d& point, const AcGePoint2d& from, const AcGePoint2d& to);
    static void moveToBasePoint(AcGeEntity2d* pEnt, const AcGePoint2d& from, const AcGePoint2d& to);
    static void moveToBasePoint(AcDbEntity* pEnt, const AcGePoint3d& from, const AcGePoint3d& to);
    static void moveToBasePoint(const AcDbObjectId& id, const AcGePoint3d& from, const AcGePoint3d& to);
    // The angle is in radians, the library's unit; the point is rotated in place about the base.
    static void rotateToAngle(AcGePoint3d& point, const AcGePoint3d& base, double angle);
    static void rotateToAngle(AcGeEntity2d* pEnt, const AcGePoint2d& base, double angle);
    static void rotateToAngle(AcDbEntity* pEnt, const AcGePoint3d& base, double angle);
    static void rotateToAngle(const AcDbObjectId& id, const AcGePoint3d& base, double angle);
    static void scaleToSize(AcGePoint3d& point, double factor, const AcGePoint3d& base);
    // A 2D point scaled about a 3D base. The array form below takes the same mix for a whole
    // array.
    static void scaleToSize(AcGePoint2d& point, double factor, const AcGePoint3d& base);
    static void scaleToSize(AcArray<AcGePoint2d>& points, double factor, const AcGePoint3d& base);
    // The pointer and id forms take an int report as their last argument, as doTransformBy does.
    static void scaleToSize(AcDbEntity* pEnt, double factor, const AcGePoint3d& base, int report);
    static void scaleToSize(const AcDbObjectId& id, double factor, const AcGePoint3d& base, int report);
    // The matrix is written to the reference, and the database argument picks the drawing whose
    // coordinate system is read.
    static void getUcsToWcsMatrix(AcGeMatrix3d& mat, AcDbDatabase* pDb);
    // Takes an entity pointer and a database; nothing is returned.
    static void transformToWcs(AcDbEntity* pEnt, AcDbDatabase* pDb);

    // Array and point helpers: emptying, searching, extremes, sorting, thinning and reversing
    // arrays; midpoints, 2D to 3D points and swaps.
    static void clearArray(AcArray<AcGePoint2d>& points);
    static void clearArray(AcArray<double>& values);
    static AcGePoint3d middlePointAcGePoint3d(const AcGePoint3d& a, const AcGePoint3d& b);
    static AcGePoint2d middlePointAcGePoint2d(const AcGePoint2d& a, const AcGePoint2d& b);
    // The z value sets the third coordinate. The array form below takes no z, so it has none to
    // pass on to its points.
    static AcGePoint3d fromAcGePoint2d(const AcGePoint2d& point, double z);
    static AcArray<AcGePoint3d> fromAcGePoint2dArray(const AcArray<AcGePoint2d>& points);
    static void swapValue(double& a, double& b);
    static void swapValue(int& a, int& b);
    static void swapGePoint2d(AcGePoint2d& a, AcGePoint2d& b);
    // Searches a CStringArray for a CString and returns an int position.
    static int positionInCArray(const CString& text, const CStringArray& texts);
    // The point is taken by value and the array by const reference; the id and int forms follow
    // the same pattern.
    static int positionInAcArray(AcGePoint3d point, const AcArray<AcGePoint3d>& points);
    static int positionInAcArray(AcGePoint2d point, const AcArray<AcGePoint2d>& points);
    static int positionInAcArray(int value, const AcArray<int>& values);
    static int positionInAcArray(AcDbObjectId id, const AcArray<AcDbObjectId>& ids);
    static int isMemberOfAcArray(int value, const AcArray<int>& values, int& index);
    static int isMemberOfAcArray(double value, const AcArray<double>& values, int& index);
    static int isMemberOfAcArray(const AcGePoint3d& point, const AcArray<AcGePoint3d>& points, int& index);
    // The name is spelled "postion". The int minimum flag chooses which extreme is searched for,
    // and the position comes back as an int.
    static int postionOfMinMaxValueInAcArray(const AcArray<double>& values, int minimum);
    static int postionOfMinMaxValueInAcArray(const AcArray<int>& values, int minimum);
    // byX and ascending are both int flags, so at a call site only their order tells them apart.
    static int sortAcArray(AcArray<AcGePoint2d>& points, int byX, int ascending);
    static int sortAcArray(AcArray<AcGePoint3d>& points, int byX, int ascending);
    // Sorts ids with only an ascending flag; the id array is changed in place.
    static int sortAcArray(AcArray<AcDbObjectId>& ids, int ascending);
    static void purgeAcArray(AcArray<int>& values);
    static void purgeAcArray(AcArray<double>& values);
    static void reverseDataInArray(AcArray<double>& values);
    static void reverseDataInArray(AcArray<AcDbObjectId>& ids);

    // Drawing entities and temporary graphics: lines, dots, polylines and texts with the
    // properties named; vectors on the screen only.
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end);
    // Here the layer name comes before the colour index, the opposite of the six- and
    // seven-argument forms, which take the colour first.
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layerName, int colorIndex);
    static void drawLine(const AcGePoint3d& start, const AcGePoint3d& end, const CString& layerName, int colorIndex,
        AcDbObjectId& newId);
    // The form with the same arguments plus newId is declared in the earlier drawing section.
    static void drawLine(
        const AcGePoint3d& start, const AcGePoint3d& end, const AcDbObjectId& layerId, int colorIndex);
    static void drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end);
    // A non-const id variable picks this form, which writes the new id; the layer-id form below is
    // reached only with a const id.
    static void drawLine(
        AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end, AcDbObjectId& newId);
    static void drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
        const CString& layerName);
    static void drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
        const CString& layerName, int colorIndex);
    static void drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
        const CString& layerName, int colorIndex, AcDbObjectId& newId);
    // Reached only with a const AcDbObjectId, since a non-const id variable resolves to the newId
    // form above.
    static void drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
        const AcDbObjectId& layerId);
    // An int literal reaches this colour form, and a wide string literal reaches the layer-name
    // form.
    static void drawLine(
        AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end, int colorIndex);
    static void drawLine(AcDbBlockTableRecord* pRecord, const AcGePoint3d& start, const AcGePoint3d& end,
        int colorIndex, const CString& layerName, int lineWeight, const CString& linetypeName);
    // Two overloads that differ only in whether the centre is 2D or 3D.
    static void drawDonutAtPoint(const AcGePoint2d& center, double radius);
    static void drawDonutAtPoint(const AcGePoint3d& center, double radius);
    static void drawDonutAtPoint(
        const AcGePoint3d& center, int colorIndex, const CString& layerName, double a, double b);
    static void drawDonutAtPoint(AcDbObjectId& newId, const AcGePoint3d& center, int colorIndex,
        const CString& layerName, double a, double b);
    static void drawDonutAtPoint(AcDbBlockTableRecord* pRecord, AcDbObjectId& newId, const AcGePoint3d& center,
        int colorIndex, const CString& layerName, double a, double b);
    static void drawPolyLine(AcDbBlockTableRecord* pRecord, const AcArray<AcGePoint3d>& points, int colorIndex,
        const CString& layerName, int lineWeight, const CString& linetypeName);
    // Three forms on a geometry polyline: colour index, layer name, and the layer-id form declared
    // earlier. An int picks the colour form.
    static void drawGePolyline(AcGePolyline2d* pPolyline, int colorIndex);
    static void drawGePolyline(AcGePolyline2d* pPolyline, const CString& layerName);
    // The int justification is passed as it is; unlike drawText, there is no width factor.
    static void drawMText(const AcGePoint3d& position, const CString& text, const CString& styleName, int colorIndex,
        double height, double rotation, const CString& layerName, int justification);
    // The new id comes first, then the same arguments as the form above.
    static void drawMText(AcDbObjectId& newId, const AcGePoint3d& position, const CString& text,
        const CString& styleName, int colorIndex, double height, double rotation, const CString& layerName,
        int justification);
    // The points are taken by value, and refresh is an int flag.
    static void drawLineUseAcedGrDraw(AcGePoint3d start, AcGePoint3d end, int colorIndex, int refresh);
    // Two forms for 3D and 2D point arrays; closed and red are int flags.
    static void drawPlineUseAcedGrDraw(const AcArray<AcGePoint3d>& points, int closed, int red);
    static void drawPlineUseAcedGrDraw(const AcArray<AcGePoint2d>& points, int closed, int red);

    // String and file helpers: fields of a separated line, blank lines of a text file, files
    // that can be read and the folder of a path.
    static int numberOfStr(CString text, int& count);
    // The text is taken by value and the count is written to the reference; numberOfStr above has
    // the same signature.
    static int calculateNumberOfSubString(CString text, int& count);
    // Returns the piece as a new CString. getSubstrAt, whose name differs only in case, returns an
    // int and writes the token instead.
    static CString getSubStrAt(CString text, int position);
    static CString breakStr(CString text, int position);
    // Reads from an open MFC CStdioFile pointer and writes the line to the reference.
    static void jumpLineSpace(CStdioFile* pFile, CString& line);
    static int isValidFile(const CString& path);
    // Writes the folder part to the reference. getFileName and deleteFilePostfix do the same for
    // the name and the stem.
    static void getFileForwardPath(const CString& path, CString& folder);
    // Curve scanning and tests: vertex lists of polylines, the ends of an arc, kinds of curves
    // and of pairs, the side of a line, distances to a curve's nearer end, copies of curves.
    static Acad::ErrorStatus scanPline(AcDbPolyline* pPolyline, AcArray<AcGePoint3d>& points);
    // Fills three arrays of points, bulges and indexes from one polyline, all passed by non-const
    // reference.
    static Acad::ErrorStatus scanPline(
        AcDbPolyline* pPolyline, AcArray<AcGePoint3d>& points, AcArray<double>& bulges, AcArray<int>& indexes);
    // Outputs come in end-then-start order: the end point before the start point and the end
    // tangent before the start tangent. scanarc takes first and second in that order instead.
    static Acad::ErrorStatus scanarcEx(const AcDbArc* pArc, AcGePoint3d& endPoint, AcGePoint3d& startPoint,
        AcGeVector3d& endTangent, AcGeVector3d& startTangent, double& bulge);
    // The two ids are read, and the int code is written.
    static Acad::ErrorStatus scanLinkElements(const AcDbObjectId& first, const AcDbObjectId& second, int& code);
    // One curve with many points: the distances for all of them are written to the one double
    // array.
    static Acad::ErrorStatus tellLocationOfIntersectPointInDbCurve(
        const AcDbCurve* pCurve, const AcArray<AcGePoint3d>& points, AcArray<double>& distances);
    // Two forms of the side test on a straight line, through two points or through a direction
    // vector. The curve form is in the position-test section.
    static int tellDirection(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& point);
    static int tellDirection(const AcGeVector3d& direction, const AcGePoint3d& point);
    // Returns an int, and the arc's pointer comes back through the reference.
    static int isDBArc(const AcDbObjectId& id, AcDbArc*& pArc);
    static int isMavCurveThenMakeACopy(const AcDbCurve* pSource, AcDbCurve*& pCopy);
    // The layer name is taken by const reference and newId receives the copy's id. The record form
    // below adds a target record first.
    static int isMavCurveThenMakeACopy(const AcDbObjectId& source, AcDbObjectId& newId, const CString& layer);
    static int isMavCurveThenMakeACopy(
        AcDbBlockTableRecord* pRecord, const AcDbObjectId& source, AcDbObjectId& newId, const CString& layer);

    // Polyline and arc scanning: vertex lists (points, bulges, indexes) of the library's curve
    // kinds, chained through several curves; arc ends and tangents; element types.
    static Acad::ErrorStatus scanPlineEx(
        AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges, AcArray<int>& indexes, int& kind);
    // Two int flags, dropChainEnd and dropCurveStart, follow the three output arrays.
    static Acad::ErrorStatus scanPlineConsiderLinkCurves(const AcDbObjectId& id, AcGePoint3dArray& points,
        AcGeDoubleArray& bulges, AcArray<int>& indexes, int dropChainEnd, int dropCurveStart);
    // AcGePoint3dArray and AcGeDoubleArray are the platform's typedefs for AcArray of AcGePoint3d
    // and AcArray of double. This form therefore fills the same kinds of arrays as the
    // four-argument scanPline, without the index array.
    static Acad::ErrorStatus scanPline(AcDbPolyline* pPolyline, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
    // The name differs from the two-argument scanPline, but the signature is the same.
    static Acad::ErrorStatus scanPlineEx(AcDbPolyline* pPolyline, AcArray<AcGePoint3d>& points);
    // Three outputs, points, bulges and indexes, as in the four-argument lightweight-polyline
    // form. The 3D form below has the same shape.
    static Acad::ErrorStatus scan2dPline(
        AcDb2dPolyline* pPolyline, AcGePoint3dArray& points, AcGeDoubleArray& bulges, AcArray<int>& indexes);
    static Acad::ErrorStatus scan3dPline(
        AcDb3dPolyline* pPolyline, AcGePoint3dArray& points, AcGeDoubleArray& bulges, AcArray<int>& indexes);
    // Fills only a point array, for a line.
    static Acad::ErrorStatus scanline(AcDbLine* pLine, AcGePoint3dArray& points);
    // Writes both end points, both tangents, the bulge and an int direction; the arc pointer is
    // non-const.
    static Acad::ErrorStatus scanarc(AcDbArc* pArc, AcGePoint3d& first, AcGePoint3d& second, AcGeVector3d& firstTangent,
        AcGeVector3d& secondTangent, double& bulge, int& direction);
    // refPoint and refDir are inputs taken by const reference, and the seven arguments after them
    // are outputs.
    static Acad::ErrorStatus scanarcEx(const AcDbArc* pArc, const AcGePoint3d& refPoint, const AcGeVector3d& refDir,
        AcGePoint3d& first, AcGePoint3d& second, AcGeVector3d& firstTangent, AcGeVector3d& secondTangent,
        double& bulge, int& direction);
    // The type is written to the int reference; the id is only read.
    static Acad::ErrorStatus scanElementType(const AcDbObjectId& id, int& type);

    // Curve-type tests and curve copies: the library's five curve kinds, unattached or added
    // copies of them, and tests for one host class each.
    static int isMavCurve(const AcDbCurve* pCurve, int& kind);
    // The kind is written to the int reference and the curve comes back through the pointer
    // reference. The one-argument form below returns only the int.
    static int isMavCurve(const AcDbObjectId& id, int& kind, AcDbCurve*& pCurve);
    static int isMavCurve(const AcDbObjectId& id);
    // The copy comes back as a curve pointer, along with the kind.
    static int isMavCurveThenMakeACopy(const AcDbObjectId& id, int& kind, AcDbCurve*& pCopy);
    // A non-const newId selects this form, and the record form below adds a target record.
    static int isMavCurveThenMakeACopy(const AcDbObjectId& id, AcDbObjectId& newId);
    static int isMavCurveThenMakeACopy(AcDbBlockTableRecord* pRecord, const AcDbObjectId& id, AcDbObjectId& newId);
    // Like isDBArc: an int result, with the typed pointer written through the reference.
    // isDBPolyline and isDBSpline follow the same pattern.
    static int isDBLine(const AcDbObjectId& id, AcDbLine*& pLine);
    static int isDBPolyline(const AcDbObjectId& id, AcDbPolyline*& pPolyline);
    static int isDBSpline(const AcDbObjectId& id, AcDbSpline*& pSpline);
    // Returns an int and writes the text to the CString reference.
    static int isText(AcDbObjectId id, CString& text);
    // The area is written to the double reference.
    static int isPolyline(AcDbObjectId id, double& area);

    // Relation of two curves: where they meet, against which ends, and which must be extended.
    static Acad::ErrorStatus tellRelationOfTwoCurves(const AcDbCurve* pCurve1, const AcDbCurve* pCurve2,
        int& relation, AcGePoint3d& point, int& endFlag1, int& endFlag2);
    // The same outputs as the pointer form: a relation code, one point and an end flag for each
    // curve.
    static Acad::ErrorStatus tellRelationOfTwoCurves(const AcDbObjectId& id1, const AcDbObjectId& id2, int& relation,
        AcGePoint3d& point, int& endFlag1, int& endFlag2);
    // This form writes every point to the array instead of a relation code and a single point.
    static Acad::ErrorStatus tellRelationOfTwoCurves(
        const AcDbCurve* pCurve1, const AcDbCurve* pCurve2, AcArray<AcGePoint3d>& points);

    // Curve trimming: cuts at one or two cutting edges that append the kept pieces as new
    // entities (the cut curve is only read), and trims through the host's TRIM command.
    static Acad::ErrorStatus trimBesideEx(AcDbBlockTableRecord* pRecord, const AcDbCurve* pEdge,
        const AcDbCurve* pCurve, int side, AcDbObjectId& newId);
    // The cutting edge is passed before the curve. The new piece's id comes back, and the cut
    // curve is taken by const pointer.
    static Acad::ErrorStatus trimBesideEx(const AcDbCurve* pEdge, const AcDbCurve* pCurve, int side, AcDbObjectId& newId);
    // Like the four-argument form, with a point after side.
    static Acad::ErrorStatus trimBesideEx(
        const AcDbCurve* pEdge, const AcDbCurve* pCurve, int side, const AcGePoint3d& point, AcDbObjectId& newId);
    static Acad::ErrorStatus trimBesideEx(AcDbBlockTableRecord* pRecord, const AcDbCurve* pEdge,
        const AcDbCurve* pCurve, int side, const AcGePoint3d& point, AcDbObjectId& newId);
    // The pick point sits between the edge and the curve, and no side argument is taken.
    static Acad::ErrorStatus trimBesideEx(
        AcDbBlockTableRecord* pRecord, const AcDbCurve* pEdge, const AcGePoint3d& pick, const AcDbCurve* pCurve);
    static Acad::ErrorStatus trimBesideEx(const AcDbCurve* pEdge, const AcGePoint3d& pick, const AcDbCurve* pCurve);
    // One edge against many curves, with the curves passed as an array of ids.
    static Acad::ErrorStatus trimBesideEx(
        AcDbBlockTableRecord* pRecord, const AcDbObjectId& edge, const AcArray<AcDbObjectId>& curves, int side);
    // One curve against many edges. The curve id comes first here, the reverse of the record form
    // that takes one edge and many curves.
    static Acad::ErrorStatus trimBesideEx(const AcDbObjectId& curve, const AcArray<AcDbObjectId>& edges, int side);
    // Has no id out, unlike the form that writes newId.
    static Acad::ErrorStatus trimBesideEx(
        AcDbBlockTableRecord* pRecord, const AcDbCurve* pEdge, const AcDbCurve* pCurve, int side);
    static Acad::ErrorStatus trimBesideEx(const AcDbCurve* pEdge, const AcDbCurve* pCurve, int side);
    static Acad::ErrorStatus trimBesideEx(
        const AcDbObjectId& edge, const AcDbObjectId& curve, int side, AcDbObjectId& newId);
    // The curve first, then the cutting edge (the other id forms take the edge first).
    static Acad::ErrorStatus trimBesideEx(const AcDbObjectId& curve, const AcDbObjectId& edge, int side);
    // The edge comes first, then the curve, side, a point, and the new id.
    static Acad::ErrorStatus trimBesideEx(const AcDbObjectId& edge, const AcDbObjectId& curve, int side,
        const AcGePoint3d& point, AcDbObjectId& newId);
    static Acad::ErrorStatus trimBesideEx(AcDbBlockTableRecord* pRecord, const AcDbObjectId& edge,
        const AcDbObjectId& curve, int side, const AcGePoint3d& point, AcDbObjectId& newId);
    static Acad::ErrorStatus trimBesideEx(AcDbBlockTableRecord* pRecord, const AcDbObjectId& edge,
        const AcDbObjectId& curve, int side, AcDbObjectId& newId);
    static Acad::ErrorStatus trimBesideEx(
        AcDbBlockTableRecord* pRecord, const AcDbObjectId& edge, const AcDbObjectId& curve, int side);
    // A pick form by ids: the edge, the pick point, then the curve.
    static Acad::ErrorStatus trimBesideEx(
        AcDbBlockTableRecord* pRecord, const AcDbObjectId& edge, const AcGePoint3d& pick, const AcDbObjectId& curve);
    static Acad::ErrorStatus trimBesideEx(const AcDbObjectId& edge, const AcGePoint3d& pick, const AcDbObjectId& curve);
    // Two ids come back, id1 and id2. The int mode sits between the inputs and these outputs.
    static Acad::ErrorStatus trimBetweenEx(AcDbBlockTableRecord* pRecord, const AcDbCurve* pEdge1,
        const AcDbCurve* pEdge2, const AcDbCurve* pCurve, int mode, AcDbObjectId& id1, AcDbObjectId& id2);
    static Acad::ErrorStatus trimBetweenEx(const AcDbCurve* pEdge1, const AcDbCurve* pEdge2, const AcDbCurve* pCurve,
        int mode, AcDbObjectId& id1, AcDbObjectId& id2);
    static Acad::ErrorStatus trimBetweenEx(AcDbBlockTableRecord* pRecord, const AcDbObjectId& edge1,
        const AcDbObjectId& edge2, const AcDbObjectId& curve, int mode, AcDbObjectId& id1, AcDbObjectId& id2);
    static Acad::ErrorStatus trimBetweenEx(const AcDbObjectId& edge1, const AcDbObjectId& edge2,
        const AcDbObjectId& curve, int mode, AcDbObjectId& id1, AcDbObjectId& id2);
    // Two points take the place of the two cutting edges.
    static Acad::ErrorStatus trimBetweenEx(AcDbBlockTableRecord* pRecord, const AcGePoint3d& p1,
        const AcGePoint3d& p2, const AcDbCurve* pCurve, int mode, AcDbObjectId& id1, AcDbObjectId& id2);
    static Acad::ErrorStatus trimBetweenEx(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcDbCurve* pCurve,
        int mode, AcDbObjectId& id1, AcDbObjectId& id2);
    static Acad::ErrorStatus trimBetweenEx(AcDbBlockTableRecord* pRecord, const AcGePoint3d& p1,
        const AcGePoint3d& p2, const AcDbObjectId& curve, int mode, AcDbObjectId& id1, AcDbObjectId& id2);
    static Acad::ErrorStatus trimBetweenEx(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcDbObjectId& curve,
        int mode, AcDbObjectId& id1, AcDbObjectId& id2);
    // The pointers are const and their pointees are not, so the values passed in can be changed.
    // The result comes back as an int.
    static int trimInside(long* const edge, long* const object, double* const pick);
    // The objects array is taken by value, so it is copied for each call.
    static Acad::ErrorStatus trimInside(AcDbObjectId edge, AcArray<AcDbObjectId> objects);
    // Two edges, each with its own array of objects, all taken by value.
    static Acad::ErrorStatus trimInsideEx(
        AcDbObjectId edge1, AcArray<AcDbObjectId> objects1, AcDbObjectId edge2, AcArray<AcDbObjectId> objects2);
    // The pick comes first here, then the edge and the objects.
    static Acad::ErrorStatus trimBeside(AcGePoint3d pick, AcDbObjectId edge, AcArray<AcDbObjectId> objects);
    // Raw pointers, in the same const-pointer form as the raw trimInside.
    static int trimBetween(long* const edges, long* const object, double* const pick);
    // The three ids are taken by value and nothing is returned. The forms below take an array of
    // objects, or add a pick point.
    static void trimBetween(AcDbObjectId edge1, AcDbObjectId edge2, AcDbObjectId curve);
    static void trimBetween(AcDbObjectId edge1, AcDbObjectId edge2, AcArray<AcDbObjectId> objects);
    static void trimBetween(AcDbObjectId edge1, AcDbObjectId edge2, AcDbObjectId curve, const AcGePoint3d& pick);

    // Curve offsetting: polylines offset vertex by vertex on a side chosen by a side point (the
    // all-lines members toward it, offsetPolylineCommon away from it), curves offset by the
    // platform with their pieces joined, offsets of straight lines.
    static Acad::ErrorStatus offsetPolylineOnlyLines(
        const AcDbPolyline* pSource, double distance, const AcGePoint3d& sidePoint, AcDbPolyline*& pOffset);
    // Takes and gives a general entity; the id form of the same name gives either a polyline or an
    // entity.
    static Acad::ErrorStatus offsetPolyline(
        const AcDbEntity* pSource, double distance, const AcGePoint3d& sidePoint, AcDbEntity*& pOffset);
    // The id is a non-const reference, so the call can change the caller's id. The int special is
    // written as well.
    static Acad::ErrorStatus offsetCurveAuto(AcDbObjectId& id, double distance, AcDbEntity*& pOffset, int& special);
    // The source and offset curves are non-const pointers; the point is passed with them and an
    // int comes back.
    static int isValidOffsetCurve(AcDbCurve* pSource, AcDbCurve* pOffset, const AcGePoint3d& point);
    static Acad::ErrorStatus offsetPolylineCommon(
        const AcDbPolyline* pSource, double distance, const AcGePoint3d& sidePoint, AcDbPolyline*& pOffset);
    // The id form of offsetPolylineCommon; the result is a polyline pointer.
    static Acad::ErrorStatus offsetPolylineCommon(
        const AcDbObjectId& id, double distance, const AcGePoint3d& sidePoint, AcDbPolyline*& pOffset);
    static Acad::ErrorStatus offsetPolylineOnlyLines(
        const AcDbObjectId& id, double distance, const AcGePoint3d& sidePoint, AcDbPolyline*& pOffset);
    // Same arguments as offsetPolylineCommon and offsetPolylineOnlyLines.
    static Acad::ErrorStatus offsetPolylineEx(
        const AcDbPolyline* pSource, double distance, const AcGePoint3d& sidePoint, AcDbPolyline*& pOffset);
    // Two forms that differ only in the type of the out-pointer. A reference to a pointer binds
    // only to its exact type, so an AcDbPolyline variable picks this form and an AcDbEntity
    // variable picks the next.
    static Acad::ErrorStatus offsetPolyline(
        const AcDbObjectId& id, double distance, const AcGePoint3d& sidePoint, AcDbPolyline*& pOffset);
    static Acad::ErrorStatus offsetPolyline(
        const AcDbObjectId& id, double distance, const AcGePoint3d& sidePoint, AcDbEntity*& pOffset);
    // The source entity is a non-const pointer, and the side point chooses the side; the
    // three-argument forms below take no side point.
    static Acad::ErrorStatus offsetCurve(
        AcDbEntity* pSource, double distance, const AcGePoint3d& sidePoint, AcDbEntity*& pOffset);
    static Acad::ErrorStatus offsetCurve(
        const AcDbObjectId& id, double distance, const AcGePoint3d& sidePoint, AcDbEntity*& pOffset);
    // Has no side point argument; offsetCurveEx below has the same signature.
    static Acad::ErrorStatus offsetCurve(AcDbEntity* pSource, double distance, AcDbEntity*& pOffset);
    static Acad::ErrorStatus offsetCurveEx(AcDbEntity* pSource, double distance, AcDbEntity*& pOffset);
    // The two end points of the offset line come back. The form below appends a line and gives its
    // id.
    static Acad::ErrorStatus getOffsetLineBaseOnLine(
        const AcDbObjectId& id, double distance, AcGePoint3d& first, AcGePoint3d& second);
    static Acad::ErrorStatus getOffsetLineBaseOnLine(const AcDbObjectId& id, double distance, AcDbObjectId& newId);

    // Merging, reversing and linking curves: one polyline from several curves, reversed
    // polylines, a first curve made to meet a second, a two-vertex polyline as a line.
    static Acad::ErrorStatus mergePline(
        const AcArray<AcDbObjectId>& ids, const AcDbObjectId& layer, AcDbEntity*& pPolyline);
    // The ids are taken by value, while the pointer-out form above takes them by const reference.
    static Acad::ErrorStatus mergePline(AcArray<AcDbObjectId> ids, const AcDbObjectId& layer, AcDbObjectId& newId);
    static Acad::ErrorStatus reverseDbPolyline(const AcDbObjectId& id);
    // Two forms of reverseDbPolylineOnlyArc: by id, or by an open polyline.
    static Acad::ErrorStatus reverseDbPolylineOnlyArc(const AcDbObjectId& id);
    static Acad::ErrorStatus reverseDbPolylineOnlyArc(AcDbPolyline* pPolyline);
    // The first curve is named by id and the second by pointer. The new id comes back, with side
    // passed last.
    static Acad::ErrorStatus linkTwoCurvesAtIntersectPoint(
        const AcDbObjectId& first, const AcDbCurve* pSecond, AcDbObjectId& newId, int side);
    // The id is a non-const reference, so the caller's id can change.
    static Acad::ErrorStatus plineToLine(AcDbObjectId& id);

    // Curve linking and end-point editing: a first curve extended to, or cut back at, a second;
    // one end extended to a point; end points moved; linetype generation of a polyline.
    static Acad::ErrorStatus linkTwoCurvesAtIntersectPoint(AcDbCurve* pFirst, AcDbCurve* pSecond, int side);
    // The record form adds a target record first; the curves are non-const pointers.
    static Acad::ErrorStatus linkTwoCurvesAtIntersectPoint(
        AcDbBlockTableRecord* pRecord, AcDbCurve* pFirst, AcDbCurve* pSecond, int side);
    // Both curves are named by id, and the result goes to newId.
    static Acad::ErrorStatus linkTwoCurvesAtIntersectPoint(
        const AcDbObjectId& first, const AcDbObjectId& second, AcDbObjectId& newId, int side);
    static Acad::ErrorStatus linkTwoCurvesAtIntersectPoint(AcDbBlockTableRecord* pRecord, const AcDbObjectId& first,
        const AcDbObjectId& second, AcDbObjectId& newId, int side);
    static Acad::ErrorStatus linkTwoCurvesAtIntersectPoint(AcDbBlockTableRecord* pRecord, const AcDbObjectId& first,
        const AcDbCurve* pSecond, AcDbObjectId& newId, int side);
    // The int extendStart is passed with the point.
    static Acad::ErrorStatus extendCurveToPoint(AcDbCurve* pCurve, int extendStart, const AcGePoint3d& point);
    // The new start and end points are passed by const reference.
    static Acad::ErrorStatus resetStartEndPoint(const AcDbObjectId& id, const AcGePoint3d& start, const AcGePoint3d& end);
    // The int plinegen is passed with the id.
    static Acad::ErrorStatus changePlinegen(const AcDbObjectId& id, int plinegen);

    // Dividing, merging and reversing curves: a curve replaced by a polyline through equally
    // spaced points, chains of curves as one polyline, lines and polylines turned around.
    static Acad::ErrorStatus partDbCurve(AcDbObjectId& id, int n);
    // Takes an open curve and an int per unit; the id form takes a count n.
    static Acad::ErrorStatus partDbCurve(AcDbCurve* pCurve, int piecesPerUnit);
    // The record comes last here, while most of the other record forms put it first.
    static Acad::ErrorStatus mergePline(
        AcArray<AcDbObjectId> ids, const AcDbObjectId& layer, AcDbObjectId& newId, AcDbBlockTableRecord* pRecord);
    // Takes the same arguments as the id-out mergePline above.
    static Acad::ErrorStatus mergePlineEx(AcArray<AcDbObjectId> ids, const AcDbObjectId& layer, AcDbObjectId& newId);
    // Two forms each for reversing a line or a polyline: by open pointer or by id. reverseDbCurve
    // takes only an id.
    static Acad::ErrorStatus reverseDbLine(AcDbLine* pLine);
    static Acad::ErrorStatus reverseDbLine(const AcDbObjectId& id);
    static Acad::ErrorStatus reverseDbPolyline(AcDbPolyline* pPolyline);
    static Acad::ErrorStatus reverseDbCurve(const AcDbObjectId& id);

    // Division polylines between curves: the k-th division points of every cross line over the
    // band between two curves joined into one polyline each.
    static Acad::ErrorStatus drawBisectrixBetweenCurves(const AcDbObjectId& first, const AcDbObjectId& second,
        const AcDbObjectId& base, const AcDbObjectId& layer, int n, double distance, AcArray<AcDbObjectId>& ids);
    // The record form adds a target record first; otherwise it takes the same arguments as the
    // form above.
    static Acad::ErrorStatus drawBisectrixBetweenCurves(AcDbBlockTableRecord* pRecord, const AcDbObjectId& first,
        const AcDbObjectId& second, const AcDbObjectId& base, const AcDbObjectId& layer, int n, double distance,
        AcArray<AcDbObjectId>& ids);
    // The Ex forms take no layer id, and add an int reverse flag after the id array.
    static Acad::ErrorStatus drawBisectrixBetweenCurvesEx(const AcDbObjectId& first, const AcDbObjectId& second,
        const AcDbObjectId& base, int n, double distance, AcArray<AcDbObjectId>& ids, int reverse);
    static Acad::ErrorStatus drawBisectrixBetweenCurvesEx(AcDbBlockTableRecord* pRecord, const AcDbObjectId& first,
        const AcDbObjectId& second, const AcDbObjectId& base, int n, double distance, AcArray<AcDbObjectId>& ids,
        int reverse);
    // A guide id and an angle, in radians as all the library's angles are, take the place of the
    // base id.
    static Acad::ErrorStatus drawBisectrixBetweenCurvesBaseOnAngle(const AcDbObjectId& first,
        const AcDbObjectId& second, const AcDbObjectId& guide, double angle, const AcDbObjectId& layer, int n,
        double distance, AcArray<AcDbObjectId>& ids);
    // The record form of the angle-based member, with the record first.
    static Acad::ErrorStatus drawBisectrixBetweenCurvesBaseOnAngle(AcDbBlockTableRecord* pRecord,
        const AcDbObjectId& first, const AcDbObjectId& second, const AcDbObjectId& guide, double angle,
        const AcDbObjectId& layer, int n, double distance, AcArray<AcDbObjectId>& ids);
};
