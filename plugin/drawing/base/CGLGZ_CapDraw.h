// What the two reinforcement drawings share: their members, the checks of their entries that
// read the same, the text settings, the scale rule, the sheets and their title blocks. Each
// class gives its differing defaults in a small table and keeps its own entry and view order.
// Its sources are split by topic in this folder, but for the settling of items on the sheets and
// the label pass, whose sources stand with the sheets' helpers in ../sheets.
#pragma once

#include "AcDbExtents.h"
#include "AcDbHandle.h"
#include "AcDbObjectId.h"
#include "AcGeDoubleArray.h"
#include "AcGeIntArray.h"
#include "AcGeMatrix3d.h"
#include "AcGePoint2dArray.h"
#include "AcGePoint3d.h"
#include "AcGePoint3dArray.h"
#include "CArray.h"
#include "CBent_BasicGeometry.h"
#include "CHLGZ_HlBarStruct.h"
#include "CHLGZ_MatTotal.h"
#include "CHLGZ_PierInfo.h"
#include "CHLGZ_PierSteelLayer.h"
#include "CHLGZ_SteelCode.h"
#include "CString.h"
#include "CTov_BaseDraw.h"
#include "CTov_FileMj.h"
#include "DrawnItems.h"
#include "SheetSpace.h"
#include "LineInfo.h"
#include "MarkPieces.h"

#include <optional>
#include <set>
#include <utility>
#include <tuple>
#include <functional>
#include <vector>

// The defaults in which the two drawings differ.
struct CapDrawDefaults {
    double weldLength;
    int supportCode;
    // 1: a strengthening distance measured from the left end (form 2) becomes one measured
    // from the bar end (form 1); 0: it is taken as measured from the column (form 0).
    int convertMeasuredDistance;
    // 1: coded X values of the upper bent-up bars are resolved at the anchorage limits and
    // every X value is checked before drawing; 0: the bars are drawn as given.
    int resolveCodedX;
    // The step, a character of a boxed title's second text, of its anchor after the underlines.
    double secondTextStep;
};

class CGLGZ_CapDraw : public CTov_BaseDraw {
public:
    static constexpr int kSectionView = 8;
    static constexpr int kMainView = 10;
    static constexpr double kSheetWidth = 420.0;
    static constexpr double kSheetHeight = 277.0;
    static constexpr double kSheetPitch = 350.0;

    explicit CGLGZ_CapDraw(const CapDrawDefaults& defaults);
    ~CGLGZ_CapDraw() override = default;

    // Text settings, layer "03-预筋" not plotted.
    void PrepareDrawing();
    int HidePrestressingLayer();
    void SetDimStyleArrows();
    // The user scale when non-zero, else the first standard scale above length / 285.
    void SetScale(double userScale);
    // The first of the standard scales above n; the largest when none is.
    static double StandardScaleAbove(double n);
    // A scale at which the plan with its dimensions is wider than a sheet's views gives way to
    // the next standard scale at which it fits; the dimension style of that scale is made, and
    // the change is reported. Run before the text settings, once the half drawing is decided.
    void FitScaleToSheet();
    // The origin of a new sheet, appended to the sheet origins.
    AcGePoint3d NextViewOrigin();

