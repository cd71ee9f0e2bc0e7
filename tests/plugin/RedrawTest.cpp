// A design drawn into a drawing that already holds a drawing set, of either class, is laid out
// as it is on its own: the second set's entities are those of the set drawn alone, one for one,
// and the first set is left as it was.
#include "PluginFixture.h"

#include "AcDbMText.h"
#include "AcDbText.h"
#include "CorbeldrawCommand.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// What a reader of the drawing sees of an entity: its kind, layer, extents and text.
struct Seen {
    std::wstring kind;
    std::wstring layer;
    std::vector<long long> extents;
    std::wstring text;
    bool operator==(const Seen&) const = default;
};

// Extents to a thousandth of a drawing unit.
std::vector<long long> Rounded(const AcDbExtents& box)
{
    std::vector<long long> out;
    for (const AcGePoint3d& p : { box.minPoint(), box.maxPoint() })
        for (double v : { p.x, p.y })
            out.push_back(std::llround(v * 1000.0));
    return out;
}

class Redraw : public PluginFixture {
protected:
    static std::vector<Seen> SeeAll(const std::vector<AcDbObjectId>& ids)
    {
        std::vector<Seen> seen;
        for (AcDbObjectId id : ids) {
            ReadBack<AcDbEntity> e(id);
            if (!e)
                continue;
            Seen s { e->isA()->name(), layerOf(id), {}, {} };
            if (AcDbExtents box; e->getGeomExtents(box) == Acad::eOk)
                s.extents = Rounded(box);
            if (ReadBack<AcDbText> t(id); t)
                s.text = t->textStringConst();
            else if (ReadBack<AcDbMText> m(id); m) {
                // The contents come as a copy the caller frees.
                ACHAR* contents = m->contents();
                s.text = contents;
                acutDelString(contents);
            }
            seen.push_back(s);
        }
        return seen;
    }

    static void DrawSample(int bendDownMode)
    {
        CBent_PierInfo design;
        CBent_BasicGeometry geometry;
        ReadExample("sample.glt", design, geometry);
        design.GetMoreInfo().SetBendDownMode(bendDownMode);
        CorbeldrawCommand command;
        ASSERT_EQ(command.DrawDesign(design, geometry, 1, 0), 1) << transcript();
    }
};

} // namespace

TEST_F(Redraw, ASecondDrawingSetInTheSameDrawingIsTheSetDrawnAloneOneForOne)
{
    // Both drawing classes, bent-up bars bent down straight (0) and in skew sections (1), each
    // after a set of its own class; and a straight set after a skew one, whose skeleton details
    // rise into other room (6 entities of the second set stood otherwise).
    struct Case {
        int before;
        int mode;
    };
    for (const Case c : { Case { 0, 0 }, Case { 1, 1 }, Case { 1, 0 } }) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.mode);
        app().docManager().newDocument();
        DrawSample(c.mode);
        const std::vector<Seen> alone = SeeAll(modelSpace());
        ASSERT_GT(alone.size(), 1000u);
        app().docManager().newDocument();
        DrawSample(c.before);
        const std::vector<AcDbObjectId> first = modelSpace();
        const std::vector<Seen> firstAlone = SeeAll(first);
        DrawSample(c.mode);
        const std::vector<AcDbObjectId> all = modelSpace();
        ASSERT_EQ(all.size(), first.size() + alone.size());
        EXPECT_TRUE(SeeAll(first) == firstAlone) << "the second drawing set moved entities of the first";
        const std::vector<AcDbObjectId> second(all.begin() + static_cast<std::ptrdiff_t>(first.size()), all.end());
        const std::vector<Seen> again = SeeAll(second);
        int differ = 0;
        for (size_t i = 0; i < alone.size(); ++i)
            differ += again[i] == alone[i] ? 0 : 1;
        EXPECT_EQ(differ, 0) << "entities of the second drawing set laid out otherwise";
    }
}
