#pragma once

#include "picture/structure.h"
#include "picture/view.h"
#include "platform/display/graphics_mode.h"

namespace picture {

struct SpacePoint {
  float x, y, z;
};
// A position as the picture takes it: in single precision.
SpacePoint space_point(const Position& position);

// The structure's bounding box, which always holds the origin, and what follows from it.
struct StructureBox {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  float diagonal = 0;    // D
  float shift_unit = 0;  // U: D / 100
  float cx = 0, cy = 0, cz = 0;
};

// The box of every node, used by a member or not.
StructureBox structure_box(const Structure& structure);

// Fixed at each drawing from the view of that moment.
struct Projection {
  float cos_long = 1, sin_long = 0, cos_lat = 1, sin_lat = 0;
  float scale = 2;        // S: 2 ^ (Zoom / 4 + 1)
  float half_height = 0;  // H: D / S
  float half_width = 0;   // W: Aspect * D / S
  float Xmax = 0, Ymax = 0;
  float shift_unit = 0;
  float cx = 0, cy = 0, cz = 0;
};

Projection fix_projection(const ViewState& view, const StructureBox& box,
                          const platform::display::GraphicsMode& mode);

// A point in the picture plane: u to the viewer's right, v up, from the box's centre.
struct PlanePoint {
  float u, v;
};
PlanePoint project(const Projection& projection, SpacePoint point);

// A point on the screen in pixels: whole numbers held as reals, perhaps off the screen.
struct ScreenPoint {
  float column, row;
};
ScreenPoint to_screen(const Projection& projection, PlanePoint point, float shift_across,
                      float shift_down);

// The two halves of the screen mapping: a distance across (or up) from the line of sight to
// a screen column (or row).
float screen_column(const Projection& projection, float across);
float screen_row(const Projection& projection, float up);

// Where the picture puts a point of space with the shifts given.
struct Shifts {
  float across = 0, down = 0;
};
ScreenPoint screen_point(const Projection& projection, SpacePoint point, Shifts shifts);

}  // namespace picture
