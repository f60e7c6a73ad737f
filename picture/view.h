#pragma once

#include <string>

#include "platform/key.h"

namespace picture {

// The view the user sets with single keys: angles in degrees, shifts in shift units, the zoom
// in quarter steps of a factor 2. None is wrapped or limited.
struct ViewState {
  float Long = 0;
  float Lat = 0;
  float Xshift = 0;
  float Yshift = 0;
  float Zoom = 0;
};

// What the viewer does after a key has changed the view.
enum class ViewAction {
  node_labels,
  vertical_marker,
  horizontal_marker,
  status_line,
  redraw,
  leave,
};

// Applies one key of the viewer's table to the view.
ViewAction apply_view_key(ViewState& view, platform::Key key);

// The status line's text: "Long=   0 Lat=   0 Xshift=  0 Yshift=  0 Zoom=2^(  0/4)".
std::string status_text(const ViewState& view);

}  // namespace picture
