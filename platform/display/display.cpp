#include "platform/display/display.h"

namespace platform::display {

void Display::enter_graphics(const GraphicsMode& mode) {
  graphics_.set_mode(mode);
  in_graphics_ = true;
}

void Display::leave_graphics() {
  if (!in_graphics_) return;
  in_graphics_ = false;
}

}  // namespace platform::display
