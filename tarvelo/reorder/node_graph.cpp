#include "tarvelo/reorder/node_graph.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace tarvelo {

NodeGraph node_graph(const BandwidthLists& lists) {
  NodeGraph graph;
  graph.node_count = lists.node_count;
  for (int j = 1; j <= lists.member_count; ++j) {
    int begin = lists.begin_places[as_index(j)];
    int end = lists.end_places[as_index(j)];
    if (begin == 0 || end == 0) continue;
    int a = lists.sorted_positions[as_index(begin)] - 1;
    int b = lists.sorted_positions[as_index(end)] - 1;
    if (a != b) graph.edges.emplace_back(std::min(a, b), std::max(a, b));
  }
  join_edges(graph);
  return graph;
}

void join_edges(NodeGraph& graph) {
  std::sort(graph.edges.begin(), graph.edges.end());
  graph.edges.erase(std::unique(graph.edges.begin(), graph.edges.end()), graph.edges.end());
  graph.neighbours.assign(as_index(graph.node_count), {});
  for (auto [a, b] : graph.edges) {
    graph.neighbours[as_index(a)].push_back(b);
    graph.neighbours[as_index(b)].push_back(a);
  }
}

std::vector<int> distances_from(const NodeGraph& graph, int v) {
  std::vector<int> distance(as_index(graph.node_count), -1);
  std::deque<int> waiting{v};
  distance[as_index(v)] = 0;
  while (!waiting.empty()) {
    int u = waiting.front();
    waiting.pop_front();
    for (int w : graph.neighbours[as_index(u)]) {
      if (distance[as_index(w)] >= 0) continue;
      distance[as_index(w)] = distance[as_index(u)] + 1;
      waiting.push_back(w);
    }
  }
  return distance;
}

NodeDistances all_distances(const NodeGraph& graph) {
  NodeDistances distance;
  for (int v = 0; v < graph.node_count; ++v) distance.push_back(distances_from(graph, v));
  return distance;
}

std::vector<std::vector<int>> connected_parts(const NodeGraph& graph) {
  std::vector<std::vector<int>> parts;
  std::vector<bool> placed(as_index(graph.node_count), false);
  for (int v = 0; v < graph.node_count; ++v) {
    if (placed[as_index(v)]) continue;
    std::vector<int> distance = distances_from(graph, v);
    std::vector<int>& part = parts.emplace_back();
    for (int u = 0; u < graph.node_count; ++u) {
      if (distance[as_index(u)] < 0) continue;
      part.push_back(u);
      placed[as_index(u)] = true;
    }
  }
  return parts;
}

int sequence_spread(const NodeGraph& graph, const NodeSequence& sequence) {
  std::vector<int> place(as_index(graph.node_count), -1);
  for (std::size_t p = 0; p < sequence.size(); ++p)
    place[as_index(sequence[p])] = static_cast<int>(p);
  int spread = 0;
  for (auto [a, b] : graph.edges) {
    if (place[as_index(a)] >= 0 && place[as_index(b)] >= 0) {
      spread = std::max(spread, std::abs(place[as_index(a)] - place[as_index(b)]));
    }
  }
  return spread;
}

BandwidthLists reordered_lists(const BandwidthLists& lists, const NodeSequence& sequence) {
  BandwidthLists result = lists;
  for (std::size_t p = 0; p < sequence.size(); ++p) {
    std::size_t from = as_index(sequence[p] + 1);
    result.node_numbers[p + 1] = lists.node_numbers[from];
    result.node_records[p + 1] = lists.node_records[from];
  }
  rebuild_lookup(result);
  return result;
}

int measured_bandwidth(const BandwidthLists& lists, const NodeSequence& sequence) {
  return measure(reordered_lists(lists, sequence)).bandwidth;
}

void sequence_write_order(const BandwidthLists& lists, const NodeSequence& sequence,
                          NodeList& write_order) {
  resequence(reordered_lists(lists, sequence), write_order);
}

}  // namespace tarvelo
