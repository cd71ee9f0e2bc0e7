// Narrow widths are those of a plain engineering lettering: digits 0.7 of the height,
// capitals about 0.75, small letters about 0.6, with the narrow and wide letters apart.
#include "TextMetrics.h"

#include "UnicodeEscapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace {

// Used to turn the \Q angle from degrees into radians.
constexpr double kPi = 3.14159265358979323846;

// The formatting in force for a unit: height, width factor, and oblique angle in radians.
struct State {
    double height;
    double widthFactor;
    double oblique;
};

// One unit of a multiline text's paragraph: a character, or a stack of two texts.
struct Unit {
    State state;
    wchar_t ch = 0;
    bool stack = false;
    // The separator found in a stack body: '^', '/' or '#'; '^' when the body has none.
    wchar_t stackKind = L'^';
    std::wstring upper, lower;
    bool breakAfter = false; // a line may end after this unit
    // Set for \~: drawn as a space, but no line may end after it and wrapping never trims it.
    bool hardSpace = false;
    // Filled in while lines are broken, from the unit's own state.
    double width = 0.0;
};

// How far sideways a point at this height above the baseline moves under the slant; a negative
// height gives the offset below the baseline.
double slantWidth(double height, double oblique) { return height * std::tan(oblique); }

double stackWidth(const Unit& p)
{
    // Both halves are measured at the stack scale, and the wider one is the unit's width.
    const double s = p.state.height * TextMetrics::kStackScale;
    return std::max(TextMetrics::measure(p.upper, s, p.state.widthFactor),
                    TextMetrics::measure(p.lower, s, p.state.widthFactor));
}

// Reads a number up to ';' (or the end); `relative` is set by a trailing 'x'.
bool readValue(std::wstring_view s, std::size_t& i, double& value, bool& relative)
{
    // Consumes the value and its ';', or the rest of the text when there is none.
    const std::size_t end = s.find(L';', i);
    std::wstring text(s.substr(i, end == std::wstring_view::npos ? std::wstring_view::npos : end - i));
    i = end == std::wstring_view::npos ? s.size() : end + 1;
    relative = !text.empty() && (text.back() == L'x' || text.back() == L'X');
    if (relative)
        text.pop_back();
    wchar_t* stop = nullptr;
    value = std::wcstod(text.c_str(), &stop);
    // False when no digits were read, so the caller keeps the current setting. "2.5x" gives 2.5
    // with relative set.
    return stop != text.c_str();
}

