// The texts of the details kept off the drawing's own lines: a dimension's text across a bar
// moved along its line by the label pass, and a skeleton detail's chain text by a centre line
// moved aside as the chain is drawn. Dimensions are made as the drawing makes them, their texts
// 2.5 high in a box 3.25 high standing 0.375 over the dimension line.
#include "FrameworkFixture.h"

#include "AcDbAlignedDimension.h"
#include "AcDbBlockTableRecordIterator.h"
#include "AcDbExtents.h"
#include "AcDbLine.h"
#include "AcDbMText.h"
#include "AcDbText.h"
#include "CGLGZ_EtDraw.h"
#include "MavUtils.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// What a text keeps from a line it does not label: a third of its box.
constexpr double kThird = 3.25 / 3.0;

// The box of a dimension's text as its block draws it.
AcDbExtents TextBoxOf(AcDbObjectId dimension)
{
    AcDbExtents box;
    ReadBack<AcDbDimension> d(dimension);
    if (!d)
        return box;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, d->dimBlockId(), AcDb::kForRead) != Acad::eOk)
        return box;
    for (AcDbBlockTableRecordIterator it(block, true, true); !it.done(); it.step()) {
        AcDbEntity* e = nullptr;
        if (it.getEntity(e, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents text;
        if ((AcDbText::cast(e) != nullptr || AcDbMText::cast(e) != nullptr) && e->getGeomExtents(text) == Acad::eOk)
            box.addExt(text);
        e->close();
    }
    block->close();
    return box;
}

} // namespace

class DetailTexts : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        Fresh();
    }

    // A new drawing with the layers and styles of a run at 1:50, and the drawing made in it.
    void Fresh()
    {
        app().docManager().newDocument();
        for (const wchar_t* name : { L"04-钢筋", L"08-标注", L"09-文本", L"13-中心" }) {
            AcDbObjectId id;
            MavUtils::createLayerEx(name, L"Continuous", id, 1, false, false, false, false, 0);
        }
        draw = std::make_unique<CGLGZ_EtDraw>();
        AcDbObjectId id;
        draw->CreateTextStyle(L"DM", 0.0, 0.0, id);
        draw->CreateDimStyle(L"DIM50", 5.0, id);
        draw->m_dScale = 50.0;
        draw->m_dTitleHeight = 5.0;
        draw->m_dLabelHeight = 2.5;
        draw->m_bHalfDrawing = 0;
        draw->SelectDimStyle(50.0);
    }

    AcDbObjectId Line(const wchar_t* layer, double x0, double y0, double x1, double y1)
    {
        MavUtils::selectLayer(layer);
        AcDbObjectId id;
        draw->DrawLine(AcGePoint3d(x0, y0, 0.0), AcGePoint3d(x1, y1, 0.0), &id);
        return id;
    }

    std::unique_ptr<CGLGZ_EtDraw> draw;
};

