#pragma once

#include <array>
#include <string>
#include <vector>

#include "picture/vector.h"

namespace picture {

using Position = Vector;

// The six directions of a node in the order of its restraints: ux uy uz rx ry rz.
inline constexpr int kDirections = 6;
using Held = std::array<bool, kDirections>;

struct Node {
  Position position;
  std::string label;  // the node's number as its record holds it, without the blanks before it
  Held held{};        // the directions a support holds
};

// A member between two nodes, by their places in the structure's list from 0: -1 where the
// mesh has no node of the number it names, and then it is not drawn. A hinged end releases
// both bending moments; the roll angle, in degrees, turns the local axes about the member.
struct Bar {
  int begin = -1, end = -1;
  bool begin_hinged = false, end_hinged = false;
  double roll_degrees = 0;

  bool has_nodes() const { return begin >= 0 && end >= 0; }
};

// A structure as the pictures take it: its nodes in the order of their records and its
// members in the order of theirs.
struct Structure {
  std::vector<Node> nodes;
  std::vector<Bar> members;

  const Position& position(int node) const {
    return nodes[static_cast<std::size_t>(node)].position;
  }
  // A member that both its nodes place and that is not of zero length.
  bool has_length(const Bar& bar) const;
};

}  // namespace picture
