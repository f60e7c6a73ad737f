#pragma once

#include <vector>

#include "picture/clipping.h"
#include "picture/shift_markers.h"
#include "picture/wire_frame.h"
#include "platform/display/graphics_screen.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tarvelo/viewmesh/viewmesh_projection.h"

namespace tarvelo {

// The node records a member joins: the numbers of its beginning and its end node's records.
struct MemberNodes {
  int begin = 0;
  int end = 0;
};

using picture::clipped_line;
using picture::fixity_gap;
using picture::ShiftMarkers;

// Clears the screen and draws every member, on the node records given, with the gaps, at
// the shifts given.
void draw_members(platform::display::GraphicsScreen& screen, const MeshRecords& mesh,
                  const std::vector<MemberNodes>& members, const MeshBox& box,
                  const Projection& projection, float xshift, float yshift);

}  // namespace tarvelo