// A skeleton detail's length 40 long, its text ("1324.9/2", centred at x 20) across an upright
// bar at x 20: the label pass's last step moves the text along its line, the least way, to a
// third of its box from the bar, its dimension staying where it is. A text already standing off
// its line with a leader back to it stays: moved along, its leader would cross the texts by it.
TEST_F(DetailTexts, ADimensionsTextOnADetailsBarMovesAlongItsLineClearOfIt)
{
    const struct {
        const char* name;
        bool withLeader;
        bool moves;
    } cases[] = { { "as the drawing makes it", false, true }, { "off its line with a leader", true, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_drawnItems.BeginItem(L"骨架大样A");
        Line(L"04-钢筋", 20.0, -2.0, 20.0, 12.0);
        AcDbObjectId id;
        draw->DrawDimension(AcGePoint3d(0.0, 0.0, 0.0), AcGePoint3d(40.0, 0.0, 0.0), 4.0, 0.0, &id, L"1324.9/2");
        if (c.withLeader) {
            AcDbDimension* d = nullptr;
            ASSERT_EQ(acdbOpenObject(d, id, AcDb::kForWrite), Acad::eOk);
            d->setDimtmove(1);
            d->close();
        }
        const AcDbExtents before = TextBoxOf(id);
        ASSERT_LT(before.minPoint().x, 20.0);
        ASSERT_GT(before.maxPoint().x, 20.0);
        draw->SpreadLabels(1);
        const AcDbExtents after = TextBoxOf(id);
        EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
        EXPECT_NEAR(after.maxPoint().y, before.maxPoint().y, 1e-9);
        ReadBack<AcDbAlignedDimension> d(id);
        EXPECT_TRUE(d->xLine1Point().isEqualTo(AcGePoint3d(0.0, 4.0, 0.0)));
        EXPECT_TRUE(d->xLine2Point().isEqualTo(AcGePoint3d(40.0, 4.0, 0.0)));
        if (!c.moves) {
            EXPECT_NEAR(after.minPoint().x, before.minPoint().x, 1e-9);
            continue;
        }
        const double gap = after.minPoint().x > 20.0 ? after.minPoint().x - 20.0 : 20.0 - after.maxPoint().x;
        EXPECT_GE(gap, kThird - 0.01);
        EXPECT_LT(gap, kThird + 0.05);
    }
}

// A chain text centred at x 20 under an upright centre line at x 20 (the chain 0 to 40 along
// y 0, its text's box from 0.375 to 3.625): a line through the text, or whose foot stands less
// than a third of the box over it, has the text moved aside along its line to 1.2 (a third of
// its box and a little over) right of it; a line whose foot stands 3 over it leaves the text
// where it is.
TEST_F(DetailTexts, AChainTextByACentreLineOrJustUnderItsFootMovesAside)
{
    const struct {
        const char* name;
        double foot;
        bool moves;
    } cases[] = {
        { "through the text", -5.0, true },
        { "foot 0.5 over the text", 3.625 + 0.5, true },
        { "foot 3 over the text", 3.625 + 3.0, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Line(L"13-中心", 20.0, 30.0, 20.0, c.foot);
        draw->ReadDetailCentreLines();
        draw->DrawHalfDetailChain({ 0.0, 40.0 }, 0.0, 0.0, 0.0);
        const std::vector<AcDbObjectId> dimensions = entitiesOf<AcDbAlignedDimension>();
        ASSERT_EQ(dimensions.size(), 1u);
        const AcDbExtents box = TextBoxOf(dimensions.front());
        EXPECT_NEAR(box.minPoint().y, 0.375, 0.05);
        EXPECT_NEAR(box.maxPoint().y, 3.625, 0.05);
        if (c.moves) {
            EXPECT_NEAR(box.minPoint().x, 20.0 + 1.2, 0.05);
        } else {
            EXPECT_NEAR((box.minPoint().x + box.maxPoint().x) / 2.0, 20.0, 0.05);
        }
    }
}

// A bar falling at 45 degrees from (-30, 40) to (10, 0) and running on level to (40, 0); a
// callout whose leader rises from (14, 0) up to the left, parallel to the fall and 2.8 off it,
// stands with its texts across the fall. Moved along its leader it stays on the fall's line, so
// the whole callout goes right along the level piece, its leader's foot on that piece and its
// slant kept, until its texts keep a third of their height from the fall. On a level bar alone
// the callout keeps its foot.
TEST_F(DetailTexts, ACalloutWhoseLeaderRunsAlongItsBarGoesAlongThePieceAtItsFoot)
{
    const struct {
        const char* name;
        bool fall;
    } cases[] = { { "by a fall parallel to its leader", true }, { "on a level bar alone", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        draw->m_dWidthFactor = 0.7;
        draw->m_drawnItems.BeginItem(L"大样6");
        if (c.fall)
            Line(L"04-钢筋", -30.0, 40.0, 10.0, 0.0);
        Line(L"04-钢筋", 10.0, 0.0, 40.0, 0.0);
        CHLGZ_SteelCode mark;
        mark.nCount = 4;
        mark.nDiameter = 28;
        mark.nNumber = 6;
        mark.dMinLength = mark.dMaxLength = 10.48;
        ASSERT_EQ(draw->DrawBarCallout(AcGePoint3d(14.0, 0.0, 0.0), &mark, 1), 1);
        draw->SpreadLabels(1);
        ReadBack<AcDbLine> leader(mark.aEntityIds[0]);
        ASSERT_TRUE(leader);
        const AcGeVector3d slant = leader->endPoint() - leader->startPoint();
        EXPECT_GT(slant.y, 0.0);
        EXPECT_NEAR(slant.x, -slant.y, 1e-9);
        EXPECT_NEAR(leader->startPoint().y, 0.0, 1e-9);
        if (!c.fall) {
            EXPECT_NEAR(leader->startPoint().x, 14.0, 1e-9);
            continue;
        }
        EXPECT_GT(leader->startPoint().x, 14.0);
        EXPECT_LE(leader->startPoint().x, 40.0);
        // Each text's box on the far side of the fall (x + y > 10), a third of 2.5 from it.
        for (int k = 2; k <= 4; ++k) {
            ReadBack<AcDbText> text(mark.aEntityIds[k]);
            ASSERT_TRUE(text);
            AcDbExtents box;
            ASSERT_EQ(text->getGeomExtents(box), Acad::eOk);
            const double nearest = (box.minPoint().x + box.minPoint().y - 10.0) / std::sqrt(2.0);
            EXPECT_GE(nearest, 2.5 / 3.0 - 0.01) << "text " << k;
        }
    }
}

// A height 40 measured up a centre line at x 20, its dimension line on the centre line and its
// text ("150") 0.375 left of it, as the elevation writes a height at a support: in the elevation
// the text steps out from its line, away from it, until its box keeps a third of its height
// (3.25 / 3) from the centre line, the dimension staying where it is; in a skeleton detail the
// pass leaves such a text where its chain put it.
TEST_F(DetailTexts, AViewsDimensionTextOnACentreLineStepsOutFromItsLine)
{
    const struct {
        const wchar_t* item;
        bool steps;
    } cases[] = { { L"立面", true }, { L"骨架大样A", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps ? "elevation" : "skeleton detail");
        Fresh();
        draw->m_drawnItems.BeginItem(c.item);
        Line(L"13-中心", 20.0, -5.0, 20.0, 45.0);
        AcDbObjectId id;
        draw->DrawDimension(AcGePoint3d(20.0, 0.0, 0.0), AcGePoint3d(20.0, 40.0, 0.0), 0.0, 0.0, &id, L"150");
        const AcDbExtents before = TextBoxOf(id);
        ASSERT_NEAR(before.maxPoint().x, 20.0 - 0.375, 0.05);
        draw->SpreadLabels(1);
        const AcDbExtents after = TextBoxOf(id);
        EXPECT_NEAR(after.minPoint().y, before.minPoint().y, 1e-9);
        ReadBack<AcDbAlignedDimension> d(id);
        EXPECT_TRUE(d->xLine1Point().isEqualTo(AcGePoint3d(20.0, 0.0, 0.0)));
        EXPECT_TRUE(d->xLine2Point().isEqualTo(AcGePoint3d(20.0, 40.0, 0.0)));
        EXPECT_NEAR(after.maxPoint().x, c.steps ? 20.0 - kThird : before.maxPoint().x, 0.01);
    }
}
