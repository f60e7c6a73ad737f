#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The PC character set: every byte of a screen cell is one of these 256 glyphs.
char32_t cp437_to_unicode(std::uint8_t byte);

// The byte whose glyph is this character, if the character set has one.
std::optional<std::uint8_t> unicode_to_cp437(char32_t character);

// Text of the system's own, in UTF-8 (a file name, say), as screen bytes: each character
// as its PC glyph, '?' for one the PC lacks and for each byte that is not UTF-8.
std::string cp437_from_utf8(std::string_view text);

// Screen bytes as the characters they show, in UTF-8, for files read outside the PC.
std::string utf8_from_cp437(std::string_view bytes);

// Text in UTF-8 as screen bytes, for files written outside the PC: ASCII as it is, every
// other character as its PC glyph. None when the bytes are no UTF-8 or a character has no
// glyph above ASCII (the pictures of the control characters are no text).
std::optional<std::string> exact_cp437_from_utf8(std::string_view text);

// A plain ASCII stand-in for terminals that cannot show Unicode.
char cp437_to_ascii(std::uint8_t byte);

}  // namespace platform
