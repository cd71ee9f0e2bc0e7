// Matching the pieces of one bar shape with those of the other bars of its mark: the longest
// run of pieces in order whose directions agree (a longest common subsequence), so that a kink
// one bar has and another lacks leaves the rest of the pieces paired.
#include "MarkPieces.h"

#include "AcDbPolyline.h"
#include "AcDbServices.h"
#include "DrawingConstants.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Directions (radians) this close are one; a bulge this small is no arc.
constexpr double kSamePieceDirection = 0.01;
constexpr double kPieceBulge = 1e-9;
// Lengths (drawing units) that differ by less than this agree.
constexpr double kSameLength = 1e-6;

struct Segment {
    bool arc = false;
    // The direction (radians) of a straight segment; the sign of an arc's bulge.
    double direction = 0.0;
    double length = 0.0;
};

// The segments of a polyline, erased ones too (the shapes of the skeleton kinds only tried out
// are erased once measured).
std::optional<std::vector<Segment>> ReadSegments(AcDbObjectId id)
{
    AcDbPolyline* pl = nullptr;
    if (id.isNull() || acdbOpenObject(pl, id, AcDb::kForRead, true) != Acad::eOk)
        return std::nullopt;
    std::vector<Segment> segments;
    for (unsigned int i = 0; i + 1 < pl->numVerts(); ++i) {
        AcGePoint3d a, b;
        double bulge = 0.0, from = 0.0, to = 0.0;
        pl->getPointAt(i, a);
        pl->getPointAt(i + 1, b);
        pl->getBulgeAt(i, bulge);
        pl->getDistAtParam(static_cast<double>(i), from);
        pl->getDistAtParam(static_cast<double>(i + 1), to);
        Segment s;
        s.arc = std::fabs(bulge) > kPieceBulge;
        s.direction = s.arc ? (bulge > 0.0 ? 1.0 : -1.0) : std::atan2(b.y - a.y, b.x - a.x);
        s.length = to - from;
        segments.push_back(s);
    }
    pl->close();
    return segments;
}

bool SameDirection(double a, double b)
{
    const double d = std::fabs(std::remainder(a - b, 2.0 * kPi));
    return d < kSamePieceDirection;
}

bool Matches(const Segment& a, const Segment& b)
{
    if (a.arc != b.arc)
        return false;
    return a.arc ? a.direction == b.direction : SameDirection(a.direction, b.direction);
}

// The shape run the other way round (reversed) and/or mirrored left to right.
std::vector<Segment> Turned(std::vector<Segment> segments, bool reversed, bool mirrored)
{
    if (reversed) {
        std::reverse(segments.begin(), segments.end());
        for (Segment& s : segments)
            s.direction = s.arc ? -s.direction : s.direction + kPi;
    }
    if (mirrored)
        for (Segment& s : segments)
            s.direction = s.arc ? -s.direction : kPi - s.direction;
    return segments;
}

// How far the paired lengths stray from the detail's own, summed over the pieces paired.
double Stray(const std::vector<Segment>& detail, const std::vector<double>& lengths)
{
    double stray = 0.0;
    for (size_t i = 0; i < detail.size(); ++i)
        if (lengths[i] > 0.0)
            stray += std::fabs(lengths[i] - detail[i].length);
    return stray;
}

// For each detail segment the length of the bar's segment paired with it (0 for none), and how
// many were paired.
std::pair<std::vector<double>, size_t> Pair(const std::vector<Segment>& detail, const std::vector<Segment>& bar)
{
    const size_t n = detail.size();
    const size_t m = bar.size();
    std::vector<std::vector<size_t>> common(n + 1, std::vector<size_t>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = Matches(detail[i], bar[j]) ? common[i + 1][j + 1] + 1
                                                      : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<double> lengths(n, 0.0);
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (Matches(detail[i], bar[j]) && common[i][j] == common[i + 1][j + 1] + 1) {
            lengths[i++] = bar[j++].length;
        } else if (common[i + 1][j] >= common[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return { lengths, common[0][0] };
}

} // namespace

std::vector<PieceLengths> MatchPieces(AcDbObjectId detail, const std::vector<AcDbObjectId>& bars)
{
    const std::optional<std::vector<Segment>> shown = ReadSegments(detail);
    if (!shown)
        return {};
    std::vector<PieceLengths> pieces(shown->size());
    for (AcDbObjectId id : bars) {
        const std::optional<std::vector<Segment>> bar = ReadSegments(id);
        std::vector<double> best;
        size_t paired = 0;
        double stray = 0.0;
        for (bool reversed : { false, true })
            for (bool mirrored : { false, true }) {
                if (!bar)
                    continue;
                auto [lengths, count] = Pair(*shown, Turned(*bar, reversed, mirrored));
                // A shape whose pieces point alike either way round (a trapezoid) pairs every
                // piece in more than one turning: the bar is the one turned so that its lengths
                // agree with the detail's, else a mirror image of the detail's own bar would read
                // its two slopes as ranges.
                const double off = Stray(*shown, lengths);
                if (best.empty() || count > paired || (count == paired && off < stray - kSameLength)) {
                    best = std::move(lengths);
                    paired = count;
                    stray = off;
                }
            }
        for (size_t i = 0; i < pieces.size(); ++i)
            pieces[i].lengths.push_back(bar ? best[i] : (*shown)[i].length);
    }
    return pieces;
}
