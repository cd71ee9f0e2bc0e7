// Every example and its whole twin drawn through the plug-in, by each drawing class that takes
// the design: every number in a mark circle or an "N" mark of a view has one row in the quantity
// table and one detail, every row's number stands in a view, and a symmetric design drawn as a
// half counts what it counts drawn whole.
#include "DrawingDesignFixture.h"

#include "AcDbCircle.h"
#include "AcDbText.h"
#include "CGLGZ_BtDraw.h"
#include "CGLGZ_EtDraw.h"

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct Text {
    AcGePoint3d at;
    std::wstring text;
};

// What a drawing shows of its numbers: the mark numbers of the views, those of the details'
// callouts (each as often as it stands), the table's rows (each its texts left to right, the
// number first) and the summary line.
struct DrawnNumbers {
    std::multiset<std::wstring> views;
    std::multiset<std::wstring> details;
    std::vector<std::vector<std::wstring>> rows;
    std::wstring summary;

    std::set<std::wstring> RowNumbers() const
    {
        std::set<std::wstring> out;
        for (const auto& row : rows)
            out.insert(row.front());
        return out;
    }
};

// The numbers a drawing did not show as the rule asks, each with what it lacks.
struct Exceptions {
    std::set<std::wstring> withoutDetail;
    std::set<std::wstring> withoutView;
};

bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }

class DrawingQuantities : public DrawingDesignFixture {
protected:
    // The example drawn by the plug-in's run with its bent-up bars bent down in normal (0) or
    // skew (1) sections, at another stirrup spacing when one is given; false when the drawing
    // refuses the design.
    bool DrawExample(const std::string& example, int mode, double stirrupSpacing = 0.0)
    {
        app().docManager().newDocument();
        app().transcript().clear();
        CBent_PierInfo d;
        CBent_BasicGeometry g;
        ReadExample(example.c_str(), d, g);
        d.GetMoreInfo().SetBendDownMode(mode);
        if (stirrupSpacing > 0.0)
            d.GetMoreInfo().SetStirrupSpacing(stirrupSpacing);
        MarkDrawn();
        CorbeldrawCommand command;
        return command.DrawDesign(d, g, 1, 0) == 1 && Has(transcript(), L"钢筋总重");
    }

    // A number in a circle is a detail's when the callout's bars ("%d&%d" or "%d^%d") stand on
    // its shelf beside it, level with the circle's centre; a view's mark has none (a detail may
    // stand close beside the view).
    DrawnNumbers ReadNumbers() const
    {
        std::vector<Text> texts;
        std::vector<AcDbObjectId> circles;
        std::vector<Text> gridCells;
        for (AcDbObjectId id : Drawn()) {
            if (ReadBack<AcDbText> t(id); t) {
                texts.push_back({ t->alignmentPoint(), t->textStringConst() });
                // The cells of a skew section's arrangement grids are written narrow.
                if (std::abs(t->widthFactor() - 0.75) < 1e-9)
                    gridCells.push_back(texts.back());
            }
            else if (ReadBack<AcDbCircle> c(id); c)
                circles.push_back(id);
        }
        static const std::wregex number(L"\\d+'*");
        static const std::wregex named(L"N(\\d+'*)");
        static const std::wregex bars(L"\\d+[&^]\\d+");
        DrawnNumbers out;
        for (AcDbObjectId id : circles) {
            ReadBack<AcDbCircle> c(id);
            const AcGePoint3d o = c->center();
            for (const Text& t : texts) {
                if (!Near(t.at, o) || !std::regex_match(t.text, number))
                    continue;
                bool callout = false;
                for (const Text& b : texts)
                    callout = callout
                        || (std::abs(b.at.y - o.y) < 1.0 && std::abs(b.at.x - o.x) < 40.0 && std::regex_match(b.text, bars));
                (callout ? out.details : out.views).insert(t.text);
            }
        }
        for (const Text& t : texts) {
            std::wsmatch m;
            if (std::regex_match(t.text, m, named))
                out.views.insert(m[1].str());
        }
        for (const Text& t : gridCells)
            if (std::regex_match(t.text, number))
                out.views.insert(t.text);
        // The rows: under the header's "编号", one a level, the cells left to right.
        const Text* header = nullptr;
        for (const Text& t : texts)
            for (const Text& next : texts)
                if (t.text == L"编号" && next.text == L"直径" && std::abs(next.at.x - t.at.x - 10.5) < 1e-6)
                    header = &t;
        if (header == nullptr)
            return out;
        const double left = header->at.x - 4.5;
        std::map<double, std::map<double, std::wstring>, std::greater<double>> cells;
        for (const Text& t : texts) {
            if (t.at.x > left && t.at.x < left + 94.0 && t.at.y < header->at.y - 5.0 && t.at.y > header->at.y - 500.0)
                cells[t.at.y][t.at.x] = t.text;
        }
        for (const auto& [y, row] : cells) {
            const auto first = row.begin();
            if (std::abs(first->first - header->at.x) > 1e-6 || !std::regex_match(first->second, number))
                continue;
            std::vector<std::wstring> texts;
            for (const auto& [x, text] : row)
                texts.push_back(text);
            out.rows.push_back(texts);
        }
        for (const auto& line : Split(transcript()))
            if (line.rfind(L"钢筋总重", 0) == 0)
                out.summary = line;
        return out;
    }

