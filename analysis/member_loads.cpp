#include "analysis/member_loads.h"

#include <Eigen/Geometry>

namespace analysis {
namespace {

Eigen::Vector3d unit(int axis) {
  return Eigen::Vector3d::Unit(axis);
}

}  // namespace

LocalIntensities local_intensities(const MemberAxes& axes, const MemberLoad& load) {
  Eigen::Vector3d direction = unit(load.axis);
  if (load.measure != LoadMeasure::local) {
    Eigen::Vector3d global = direction;
    if (load.measure == LoadMeasure::projected) {
      global *= axes.rotation.row(0).transpose().cross(global).norm();
    }
    direction = axes.rotation * global;
  }
  return LocalIntensities{load.begin_intensity * direction, load.end_intensity * direction};
}

LocalIntensities own_weight(const MemberAxes& axes, const Section& section) {
  Eigen::Vector3d weight = axes.rotation * (-section.density * section.area * unit(1));
  return LocalIntensities{weight, weight};
}

EndVector consistent_loads(const MemberStiffness& stiffness, const LocalIntensities& load) {
  double l = stiffness.axes.length;
  const Eigen::Vector3d& a = load.begin;
  const Eigen::Vector3d& b = load.end;
  EndVector f = EndVector::Zero();
  // The cubic and linear shape functions of the member hold the fixed-ended solution, so
  // these are the fixed-end reactions of a linear load turned round.
  f(0) = l * (2 * a.x() + b.x()) / 6;
  f(6) = l * (a.x() + 2 * b.x()) / 6;
  for (int axis : {1, 2}) {
    double first = l * (7 * a(axis) + 3 * b(axis)) / 20;
    double second = l * (3 * a(axis) + 7 * b(axis)) / 20;
    // A load along y turns the beginning about +z, one along z about -y.
    double sign = axis == 1 ? 1.0 : -1.0;
    int rotation = axis == 1 ? 5 : 4;
    f(axis) = first;
    f(6 + axis) = second;
    f(rotation) = sign * l * l * (3 * a(axis) + 2 * b(axis)) / 60;
    f(6 + rotation) = -sign * l * l * (2 * a(axis) + 3 * b(axis)) / 60;
  }
  return stiffness.load_transfer * f;
}

Resultant resultant(const MemberAxes& axes, const Eigen::Vector3d& begin_position,
                    const LocalIntensities& load) {
  double l = axes.length;
  Eigen::Vector3d a = axes.rotation.transpose() * load.begin;
  Eigen::Vector3d b = axes.rotation.transpose() * load.end;
  Eigen::Vector3d along = axes.rotation.row(0).transpose();
  Resultant r;
  r.force = l * (a + b) / 2;
  // The first moment of a linear load about the beginning node: L^2 (w1 + 2 w2) / 6.
  Eigen::Vector3d first_moment = l * l * (a + 2 * b) / 6;
  r.moment = begin_position.cross(r.force) + along.cross(first_moment);
  return r;
}

}  // namespace analysis
