#pragma once

#include <array>

#include "picture/vector.h"

namespace picture {

// A member's local axes, unit vectors in global coordinates. x runs from the beginning node to
// the end node. With roll 0, z lies in the vertical plane through the member with a positive
// global-y component and y = z x x is horizontal; a vertical member has y = -Z and z = x x y.
// The roll angle, in degrees, turns y and z about +x by the right-hand rule. The analysis
// takes its members' axes from here, so that a picture's local loads act as the solved ones.
struct LocalAxes {
  std::array<Vector, 3> axis;  // x, y, z
  double length = 0;
};

// A member of no length has no axes: its length is 0 and its axes are not numbers.
LocalAxes local_axes(Vector begin, Vector end, double roll_degrees);

}  // namespace picture
