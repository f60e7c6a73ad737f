#include "picture/viewer_mode.h"

#include "platform/display/identification.h"

namespace picture {

ViewerMode choose_viewer_mode(int option_digit, platform::display::DisplayProbe& probe) {
  constexpr int kFixedGraphics = 1;
  if (option_digit & kFixedGraphics) return {2, true};
  platform::display::DisplayIdentity identity = platform::display::identify_display(probe);
  return {platform::display::graphics_mode_for_adapter(identity.active.adapter), false};
}

}  // namespace picture