    // The design's support block, whose first integer is its support mode.
    void TakeSupportBlock();
    // Titles, title blocks and notes of every sheet, then the masks of a complete drawing.
    void FinishSheets(int drawAll);
    // One drawn item a bar detail, with the details joined to it.
    void AddDetailItems();
    // The refusals that both entries make; each shows its own box and gives 0.
    int DecideAbutment();
    int CheckSupports();
    // Bend allowance of the skeleton bars, whole millimetres.
    double SkeletonBendAllowance() const;
    // The weld length: the run's when above 1, else 10 (single-sided weld) or 5 outer diameters.
    double WeldLengthFor(double outerDiameter) const;
    // The title block of every sheet with its texts, the sheet count in each.
    void DrawTitleBlocks();
    // The notes of the sheets from the given one (from 0) on; the entities drawn.
    AcDbObjectIdArray DrawNotesFrom(int first);
    // The sheet's area inside its frame's inner border and its title table, from its origin.
    static SheetSpace::Box SheetArea(const AcGePoint3d& sheet);
    static SheetSpace::Box TitleTable(const AcGePoint3d& sheet);
    // The extents of the entities; false when none has any.
    static bool ExtentsOf(const AcDbObjectIdArray& ids, SheetSpace::Box& box);
    static void MoveIds(const AcDbObjectIdArray& ids, const AcGeVector3d& shift);
    static void EraseIds(const AcDbObjectIdArray& ids);
    // Sheets whose items fit together into the room left on the sheet before are merged into it.
    void MergeSparseSheets();
    // An item as the sheet merge finds it: its ids, box and sheet, whether it is a sheet's notes,
    // and the shift that takes it onto the sheet before.
    struct Placed {
        AcDbObjectIdArray ids;
        SheetSpace::Box box;
        int sheet;
        bool notes;
        AcGeVector3d shift;
    };
    // The shifts that set sheet k's items (not its notes) into the free room of the sheet before
    // it; false when they do not fit there.
    static bool ShiftsOntoSheetBefore(const SheetSpace& space, int k, std::vector<Placed>& placed);
    static bool NotesGoUp(SheetSpace& space, int k, const std::vector<Placed>& placed);
    // Every item (view, column section, table, detail) inside its sheet's inner border, clear of
    // the title table, the notes and the other items. The items that fit keep their places,
    // or drop down their columns to the first place where they fit; the others take, in the
    // order they were drawn, the next free places after one another (along the row, the rows
    // under it, the later sheets, a new sheet). Last, each sheet's bar details read in the order
    // of their marks, a clear gap apart, where they keep to their sheet so or the last ones go
    // on before the next sheet's.
    void SettleItems();
    // An item to set on the sheets: its entities and their extents.
    struct Loose {
        AcDbObjectIdArray ids;
        SheetSpace::Box box;
        CString name;
    };
    // The elevation and the items under it across its width on its sheet (from the highest
    // down), and the other items of that sheet with its title table.
    struct ElevationColumn {
        int sheet = 0;
        std::vector<Loose> items;
        std::vector<Loose> others;
    };
    ElevationColumn ColumnUnderTheElevation(const std::vector<DrawnItems::Item>& items) const;
    // How far the column may drop together, clear of the sheet's bottom and the other items.
    double DropRoom(const ElevationColumn& column) const;
    double RoomUnderTheElevation(const std::vector<DrawnItems::Item>& items) const;
    std::optional<double> ElevationTop() const;
    // Where the label pass raised the elevation's top past the sheet's margin (its rows over the
    // cap making room for a height), the elevation's column drops as far, as the room under it
    // allows.
    void KeepElevationUnderTheMargin(std::optional<double> topBefore);
    // The items that fit where their steps put them take their places; the others are returned.
    std::vector<Loose> KeepItemsInPlace(SheetSpace& space, const std::vector<Loose>& items);
    void PlaceMovedItems(SheetSpace& space, const std::vector<Loose>& movers);
    // The sheets with their title tables taken, and the items on them; the notes are taken and
    // not returned.
    SheetSpace SheetsWithTitleTables() const;
    std::vector<Loose> CollectItems(SheetSpace& space) const;
    // A new sheet with its notes for an item that finds no room; its index.
    int OpenSettlingSheet(SheetSpace& space);
    // The room in which an item looks for its free place: for a table, the column sections'
    // boxes taken wide, so that it keeps clear of their texts; for a section, the tables'.
    SheetSpace RoomFor(const Loose& item, const SheetSpace& space) const;
    // A series (the column sections, the skeleton details) that goes on to a later sheet takes
    // the free room after its last one on the sheet where it starts, one after another.
    void SeriesOntoSheetsBefore();
    // The shifts that set the items of a series on sheet s one after another from the top left
    // of the first of them, with the one going on from a later sheet last; none where one
    // leaves the sheet. The others stand as they are.
    std::optional<std::vector<AcGeVector3d>> SeriesCloseUp(
        SheetSpace space, const std::vector<Loose>& items, const std::vector<size_t>& series, int s) const;
    // The first item (in reading order) of a series standing on a later sheet than the one
    // before it, with that one's box; none that found no room before (staying).
    static std::optional<std::pair<size_t, SheetSpace::Box>> SeriesGoingOn(
        const SheetSpace& space, const std::vector<Loose>& items, const std::set<CString>& staying);
    // Where a sheet after the first is left mostly empty while later sheets hold items, or holds
    // a bar detail of a higher mark than one on a later sheet, the items of the later sheets
    // flow into its free room one after another, the bar details in the order of their marks;
    // so does a quantity table standing before the sheet of bar details it lists; the sheets
    // left with only their notes go.
    void BalanceSheets();
    // The series standing on sheet k set one after another from where the first of each stands,
    // in the room the other items leave; the items' boxes follow and the shifts are returned.
    std::vector<std::pair<AcDbObjectIdArray, AcGeVector3d>> SeriesClosedUpOnSheet(
        const SheetSpace& bare, std::vector<Loose>& staying, int k) const;
    // A last sheet whose items all find room on the sheets before it gives them up and goes.
    void EmptyLastSheet();
    // The first mostly empty sheet after the first, while a later sheet holds items (or, for the
    // second sheet, the first holds bar details); the second sheet also when the bar details
    // stand on the first and on later ones; a sheet whose details read after a later sheet's;
    // the quantity table's sheet when bar details stand after it; -1 when there is none.
    int MostlyEmptySheet(const SheetSpace& space, const std::vector<Loose>& items) const;
    // The items other than bar details in reading order (sheet by sheet, top down, left to
    // right), then the bar details in the order of their marks.
    static void OrderForReading(const SheetSpace& space, std::vector<Loose>& items);
    // Where a flow of items ends: its last sheet and the area its items take there.
    struct FlowEnd {
        int sheet;
        double area;
        bool operator<(const FlowEnd& other) const { return std::tie(sheet, area) < std::tie(other.sheet, other.area); }
    };
    // The items set one after another from the given sheet on, after the box given; with move
    // clear only where they would end.
    FlowEnd FlowItems(SheetSpace space, const std::vector<Loose>& movers, int k, std::optional<SheetSpace::Box> previous,
        bool move, bool kinds);
    // The kind of a bar detail (its bars' diameter) from its item's name; -1 for other items.
    int DetailKind(const CString& name) const;
    // A box of no size at the top left of sheet k.
    SheetSpace::Box SheetStart(int k) const;
    void DropSheetsWithoutItems();
    // The clear gap a run of details keeps between two of them. Two details closer than this read
    // as one picture: two collinear bars 2.5 apart read as one bar (a half square cap's details 3
    // and 4), a bent bar's end 2.5 from the next detail's start as one bent bar (its 10 and 11).
    static constexpr double kDetailGap = 5.0;
    // Two details' bars ending nearer to one another than two callout circles' width read as one
    // bar, end to end on one line (a half l-section's straight bars 3 and 4, 5 apart).
    static constexpr double kBarEndsApart = 10.0;
    // Two slanted legs whose tips face each other at one level read as one bent bar, the eye
    // closing the gap into the bend they would make, until the tips stand twice that apart: a
    // gap as wide as a callout with its count (a half l-section's 10 and 11 read as a "Λ" with
    // their upper tips 10 apart).
    static constexpr double kFacingTipsApart = 2.0 * kBarEndsApart;
    // The detail with its box as its entities stand, reaching the room given past each end of
    // its open bar lines, left and right of it (the tip room on the side a slanted leg longer than
    // the ends' distance runs out to), and the room given over and under it.
    static Loose WithRoomPastBarEnds(const Loose& detail, double room, double tipRoom, double overAndUnder);
    // The bar details of each sheet set again on it in the order of their marks, a clear gap
    // apart and from the tables, where they all keep to their sheet so; else its last ones go on
    // before the next sheet's own, where that takes no further sheet.
    void SetDetailsInMarkOrder();
    // The bar details of each sheet in the order of their marks, whether the sheet holds what its
    // details drew beside their bars, the sheet of the quantity table (-1 for none) and the
    // highest mark.
    struct DetailSheets {
        std::vector<std::vector<Loose>> details;
        std::vector<bool> leftovers;
        int tableSheet;
        std::optional<std::pair<long, bool>> lastMark;
    };
    // A detail that stands on an earlier sheet than a lower mark joins the run of the last sheet
    // holding one.
    static void JoinLowerMarks(DetailSheets& sheets);
    // A bar detail's entities and the shift that sets it in its place.
    using DetailShift = std::pair<AcDbObjectIdArray, AcGeVector3d>;
    // The shifts of the details carried over onto sheet s and of those of the sheets from s on:
    // each sheet's run in mark order, its last details going on to the next sheet where the
    // sheet cannot hold them all. None where the details carried over find no room; the carries
    // found so refused are kept.
    std::optional<std::vector<DetailShift>> DetailRunFrom(SheetSpace space, const DetailSheets& sheets, int s,
        const std::vector<Loose>& carried, std::set<CString>& refused) const;
    std::optional<std::vector<DetailShift>> DetailRunOnSheet(SheetSpace space, const DetailSheets& sheets, int s,
        const std::vector<Loose>& carried, std::set<CString>& refused) const;
    // The first n details of the run set on sheet s by the shifts given, each moved along its row
    // where its bars' ends stand too near those of the detail beside it and the sheet has room,
    // or, where the row has too little, stepped a little out of it (not on a sheet that keeps the
    // details left from earlier sheets where they stood), the rest carried on from sheet s + 1.
    std::optional<std::vector<DetailShift>> DetailsSetHere(SheetSpace space, const DetailSheets& sheets, int s,
        const std::vector<Loose>& run, size_t n, const std::vector<AcGeVector3d>& shifts, std::set<CString>& refused) const;
    // The shifts of a run that keeps sheet s with the details that joined it from an earlier sheet
    // set in the free room after the others (given their shifts, the gap given apart); a joined
    // detail that finds none stays where it stood, or where something now stands there, takes
    // the next free place from its own sheet on.
    std::vector<AcGeVector3d> JoinedSetAfter(SheetSpace space, const std::vector<Loose>& run, int s,
        std::vector<AcGeVector3d> shifts, double gap) const;
    // The shifts that set details (in mark order) on sheet s from the top left of the box given,
    // the gap given apart; none where they do not fit. With stepDown set, a detail takes first
    // the place beside the one it follows, stepped down in that one's row, and the flow from the
    // sheet's left side starts further in from the frame's line (3.5 from it, not 1.5).
    std::optional<std::vector<AcGeVector3d>> DetailShiftsOnSheet(const SheetSpace& space,
        const std::vector<Loose>& details, int s, const SheetSpace::Box& first, double gap, bool stepDown) const;
    // The details set one after another from the start box on sheet s, the gap given apart; with
    // kinds set a new diameter may take any free room of the sheet, from the sheet's top with
    // fromTop set; with stepDown set, a detail first beside the one it follows, stepped down in
    // that one's row, and a kind opened from the sheet's top a detail's gap in from the frame's
    // line. None where one leaves it.
    std::optional<std::vector<AcGeVector3d>> FlowDetailsOnSheet(SheetSpace space, const std::vector<Loose>& details,
        int s, const SheetSpace::Box& start, double gap, bool kinds, bool fromTop, bool stepDown) const;
    // The details set each at the first free place from the sheet's top where it reads after
    // every detail set before it (not over one, nor left of one whose top is no lower), the gap
    // given apart (with stepDown set, first beside the one of its kind before it, stepped down in
    // that one's row, and looked for from a detail's gap in from the frame's line); none where
    // one leaves sheet s.
    std::optional<std::vector<AcGeVector3d>> FillDetailsOnSheet(
        SheetSpace space, const std::vector<Loose>& details, int s, double gap, bool stepDown) const;
    // Where the size table stands beside the quantity table: as the quantity table draws it (its
    // middle 144 right of the quantity table's), closed up to it on its right, or closed up on
    // its left.
    enum class TableSide { Drawn, ClosedUp, Left };
    // The size table, set apart from the quantity table, comes back beside it into free room
    // right of it, or else left of it.
    void SizeTableBesideQuantityTable();
    // The quantity table back at its drawn place and the size table beside it, the details
    // set round them in the order of their marks; where that crowds the details more, the
    // tables stay where the settling put them and the details are set round them there.
    void TablesAtTheirPlacesWithDetailsRound(bool tableOnASheet);
    // The details standing on a table, the pairs of details of a sheet out of mark order, and
    // the pairs of details of a sheet nearer than the clear gap a run keeps.
    std::tuple<int, int, int> CrowdedDetails() const;
    // Every item moved back to where it stood (the items as collected then, each found by its
    // entities).
    void ItemsBack(const std::vector<Loose>& before);
    // Whether the quantity table was drawn on a sheet; not where it was drawn off the sheets
    // (beside the last one) or not at all.
    bool QuantityTableDrawnOnASheet() const;
    // In the whole views' layout the quantity table drawn on a sheet, now on the last sheet, goes
    // back to the place the layout draws it at on a sheet, where only that sheet's details (set
    // round it after) stand in the way.
    void QuantityTableAtItsPlace(bool drawnOnASheet);
    // Where the quantity table stands at its sheet's right side, the size table goes on its left
    // before that sheet's details are set round them.
    void SizeTableLeftOfQuantityTable();
    // The shift that sets the size table beside the quantity table on the side given, title
    // level with title (one of no ids where either table is missing or the size table stands
    // beside it already); none where no free room there holds it. Over details, the details of
    // the quantity table's sheet do not count as taking room.
    std::optional<DetailShift> TablesSideBySide(TableSide side, bool overDetails) const;
    // The size table's box beside the quantity table's on the side given, level with it.
    static SheetSpace::Box SizeTableBeside(const SheetSpace::Box& quantity, const SheetSpace::Box& size, TableSide side);
    static bool IsNotes(const CString& name);
    static bool IsQuantityTable(const CString& name);
    static bool IsSizeTable(const CString& name);
    // The quantity table or the size table of the skeleton details.
    static bool IsTable(const CString& name);
    // The table among the items that the given test names (the quantity table, the size table);
    // none where the items hold none.
    static const Loose* TableAmong(const std::vector<Loose>& items, bool (*isTable)(const CString&));
    // Whether a bar detail's mark comes before another's.
    static bool MarkBefore(const Loose& a, const Loose& b);
    // A bar detail's mark (number, primed) from its item's name; none for any other item.
    static std::optional<std::pair<long, bool>> DetailMarkOf(const CString& name);
    // The series an item's name places it in; empty for an item alone.
    static CString SeriesOf(const CString& name);
    void WriteTitleBlockTexts(const AcGePoint3d& sheet);
    // A wipeout mask behind every collected label, the last first.
    void MaskCollectedTexts();
    // A label that moves as one along its leader, the leader's end following: a callout's
    // shelf, texts, circle and number.
    struct LabelGroup {
        AcDbObjectIdArray ids;
        AcDbObjectId leader;
        // The line a name written down it stays along; none for a callout.
        AcDbObjectId line;
    };
    // Whether a dimension's text may move by the vector: it comes near no line it kept off.
    using TextMoveCheck = std::function<bool(AcDbObjectId, const AcGeVector3d&)>;
    // The texts of each chain of dimensions among the ids that is its own mirror image placed
    // as mirror images of one another about its middle, where every move passes the check.
    static void MirrorSymmetricChains(const AcDbObjectIdArray& ids, const TextMoveCheck& clear);
    std::vector<LabelGroup> m_labelGroups;
    // The texts written into the cells of a grid (a column section's arrangement), which keep
    // their cells.
    AcDbObjectIdArray m_idsCellTexts;
    // Every text that covers one written before it moved the least distance along its own line
    // that clears it, a callout along its leader; titles and table cells stay. Within items, a
    // label makes way only for its own item's texts and lines (the items are not yet apart).
    void SpreadLabels(int withinItems);
    // The first sheet of a layout, with the view zoomed to it.
    AcGePoint3d OpenSheet();

