#pragma once

#include <cstdint>

#include "platform/display/graphics_mode.h"

namespace picture {

// What a line of a picture shows, which decides its colour and its pattern.
enum class Ink {
  structure,    // the members
  support,      // the marks of the supports
  force,        // node forces
  moment,       // node moments
  member_load,  // the bands of member loads
  undeformed,   // the structure before it deflects, beside its deflected shape
  deflected,    // the deflected shape
  bending,      // the bending-moment diagram
};

// A colour of the mode's and the pattern of a line's pixels (GraphicsScreen::line).
struct Pen {
  std::uint8_t colour;
  std::uint16_t pattern;
};

inline constexpr std::uint16_t kSolid = 0xFFFF;
// Long dashes, which a braille dot under several pixels still shows as gaps.
inline constexpr std::uint16_t kDashed = 0xFC00;

// In sixteen colours each ink has its own, the undeformed structure a dim one; on a screen
// of two the foreground serves for all. The undeformed structure is dashed in every mode.
Pen pen(const platform::display::GraphicsMode& mode, Ink ink);

}  // namespace picture
