#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace platform::terminal {

// What the terminal can show: the PC's own glyphs through Unicode, or plain ASCII.
enum class Glyphs { unicode, ascii };

// Unicode needs a locale whose character set is UTF-8.
Glyphs glyphs_for_codeset(std::string_view codeset);

// The character that shows a screen cell's byte.
char32_t glyph(std::uint8_t byte, Glyphs glyphs);

// Shown instead of the screen while the terminal is smaller than the PC's.
std::u32string size_notice(int columns, int rows, Glyphs glyphs);

}  // namespace platform::terminal
