#pragma once

#include "platform/display/graphics_screen.h"

namespace picture {

// The two markers that show where the middle of the picture will lie after the next redraw.
class ShiftMarkers {
 public:
  // On a new graphics screen: the images are drawn, copied and cleared away.
  void prepare(platform::display::GraphicsScreen& screen);
  // After a redraw: no marker stands on the screen.
  void forget() { column_ = row_ = -1; }
  void move_vertical(platform::display::GraphicsScreen& screen, float column);
  void move_horizontal(platform::display::GraphicsScreen& screen, float row);
  float column() const { return column_; }
  float row() const { return row_; }

 private:
  platform::display::Image vertical_;
  platform::display::Image horizontal_;
  float column_ = -1;
  float row_ = -1;
};

}  // namespace picture
