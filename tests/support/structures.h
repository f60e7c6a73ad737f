#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tarvelo/bandwidth/bandwidth.h"

// Structures made up for the bandwidth tests and figures: grids, frames and trusses as a
// structural engineer draws them, and a few graphs whose smallest bandwidth is known.
namespace test_support {

struct Structure {
  std::string name;
  std::vector<std::array<double, 3>> nodes;  // node n + 1 at nodes[n]
  std::vector<std::pair<int, int>> members;  // node numbers, from 1

  int node_count() const { return static_cast<int>(nodes.size()); }
  int member_count() const { return static_cast<int>(members.size()); }
};

Structure path(int nodes);
Structure cycle(int nodes);
// Node 1 in the middle, joined to every other.
Structure star(int nodes);
Structure complete(int nodes);
// rows x columns nodes, each joined to its neighbours across and down.
Structure grid(int rows, int columns);
// A plane frame: columns + 1 columns of storeys + 1 nodes, beams on every floor above the
// ground, a diagonal brace in every bay of every storey while members are left.
Structure plane_frame(int bays, int storeys, int member_limit = 256);
// A space frame of storeys above a plan of columns x rows: columns and beams both ways.
Structure space_frame(int columns, int rows, int storeys, int member_limit = 256);
// A bridge truss of panels: two chords, a vertical at every panel point and a diagonal in
// every panel, the diagonals falling toward the middle.
Structure bridge_truss(int panels);
// A triangular tower of levels: three nodes a level, rings, legs and one diagonal a face.
Structure tower(int levels, int member_limit = 256);
// A square plate of (size + 1)^2 nodes, each square split into two triangles, with a square
// hole of hole x hole squares in the middle.
Structure plate_with_hole(int size, int hole);
// A cylindrical shell: rings of nodes around, each square of the surface split by a diagonal.
Structure cylinder(int around, int rings, int member_limit = 256);
// Nodes scattered over a square by a fixed seed, each joined to its nearest neighbours, the
// shortest members first, until the member limit: an irregular mesh.
Structure scattered(int nodes, int members, unsigned seed);
// Five outer and five inner nodes: bandwidth 5.
Structure petersen();

// The record order with the node records shuffled by a fixed seed, so that the order as it
// stands is a poor one; and the order as made.
std::vector<int> shuffled_order(int nodes, unsigned seed = 1989);
std::vector<int> made_order(int nodes);

// The bandwidth lists of the structure with its node records in the order given, filled as
// the dialogs fill them.
tarvelo::BandwidthLists structure_lists(const Structure& structure, const std::vector<int>& order);

// The mesh file of the structure with the node records in the order given.
std::string mesh_file_bytes(const Structure& structure, const std::vector<int>& order);

}  // namespace test_support
