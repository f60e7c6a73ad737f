#pragma once

#include "picture/ink.h"
#include "picture/projection.h"
#include "platform/display/graphics_screen.h"

namespace picture {

// The barbs of an arrow's head, in pixels as the monitor shows them (a pixel's width is the
// mode's pixel aspect times its height), and their angle to the shaft.
inline constexpr double kBarbLength = 8;
inline constexpr double kBarbDegrees = 30;

// A force has one head, a moment two, the second a barb's length behind the first.
enum class Heads { one, two };

// An arrow on the screen from tail to head: the shaft, and at the head a pair of barbs (two
// for Heads::two) either side of it, each kBarbLength long but no longer than half the
// shaft. An arrow whose shaft the monitor shows shorter than a pixel is not drawn.
void draw_arrow(platform::display::GraphicsScreen& screen, ScreenPoint tail, ScreenPoint head,
                Heads heads, Pen pen);

// A point on the screen moved by a distance given in shown pixels, across and down, to the
// nearest whole pixel, halves up, as the projection rounds.
ScreenPoint shown_offset(const platform::display::GraphicsMode& mode, ScreenPoint from,
                         double across, double down);

}  // namespace picture
