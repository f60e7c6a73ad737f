#pragma once

#include <Eigen/Core>

#include "analysis/frame_model.h"

namespace analysis {

// A member's local axes as the rows of a rotation: local = axes * global. x runs from the
// beginning node to the end node. With roll 0, z lies in the vertical plane through the
// member with a positive global-y component and y = z x x is horizontal; a vertical member
// has y = -Z and z = x x y. The roll angle turns y and z about +x by the right-hand rule.
struct MemberAxes {
  Eigen::Matrix3d rotation;
  double length;
};

MemberAxes member_axes(const Eigen::Vector3d& begin, const Eigen::Vector3d& end,
                       double roll_degrees);
MemberAxes member_axes(const FrameModel& model, const Member& member);

}  // namespace analysis
