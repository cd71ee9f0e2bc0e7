// The chains of a section's widths (covers and bar column spacings over and under it) as a
// checker reads them. At a coarse scale the spacings are narrower than their texts: the chain
// steps every second crowded inner text a unit off the line, too little to clear its neighbours,
// and the label pass then moved the crowded texts one by one past one another, so that they
// read in another order than their pieces ("5 2X19 5 38 38 2X19 2X19" over "5 2X19 38 2X19 38
// 2X19 5"). Here the texts are set back on the chain's own level, in the order of their pieces,
// each as near its piece as the others let it; a chain that reads as it stands keeps its texts.
// Positions only: no text changes.
#include "CGLGZ_CapDraw.h"
#include "ChainText.h"
#include "DimensionText.h"
#include "DrawingConstants.h"

#include "AcDbAlignedDimension.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The texts of one chain keep this far apart: a third of their box's height, and a little over.
constexpr double kSectionChainGap = kDimensionTextBox / 3.0 + 0.05;
// Positions this close are one.
constexpr double kSameChainPlace = 1e-6;

using SectionChainText = ChainText;

// Where a text wants to stand: where it stands when its piece holds it there (or, at the chain's
// ends, where the chain set it off the end), else over its piece's middle.
double ChainTextWanted(const SectionChainText& t, bool end)
{
    const double half = t.width / 2.0;
    if (end || (t.x - half >= t.from - kSameChainPlace && t.x + half <= t.to + kSameChainPlace))
        return t.x;
    return (t.from + t.to) / 2.0;
}

// Whether the chain reads as it stands: its texts on one level, in the order of their pieces,
// a gap apart.
bool ChainReadsInOrder(const std::vector<SectionChainText>& chain)
{
    for (size_t i = 1; i < chain.size(); ++i) {
        const SectionChainText& a = chain[i - 1];
        const SectionChainText& b = chain[i];
        if (std::fabs(a.y - b.y) > kSameChainPlace || b.x - b.width / 2.0 < a.x + a.width / 2.0 + kSectionChainGap - 1e-3)
            return false;
    }
    return true;
}

} // namespace

void CGLGZ_CapDraw::SetSectionChainInOrder(const std::vector<AcDbObjectId>& dimensions)
{
    std::vector<SectionChainText> chain;
    for (AcDbObjectId id : dimensions) {
        SectionChainText t;
        if (!ReadChainText(id, t))
            return;
        chain.push_back(t);
    }
    if (chain.size() < 2)
        return;
    std::sort(chain.begin(), chain.end(), [](const SectionChainText& a, const SectionChainText& b) { return a.from < b.from; });
    if (ChainReadsInOrder(chain))
        return;
    // The level of the texts left on the line: the first text is never stepped off it.
    const double level = chain.front().y;
    std::vector<double> wanted;
    std::vector<double> widths;
    for (size_t i = 0; i < chain.size(); ++i) {
        wanted.push_back(ChainTextWanted(chain[i], i == 0 || i + 1 == chain.size()));
        widths.push_back(chain[i].width);
    }
    const std::vector<double> middles = SpreadInOrder(wanted, widths, kSectionChainGap);
    for (size_t i = 0; i < chain.size(); ++i) {
        const double dx = middles[i] - chain[i].x;
        const double dy = level - chain[i].y;
        if (std::fabs(dx) > kSameChainPlace || std::fabs(dy) > kSameChainPlace)
            MoveDimensionText(chain[i].id, dx, dy, 0);
        m_idsOrderedChains.insert(chain[i].id);
    }
}
