// A chain of dimensions of a skeleton detail that is its own mirror image (a symmetric cap
// drawn whole) reads the same from both ends. The labels are spread from left to right, so
// that the far half's texts clear the near half's and come out up to a text's width off their
// mirror places: each text of the far half stands where its partner stands, mirrored. The
// middle piece's text keeps its place (it may stand off a centre line there) and the texts
// beside it step out as far as it reaches to either side (the half drawing cuts that piece
// and names it otherwise); the rest of the near half keeps the places the half drawing gives.
#include "CGLGZ_CapDraw.h"

#include "AcDbAlignedDimension.h"
#include "AcDbBlockTableRecord.h"
#include "AcDbExtents.h"
#include "AcDbMText.h"
#include "AcDbRotatedDimension.h"
#include "AcDbServices.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Chain pieces this close are one point; rows this close across are one line.
constexpr double kSamePoint = 0.01;
// Measurements this close are one length.
constexpr double kSameMeasure = 1e-6;
// A text this little past its least clearance stands clear.
constexpr double kSamePlace = 1e-6;
// What a text keeps beyond the least clearance, so that it is not measured as short.
constexpr double kClearMargin = 0.05;
// A chain whose direction rises less than this (a sine) runs along the cap.
constexpr double kLevel = 1e-6;
// Texts on one line closer than this part of their height run together.
constexpr double kTextClearance = 1.0 / 3.0;

struct ChainPiece {
    AcDbObjectId id;
    // Unit direction of the dimension line and the line's offset across it.
    AcGeVector3d along;
    double across = 0.0;
    // Where the piece starts and ends along the line.
    double from = 0.0;
    double to = 0.0;
    double measure = 0.0;
    AcGePoint3d text;
    // Half the text's length along the line, and its height.
    double halfLength = 0.0;
    double height = 0.0;
};

// The size of a dimension's text as its block draws it, along the line and across it.
void ReadTextSize(const AcDbDimension* d, ChainPiece& piece)
{
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, d->dimBlockId(), AcDb::kForRead) != Acad::eOk)
        return;
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbMText* text = nullptr;
        if (id.isErased() || acdbOpenObject(text, id, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents box;
        if (text->getGeomExtents(box) == Acad::eOk) {
            const AcGeVector3d size = box.maxPoint() - box.minPoint();
            piece.halfLength = std::fabs(size.dotProduct(piece.along)) / 2.0;
            piece.height = std::fabs(size.x * -piece.along.y + size.y * piece.along.x);
        }
        text->close();
    }
    block->close();
}

std::optional<ChainPiece> ReadPiece(AcDbObjectId id)
{
    AcDbDimension* d = nullptr;
    if (acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    std::optional<ChainPiece> piece;
    AcGePoint3d p1;
    AcGePoint3d p2;
    AcGePoint3d line;
    AcGeVector3d along;
    bool linear = true;
    if (const auto* r = AcDbRotatedDimension::cast(d)) {
        p1 = r->xLine1Point(), p2 = r->xLine2Point(), line = r->dimLinePoint();
        along = AcGeVector3d(std::cos(r->rotation()), std::sin(r->rotation()), 0.0);
    } else if (const auto* a = AcDbAlignedDimension::cast(d)) {
        p1 = a->xLine1Point(), p2 = a->xLine2Point(), line = a->dimLinePoint();
        along = p2 - p1;
    } else {
        linear = false;
    }
    double measure = 0.0;
    if (linear && along.length() > 1e-9 && d->measurement(measure) == Acad::eOk) {
        along.normalize();
        // Read left to right (or upwards), so that rows drawn either way match.
        if (along.x < -1e-9 || (std::fabs(along.x) <= 1e-9 && along.y < 0.0))
            along = -along;
        const double a = p1.asVector().dotProduct(along);
        const double b = p2.asVector().dotProduct(along);
        piece = ChainPiece { id, along, line.x * -along.y + line.y * along.x, std::min(a, b), std::max(a, b), measure,
            d->textPosition() };
        ReadTextSize(d, *piece);
    }
    d->close();
    return piece;
}

bool SameLine(const ChainPiece& a, const ChainPiece& b)
{
    return std::fabs(a.along.x * b.along.y - a.along.y * b.along.x) < 1e-6 && std::fabs(a.across - b.across) < kSamePoint;
}

// The rows of pieces on one straight line, joined where they touch.
std::vector<std::vector<ChainPiece>> Chains(const std::vector<ChainPiece>& pieces)
{
    std::vector<std::vector<ChainPiece>> lines;
    for (const ChainPiece& p : pieces) {
        auto it = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return SameLine(l.front(), p); });
        if (it == lines.end())
            lines.push_back({ p });
        else
            it->push_back(p);
    }
    std::vector<std::vector<ChainPiece>> chains;
    for (std::vector<ChainPiece>& line : lines) {
        std::sort(line.begin(), line.end(), [](const ChainPiece& a, const ChainPiece& b) { return a.from < b.from; });
        for (const ChainPiece& p : line) {
            if (chains.empty() || !SameLine(chains.back().back(), p) || p.from > chains.back().back().to + kSamePoint)
                chains.push_back({ p });
            else
                chains.back().push_back(p);
        }
    }
    return chains;
}

