#include "tarvelo/reorder/reorder_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "tarvelo/reorder/bandwidth_bounds.h"

namespace tarvelo {

std::int64_t search_work(double seconds) {
  return std::llround(std::max(seconds, 0.0) * static_cast<double>(kConflictsPerSecond));
}

double clock_limit(double seconds) {
  return std::max(30.0, 15 * seconds);
}

ReorderFault reorder_fault(const BandwidthLists& lists) {
  if (Measure absent = first_absent_end(lists); absent.absent_member != 0) {
    return {ReorderFault::Kind::absent_node, absent.absent_member, absent.absent_node};
  }
  if (std::optional<std::int16_t> twice = first_number_twice(lists)) {
    return {ReorderFault::Kind::number_twice, 0, *twice};
  }
  return {};
}

ReorderSearch::ReorderSearch(const BandwidthLists& lists, std::int64_t work)
    : lists_(lists),
      graph_(node_graph(lists_)),
      distances_(all_distances(graph_)),
      candidates_(candidate_orders(lists_, graph_)),
      best_(first_best(candidates_)),
      exact_(graph_, distances_, bandwidth_lower_bound(graph_, distances_), best_.sequence,
             best_.bandwidth,
             [this](const NodeSequence& sequence) { return measured_bandwidth(lists_, sequence); }),
      work_(work) {}

const CandidateOrder& ReorderSearch::first_best(const std::vector<CandidateOrder>& candidates) {
  const CandidateOrder* best = &candidates.front();
  for (const CandidateOrder& candidate : candidates) {
    if (candidate.bandwidth < best->bandwidth) best = &candidate;
  }
  return *best;
}

void ReorderSearch::run() {
  if (!searching()) return;
  std::int64_t slice = std::min(kSliceConflicts, work_ - done_);
  done_ += exact_.run(slice);
  if (exact_.best_bandwidth() < best_.bandwidth) {
    best_ = {OrderMethod::exact_search, exact_.best(), exact_.best_bandwidth()};
  }
}

int ReorderSearch::percent_done() const {
  return work_ <= 0 ? 100 : static_cast<int>(std::min<std::int64_t>(100, done_ * 100 / work_));
}

std::string ReorderSearch::proof_text() const {
  return proven() ? "proven minimum" : "lower bound " + std::to_string(lower_bound());
}

void ReorderSearch::write_order(NodeList& order) const {
  sequence_write_order(lists_, best_.sequence, order);
}

SearchEnd search_to_the_end(ReorderSearch& search, double clock_seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (search.searching()) {
    if (std::chrono::duration<double>(Clock::now() - start).count() >= clock_seconds) {
      return SearchEnd::clock;
    }
    search.run();
  }
  return search.end();
}

}  // namespace tarvelo