std::vector<std::vector<Unit>> parseMText(std::wstring_view src, State base)
{
    // Starts with one paragraph so text before any break has a place, so at least one paragraph is
    // always returned.
    std::vector<std::vector<Unit>> paragraphs(1);
    std::vector<State> saved;
    State st = base;
    auto addChar = [&](wchar_t ch, bool hard = false) {
        Unit p;
        p.state = st;
        p.ch = ch;
        p.hardSpace = hard;
        // A line may end after an ordinary space or after any wide character; a hard space never
        // allows a break.
        p.breakAfter = (ch == L' ' && !hard) || TextMetrics::isWide(ch);
        paragraphs.back().push_back(p);
    };
    for (std::size_t i = 0; i < src.size();) {
        const wchar_t c = src[i];
        // Braces save and restore the state, so \H inside {} ends at the '}'; an unmatched '}'
        // changes nothing.
        if (c == L'{') {
            saved.push_back(st);
            ++i;
        } else if (c == L'}') {
            if (!saved.empty()) {
                st = saved.back();
                saved.pop_back();
            }
            ++i;
        } else if (c == L'^' && i + 1 < src.size() && src[i + 1] == L'J') {
            paragraphs.emplace_back();
            i += 2;
        } else if (c == L'\\' && i + 1 < src.size()) {
            const wchar_t code = src[i + 1];
            i += 2;
            double v = 0.0;
            bool rel = false;
            switch (code) {
            case L'P':
            case L'N': paragraphs.emplace_back(); break;
            case L'H':
                // Only positive heights are taken; with 'x' the value multiplies the current
                // height, so 2.5 with \H2x; becomes 5.
                if (readValue(src, i, v, rel) && v > 0.0)
                    st.height = rel ? st.height * v : v;
                break;
            case L'W':
                if (readValue(src, i, v, rel) && v > 0.0)
                    st.widthFactor = rel ? st.widthFactor * v : v;
                break;
            case L'Q':
                // Any angle is taken, including a negative one; the relative flag is ignored.
                if (readValue(src, i, v, rel))
                    st.oblique = v * kPi / 180.0;
                break;
            case L'S': {
                const std::size_t end = src.find(L';', i);
                const std::wstring body(src.substr(i, end == std::wstring_view::npos ? std::wstring_view::npos : end - i));
                i = end == std::wstring_view::npos ? src.size() : end + 1;
                Unit p;
                p.state = st;
                p.stack = true;
                // The body splits at its first '^', '/' or '#'; with none, everything is the upper
                // text and the lower is empty.
                const std::size_t split = body.find_first_of(L"^/#");
                p.stackKind = split == std::wstring::npos ? L'^' : body[split];
                p.upper = body.substr(0, split);
                p.lower = split == std::wstring::npos ? L"" : body.substr(split + 1);
                paragraphs.back().push_back(p);
                break;
            }
            case L'~': addChar(L' ', true); break;
            case L'\\':
            case L'{':
            case L'}': addChar(code); break;
            case L'U':
                // The escape is looked for from its backslash; when it is recognized, the rest of
                // it is skipped, since two characters are already consumed.
                if (const wchar_t named = UnicodeEscapes::at(src, i - 2)) {
                    addChar(named);
                    i += UnicodeEscapes::kLength - 2;
                } else {
                    addChar(L'U');
                }
                break;
            // These take no argument and change no measure, so they are dropped.
            case L'L': case L'l': case L'O': case L'o': case L'K': case L'k': break;
            // These carry an argument up to ';' that does not affect the layout, and it is skipped
            // along with the code.
            case L'A': case L'f': case L'F': case L'C': case L'c': case L'T': case L'p': {
                const std::size_t end = src.find(L';', i);
                i = end == std::wstring_view::npos ? src.size() : end + 1;
                break;
            }
            // An unknown code keeps its letter and loses the backslash.
            default: addChar(code); break;
            }
        } else {
            addChar(c);
            ++i;
        }
    }
    return paragraphs;
}

// A space, a hard space or an ideographic space takes its cell and draws nothing in it.
bool drawsNothing(wchar_t ch)
{
    return ch == L' ' || ch == 0x3000;
}

// From the lowest stroke to the highest of the drawn characters and bars, across as the box;
// the box itself where nothing is drawn.
TextMetrics::Box inkOf(const TextMetrics::Layout& layout)
{
    // The bounds start inverted, so when nothing is drawn low stays above high and the box is
    // returned.
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const TextMetrics::Glyph& g : layout.glyphs) {
        if (drawsNothing(g.ch))
            continue;
        // A glyph reaches its descent times its height below its baseline, and its full height
        // above it.
        low = std::min(low, g.y - TextMetrics::charDescent(g.ch) * g.height);
        high = std::max(high, g.y + g.height);
    }
    for (const TextMetrics::Bar& b : layout.bars) {
        low = std::min(low, b.y);
        high = std::max(high, b.y);
    }
    if (low > high)
        return layout.box;
    return TextMetrics::Box{layout.box.minX, low, layout.box.maxX, high};
}

} // namespace

