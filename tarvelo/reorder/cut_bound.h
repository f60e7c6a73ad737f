#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tarvelo/reorder/counted_solver.h"
#include "tarvelo/reorder/node_graph.h"
#include "tarvelo/reorder/unary_count.h"

namespace tarvelo {

// The nodes on either side of a cut that have a member across it, as literals to count: for
// each node with a member, one that holds when the node is on the first side (in_first holds
// for it) and a neighbour is not, and one for the other way round. Nothing makes them hold
// otherwise, which is all that a count of at most so many needs.
struct CutCrossings {
  std::vector<int> first_side, second_side;
};
CutCrossings cut_crossings(CountedSolver& solver, const NodeGraph& graph,
                           const std::function<int(int)>& in_first);

// A lower bound from the cut through the middle of an order: of the first half of the places,
// the nodes with a member to the second half all stand in the last b places of the half when
// the bandwidth is b, and the nodes of the second half with a member to the first in its
// first b places. So when no half of the nodes has at most b of either, no order has bandwidth
// b. This is what bounds a grid by its shorter side, which the distances alone do not show.
// The question has no places in it, only which nodes make the half, and is answered far
// sooner than the order's own.
class CutBound {
 public:
  // highest: the largest bandwidth it will be asked about.
  CutBound(const NodeGraph& graph, int highest);

  // Whether some half of the nodes has at most `bandwidth` nodes on either side of its cut:
  // no rules out every order of that bandwidth; yes leaves the bound with nothing more to
  // say, as the same half serves every larger bandwidth.
  CountedSolver::Answer ask(int bandwidth, std::int64_t conflicts);
  std::int64_t conflicts_taken() const { return solver_.conflicts_taken(); }

 private:
  CountedSolver solver_;
  std::unique_ptr<UnaryCount> first_side_;
  std::unique_ptr<UnaryCount> second_side_;
};

}  // namespace tarvelo