    AcGePoint3d& SectionViewOrigin() { return m_ptViewOrigins[kSectionView]; }
    AcGePoint3d& MainViewOrigin() { return m_ptViewOrigins[kMainView]; }

    // Sheet numerals: 一 .. 十九, 二十, 二十一 .. 一百一十 ...
    static CString SheetNumeral(int n);
    // A bar length in metres as the table and the callouts write it: whole centimetres, half up.
    static double WholeCentimetres(double metres);
    // The title block's skew angle of ends at these angles (degrees).
    static CString SkewAngleText(double leftAngle, double rightAngle);
    // The name of a drawn item: its kind and number (a column section's, a sheet's).
    static CString ItemName(const wchar_t* kind, int number);
    int SheetIndexAt(const AcGePoint3d& point) const;

    // Geometry and entity helpers.
    static AcGePoint3d PointAlongLine(const AcGePoint3d& a, const AcGePoint3d& b, double d);
    static AcGePoint3d PointAlongRotatedLine(const AcGePoint3d& a, const AcGePoint3d& b, double d, double angle);
    static AcGePoint3d IntersectLines(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1,
        const AcGePoint3d& b2, int extendFirst, int extendSecond, int* found = nullptr);
    static AcGePoint3d FindExtremePoint(const AcGePoint3dArray& points, int byX, int largest);
    static void ClipPolylineAtX(AcDbObjectId polylineId, double x);
    static AcDbObjectId CopyEntityToModelSpace(AcDbObjectId entityId, AcDbExtents* extents = nullptr);
    static int MoveEntities(CHLGZ_SteelCode& record, const AcGePoint3d& from, const AcGePoint3d& to);
    static void CopyIdList(CHLGZ_SteelCode& target, const CHLGZ_SteelCode& source);
    static int AppendId(AcDbObjectIdArray& ids, AcDbObjectId id);
    static int ReadPolylineVertices(AcGePoint3dArray& points, AcDbObjectId polylineId);
    static int ReadPolylineVertexList(AcDbObjectId polylineId, AcGePoint3dArray& points);
    static double SumSpanDifferences(const AcGeDoubleArray& matrix, const AcGeDoubleArray& reference, int row);

    // Pre-drawing checks and corrections.
    int NormalizeSupports();
    // 1 continue; 0 refused after a box: more than nine section codes, or a code naming no
    // support and no span.
    int CheckSectionPositions();
    void ReportStrengtheningBars();
    void CheckSideBarSpacing();
    int CollectColumnTexts(CStringArray& texts, int part);
    // One flag a bar column of the main face: 1 where some bar of the face lies in it (a
    // skeleton's column).
    AcGeIntArray OccupiedColumns();
    int ClipViewAtMiddle(CHLGZ_FaceInfo& face, const CArray<LineInfo, const LineInfo&>& lines);
    int m_bConvertMeasuredDistance;
    // Bar numbering and bar lookup.
    int NumberBarsAndCheck();
    CHLGZ_BASSteel* FindBarByNumber(int number);
    // The longitudinal bar records of a face in the order they are numbered; stirrups are not.
    static std::vector<CHLGZ_BASSteel*> BarsInNumberingOrder(CHLGZ_FaceInfo& face);
    int m_bResolveCodedX;

    // Blocks and block inserts.
    AcDbObjectId GetWeldBlock(double a, double h, int type);
    static AcDbObjectId GetLeaderArrowBlock();
    static AcDbObjectId GetDimArrowBlock();
    void InsertMirroredBlock(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& q, double x, int type);
    static void InsertMarkBlock(
        const AcGePoint3d& position, double scale, double angle, AcDbObjectId blockId, const int* mirror = nullptr);
    // Sheets and view layout.
    // The measures of the views that a layout places, in drawing units.
    struct LayoutSizes {
        double planWidth = 0.0;
        double elevationHeight = 0.0;
        double planHeight = 0.0;
        double sectionWidth = 0.0;
        double sectionHeight = 0.0;
    };
    void MeasurePlan(double& planWidth, double& elevationHeight, double& planHeight) const;
    void MeasureColumnSection(double& width, double& height) const;
    // m_bHalfPlan as given, then the plan and one column section measured.
    LayoutSizes MeasureLayout(int halfPlan);
    // One column section a code of the design's column-section list, which the views walk.
    int ColumnSectionCount() const;
    // The section view at the sheet's top margin and the main view under it, both at x.
    void PlaceTopViews(const AcGePoint3d& sheet, double x, double elevationHeight);
    // The x of both views of a whole plan: beside the column sections when they fit right of
    // the plan, else the middle of the sheet; sets m_nSectionRow.
    double WholePlanViewX(const AcGePoint3d& sheet, const LayoutSizes& sizes);
    // Column sections one under the other at x: the first at the section view's y, the second
    // at secondY, every further one 2 under the previous; records the ordinate under the last.
    void StackColumnSections(double x, double secondY, double height);
    // Rows of column sections right of a whole plan, from the section view's y down; a row
    // whose bottom comes within bottomMargin of the sheet's bottom is refused. The number placed.
    int PlaceColumnSectionRows(const AcGePoint3d& sheet, const LayoutSizes& sizes, double bottomMargin);
    // The column sections from index first on in one row with its top at y, on a new sheet
    // when the row does not fit on the current one. The ordinate under the row.
    double PlaceColumnSectionRow(double y, int first, const LayoutSizes& sizes);

    // Sheet titles and notes.
    // Each gives the entities of its notes.
    AcDbObjectIdArray DrawFirstSheetNotes(const AcGePoint3d& origin);
    AcDbObjectIdArray DrawSheetNotes(const AcGePoint3d& origin);
    // The notes block of the lines at a sheet origin, under the heading "注", moved left as far
    // as its longest line would run past the frame's inner border.
    AcDbObjectIdArray DrawNotesBlock(const AcGePoint3d& origin, const CStringArray& lines);
    // Notes 1 to 3 (units, welding of the skeletons, embedded parts) appended to the lines.
    void AppendGeneralNotes(CStringArray& lines) const;

protected:
    // The note lines of the drawing: those of the first sheet of a half drawing, or of a
    // further sheet.
    virtual void NoteLines(CStringArray& lines, int furtherSheet) const = 0;

public:
    // Bar marks and callouts.
    // The marks "N" + number of the face's bars along a view's lines (4 outline lines, then one
    // line a support); with the collect flag they are kept for the wipeout masks.
    void DrawBarMarks(const CArray<LineInfo, const LineInfo&>& lines, const CHLGZ_FaceInfo& face, int collect);
    // The callout of a bar group: leader, shelf with the bars (count, grade, diameter) over the length and
    // the number in a circle at the shelf's end, running left with the left flag; every entity
    // drawn is appended to the record's ids. 0 without a record, nothing drawn.
    int DrawBarCallout(const AcGePoint3d& point, CHLGZ_SteelCode* record, int left);
    // The length text of a callout; the skew-section drawing words it its own way.
    virtual CString CalloutLengthText(const CHLGZ_SteelCode& record) const;
    // Spacing labels over a row of points: one label a run of equal gaps ("%dX%s", or the gap
    // alone), in centimetres, offset + textOffset off the row. Mode 1 a row along x, 0 along y,
    // other aligned; the tens digit of the code moves the first label 3 off the row's start,
    // its units digit the last off its end; its hundreds digit keeps the first gap out of the
    // run beside it, its thousands digit the last. The number of labels written.
    int DrawRebarLabel2d(const AcGePoint2dArray& points, double offset, double textOffset, int mode, int code);
    // One label of a length (drawing units, printed in centimetres) at a point.
    AcDbObjectId DrawRebarLabelAt(const AcGePoint3d& point, double value);
    // The points taken two by two, each pair labelled with its length offset off it; an odd
    // last point has no partner. The number of labels written; their ids appended to `written`
    // where given.
    int DrawRebarLabelPair(const AcGePoint2dArray& points, double offset, AcDbObjectIdArray* written = nullptr);
    // How the drawings' marks differ: the plate bars' marks between supports moved the shift
    // leftward and mapped through the placement; the second top-plate mark of a single support
    // lowered under line 1 (else at line 4's height); primed companions of the top-plate marks
    // at a rise (none at 0); whether a straight bar's first mark of a single support is clipped.
    struct BarMarkStyle {
        double plateShift = 2.0;
        AcGeMatrix3d placement;
        int secondTopFromEndLine = 0;
        double primedRise = 0.0;
        int clipFirstStraight = 0;
    };
    void DrawBarMarks(const CArray<LineInfo, const LineInfo&>& lines, const CHLGZ_FaceInfo& face, int collect,
        const BarMarkStyle& style);

