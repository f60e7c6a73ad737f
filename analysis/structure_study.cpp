#include "analysis/structure_study.h"

#include <algorithm>
#include <cmath>

#include <Eigen/Eigenvalues>

namespace analysis {
namespace {

// At most this many ways to move are named; once they are held the user finds the rest.
constexpr std::size_t kMechanismLimit = 12;
// Each free pivot found costs a factorisation; a structure of only hinged nodes has three
// turns for each group of them.
constexpr int kSearchLimit = 64;
// Parts of a motion below these shares of its largest are rounding: a node that moves less
// does not move with it, and a motion whose translations are less is turns alone.
constexpr double kMovesWith = 1e-6;
constexpr double kTurnsAlone = 1e-8;
// A node's translation names the motion unless a turn moves a node this much more.
constexpr double kTurnRather = 2;
// Directions whose share of the member axes at a node is below this are held by none.
constexpr double kAxisShare = 1e-10;

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

std::vector<int> member_ends(const FrameModel& model) {
  std::vector<int> ends(model.nodes.size(), 0);
  for (const Member& member : model.members) {
    ++ends[at(member.begin)];
    ++ends[at(member.end)];
  }
  return ends;
}

// The rotations at a node of hinged ends that no member's torsion and no support holds.
std::vector<Eigen::Vector3d> unheld_rotations(const FrameModel& model,
                                              const std::vector<MemberStiffness>& members,
                                              int node) {
  Eigen::Matrix3d held = Eigen::Matrix3d::Zero();
  for (std::size_t m = 0; m < model.members.size(); ++m) {
    const Member& member = model.members[m];
    if (member.begin != node && member.end != node) continue;
    if (member.section.shear_modulus * member.section.torsion <= 0) continue;
    Eigen::Vector3d axis = members[m].axes.rotation.row(0).transpose();
    held += axis * axis.transpose();
  }
  for (int i = 0; i < 3; ++i) {
    if (model.nodes[at(node)].held[at(3 + i)]) held(i, i) += 1;
  }
  Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> shares(held);
  double largest = std::max(1.0, shares.eigenvalues().maxCoeff());
  std::vector<Eigen::Vector3d> free;
  for (int i = 0; i < 3; ++i) {
    if (shares.eigenvalues()(i) <= kAxisShare * largest)
      free.push_back(shares.eigenvectors().col(i));
  }
  return free;
}

double longest_member(const std::vector<MemberStiffness>& members) {
  double longest = 0;
  for (const MemberStiffness& member : members) longest = std::max(longest, member.axes.length);
  return longest > 0 ? longest : 1.0;
}

// How far each node moves in a motion of six values a node, a rotation counted over the
// longest member.
std::vector<double> node_movements(const Eigen::VectorXd& motion, double length,
                                   double& largest_translation, double& largest_turn) {
  std::size_t nodes = at(static_cast<int>(motion.size() / 6));
  std::vector<double> moves(nodes, 0.0);
  largest_translation = largest_turn = 0;
  for (std::size_t n = 0; n < nodes; ++n) {
    double translation = motion.segment<3>(static_cast<Eigen::Index>(6 * n)).cwiseAbs().maxCoeff();
    double turn = motion.segment<3>(static_cast<Eigen::Index>(6 * n + 3)).cwiseAbs().maxCoeff();
    largest_translation = std::max(largest_translation, translation);
    largest_turn = std::max(largest_turn, turn * length);
    moves[n] = std::max(translation, turn * length);
  }
  return moves;
}

Eigen::Vector3d translation_of(const Eigen::VectorXd& motion, std::size_t node) {
  return motion.segment<3>(static_cast<Eigen::Index>(6 * node));
}

Eigen::Vector3d turn_of(const Eigen::VectorXd& motion, std::size_t node) {
  return motion.segment<3>(static_cast<Eigen::Index>(6 * node + 3));
}

int largest_axis(const Eigen::Vector3d& v) {
  Eigen::Index axis;
  v.cwiseAbs().maxCoeff(&axis);
  return static_cast<int>(axis);
}

// Whether every node moves as one body: by the first node's turn and a translation.
bool rigid_body(const FrameModel& model, const Eigen::VectorXd& motion, double length,
                double largest) {
  Eigen::Vector3d turn = turn_of(motion, 0);
  Eigen::Vector3d shift = translation_of(motion, 0) - turn.cross(model.nodes[0].position);
  for (std::size_t n = 0; n < model.nodes.size(); ++n) {
    Eigen::Vector3d rigid = shift + turn.cross(model.nodes[n].position);
    if ((translation_of(motion, n) - rigid).cwiseAbs().maxCoeff() > kMovesWith * largest ||
        (turn_of(motion, n) - turn).cwiseAbs().maxCoeff() * length > kMovesWith * largest) {
      return false;
    }
  }
  return true;
}

// The motion in words of its nodes: the one moving most and its direction, and the others.
FreeMotion described(const FrameModel& model, const Eigen::VectorXd& motion,
                     const std::vector<double>& moves, double length, double largest) {
  FreeMotion free{0, 0, {}};
  std::size_t most_moved = 0, most_turned = 0;
  double moved = -1, turned = -1;
  for (std::size_t n = 0; n < moves.size(); ++n) {
    double translation = translation_of(motion, n).cwiseAbs().maxCoeff();
    double turn = turn_of(motion, n).cwiseAbs().maxCoeff() * length;
    if (translation > moved) moved = translation, most_moved = n;
    if (turn > turned) turned = turn, most_turned = n;
  }
  std::size_t node = turned > kTurnRather * moved ? most_turned : most_moved;
  bool turning = turned > kTurnRather * moved;
  free.node = static_cast<int>(node);
  free.direction = turning ? 3 + largest_axis(turn_of(motion, node))
                           : largest_axis(translation_of(motion, node));
  for (std::size_t n = 0; n < moves.size(); ++n) {
    if (moves[n] >= kMovesWith * largest && n != node) free.moving.push_back(static_cast<int>(n));
  }
  if (moves.size() > 1 && free.moving.size() + 1 == moves.size() &&
      rigid_body(model, motion, length, largest)) {
    free.whole = true;
    Eigen::Vector3d turn = turn_of(motion, 0);
    bool turns = turn.cwiseAbs().maxCoeff() * length > kMovesWith * largest;
    free.direction = turns ? 3 + largest_axis(turn) : largest_axis(translation_of(motion, 0));
  }
  return free;
}

Eigen::VectorXd on_nodes(const Eigen::VectorXd& motion, const Unknowns& unknowns,
                         std::size_t nodes) {
  Eigen::VectorXd full = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(nodes * 6));
  for (int u = 0; u < unknowns.count(); ++u) {
    full(unknowns.node_of(u) * 6 + unknowns.direction_of(u)) = motion(u);
  }
  return full;
}

}  // namespace

