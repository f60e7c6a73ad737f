#pragma once

#include <vector>

#include <Eigen/Core>
#include <Eigen/SparseCore>

#include "analysis/frame_model.h"
#include "analysis/member_stiffness.h"

namespace analysis {

using Stiffness = Eigen::SparseMatrix<double>;

// Which directions of the nodes are unknowns: numbered in the order of the node records,
// a node's six together, those held left out. "held" has six entries a node.
class Unknowns {
 public:
  explicit Unknowns(const std::vector<bool>& held);
  int count() const { return static_cast<int>(node_direction_.size()); }
  // The unknown of a node's direction; -1 where it is held.
  int index(int node, int direction) const {
    return index_[static_cast<std::size_t>(node * kDirections + direction)];
  }
  // The node record index and the direction of an unknown.
  int node_of(int unknown) const { return node_direction_[static_cast<std::size_t>(unknown)] / 6; }
  int direction_of(int unknown) const {
    return node_direction_[static_cast<std::size_t>(unknown)] % 6;
  }

 private:
  std::vector<int> index_;
  std::vector<int> node_direction_;
};

// The directions the supports hold: six a node.
std::vector<bool> support_holds(const FrameModel& model);

// A stiffness of the analysis's own added at a node's rotation: scale times the sum of
// d d^T over the directions, which no member holds.
struct RotationHold {
  int node;
  std::vector<Eigen::Vector3d> directions;
};

// Every member's stiffness, in the order of the members.
std::vector<MemberStiffness> member_stiffnesses(const FrameModel& model);

// The stiffness of the structure over the unknowns, both triangles: the members' and the
// rotation holds', the latter scale times each direction's d d^T.
Stiffness assemble(const FrameModel& model, const std::vector<MemberStiffness>& members,
                   const Unknowns& unknowns, const std::vector<RotationHold>& holds, double scale);

// The largest diagonal value of any member's global stiffness: the size of a hold.
double hold_scale(const std::vector<MemberStiffness>& members);

// A load case's loads on the nodes, six a node: the node loads and the consistent loads of
// the member loads and, when included, the members' own weight.
Eigen::VectorXd node_loads(const FrameModel& model, const std::vector<MemberStiffness>& members,
                           const LoadCase& load_case);

// Each member's consistent loads in local axes for the case, in the order of the members.
std::vector<EndVector> member_consistent_loads(const FrameModel& model,
                                               const std::vector<MemberStiffness>& members,
                                               const LoadCase& load_case);

}  // namespace analysis
