// Selection and editor input answered from the host's input script: picks, selections by
// window, layer, colour and curve condition, command echo, object snap and zoom.
#include "CadkitFixture.h"

#include "MavUtils.h"

#include "AcApDocument.h"
#include "AcDbLine.h"
#include "AcDbPoint.h"
#include "AcDbRegAppTable.h"
#include "aced.h"

#include <string>

namespace {

// Reads a short system variable. The resbuf is zeroed first, and only its short value is read
// back.
short variable(const wchar_t* name)
{
    resbuf value{};
    acedGetVar(name, &value);
    return value.resval.rint;
}

// Sets a short system variable. If the host does not answer RTNORM, the assertion stops this
// helper, not the test.
void setVariable(const wchar_t* name, short value)
{
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM);
}

} // namespace

class Selection : public CadkitFixture {
protected:
    // Queues answers in the host's input script, which later editor calls use up line by line. A
    // rejected script fails with the host's error text.
    void script(const std::wstring& answers)
    {
        std::wstring error;
        ASSERT_TRUE(app().inputScript().add(answers, &error)) << std::string(error.begin(), error.end());
    }

    // Adds a line from (x,0) to (x+1,1) on the named layer, in model space or in the given block
    // record; colour 256 is ByLayer. createLayer is expected to return eOk even for a layer that
    // is already there, as repeated calls with "0" show. The record is closed before the entity.
    AcDbObjectId line(const wchar_t* layer, double x, int color = 256, AcDbObjectId space = {})
    {
        AcDbObjectId layerId;
        EXPECT_EQ(MavUtils::createLayer(layer, layerId), Acad::eOk);
        auto* ent = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 1, 1, 0));
        ent->setDatabaseDefaults(db());
        ent->setLayer(layer);
        ent->setColorIndex(static_cast<Adesk::UInt16>(color));
        AcDbBlockTableRecord* block = nullptr;
        AcDbObjectId id;
        EXPECT_EQ(acdbOpenObject(block, space.isNull() ? db()->modelSpaceId() : space, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(block->appendAcDbEntity(id, ent), Acad::eOk);
        block->close();
        ent->close();
        return id;
    }

    // The curve-condition point of the library's extended data.
    void tag(AcDbObjectId id, double type, double position, double box)
    {
        ASSERT_EQ(acdbRegApp(L"Mav_ROAD"), 1);
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
        const double point[3] = {type, position, box};
        // One 1010 point carries type, position and box number as x, y and z, under the app name
        // that is registered first.
        resbuf* chain = acutBuildList(1001, L"Mav_ROAD", 1010, point, RTNONE);
        EXPECT_EQ(ent->setXData(chain), Acad::eOk);
        acutRelRb(chain);
        ent->close();
    }
};

TEST_F(Selection, SelectionsAccumulateInSetOrderAndACancelAddsNothing)
{
    const AcDbObjectId a = line(L"0", 0);
    const AcDbObjectId b = line(L"0", 5);
    const AcDbObjectId c = line(L"0", 10);
    // Two select answers: the first picks c and then a, the second picks b.
    script(L"select " + handleOf(c) + L" " + handleOf(a) + L"\nselect " + handleOf(b) + L"\n");
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(MavUtils::selectEntity(L"选择钢筋", ids), Acad::eOk);
    // A null prompt is accepted, and this second call appends to ids rather than replacing them.
    EXPECT_EQ(MavUtils::selectEntity(nullptr, ids), Acad::eOk);
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[0], c);
    EXPECT_EQ(ids[1], a);
    EXPECT_EQ(ids[2], b);
    EXPECT_NE(transcript().find(L"\n选择钢筋"), std::wstring::npos);
    // The script is empty now: the user's Esc is no selection, and the caller hears so.
    EXPECT_NE(MavUtils::selectEntity(L"again", ids), Acad::eOk);
    // The failed call leaves ids as they were, and no call leaves a selection set open.
    EXPECT_EQ(ids.length(), 3);
    EXPECT_EQ(app().selectionSets().count(), 0u);
}

