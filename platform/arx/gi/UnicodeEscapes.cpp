/*
 * Parses "\U+XXXX" escapes and puts non-ASCII ones in place of their text. at checks for the
 * seven-character escape at a position, reads its four hex digits and refuses control codes and
 * surrogates. decoded walks the text, hands each backslash to at, and copies everything else
 * unchanged.
 */
#include "UnicodeEscapes.h"

namespace {

int hexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

} // namespace

namespace UnicodeEscapes {

wchar_t at(std::wstring_view text, std::size_t pos)
{
    // The size test comes first so that text.size() - kLength cannot wrap around for a text
    // shorter than an escape; a pos past that point would let the escape run off the end.
    if (text.size() < kLength || pos > text.size() - kLength || text.substr(pos, 3) != L"\\U+")
        return 0;
    int code = 0;
    for (std::size_t i = pos + 3; i < pos + kLength; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            return 0;
        // For "\U+00E9" the digits 0, 0, 14, 9 build 0xE9.
        code = code * 16 + digit;
    }
    const bool control = code < 0x20 || code == 0x7f;
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return control || surrogate ? 0 : static_cast<wchar_t>(code);
}

std::wstring decoded(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != L'\\') {
            out += text[i++];
            continue;
        }
        const wchar_t c = at(text, i);
        if (c >= 0x80) {
            out += c;
            i += kLength;
        } else {
            // A doubled backslash is copied as a pair, so the second one never starts an escape:
            // "\\U+00E9" stays as typed.
            const std::size_t typed = i + 1 < text.size() && text[i + 1] == L'\\' ? 2 : 1;
            out += text.substr(i, typed);
            i += typed;
        }
    }
    return out;
}

} // namespace UnicodeEscapes