    static std::vector<std::wstring> Split(const std::wstring& text)
    {
        std::vector<std::wstring> lines;
        size_t from = 0;
        for (size_t at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', from)) {
            lines.push_back(text.substr(from, at - from));
            from = at + 1;
        }
        lines.push_back(text.substr(from));
        return lines;
    }

    // The rule, but for the numbers the Parts leave without a detail or without a mark in a view.
    static void ExpectEveryNumberOnce(const DrawnNumbers& n, const Exceptions& allowed)
    {
        const std::set<std::wstring> rows = n.RowNumbers();
        EXPECT_EQ(rows.size(), n.rows.size()) << "a number has two rows";
        for (const std::wstring& v : std::set<std::wstring>(n.views.begin(), n.views.end()))
            EXPECT_TRUE(rows.count(v)) << "mark " << Narrow(v) << " of a view has no row";
        for (const std::wstring& r : rows) {
            if (!allowed.withoutDetail.count(r)) {
                EXPECT_EQ(n.details.count(r), 1u) << "row " << Narrow(r) << " has not one detail";
            }
            if (!allowed.withoutView.count(r)) {
                EXPECT_TRUE(n.views.count(r)) << "row " << Narrow(r) << " stands in no view";
            }
        }
        for (const std::wstring& d : std::set<std::wstring>(n.details.begin(), n.details.end()))
            EXPECT_TRUE(rows.count(d) || allowed.withoutDetail.count(d)) << "detail " << Narrow(d) << " has no row";
        EXPECT_FALSE(n.summary.empty());
    }

    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

    // The L section drawn in skew sections as the run draws it, half (1) or whole (0).
    int DrawLSection(CGLGZ_BtDraw& draw, int general)
    {
        app().docManager().newDocument();
        LoadAsTheRun("l-section.glt", [&](CHLGZ_PierInfo& m, CBent_BasicGeometry&) { m.SetGeneralSymmetric(general); });
        AttachAsTheRun(draw);
        return draw.Draw(0);
    }
};

// The numbers each drawing may leave without a mark in a view, because the marks of the views
// leave them out, and why:
// - a half drawing marks nothing right of its middle, where bars with marks of their own may
//   stand (square and L section 9);
// - of the stirrups the bar tables add for an L part, the sections mark the two that run round
//   it, each under its own number; those of its end parts (L section 21 and 22) stand in no view.
// Every number has its detail.
struct ExampleNumbers {
    const char* name;
    Exceptions normal;
    Exceptions skew;
};

const ExampleNumbers kExamples[] = {
    { "sample", { {}, {} }, { {}, {} } },
    { "square-two-columns", { {}, {} }, { {}, { L"9" } } },
    { "abutment", { {}, {} }, { {}, {} } },
    { "l-section", { {}, {} }, { {}, { L"9", L"21", L"22" } } },
};

TEST_F(DrawingQuantities, EveryNumberHasOneRowOneDetailAndAView)
{
    for (const ExampleNumbers& e : kExamples) {
        for (const char* variant : { "", "-whole" }) {
            for (int mode : { 0, 1 }) {
                const std::string example = std::string(e.name) + variant + ".glt";
                SCOPED_TRACE(example + (mode == 0 ? " normal sections" : " skew sections"));
                // A square cap is drawn in skew sections only.
                if (!DrawExample(example, mode)) {
                    EXPECT_EQ(mode, 0);
                    continue;
                }
                ExpectEveryNumberOnce(ReadNumbers(), mode == 0 ? e.normal : e.skew);
            }
        }
    }
}

