#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <Eigen/Core>

#include "analysis/assembly.h"
#include "analysis/factorisation.h"
#include "analysis/frame_model.h"
#include "analysis/member_stiffness.h"

namespace analysis {

// A way the structure can move that no stiffness resists, described by the node that moves
// most in it and its direction (a translation rather than a turn where the two are near),
// with the other nodes that move with it; or, when the whole structure moves as one body,
// by that body's direction. Nodes are indices into the model.
struct FreeMotion {
  int node;
  int direction;
  std::vector<int> moving;
  bool unjoined = false;  // no member joins the node
  bool whole = false;     // the whole structure moves as one rigid body
};

// A rotation the analysis holds at 0 because its turning moves no member: at a node where
// every member end is hinged, the rotations at right angles to all their axes, or a turn of
// such nodes together about their members' own axes (the node and direction of its pivot,
// and the motion, six values a node).
struct HeldTurn {
  int node;
  int direction;
  Eigen::VectorXd motion;
};

// What the stiffness says before any load: whether the structure stands, the rotations the
// analysis holds at 0, and, when it stands, its factor over the unknowns that are left.
struct StructureStudy {
  std::vector<FreeMotion> mechanisms;
  bool more_mechanisms = false;  // the search stopped before it had found them all
  std::vector<RotationHold> rotation_holds;
  std::vector<HeldTurn> held_turns;
  std::vector<bool> held;  // six a node: supports, unjoined nodes and held turns
  double hold_scale = 1;
  std::unique_ptr<Unknowns> unknowns;
  std::unique_ptr<Factorisation> factorisation;

  bool stands() const { return mechanisms.empty() && factorisation != nullptr; }
};

StructureStudy study_structure(const FrameModel& model,
                               const std::vector<MemberStiffness>& members);

// Whether every member end at the node is hinged (and at least one member ends there).
std::vector<bool> hinged_nodes(const FrameModel& model);

}  // namespace analysis
