#include "picture/wire_frame.h"

#include <cmath>

namespace picture {

float fixity_gap(float diagonal, float member_length) {
  return (diagonal / 100 * 5) / (2 * member_length);
}

void draw_members(platform::display::GraphicsScreen& screen, const Structure& structure,
                  const StructureBox& box, const Projection& projection, Shifts shifts, Pen pen) {
  for (const Bar& bar : structure.members) {
    if (!bar.has_nodes()) continue;
    SpacePoint begin = space_point(structure.position(bar.begin));
    SpacePoint end = space_point(structure.position(bar.end));
    PlanePoint b = project(projection, begin);
    PlanePoint e = project(projection, end);
    float dx = end.x - begin.x, dy = end.y - begin.y, dz = end.z - begin.z;
    float g = fixity_gap(box.diagonal, std::sqrt(dx * dx + dy * dy + dz * dz));
    PlanePoint drawn_begin = b, drawn_end = e;
    if (bar.begin_hinged) drawn_begin = {b.u + (e.u - b.u) * g, b.v + (e.v - b.v) * g};
    if (bar.end_hinged) drawn_end = {e.u + (b.u - e.u) * g, e.v + (b.v - e.v) * g};
    clipped_line(screen, to_screen(projection, drawn_begin, shifts.across, shifts.down),
                 to_screen(projection, drawn_end, shifts.across, shifts.down), pen);
  }
}

}  // namespace picture
