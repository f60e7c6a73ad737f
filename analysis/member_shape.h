#pragma once

#include <array>
#include <vector>

#include <Eigen/Core>

#include "analysis/case_results.h"
#include "analysis/frame_model.h"
#include "analysis/member_loads.h"
#include "analysis/member_stiffness.h"

namespace analysis {

// A member's own deflection and bending along it in a solved case, exact for an
// Euler-Bernoulli member under linear loads: the end displacements carried along by the
// shape functions (linear along the member, cubic across it), with the member's own end
// rotation at a hinge found from the moment being 0 there, plus the fixed-ended solution of
// the member's own loads (its member loads and, where the case has it, its own weight).
class MemberShape {
 public:
  MemberShape(const FrameModel& model, const std::vector<MemberStiffness>& members,
              const LoadCase& load_case, const CaseResult& result, int member);

  // At a point along the member, from 0 at its beginning to 1 at its end, in its local axes.
  Eigen::Vector3d displacement(double along) const;
  // The bending moments My and Mz there: what the part toward the end exerts on the part
  // toward the beginning, about the local axes; at the end they are the member end forces.
  Eigen::Vector2d bending(double along) const;

  const MemberAxes& axes() const { return axes_; }

 private:
  // One plane of bending: the deflection d and its slope s at each end, the load's intensity
  // across the member at each end (a, b) and the stiffness EI.
  struct Plane {
    double d1 = 0, s1 = 0, d2 = 0, s2 = 0, a = 0, b = 0, ei = 0;
  };
  void release(Plane& plane, bool begin, bool end) const;
  double deflection(const Plane& plane, double along) const;
  double curvature(const Plane& plane, double along) const;

  MemberAxes axes_;
  double ea_ = 0;
  double u1_ = 0, u2_ = 0, axial_a_ = 0, axial_b_ = 0;
  Plane across_y_, across_z_;  // deflection along local y (slope rz), along z (slope -ry)
};

// The member's own loads of the case, summed: its member loads and its own weight.
LocalIntensities member_own_loads(const FrameModel& model,
                                  const std::vector<MemberStiffness>& members,
                                  const LoadCase& load_case, int member);

}  // namespace analysis
