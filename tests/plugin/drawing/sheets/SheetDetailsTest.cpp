// The bar details of settled sheets set again in the order of their marks: items drawn as one
// line corner to corner, so that an item's box is the box given.
#include "FrameworkFixture.h"

#include "AcDbExtents.h"
#include "CGLGZ_EtDraw.h"
#include "MavUtils.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Rect {
    double x0, y0, x1, y1;
};

} // namespace

class SheetDetails : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        AcDbObjectId id;
        MavUtils::createLayerEx(L"04-钢筋", L"Continuous", id, 1, false, false, false, false, 0);
        MavUtils::selectLayer(L"04-钢筋");
        draw = std::make_unique<CGLGZ_EtDraw>();
    }

    void Item(const wchar_t* name, const Rect& r)
    {
        draw->m_drawnItems.BeginItem(name);
        draw->DrawLine(AcGePoint3d(r.x0, r.y0, 0.0), AcGePoint3d(r.x1, r.y1, 0.0));
    }

    std::map<std::wstring, Rect> Boxes() const
    {
        std::map<std::wstring, Rect> boxes;
        for (const DrawnItems::Item& item : draw->m_drawnItems.Collect()) {
            AcDbExtents e;
            for (const AcDbObjectId& id : item.ids) {
                ReadBack<AcDbEntity> entity(id);
                AcDbExtents one;
                if (entity && entity->getGeomExtents(one) == Acad::eOk)
                    e.addExt(one);
            }
            boxes[item.name.GetString()] = { e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y };
        }
        return boxes;
    }

    // The shifts the settling of one sheet gives a run of details, with nothing carried over.
    std::vector<AcGeVector3d> SetHere(const SheetSpace& space, const std::vector<CGLGZ_CapDraw::Loose>& run) const
    {
        const CGLGZ_CapDraw::DetailSheets sheets { { run }, { false }, -1, std::nullopt };
        std::set<CString> refused;
        const auto set = draw->DetailsSetHere(space, sheets, 0, run, run.size(), std::vector<AcGeVector3d>(run.size()), refused);
        std::vector<AcGeVector3d> shifts;
        if (set)
            for (const CGLGZ_CapDraw::DetailShift& detail : *set)
                shifts.push_back(detail.second);
        EXPECT_EQ(shifts.size(), run.size());
        shifts.resize(run.size());
        return shifts;
    }

    // A detail's shift: along its row as given, and out of it by the step given (up where more
    // than 0) to within the step looked at, 0.25; not at all where the step given is 0.
    static void ExpectShift(const AcGeVector3d& shift, double along, double step, size_t b)
    {
        EXPECT_NEAR(shift.x, along, 0.02) << b;
        EXPECT_LE(std::fabs(shift.y), std::fabs(step) + (step == 0.0 ? 1e-9 : 0.25)) << b;
        EXPECT_GE(std::fabs(shift.y), std::fabs(step) - 1e-9) << b;
        EXPECT_GE(shift.y * step, 0.0) << b << ": the way it steps";
    }

    std::unique_ptr<CGLGZ_EtDraw> draw;
};

// Three sheets. The first cannot hold details 1 and 2 together, so 2 goes on to the second and
// takes its top left. Detail 9 stood there; reading after the third sheet's 5 and 6 it joins
// their run, but a view fills the third sheet but for one low row, and 9 finds no room there.
// It stays on the second sheet, clear of 2 set where it stood (it was set over 2 before).
TEST_F(SheetDetails, AJoinedDetailThatFindsNoRoomIsNeverLeftUnderADetailCarriedOntoItsSheet)
{
    for (double y : { 0.0, -350.0, -700.0 })
        draw->m_ptsSheetOrigins.append(AcGePoint3d(0.0, y, 0.0));
    Item(L"大样1", { 0.0, 120.0, 300.0, 270.0 });
    Item(L"大样2", { 0.0, 30.0, 300.0, 180.0 });
    Item(L"大样9", { 0.0, -100.0, 100.0, -70.0 });
    Item(L"大样5", { 0.0, -430.0, 50.0, -420.0 });
    Item(L"大样6", { 60.0, -430.0, 110.0, -420.0 });
    Item(L"平面", { -3.5, -703.5, 383.5, -440.0 });
    draw->SetDetailsInMarkOrder();
    const std::map<std::wstring, Rect> boxes = Boxes();
    const Rect& two = boxes.at(L"大样2");
    const Rect& nine = boxes.at(L"大样9");
    EXPECT_LT(two.y1, -60.0) << "detail 2 goes on to the second sheet";
    EXPECT_GT(nine.y0, -355.0) << "detail 9 stays on the second sheet";
    EXPECT_TRUE(nine.x0 >= two.x1 || nine.x1 <= two.x0 || nine.y0 >= two.y1 || nine.y1 <= two.y0)
        << "detail 9 (" << nine.x0 << ", " << nine.y0 << ")-(" << nine.x1 << ", " << nine.y1 << ") on detail 2 ("
        << two.x0 << ", " << two.y0 << ")-(" << two.x1 << ", " << two.y1 << ")";
}

