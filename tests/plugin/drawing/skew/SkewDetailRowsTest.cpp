// The skew-section details packed in rows after the alternative layout: where the quantity table
// goes by its height (beside the first detail, below the views, on a sheet of its own) and how
// the rows fill round the first detail.
// Second sheet V = (0, -350); detail-sheet switch set, so the top level is V.y + 270 = -80; the
// right edge R = 380; table margin 4; one top-plate detail (state 1) 100 wide and 30 high at x 5,
// so the level under it is -110 and the room beside it R - 105 = 275 > 119.
#include "DrawingDesignFixture.h"

#include "AcDbText.h"
#include "CGLGZ_BtDraw.h"

#include <string>
#include <vector>

class SkewDetailRows : public DrawingDesignFixture {
protected:
    static CHLGZ_SteelCode Record(int number, int state, double x0, double y1, double width, double height)
    {
        CHLGZ_SteelCode c;
        c.nNumber = number;
        c.nDiameter = 28;
        c.nCount = 1;
        CGLGZ_CapDraw::PlacementState(c) = state;
        c.ptMin = AcGePoint3d(x0, y1 - height, 0.0);
        c.ptMax = AcGePoint3d(x0 + width, y1, 0.0);
        return c;
    }

    // A drawing on its second sheet with the top-plate detail first, then the given records,
    // padded with records that take no room up to `records` in all (the table's height).
    void Start(CGLGZ_BtDraw& draw, const std::vector<CHLGZ_SteelCode>& others, int records)
    {
        app().docManager().newDocument();
        LoadAsTheRun("square-two-columns.glt");
        AttachAsTheRun(draw);
        draw.PrepareDrawing();
        draw.NextViewOrigin();
        draw.NextViewOrigin();
        draw.m_bDetailsOnSheet = 1;
        draw.m_steelCodes.RemoveAll();
        draw.m_steelCodes.Add(Record(1, 1, 5.0, 0.0, 100.0, 30.0));
        for (const CHLGZ_SteelCode& c : others)
            draw.m_steelCodes.Add(c);
        for (int i = static_cast<int>(others.size()) + 1; i < records; ++i)
            draw.m_steelCodes.Add(Record(i + 1, 9, -3000.0, -3000.0, 1.0, 1.0));
    }

    static const CHLGZ_SteelCode& Numbered(const CGLGZ_BtDraw& draw, int number)
    {
        for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i)
            if (draw.m_steelCodes[i].nNumber == number)
                return draw.m_steelCodes[i];
        ADD_FAILURE() << "no record " << number;
        return draw.m_steelCodes[0];
    }

    AcGePoint3d TablePoint()
    {
        for (AcDbObjectId id : modelSpace())
            if (ReadBack<AcDbText> t(id); t && std::wstring(t->textStringConst()).find(L"材料数量表") != std::wstring::npos)
                return t->alignmentPoint();
        ADD_FAILURE() << "no table title";
        return AcGePoint3d::kOrigin;
    }
};