    // Texts, labels and dimension style.
    void SelectDimStyle(double scale);
    int AddBoxedText(const AcGePoint3d& position, const wchar_t* title, const wchar_t* secondText);
    int DrawTitleUnderlines(AcDbObjectId textId, AcGePoint3d* outPoint = nullptr);
    void AddTableText(double x, double y, const wchar_t* text, double height);
    AcDbObjectId AddTableTextId(double x, double y, const wchar_t* text, double height);
    // The lowest and highest a text's strokes reach.
    static bool TextLevels(AcDbObjectId id, double& low, double& high);
    static void MoveText(AcDbObjectId id, double rise);
    static void StackInCell(const AcDbObjectId* ids, int count, double top, double bottom);
    AcDbObjectId AddLabelText(
        AcDbObjectId& outId, const AcGePoint3d& point, const wchar_t* text, int below, double angle, int collect);
    void AddRangeLabel(CHLGZ_SteelCode& record, double first, double second, double half, int range, int draw);
    void AddAverageRangeLabel(CHLGZ_SteelCode& record, int halving);
    void AddSegmentLabels(CHLGZ_SteelCode& record);
    static int PointListAllEqual(const AcGePoint3dArray& pairs, int mode);
    static double PointListAverage(const AcGePoint3dArray& pairs, int mode);
    static double PointListMax(const AcGePoint3dArray& pairs, int mode);
    static double PointListMin(const AcGePoint3dArray& pairs, int mode);
    static void DrawAngularDimension(const AcGePoint3d& firstLeg, const AcGePoint3d& secondLeg,
        const AcGePoint3d& vertex, const AcGePoint3d& arcPoint, AcDbObjectId* outId = nullptr);
    void DrawAngleMark(const AcGePoint3d& first, const AcGePoint3d& second, AcDbObjectIdArray& ids);

    // Skeleton detail pieces.
    // Welds of a straight bar centred on the positions; below 1 welds it to the bar over it, 0
    // to the bar under it.
    void DrawWeldRow(
        const AcGePoint3dArray& points, int below, double weld, const AcGeDoubleArray& positions, int block);
    // Further welds one outer diameter apart from a weld toward the upper (or lower) level.
    void DrawWeldStack(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& reference, double upper,
        double lower, int block);
    // The welds along a bent-up bar: its level runs and its two ends; upperBar 0 welds only the
    // runs that do not lie higher than the point before them. A corner the polyline repeats is
    // taken once.
    void DrawBarWelds(const AcGePoint3dArray& polyline, int upperBar, double upper, double lower, int block);
    // The lengths along every rebar column (metres), n + 1 a column in one row after the other,
    // and the positions 0, the supports, the length; 0 with one column or no support.
    int ComputeColumnPositions(AcGeDoubleArray& table, AcGeDoubleArray& positions, int mode);
    // The greatest and smallest length at each place over the columns, the first and the last
    // column's rows.
    int ComputeSpanLimits(
        AcGeDoubleArray& greatest, AcGeDoubleArray& smallest, AcGeDoubleArray& firstRow, AcGeDoubleArray& lastRow);
    // The rebar column layout (0: from the side cover by the spacings), the detail's weld length
    // and outer bar diameter (drawing units), its support axes and its middle.
    int m_nColumnMode = 0;
    double m_dDetailWeld = 0.0;
    double m_dDetailDiameter = 0.0;
    AcGeDoubleArray m_dDetailAxes;
    double m_dDetailMiddle = 0.0;
    // "盖梁跨径中心线" one character a text down the right of a span's centre line at x, the first
    // 1.5 label heights under its top, spread evenly to its bottom (each under its point when
    // `below`); the characters no closer than a little more than a line, and moved by the label
    // pass as one along the line. A line too short for them runs on down to the foot of the last.
    AcDbObjectIdArray WriteSpanCentreText(AcDbObjectId line, double x, double top, double bottom, int below = 0);
    // The line's lower end brought down to the foot of the name's last character, where it stands lower.
    static void ReachFootOfName(AcDbObjectId line, AcDbObjectId last);
    // The abscissas sorted, those that lie on the one before dropped.
    static std::vector<double> DistinctAbscissas(std::vector<double> xs);
    // A dimension chain along x at y through the abscissas in their order, cut at the detail's
    // middle in a half drawing, where the piece that ends there is the half of a piece the
    // middle halves: it reads its whole length, halved ("678.4/2"), where the class's half
    // drawings write it so (see HalvedPieceReadsWhole), else its measured half; a text centred
    // on one of the detail's centre lines moved aside.
    void DrawHalfDetailChain(const std::vector<double>& xs, double y, double offset, double textOffset);
    // Whether a half detail's chain piece ending on the middle reads the whole length it is the
    // half of, "/2" appended (the skew-section drawing), or its measured length (the normal one).
    virtual bool HalvedPieceReadsWhole() const { return true; }
    // The middles of a row of texts, in their order along it, each as near its wanted middle as
    // the row allows with `gap` between neighbours (the least squares of the moves).
    static std::vector<double> SpreadInOrder(
        const std::vector<double>& wanted, const std::vector<double>& widths, double gap);
    // As SpreadInOrder, each middle also kept between its least and its most (the least squares
    // of the moves under those bounds); none where the row cannot keep every text within its
    // bounds with the gaps.
    static std::vector<double> SpreadInOrderWithin(const std::vector<double>& wanted, const std::vector<double>& widths,
        double gap, const std::vector<double>& least, const std::vector<double>& most);
    // The texts of a chain, narrow pieces' texts that stand wider than their pieces among them,
    // set along its line in the order of their pieces, each as near its piece as the others
    // let it: moved one by one, the texts of a dense chain passed one another and read in
    // another order than the pieces.
    static void KeepChainTextsInOrder(const std::vector<AcDbObjectId>& chain);
    // A section's chain of widths along x, its texts that stand wider than their pieces among
    // them, set on its line's level in the order of their pieces, each as near its piece as the
    // others let it; one that reads in order as it stands is left as it is. The texts set so
    // are kept where they stand by the label pass.
    void SetSectionChainInOrder(const std::vector<AcDbObjectId>& dimensions);
    // The chains of the skeleton detail being drawn, each as its dimensions and the side of
    // the cage it stands on (+1 over it, -1 under it), and the first handle of the detail.
    struct DetailChain {
        std::vector<AcDbObjectId> ids;
        int side;
    };
    std::vector<DetailChain> m_detailChains;
    AcDbHandle m_detailFrom;
    // The handles of the detail's title (its text, caption and underlines), from the first to
    // past the last: what stands over the rows above the cage rises with them, the title as one.
    AcDbHandle m_detailTitleFrom;
    AcDbHandle m_detailTitleTo;
    // The detail's first handle, its title's where that comes first.
    AcDbHandle DetailFirstHandle() const
    {
        return m_detailTitleFrom.isNull() || m_detailFrom < m_detailTitleFrom ? m_detailFrom : m_detailTitleFrom;
    }
    void BeginDetailChains();
    // A chain text on one of the detail's centre lines moved along its line the least way off
    // it, where its dimension holds it there.
    void MoveChainTextOffCentreLines(AcDbObjectId id) const;
    // Once a skeleton detail's dimensions are drawn: a chain row whose texts cannot all stand at
    // their pieces on one level sets every second of its crowded texts on a second level, away
    // from the cage, and the rows beyond it move out by that level; the detail's title then
    // stands clear over what the detail drew under it.
    void StaggerDetailChains();
    // The detail's title risen to stand a gap clear over what the detail drew under it, where
    // the sheet has room for it.
    void RaiseTitleClear();
    // Whether the detail's parts over a row's line (its title alone with the flag) have room to
    // rise by `lift` over the cage: over it on the sheet, or as much as there is and the rest
    // under the detail, which then goes down by that rest with its cage once its marks are drawn.
    bool TakeRoomToRise(double line, double lift, bool titleOnly);
    // The skeleton details that took room under them go down by it, with what their items drew
    // after them over them (their bar ends' arrows, their marks); the most any went down.
    double DropDetailsIntoRoomUnder();
    // The level (0 or 1) of each text of a row, given the texts' and their pieces' widths: a
    // text wider than its piece with the gap goes up a level after one such text left down, so
    // that the crowded texts alternate.
    static std::vector<int> StaggerLevels(
        const std::vector<double>& widths, const std::vector<double>& pieces, double gap);
    // The centre lines standing upright that a skeleton detail's chain texts keep off, read once
    // the detail's own are drawn and before its chains.
    struct UprightLine {
        double x, y0, y1;
    };
    std::vector<UprightLine> m_detailCentreLines;
    void ReadDetailCentreLines();

    // Bar levels and bar ends.
    // One end of a bar to finish against the bottom-plate bar: the list whose first (start) or
    // last (end) point is the end, the first point list of the bar when none is named; a copy of
    // the plate bar's points; the weld length w, the offset d and the bend radius r, drawing units.
    struct BarEndRequest {
        CHLGZ_BASSteel* bar = nullptr;
        AcGePoint3dArray* points = nullptr;
        AcGeDoubleArray* radii = nullptr;
        AcGePoint3dArray plate;
        double weld = 0.0;
        double offset = 0.0;
        double radius = 0.0;
    };
    // The inputs, lengths and working bar lists of one run of the bar shapes
    // (CGLGZ_CapDraw_BarShapeWork.h).
    struct BarShapeWork;
    static int FindLevelOnBars(
        const AcGePoint3dArray& lefts, const AcGePoint3dArray& rights, AcGePoint3d& point, int highest);
    static int FindLevelOverRange(
        const AcGePoint3dArray& lefts, const AcGePoint3dArray& rights, AcGePoint3d& a, AcGePoint3d& b, int highest);
    static int FindLineHitOnBars(const AcGePoint3dArray& lefts, const AcGePoint3dArray& rights, const AcGePoint3d& a,
        AcGePoint3d& b, int highest);
    int TrimShortBarEnds(CHLGZ_BASSteel* bar) const;
    // The end kind chosen and built; the margin is how far inside the plate bar's bottom corner
    // an end must lie to be extended straight.
    int ShapeBarEndWith(const BarEndRequest& request, int atEnd, double kindZeroMargin);
    int PrepareBarShapeWork(BarShapeWork& work, CHLGZ_FaceInfo& face, double outerDiameter, double weldLength);
    void ShapePlateAndStraightBars(BarShapeWork& work);
    static void SortBentUpBars(CHLGZ_FaceInfo& face);
    void ShapeBentUpBars(BarShapeWork& work);
    int CollectPartBarIds(AcDbObjectIdArray& ids, AcGeIntArray& numbers, int mainPart);
    int BuildSectionBarLayers();
    AcDbObjectId m_idBottomPlateBar;