TEST_F(Selection, ASinglePickIsShownUntilEnterAndACancelGivesTheNullId)
{
    const AcDbObjectId a = line(L"0", 0);
    // One pick, then an answer to the Enter prompt that follows it; the one call uses up both
    // lines.
    script(L"select " + handleOf(a) + L"\nnone\n");
    char prompt[] = "pick one";
    EXPECT_EQ(MavUtils::selectSingleEntity(prompt), a);
    EXPECT_NE(transcript().find(L"\nPress <ENTER> to continue."), std::wstring::npos);
    EXPECT_EQ(app().inputScript().pending(), 0u);
    // With the script empty, the pick is cancelled and gives the null id.
    EXPECT_TRUE(MavUtils::selectSingleEntity(prompt).isNull());
    script(L"select " + handleOf(a) + L"\n");
    // The CString overload picks the same way.
    EXPECT_EQ(MavUtils::selectSingleEntity(CString(L"单选")), a);
    EXPECT_EQ(app().selectionSets().count(), 0u);
}

TEST_F(Selection, AWindowSelectionFreesTheSetItIsGivenAndFillsItAnew)
{
    const AcDbObjectId inside = line(L"0", 2);
    const AcDbObjectId outside = line(L"0", 50);
    ads_name entity = {0, 0};
    ASSERT_EQ(acdbGetAdsName(entity, outside), Acad::eOk);
    ads_name held = {0, 0};
    // held is a selection set holding only outside, and earlier keeps a copy of its name.
    ASSERT_EQ(acedSSAdd(entity, nullptr, held), RTNORM);
    ads_name earlier = {held[0], held[1]};

    // selectInWindow frees the set it is given, so earlier no longer names a set. It then fills
    // held anew with what the window (0,-1)-(10,10) takes: the line at x=2 but not the one at
    // x=50.
    MavUtils::selectInWindow(AcGePoint3d(0, -1, 0), AcGePoint3d(10, 10, 0), held);
    long length = 0;
    EXPECT_NE(acedSSLength(earlier, &length), RTNORM);
    ASSERT_EQ(acedSSLength(held, &length), RTNORM);
    EXPECT_EQ(length, 1);
    ads_name member = {0, 0};
    AcDbObjectId id;
    ASSERT_EQ(acedSSName(held, 0, member), RTNORM);
    ASSERT_EQ(acdbGetObjectId(id, member), Acad::eOk);
    EXPECT_EQ(id, inside);
    // Freeing the new set brings the count of open sets down to zero.
    acedSSFree(held);
    EXPECT_EQ(app().selectionSets().count(), 0u);
}