// The quantity table is that of one whole cap: the same rows and the same total, drawn as a
// half or whole. The L section's stirrups stand whole with the middle between two of them, and
// its half lays them out the same.
TEST_F(DrawingQuantities, AHalfDrawingCountsTheWholeCap)
{
    for (const char* name : { "square-two-columns", "abutment", "l-section", "sample" }) {
        for (int mode : { 0, 1 }) {
            SCOPED_TRACE(std::string(name) + (mode == 0 ? " normal sections" : " skew sections"));
            if (!DrawExample(std::string(name) + ".glt", mode))
                continue;
            const DrawnNumbers half = ReadNumbers();
            ASSERT_TRUE(DrawExample(std::string(name) + "-whole.glt", mode));
            const DrawnNumbers whole = ReadNumbers();
            ASSERT_FALSE(half.rows.empty());
            EXPECT_EQ(half.rows, whole.rows);
            EXPECT_EQ(half.summary, whole.summary);
        }
    }
}

// Whether the middle of the cap has a stirrup or stands between two depends on the spacing:
// either way the half drawing lays the whole drawing's stirrups out, and counts what it counts.
TEST_F(DrawingQuantities, AHalfDrawingLaysOutTheWholeDrawingsStirrups)
{
    for (double spacing : { 100.0, 110.0, 120.0, 130.0, 140.0, 160.0 }) {
        SCOPED_TRACE(spacing);
        ASSERT_TRUE(DrawExample("square-two-columns.glt", 1, spacing));
        const DrawnNumbers half = ReadNumbers();
        ASSERT_TRUE(DrawExample("square-two-columns-whole.glt", 1, spacing));
        const DrawnNumbers whole = ReadNumbers();
        ASSERT_FALSE(half.rows.empty());
        EXPECT_EQ(half.rows, whole.rows);
        EXPECT_EQ(half.summary, whole.summary);
    }
}

// An L section's stirrups are counted once: those that run round the L part by the bar tables'
// marks, with the L part's height, the others by the plan's stirrup kinds; over the cap, every
// stirrup of the main face at every position, half drawing or whole, and no record without
// stirrups.
TEST_F(DrawingQuantities, AnLSectionCountsEachStirrupOnce)
{
    for (int general : { 1, 0 }) {
        SCOPED_TRACE(general);
        CGLGZ_BtDraw draw;
        ASSERT_EQ(DrawLSection(draw, general), 1);
        ASSERT_GT(draw.m_nStirrupMarks, 0);
        int counted = 0;
        for (INT_PTR i = draw.m_nGroupedMarks + draw.m_nClosingMarks; i < draw.m_steelCodes.GetSize(); ++i)
            counted += draw.m_steelCodes[i].nCount;
        const int positions = draw.m_dStirrupPositions.length() + draw.m_dLeftEndStirrups.length()
            + draw.m_dRightEndStirrups.length();
        EXPECT_EQ(counted, positions * static_cast<int>(model.GetMainFace().GetStirrups().GetSize()));
        // The first stirrup's kind is counted by the tables alone and makes no record of the
        // plan: no stirrup record is left without stirrups, whose number would be skipped.
        for (INT_PTR i = draw.m_nGroupedMarks + draw.m_nClosingMarks; i < draw.m_steelCodes.GetSize(); ++i)
            EXPECT_GT(draw.m_steelCodes[i].nCount, 0) << draw.m_steelCodes[i].nNumber;
    }
}

// Digits left on a skeleton's columns name no bars: the plan draws those columns as through
// bars. With the edge columns' top digit on the skeleton columns alone, and the middle columns'
// top and the mid-span digits on the four others, the sample (3 columns, 2 spans) has no edge
// group; 4 middle bars and 8 mid-span bars follow the grouped marks under the next two numbers,
// each the number its views print, and every number in a view has its row.
TEST_F(DrawingQuantities, SkeletonColumnsDigitsSwitchNoStrengtheningGroupOn)
{
    const ModelChange digits = [](CHLGZ_PierInfo& m, CBent_BasicGeometry&) {
        AcGeIntArray& codes = m.GetExtendSteel().GetCodes();
        for (int i = 0; i < codes.length(); ++i)
            codes[i] = codes[i] / 1000 == 9 ? 9100 : 11;
    };
    for (int skew : { 0, 1 }) {
        SCOPED_TRACE(skew ? "skew sections" : "normal sections");
        app().docManager().newDocument();
        app().transcript().clear();
        LoadAsTheRun("sample.glt", digits);
        CGLGZ_EtDraw normal;
        CGLGZ_BtDraw skewed;
        CGLGZ_CapDraw* draw = skew ? static_cast<CGLGZ_CapDraw*>(&skewed) : &normal;
        AttachAsTheRun(*draw);
        MarkDrawn();
        ASSERT_EQ(skew ? skewed.Draw(1) : normal.Draw(1), 1);
        EXPECT_TRUE(Has(transcript(), L"加强钢筋设置:边柱顶无,中柱顶有,跨中底有,\n"));
        int edge = -1, middle = -1, bottom = -1;
        draw->StrengtheningMarkNumbers(edge, middle, bottom);
        ASSERT_GT(draw->m_nGroupedMarks, 0);
        const int last = draw->m_steelCodes[draw->m_nGroupedMarks - 1].nNumber;
        EXPECT_EQ(edge, 0);
        EXPECT_EQ(middle, last + 1);
        EXPECT_EQ(bottom, last + 2);
        std::map<int, int> counts;
        for (INT_PTR i = 0; i < draw->m_steelCodes.GetSize(); ++i)
            counts[draw->m_steelCodes[i].nNumber] += draw->m_steelCodes[i].nCount;
        EXPECT_EQ(counts[last + 1], 4);
        EXPECT_EQ(counts[last + 2], 8);
        ExpectEveryNumberOnce(ReadNumbers(), {});
    }
}