    // Elevation dimensions.
    // What the two elevations set differently: the offsets (first, second) of the left height of
    // a cap with end parts, of an abutment cap and of a half-drawn abutment cap; whether the
    // overall length's extension lines begin above the L part; whether the L part gets a height.
    // The end height, the rise of the bottom and the L part's height stand this far out from
    // the left end face.
    static constexpr double kEndHeightsLine = 4.0;
    struct ElevationStyle {
        double heightWithEnds[2];
        double heightAbutment[2];
        double heightAbutmentHalf[2];
        int lengthAboveLPart;
        int lPartHeight;
    };
    // The intersections of the line p1-p2 (extended) with every entity that opens, appended to
    // the points; the number of points in the list.
    static int IntersectLineWithEntities(
        const AcGePoint3d& p1, const AcGePoint3d& p2, const AcDbObjectIdArray& ids, AcGePoint3dArray& points);
    // The extreme intersection (FindExtremePoint with the two flags); 0 and the point left as it
    // is when there is none.
    static int FindEdgeIntersection(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcDbObjectIdArray& ids,
        int byX, int largest, AcGePoint3d& point);
    // Leaders from a row of bar points to a base line a beside the row, a tail b and a circle of
    // radius r whose centre is returned; 0 and nothing drawn for fewer than two points.
    int DrawLeaderFan(AcGePoint3d& centre, const AcGePoint3dArray& points, double unused, double a, double b, double r);
    // The heights at the left end, the overall length and the pier-column spacing.
    void DrawElevationDimensions(const ElevationStyle& style);
    void DrawColumnSpacingChain();
    // The text of the outer span's dimension drawn from the handle given on, set between x0 and
    // x1 (the cap's end and the face of the column drawn under the cap) where it stands across
    // either and fits.
    void KeepOuterSpanTextBeside(const AcDbHandle& from, double x0, double x1);
    // The middle between the end faces' bottom corners, where a half drawing is cut.
    double ElevationMiddle() const;
    // Every stirrup position of the plan drawn in the elevation, ascending: the left end's, the
    // laid-out ones and the right end's; in a half drawing none beyond the middle.
    AcGeDoubleArray ElevationStirrupPositions() const;
    // Where a stirrup at x ends in the elevation: round the top-plate and the bottom-plate bar
    // (half the outer diameters of a stirrup and a skeleton bar outside their centre lines).
    int StirrupLevelsAt(double x, double& top, double& bottom) const;
    // The bottom-plate bar's centre line at x.
    double BottomBarLevelAt(double x) const;
    // The height of a stirrup at x along its centre line (mm); 0 where it has no levels.
    double StirrupHeightAt(double x) const;
    // One line a stirrup position, and their spacings over the cap.
    void DrawElevationStirrups();
    // The stirrups of an end part stand over the bent bottom-plate bar, their heights varying:
    // the shortest and the longest of each end get callouts on their lines.
    void DrawEndPartStirrupHeights();
    void DrawEndPartStirrupHeights(const AcGeDoubleArray& positions);
    // The left height's line, out from the left end face.
    double m_dLeftHeightLine = 0.0;
    // Those heights' dimensions: they measure across the cage, whose bars their texts keep off.
    std::vector<AcDbObjectId> m_idsEndPartHeights;
    // The section chains' dimensions whose texts were set in the order of their pieces.
    std::set<AcDbObjectId> m_idsOrderedChains;
    // The aligned dimensions of model space made since the handle given, found by their handles.
    static std::vector<AcDbObjectId> DimensionsSince(const AcDbHandle& from);
    // Where the vertical at x crosses a drawn bar's segments, the highest or the lowest crossing;
    // 0 when it crosses none.
    static int BarCrossing(const AcGePoint3dArray& bar, double x, bool highest, AcGePoint3d& crossing);
    // The side-bar rows from the top down, drawing units.
    AcGeDoubleArray ElevationSideBarLevels() const;
    // The side-bar rows with their dots, arrows, leader fans and spacing chain; the bars of
    // each row, one on either side face, counted under the side-bar mark.
    void DrawSideBarRows();
    // How far out from the left end face a column of row arrows stands: `out`, or past the text
    // of any height dimensioned on one of the `lines` (their distances out from that face, inner
    // first) that it would stand on there.
    static double ArrowsClearOfHeights(double out, const std::vector<double>& lines);
    // How far inside each end of the cap a side bar stops, drawing units: the end cover.
    double SideBarEndInset() const;
    // The side-bar mark gets bars of a drawn length (the whole bar), with a 90-degree hook at
    // either end. Counting them sets the mark's mean length.
    void AddSideBarLengths(int bars, double drawn);
    void CountSideBars(int bars);
    void DrawSideBarFan(const AcGePoint3dArray& dots, double a, double b, const CString& number);
    double SideBarFanReach(const AcGePoint3dArray& dots) const;
    // The section outline as drawn by the section view.
    AcDbObjectId m_idOutline;

    // Main view helpers.
    // The distance (mm) from bar column j to bar column i (1-based, i after j; 0 when i <= j);
    // with either column -1 (a single-leg stirrup) the 90-degree hook of the stirrup bar.
    double SumColumnSpacings(int i, int j) const;
    // The stirrup positions (x, drawing units, ascending) from the larger x of the left pair of
    // corners to the smaller x of the right pair, symmetric about their middle and densified at
    // the pier columns. With lastToEnd a square left end of an abutment cap moves its last
    // stirrup onto the end when one more would stand too close to it (skew-section drawing).
    int LayoutStirrupPositions(const AcGePoint3d& q1, const AcGePoint3d& q2, const AcGePoint3d& q3,
        const AcGePoint3d& q4, AcGeDoubleArray& positions, int lastToEnd = 0) const;
    // The stirrup spacing (drawing units) that applies from x rightward; 0 without a spacing.
    double StirrupStepAt(double x) const;
    static void SortPointsByAxis(AcGePoint3dArray& points, int byX, int ascending);
    // The stirrup positions along the cap that the plan laid out (x, drawing units, ascending),
    // which the marks of the views stand between, and those it added at the left and the right
    // end beyond them (outermost last).
    AcGeDoubleArray m_dStirrupPositions;
    AcGeDoubleArray m_dLeftEndStirrups;
    AcGeDoubleArray m_dRightEndStirrups;
    // The plan's stirrup kinds, first met first: each kind's record and that of its copy at the
    // skewed ends (-1 for none, and for a kind whose stirrups the plan leaves to other marks),
    // and the kind of each stirrup of the main face.
    AcGeIntArray m_nPlanKindRecords;
    AcGeIntArray m_nPlanKindEndRecords;
    AcGeIntArray m_nPlanStirrupKinds;