// The items go back each to where it stood, found by its entities: with an item before them in
// the list gone since, detail 2 goes back to its own place, not to that of detail 1.
TEST_F(SheetDetails, ItemsGoBackEachToItsOwnPlaceThoughAnItemBeforeThemIsGone)
{
    draw->m_ptsSheetOrigins.append(AcGePoint3d(0.0, 0.0, 0.0));
    Item(L"大样1", { 0.0, 200.0, 50.0, 210.0 });
    Item(L"大样2", { 100.0, 200.0, 150.0, 210.0 });
    SheetSpace space = draw->SheetsWithTitleTables();
    const std::vector<CGLGZ_CapDraw::Loose> before = draw->CollectItems(space);
    ASSERT_EQ(before.size(), 2u);
    draw->MoveIds(before[1].ids, AcGeVector3d(0.0, -100.0, 0.0));
    draw->EraseIds(before[0].ids);
    draw->ItemsBack(before);
    const Rect two = Boxes().at(L"大样2");
    EXPECT_NEAR(two.x0, 100.0, 1e-9);
    EXPECT_NEAR(two.y0, 200.0, 1e-9);
}

// Two sheets. Two views fill the first but for one row at its top, which holds bars 1 and 2 but
// not 3: 3 goes on to the second sheet. Bars 1 and 2 stand on one line, and set a clear gap
// apart they would end 5 from one another and read as one bar: they keep two callout circles'
// width (10) between their ends, still both on the first sheet.
TEST_F(SheetDetails, ARunSplitOverTwoSheetsKeepsTheBarEndsOfItsFirstSheetApart)
{
    draw->m_bHalfPlan = 1;
    for (double y : { 0.0, -350.0 })
        draw->m_ptsSheetOrigins.append(AcGePoint3d(0.0, y, 0.0));
    Item(L"立面", { -3.5, -3.5, 163.0, 264.0 });
    Item(L"平面", { 163.0, 27.5, 383.5, 264.0 });
    Item(L"大样1", { 0.0, 270.0, 180.0, 270.0 });
    Item(L"大样2", { 185.0, 270.0, 365.0, 270.0 });
    Item(L"大样3", { 0.0, 200.0, 180.0, 200.0 });
    draw->SetDetailsInMarkOrder();
    const std::map<std::wstring, Rect> boxes = Boxes();
    const Rect& one = boxes.at(L"大样1");
    const Rect& two = boxes.at(L"大样2");
    EXPECT_GT(one.y0, -5.0) << "bar 1 stays on the first sheet";
    EXPECT_GT(two.y0, -5.0) << "bar 2 stays on the first sheet";
    EXPECT_LT(boxes.at(L"大样3").y1, -60.0) << "bar 3 goes on to the second sheet";
    EXPECT_NEAR(one.y0, two.y0, 1e-9) << "bars 1 and 2 stand on one line";
    EXPECT_GE(two.x0 - one.x1, 10.0 - 1e-9) << "bar 1 ends at " << one.x1 << ", bar 2 starts at " << two.x0;
}

// A row of 13, 14 and 15, 15 reaching 2 lower than the others; 16 starts the next row under
// 13. Beside 16, 17 would stand on 15's foot: going along the row it finds room only past 15,
// 220 from 16; stepping down beside 16 it stands the clear gap (5) from 16 and from 15's foot.
TEST_F(SheetDetails, ADetailStepsDownBesideTheOneBeforeItRatherThanGoFarAlongItsRow)
{
    draw->m_ptsSheetOrigins.append(AcGePoint3d(0.0, 0.0, 0.0));
    SheetSpace space = draw->SheetsWithTitleTables();
    std::vector<CGLGZ_CapDraw::Loose> details;
    for (const auto& [name, box] : std::vector<std::pair<const wchar_t*, SheetSpace::Box>> { { L"大样13", { 0.0, 250.0, 60.0, 270.0 } },
             { L"大样14", { 65.0, 250.0, 120.0, 270.0 } }, { L"大样15", { 125.0, 248.0, 330.0, 270.0 } },
             { L"大样16", { 0.0, 100.0, 110.0, 110.0 } }, { L"大样17", { 0.0, 50.0, 40.0, 80.0 } } })
        details.push_back({ AcDbObjectIdArray(), box, name });
    auto seventeen = [&](bool stepDown) {
        const auto shifts = draw->DetailShiftsOnSheet(space, details, 0, details[0].box, CGLGZ_CapDraw::kDetailGap, stepDown);
        EXPECT_TRUE(shifts.has_value());
        return shifts ? details[4].box.Shifted((*shifts)[4].x, (*shifts)[4].y) : SheetSpace::Box {};
    };
    const SheetSpace::Box along = seventeen(false);
    EXPECT_NEAR(along.x0, 335.0, 1e-9) << "along the row 17 goes past 15";
    const SheetSpace::Box stepped = seventeen(true);
    EXPECT_NEAR(stepped.x0, 115.0, 1e-9) << "17 stands 5 right of 16";
    EXPECT_NEAR(stepped.y1, 243.0, 1e-9) << "17's top stands 5 under 15's foot";
}

