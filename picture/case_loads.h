#pragma once

#include <array>
#include <vector>

#include "picture/structure.h"

namespace picture {

// Three forces and three moments at a node, by its place in the structure.
struct NodeLoad {
  int node = 0;
  std::array<double, kDirections> values{};
};

// A load running linearly from one intensity at a member's beginning to another at its end,
// along a global axis (per actual or per projected length alike: a picture shows the
// intensity as given) or along one of the member's local axes.
struct MemberLoad {
  int member = 0;  // its place in the structure
  double begin = 0, end = 0;
  int axis = 0;  // 0 x, 1 y, 2 z
  bool local = false;
};

// One load case as a picture shows it.
struct CaseLoads {
  int number = 1;  // the case's number, from 1
  bool own_weight = false;
  std::vector<NodeLoad> node_loads;
  std::vector<MemberLoad> member_loads;
  // Loads on a node or a member that the structure does not have, or on a member without
  // length, which no picture can place.
  int unplaced = 0;
};

}  // namespace picture
