#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/reorder/candidate_orders.h"
#include "tarvelo/reorder/exact_bandwidth.h"
#include "tarvelo/reorder/node_graph.h"

namespace tarvelo {

// How long "r" searches unless told otherwise.
inline constexpr double kReorderSeconds = 2.0;
// How long the exact search runs between two looks at the keyboard and the clock.
inline constexpr auto kReorderSlice = std::chrono::milliseconds(50);

// What keeps the records from being reordered: a member with an end on a node number that
// no node record has, or a node number on more than one record, either of which leaves a
// member's node records in doubt.
struct ReorderFault {
  enum class Kind { none, absent_node, number_twice } kind = Kind::none;
  int member = 0;  // the member of an absent node
  int number = 0;  // the node number absent or twice
};
ReorderFault reorder_fault(const BandwidthLists& lists);

// The whole of "r": the candidate orders and the lower bound at once, then the exact search
// in slices for as long as its caller lets it run. The best order is the first of the
// smallest bandwidth, so an order is only ever taken for one that is strictly better.
class ReorderSearch {
 public:
  // The lists filled from the records, every member end on a node record and no node number
  // twice, so that each member's two node records are beyond doubt.
  explicit ReorderSearch(const BandwidthLists& lists);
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

  // Whether the exact search may still find a smaller bandwidth or prove there is none.
  bool searching() const { return exact_.open(); }
  int trying() const { return exact_.trying(); }
  void run(std::chrono::steady_clock::duration slice);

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
};

}  // namespace tarvelo
