#include "tarvelo/reorder/exact_bandwidth.h"

#include <algorithm>
#include <functional>

#include "tarvelo/reorder/counted_solver.h"
#include "tarvelo/reorder/side_by_side.h"
#include "tarvelo/reorder/unary_count.h"

namespace tarvelo {
namespace {

using Answer = CountedSolver::Answer;

// A window of places around the best order is widened once it has cost this many conflicts.
constexpr std::int64_t kWindowConflicts = 20000;
// The questions' conflicts come at different speeds, and a round gives each about the same
// time: in a round where an order's question does kConflicts, the cut through the middle, which
// has no places in it, does kCutConflicts, and the order with its places counted, whose every
// conflict sets off several times the work, kPlacesConflicts.
constexpr std::int64_t kConflicts = 6;
constexpr std::int64_t kCutConflicts = 15;
constexpr std::int64_t kPlacesConflicts = 2;
constexpr int kFirstWindow = 2;
// The cuts counted make a formula of some nodes^2 * bandwidth clauses and slow each conflict
// as much: they are asked where that stays within a round, meshes of up to 60 nodes or so.
constexpr std::int64_t kMostCountedCuts = 40000;
// The places counted: about this many, evenly spread, which is what pays on meshes of up to
// 128 nodes; on more, each costs as much as the rest and few add to what they show.
constexpr int kCountedPlaces = 32;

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
  // What it counts beyond the clauses of a bandwidth: nothing, the nodes on either side of the
  // cut after every place, or the nodes up to every so many places.
  enum class Counted { nothing, cuts, places };

  Solver(const NodeGraph& graph_given, const std::vector<std::vector<int>>& reached_given,
         int mirror_given, int k, Counted counted = Counted::nothing)
      : graph(graph_given), n(graph.node_count), reached(reached_given), mirror(mirror_given) {
    sat.reserve(n * (n - 1) + n * n);
    for (int v = 0; v < n; ++v) one_place(v);
    for (int p = 0; p < n; ++p) one_node(p);
    // Any order read backwards has the same bandwidth.
    sat.clause({before(mirror, (n - 1) / 2)});
    bandwidth_at_most(k);
    if (counted == Counted::cuts) {
      for (int p = 0; p + 1 < n; ++p) cut_at_most(p, k);
    }
    if (counted == Counted::places) {
      const int every = std::max(1, n / kCountedPlaces);
      for (int p = every - 1; p + 1 < n; p += every) count_up_to(p);
    }
  }

  int before(int v, int p) const { return 1 + v * (n - 1) + p; }
  int here(int v, int p) const { return 1 + n * (n - 1) + v * n + p; }

  void one_place(int v) {
    for (int p = 0; p + 1 < n - 1; ++p) sat.clause({-before(v, p), before(v, p + 1)});
    for (int p = 0; p < n; ++p) {
      if (p < n - 1) sat.clause({-here(v, p), before(v, p)});
      if (p > 0) sat.clause({-here(v, p), -before(v, p - 1)});
      std::vector<int> here_or_not;
      if (p < n - 1) here_or_not.push_back(-before(v, p));
      if (p > 0) here_or_not.push_back(before(v, p - 1));
      here_or_not.push_back(here(v, p));
      sat.clause(here_or_not);
    }
  }

  // At least one node at place p, and by a ladder of partial sums at most one.
  void one_node(int p) {
    std::vector<int> some;
    for (int v = 0; v < n; ++v) some.push_back(here(v, p));
    sat.clause(some);
    int below = 0;
    for (int v = 0; v < n; ++v) {
      if (below != 0) sat.clause({-here(v, p), -below});
      if (v == n - 1) break;
      int sum = sat.fresh();
      sat.clause({-here(v, p), sum});
      if (below != 0) sat.clause({-below, sum});
      below = sum;
    }
  }

  // No member spreads over more than k places, and no node stands so near an end that the
  // nodes within d members of it cannot fit within d * k places of it.
  void bandwidth_at_most(int k) {
    asked = k;
    for (auto [a, b] : graph.edges) {
      for (int p = 0; p + k < n - 1; ++p) {
        sat.clause({-before(a, p), before(b, p + k)});
        sat.clause({-before(b, p), before(a, p + k)});
      }
    }
    for (int v = 0; v < n; ++v) {
      const std::vector<int>& count = reached[as_index(v)];
      for (std::size_t d = 1; d < count.size(); ++d) {
        int reach = static_cast<int>(d) * k;
        int lowest = count[d] - 1 - reach;
        int highest = n - count[d] + reach;
        if (lowest >= 1) sat.clause({-before(v, lowest - 1)});
        if (highest <= n - 2) sat.clause({before(v, highest)});
      }
    }
  }

