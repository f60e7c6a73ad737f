#include "analysis/member_axes.h"

#include <cmath>
#include <numbers>

#include <Eigen/Geometry>

namespace analysis {

MemberAxes member_axes(const Eigen::Vector3d& begin, const Eigen::Vector3d& end,
                       double roll_degrees) {
  Eigen::Vector3d d = end - begin;
  double length = d.norm();
  Eigen::Vector3d x = d / length;
  // Y x x is horizontal and, unlike Y less its part along x, keeps its digits for a member
  // that is nearly vertical. Only a member whose ends have the same x and z is vertical.
  Eigen::Vector3d horizontal(x.z(), 0.0, -x.x());
  Eigen::Vector3d y =
      horizontal.squaredNorm() > 0 ? horizontal.normalized() : Eigen::Vector3d(0.0, 0.0, -1.0);
  Eigen::Vector3d z = x.cross(y);
  double roll = roll_degrees * std::numbers::pi / 180.0;
  double c = std::cos(roll), s = std::sin(roll);
  Eigen::Vector3d rolled_y = c * y + s * z;
  Eigen::Vector3d rolled_z = -s * y + c * z;
  MemberAxes axes;
  axes.rotation.row(0) = x.transpose();
  axes.rotation.row(1) = rolled_y.transpose();
  axes.rotation.row(2) = rolled_z.transpose();
  axes.length = length;
  return axes;
}

MemberAxes member_axes(const FrameModel& model, const Member& member) {
  return member_axes(model.nodes[static_cast<std::size_t>(member.begin)].position,
                     model.nodes[static_cast<std::size_t>(member.end)].position,
                     member.roll_degrees);
}

}  // namespace analysis
