#pragma once

#include <vector>

#include "tarvelo/reorder/counted_solver.h"

namespace tarvelo {

// How many of some literals hold, counted in unary by a totalizer: at_least(j) holds when at
// least j of them do, for j from 1 to the top it was built for. Upward, a count that holds
// forces its literal, which is all "at most" needs; both ways, the literal forces the count
// too, for "at least".
class UnaryCount {
 public:
  enum class Ways { upward, both };

  UnaryCount(CountedSolver& solver, const std::vector<int>& literals, int top, Ways ways);

  // The literal of at least j holding, for 1 <= j <= top(); top() may be below the top asked
  // for when there are fewer literals.
  int at_least(int j) const { return outputs_[static_cast<std::size_t>(j - 1)]; }
  int top() const { return static_cast<int>(outputs_.size()); }

 private:
  std::vector<int> count(const std::vector<int>& literals, std::size_t first, std::size_t end);

  CountedSolver& solver_;
  int top_;
  Ways ways_;
  std::vector<int> outputs_;
};

}  // namespace tarvelo