// A bar of 28 tall on the left, one wide and low right of it reaching the sheet's right side,
// then two stirrups of 12 where the packing left them: right of the tall bar's foot, under the
// wide one. The first stirrup has no room beside the wide bar, so it opens its row at the run's
// left side, under the tall bar, and the second follows it there.
TEST_F(SheetDetails, ADetailOfAnotherDiameterOpensItsRowAtTheRunsLeftSide)
{
    draw->m_ptsSheetOrigins.append(AcGePoint3d(0.0, 0.0, 0.0));
    const SheetSpace space = draw->SheetsWithTitleTables();
    std::vector<CGLGZ_CapDraw::Loose> details;
    struct Bar {
        int mark, diameter;
        SheetSpace::Box box;
    };
    for (const Bar& bar : { Bar { 1, 28, { 0.0, 200.0, 100.0, 270.0 } }, Bar { 2, 28, { 105.0, 250.0, 380.0, 270.0 } },
             Bar { 3, 12, { 105.0, 200.0, 145.0, 240.0 } }, Bar { 4, 12, { 150.0, 200.0, 190.0, 240.0 } } }) {
        CHLGZ_SteelCode record;
        record.nNumber = bar.mark;
        record.nDiameter = bar.diameter;
        draw->m_steelCodes.Add(record);
        details.push_back({ AcDbObjectIdArray(), bar.box, CGLGZ_CapDraw::ItemName(L"大样", bar.mark) });
    }
    const auto shifts = draw->DetailShiftsOnSheet(space, details, 0, details[0].box, CGLGZ_CapDraw::kDetailGap, false);
    ASSERT_TRUE(shifts.has_value());
    const SheetSpace::Box third = details[2].box.Shifted((*shifts)[2].x, (*shifts)[2].y);
    const SheetSpace::Box fourth = details[3].box.Shifted((*shifts)[3].x, (*shifts)[3].y);
    EXPECT_NEAR(third.x0, 0.0, 1e-9) << "3 opens its row under 1";
    EXPECT_LE(third.y1, 195.0 + 1e-9) << "3 stands a clear gap under 1's foot";
    EXPECT_NEAR(fourth.x0, third.x1 + CGLGZ_CapDraw::kDetailGap, 1e-9) << "4 follows 3 in its row";
    EXPECT_NEAR(fourth.y1, third.y1, 1e-9);
}