  // The cut after place p: the nodes up to p with a member beyond it stand in the last k
  // places up to p, and the nodes beyond it with a member to one up to p in the first k places
  // beyond it, so each are k at most. The member clauses imply as much, but only by counting
  // nodes into places, which a solver of clauses cannot do in any few steps: counted here,
  // they cut short many a proof that no order of bandwidth k exists.
  void cut_at_most(int p, int k) {
    const CutCrossings crossings = cut_crossings(sat, graph, [&](int v) { return before(v, p); });
    for (const std::vector<int>* side : {&crossings.first_side, &crossings.second_side}) {
      UnaryCount count(sat, *side, k + 1, UnaryCount::Ways::upward);
      if (k < count.top()) sat.clause({-count.at_least(k + 1)});
    }
  }

  // The nodes at or before place p are p + 1. The clauses say as much, one node to a place, but
  // a solver of clauses cannot count nodes into places in any few steps: when p + 2 nodes are
  // bound to stand within the first p + 1 places, or too few can, it takes the long way round
  // every time. Counted here, on the side with fewer nodes, it sees so at once, and a proof
  // that no order of bandwidth k exists is many times shorter on meshes of 50 nodes and more.
  void count_up_to(int p) {
    const bool after = p + 1 > n / 2;
    const int nodes = after ? n - p - 1 : p + 1;
    std::vector<int> on_that_side;
    for (int v = 0; v < n; ++v) on_that_side.push_back(after ? -before(v, p) : before(v, p));
    UnaryCount count(sat, on_that_side, nodes + 1, UnaryCount::Ways::both);
    sat.clause({count.at_least(nodes)});
    if (nodes < count.top()) sat.clause({-count.at_least(nodes + 1)});
  }

  // Each node within `window` places of where it stands in the sequence, which is turned
  // round first when it has the mirror node in its second half.
  void assume_window(const NodeSequence& sequence, int window) {
    std::vector<int> place = places_in(sequence);
    if (place[as_index(mirror)] > (n - 1) / 2) {
      for (int& p : place) p = n - 1 - p;
    }
    for (int v = 0; v < n; ++v) {
      int lowest = place[as_index(v)] - window, highest = place[as_index(v)] + window;
      if (lowest >= 1) sat.assume(-before(v, lowest - 1));
      if (highest <= n - 2) sat.assume(before(v, highest));
    }
  }

  Asked ask(std::int64_t conflicts) {
    Asked answered;
    answered.answer = sat.solve(conflicts);
    answered.taken = sat.conflicts_taken();
    if (answered.answer == Answer::yes) answered.model = model();
    return answered;
  }

  NodeSequence model() {
    NodeSequence sequence(as_index(n), -1);
    for (int v = 0; v < n; ++v) {
      int p = 0;
      while (p < n - 1 && !sat.value(before(v, p))) ++p;
      if (sequence[as_index(p)] != -1) return {};
      sequence[as_index(p)] = v;
    }
    return sequence;
  }

