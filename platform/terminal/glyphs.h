#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "platform/utf8.h"

namespace platform::terminal {

// What the terminal can show: the PC's own glyphs through Unicode, or plain ASCII.
enum class Glyphs { unicode, ascii };

// Unicode needs a locale whose character set is UTF-8.
Glyphs glyphs_for_codeset(std::string_view codeset);

// The character that shows a screen cell's byte.
char32_t glyph(std::uint8_t byte, Glyphs glyphs);

// A row of the text screen as a terminal without Unicode shows it: each character as its
// ASCII stand-in, the cells' bytes then ASCII. A stand-in longer than a cell ("1/4" for
// "\u00BC") takes the room it needs from the next run of blanks to its right, one blank of
// the run kept; where there is no such run it shrinks to one character.
using TextRow = std::array<Cell, TextScreen::kColumns>;
TextRow ascii_row(const TextRow& row);

// Shown instead of the screen while the terminal is smaller than the PC's.
std::u32string size_notice(int columns, int rows, Glyphs glyphs);

}  // namespace platform::terminal
