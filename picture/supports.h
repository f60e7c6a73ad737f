#pragma once

#include <optional>

#include "picture/ink.h"
#include "picture/projection.h"
#include "picture/structure.h"
#include "platform/display/graphics_screen.h"

namespace picture {

// What a node's held directions make of its support.
enum class SupportKind {
  none,
  fixed,    // every direction held
  pin,      // the three movements held, a rotation free
  roller,   // one or two movements held
  turning,  // no movement held, a rotation held
};
SupportKind support_kind(const Held& held);

// The way from the ground to the node, the mark standing on the other side: up (+y) for a
// fixed support or a pin, and for a roller that holds y; else the first movement a roller
// holds, x or z. None for the other kinds.
std::optional<Vector> ground_normal(const Held& held);

// The marks' sizes, in pixels as the monitor shows them.
inline constexpr double kMarkHalfWidth = 6;  // of a pin's or a roller's triangle
inline constexpr double kMarkHeight = 10;    // from the node to the triangle's base
inline constexpr double kRollerGap = 3;      // from the base to the roller's line
inline constexpr double kGroundHalfWidth = 9;
inline constexpr double kHatchLength = 5;  // each of a fixed support's four hatches
inline constexpr double kSquareHalf = 3;   // of the square of a node held only from turning

// Every node's support as a mark at its place in the picture, drawn in the picture plane
// whichever way the view turns: on its ground's side, the normal's picture pointing from
// the mark to the node (down the screen when the normal points at the viewer). A pin is a
// triangle with its apex at the node, a roller the same over a line, a fixed support a
// ground line through the node with hatches on the far side, and a node held only from
// turning a square around it.
void draw_supports(platform::display::GraphicsScreen& screen, const Structure& structure,
                   const Projection& projection, Shifts shifts, Pen pen);

}  // namespace picture