    // Bar grouping and tables.
    // 1 when B has A's steps (dx and dy within 0.001), -1 when it has them mirrored left to
    // right, read forward or, failing that, from B's other end; 0 when the shapes differ. A
    // step upright in one list only, before any step across, fails the forward reading only.
    static int IsSameShape(const AcGePoint3dArray& a, const AcGePoint3dArray& b);
    // The polyline's length in drawing units; a polyline erased after its kind was tried out
    // still measures. 0 for a null id or an entity that is no polyline.
    static double GetPolylineLength(AcDbObjectId id);
    // The number of grouped marks kept, then the closing mark (the hooked bars: the side bars)
    // numbered after the strengthening-bar marks the drawing reserves, in the side bars' grade
    // and size; none when the elevation has no side-bar row, in the main part or an L part.
    void AppendClosingMarks();
    // The closing mark of the side bars, or null when there is none.
    CHLGZ_SteelCode* SideBarMark();
    const CHLGZ_SteelCode* SideBarMark() const;
    // The number after the last mark of the list; after the grouped marks alone, after the
    // strengthening-bar marks' numbers too.
    int NextMarkNumber() const;
    // kg per metre of a bar of the diameter (mm): the table's values, else the steel's weight.
    static double GetUnitWeight(int diameter);
    // The cap's concrete in cubic metres.
    double GetConcreteVolume() const;
    // Whether the section has an L part: the record's form says so and the part has a height.
    // A rectangular form with L sizes is drawn, reinforced and costed as rectangular.
    bool IsLSection() const;
    // The L part's height (mm) where the section has one, else 0.
    double LPartHeight() const;
    // The L part's concrete in cubic millimetres, along its own middle line: an L part with a
    // height, as the views draw it, so only of an L section.
    double UpstandVolume() const;
    // The material quantity table under its title at the point, one row a mark; the mark list
    // stays sorted by grade, diameter and number. The summary line follows.
    void DrawQuantityTable(const AcGePoint3d& point);
    // The marks the grouping made, and the closing marks after them (0 or 1).
    int m_nGroupedMarks = 0;
    int m_nClosingMarks = 0;

protected:
    // The quantity table's header height (the rows follow 2.5 under it) and what stands beside
    // the table.
    virtual double QuantityTableHeader() const { return 9.0; }
    virtual void DrawBesideQuantityTable(const AcGePoint3d& /*point*/) { }

public:
    // Section view.
    int DrawSectionView(AcGePoint3d& origin, double& depth);
    int BuildSectionOutline(AcGePoint3dArray& outline, const CBent_BasicGeometry& scaled, const AcGePoint3d& origin);
    int SectionViewFault();
    void CutOutlineAtMiddle(double xm);
    void DrawLPartOfSection(double lh, double xm);
    void DrawColumnStubs(double d, double lh, double xm);
    void DrawCutMarks(double lh);
    // Column sections.
    // Where a column-section code cuts the cap: over a pier column (an end column or not), or in
    // a span.
    struct ColumnSectionCut {
        int atColumn = 0;
        int endColumn = 0;
    };
    ColumnSectionCut ClassifyColumnSection(int code) const;
    // The rows of strengthening bars (its own plate bars included) of a bar column at the cut,
    // at the top and at the bottom; none in a skeleton column.
    void CountStrengtheningRows(int column, const ColumnSectionCut& cut, int& top, int& bottom) const;
    // The x of every bar column of a section whose left face is at left: the side cover, then
    // the skeleton column spacings (drawing units of the section scale).
    AcGeDoubleArray ColumnSectionXs(double left) const;
    // "Ⅱ－Ⅱ" for index 0 up to "Ⅹ－Ⅹ" for index 8; none beyond.
    static const wchar_t* ColumnSectionTitle(int index);
    // The levels of the side bars of a section whose top is at top, from the top down.
    AcGeDoubleArray SideBarYs(double top) const;
    // An arrangement table's lines: cells of the width from left, rows 3 high from the first line
    // at y, upward or downward; and the middle of one of its cells.
    void DrawArrangementGrid(double left, double y, int columns, int rows, int upward, double cellWidth);
    static AcGePoint3d ArrangementCell(double left, double y, int column, int row, int upward, double cellWidth);
    // The width of the cells of a section's grids that hold these texts: 2.5, or, where a text is
    // too wide for its neighbours to read apart in that (a mark of two digits), as wide as the
    // widest text and a third of its height either side.
    double ArrangementCellWidth(const std::vector<CString>& texts);
    // The side bars' mark: the first mark after those of the longitudinal bars; empty while the
    // bars are not grouped.
    CString SideBarMarkText() const;
    // The bars a section meets, the strengthening bars it adds, its outline and its side bars
    // (CGLGZ_CapDraw_ColumnSectionWork.h).
    struct ColumnSectionWork;
    void CollectSectionBars(ColumnSectionWork& w);
    void CollectSectionStrengthening(ColumnSectionWork& w) const;
    void DrawSectionOutline(const ColumnSectionWork& w);
    void DrawSectionSideBars(const ColumnSectionWork& w);
    // Where a face's side bars stand across the section (side 0 left, 1 right): inside the leg
    // of the stirrups at that face.
    static double SideBarX(const ColumnSectionWork& w, int side);
    // A stirrup of the main face as a section draws it: its index, its bar columns (0-based),
    // whether it is a single leg, and its legs' x and its top and bottom (drawing units).
    struct SectionStirrupShape {
        int stirrup = 0;
        int lo = 0;
        int hi = 0;
        bool single = false;
        double xL = 0.0;
        double xR = 0.0;
        double yT = 0.0;
        double yB = 0.0;
    };
    std::vector<SectionStirrupShape> DrawSectionStirrupShapes(ColumnSectionWork& w, size_t first);
    // The shapes that carry their kind's mark (the first of each record found, none without a
    // record) and whether the mark goes on the left leg: the right one unless an earlier mark
    // stands at that column, or one of the columns already marked by the caller's own stirrups.
    struct MarkedStirrup {
        SectionStirrupShape shape;
        int record = -1;
        bool left = false;
    };
    static std::vector<MarkedStirrup> FirstStirrupOfEachKind(const std::vector<SectionStirrupShape>& shapes,
        const std::function<int(int)>& recordOf, std::vector<int> markedColumns = {});
    // How much higher than the normal one a column section stands over its outline (the skew
    // section's L part and its key).
    virtual double ColumnSectionRise() const { return 0.0; }
    // A column section's dimension style at its scale and its title with the scale under it,
    // boxed at the origin (no title past the last one).
    void DrawColumnSectionTitle(const AcGePoint3d& origin, int index, double scale);

    // The weld blocks of types 0, 1 and 2, and whether the view being drawn is cut at its middle.
    AcDbObjectId m_idWeldBlocks[3];
    int m_bClipAtMiddle = 0;

    int m_bGroup = 0;
    // Whether the stirrup details are set side by side in rows (no design asks for it: off).
    int m_bStirrupRows = 0;
    CString m_strLayerFile;
    CString m_strParameterFile;
    int m_nScaleRule = 1;
    int m_nEndPart = 0;
    int m_bAbutment = 0;
    CHLGZ_PierInfo* m_pDesign = nullptr;
    CBent_BasicGeometry* m_pGeometry = nullptr;
    AcGeDoubleArray* m_pSupports = nullptr;
    AcGePoint3d m_ptBase;
    CString m_strTitle = L"盖梁普通钢筋构造";
    int m_nSheets = 2;
    double m_dScale = 100.0;
    double m_dSectionScale = 40.0;
    AcGePoint3dArray m_ptsSheetOrigins;
    // What each view, table, detail, note and title text drew.
    DrawnItems m_drawnItems;
    // The first handle this drawing gives: entities the drawing held before are not its own and
    // take no part in its layout.
    AcDbHandle m_firstOwnHandle;
    double m_dTitleHeight = 0.0;
    double m_dFixedHeight = 4.0;
    double m_dLabelHeight = 0.0;
    double m_dNoteHeight = 0.0;
    double m_dParam4 = 0.0;
    double m_dParam5 = 0.0;
    double m_dWidthFactor = 0.0;
    double m_dParam7 = 0.0;
    double m_dTableHeights[4] = { 3.5, 2.5, 3.0, 4.0 };
    CArray<CHLGZ_PierSteelLayer, const CHLGZ_PierSteelLayer&> m_steelLayers;
    CArray<CHLGZ_PierSteelLayer, const CHLGZ_PierSteelLayer&> m_steelLayersFurther;
    CArray<CHLGZ_SteelCode, const CHLGZ_SteelCode&> m_steelCodes;
    // The strengthening bars over the pier columns and in the spans, counted by the main view:
    // the mid-span bottom bars, the edge-column top bars and the middle-column top bars (one
    // length and one layer index a bar).
    CHLGZ_SteelCode m_midSpanBars;
    CHLGZ_SteelCode m_edgeTopBars;
    CHLGZ_SteelCode m_middleTopBars;
    int m_nCounters[19] = {};
    AcGePoint3d m_ptsWork[10];
    unsigned char m_bFlags[4] = {};
    AcGePoint3dArray m_ptsShapeLists[4];
    CHLGZ_MatTotal m_matTotal;
    double m_dWeldLength;
    CArray<CHLGZ_HlBarStruct, const CHLGZ_HlBarStruct&> m_barStructs;
    CTov_FileMj m_fileMj;
    AcGeDoubleArray m_dSkeletonSpacings;
    // The section outline, from the right end leftward round the cap, the first point repeated.
    AcGePoint3dArray m_ptsOutline;
    AcGePoint3dArray m_ptsViewLists[4];
    CArray<LineInfo, const LineInfo&> m_lines;
    CArray<LineInfo, const LineInfo&> m_linesFurther;
    // The origin of the section outline: the middle of the cap top in the section view.
    AcGePoint3d m_ptOutlineOrigin;
    AcGePoint3d m_ptLayoutFurther;
    double m_dLayoutMargin = 4.0;
    int m_nLayoutSwitches[3] = {};
    AcDbObjectId m_idLeaderArrow;
    AcGePoint3d m_ptViewOrigins[11];
    AcGePoint3dArray m_ptsColumnSections;
    double m_dLowestY = 0.0;
    double m_dLowestSectionY = 0.0;
    int m_nSectionRow = 0;
    double m_dMovedSectionsHeight = 0.0;
    AcGeMatrix3d m_detailTransform;
    int m_bDetailsOnSheet = 0;
    AcGePoint3dArray m_ptsDetailOrigins;
    AcGePoint3d m_ptStirrupFurther;
    AcGePoint3d m_ptStirrupDetails;
    double m_dStirrupDetailsTop = 0.0;
    AcGePoint3dArray m_ptsDetailLists[4];
    double m_dBendAllowance = 0.0;
    AcGeIntArray m_bSkeletonColumn;
    int m_nSwitches[5] = { 0, 1, 1, 0, 1 };
    int m_nSupportCode;
    double m_dSecondTextStep;
    int m_nSwitchesFurther[4] = { 0, 1, 1, 0 };
    // Radius of the circle round a bar number.
    double m_dMarkRadius = 2.5;
    int m_nStrengtheningMode = 2;
    int m_bHalfDrawing = 1;
    int m_nLastSwitch = 1;
    AcDbObjectIdArray m_idsMaskedTexts;
    int m_bHalfPlan = 0;
    // The alternative layout's downward shift (skew-section drawing).
    double m_dAlternativeOffset = 0.0;
    // A complete set's items are settled on its sheets at the end (0 leaves each where its own
    // step put it).
    int m_bSettleItems = 1;

