#pragma once

#include "picture/clipping.h"
#include "picture/projection.h"
#include "picture/structure.h"
#include "platform/display/graphics_screen.h"

namespace picture {

// The shift of a line end at a hinge: D / 40 along the member, in the picture plane; g is
// that part of the member's length.
float fixity_gap(float diagonal, float member_length);

// Every member as a line, a hinged end stopping short of its node by the gap, at the
// shifts given; members that a node is missing for are left out. ViewMesh's picture, and
// the structure under its loads.
void draw_members(platform::display::GraphicsScreen& screen, const Structure& structure,
                  const StructureBox& box, const Projection& projection, Shifts shifts, Pen pen);

}  // namespace picture
