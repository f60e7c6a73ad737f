#pragma once

#include <cstdint>

namespace platform::display {

// The PC's 256 characters as the graphics screens draw them: one byte a pixel row, top row
// first, the leftmost pixel in the highest bit; 8 rows for the 8-row character cells, 14 for
// the 14-row ones. The glyphs come from Debian's VGA console fonts, taken in at build time.
extern const std::uint8_t kFontRows8[256][8];
extern const std::uint8_t kFontRows14[256][14];

// The pixel row of a character in a cell of that height (8 or 14).
std::uint8_t font_row(int cell_height, std::uint8_t character, int row);

}  // namespace platform::display
