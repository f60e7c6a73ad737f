#pragma once

#include <Eigen/Core>

#include "analysis/frame_model.h"
#include "analysis/member_axes.h"

namespace analysis {

// Twelve values at a member's two ends, beginning then end, six each in the order of a
// node's directions.
using EndVector = Eigen::Matrix<double, 12, 1>;
using EndMatrix = Eigen::Matrix<double, 12, 12>;

// A member's Euler-Bernoulli stiffness in its local axes, with the bending rotations at a
// hinged end condensed out, and what the condensation does to consistent loads: the
// loads at a released rotation go to the other ends of its bending plane. A released
// rotation's row and column are 0 in both.
struct MemberStiffness {
  MemberAxes axes;
  EndMatrix local;
  EndMatrix load_transfer;  // condensed loads = load_transfer * loads of the fixed-ended member
  EndMatrix global;         // the stiffness in global axes

  // Local end values from global ones, and back.
  EndVector to_local(const EndVector& values) const;
  EndVector to_global(const EndVector& values) const;
};

MemberStiffness member_stiffness(const MemberAxes& axes, const Member& member);

}  // namespace analysis
