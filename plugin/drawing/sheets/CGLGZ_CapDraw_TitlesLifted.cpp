// The texts that stay (titles, cells, the numbers in mark circles) and the titles lifted
// clear of the lines over their views.
#include "CGLGZ_CapDraw_LabelSpreadWork.h"
#include "DimensionText.h"

#include "AcDbDimension.h"
#include "AcDbLine.h"
#include "AcDbMText.h"
#include "AcDbServices.h"
#include "AcDbText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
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

// The strip of a level title's two underlines, overhanging its ends: a title and its underlines
// each keep their own clearance, the underlines that of a line.
Quad UnderlinesBox(const Quad& q)
{
    return { q[0] + AcGeVector3d(-kUnderlineOverhang, -kUnderlineDrop, 0.0),
        q[1] + AcGeVector3d(kUnderlineOverhang, -kUnderlineDrop, 0.0),
        q[1] + AcGeVector3d(kUnderlineOverhang, -kUnderlineDrop / 2.0, 0.0),
        q[0] + AcGeVector3d(-kUnderlineOverhang, -kUnderlineDrop / 2.0, 0.0) };
}

// A text of the rows and labels: neither a table's cell ("YB") nor a title or its scale ("BT").
bool IsRowText(const AcDbEntity* e)
{
    const AcDbText* text = AcDbText::cast(e);
    if (text == nullptr)
        return AcDbMText::cast(e) != nullptr;
    const std::wstring style = StyleName(text->textStyle());
    return style != L"YB" && style != L"BT";
}

// Whether a title (its box, its underlines, its scale) stands closer than a third of a text's
// height to a line, or to a text of the rows and labels: a row's number just under the
// underlines reads as a subtitle, a scale on a row's numbers as one of them. A table's title
// stands over its cells as the table is drawn.
bool TitleCrowded(const LabelPlacer& placer, const LabelPlacer& rows, const std::vector<Quad>& boxes)
{
    return placer.NearLine(boxes, 0) || rows.Covers(boxes) || rows.Stacks(boxes) || rows.Crowds(boxes);
}

// Where a crowded title goes: up, the least way, out to a few title heights; a line standing
// higher than the lift reaches (a dimension's extension line up past the title) is cleared aside
// instead, as little, the title still over its view; else it goes down toward its view by up to
// its height. Once the views have their places only down: the view over it stands there.
std::optional<AcGeVector3d> TitleShift(
    const LabelPlacer& placer, const std::vector<Quad>& boxes, double height, bool settled)
{
    const AcGeVector3d up(0.0, 1.0, 0.0), aside(1.0, 0.0, 0.0);
    if (!settled) {
        if (const auto lift = placer.FreeShift(boxes, up, 0.0, kTitleLift * height, 0))
            return up * *lift;
        if (const auto step = placer.FreeShift(boxes, aside, -kTitleLift * height, kTitleLift * height, 0))
            return aside * *step;
    }
    if (const auto drop = placer.FreeShift(boxes, up, -height, 0.0, 0))
        return up * *drop;
    return std::nullopt;
}

} // namespace

void LiftTitles(const std::vector<AcDbObjectId>& ids, double titleHeight, ItemPlacers placers, bool settled)
{
    std::vector<std::pair<size_t, Quad>> titles;
    // The texts of the rows and labels alone, without the tables' cells and the titles' scales.
    ItemPlacers rows = placers;
    for (size_t i = 0; i < ids.size(); ++i) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk)
            continue;
        if (const auto q = TextQuad(e)) {
            if (IsTitle(e, titleHeight))
                titles.emplace_back(i, *q);
            else
                placers.Of(ids[i]).Occupy(*q);
            if (IsRowText(e))
                rows.Of(ids[i]).Occupy(*q);
        } else if (const AcDbDimension* d = AcDbDimension::cast(e)) {
            const DimensionBlock block = ReadDimensionBlock(d);
            for (const auto& [a, b] : block.lines)
                placers.Of(ids[i]).OccupyLine(a, b, 0);
            for (const Quad& q : block.texts) {
                placers.Of(ids[i]).Occupy(q);
                rows.Of(ids[i]).Occupy(q);
            }
        } else if (const AcDbLine* line = AcDbLine::cast(e); line != nullptr && OnLayer(e, L"08-标注")) {
            placers.Of(ids[i]).OccupyLine(line->startPoint(), line->endPoint(), 0);
        }
        e->close();
    }
    for (const auto& [at, quad] : titles) {
        const std::vector<AcDbObjectId> group = TitleGroup(ids, at);
        LabelPlacer& placer = placers.Of(ids[at]);
        std::vector<Quad> boxes = settled ? std::vector<Quad> { quad, UnderlinesBox(quad) }
                                          : std::vector<Quad> { TitleFootprint(quad) };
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
        // Lifted off its own view's rows while the views are drawn apart, a title made its view
        // taller and the sheets were laid out otherwise (skeleton details' marks came together).
        if (settled ? TitleCrowded(placer, rows.Of(ids[at]), boxes) : placer.NearLine(boxes, 0)) {
            const std::optional<AcGeVector3d> by = TitleShift(placer, boxes, quad[0].distanceTo(quad[3]), settled);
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
