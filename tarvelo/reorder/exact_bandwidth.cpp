#include "tarvelo/reorder/exact_bandwidth.h"

#include <algorithm>
#include <cadical.hpp>

namespace tarvelo {
namespace {

constexpr int kSatisfiable = 10;
constexpr int kUnsatisfiable = 20;
// A window of places around the best order is widened once it has cost this many conflicts.
constexpr std::int64_t kWindowConflicts = 20000;
constexpr int kFirstWindow = 2;

// The node the mirror image of every order is ruled out by: one at the far end of the
// structure, the fewest members at it.
int mirror_node(const NodeGraph& graph, const NodeDistances& distance) {
  int chosen = 0;
  int chosen_reach = -1;
  for (int v = 0; v < graph.node_count; ++v) {
    int reach = *std::max_element(distance[as_index(v)].begin(), distance[as_index(v)].end());
    if (reach > chosen_reach || (reach == chosen_reach && graph.degree(v) < graph.degree(chosen))) {
      chosen = v;
      chosen_reach = reach;
    }
  }
  return chosen;
}

// For each node, its place in the order.
std::vector<int> places_in(const NodeSequence& order) {
  std::vector<int> place(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) place[as_index(order[i])] = static_cast<int>(i);
  return place;
}

// The graph with node v as node inner[v].
NodeGraph relabelled(const NodeGraph& graph, const std::vector<int>& inner) {
  NodeGraph result;
  result.node_count = graph.node_count;
  for (auto [a, b] : graph.edges) {
    int x = inner[as_index(a)], y = inner[as_index(b)];
    result.edges.emplace_back(std::min(x, y), std::max(x, y));
  }
  join_edges(result);
  return result;
}

}  // namespace

// Node v at place p (0 .. n - 1) in two sets of variables: before(v, p) says the place is p
// or lower (the order encoding, p < n - 1), here(v, p) that it is p. A member's bound is then
// a binary clause per place, and a place holds one node at most by a ladder of n variables.
// The clauses of a bandwidth are added for good: a solver only ever asks for less.
struct ExactSearch::Solver {
  Solver(const NodeGraph& graph_given, const std::vector<std::vector<int>>& reached_given,
         int mirror_given, int k)
      : graph(graph_given), n(graph.node_count), reached(reached_given), mirror(mirror_given) {
    for (int v = 0; v < n; ++v) one_place(v);
    for (int p = 0; p < n; ++p) one_node(p);
    // Any order read backwards has the same bandwidth.
    clause({before(mirror, (n - 1) / 2)});
    bandwidth_at_most(k);
  }

  int before(int v, int p) const { return 1 + v * (n - 1) + p; }
  int here(int v, int p) const { return 1 + n * (n - 1) + v * n + p; }

  void clause(std::initializer_list<int> literals) {
    for (int literal : literals) sat.add(literal);
    sat.add(0);
  }

  void one_place(int v) {
    for (int p = 0; p + 1 < n - 1; ++p) clause({-before(v, p), before(v, p + 1)});
    for (int p = 0; p < n; ++p) {
      if (p < n - 1) clause({-here(v, p), before(v, p)});
      if (p > 0) clause({-here(v, p), -before(v, p - 1)});
      if (p < n - 1) sat.add(-before(v, p));
      if (p > 0) sat.add(before(v, p - 1));
      clause({here(v, p)});
    }
  }

  // At least one node at place p, and by a ladder of partial sums at most one.
  void one_node(int p) {
    for (int v = 0; v < n; ++v) sat.add(here(v, p));
    sat.add(0);
    int below = 0;
    for (int v = 0; v < n; ++v) {
      if (below != 0) clause({-here(v, p), -below});
      if (v == n - 1) break;
      int sum = ++last_variable;
      clause({-here(v, p), sum});
      if (below != 0) clause({-below, sum});
      below = sum;
    }
  }

  // No member spreads over more than k places, and no node stands so near an end that the
  // nodes within d members of it cannot fit within d * k places of it.
  void bandwidth_at_most(int k) {
    asked = k;
    for (auto [a, b] : graph.edges) {
      for (int p = 0; p + k < n - 1; ++p) {
        clause({-before(a, p), before(b, p + k)});
        clause({-before(b, p), before(a, p + k)});
      }
    }
    for (int v = 0; v < n; ++v) {
      const std::vector<int>& count = reached[as_index(v)];
      for (std::size_t d = 1; d < count.size(); ++d) {
        int reach = static_cast<int>(d) * k;
        int lowest = count[d] - 1 - reach;
        int highest = n - count[d] + reach;
        if (lowest >= 1) clause({-before(v, lowest - 1)});
        if (highest <= n - 2) clause({before(v, highest)});
      }
    }
  }

  // Each node within `window` places of where it stands in the sequence, which is turned
  // round first when it has the mirror node in its second half.
  void assume_window(const NodeSequence& sequence, int window) {
    std::vector<int> place(as_index(n));
    for (int p = 0; p < n; ++p) place[as_index(sequence[as_index(p)])] = p;
    if (place[as_index(mirror)] > (n - 1) / 2) {
      for (int& p : place) p = n - 1 - p;
    }
    for (int v = 0; v < n; ++v) {
      int lowest = place[as_index(v)] - window, highest = place[as_index(v)] + window;
      if (lowest >= 1) sat.assume(-before(v, lowest - 1));
      if (highest <= n - 2) sat.assume(before(v, highest));
    }
  }

