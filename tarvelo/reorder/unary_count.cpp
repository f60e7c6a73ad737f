#include "tarvelo/reorder/unary_count.h"

#include <algorithm>

namespace tarvelo {

UnaryCount::UnaryCount(CountedSolver& solver, const std::vector<int>& literals, int top, Ways ways)
    : solver_(solver), top_(top), ways_(ways) {
  if (!literals.empty()) outputs_ = count(literals, 0, literals.size());
}

// The two halves counted, then joined: i of the left and j of the right make i + j, cut at
// the top; both ways, fewer than i + 1 and fewer than j + 1 make fewer than i + j + 1.
std::vector<int> UnaryCount::count(const std::vector<int>& literals, std::size_t first,
                                   std::size_t end) {
  if (end - first == 1) return {literals[first]};
  const std::size_t middle = first + (end - first) / 2;
  const std::vector<int> left = count(literals, first, middle);
  const std::vector<int> right = count(literals, middle, end);
  const int a = static_cast<int>(left.size()), b = static_cast<int>(right.size());
  std::vector<int> sum(static_cast<std::size_t>(std::min(top_, a + b)));
  for (int& literal : sum) literal = solver_.fresh();
  const int m = static_cast<int>(sum.size());
  auto at = [](const std::vector<int>& unary, int j) {
    return unary[static_cast<std::size_t>(j - 1)];
  };
  for (int i = 0; i <= a; ++i) {
    for (int j = 0; j <= b; ++j) {
      if (i + j >= 1 && i + j <= m) {
        std::vector<int> up;
        if (i > 0) up.push_back(-at(left, i));
        if (j > 0) up.push_back(-at(right, j));
        up.push_back(at(sum, i + j));
        solver_.clause(up);
      }
      if (ways_ == Ways::both && i + j < m) {
        std::vector<int> down;
        if (i < a) down.push_back(at(left, i + 1));
        if (j < b) down.push_back(at(right, j + 1));
        down.push_back(-at(sum, i + j + 1));
        solver_.clause(down);
      }
    }
  }
  return sum;
}

}  // namespace tarvelo