std::vector<bool> hinged_nodes(const FrameModel& model) {
  std::vector<bool> hinged(model.nodes.size(), true);
  std::vector<int> ends = member_ends(model);
  for (const Member& member : model.members) {
    if (!member.begin_hinged) hinged[at(member.begin)] = false;
    if (!member.end_hinged) hinged[at(member.end)] = false;
  }
  for (std::size_t n = 0; n < hinged.size(); ++n) hinged[n] = hinged[n] && ends[n] > 0;
  return hinged;
}

StructureStudy study_structure(const FrameModel& model,
                               const std::vector<MemberStiffness>& members) {
  StructureStudy study;
  study.held = support_holds(model);
  study.hold_scale = hold_scale(members);
  std::vector<int> ends = member_ends(model);
  std::vector<bool> hinged = hinged_nodes(model);
  for (std::size_t n = 0; n < model.nodes.size(); ++n) {
    int node = static_cast<int>(n);
    if (ends[n] == 0) {
      auto free = std::find(model.nodes[n].held.begin(), model.nodes[n].held.end(), false);
      if (free != model.nodes[n].held.end()) {
        study.mechanisms.push_back(
            {node, static_cast<int>(free - model.nodes[n].held.begin()), {}, true});
      }
      std::fill_n(study.held.begin() + static_cast<std::ptrdiff_t>(6 * n), 6, true);
      continue;
    }
    if (!hinged[n]) continue;
    std::vector<Eigen::Vector3d> free = unheld_rotations(model, members, node);
    if (!free.empty()) study.rotation_holds.push_back({node, std::move(free)});
  }

  double length = longest_member(members);
  for (int search = 0; search < kSearchLimit; ++search) {
    auto unknowns = std::make_unique<Unknowns>(study.held);
    Stiffness stiffness =
        assemble(model, members, *unknowns, study.rotation_holds, study.hold_scale);
    auto factorisation = std::make_unique<Factorisation>(stiffness);
    std::optional<int> pivot = factorisation->free_pivot();
    if (!pivot) {
      if (study.mechanisms.empty()) {
        study.unknowns = std::move(unknowns);
        study.factorisation = std::move(factorisation);
      }
      return study;
    }
    int node = unknowns->node_of(*pivot);
    int direction = unknowns->direction_of(*pivot);
    Eigen::VectorXd motion =
        on_nodes(free_motion(stiffness, *pivot), *unknowns, model.nodes.size());
    double translation = 0, turn = 0;
    std::vector<double> moves = node_movements(motion, length, translation, turn);
    double largest = std::max(translation, turn);
    bool hinged_turn = translation <= kTurnsAlone * turn;
    for (std::size_t n = 0; n < moves.size(); ++n) {
      if (moves[n] >= kMovesWith * largest && !hinged[n]) hinged_turn = false;
    }
    if (hinged_turn) {
      study.held_turns.push_back({node, direction, motion});
    } else {
      study.mechanisms.push_back(described(model, motion, moves, length, largest));
    }
    study.held[at(node * 6 + direction)] = true;
    if (study.mechanisms.size() >= kMechanismLimit) break;
  }
  study.more_mechanisms = true;
  return study;
}

}  // namespace analysis