bool TextMetrics::isWide(wchar_t ch)
{
    // Widened first so code points above 0xFFFF compare correctly; these ranges get a full cell
    // and a line break opportunity.
    const auto c = static_cast<unsigned long>(ch);
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double TextMetrics::charWidth(wchar_t ch)
{
    // Widths are fractions of the text height; any character not listed gets 0.7.
    if (isWide(ch))
        return 1.0;
    if (ch >= L'0' && ch <= L'9')
        return 0.7;
    if (ch >= L'A' && ch <= L'Z') {
        switch (ch) {
        case L'I': return 0.3;
        case L'J': return 0.6;
        case L'M': case L'W': return 0.9;
        default: return 0.75;
        }
    }
    if (ch >= L'a' && ch <= L'z') {
        switch (ch) {
        case L'i': case L'j': case L'l': return 0.3;
        case L'f': case L'r': case L't': return 0.45;
        case L'm': case L'w': return 0.85;
        default: return 0.6;
        }
    }
    switch (ch) {
    case L' ': return 0.5;
    case L'.': case L',': case L':': case L';': case L'\'': case L'!': case L'|': case L'`': return 0.3;
    case L'(': case L')': case L'[': case L']': case L'{': case L'}': return 0.4;
    case L'-': case L'_': case L'/': case L'\\': case L'"': case L'^': return 0.5;
    case L'+': case L'=': case L'<': case L'>': case L'~': case L'*': case L'$': case L'?': return 0.7;
    case L'%': case L'#': case L'@': case L'&': return 0.8;
    case 0x00B0: return 0.4; // degree
    case 0x00B1: return 0.7; // plus-minus
    case 0x00D8: case 0x2205: return 0.75; // diameter
    default: break;
    }
    return 0.7;
}

std::wstring TextMetrics::decodeControlCodes(std::wstring_view text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Handles %%c, %%d, %%p and %%% in either case; any other code is kept as its three
        // characters.
        if (text[i] == L'%' && i + 2 < text.size() && text[i + 1] == L'%') {
            const wchar_t code = static_cast<wchar_t>(std::towlower(text[i + 2]));
            const wchar_t mapped = code == L'c' ? 0x00D8 : code == L'd' ? 0x00B0 : code == L'p' ? 0x00B1
                                 : code == L'%' ? L'%' : 0;
            if (mapped != 0) {
                out.push_back(mapped);
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

double TextMetrics::measure(std::wstring_view text, double height, double widthFactor, double)
{
    double units = 0.0;
    for (wchar_t ch : text)
        units += charWidth(ch);
    return units * height * widthFactor;
}

TextMetrics::Layout TextMetrics::layoutLine(std::wstring_view text, double height, double widthFactor, double oblique)
{
    // Glyphs sit on a baseline at y = 0, advancing left to right from x = 0.
    Layout layout;
    double x = 0.0;
    for (wchar_t ch : text) {
        const double w = charWidth(ch) * height * widthFactor;
        layout.glyphs.push_back(Glyph{ch, x, 0.0, w, height, oblique});
        x += w;
    }
    layout.box = box(text, height, widthFactor, oblique);
    layout.ink = inkOf(layout);
    return layout;
}

double TextMetrics::charDescent(wchar_t ch)
{
    // Wide characters take their own descent; a narrow character outside the list is taken to
    // reach kDescent below the baseline.
    if (isWide(ch))
        return kWideDescent;
    // The narrow characters known to stand on the baseline; any other may reach below it.
    static constexpr std::wstring_view kOnBaseline
        = L"0123456789ABCDEFGHIJKLMNOPRSTUVWXYZabcdefhiklmnorstuvwxz .:+-=*%#!?<>~'\"`";
    return kOnBaseline.find(ch) != std::wstring_view::npos ? 0.0 : kDescent;
}

TextMetrics::Box TextMetrics::box(std::wstring_view text, double height, double widthFactor, double oblique)
{
    // An empty text still gets a full descent so its box has depth; otherwise the deepest
    // character sets it.
    double descent = text.empty() ? kDescent : 0.0;
    for (wchar_t ch : text)
        descent = std::max(descent, charDescent(ch));
    const double w = measure(text, height, widthFactor);
    const double top = slantWidth(height, oblique);
    const double bottom = slantWidth(-descent * height, oblique);
    Box b;
    // The box widens by the slant at its top and bottom; with a positive oblique the top leans
    // right and the bottom left.
    b.minX = std::min(0.0, std::min(top, bottom));
    b.maxX = w + std::max(0.0, std::max(top, bottom));
    b.minY = -descent * height;
    b.maxY = height;
    return b;
}

TextMetrics::Placement TextMetrics::place(std::wstring_view text, double height, double widthFactor, double oblique,
                                          int horzMode, int vertMode, double alignedLength)
{
    Placement p;
    p.height = height;
    p.widthFactor = widthFactor;
    p.width = measure(text, height, widthFactor, oblique);
    // Modes 3 and 5 stretch the text to the aligned length: mode 3 by height, mode 5 by width
    // factor. A width of 10 with a length of 20 doubles the height under mode 3.
    const bool spanning = (horzMode == 3 || horzMode == 5) && alignedLength > 0.0 && p.width > 0.0;
    if (spanning && horzMode == 3)
        p.height = height * alignedLength / p.width;
    else if (spanning)
        p.widthFactor = widthFactor * alignedLength / p.width;
    if (spanning)
        p.width = alignedLength;
    switch (horzMode) {
    case 1:
    case 4: p.originX = -p.width / 2.0; break;
    case 2: p.originX = -p.width; break;
    default: p.originX = 0.0; break;
    }
    // Mode 4 centers both ways and ignores the vertical mode.
    if (horzMode == 4) {
        p.originY = -p.height / 2.0;
        return p;
    }
    switch (vertMode) {
    // Bottom alignment raises the baseline by the descent so the lowest strokes sit on the point.
    case 1: p.originY = kDescent * p.height; break;
    case 2: p.originY = -p.height / 2.0; break;
    case 3: p.originY = -p.height; break;
    default: p.originY = 0.0; break;
    }
    return p;
}

TextMetrics::Layout TextMetrics::layoutMText(std::wstring_view contents, double height, double widthFactor,
                                             double oblique, double wrapWidth, double lineSpacingFactor,
                                             int attachment)
{
    // %% codes are replaced before formatting is parsed, so they cannot be mistaken for formatting
    // codes.
    const std::wstring decoded = decodeControlCodes(contents);
    const std::vector<std::vector<Unit>> paragraphs = parseMText(decoded, State{height, widthFactor, oblique});

    // Break paragraphs into lines.
    std::vector<std::vector<Unit>> lines;
    for (const std::vector<Unit>& para : paragraphs) {
        std::vector<Unit> line;
        double x = 0.0;
        for (Unit p : para) {
            p.width = p.stack ? stackWidth(p) : charWidth(p.ch) * p.state.height * p.state.widthFactor;
            // Wrapping happens only with a positive wrap width, on a line that is not empty, when
            // this unit would overflow and is not an ordinary space; such a space overhangs
            // instead of starting a line.
            if (wrapWidth > 0.0 && !line.empty() && x + p.width > wrapWidth && !(p.ch == L' ' && !p.hardSpace)) {
                // Back to the last place a line may end; a wide character may start a line.
                std::size_t cut = line.size();
                // A wide character may start the new line where it stands; anything else backs up
                // to the last unit a line may end after, and a word with no such unit is cut at
                // the overflow.
                if (!isWide(p.ch) || p.stack) {
                    while (cut > 0 && !line[cut - 1].breakAfter)
                        --cut;
                    if (cut == 0)
                        cut = line.size();
                }
                // The units after the cut move to the next line, the broken line loses its
                // trailing ordinary spaces, and x restarts at the width of the carried units.
                std::vector<Unit> rest(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
                line.resize(cut);
                while (!line.empty() && line.back().ch == L' ' && !line.back().hardSpace && !line.back().stack)
                    line.pop_back();
                lines.push_back(line);
                line = rest;
                x = 0.0;
                for (const Unit& q : line)
                    x += q.width;
            }
            line.push_back(p);
            x += p.width;
        }
        // Each paragraph gives at least one line, even an empty one.
        lines.push_back(line);
    }

    // Place the lines from the top down, left-aligned first.
    Layout layout;
    std::vector<double> lineWidths;
    std::vector<std::size_t> lineStarts;
    std::vector<std::size_t> barLines;
    double baseline = 0.0;
    double lastHeight = height;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        double lineHeight = 0.0;
        for (const Unit& p : lines[li])
            lineHeight = std::max(lineHeight, p.state.height);
        // An empty line takes the base height so it still advances the baseline.
        if (lineHeight == 0.0)
            lineHeight = height;
        // The first baseline sits one line height below the top at 0; each later one drops
        // kLineSpacing × the larger of base and line height × the spacing factor.
        baseline -= li == 0 ? lineHeight : kLineSpacing * std::max(height, lineHeight) * lineSpacingFactor;
        lastHeight = lineHeight;
        // Index of each line's first glyph, used later to shift the line; the entry pushed after
        // the loop closes the last line's range.
        lineStarts.push_back(layout.glyphs.size());
        double x = 0.0;
        for (const Unit& p : lines[li]) {
            if (!p.stack) {
                layout.glyphs.push_back(Glyph{p.ch, x, baseline, p.width, p.state.height, p.state.oblique});
            } else {
                const double h = p.state.height;
                const double s = h * kStackScale;
                const double upperW = measure(p.upper, s, p.state.widthFactor);
                const double lowerW = measure(p.lower, s, p.state.widthFactor);
                // A fraction ('/' or '#') centers both texts over the unit's width; a '^'
                // tolerance stacks them left-aligned, with the upper text raised and the lower one
                // dropped.
                const bool fraction = p.stackKind != L'^';
                const double upperY = baseline + (fraction ? 0.6 * h : (1.0 - kStackScale) * h);
                const double lowerY = baseline - (fraction ? kDescent * h : 0.45 * h);
                double ux = x + (fraction ? (p.width - upperW) / 2.0 : 0.0);
                double lx = x + (fraction ? (p.width - lowerW) / 2.0 : 0.0);
                for (wchar_t ch : p.upper) {
                    const double w = charWidth(ch) * s * p.state.widthFactor;
                    layout.glyphs.push_back(Glyph{ch, ux, upperY, w, s, p.state.oblique});
                    ux += w;
                }
                for (wchar_t ch : p.lower) {
                    const double w = charWidth(ch) * s * p.state.widthFactor;
                    layout.glyphs.push_back(Glyph{ch, lx, lowerY, w, s, p.state.oblique});
                    lx += w;
                }
                // Only '/' draws a bar, at half the height across the unit's width.
                if (p.stackKind == L'/') {
                    layout.bars.push_back(Bar{x, x + p.width, baseline + 0.5 * h});
                    barLines.push_back(li);
                }
            }
            x += p.width;
        }
        lineWidths.push_back(x);
    }
    lineStarts.push_back(layout.glyphs.size());

    // Align the lines in the box and move the origin to the location point.
    const double contentWidth = lineWidths.empty() ? 0.0 : *std::max_element(lineWidths.begin(), lineWidths.end());
    // The box is at least the wrap width, and wider when a line overflows it.
    const double boxWidth = wrapWidth > 0.0 ? std::max(wrapWidth, contentWidth) : contentWidth;
    // The bottom lies below the last baseline by the descent of the last line's height.
    const double boxBottom = baseline - kDescent * lastHeight;
    // Attachments 1 to 9 run in rows of three, top to bottom, left to right; any other value is
    // treated as 1. Attachment 5 gives column 1 and row 1, the middle center.
    const int column = (attachment >= 1 && attachment <= 9) ? (attachment - 1) % 3 : 0;
    const int row = (attachment >= 1 && attachment <= 9) ? (attachment - 1) / 3 : 0;
    const double dx = column == 0 ? 0.0 : column == 1 ? -boxWidth / 2.0 : -boxWidth;
    // The layout top is 0 and the bottom negative, so a middle row rises by half the depth and a
    // bottom row by all of it.
    const double dy = row == 0 ? 0.0 : row == 1 ? -boxBottom / 2.0 : -boxBottom;
    for (std::size_t li = 0; li < lineWidths.size(); ++li) {
        // Each line moves within the box by the space left beside it: half for a center column,
        // all for a right one.
        const double shift = column == 0 ? 0.0 : column == 1 ? (boxWidth - lineWidths[li]) / 2.0 : boxWidth - lineWidths[li];
        for (std::size_t g = lineStarts[li]; g < lineStarts[li + 1]; ++g) {
            layout.glyphs[g].x += shift + dx;
            layout.glyphs[g].y += dy;
        }
    }
    for (std::size_t bi = 0; bi < layout.bars.size(); ++bi) {
        const std::size_t li = barLines[bi];
        const double shift = column == 0 ? 0.0 : column == 1 ? (boxWidth - lineWidths[li]) / 2.0 : boxWidth - lineWidths[li];
        layout.bars[bi].x0 += shift + dx;
        layout.bars[bi].x1 += shift + dx;
        layout.bars[bi].y += dy;
    }
    // After the shift, the top edge lies at dy and the left edge at dx.
    layout.box = Box{dx, boxBottom + dy, boxWidth + dx, dy};
    layout.ink = inkOf(layout);
    return layout;
}