// The L section's stirrups stand at 92 positions: 62 in the middle part, 1800 deep, and 15 in
// each end part, whose bottom falls from 1100 at the end face to 1800 over 1600. A stirrup is as
// high as the cap less the top cover and the bottom cover, which along the sloping bottom is
// 50 square to it, 50 x 1746.4 / 1600 = 54.58 upright, plus the outer diameters 34.5 + 13:
// 1747.5 in the middle part ("174.8"); at the outermost end position, 108.25 from the end face
// (the end cover, a skeleton bar and half of both), 1100 + 700 x 108.25 / 1600 - 50 - 54.58 +
// 47.5 = 1090.3 ("109"); at the innermost, 1525 in, 1710.1 ("171"). So the plan's kind over
// every position reads 109~174.8, the end parts' outer stirrups 109~171 and their L part's
// stirrups, 500 higher, 159~221, drawn half or whole.
// An L section whose main part has no side-bar row still has the L part's own: 500 high with a
// top cover of 50 and rows 150 apart, two rows (300 and 150 over the main part's top) on each of
// its two faces, 4 bars, under the side bars' mark.
TEST_F(DrawingQuantities, AnLPartsSideBarsKeepTheirMarkWithoutTheMainPartsRows)
{
    app().docManager().newDocument();
    LoadAsTheRun("l-section.glt", [](CHLGZ_PierInfo& m, CBent_BasicGeometry&) {
        m.GetMoreInfo().GetSideSpacings().setLogicalLength(1);
    });
    CGLGZ_BtDraw draw;
    AttachAsTheRun(draw);
    ASSERT_EQ(draw.Draw(0), 1);
    const CHLGZ_SteelCode* sideBars = draw.SideBarMark();
    ASSERT_NE(sideBars, nullptr);
    EXPECT_EQ(sideBars->nCount, 4);
}

TEST_F(DrawingQuantities, AnLSectionsStirrupRangesAreTheHeightsTheElevationDraws)
{
    struct Row {
        int number;
        int count;
        const wchar_t* range;
        double tallest;
    };
    const Row rows[] = { { 17, 4 * 92, L"109~174.8", 1747.5 }, { 18, 62, L"", 1747.5 },
        { 20, 30, L"109~171", 1710.1 }, { 21, 30, L"159~221", 2210.1 } };
    for (int general : { 1, 0 }) {
        SCOPED_TRACE(general);
        CGLGZ_BtDraw draw;
        ASSERT_EQ(DrawLSection(draw, general), 1);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.number);
            const CHLGZ_SteelCode* record = nullptr;
            for (INT_PTR i = 0; i < draw.m_steelCodes.GetSize(); ++i)
                if (draw.m_steelCodes[i].nNumber == row.number)
                    record = &draw.m_steelCodes[i];
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->nCount, row.count);
            ASSERT_EQ(record->aTexts.GetSize(), 2);
            EXPECT_EQ(std::wstring(record->aTexts[1].GetString()), row.range);
            // The detail's outline is as high as the tallest, drawn at 1:50: upright in the bar
            // tables' outlines, across in the plan's.
            ASSERT_EQ(record->aPoints.length(), 5);
            const double across = std::abs(record->aPoints[2].x - record->aPoints[0].x);
            const double upright = std::abs(record->aPoints[2].y - record->aPoints[0].y);
            EXPECT_NEAR(row.number == 17 ? across : upright, row.tallest / 50.0, 0.01);
        }
    }
}

} // namespace
