// "\U+XXXX" escapes in drawing texts: four hexadecimal digits naming the character a file's
// code page cannot hold. Other programs write them in texts, names and MTEXT alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace UnicodeEscapes {

// The length of an escape: the backslash, "U+" and four digits.
inline constexpr std::size_t kLength = 7;

// The character the escape starting at pos names, or 0 when no escape starts there or it names
// a control character or half of a surrogate pair (no character a text can hold).
wchar_t at(std::wstring_view text, std::size_t pos);

// The text with each escape of a character outside ASCII replaced by that character. Escapes of
// ASCII characters stay as typed (every code page holds those, so no writer needs one, and in
// MTEXT a decoded backslash or brace would become formatting), as do invalid ones and those
// after a doubled backslash, which MTEXT reads as a backslash of the text.
std::wstring decoded(std::wstring_view text);

} // namespace UnicodeEscapes