  const NodeGraph& graph;
  int n;
  const std::vector<std::vector<int>>& reached;
  int mirror;
  int asked = 0;
  CountedSolver sat;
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

// A round asks its questions side by side, each on its own solver and thread, and takes
// their answers in a fixed order once all have come, so that the answer depends on the
// questions alone and never on which thread came first. One question looks for an order
// better than the best, first near it and then anywhere; one asks for an order of the lower
// bound, which is then the least there is, or raises the bound by one when there is none, and
// on a small mesh one more asks the same with the cuts after every place counted. From the
// second round on, the same is asked with the nodes up to so many places counted, and the cut
// through the middle raises the bound too while it can.
std::int64_t ExactSearch::run(std::int64_t conflicts) {
  if (!open() || conflicts <= 0) return 0;
  const int bound = lower_bound_;
  const int looking_for = trying();
  const NodeSequence near = inner(best_);
  const int window = window_;
  const std::int64_t cut_conflicts = conflicts * kCutConflicts / kConflicts;
  const std::int64_t places_conflicts =
      std::max<std::int64_t>(1, conflicts * kPlacesConflicts / kConflicts);
  Asked looked, proved, cut, counted, placed;
  std::vector<std::function<void()>> questions = {
      [&] { looked = look(looking_for, near, window, conflicts); },
      [&] { proved = prove(bound, conflicts); },
  };
  // Most meshes are done in the first round, which these would only make longer.
  if (rounds_ > 0) {
    questions.push_back([&] { placed = prove_by_places(bound, places_conflicts); });
    if (!cut_spent_) questions.push_back([&] { cut = ask_cut(bound, cut_conflicts); });
  }
  if (counted_cuts_fit(bound)) {
    questions.push_back([&] { counted = prove_counted(bound, conflicts); });
  }
  ++rounds_;
  side_by_side(questions);

  take_look(looked, window);
  if (proved.answer == Answer::yes) take_model(proved.model, bound);
  if (counted.answer == Answer::yes) take_model(counted.model, bound);
  if (placed.answer == Answer::yes) take_model(placed.model, bound);
  if (proved.answer == Answer::no || counted.answer == Answer::no || placed.answer == Answer::no ||
      cut.answer == Answer::no) {
    lower_bound_ = std::max(lower_bound_, bound + 1);
  }
  if (cut.answer == Answer::yes) {
    cut_spent_ = true;
    cut_.reset();
  }
  return std::max({looked.taken, proved.taken, counted.taken,
                   placed.taken * kConflicts / kPlacesConflicts,
                   cut.taken * kConflicts / kCutConflicts});
}

ExactSearch::Asked ExactSearch::look(int bandwidth, const NodeSequence& near, int window,
                                     std::int64_t conflicts) {
  if (!finder_) {
    finder_ = std::make_unique<Solver>(graph_, reached_, mirror_, bandwidth);
  } else if (finder_->asked != bandwidth) {
    finder_->bandwidth_at_most(bandwidth);
  }
  if (window < graph_.node_count) finder_->assume_window(near, window);
  return finder_->ask(conflicts);
}

void ExactSearch::take_look(const Asked& looked, int window) {
  const bool windowed = window < graph_.node_count;
  window_conflicts_ += looked.taken;
  if (looked.answer == Answer::yes) {
    take_model(looked.model, finder_->asked);
  } else if (looked.answer == Answer::no && !windowed) {
    lower_bound_ = std::max(lower_bound_, finder_->asked + 1);
  } else if (windowed && (looked.answer == Answer::no || window_conflicts_ >= kWindowConflicts)) {
    window_ = window * 2;
    window_conflicts_ = 0;
  }
}

ExactSearch::Asked ExactSearch::prove(int bandwidth, std::int64_t conflicts) {
  if (!prover_ || prover_->asked != bandwidth) {
    prover_ = std::make_unique<Solver>(graph_, reached_, mirror_, bandwidth);
  }
  return prover_->ask(conflicts);
}

bool ExactSearch::counted_cuts_fit(int bandwidth) const {
  const std::int64_t n = graph_.node_count;
  return n * n * bandwidth <= kMostCountedCuts;
}

ExactSearch::Asked ExactSearch::prove_counted(int bandwidth, std::int64_t conflicts) {
  if (!counted_prover_ || counted_prover_->asked != bandwidth) {
    counted_prover_ =
        std::make_unique<Solver>(graph_, reached_, mirror_, bandwidth, Solver::Counted::cuts);
  }
  return counted_prover_->ask(conflicts);
}

ExactSearch::Asked ExactSearch::prove_by_places(int bandwidth, std::int64_t conflicts) {
  if (!places_prover_ || places_prover_->asked != bandwidth) {
    places_prover_ =
        std::make_unique<Solver>(graph_, reached_, mirror_, bandwidth, Solver::Counted::places);
  }
  return places_prover_->ask(conflicts);
}

ExactSearch::Asked ExactSearch::ask_cut(int bandwidth, std::int64_t conflicts) {
  if (!cut_) cut_ = std::make_unique<CutBound>(graph_, best_bandwidth_);
  Asked asked;
  asked.answer = cut_->ask(bandwidth, conflicts);
  asked.taken = cut_->conflicts_taken();
  return asked;
}

// Kept only when the records measure it as the solver promised; anything else would be a
// fault of the encoding, and the search ends with what it had. Of two orders in one round
// the first stays unless the second is better.
void ExactSearch::take_model(const NodeSequence& model, int asked) {
  NodeSequence sequence = outer(model);
  int bandwidth = sequence.empty() ? asked + 1 : measure_(sequence);
  if (bandwidth > asked) {
    gave_up_ = true;
    return;
  }
  if (bandwidth >= best_bandwidth_) return;
  best_ = std::move(sequence);
  best_bandwidth_ = bandwidth;
  window_ = kFirstWindow;
  window_conflicts_ = 0;
}

}  // namespace tarvelo
