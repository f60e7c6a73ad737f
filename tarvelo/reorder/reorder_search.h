#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/reorder/candidate_orders.h"
#include "tarvelo/reorder/exact_bandwidth.h"
#include "tarvelo/reorder/node_graph.h"

namespace tarvelo {

// The exact search's work is counted in the SAT solver's conflicts, never timed, so that the
// same mesh gets the same order, bandwidth and claim on any machine and under any load. Its
// questions run side by side in rounds, and a round's work is the conflicts of the question
// that took the most. A search of S seconds may do S times kConflictsPerSecond, about what a
// machine of today does in that time; "r" searches for kReorderSeconds.
inline constexpr double kReorderSeconds = 2.0;
inline constexpr std::int64_t kConflictsPerSecond = 25000;
// The most work of a round, between two looks at the keyboard: a tenth of a second or so at
// 128 nodes.
inline constexpr std::int64_t kSliceConflicts = 2500;

std::int64_t search_work(double seconds);
// The clock stops a search only when it runs far beyond what its work should take: after
// fifteen times its seconds, and never before thirty seconds.
double clock_limit(double seconds);

// How a search ended: proven or out of questions, its work done, stopped by the clock or by
// the user.
enum class SearchEnd { done, work_done, clock, escape };

// What keeps the records from being reordered: a member with an end on a node number that
// no node record has (above the largest or below the smallest number too), or a node number
// on more than one record, either of which leaves a member's node records in doubt. The first
// member in record order is named, its beginning node before its end.
struct ReorderFault {
  enum class Kind { none, absent_node, number_twice } kind = Kind::none;
  int member = 0;  // the member of an absent node
  int number = 0;  // the node number absent or twice
};
ReorderFault reorder_fault(const BandwidthLists& lists);

// The whole of "r": the candidate orders and the lower bound at once, then the exact search
// in rounds until it has done its work, or for as long as its caller lets it run. The best
// order is the first of the smallest bandwidth, so an order is only ever taken for one that
// is strictly better.
class ReorderSearch {
 public:
  // The lists filled from the records, every member end on a node record and no node number
  // twice, so that each member's two node records are beyond doubt; work as search_work gives.
  explicit ReorderSearch(const BandwidthLists& lists,
                         std::int64_t work = search_work(kReorderSeconds));
  ReorderSearch(const ReorderSearch&) = delete;
  ReorderSearch& operator=(const ReorderSearch&) = delete;

  // The nodes as the members join them in the order as it stands.
  const NodeGraph& graph() const { return graph_; }
  const std::vector<CandidateOrder>& candidates() const { return candidates_; }
  int current_bandwidth() const { return candidates_.front().bandwidth; }
  int lower_bound() const { return exact_.lower_bound(); }
  // The order of the smallest bandwidth so far and how it was found.
  const CandidateOrder& best() const { return best_; }
  bool improves() const { return best_.bandwidth < current_bandwidth(); }
  bool proven() const { return best_.bandwidth <= lower_bound(); }
  // "proven minimum", or "lower bound " and the bound while the best may not be the least.
  std::string proof_text() const;

  // Whether the exact search may still find a smaller bandwidth or prove there is none, and
  // has work left to do.
  bool searching() const { return exact_.open() && done_ < work_; }
  int trying() const { return exact_.trying(); }
  // One round of at most kSliceConflicts, or what is left of the work.
  void run();
  // How much of its work the search has done, in percent, and in conflicts.
  int percent_done() const;
  std::int64_t work_done() const { return done_; }
  // Why the search is no longer searching: done when nothing is left to ask, else work_done.
  SearchEnd end() const { return exact_.open() ? SearchEnd::work_done : SearchEnd::done; }

  // For each place of the mesh file, the node record to write there for the best order.
  void write_order(NodeList& order) const;

 private:
  static const CandidateOrder& first_best(const std::vector<CandidateOrder>& candidates);

  BandwidthLists lists_;
  NodeGraph graph_;
  NodeDistances distances_;
  std::vector<CandidateOrder> candidates_;
  CandidateOrder best_;
  ExactSearch exact_;
  std::int64_t work_;
  std::int64_t done_ = 0;
};

// The search round after round until it ends, the clock looked at between rounds, for callers
// without a keyboard: done, work_done or clock.
SearchEnd search_to_the_end(ReorderSearch& search, double clock_seconds);

}  // namespace tarvelo
