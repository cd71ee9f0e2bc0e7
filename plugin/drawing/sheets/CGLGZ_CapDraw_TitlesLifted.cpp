// The texts that stay (titles, cells, the numbers in mark circles) and the titles lifted
// clear of the lines and labels over their views.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "DimensionText.h"

#include "AcDbDimension.h"
#include "AcDbLine.h"
#include "AcDbServices.h"
#include "AcDbText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace label_spread {

namespace {

// How far a title may go up to clear the lines over its view, in title heights.
constexpr double kTitleLift = 4.0;

} // namespace

bool NumberOf(const Quad& q, const MarkCircle& c)
{
    return LabelPlacer::Middle(q).distanceTo(c.centre) < c.radius / 2.0;
}

bool InCircle(const Quad& q, const std::vector<MarkCircle>& circles)
{
    return std::any_of(circles.begin(), circles.end(), [&](const MarkCircle& c) { return NumberOf(q, c); });
}

Quad CircleSquare(const MarkCircle& c)
{
    return { c.centre + AcGeVector3d(-c.radius, -c.radius, 0.0), c.centre + AcGeVector3d(c.radius, -c.radius, 0.0),
        c.centre + AcGeVector3d(c.radius, c.radius, 0.0), c.centre + AcGeVector3d(-c.radius, c.radius, 0.0) };
}

bool IsTitle(const AcDbEntity* e, double titleHeight)
{
    const AcDbText* text = AcDbText::cast(e);
    return text != nullptr && StyleName(text->textStyle()) == L"BT" && std::fabs(text->height() - titleHeight) < 1e-6;
}

bool IsFixedText(const AcDbEntity* e, double titleHeight)
{
    const AcDbText* text = AcDbText::cast(e);
    return text != nullptr && (StyleName(text->textStyle()) == L"YB" || IsTitle(e, titleHeight));
}

Quad TitleFootprint(const Quad& q)
{
    Quad f = q;
    f[0] += AcGeVector3d(-kUnderlineOverhang, -kUnderlineDrop, 0.0);
    f[1] += AcGeVector3d(kUnderlineOverhang, -kUnderlineDrop, 0.0);
    f[2] += AcGeVector3d(kUnderlineOverhang, 0.0, 0.0);
    f[3] += AcGeVector3d(-kUnderlineOverhang, 0.0, 0.0);
    return f;
}

namespace {

// A title with what was drawn with it: its two underlines and the scale after them.
std::vector<AcDbObjectId> TitleGroup(const std::vector<AcDbObjectId>& ids, size_t at)
{
    std::vector<AcDbObjectId> group { ids[at] };
    for (size_t k = at + 1; k < ids.size() && k <= at + 3; ++k) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[k], AcDb::kForRead) != Acad::eOk)
            break;
        const bool part = k < at + 3
            ? AcDbLine::cast(e) != nullptr
            : AcDbText::cast(e) != nullptr && StyleName(AcDbText::cast(e)->textStyle()) == L"BT";
        e->close();
        if (!part)
            break;
        group.push_back(ids[k]);
    }
    return group;
}

// A label of a view: a text neither a title, its scale nor a cell.
bool IsViewLabel(const AcDbEntity* e)
{
    const AcDbText* text = AcDbText::cast(e);
    if (text == nullptr)
        return false;
    const CString style = StyleName(text->textStyle());
    return style != L"BT" && style != L"YB";
}

// Whether any of the boxes stands on one of the labels or closer to one than their clearance.
bool OnALabel(const LabelPlacer& labels, const std::vector<Quad>& boxes)
{
    return labels.Covers(boxes) || labels.Stacks(boxes) || labels.Crowds(boxes);
}

} // namespace

void LiftTitles(
    const std::vector<AcDbObjectId>& ids, double titleHeight, ItemPlacers placers, const std::set<AcDbObjectId>& views)
{
    std::vector<std::pair<size_t, Quad>> titles;
    // The views' labels, each view's apart.
    std::map<int, LabelPlacer> labels;
    for (size_t i = 0; i < ids.size(); ++i) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto q = TextQuad(e)) {
            if (IsTitle(e, titleHeight))
                titles.emplace_back(i, *q);
            else
                placers.Of(ids[i]).Occupy(*q);
            if (views.count(ids[i]) != 0 && IsViewLabel(e))
                labels[placers.ItemOf(ids[i])].Occupy(*q);
        } else if (const AcDbDimension* d = AcDbDimension::cast(e)) {
            const DimensionBlock block = ReadDimensionBlock(d);
            for (const auto& [a, b] : block.lines)
                placers.Of(ids[i]).OccupyLine(a, b, 0);
            for (const Quad& q : block.texts)
                placers.Of(ids[i]).Occupy(q);
        } else if (const AcDbLine* line = AcDbLine::cast(e); line != nullptr && OnLayer(e, L"08-标注")) {
            placers.Of(ids[i]).OccupyLine(line->startPoint(), line->endPoint(), 0);
        }
        e->close();
    }
    for (const auto& [at, quad] : titles) {
        const std::vector<AcDbObjectId> group = TitleGroup(ids, at);
        LabelPlacer& placer = placers.Of(ids[at]);
        std::vector<Quad> boxes { TitleFootprint(quad) };
        for (size_t k = 1; k < group.size(); ++k) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, group[k], AcDb::kForRead) != Acad::eOk)
                continue;
            if (const auto q = TextQuad(e))
                boxes.push_back(*q);
            e->close();
        }
        for (const Quad& box : boxes)
            placer.Vacate(box);
        const bool onALabel = views.count(ids[at]) != 0 && OnALabel(labels[placers.ItemOf(ids[at])], boxes);
        if (placer.NearLine(boxes, 0) || onALabel) {
            const double height = quad[0].distanceTo(quad[3]);
            // A line standing higher than the lift reaches (a dimension's extension line up
            // past the title) is cleared aside instead, as little, the title still over its view.
            const AcGeVector3d up(0.0, 1.0, 0.0), aside(1.0, 0.0, 0.0);
            std::optional<AcGeVector3d> by;
            if (const auto lift = placer.FreeShift(boxes, up, 0.0, kTitleLift * height, 0))
                by = up * *lift;
            else if (const auto step = placer.FreeShift(boxes, aside, -kTitleLift * height, kTitleLift * height, 0))
                by = aside * *step;
            if (by) {
                for (const AcDbObjectId& id : group)
                    Translate(id, *by);
                for (Quad& box : boxes)
                    box = LabelPlacer::Shifted(box, *by);
            }
        }
        for (const Quad& box : boxes)
            placer.Occupy(box);
    }
}

} // namespace label_spread
