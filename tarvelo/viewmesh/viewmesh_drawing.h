#pragma once

#include <vector>

#include "platform/display/graphics_screen.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tarvelo/viewmesh/viewmesh_projection.h"

namespace tarvelo {

// The node records a member joins: the numbers of its beginning and its end node's records.
struct MemberNodes {
  int begin = 0;
  int end = 0;
};

// The line cut at the border of the drawing area (columns 0..Xmax, rows 0..Ymax); nothing
// when it lies wholly outside.
void clipped_line(platform::display::GraphicsScreen& screen, ScreenPoint p1, ScreenPoint p2);

// The shift of a line end whose fixity factor is 0 or less: D / 40 along the member, in the
// picture plane; g is that part of the member's length.
float fixity_gap(float diagonal, float member_length);

// Clears the screen and draws every member, with the gaps, at the shifts given.
void draw_members(platform::display::GraphicsScreen& screen, const MeshRecords& mesh,
                  const std::vector<MemberNodes>& members, const MeshBox& box,
                  const Projection& projection, float xshift, float yshift);

// The two markers that show where the middle of the picture will lie after the next redraw.
class ShiftMarkers {
 public:
  // On a new graphics screen: the images are drawn, copied and cleared away.
  void prepare(platform::display::GraphicsScreen& screen);
  // After a redraw: no marker stands on the screen.
  void forget() { column_ = row_ = -1; }
  void move_vertical(platform::display::GraphicsScreen& screen, float column);
  void move_horizontal(platform::display::GraphicsScreen& screen, float row);
  float column() const { return column_; }
  float row() const { return row_; }

 private:
  platform::display::Image vertical_;
  platform::display::Image horizontal_;
  float column_ = -1;
  float row_ = -1;
};

}  // namespace tarvelo