TEST_F(SkewDetailRows, TheTableModeFollowsItsHeightAndRowsStartBesideTheFirstDetail)
{
    struct Case {
        const char* name;
        int records;  // the table's height: records x 5 + 16
        double tableX, tableY;
        int sheets;
        bool beside;  // whether record 3 is checked beside record 1
    } cases[] = {
        // 31 < 206 - 4: beside the first detail, at (R - 5 - 59.5, V.y + 31 + 54 + 10).
        { "beside", 3, 315.5, -350.0 + 31.0 + 64.0, 2, true },
        // 201, just under 202: still beside.
        { "beside at the limit", 37, 315.5, -350.0 + 201.0 + 64.0, 2, false },
        // 206: never beside; 206 < -110 - (V.y + 15) = 225: below the views at (R - 5 - 95, V.y + 206 + 15 - 5).
        { "below the views", 38, 280.0, -350.0 + 206.0 + 10.0, 2, true },
        // 226: a sheet of its own at -700, the table at (380 - 10 - 59.5, -700 + 270 - 10).
        { "own sheet", 42, 310.5, -700.0 + 260.0, 3, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGLGZ_BtDraw draw;
        // Far off, too wide for any row: stays where it is. The first detail of state 3 goes
        // to the row start beside record 1, at V.y + 270 - 4.
        Start(draw, { Record(2, 2, -1000.0, -1000.0, 400.0, 5.0), Record(3, 3, -2000.0, -2000.0, 10.0, 5.0) }, c.records);
        ASSERT_EQ(draw.ArrangeDetailsInRows(), 1);
        const AcGePoint3d table = TablePoint();
        EXPECT_NEAR(table.x, c.tableX, 1e-6);
        EXPECT_NEAR(table.y, c.tableY, 1e-6);
        EXPECT_EQ(draw.m_ptsSheetOrigins.length(), c.sheets);
        EXPECT_NEAR(Numbered(draw, 1).ptMin.x, 5.0, 1e-6);
        EXPECT_NEAR(Numbered(draw, 1).ptMax.y, -80.0, 1e-6);
        EXPECT_NEAR(Numbered(draw, 2).ptMin.x, -1000.0, 1e-6);
        EXPECT_NEAR(Numbered(draw, 2).ptMax.y, -1000.0, 1e-6);
        if (c.beside) {
            EXPECT_NEAR(Numbered(draw, 3).ptMin.x, 105.0, 1e-6);
            EXPECT_NEAR(Numbered(draw, 3).ptMax.y, -350.0 + 270.0 - 4.0, 1e-6);
        }
    }
}

// Rows beside the first detail run to the sheet's right edge, over the table beside it, and so
// stop at the table's title. With a table 201 high its title stands at V.y + 265 = -85, a level
// under the rows' top (-84): a detail 200 wide and 10 high would cover the title and the table's
// head beside the first detail (x 105 to 305, the table 268.5 to 362.5), so it goes under it.
TEST_F(SkewDetailRows, RowsBesideTheFirstDetailStopAtTheTablesTitle)
{
    CGLGZ_BtDraw draw;
    Start(draw, { Record(2, 3, -2000.0, -2000.0, 200.0, 10.0) }, 37);
    ASSERT_EQ(draw.ArrangeDetailsInRows(), 1);
    EXPECT_NEAR(TablePoint().y, -85.0, 1e-6);
    const CHLGZ_SteelCode& wide = Numbered(draw, 2);
    EXPECT_NEAR(wide.ptMin.x, 5.0, 1e-6);
    EXPECT_NEAR(wide.ptMax.y, -110.0, 1e-6);
}

// Rows beside the first detail end at its bottom, where the rows under it begin, in every table
// mode: a detail reaching lower beside it would stand on the first row under it, which runs
// from the sheet's left to R - 95 = 285. Table on its own sheet (42 records); record 2 (277
// wide) fits only under the first detail, record 3 (10 wide, 50 high) beside it only down to
// -134, past the first detail's bottom -110: it goes under, after record 2.
TEST_F(SkewDetailRows, RowsBesideTheFirstDetailEndAtItsBottom)
{
    CGLGZ_BtDraw draw;
    Start(draw, { Record(2, 3, -2000.0, -2000.0, 277.0, 5.0), Record(3, 3, -3000.0, -2000.0, 10.0, 50.0) }, 42);
    ASSERT_EQ(draw.ArrangeDetailsInRows(), 1);
    const CHLGZ_SteelCode& under = Numbered(draw, 2);
    const CHLGZ_SteelCode& tall = Numbered(draw, 3);
    EXPECT_NEAR(under.ptMin.x, 5.0, 1e-6);
    EXPECT_NEAR(under.ptMax.y, -110.0, 1e-6);
    EXPECT_NEAR(tall.ptMin.x, 5.0, 1e-6);
    EXPECT_NEAR(tall.ptMax.y, -115.0, 1e-6);
}

// The column of the top-plate bar takes the records in list order up to the first that is
// neither placed nor of its group: one after an unplaced bar of another group stays out of the
// column, and the rows then start at the sheet's left.
TEST_F(SkewDetailRows, TheFirstColumnEndsAtTheFirstDetailOfAnotherGroup)
{
    CGLGZ_BtDraw draw;
    Start(draw, { Record(2, 1, -2000.0, -2000.0, 50.0, 20.0) }, 3);
    // A placed record first, then the top-plate bar: it still leads the column.
    draw.m_steelCodes.InsertAt(0, Record(9, -2, -5000.0, -5000.0, 10.0, 10.0));
    // An unplaced straight bar before the second top-plate record ends the column.
    draw.m_steelCodes.InsertAt(2, Record(8, 2, -4000.0, -4000.0, 60.0, 10.0));
    ASSERT_EQ(draw.ArrangeDetailsInRows(), 1);
    EXPECT_NEAR(Numbered(draw, 1).ptMax.y, -80.0, 1e-6);
    EXPECT_NEAR(Numbered(draw, 1).ptMin.x, 5.0, 1e-6);
    // The straight bar beside the top-plate bar, at the right end of it, not of the placed record.
    EXPECT_NEAR(Numbered(draw, 8).ptMin.x, 105.0, 1e-6);
    EXPECT_NEAR(Numbered(draw, 8).ptMax.y, -84.0, 1e-6);
    // The second top-plate record is not hung under the first: it stays where it was.
    EXPECT_NEAR(Numbered(draw, 2).ptMax.y, -2000.0, 1e-6);
}

// Beside a half plan the top-plate bar leads at the stirrup details' level; one too tall to
// end above the first sheet's title strip goes to the top left of a sheet of its own, and what
// finds no room is set in rows on further sheets, inside their frames.
TEST_F(SkewDetailRows, BesideAHalfPlanATallTopPlateBarTakesASheetOfItsOwn)
{
    for (double height : { 50.0, 150.0 }) {
        SCOPED_TRACE(height);
        CGLGZ_BtDraw draw;
        // Too wide for the first sheet's rows: a leftover.
        Start(draw, { Record(2, 2, -2000.0, -2000.0, 300.0, 10.0) }, 2);
        draw.m_bHalfPlan = 1;
        draw.m_ptsSheetOrigins.setLogicalLength(1);
        const AcGePoint3d o = draw.m_ptsSheetOrigins[0];
        draw.m_ptStirrupDetails.y = o.y + draw.TitleStripHeight() + 100.0;
        draw.m_steelCodes[0] = Record(1, 1, 20.0, 0.0, 100.0, height);
        // The leftover has a shape to move, across its extents.
        AcDbObjectId line;
        draw.DrawLine(AcGePoint3d(-2000.0, -2010.0, 0.0), AcGePoint3d(-1700.0, -2000.0, 0.0), &line);
        draw.m_steelCodes[1].aEntityIds.append(line);
        ASSERT_EQ(draw.ArrangeDetails(), 1);
        const CHLGZ_SteelCode& top = Numbered(draw, 1);
        if (height < 100.0) {
            EXPECT_NEAR(top.ptMin.x, 20.0, 1e-6);
            EXPECT_NEAR(top.ptMax.y, draw.m_ptStirrupDetails.y, 1e-6);
        } else {
            ASSERT_GE(draw.m_ptsSheetOrigins.length(), 2);
            const AcGePoint3d sheet = draw.m_ptsSheetOrigins[1];
            EXPECT_NEAR(top.ptMin.x, sheet.x + 5.0, 1e-6);
            EXPECT_NEAR(top.ptMax.y, sheet.y + 260.0, 1e-6);
        }
        const CHLGZ_SteelCode& wide = Numbered(draw, 2);
        const AcGePoint3d last = draw.m_ptsSheetOrigins.last();
        EXPECT_TRUE(CGLGZ_CapDraw::IsPlaced(wide));
        EXPECT_NEAR(wide.ptMin.x, last.x + 5.0, 1e-6);
        EXPECT_NEAR(wide.ptMax.y, last.y + 260.0, 1e-6);
    }
}
