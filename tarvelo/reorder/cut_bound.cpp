#include "tarvelo/reorder/cut_bound.h"

namespace tarvelo {

CutCrossings cut_crossings(CountedSolver& solver, const NodeGraph& graph,
                           const std::function<int(int)>& in_first) {
  CutCrossings crossings;
  for (int v = 0; v < graph.node_count; ++v) {
    if (graph.degree(v) == 0) continue;
    int first = solver.fresh(), second = solver.fresh();
    for (int u : graph.neighbours[as_index(v)]) {
      solver.clause({-in_first(v), in_first(u), first});
      solver.clause({in_first(v), -in_first(u), second});
    }
    crossings.first_side.push_back(first);
    crossings.second_side.push_back(second);
  }
  return crossings;
}

CutBound::CutBound(const NodeGraph& graph, int highest) {
  const int n = graph.node_count;
  const int half = n / 2;
  // Node v is in the half: variable v + 1.
  solver_.reserve(n);
  auto in = [](int v) { return v + 1; };
  std::vector<int> nodes;
  for (int v = 0; v < n; ++v) nodes.push_back(in(v));
  UnaryCount size(solver_, nodes, half + 1, UnaryCount::Ways::both);
  if (half >= 1) solver_.clause({size.at_least(half)});
  if (half < size.top()) solver_.clause({-size.at_least(half + 1)});
  // The other half of an even count is as good a half, its sides swapped: take the one with
  // node 0.
  if (half >= 1 && 2 * half == n) solver_.clause({in(0)});
  const CutCrossings crossings = cut_crossings(solver_, graph, in);
  first_side_ = std::make_unique<UnaryCount>(solver_, crossings.first_side, highest + 1,
                                             UnaryCount::Ways::upward);
  second_side_ = std::make_unique<UnaryCount>(solver_, crossings.second_side, highest + 1,
                                              UnaryCount::Ways::upward);
}

CountedSolver::Answer CutBound::ask(int bandwidth, std::int64_t conflicts) {
  for (const UnaryCount* side : {first_side_.get(), second_side_.get()}) {
    if (bandwidth < side->top()) solver_.assume(-side->at_least(bandwidth + 1));
  }
  return solver_.solve(conflicts);
}

}  // namespace tarvelo
