#pragma once

#include <vector>

#include "picture/clipping.h"
#include "picture/node_labels.h"
#include "picture/projection.h"
#include "picture/shift_markers.h"
#include "picture/view.h"
#include "picture/viewer_mode.h"
#include "picture/wire_frame.h"
#include "platform/display/graphics_screen.h"
#include "tarvelo/mesh/mesh_records.h"

// ViewMesh's pieces under the names its tests have known them by, the line in the foreground
// colour, and the three that take the records themselves, drawn through the pictures as
// ViewMesh draws.
namespace tarvelo {

using MeshBox = picture::StructureBox;
using picture::apply_view_key;
using picture::choose_viewer_mode;
using picture::draw_glyph_label;
using picture::fix_projection;
using picture::fixity_gap;
using picture::label_cell;
using picture::PlanePoint;
using picture::project;
using picture::Projection;
using picture::screen_column;
using picture::screen_row;
using picture::ScreenPoint;
using picture::ShiftMarkers;
using picture::SpacePoint;
using picture::status_text;
using picture::TextCell;
using picture::to_screen;
using picture::ViewAction;
using picture::ViewerMode;
using picture::ViewState;

// The line cut at the border of the drawing area, in the foreground colour as ViewMesh draws.
inline void clipped_line(platform::display::GraphicsScreen& screen, ScreenPoint p1,
                         ScreenPoint p2) {
  picture::clipped_line(screen, p1, p2, {screen.mode().foreground, picture::kSolid});
}

// The node records a member joins: the numbers of its beginning and its end node's records.
struct MemberNodes {
  int begin = 0;
  int end = 0;
};

// The box of every node record.
MeshBox mesh_box(const MeshRecords& mesh);

// Clears the screen and draws every member, on the node records given, with the gaps, at
// the shifts given.
void draw_members(platform::display::GraphicsScreen& screen, const MeshRecords& mesh,
                  const std::vector<MemberNodes>& members, const MeshBox& box,
                  const Projection& projection, float xshift, float yshift);

// Every node record's number at its place in the picture (picture::label_all_nodes).
void label_all_nodes(platform::display::GraphicsScreen& screen, const MeshRecords& mesh,
                     const Projection& projection, float xshift, float yshift, bool label_snap);

}  // namespace tarvelo
