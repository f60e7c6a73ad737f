#include "tarvelo/mesh/node_lists.h"

namespace tarvelo {

void fill_identity(NodeList& list, int n) {
  for (int k = 1; k <= n; ++k) list[as_index(k)] = static_cast<std::int16_t>(k);
}

}  // namespace tarvelo
