#include "analysis/member_axes.h"

#include "picture/member_axes.h"

namespace analysis {
namespace {

picture::Vector vector_of(const Eigen::Vector3d& v) {
  return {v.x(), v.y(), v.z()};
}

}  // namespace

MemberAxes member_axes(const Eigen::Vector3d& begin, const Eigen::Vector3d& end,
                       double roll_degrees) {
  picture::LocalAxes local = picture::local_axes(vector_of(begin), vector_of(end), roll_degrees);
  MemberAxes axes;
  for (int row = 0; row < 3; ++row) {
    const picture::Vector& axis = local.axis[static_cast<std::size_t>(row)];
    axes.rotation.row(row) << axis.x, axis.y, axis.z;
  }
  axes.length = local.length;
  return axes;
}

MemberAxes member_axes(const FrameModel& model, const Member& member) {
  return member_axes(model.nodes[static_cast<std::size_t>(member.begin)].position,
                     model.nodes[static_cast<std::size_t>(member.end)].position,
                     member.roll_degrees);
}

}  // namespace analysis
