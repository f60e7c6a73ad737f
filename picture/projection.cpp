#include "picture/projection.h"

#include <algorithm>
#include <cmath>

namespace picture {
namespace {

constexpr float kPi = 3.141593F;

float radians(float degrees) {
  return degrees * kPi / 180;
}

// Maps w1 to s1 and w2 to s2, rounded to the nearest whole number.
float interpolate(float s1, float s2, float w1, float w2, float t) {
  return std::floor(s1 - (s1 - s2) * (w1 - t) / (w1 - w2) + 0.5F);
}

}  // namespace

SpacePoint space_point(const Position& position) {
  return {static_cast<float>(position.x), static_cast<float>(position.y),
          static_cast<float>(position.z)};
}

StructureBox structure_box(const Structure& structure) {
  StructureBox box;
  for (const Node& node : structure.nodes) {
    SpacePoint point = space_point(node.position);
    box.xmin = std::min(box.xmin, point.x);
    box.xmax = std::max(box.xmax, point.x);
    box.ymin = std::min(box.ymin, point.y);
    box.ymax = std::max(box.ymax, point.y);
    box.zmin = std::min(box.zmin, point.z);
    box.zmax = std::max(box.zmax, point.z);
  }
  float dx = box.xmax - box.xmin, dy = box.ymax - box.ymin, dz = box.zmax - box.zmin;
  box.diagonal = std::sqrt(dx * dx + dy * dy + dz * dz);
  box.shift_unit = box.diagonal / 100;
  box.cx = (box.xmax + box.xmin) / 2;
  box.cy = (box.ymax + box.ymin) / 2;
  box.cz = (box.zmax + box.zmin) / 2;
  return box;
}

Projection fix_projection(const ViewState& view, const StructureBox& box,
                          const platform::display::GraphicsMode& mode) {
  Projection projection;
  float longitude = radians(view.Long), latitude = radians(view.Lat);
  projection.cos_long = std::cos(longitude);
  projection.sin_long = std::sin(longitude);
  projection.cos_lat = std::cos(latitude);
  projection.sin_lat = std::sin(latitude);
  projection.scale = std::pow(2.0F, view.Zoom / 4 + 1);
  projection.half_height = box.diagonal / projection.scale;
  projection.half_width = mode.aspect * box.diagonal / projection.scale;
  projection.Xmax = static_cast<float>(mode.xmax);
  projection.Ymax = static_cast<float>(mode.ymax);
  projection.shift_unit = box.shift_unit;
  projection.cx = box.cx;
  projection.cy = box.cy;
  projection.cz = box.cz;
  return projection;
}

PlanePoint project(const Projection& p, SpacePoint point) {
  float x = point.x - p.cx, y = point.y - p.cy, z = point.z - p.cz;
  return {x * p.cos_long - z * p.sin_long,
          -x * p.sin_long * p.sin_lat + y * p.cos_lat - z * p.cos_long * p.sin_lat};
}

float screen_column(const Projection& p, float across) {
  return interpolate(p.Xmax, 0, p.half_width, -p.half_width, across);
}

float screen_row(const Projection& p, float up) {
  return interpolate(0, p.Ymax, p.half_height, -p.half_height, up);
}

ScreenPoint to_screen(const Projection& p, PlanePoint point, float shift_across, float shift_down) {
  return {screen_column(p, point.u - shift_across * p.shift_unit),
          screen_row(p, point.v - shift_down * p.shift_unit)};
}

ScreenPoint screen_point(const Projection& projection, SpacePoint point, Shifts shifts) {
  return to_screen(projection, project(projection, point), shifts.across, shifts.down);
}

}  // namespace picture
