#include "analysis/assembly.h"

#include <algorithm>

#include "analysis/member_loads.h"

namespace analysis {
namespace {

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

// The unknown of end value i of a member: its beginning node's six, then its end node's.
int end_unknown(const Unknowns& unknowns, const Member& member, int i) {
  return unknowns.index(i < 6 ? member.begin : member.end, i % 6);
}

}  // namespace

Unknowns::Unknowns(const std::vector<bool>& held) : index_(held.size(), -1) {
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (held[i]) continue;
    index_[i] = static_cast<int>(node_direction_.size());
    node_direction_.push_back(static_cast<int>(i));
  }
}

std::vector<bool> support_holds(const FrameModel& model) {
  std::vector<bool> held;
  for (const Node& node : model.nodes) held.insert(held.end(), node.held.begin(), node.held.end());
  return held;
}

std::vector<MemberStiffness> member_stiffnesses(const FrameModel& model) {
  std::vector<MemberStiffness> stiffnesses;
  stiffnesses.reserve(model.members.size());
  for (const Member& member : model.members) {
    stiffnesses.push_back(member_stiffness(member_axes(model, member), member));
  }
  return stiffnesses;
}

double hold_scale(const std::vector<MemberStiffness>& members) {
  double scale = 0;
  for (const MemberStiffness& member : members) {
    scale = std::max(scale, member.global.diagonal().maxCoeff());
  }
  return scale > 0 ? scale : 1.0;
}

Stiffness assemble(const FrameModel& model, const std::vector<MemberStiffness>& members,
                   const Unknowns& unknowns, const std::vector<RotationHold>& holds, double scale) {
  std::vector<Eigen::Triplet<double>> entries;
  entries.reserve(members.size() * 144);
  for (std::size_t m = 0; m < members.size(); ++m) {
    const EndMatrix& k = members[m].global;
    const Member& member = model.members[m];
    for (int i = 0; i < 12; ++i) {
      int row = end_unknown(unknowns, member, i);
      if (row < 0) continue;
      for (int j = 0; j < 12; ++j) {
        int column = end_unknown(unknowns, member, j);
        if (column >= 0 && k(i, j) != 0) entries.emplace_back(row, column, k(i, j));
      }
    }
  }
  for (const RotationHold& hold : holds) {
    Eigen::Matrix3d added = Eigen::Matrix3d::Zero();
    for (const Eigen::Vector3d& d : hold.directions) added += scale * d * d.transpose();
    for (int i = 0; i < 3; ++i) {
      int row = unknowns.index(hold.node, 3 + i);
      if (row < 0) continue;
      for (int j = 0; j < 3; ++j) {
        int column = unknowns.index(hold.node, 3 + j);
        if (column >= 0 && added(i, j) != 0) entries.emplace_back(row, column, added(i, j));
      }
    }
  }
  Stiffness stiffness(unknowns.count(), unknowns.count());
  stiffness.setFromTriplets(entries.begin(), entries.end());
  return stiffness;
}

std::vector<EndVector> member_consistent_loads(const FrameModel& model,
                                               const std::vector<MemberStiffness>& members,
                                               const LoadCase& load_case) {
  std::vector<EndVector> loads(members.size(), EndVector::Zero());
  for (const MemberLoad& load : load_case.member_loads) {
    const MemberStiffness& member = members[at(load.member)];
    loads[at(load.member)] += consistent_loads(member, local_intensities(member.axes, load));
  }
  if (load_case.own_weight) {
    for (std::size_t m = 0; m < members.size(); ++m) {
      const MemberStiffness& member = members[m];
      loads[m] += consistent_loads(member, own_weight(member.axes, model.members[m].section));
    }
  }
  return loads;
}

Eigen::VectorXd node_loads(const FrameModel& model, const std::vector<MemberStiffness>& members,
                           const LoadCase& load_case) {
  Eigen::VectorXd loads = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(model.nodes.size()) * 6);
  for (const NodeLoad& load : load_case.node_loads) {
    for (int d = 0; d < kDirections; ++d) loads(load.node * 6 + d) += load.values[at(d)];
  }
  std::vector<EndVector> consistent = member_consistent_loads(model, members, load_case);
  for (std::size_t m = 0; m < members.size(); ++m) {
    EndVector global = members[m].to_global(consistent[m]);
    const Member& member = model.members[m];
    loads.segment<6>(member.begin * 6) += global.head<6>();
    loads.segment<6>(member.end * 6) += global.tail<6>();
  }
  return loads;
}

}  // namespace analysis
