#include "tarvelo/reorder/bandwidth_bounds.h"

#include <algorithm>

namespace tarvelo {
namespace {

int rounded_up(int count, int divisor) {
  return (count + divisor - 1) / divisor;
}

// The sets grow from the node a node at a time, nearest first.
int ball_bound(const NodeDistances& distance, int v) {
  const std::vector<int>& from_v = distance[as_index(v)];
  std::vector<int> ball;
  for (int u = 0; u < static_cast<int>(from_v.size()); ++u) {
    if (from_v[as_index(u)] >= 0) ball.push_back(u);
  }
  std::stable_sort(ball.begin(), ball.end(),
                   [&](int a, int b) { return from_v[as_index(a)] < from_v[as_index(b)]; });
  int bound = 0;
  int widest = 0;
  for (std::size_t size = 1; size < ball.size(); ++size) {
    const std::vector<int>& from_new = distance[as_index(ball[size])];
    for (std::size_t i = 0; i < size; ++i) widest = std::max(widest, from_new[as_index(ball[i])]);
    bound = std::max(bound, rounded_up(static_cast<int>(size), widest));
  }
  return bound;
}

}  // namespace

int bandwidth_lower_bound(const NodeGraph& graph) {
  return bandwidth_lower_bound(graph, all_distances(graph));
}

int bandwidth_lower_bound(const NodeGraph& graph, const NodeDistances& distance) {
  int bound = 0;
  for (int v = 0; v < graph.node_count; ++v)
    bound = std::max(bound, rounded_up(graph.degree(v), 2));
  for (int v = 0; v < graph.node_count; ++v) bound = std::max(bound, ball_bound(distance, v));
  return bound;
}

}  // namespace tarvelo
