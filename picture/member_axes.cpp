#include "picture/member_axes.h"

#include <cmath>
#include <numbers>

namespace picture {
namespace {

Vector divided(Vector v, double by) {
  return {v.x / by, v.y / by, v.z / by};
}

}  // namespace

LocalAxes local_axes(Vector begin, Vector end, double roll_degrees) {
  Vector d = end - begin;
  double length = d.norm();
  Vector x = divided(d, length);
  // Y x x is horizontal and, unlike Y less its part along x, keeps its digits for a member
  // that is nearly vertical. Only a member whose ends have the same x and z is vertical.
  Vector horizontal{x.z, 0.0, -x.x};
  double squared = horizontal.squared_norm();
  Vector y = squared > 0 ? divided(horizontal, std::sqrt(squared)) : Vector{0.0, 0.0, -1.0};
  Vector z = cross(x, y);
  double roll = roll_degrees * std::numbers::pi / 180.0;
  double c = std::cos(roll), s = std::sin(roll);
  return {{x, c * y + s * z, -s * y + c * z}, length};
}

}  // namespace picture