TEST_F(Selection, CurveInformationIsPrintedAndItsEndsAreMarked)
{
    // A point display mode is set so the last check can show the call leaves it as it was.
    db()->setPdmode(34);
    const AcDbObjectId id = add(new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0)));
    app().transcript().clear();
    // The line from (1,2) to (4,6) is a 3-4-5 triangle's hypotenuse, 5 long. It is printed with
    // the given number and its start point to three decimals.
    MavUtils::printCurveInfor(id, 7);
    EXPECT_EQ(transcript(), L"\nThis isA(7) AcDbLine len=5.000000 start point:x=1.000 y=2.000");
    // The two points marking the ends, in colour 1, follow the line in model space.
    const std::vector<AcDbObjectId> ids = modelSpace();
    ASSERT_EQ(ids.size(), 3u);
    const AcGePoint3d ends[] = {AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0)};
    for (int i = 0; i < 2; ++i) {
        AcDbPoint* point = nullptr;
        ASSERT_EQ(acdbOpenObject(point, ids[i + 1], AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(point->position(), ends[i]);
        EXPECT_EQ(point->colorIndex(), 1);
        point->close();
    }
    EXPECT_EQ(db()->pdmode(), 34);
}

TEST_F(Selection, TheConditionPicksTheFirstTwoMatchesOnTheLayerInDatabaseOrder)
{
    // The layer names differ in case, and nearly carries a type that is 1e-7 off.
    const AcDbObjectId other = line(L"box", 0);
    const AcDbObjectId nearly = line(L"MAIN", 1);
    const AcDbObjectId first = line(L"Main", 2);
    const AcDbObjectId second = line(L"MAIN", 3);
    const AcDbObjectId third = line(L"MAIN", 4);
    const AcDbObjectId untagged = line(L"MAIN", 5);
    tag(other, 2003, 1, 7);
    tag(nearly, 2003.0000001, 1, 7);
    for (AcDbObjectId id : {first, second, third})
        tag(id, 2003, 1, 7);
    (void)untagged;
    MavCondition condition;
    condition.setCurveType(static_cast<Mavcad::CurveType>(2003));
    condition.setLayerName(L"main");
    condition.setPosition(1);
    condition.setBoxName(7);

    AcDbObjectId a;
    AcDbObjectId b;
    // Layer names match whatever their case, but the type must match exactly. nearly is skipped,
    // other is on another layer and untagged has no data, so the first two matches in database
    // order are first and second.
    EXPECT_EQ(MavUtils::selectEntityInLayerEx(condition, a, b, true), Acad::eOk);
    EXPECT_EQ(a, first);
    EXPECT_EQ(b, second);
    // The one-result form keeps the last match.
    AcDbObjectId last;
    EXPECT_EQ(MavUtils::selectEntityInLayerEx(condition, last, true), Acad::eOk);
    EXPECT_EQ(last, third);
    // Nothing in paper space: the caller's ids stay.
    AcDbObjectId kept = other;
    // false searches paper space, which holds nothing tagged, so the call gives eOk and leaves
    // both ids untouched.
    EXPECT_EQ(MavUtils::selectEntityInLayerEx(condition, kept, b, false), Acad::eOk);
    EXPECT_EQ(kept, other);
}

TEST_F(Selection, EntitiesByLayerAndColourAndErasedByLayer)
{
    const AcDbObjectId a = line(L"DIM", 0, 1);
    const AcDbObjectId b = line(L"dim", 2, 3);
    const AcDbObjectId c = line(L"TEXT", 4, 1);
    const AcDbObjectId paper = line(L"DIM", 6, 1, db()->paperSpaceId());

    AcArray<AcDbObjectId> ids;
    // The layer name matches whatever its case and in both spaces, giving a, b and paper.
    EXPECT_EQ(MavUtils::selectEntityInLayer(L"Dim", ids), Acad::eOk);
    EXPECT_EQ(ids.length(), 3);
    // A layer with nothing on it is refused, and a message is written.
    EXPECT_EQ(MavUtils::selectEntityInLayer(L"EMPTY", ids), Acad::eInvalidInput);
    EXPECT_NE(transcript().find(L"\nNothing in the Layer! SelectEntityInLayer 出现异常!"), std::wstring::npos);

    ids.setLogicalLength(0);
    // true confines the search to model space, which drops paper.
    EXPECT_EQ(MavUtils::selectEntityInLayerEx(CString(L"Dim"), ids, true), Acad::eOk);
    EXPECT_EQ(ids.length(), 2);
    ids.setLogicalLength(0);
    // Colour 1 in model space gives a and c in database order; the paper-space line with colour 1
    // is left out.
    EXPECT_EQ(MavUtils::selectEntityByColorIndex(1, ids, true), Acad::eOk);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(ids[1], c);

    // Erasing by layer takes a and b from model space but leaves the paper-space line on DIM.
    MavUtils::deleteObjsInLayer(L"DIM");
    EXPECT_EQ(entitiesOf(db()->modelSpaceId()), (std::vector<AcDbObjectId>{c}));
    EXPECT_EQ(entitiesOf(db()->paperSpaceId()), (std::vector<AcDbObjectId>{paper}));
    EXPECT_TRUE(b.isErased());
}

TEST_F(Selection, PicksAndPointsFromTheScript)
{
    const AcDbObjectId a = line(L"0", 0);
    AcDbObjectId id;
    script(L"pick " + handleOf(a) + L" 1,2\n");
    // A pick answer with a point; a null prompt is allowed.
    EXPECT_TRUE(MavUtils::selectEntity(static_cast<const wchar_t*>(nullptr), id));
    EXPECT_EQ(id, a);
    // With the script empty the call returns false and writes a message.
    EXPECT_FALSE(MavUtils::selectEntity(L"\nagain: ", id));
    EXPECT_NE(transcript().find(L"\nNothing selected."), std::wstring::npos);

    // The asking form asks again after a wrong answer, and stops at Esc.
    script(L"string no\npick " + handleOf(a) + L" 3,4,5\n");
    AcDbObjectId picked;
    AcGePoint3d at;
    wchar_t prompt[] = L"\n选择: ";
    // The string answer is not a pick, so the call asks again, takes the pick and returns its
    // entity and the 3D pick point.
    EXPECT_TRUE(MavUtils::selectEntity(picked, at, prompt));
    EXPECT_EQ(picked, a);
    EXPECT_EQ(at, AcGePoint3d(3, 4, 5));
    EXPECT_FALSE(MavUtils::selectEntity(picked, at, prompt));

    script(L"pick " + handleOf(a) + L"\n");
    // This form returns the entity opened in the given mode, and the caller must close it.
    AcDbEntity* ent = MavUtils::selectEntity(prompt, AcDb::kForWrite);
    ASSERT_NE(ent, nullptr);
    EXPECT_EQ(ent->objectId(), a);
    ent->close();

    AcGePoint3d point;
    script(L"point 7,8\nnone\nstring x\npoint 1,1\n");
    // The first point answer is taken at once, and the default prompt is written.
    EXPECT_EQ(MavUtils::getInsertPoint(point), 1);
    EXPECT_EQ(point, AcGePoint3d(7, 8, 0));
    EXPECT_NE(transcript().find(L"\n请选择一点作为插入点:"), std::wstring::npos);
    // The Ex form passes over the none and string answers and takes the next point.
    EXPECT_EQ(MavUtils::getInsertPointEx(L"\npoint: ", point), 1);
    EXPECT_EQ(point, AcGePoint3d(1, 1, 0));
    // With the script empty, the form with a base point returns 0.
    EXPECT_EQ(MavUtils::getInsertPoint(AcGePoint3d(0, 0, 0), L"\nbase: ", point), 0);
}

TEST_F(Selection, HighlightsRefuseTheNullId)
{
    // The null id is refused for both highlight and unhighlight.
    EXPECT_EQ(MavUtils::highlight(AcDbObjectId::kNull), Acad::eInvalidInput);
    EXPECT_EQ(MavUtils::unhighlight(AcDbObjectId::kNull), Acad::eInvalidInput);
    const AcDbObjectId a = line(L"0", 0);
    EXPECT_EQ(MavUtils::highlight(a), Acad::eOk);
    EXPECT_EQ(MavUtils::unhighlight(a), Acad::eOk);
}

TEST_F(Selection, EchoIsOffForTheLibrarysCommandsAndRestoredAfterwards)
{
    setVariable(L"CMDECHO", 1);
    resbuf* saved = nullptr;
    resbuf* zero = nullptr;
    // echoStart keeps the current CMDECHO in saved and sets it to 0 through zero, a short-typed
    // buffer; echoEnt then restores the saved value. Both buffers are handed back to the caller.
    MavUtils::echoStart(saved, zero);
    EXPECT_EQ(variable(L"CMDECHO"), 0);
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->restype, RTSHORT);
    MavUtils::echoEnt(saved, zero);
    EXPECT_EQ(variable(L"CMDECHO"), 1);

    // CMDECHO is back at 1 after the zoom. The view window is (0,0)-(30,40) widened by 12.5 on
    // every side.
    MavUtils::zoomToHere(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 0));
    EXPECT_EQ(variable(L"CMDECHO"), 1);
    double lower[2] = {0, 0};
    double upper[2] = {0, 0};
    ASSERT_TRUE(acDocManager->curDocument()->viewWindow(lower, upper));
    EXPECT_DOUBLE_EQ(lower[0], -12.5);
    EXPECT_DOUBLE_EQ(lower[1], -12.5);
    EXPECT_DOUBLE_EQ(upper[0], 42.5);
    EXPECT_DOUBLE_EQ(upper[1], 52.5);
    // zoomWindow gives the right edge exactly, 520.
    MavUtils::zoomWindow(AcGePoint3d(100, 0, 0), AcGePoint3d(520, 277, 0));
    ASSERT_TRUE(acDocManager->curDocument()->viewWindow(lower, upper));
    EXPECT_DOUBLE_EQ(upper[0], 520.0);

    setVariable(L"OSMODE", 35);
    // 35 + 16384 = 16419. A second call leaves 16419, so the bit is set rather than added again,
    // and turnOnOsnap clears it back to 35.
    MavUtils::turnOffOsnap();
    EXPECT_EQ(variable(L"OSMODE"), 16419);
    MavUtils::turnOffOsnap();
    EXPECT_EQ(variable(L"OSMODE"), 16419);
    MavUtils::turnOnOsnap();
    EXPECT_EQ(variable(L"OSMODE"), 35);
}
