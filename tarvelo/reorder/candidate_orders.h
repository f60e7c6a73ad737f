#pragma once

#include <string_view>
#include <vector>

#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/reorder/node_graph.h"

namespace tarvelo {

// The ways an order of the nodes is found, the order the records stand in first.
enum class OrderMethod { as_it_stands, reverse_cuthill_mckee, king, sloan, minimize, exact_search };

// "RCM", "King", ... as the dialog and the report name them.
std::string_view method_name(OrderMethod method);

struct CandidateOrder {
  OrderMethod method = OrderMethod::as_it_stands;
  NodeSequence sequence;
  int bandwidth = 0;  // as measure_bandwidth finds it
};

// Reverse Cuthill-McKee from every node of each part of the structure, the best start of each
// part kept; King's and Sloan's orderings from the starts the library chooses. Each part is
// ordered alone and the parts follow each other, as no member joins two of them.
CandidateOrder reverse_cuthill_mckee_order(const BandwidthLists& lists, const NodeGraph& graph);
CandidateOrder king_order(const BandwidthLists& lists, const NodeGraph& graph);
CandidateOrder sloan_order(const BandwidthLists& lists, const NodeGraph& graph);

// The minimization of the main menu's "m", pass after pass from the order as it stands with a
// target of 0, keeping the order of the smallest bandwidth seen at any step.
inline constexpr int kMinimizePasses = 10;
CandidateOrder minimize_order(const BandwidthLists& lists, int passes = kMinimizePasses);

// The order as it stands, then each method's; the first of the smallest bandwidth is the best.
std::vector<CandidateOrder> candidate_orders(const BandwidthLists& lists, const NodeGraph& graph);

}  // namespace tarvelo