  NodeSequence model() {
    NodeSequence sequence(as_index(n), -1);
    for (int v = 0; v < n; ++v) {
      int p = 0;
      while (p < n - 1 && sat.val(before(v, p)) < 0) ++p;
      if (sequence[as_index(p)] != -1) return {};
      sequence[as_index(p)] = v;
    }
    return sequence;
  }

  // A slice ends after its conflicts, never by the clock: the same slices give the same
  // answers on any machine and under any load.
  int solve(std::int64_t conflicts) {
    sat.limit("conflicts", static_cast<int>(conflicts));
    return sat.solve();
  }

  const NodeGraph& graph;
  int n;
  const std::vector<std::vector<int>>& reached;
  int mirror;
  int asked = 0;
  int last_variable = n * (n - 1) + n * n;
  CaDiCaL::Solver sat;
};

ExactSearch::ExactSearch(const NodeGraph& graph, const NodeDistances& distance_given,
                         int lower_bound, NodeSequence best, int best_bandwidth, Measure measure)
    : outer_(best),
      inner_(places_in(outer_)),
      graph_(relabelled(graph, inner_)),
      lower_bound_(std::min(lower_bound, best_bandwidth)),
      best_(std::move(best)),
      best_bandwidth_(best_bandwidth),
      measure_(std::move(measure)),
      reached_(as_index(graph_.node_count)),
      window_(kFirstWindow) {
  NodeDistances distance(as_index(graph_.node_count));
  for (int v = 0; v < graph_.node_count; ++v) {
    for (int u : outer_)
      distance[as_index(v)].push_back(distance_given[as_index(outer_[as_index(v)])][as_index(u)]);
    std::vector<int>& count = reached_[as_index(v)];
    for (int d : distance[as_index(v)]) {
      if (d < 0) continue;
      if (as_index(d) >= count.size()) count.resize(as_index(d) + 1, 0);
      ++count[as_index(d)];
    }
    for (std::size_t d = 1; d < count.size(); ++d) count[d] += count[d - 1];
  }
  if (graph_.node_count > 0) mirror_ = mirror_node(graph_, distance);
}

ExactSearch::~ExactSearch() = default;

NodeSequence ExactSearch::inner(const NodeSequence& sequence) const {
  NodeSequence result;
  for (int v : sequence) result.push_back(inner_[as_index(v)]);
  return result;
}

NodeSequence ExactSearch::outer(const NodeSequence& sequence) const {
  NodeSequence result;
  for (int v : sequence) result.push_back(outer_[as_index(v)]);
  return result;
}

// Slices take turns between two solvers. One looks for an order better than the best,
// first near it and then anywhere; the other, in two slices of every three, asks for an
// order of the lower bound, which is then the least there is, or raises the bound by one
// when there is none. A tight question is often answered sooner than a loose one.
void ExactSearch::run(std::int64_t conflicts) {
  if (!open() || conflicts <= 0) return;
  turn_ = (turn_ + 1) % 3;
  if (turn_ == 0 && lower_bound_ < trying()) {
    look(conflicts);
  } else {
    prove(conflicts);
  }
}

void ExactSearch::look(std::int64_t conflicts) {
  if (!finder_) {
    finder_ = std::make_unique<Solver>(graph_, reached_, mirror_, trying());
  } else if (finder_->asked != trying()) {
    finder_->bandwidth_at_most(trying());
  }
  const bool windowed = window_ < graph_.node_count;
  if (windowed) finder_->assume_window(inner(best_), window_);
  int answer = finder_->solve(conflicts);
  window_conflicts_ += conflicts;
  if (answer == kSatisfiable) {
    take_model(*finder_);
  } else if (answer == kUnsatisfiable && !windowed) {
    lower_bound_ = best_bandwidth_;
  } else if (windowed && (answer == kUnsatisfiable || window_conflicts_ >= kWindowConflicts)) {
    window_ *= 2;
    window_conflicts_ = 0;
  }
}

void ExactSearch::prove(std::int64_t conflicts) {
  if (!prover_ || prover_->asked != lower_bound_) {
    prover_ = std::make_unique<Solver>(graph_, reached_, mirror_, lower_bound_);
  }
  int answer = prover_->solve(conflicts);
  if (answer == kSatisfiable) {
    take_model(*prover_);
  } else if (answer == kUnsatisfiable) {
    ++lower_bound_;
  }
}

// Kept only when the records measure it as the solver promised; anything else would be a
// fault of the encoding, and the search ends with what it had.
void ExactSearch::take_model(Solver& solver) {
  NodeSequence sequence = outer(solver.model());
  int bandwidth = sequence.empty() ? solver.asked + 1 : measure_(sequence);
  if (bandwidth > solver.asked) {
    gave_up_ = true;
    return;
  }
  best_ = std::move(sequence);
  best_bandwidth_ = bandwidth;
  window_ = kFirstWindow;
  window_conflicts_ = 0;
}

}  // namespace tarvelo