    // Bar ends of an upright U plate bar that may turn back along its level bottom (kind 1).
    int ShapeBarEndWith(const BarEndRequest& request, int atEnd, double kindZeroMargin, int turnBack);
    // The lengths along the rebar columns at the given distances from the axis (metres), as
    // ComputeColumnPositions gives them for its own columns.
    int ComputeColumnPositionsAt(const std::vector<double>& ys, AcGeDoubleArray& table, AcGeDoubleArray& positions);

    // Main view: the plan's outline, axis, bar zone and stirrup positions
    // (CGLGZ_CapDraw_PlanWork.h), and one bar column's bar: its height and its two ends.
    struct PlanFrame;
    struct PlanBar {
        double y = 0.0;
        AcGePoint3d left;
        AcGePoint3d right;
    };
    static AcGePoint3d PointAtHeight(const AcGePoint3d& a, const AcGePoint3d& b, double y);
    PlanFrame MeasurePlanFrame(const AcGePoint3d& origin) const;
    void DrawPlanOutline(const PlanFrame& f);
    void DrawPlanEndAngles(const PlanFrame& f);
    void DrawPlanEndParts(const PlanFrame& f);
    void FindPlanBarZone(PlanFrame& f);
    void DrawPlanBarColumns(const PlanFrame& f, AcGePoint3dArray& leftEnds);
    int PierColumnCount() const;
    void DrawPlanFullBar(const PlanFrame& f, const PlanBar& bar);
    static void AddStrengtheningBars(CHLGZ_SteelCode& record, int layers, double length);
    void AddMidSpanBars(int layers, int supports);
    void DrawStrengtheningBar(const PlanBar& bar, double x1, double x2, double markX);
    void DrawEdgeTopBars(const PlanFrame& f, const PlanBar& bar, int layers);
    void DrawMiddleTopBars(const PlanFrame& f, const PlanBar& bar, int layers);
    void DrawPlanWidths(const PlanFrame& f, const AcGePoint3dArray& leftEnds);
    void DrawPlanSectionMark(const PlanFrame& f);
    void DrawPlanColumns(const PlanFrame& f);
    // Stirrups in plan: p1..p4 the bar zone's corners (upper and lower left, upper and lower
    // right), the end angles in degrees, p5..p8 the outline's corners (upper left, lower left,
    // upper right, lower right). 0 without stirrups (nothing drawn), else 1; one bar-code record
    // is appended a stirrup kind, and one a kind skewed at the ends.
    int DrawPlanStirrups(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, AcGePoint3d p4, double leftAngle,
        double rightAngle, AcGePoint3d p5, AcGePoint3d p6, AcGePoint3d p7, AcGePoint3d p8);
    struct PlanStirrupWork;
    void PreparePlanStirrups(PlanStirrupWork& w) const;
    int AppendStirrupRecord();
    void SortStirrupKinds(PlanStirrupWork& w);
    void KeepStirrupKindRecords(PlanStirrupWork& w);
    void DrawStirrupLine(const PlanStirrupWork& w, int record, AcGePoint3d a, AcGePoint3d b, bool counted = true);
    void DrawStirrupLines(PlanStirrupWork& w);
    void LayoutEndStirrups(PlanStirrupWork& w, int side);
    int EndStirrupRecord(PlanStirrupWork& w, int kind);
    void DrawEndStirrups(PlanStirrupWork& w, int side);
    void PlaceEndStirrupMarks(PlanStirrupWork& w, int side) const;
    void LabelStirrupPositions(const PlanStirrupWork& w);
    void DimensionEndStirrups(const PlanStirrupWork& w, int side);
    void KeepAHeightApart(AcDbObjectId square, AcDbObjectId gap, double runLow, double runHigh) const;
    void DrawPlanMark(PlanStirrupWork& w, double x, double top, const CString& text, int stacked = 0);
    void DrawPlanMarks(PlanStirrupWork& w);
    void DrawLongitudinalBarMark(PlanStirrupWork& w);
    // The numbers the grouping kept after its marks for the strengthening bars, in the plan's
    // order: the edge columns' top bars, the middle columns' (the edge columns' number when they
    // are the same bars), the mid-span bottom bars; 0 for a group the design does not have.
    void StrengtheningMarkNumbers(int& edge, int& middle, int& bottom) const;
    void DrawStrengtheningBarMarks(PlanStirrupWork& w);
    void DrawEndStirrupMarks(PlanStirrupWork& w, int side);
    void FinishStirrupKinds(const PlanStirrupWork& w);
    // The plan's stirrup kinds get the heights of their stirrups in the elevation: the range
    // "%s~%s" (cm) as the second text where the heights differ, and the lengths of the legs
    // and hooks (m) added to their totals.
    void SettleStirrupLengths();
    // What the two plans do differently: the gap from the plan's title to its outline, the
    // tolerance within which a stirrup on the middle of a half drawing stays whole, the outer
    // diameter of a bar, how the spacings of the stirrup row are written, the code digit that
    // tells which bar columns carry the middle columns' top bars, whether the last stirrup of a
    // square abutment end moves onto the end, and whether a half plan draws its middle line.
    virtual double PlanAxisGap() const { return 13.5; }
    virtual bool PlanCutHasMiddleLine() const { return true; }
    virtual double MiddleStirrupTolerance() const { return 0.0; }
    virtual double BarOuterDiameter(int diameter, int barType) const;
    virtual void LabelStirrupRow(const AcGePoint2dArray& row);
    int StirrupRowEndsApart() const;
    virtual BOOL MiddleTopMarkDigit() const { return FALSE; }
    virtual int LastStirrupToEnd(double leftDegrees) const;
    // The list that keeps each stirrup's bar-code record, where the drawing keeps one.
    virtual AcGeIntArray* StirrupRecordList() { return nullptr; }
    // Whether the plan's stirrup kinds count the main face's stirrup i (else other marks do).
    virtual bool PlanCountsStirrup(int /*stirrup*/) const { return true; }
    // Whether an L part of the section draws side-bar rows of its own: none here.
    virtual bool LPartHasSideBarRows() const { return false; }
    // How far (mm) a stirrup over bar columns a to b reaches past its outer columns, on the left
    // and on the right, to stand round bars that are in none of the columns: none here.
    virtual void LPartStirrupReach(int /*a*/, int /*b*/, double& left, double& right) const { left = right = 0.0; }
    // What a stirrup that other marks count is called out under at an end, square or skewed
    // (below 0: a mark those others will append), and the number written for a record so
    // called out.
    virtual int UncountedEndStirrupRecord(int /*stirrup*/, bool /*squareEnd*/) const { return -1; }
    virtual int EndStirrupMarkNumber(int record) const { return m_steelCodes[record].nNumber; }
    // The hooks of one stirrup (mm), closed or single-legged, added to its legs' length.
    virtual double StirrupHookAllowance(bool singleLeg) const;

    // The elevation's dimensions in the drawing's style, its stirrup lines and side-bar rows, then
    // the stirrups' heights and lengths; a view line that is missing ends it. Returns 1.
    int DrawElevationWith(const ElevationStyle& style);
    // The plan's title "平面" with its scale, over the drawn half of a half plan.
    void DrawPlanTitle(const PlanFrame& f);
    // The plan "平面" at its title point up to the widths (title, outline, end angles, end parts,
    // the bars of every bar column and the widths), then the drawing's own last steps; returns
    // what they return.
    int DrawPlanSteps(const AcGePoint3d& origin);
    // The plan's last steps: stirrups, section mark and pier columns. 0 when the stirrups could
    // not be drawn, else 1.
    virtual int FinishPlan(const PlanFrame& f);

