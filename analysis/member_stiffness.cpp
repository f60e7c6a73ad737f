#include "analysis/member_stiffness.h"

#include <array>

#include <Eigen/LU>

namespace analysis {
namespace {

using Plane = Eigen::Matrix4d;
// The end values of one bending plane: deflection and rotation at the beginning, then at
// the end.
using PlaneIndices = std::array<int, 4>;
constexpr PlaneIndices kPlaneY = {1, 5, 7, 11};  // uy, rz: bending about local z (Izz)
constexpr PlaneIndices kPlaneZ = {2, 4, 8, 10};  // uz, ry: bending about local y (Iyy)

// A bending plane's stiffness for EI = 1. The rotation about local y turns z toward -x, so
// its coupling to the deflection has the other sign.
Plane unit_bending(double length, double sign) {
  double l = length, l2 = l * l, l3 = l2 * l;
  double c = sign * 6 / l2;
  Plane b;
  b << 12 / l3, c, -12 / l3, c,   //
      c, 4 / l, -c, 2 / l,        //
      -12 / l3, -c, 12 / l3, -c,  //
      c, 2 / l, -c, 4 / l;
  return b;
}

// Condenses the released rotations (plane positions 1 and 3) out of a plane: its stiffness
// for EI = 1 and the matrix that carries fixed-ended loads to the condensed ones.
struct Condensed {
  Plane stiffness;
  Plane transfer;
};

Condensed condense(const Plane& b, bool begin_released, bool end_released) {
  std::array<int, 2> released{};
  int count = 0;
  if (begin_released) released[static_cast<std::size_t>(count++)] = 1;
  if (end_released) released[static_cast<std::size_t>(count++)] = 3;
  Condensed condensed{b, Plane::Identity()};
  if (count == 0) return condensed;
  // The released rotations take what keeps their moments 0: u_c = -B_cc^-1 (B_cr u_r - f_c).
  Eigen::MatrixXd b_cc(count, count), b_c_all(count, 4);
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) b_cc(i, j) = b(released[i], released[j]);
    for (int j = 0; j < 4; ++j) b_c_all(i, j) = b(released[i], j);
  }
  Eigen::MatrixXd solved = b_cc.inverse() * b_c_all;  // B_cc^-1 [B_c0 .. B_c3]
  Eigen::MatrixXd b_all_c(4, count);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < count; ++j) b_all_c(i, j) = b(i, released[j]);
  }
  condensed.stiffness = b - b_all_c * solved;
  Eigen::MatrixXd spread = b_all_c * b_cc.inverse();  // B_*c B_cc^-1
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < count; ++j) condensed.transfer(i, released[j]) -= spread(i, j);
  }
  for (int r = 0; r < count; ++r) {
    condensed.stiffness.row(released[r]).setZero();
    condensed.stiffness.col(released[r]).setZero();
    condensed.transfer.row(released[r]).setZero();
  }
  return condensed;
}

void place(EndMatrix& matrix, const PlaneIndices& at, const Plane& plane, double scale) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) matrix(at[i], at[j]) = scale * plane(i, j);
  }
}

void place_pair(EndMatrix& matrix, int first, int second, double stiffness) {
  matrix(first, first) = matrix(second, second) = stiffness;
  matrix(first, second) = matrix(second, first) = -stiffness;
}

}  // namespace

EndVector MemberStiffness::to_local(const EndVector& values) const {
  EndVector turned;
  for (int block = 0; block < 4; ++block) {
    turned.segment<3>(3 * block) = axes.rotation * values.segment<3>(3 * block);
  }
  return turned;
}

EndVector MemberStiffness::to_global(const EndVector& values) const {
  EndVector turned;
  for (int block = 0; block < 4; ++block) {
    turned.segment<3>(3 * block) = axes.rotation.transpose() * values.segment<3>(3 * block);
  }
  return turned;
}

MemberStiffness member_stiffness(const MemberAxes& axes, const Member& member) {
  const Section& s = member.section;
  double l = axes.length;
  MemberStiffness stiffness{axes, EndMatrix::Zero(), EndMatrix::Identity(), EndMatrix::Zero()};
  place_pair(stiffness.local, 0, 6, s.youngs_modulus * s.area / l);
  place_pair(stiffness.local, 3, 9, s.shear_modulus * s.torsion / l);
  struct PlaneOf {
    const PlaneIndices& at;
    double sign, inertia;
  };
  for (const PlaneOf& plane : {PlaneOf{kPlaneY, 1.0, s.izz}, PlaneOf{kPlaneZ, -1.0, s.iyy}}) {
    Condensed c = condense(unit_bending(l, plane.sign), member.begin_hinged, member.end_hinged);
    place(stiffness.local, plane.at, c.stiffness, s.youngs_modulus * plane.inertia);
    place(stiffness.load_transfer, plane.at, c.transfer, 1.0);
  }
  EndMatrix t = EndMatrix::Zero();
  for (int block = 0; block < 4; ++block) t.block<3, 3>(3 * block, 3 * block) = axes.rotation;
  stiffness.global = t.transpose() * stiffness.local * t;
  return stiffness;
}

}  // namespace analysis
