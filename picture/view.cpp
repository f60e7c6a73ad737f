#include "picture/view.h"

#include "common/text/number_text.h"

namespace picture {
namespace {

constexpr float kAngleStep = 5;
constexpr float kFourfold = 4;

// The viewer's letter test clears bit value 32 only.
bool is_letter(platform::Key key, char capital) {
  return !key.is_extended() && (key.code & ~32) == capital;
}

}  // namespace

ViewAction apply_view_key(ViewState& view, platform::Key key) {
  if (is_letter(key, 'N')) return ViewAction::node_labels;
  switch (key.code) {
    case 'r':
      view.Xshift += 1;
      return ViewAction::vertical_marker;
    case 'R':
      view.Xshift += kFourfold;
      return ViewAction::vertical_marker;
    case 'l':
      view.Xshift -= 1;
      return ViewAction::vertical_marker;
    case 'L':
      view.Xshift -= kFourfold;
      return ViewAction::vertical_marker;
    case 'u':
      view.Yshift += 1;
      return ViewAction::horizontal_marker;
    case 'U':
      view.Yshift += kFourfold;
      return ViewAction::horizontal_marker;
    case 'd':
      view.Yshift -= 1;
      return ViewAction::horizontal_marker;
    case 'D':
      view.Yshift -= kFourfold;
      return ViewAction::horizontal_marker;
    default:
      break;
  }
  if (key == platform::keys::kRight) view.Long += kAngleStep;
  if (key == platform::keys::kLeft) view.Long -= kAngleStep;
  if (key == platform::keys::kUp) view.Lat += kAngleStep;
  if (key == platform::keys::kDown) view.Lat -= kAngleStep;
  if (is_letter(key, 'I')) view.Zoom += 1;
  if (is_letter(key, 'O')) view.Zoom -= 1;
  if (key == platform::keys::kEnter) return ViewAction::redraw;
  if (key == platform::keys::kEscape) return ViewAction::leave;
  return ViewAction::status_line;
}

std::string status_text(const ViewState& view) {
  return common::picture_print("Long=#### Lat=#### Xshift=### Yshift=### Zoom=2^(###/4)",
                               {view.Long, view.Lat, view.Xshift, view.Yshift, view.Zoom});
}

}  // namespace picture
