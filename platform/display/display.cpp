#include "platform/display/display.h"

namespace platform::display {

void Display::enter_graphics(const GraphicsMode& mode) {
  // Whoever draws goes through here, so the front end knows how to show the picture by then;
  // a program that asks earlier only gives the answer more time to come.
  prepare_graphics();
  graphics_.set_mode(mode);
  in_graphics_ = true;
}

void Display::leave_graphics() {
  if (!in_graphics_) return;
  in_graphics_ = false;
}

}  // namespace platform::display