    // Section view: whether the L part's line closes its right end too.
    virtual int LPartHasRightEnd() const { return 1; }
    // Elevation: how far (drawing units) the stirrups' lines run on over the top-plate bar.
    virtual double ElevationStirrupRise() const { return 0.0; }
public:
    // Stirrup and bar details.
    // The detail group of a bar-mark record: 1 to 5 by kind of detail, negated once placed, -1
    // for a record joined to another detail; and its flag for a stirrup drawn without hooks.
    static int& PlacementState(CHLGZ_SteelCode& record) { return record.nFurther1; }
    static int PlacementState(const CHLGZ_SteelCode& record) { return record.nFurther1; }
    static int& NoHookFlag(CHLGZ_SteelCode& record) { return record.nFurther4; }
    // A straight bar with a 90-degree hook at each end, shortened with a break mark beyond
    // 4000 mm; with the flag the cap's span centre line marked at its middle. 0 and nothing
    // drawn for a bar no longer than its two hooks, else 1.
    int DrawHookedBarDetail(CHLGZ_SteelCode& record, int centreMark);
    // A detail's bar through its points as one polyline, or, with a break point, broken there by
    // a break mark between its second and third points.
    void DrawDetailBar(CHLGZ_SteelCode& record, const AcGePoint3dArray& pts, const AcGePoint3d* breakAt);
    // Two straight parts on one line joined at the origin (left the mean of a1 and a2, right a3,
    // mm), hooked at both ends (down with the downward flag). 0 when the bar has no length.
    int DrawTwoPartBarDetail(CHLGZ_SteelCode& record, double a1, double a2, double a3, int downward, int centreMark);
    // The name of the centre line the last hooked or two-part detail marked (none without a
    // mark): its text, its leader and the line's abscissa.
    struct CentreName {
        AcDbObjectId text;
        AcDbObjectId leader;
        double x = 0.0;
    };
    CentreName m_centreName;
    // The names of the support centre lines of the skeleton detail being drawn, each with its
    // leader from the top of its line.
    std::vector<CentreName> m_detailNames;
    // How far the skeleton detail being drawn goes down once its marks are drawn, and the
    // details drawn that go down: each as its item's name, the handles of what it drew up to its
    // rows and title (from the first to past the last) and its drop.
    double m_detailDrop = 0.0;
    struct DetailDrop {
        CString name;
        AcDbHandle from, to;
        double drop;
    };
    std::vector<DetailDrop> m_detailDrops;
    // The bar's callout at the point (running left with the flag); where it reaches the name
    // of the detail's centre line, the name turns to the other side of its line, and a callout
    // running left that reaches it on both sides runs to the right.
    void DrawCalloutBesideCentreName(const AcGePoint3d& point, CHLGZ_SteelCode& record, int left);
    // The name mirrored about its centre line.
    static void TurnCentreName(const CentreName& name);
    // The callout last drawn for the record erased, with its ids and its label group.
    void UndoLastCallout(CHLGZ_SteelCode& record);
    // The drawers of the longitudinal details, each onto the polyline copy that is the first
    // entity of the record; the bent-up drawers take the clip abscissa of a half drawing.
    void DrawTopPlateBarDetail(CHLGZ_SteelCode& record);
    void DrawBottomPlateBarDetail(CHLGZ_SteelCode& record);
    // A straight bar's detail that the half drawing cuts at its middle (cutAtMiddle) reads the
    // length of the part it crosses doubled, with "/2".
    void DrawStraightBarDetail(CHLGZ_SteelCode& record, bool cutAtMiddle = true);
    void DrawUpperBentBarDetail(CHLGZ_SteelCode& record, double clipX, int index);
    void DrawSupportUpperBentBarDetail(CHLGZ_SteelCode& record);
    void DrawLowerBentBarDetail(CHLGZ_SteelCode& record, double clipX);
    void DrawSupportLowerBentBarDetail(CHLGZ_SteelCode& record);
    // A stirrup whole: its polyline and, unless the record has no hooks, the closing hooks.
    void DrawStirrupDetail(CHLGZ_SteelCode& record);
    // The detail of a stirrup kind of the plan (at least two shape points): its mean length, its
    // shape turned from the plan's (width down, height across) to the detail's (width across,
    // height down), the stirrup with its callout and its segment labels.
    void DrawPlanStirrupKindDetail(CHLGZ_SteelCode& record);
    // The slope 1:m of the segment from the corner P to Q as a small triangle of legs a and b
    // near Q; nothing for a vertical segment.
    void DrawSlopeTriangle(const AcGePoint3d& p, const AcGePoint3d& q, double a, double b, AcDbObjectIdArray& ids);
    // A shallow slope's upright "1" (the text id) set beside the triangle's upright leg q2-q3,
    // clear of the sloping bar p-q and of the ratio's text; k is 1 when q lies right of p, else -1.
    void StandBesideUprightLeg(AcDbObjectId id, const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& q2,
        const AcGePoint3d& q3, double k, AcDbObjectId ratio);
    // The packing of the details beside a half plan, the quantity table placed with them.
    int ArrangeDetails();
    // The hanging of the upper and lower bent-up details under the reference detail and of the
    // bottom-plate detail under them, then the span centre lines over all of them.
    void HangDetails(int reference, int kindOne, const std::vector<int>& upper, const std::vector<int>& lower);
    // The level given, or lower where the hung bar set there would stand nearer than the hanging
    // clearance under a point of the top-plate bar's shape.
    double LevelClearOfReference(const CHLGZ_SteelCode& ref, const CHLGZ_SteelCode& record, double level) const;
    void DrawSpanCentreLines(int reference, int kindOne);
    // The member moved so that its top-left corner goes to (x, y) of the target's extents
    // corner, joined to the target.
    void JoinDetail(int target, int member, const AcGePoint3d& corner);
    // How many rows the stirrup details form when they are set in rows: 2 for a skew abutment
    // cap, 1 for a square one, 2 for a square pier cap, 3 for a skew one.
    int StirrupRowCount() const;
    // The stirrup details from the first on, in runs of count / the row count, each run set side
    // by side as one detail, every member 3 closer than their boxes to the one before; nothing
    // when the row count does not divide the count.
    void SetStirrupsInRows(int first, int count);
    // The detail moved so that the top-left corner of its extents goes to the point; placed.
    void PlaceDetail(CHLGZ_SteelCode& record, double x, double y);
    static double DetailWidth(const CHLGZ_SteelCode& record) { return record.ptMax.x - record.ptMin.x; }
    static double DetailHeight(const CHLGZ_SteelCode& record) { return record.ptMax.y - record.ptMin.y; }
    static bool IsPlaced(const CHLGZ_SteelCode& record) { return record.nFurther1 < 0; }
    static void MarkPlaced(CHLGZ_SteelCode& record);
    // The frame's title strip, which the details keep clear of.
    double TitleStripHeight() const { return m_frame.m_dFurther2; }
    // Where the quantity table stands beside a half plan.
    AcGePoint3d HalfPlanTablePoint() const;
    // Two lengths as the labels and tables write a range between them: "lo~hi".
    static CString RangeText(double lo, double hi);
    // How much consecutive details of the hooked-bar column overlap.
    virtual double DetailColumnOverlap() const { return 3.0; }
    // The ranges of the mark list: longitudinal records (strengthening bars included), hooked
    // bars, then stirrups; and whether the left and right ends of the record being drawn differ
    // from bar to bar (bits 1 and 2).
    int m_nLongitudinalRecords = 0;
    int m_nHookedRecords = 0;
    int m_nVaryingEnds = 0;

    // What sets the two drawings' bar details apart: when the bars of a record count as of one
    // length (m), whether a range of a half drawing's plate bar is halved, the prefix of a bend's radius, whether a straight
    // bar's slopes get their triangles, how far its labels stand lower in a half drawing, whether
    // a straight bar of two points shows its length or range once, and whether the second of two
    // differing ends is primed.
    struct DetailStyle {
        double sameLength;
        bool halveRanges;
        const wchar_t* radiusPrefix;
        bool straightSlopes;
        double halfStraightDrop;
        bool twoPointStraightLabel;
        bool primeSecondEnd;
        // How far the halved bottom of a half drawing's bottom-plate bar moves left of its
        // middle (0: to the middle of the half shown), and whether a level last segment of the
        // bottom-plate bar reads upside down.
        double halvedBottomShift;
        bool turnLevelLast;
        // Whether a range of a piece's lengths writes the longest first.
        bool longestFirst;
        // Whether a differing end reads the label of the record's differing part (the size
        // table's letter, or the range of the differing ends' lengths together) rather than the
        // range of its own piece's lengths, where that piece is known.
        bool endsReadPartLabel;
    };
    // A half drawing draws no size table: its differing ends read their own pieces' ranges, which
    // are not primed.
    virtual DetailStyle DetailDrawerStyle() const
    {
        const bool letters = m_bHalfDrawing == 0;
        return { 0.000001, false, L"R", true, 10.0, false, letters, 0.0, false, false, letters };
    }
    // The lengths each segment of the detail being drawn takes in the bars of its record (none
    // when not known), and the segments on which the letters of its differing ends stand (-1:
    // the end segments).
    std::vector<PieceLengths> m_detailPieces;
    // The size table's row of the bars' whole lengths, which the detail's segments together
    // read when they differ (empty: none).
    CString m_strWholeBarRow;
    int m_nLeftLetterPiece = -1;
    int m_nRightLetterPiece = -1;
    // The label of the detail's segments first to last - 1 (by vertex index) taken as one piece
    // when its length differs between the record's bars: the name of the size table's row of
    // its lengths, else the range of its lengths in cm (of the bars that have it); empty when
    // every bar has it at one length.
    CString VaryingPieceLabel(int first, int last) const;
    // The pieces of the detail being drawn forgotten once it is drawn.
    void ForgetDetailPieces();
    // The label of a part whose length differs between the bars of the record, the part the
    // record's lengths less the fixed part (m), with an allowance (cm); each drawing labels it
    // its own way.
    virtual CString VaryingPartLabel(const CHLGZ_SteelCode& record, double fixed, double allowance) = 0;
    // The lengths of a bar's record once its detail is labelled (by the design kind of its bar);
    // by default as the earlier steps set them.
    virtual void SettleBarLengths(CHLGZ_SteelCode& /*record*/, int /*kind*/) {}
    // The angles (radians) through which the detail polyline of a record turns at its corners,
    // in order; its arcs are bends of their own.
    static std::vector<double> CornerAngles(const CHLGZ_SteelCode& record);
    // The same of any polyline, an erased one too: none when the id is null or is not a
    // polyline's.
    static std::vector<double> CornerAngles(const AcDbObjectId& polyline);
    // The index of the detail the packing beside a half plan starts with.
    virtual INT_PTR LeadingDetail() const { return 0; }
    // A straight bar of two points: its length, or the range of the record's bars, once.
    // In a half drawing, a piece from a to b (a left) that runs past the cap's middle: b brought
    // back to the middle, where the drawing cuts it. Whether it was.
    bool CutAtMiddle(const AcGePoint3d& a, AcGePoint3d& b) const;
    // Whether the cap's middle halves the piece from a to b: only then does twice the part up
    // to the middle, halved, read its length.
    bool HalvedAtMiddle(const AcGePoint3d& a, const AcGePoint3d& b) const;
    double MiddleX() const;
    void LabelTwoPointBar(CHLGZ_SteelCode& record);
    // The details the packing beside a half plan found no room for: stacked right of the frame.
    virtual void PlaceLeftoverDetails();
    // The leading detail put in place beside a half plan: its top at the stirrup details' level.
    virtual void PlaceLeadingDetail(CHLGZ_SteelCode& record);
};
