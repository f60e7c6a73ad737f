#include "picture/shift_markers.h"

namespace picture {

using platform::display::GraphicsScreen;

void ShiftMarkers::prepare(GraphicsScreen& screen) {
  const int xmax = screen.mode().xmax, ymax = screen.mode().ymax;
  screen.line(0, 0, xmax, 0);
  horizontal_ = screen.get_image(0, 0, xmax, 0);
  screen.clear();
  screen.rectangle(0, 0, 1, ymax);
  vertical_ = screen.get_image(0, 0, 1, ymax);
  screen.clear();
  forget();
}

void ShiftMarkers::move_vertical(GraphicsScreen& screen, float column) {
  const float last = static_cast<float>(screen.mode().xmax - 1);
  if (column_ >= 0 && column_ <= last) screen.put_xor(vertical_, static_cast<int>(column_), 0);
  if (column >= 0 && column <= last) screen.put_xor(vertical_, static_cast<int>(column), 0);
  column_ = column;
}

void ShiftMarkers::move_horizontal(GraphicsScreen& screen, float row) {
  const float last = static_cast<float>(screen.mode().ymax - 14);
  if (row_ >= 0 && row_ <= last) screen.put_xor(horizontal_, 0, static_cast<int>(row_));
  if (row >= 0 && row <= last) screen.put_xor(horizontal_, 0, static_cast<int>(row));
  row_ = row;
}

}  // namespace picture
