#include "analysis/case_results.h"

#include <Eigen/Geometry>

#include "analysis/assembly.h"
#include "analysis/member_loads.h"

namespace analysis {
namespace {

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

Six six_of(const Eigen::Matrix<double, 6, 1>& values) {
  Six six;
  for (int d = 0; d < kDirections; ++d) six[at(d)] = values(d);
  return six;
}

using Wrench = Eigen::Matrix<double, 6, 1>;

// A force and moment at a point as a force and a moment about the origin.
Wrench about_origin(const Eigen::Vector3d& point, const Wrench& at_point) {
  Wrench total = at_point;
  total.tail<3>() += point.cross(Eigen::Vector3d(at_point.head<3>()));
  return total;
}

Wrench applied_loads(const FrameModel& model, const std::vector<MemberStiffness>& members,
                     const LoadCase& load_case) {
  Wrench total = Wrench::Zero();
  for (const NodeLoad& load : load_case.node_loads) {
    Wrench values;
    for (int d = 0; d < kDirections; ++d) values(d) = load.values[at(d)];
    total += about_origin(model.nodes[at(load.node)].position, values);
  }
  auto add = [&](const Member& member, const MemberAxes& axes, const LocalIntensities& load) {
    Resultant r = resultant(axes, model.nodes[at(member.begin)].position, load);
    total.head<3>() += r.force;
    total.tail<3>() += r.moment;
  };
  for (const MemberLoad& load : load_case.member_loads) {
    const MemberAxes& axes = members[at(load.member)].axes;
    add(model.members[at(load.member)], axes, local_intensities(axes, load));
  }
  if (load_case.own_weight) {
    for (std::size_t m = 0; m < members.size(); ++m) {
      add(model.members[m], members[m].axes, own_weight(members[m].axes, model.members[m].section));
    }
  }
  return total;
}

CaseResult case_result(const FrameModel& model, const std::vector<MemberStiffness>& members,
                       const LoadCase& load_case, const Eigen::VectorXd& displacement) {
  CaseResult result;
  result.number = load_case.number;
  std::size_t nodes = model.nodes.size();
  for (std::size_t n = 0; n < nodes; ++n) {
    result.displacements.push_back(
        six_of(displacement.segment<6>(static_cast<Eigen::Index>(6 * n))));
  }
  // What the members exert on the nodes, against the node loads and the supports.
  Eigen::VectorXd on_members = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(nodes * 6));
  std::vector<EndVector> consistent = member_consistent_loads(model, members, load_case);
  for (std::size_t m = 0; m < members.size(); ++m) {
    const Member& member = model.members[m];
    EndVector ends;
    ends.head<6>() = displacement.segment<6>(member.begin * 6);
    ends.tail<6>() = displacement.segment<6>(member.end * 6);
    EndVector forces = members[m].local * members[m].to_local(ends) - consistent[m];
    result.member_forces.push_back({six_of(forces.head<6>()), six_of(forces.tail<6>())});
    EndVector global = members[m].to_global(forces);
    on_members.segment<6>(member.begin * 6) += global.head<6>();
    on_members.segment<6>(member.end * 6) += global.tail<6>();
  }
  for (const NodeLoad& load : load_case.node_loads) {
    for (int d = 0; d < kDirections; ++d) on_members(load.node * 6 + d) -= load.values[at(d)];
  }
  Wrench reaction_sum = Wrench::Zero();
  for (std::size_t n = 0; n < nodes; ++n) {
    Wrench reaction = Wrench::Zero();
    for (int d = 0; d < kDirections; ++d) {
      if (model.nodes[n].held[at(d)])
        reaction(d) = on_members(static_cast<Eigen::Index>(6 * n) + d);
    }
    result.reactions.push_back(six_of(reaction));
    reaction_sum += about_origin(model.nodes[n].position, reaction);
  }
  Wrench applied = applied_loads(model, members, load_case);
  result.applied = six_of(applied);
  result.reaction_sum = six_of(reaction_sum);
  result.equilibrium_error = six_of(applied + reaction_sum);
  return result;
}

}  // namespace

std::vector<CaseResult> solve_cases(const FrameModel& model,
                                    const std::vector<MemberStiffness>& members,
                                    const StructureStudy& study,
                                    const std::vector<const LoadCase*>& cases) {
  const Unknowns& unknowns = *study.unknowns;
  Eigen::MatrixXd loads(unknowns.count(), static_cast<Eigen::Index>(cases.size()));
  for (std::size_t c = 0; c < cases.size(); ++c) {
    Eigen::VectorXd on_nodes = node_loads(model, members, *cases[c]);
    for (int u = 0; u < unknowns.count(); ++u) {
      loads(u, static_cast<Eigen::Index>(c)) =
          on_nodes(unknowns.node_of(u) * 6 + unknowns.direction_of(u));
    }
  }
  Eigen::MatrixXd solved = study.factorisation->solve(loads);
  std::vector<CaseResult> results;
  for (std::size_t c = 0; c < cases.size(); ++c) {
    Eigen::VectorXd displacement =
        Eigen::VectorXd::Zero(static_cast<Eigen::Index>(model.nodes.size() * 6));
    for (int u = 0; u < unknowns.count(); ++u) {
      displacement(unknowns.node_of(u) * 6 + unknowns.direction_of(u)) =
          solved(u, static_cast<Eigen::Index>(c));
    }
    results.push_back(case_result(model, members, *cases[c], displacement));
  }
  return results;
}

}  // namespace analysis
