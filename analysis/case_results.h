#pragma once

#include <array>
#include <vector>

#include "analysis/frame_model.h"
#include "analysis/member_stiffness.h"
#include "analysis/structure_study.h"

namespace analysis {

// What one load case does to a structure that stands.
struct CaseResult {
  int number = 1;
  std::vector<Six> displacements;  // each node's, in the order of the node records
  // What the supports exert on the structure at each node, in global axes; 0 where free.
  std::vector<Six> reactions;
  // What the rest of the structure exerts on each member at its beginning and its end,
  // along and about its local axes: N Vy Vz T My Mz.
  std::vector<std::array<Six, 2>> member_forces;
  // Forces and moments about the origin, in global axes: the loads' (own weight included),
  // the reactions', and the two together, which equilibrium makes 0.
  Six applied{}, reaction_sum{}, equilibrium_error{};
};

// The case solved on the study's factor. Several cases share one factor: solve_cases takes
// each case as one column of loads.
std::vector<CaseResult> solve_cases(const FrameModel& model,
                                    const std::vector<MemberStiffness>& members,
                                    const StructureStudy& study,
                                    const std::vector<const LoadCase*>& cases);

}  // namespace analysis
