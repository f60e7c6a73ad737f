#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tarvelo/reorder/cut_bound.h"
#include "tarvelo/reorder/node_graph.h"

namespace tarvelo {

// The search for the smallest bandwidth: SAT solvers are asked whether an order of bandwidth
// k exists, for k one below the best order known and for k the lower bound, until the two
// meet: a better order lowers the best, and no order of the lower bound raises the bound, as
// does a cut through the middle that no half of the nodes passes (CutBound). The solvers work
// in rounds of so many conflicts, side by side, so that the caller can look at the keyboard
// between them; what they have learnt is kept from one round to the next. The rounds are
// counted in work, not timed, so that the same rounds give the same answer on any machine.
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

  // One round: each question until it answers or has met this many conflicts. The work it
  // took: the conflicts of the question that took the most, those of the cut counted at the
  // others' rate.
  std::int64_t run(std::int64_t conflicts);

 private:
  struct Solver;

  // What a question answered, the conflicts it took, and with yes the order, in the solvers'
  // numbering.
  struct Asked {
    CountedSolver::Answer answer = CountedSolver::Answer::unknown;
    std::int64_t taken = 0;
    NodeSequence model;
  };

  // Each runs on a solver of its own, so that they may run side by side.
  Asked look(int bandwidth, const NodeSequence& near, int window, std::int64_t conflicts);
  Asked prove(int bandwidth, std::int64_t conflicts);
  // The same with the cuts after every place counted, where they fit.
  bool counted_cuts_fit(int bandwidth) const;
  Asked prove_counted(int bandwidth, std::int64_t conflicts);
  // The same with the nodes up to every so many places counted.
  Asked prove_by_places(int bandwidth, std::int64_t conflicts);
  Asked ask_cut(int bandwidth, std::int64_t conflicts);
  void take_look(const Asked& looked, int window);
  void take_model(const NodeSequence& model, int asked);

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
  std::unique_ptr<Solver> finder_;
  std::unique_ptr<Solver> prover_;
  std::unique_ptr<Solver> counted_prover_;
  std::unique_ptr<Solver> places_prover_;
  std::unique_ptr<CutBound> cut_;
  bool cut_spent_ = false;  // when it has found a half that passes the lower bound
  int rounds_ = 0;
};

}  // namespace tarvelo
