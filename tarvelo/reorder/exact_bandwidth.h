#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tarvelo/reorder/node_graph.h"

namespace tarvelo {

// The search for the smallest bandwidth: SAT solvers are asked whether an order of bandwidth
// k exists, for k one below the best order known and for k the lower bound, until the two
// meet: a better order lowers the best, and no order of the lower bound raises the bound.
// The solvers work in slices of so many conflicts, so that the caller can look at the keyboard
// between them; what they have learnt is kept from one slice to the next. The slices are
// counted in work, not timed, so that the same slices give the same answer on any machine.
class ExactSearch {
 public:
  // The bandwidth of an order, as the records will have it: the only measure the search
  // believes before it keeps an order.
  using Measure = std::function<int(const NodeSequence&)>;

  // distance is all_distances of the graph.
  ExactSearch(const NodeGraph& graph, const NodeDistances& distance, int lower_bound,
              NodeSequence best, int best_bandwidth, Measure measure);
  ~ExactSearch();
  ExactSearch(const ExactSearch&) = delete;
  ExactSearch& operator=(const ExactSearch&) = delete;

  // Whether a smaller bandwidth may still exist and has not been ruled out.
  bool open() const { return !gave_up_ && best_bandwidth_ > lower_bound_; }
  // The bandwidth a better order would have.
  int trying() const { return best_bandwidth_ - 1; }

  int best_bandwidth() const { return best_bandwidth_; }
  const NodeSequence& best() const { return best_; }
  // Equal to the best bandwidth once it is proven the smallest.
  int lower_bound() const { return lower_bound_; }

  // Lets a solver work until it answers or has met this many conflicts.
  void run(std::int64_t conflicts);

 private:
  struct Solver;

  void look(std::int64_t conflicts);
  void prove(std::int64_t conflicts);
  void take_model(Solver& solver);

  // The solvers number the nodes in the first best order, so that nodes near each other in
  // the structure are near each other in the clauses: node i of graph_ is outer_[i], and
  // node v of the caller's graph is inner_[v].
  NodeSequence inner(const NodeSequence& sequence) const;
  NodeSequence outer(const NodeSequence& sequence) const;
  NodeSequence outer_;
  std::vector<int> inner_;
  NodeGraph graph_;
  int lower_bound_;
  NodeSequence best_;
  int best_bandwidth_;
  Measure measure_;
  bool gave_up_ = false;
  std::vector<std::vector<int>> reached_;  // per node, the nodes within d members
  int mirror_ = 0;
  // How far each node may move from where the best order has it, for the next look.
  int window_;
  std::int64_t window_conflicts_ = 0;
  int turn_ = 0;
  std::unique_ptr<Solver> finder_;
  std::unique_ptr<Solver> prover_;
};

}  // namespace tarvelo
