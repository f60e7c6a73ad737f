#pragma once

#include "platform/display/display_probe.h"

namespace picture {

// The graphics mode the pictures are drawn in: 2, 3, 9, or 0 for none.
struct ViewerMode {
  int mode = 0;
  bool label_snap = false;  // mode 2 was fixed by the option digit
};

// The option digit's bit value 1 fixes mode 2 without asking the display; otherwise the
// display is identified and its adapter decides.
ViewerMode choose_viewer_mode(int option_digit, platform::display::DisplayProbe& probe);

}  // namespace picture
