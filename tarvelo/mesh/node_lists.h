#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "tarvelo/mesh/mesh_records.h"

namespace tarvelo {

// 1-based lists of 16-bit numbers sized for the record limits; entry 0 is never used. The write
// order is one: for each place of the mesh file, the node line written there.
using NodeList = std::array<std::int16_t, kNodeLimit + 1>;
using MemberList = std::array<std::int16_t, kMemberLimit + 1>;

// A place of these lists, or a node of a graph of them, as the index of its entry.
inline std::size_t as_index(int place) {
  assert(place >= 0);
  return static_cast<std::size_t>(place);
}

// Entries 1 to n set to 1 to n: the write order of a plain save. n is at most kNodeLimit.
void fill_identity(NodeList& list, int n);

// Whether entries 1 to n hold 1 to n, each once: a write order that files every node line of
// n once.
bool is_reordering(const NodeList& list, int n);

}  // namespace tarvelo
