// Texts are UTF-8 in the program; the screen speaks code page 437. The conversion happens once,
// where text is drawn.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ok {

// Bytes below 0x80 stay as they are (control codes select the fonts' special glyphs); every other
// character becomes its code page 437 code, or '?' when it has none. Malformed UTF-8 gives '?'.
std::string Utf8ToCp437(std::string_view utf8);
// The inverse; codes below 0x80 stay as they are.
std::string Cp437ToUtf8(std::string_view cp437);
// The length in bytes of the well-formed UTF-8 character at the front of `utf8`; 0 when it is
// empty or starts with a malformed sequence (a stray continuation byte, a truncation, an overlong
// form, a surrogate, beyond U+10FFFF).
std::size_t Utf8CharLength(std::string_view utf8);

}  // namespace ok
