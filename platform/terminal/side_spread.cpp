/*
 * Maps parts of one length onto another in whole numbers, for scaling a picture along one axis.
 */
#include "platform/terminal/side_spread.h"

#include <algorithm>

namespace platform::terminal {

Spread spread(int from, int to) {
  Spread result{std::vector<int>(static_cast<std::size_t>(std::max(from, 0))),
                std::vector<int>(static_cast<std::size_t>(std::max(from, 0)))};
  for (int p = 0; p < from; ++p) {
    int first = static_cast<int>(static_cast<long long>(p) * to / from);
    // The - 1 ends a part just before the next one starts: from 2 to 5, part 0 touches 0 to 2 and
    // part 1 touches 2 to 4.
    int last = static_cast<int>((static_cast<long long>(p + 1) * to - 1) / from);
    result.first[static_cast<std::size_t>(p)] = first;
    result.last[static_cast<std::size_t>(p)] = std::max(first, last);
  }
  return result;
}

}  // namespace platform::terminal
