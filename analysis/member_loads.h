#pragma once

#include <Eigen/Core>

#include "analysis/frame_model.h"
#include "analysis/member_stiffness.h"

namespace analysis {

// A linear load along a member: its intensity per unit of actual length, as a vector in
// the member's local axes, at the beginning node and at the end node.
struct LocalIntensities {
  Eigen::Vector3d begin, end;
};

// The direction code's measure and axis taken to local intensities. A projected intensity
// counts |x x d| of itself per unit of actual length, d its global axis.
LocalIntensities local_intensities(const MemberAxes& axes, const MemberLoad& load);
// Density x area per unit length, in -y.
LocalIntensities own_weight(const MemberAxes& axes, const Section& section);

// What the load puts on the member's ends as consistent loads, in local axes: the loads of
// the fixed-ended member, condensed where an end is hinged. They act on the nodes; the member
// end forces hold them with the other sign.
EndVector consistent_loads(const MemberStiffness& stiffness, const LocalIntensities& load);

// The load's resultant force and its moment about the origin, in global axes, from the
// member's beginning node.
struct Resultant {
  Eigen::Vector3d force = Eigen::Vector3d::Zero();
  Eigen::Vector3d moment = Eigen::Vector3d::Zero();
};
Resultant resultant(const MemberAxes& axes, const Eigen::Vector3d& begin_position,
                    const LocalIntensities& load);

}  // namespace analysis
