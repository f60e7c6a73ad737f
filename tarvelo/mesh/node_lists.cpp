#include "tarvelo/mesh/node_lists.h"

#include <algorithm>

namespace tarvelo {

void fill_identity(NodeList& list, int n) {
  assert(n >= 0 && n <= kNodeLimit);
  for (int k = 1; k <= n; ++k) list[as_index(k)] = static_cast<std::int16_t>(k);
}

bool is_reordering(const NodeList& list, int n) {
  if (n < 0 || n > kNodeLimit) return false;
  NodeList sorted = list;
  std::sort(sorted.begin() + 1, sorted.begin() + 1 + n);
  for (int k = 1; k <= n; ++k) {
    if (sorted[as_index(k)] != k) return false;
  }
  return true;
}

}  // namespace tarvelo
