#include "analysis/member_shape.h"

#include <Eigen/LU>

namespace analysis {
namespace {

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

// The cubic shape functions and their second derivatives, in the distance along over the
// length: the deflection at the beginning, its slope times the length, and the same at the
// end.
std::array<double, 4> cubic(double t) {
  return {1 - 3 * t * t + 2 * t * t * t, t - 2 * t * t + t * t * t, 3 * t * t - 2 * t * t * t,
          -t * t + t * t * t};
}

std::array<double, 4> cubic_second(double t) {
  return {-6 + 12 * t, -4 + 6 * t, 6 - 12 * t, -2 + 6 * t};
}

// The fixed-ended beam under a load running from a to b: EI times its deflection over L^4,
// and the second derivative of that in t.
double fixed_ended(double a, double b, double t) {
  double t2 = t * t, t3 = t2 * t, t4 = t3 * t, t5 = t4 * t;
  return (a * (3 * t2 - 7 * t3 + 5 * t4 - t5) + b * (2 * t2 - 3 * t3 + t5)) / 120;
}

double fixed_ended_second(double a, double b, double t) {
  double t2 = t * t, t3 = t2 * t;
  return (a * (6 - 42 * t + 60 * t2 - 20 * t3) + b * (4 - 18 * t + 20 * t3)) / 120;
}

}  // namespace

LocalIntensities member_own_loads(const FrameModel& model,
                                  const std::vector<MemberStiffness>& members,
                                  const LoadCase& load_case, int member) {
  const MemberAxes& axes = members[at(member)].axes;
  LocalIntensities total{Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero()};
  for (const MemberLoad& load : load_case.member_loads) {
    if (load.member != member) continue;
    LocalIntensities local = local_intensities(axes, load);
    total.begin += local.begin;
    total.end += local.end;
  }
  if (load_case.own_weight) {
    LocalIntensities weight = own_weight(axes, model.members[at(member)].section);
    total.begin += weight.begin;
    total.end += weight.end;
  }
  return total;
}

MemberShape::MemberShape(const FrameModel& model, const std::vector<MemberStiffness>& members,
                         const LoadCase& load_case, const CaseResult& result, int member)
    : axes_(members[at(member)].axes) {
  const Member& m = model.members[at(member)];
  EndVector ends;
  for (int d = 0; d < kDirections; ++d) {
    ends(d) = result.displacements[at(m.begin)][at(d)];
    ends(6 + d) = result.displacements[at(m.end)][at(d)];
  }
  EndVector local = members[at(member)].to_local(ends);
  LocalIntensities load = member_own_loads(model, members, load_case, member);
  ea_ = m.section.youngs_modulus * m.section.area;
  u1_ = local(0);
  u2_ = local(6);
  axial_a_ = load.begin.x();
  axial_b_ = load.end.x();
  // A rotation about z turns x toward y; one about y turns z toward x, against the slope.
  across_y_ = {local(1),
               local(5),
               local(7),
               local(11),
               load.begin.y(),
               load.end.y(),
               m.section.youngs_modulus * m.section.izz};
  across_z_ = {local(2),
               -local(4),
               local(8),
               -local(10),
               load.begin.z(),
               load.end.z(),
               m.section.youngs_modulus * m.section.iyy};
  release(across_y_, m.begin_hinged, m.end_hinged);
  release(across_z_, m.begin_hinged, m.end_hinged);
}

// At a hinge the member's own slope is what leaves its moment 0 there, whatever the node's
// rotation: one or two conditions of zero curvature, linear in the slopes.
void MemberShape::release(Plane& plane, bool begin, bool end) const {
  if ((!begin && !end) || !(plane.ei > 0)) return;
  const double l = axes_.length;
  auto curvature_without_slopes = [&](double t) {
    std::array<double, 4> h = cubic_second(t);
    return h[0] * plane.d1 + h[2] * plane.d2 +
           l * l * l * l / plane.ei * fixed_ended_second(plane.a, plane.b, t);
  };
  // The curvature times L^2 at t = 0 and t = 1 is rest + coefficients * (s1, s2).
  Eigen::Matrix2d coefficients;
  coefficients << -4 * l, -2 * l, 2 * l, 4 * l;
  Eigen::Vector2d rest(curvature_without_slopes(0), curvature_without_slopes(1));
  Eigen::Vector2d slopes(plane.s1, plane.s2);
  if (begin && end) {
    slopes = coefficients.lu().solve(-rest);
  } else if (begin) {
    slopes(0) = -(rest(0) + coefficients(0, 1) * slopes(1)) / coefficients(0, 0);
  } else {
    slopes(1) = -(rest(1) + coefficients(1, 0) * slopes(0)) / coefficients(1, 1);
  }
  plane.s1 = slopes(0);
  plane.s2 = slopes(1);
}

double MemberShape::deflection(const Plane& plane, double along) const {
  const double l = axes_.length;
  // Without stiffness in the plane nothing bends it: it runs straight between its ends.
  if (!(plane.ei > 0)) return plane.d1 + (plane.d2 - plane.d1) * along;
  std::array<double, 4> h = cubic(along);
  return h[0] * plane.d1 + h[1] * l * plane.s1 + h[2] * plane.d2 + h[3] * l * plane.s2 +
         l * l * l * l / plane.ei * fixed_ended(plane.a, plane.b, along);
}

double MemberShape::curvature(const Plane& plane, double along) const {
  const double l = axes_.length;
  if (!(plane.ei > 0)) return 0;
  std::array<double, 4> h = cubic_second(along);
  return (h[0] * plane.d1 + h[1] * l * plane.s1 + h[2] * plane.d2 + h[3] * l * plane.s2) / (l * l) +
         l * l / plane.ei * fixed_ended_second(plane.a, plane.b, along);
}

Eigen::Vector3d MemberShape::displacement(double along) const {
  const double l = axes_.length, t = along;
  // The axial load's fixed-ended solution: EA u'' = -q, u = 0 at both ends.
  double axial = l * l / ea_ * t * (1 - t) * (axial_a_ * (2 - t) + axial_b_ * (1 + t)) / 6;
  return {(1 - t) * u1_ + t * u2_ + axial, deflection(across_y_, along),
          deflection(across_z_, along)};
}

Eigen::Vector2d MemberShape::bending(double along) const {
  // Mz = EIz v'' bends y; My = -EIy w'' bends z, the rotation about y being -w'.
  return {-across_z_.ei * curvature(across_z_, along), across_y_.ei * curvature(across_y_, along)};
}

}  // namespace analysis
