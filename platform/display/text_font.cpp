/*
 * Looks up one pixel row of a glyph; a row outside the cell is blank.
 */
#include "platform/display/text_font.h"

namespace platform::display {

std::uint8_t font_row(int cell_height, std::uint8_t character, int row) {
  if (row < 0 || row >= cell_height) return 0;
  return cell_height == 14 ? kFontRows14[character][row] : kFontRows8[character][row];
}

}  // namespace platform::display