// Rows of straight bars on one sheet, each on one line, set a clear gap (5) apart: end to end
// they read as one bar. The right one goes right to stand the ends' distance (10) from the left
// one; where the sheet's side leaves it no room, the left one goes left; where the one past it
// has no room to go with it, it goes alone into the room before that one; where neither has room
// along the row, the right one steps down out of it until its ends stand the ends' distance from
// the left one's, sqrt(10² - 5²) = 8.66 under them (to within the step looked at, 0.25); where
// what stands over and under the row leaves no room for that either, both stay.
TEST_F(SheetDetails, TwoBarsEndToEndInARowGoApartWhereTheSheetHasRoom)
{
    draw->m_ptsSheetOrigins.append(AcGePoint3d(0.0, 0.0, 0.0));
    struct Case {
        double y; // the bars' line
        std::vector<std::pair<double, double>> bars; // their ends, left to right
        std::vector<double> along; // how far each goes along the row
        double down; // how far the last one steps down (up where less than 0)
        bool boxedIn; // other items a gap (2.5) over and under the row's details
        bool blockedBelow = false; // another item a gap under the row's details only
    };
    const double stepDown = -std::sqrt(10.0 * 10.0 - 5.0 * 5.0);
    const Case cases[] = {
        { 270.0, { { 0.0, 100.0 }, { 105.0, 205.0 } }, { 0.0, 5.0 }, 0.0, false },
        { 230.0, { { 100.0, 200.0 }, { 205.0, 383.5 } }, { -5.0, 0.0 }, 0.0, false },
        { 190.0, { { -3.5, 185.0 }, { 190.0, 383.5 } }, { 0.0, 0.0 }, 0.0, true },
        { 130.0, { { -3.5, 185.0 }, { 190.0, 383.5 } }, { 0.0, 0.0 }, stepDown, false },
        // Room for 3 along the row: the last slides the 3 and steps down what is left,
        // sqrt(10^2 - 8^2) = 6.
        { 160.0, { { -3.5, 182.0 }, { 187.0, 380.5 } }, { 0.0, 3.0 }, -6.0, false },
        // No room under the row: the last steps up instead.
        { 60.0, { { -3.5, 185.0 }, { 190.0, 383.5 } }, { 0.0, 0.0 }, -stepDown, false, true },
        { 90.0, { { -3.5, 100.0 }, { 105.0, 200.0 }, { 300.0, 383.5 } }, { 0.0, 5.0, 0.0 }, 0.0, false },
    };
    SheetSpace space = draw->SheetsWithTitleTables();
    std::vector<CGLGZ_CapDraw::Loose> run;
    for (const Case& c : cases) {
        for (const auto& [x0, x1] : c.bars) {
            const std::wstring name = L"大样" + std::to_wstring(run.size() + 1);
            Item(name.c_str(), { x0, c.y, x1, c.y });
            run.push_back({ draw->m_drawnItems.Collect().back().ids, { x0, c.y - 5.0, x1, c.y + 5.0 }, name.c_str() });
        }
        if (c.boxedIn)
            space.Take({ -5.0, c.y + 7.5, 385.0, c.y + 10.0 });
        if (c.boxedIn || c.blockedBelow)
            space.Take({ -5.0, c.y - 10.0, 385.0, c.y - 7.5 });
    }
    const std::vector<AcGeVector3d> set = SetHere(space, run);
    size_t k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        for (size_t b = 0; b < c.bars.size(); ++b, ++k)
            ExpectShift(set[k], c.along[b], b + 1 == c.bars.size() ? c.down : 0.0, b);
    }
}

// Two straight bars end to end 5 apart across the whole width of a sheet, the right one boxed in
// over and under: the left one steps out of the row instead, by sqrt(10² - 5²) = 8.66 (to within
// the step looked at, 0.25), down where its box stays beside the right one's, up where it would
// stand wholly under it (details 2 tall) and read after the higher mark. A third bar 11 under the
// left one, the highest mark, its right end 8 left and 2.34 under where the right one's left end
// would step down to: there those two would end together, so the right one steps up.
TEST_F(SheetDetails, TheStepAsideNeverReadsOutOfMarkOrderNorSetsOtherEndsTogether)
{
    draw->m_ptsSheetOrigins.append(AcGePoint3d(0.0, 0.0, 0.0));
    const double apart = std::sqrt(10.0 * 10.0 - 5.0 * 5.0);
    struct Bar {
        double x0, x1, y, half; // its line's ends and level, its box's half height
        double step; // how far it steps up (down where less than 0)
    };
    struct Case {
        const char* name;
        std::vector<Bar> bars;
        bool rightBoxedIn;
    };
    const Case cases[] = {
        { "the left one steps down", { { -3.5, 185.0, 250.0, 5.0, -apart }, { 190.0, 383.5, 250.0, 5.0, 0.0 } }, true },
        { "stepping down it would read after the right one", { { -3.5, 185.0, 200.0, 1.0, apart }, { 190.0, 383.5, 200.0, 1.0, 0.0 } },
            true },
        { "stepping down the right one would end by the bar under the left one",
            { { -3.5, 185.0, 130.0, 5.0, 0.0 }, { 190.0, 383.5, 130.0, 5.0, apart }, { -3.5, 182.0, 119.0, 1.0, 0.0 } }, false },
    };
    SheetSpace space = draw->SheetsWithTitleTables();
    std::vector<CGLGZ_CapDraw::Loose> run;
    for (const Case& c : cases) {
        for (const Bar& bar : c.bars) {
            const std::wstring name = L"大样" + std::to_wstring(run.size() + 1);
            Item(name.c_str(), { bar.x0, bar.y, bar.x1, bar.y });
            run.push_back({ draw->m_drawnItems.Collect().back().ids, { bar.x0, bar.y - bar.half, bar.x1, bar.y + bar.half },
                name.c_str() });
        }
        if (c.rightBoxedIn) {
            const Bar& right = c.bars.back();
            space.Take({ right.x0 + 1.0, right.y + right.half + 2.5, 385.0, right.y + right.half + 5.0 });
            space.Take({ right.x0 + 1.0, right.y - right.half - 5.0, 385.0, right.y - right.half - 2.5 });
        }
    }
    const std::vector<AcGeVector3d> set = SetHere(space, run);
    size_t k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t b = 0; b < c.bars.size(); ++b, ++k)
            ExpectShift(set[k], 0.0, c.bars[b].step, b);
    }
}
