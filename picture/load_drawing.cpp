#include "picture/load_drawing.h"

#include <algorithm>
#include <cmath>

#include "picture/arrows.h"
#include "picture/clipping.h"
#include "picture/ink.h"
#include "picture/member_axes.h"

namespace picture {
namespace {

constexpr std::array<Vector, 3> kAxes = {Vector{1, 0, 0}, Vector{0, 1, 0}, Vector{0, 0, 1}};

Vector load_direction(const Structure& structure, const MemberLoad& load) {
  if (!load.local) return kAxes[static_cast<std::size_t>(load.axis)];
  const Bar& bar = structure.members[static_cast<std::size_t>(load.member)];
  return local_axes(structure.position(bar.begin), structure.position(bar.end), bar.roll_degrees)
      .axis[static_cast<std::size_t>(load.axis)];
}

struct Painter {
  platform::display::GraphicsScreen& screen;
  const Projection& projection;
  Shifts shifts;

  ScreenPoint at(Vector point) const {
    return screen_point(projection, space_point(point), shifts);
  }
  void arrow(Vector tail, Vector head, Heads heads, Ink ink) const {
    draw_arrow(screen, at(tail), at(head), heads, pen(screen.mode(), ink));
  }
};

void draw_node_loads(const Painter& painter, const Structure& structure, const CaseLoads& loads,
                     const LoadSizes& sizes, double diagonal) {
  for (const NodeLoad& load : loads.node_loads) {
    const Vector& node = structure.position(load.node);
    for (int d = 0; d < kDirections; ++d) {
      const double value = load.values[static_cast<std::size_t>(d)];
      if (value == 0) continue;
      const Vector& axis = kAxes[static_cast<std::size_t>(d % 3)];
      if (d < 3) {
        painter.arrow(node - (value / sizes.force * (diagonal / kForcePart)) * axis, node,
                      Heads::one, Ink::force);
      } else {
        painter.arrow(node, node + (value / sizes.moment * (diagonal / kMomentPart)) * axis,
                      Heads::two, Ink::moment);
      }
    }
  }
}

void draw_band(const Painter& painter, const Structure& structure, const MemberLoad& load,
               const LoadSizes& sizes, double diagonal) {
  const Bar& bar = structure.members[static_cast<std::size_t>(load.member)];
  const Vector begin = structure.position(bar.begin), end = structure.position(bar.end);
  const Vector direction = load_direction(structure, load);
  const int steps = band_steps((end - begin).norm(), diagonal);
  const Pen band = pen(painter.screen.mode(), Ink::member_load);
  ScreenPoint last_tail{};
  for (int k = 0; k <= steps; ++k) {
    const double along = static_cast<double>(k) / steps;
    const Vector on_member = begin + along * (end - begin);
    const double intensity = load.begin + (load.end - load.begin) * along;
    const Vector tail =
        on_member - (intensity / sizes.member_load * (diagonal / kMemberLoadPart)) * direction;
    painter.arrow(tail, on_member, Heads::one, Ink::member_load);
    const ScreenPoint tail_point = painter.at(tail);
    if (k > 0) clipped_line(painter.screen, last_tail, tail_point, band);
    last_tail = tail_point;
  }
}

}  // namespace

LoadSizes load_sizes(const CaseLoads& loads) {
  LoadSizes sizes;
  for (const NodeLoad& load : loads.node_loads) {
    for (int d = 0; d < kDirections; ++d) {
      double& size = d < 3 ? sizes.force : sizes.moment;
      size = std::max(size, std::fabs(load.values[static_cast<std::size_t>(d)]));
    }
  }
  for (const MemberLoad& load : loads.member_loads) {
    sizes.member_load = std::max({sizes.member_load, std::fabs(load.begin), std::fabs(load.end)});
  }
  return sizes;
}

int band_steps(double member_length, double diagonal) {
  const double steps = std::round(member_length / (diagonal / kBandStepPart));
  return static_cast<int>(std::clamp(steps, 2.0, 20.0));
}

void draw_case_loads(platform::display::GraphicsScreen& screen, const Structure& structure,
                     const StructureBox& box, const Projection& projection, Shifts shifts,
                     const CaseLoads& loads) {
  const LoadSizes sizes = load_sizes(loads);
  const Painter painter{screen, projection, shifts};
  for (const MemberLoad& load : loads.member_loads) {
    if (load.begin == 0 && load.end == 0) continue;
    draw_band(painter, structure, load, sizes, box.diagonal);
  }
  draw_node_loads(painter, structure, loads, sizes, box.diagonal);
}

}  // namespace picture
