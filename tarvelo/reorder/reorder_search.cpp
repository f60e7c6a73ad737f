#include "tarvelo/reorder/reorder_search.h"

#include "tarvelo/reorder/bandwidth_bounds.h"

namespace tarvelo {

ReorderFault reorder_fault(const BandwidthLists& lists) {
  Measure measured = measure(lists);
  if (measured.absent_member != 0) {
    return {ReorderFault::Kind::absent_node, measured.absent_member, measured.absent_node};
  }
  if (std::optional<std::int16_t> twice = first_number_twice(lists)) {
    return {ReorderFault::Kind::number_twice, 0, *twice};
  }
  return {};
}

ReorderSearch::ReorderSearch(const BandwidthLists& lists)
    : lists_(lists),
      graph_(node_graph(lists_)),
      distances_(all_distances(graph_)),
      candidates_(candidate_orders(lists_, graph_)),
      best_(first_best(candidates_)),
      exact_(graph_, distances_, bandwidth_lower_bound(graph_, distances_), best_.sequence,
             best_.bandwidth, [this](const NodeSequence& sequence) {
               return measured_bandwidth(lists_, sequence);
             }) {}

const CandidateOrder& ReorderSearch::first_best(const std::vector<CandidateOrder>& candidates) {
  const CandidateOrder* best = &candidates.front();
  for (const CandidateOrder& candidate : candidates) {
    if (candidate.bandwidth < best->bandwidth) best = &candidate;
  }
  return *best;
}

void ReorderSearch::run(std::chrono::steady_clock::duration slice) {
  exact_.run(slice);
  if (exact_.best_bandwidth() < best_.bandwidth) {
    best_ = {OrderMethod::exact_search, exact_.best(), exact_.best_bandwidth()};
  }
}

std::string ReorderSearch::proof_text() const {
  return proven() ? "proven minimum" : "lower bound " + std::to_string(lower_bound());
}

void ReorderSearch::write_order(NodeList& order) const {
  sequence_write_order(lists_, best_.sequence, order);
}

}  // namespace tarvelo