// The piece that is the mirror image of a piece about the chain's middle, if any.
const ChainPiece* Partner(const std::vector<ChainPiece>& chain, const ChainPiece& p, double middle)
{
    for (const ChainPiece& q : chain)
        if (std::fabs(q.from - (2.0 * middle - p.to)) < kSamePoint && std::fabs(q.to - (2.0 * middle - p.from)) < kSamePoint
            && std::fabs(q.measure - p.measure) < kSameMeasure)
            return &q;
    return nullptr;
}

void PlaceText(AcDbObjectId id, const AcGePoint3d& at)
{
    AcDbDimension* d = nullptr;
    if (acdbOpenObject(d, id, AcDb::kForWrite) != Acad::eOk)
        return;
    if (!d->textPosition().isEqualTo(at))
        d->setTextPosition(at);
    d->close();
}

// A point mirrored about the line across the chain through its middle.
AcGePoint3d Mirrored(const AcGePoint3d& p, const AcGeVector3d& along, double middle)
{
    return p - along * (2.0 * (p.asVector().dotProduct(along) - middle));
}

double AlongOf(const ChainPiece& p) { return p.text.asVector().dotProduct(p.along); }

double AcrossOf(const ChainPiece& p) { return p.text.x * -p.along.y + p.text.y * p.along.x; }

// The texts already stepped out on one level of a chain (a crowded chain sets every second
// text on a second level): the last one's place and half length, and the share of the least
// clearance the next one keeps from it.
struct TextLevel {
    double across = 0.0;
    double inner = 0.0;
    double innerHalf = 0.0;
    double share = 0.5;
};

TextLevel& LevelOf(std::vector<TextLevel>& levels, const ChainPiece& p, double middle)
{
    for (TextLevel& level : levels)
        if (std::fabs(level.across - AcrossOf(p)) < p.height / 2.0)
            return level;
    levels.push_back({ AcrossOf(p), middle, 0.0, 0.5 });
    return levels.back();
}

// The near half's texts from the middle outwards: each keeps its clearance from the one inside
// it on its own level (texts on two levels of a chain do not run together, and one stepped out
// for a text on the other level would leave its piece); without a middle one, the innermost
// keeps half its clearance from the middle, where its mirror image comes to stand as far off.
void StepOutFromTheMiddle(std::vector<ChainPiece>& chain, const std::vector<const ChainPiece*>& partners, double middle)
{
    std::vector<TextLevel> levels;
    for (size_t i = chain.size(); i-- > 0;) {
        ChainPiece& p = chain[i];
        TextLevel& level = LevelOf(levels, p, middle);
        if (partners[i] == &p) {
            // The middle one stays where the labels put it (off a centre line on the middle, as
            // it may stand): the texts either side clear the most it reaches to either side.
            level.innerHalf = std::fabs(AlongOf(p) - middle) + p.halfLength;
            level.share = 1.0;
            continue;
        }
        if ((p.from + p.to) / 2.0 > middle)
            continue;
        // Clear already where it stands; else moved out with a margin.
        const double most = level.inner - level.innerHalf - level.share * kTextClearance * p.height - p.halfLength;
        if (AlongOf(p) > most + kSamePlace) {
            p.text += p.along * (most - level.share * kClearMargin - AlongOf(p));
        }
        level.inner = AlongOf(p);
        level.innerHalf = p.halfLength;
        level.share = 1.0;
    }
}

void MirrorChain(std::vector<ChainPiece> chain, const CGLGZ_CapDraw::TextMoveCheck& clear)
{
    if (chain.size() < 2)
        return;
    const double middle = (chain.front().from + chain.back().to) / 2.0;
    std::vector<const ChainPiece*> partners;
    for (const ChainPiece& p : chain) {
        partners.push_back(Partner(chain, p, middle));
        if (partners.back() == nullptr)
            return;
    }
    const std::vector<ChainPiece> before = chain;
    StepOutFromTheMiddle(chain, partners, middle);
    const AcGeVector3d& along = chain.front().along;
    std::vector<AcGePoint3d> places;
    for (size_t i = 0; i < chain.size(); ++i) {
        const ChainPiece& p = chain[i];
        const bool far = (p.from + p.to) / 2.0 > middle && partners[i] != &p;
        places.push_back(far ? Mirrored(partners[i]->text, along, middle) : p.text);
    }
    // A chain whose texts would come onto a line they keep off (a bar, a weld, a centre line
    // that is not where its mirror image is) keeps the places the labels gave it.
    for (size_t i = 0; i < chain.size(); ++i)
        if (!places[i].isEqualTo(before[i].text) && !clear(chain[i].id, places[i] - before[i].text))
            return;
    for (size_t i = 0; i < chain.size(); ++i)
        PlaceText(chain[i].id, places[i]);
}

} // namespace

void CGLGZ_CapDraw::MirrorSymmetricChains(const AcDbObjectIdArray& ids, const TextMoveCheck& clear)
{
    std::vector<ChainPiece> pieces;
    for (const AcDbObjectId& id : ids)
        if (const auto piece = ReadPiece(id))
            pieces.push_back(*piece);
    // The cap's halves mirror left to right: only the chains along it.
    for (const std::vector<ChainPiece>& chain : Chains(pieces))
        if (std::fabs(chain.front().along.y) < kLevel)
            MirrorChain(chain, clear);
}
