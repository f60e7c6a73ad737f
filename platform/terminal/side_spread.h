#pragma once

#include <vector>

namespace platform::terminal {

// One side of a picture laid over the same side divided otherwise: for each of the `from`
// parts, the first and the last of the `to` parts it touches (at least one).
struct Spread {
  std::vector<int> first, last;
};

Spread spread(int from, int to);

}  // namespace platform::terminal
