#pragma once

#include <utility>
#include <vector>

#include "tarvelo/bandwidth/bandwidth.h"

namespace tarvelo {

// The nodes as the members join them: node v is the node record at position v + 1 of the
// bandwidth lists, and an edge joins the two positions that measure_bandwidth takes for a
// member. Members that join a node to itself and members twice over give one edge or none.
struct NodeGraph {
  int node_count = 0;
  std::vector<std::pair<int, int>> edges;  // first < second, each pair once
  std::vector<std::vector<int>> neighbours;

  int degree(int v) const { return static_cast<int>(neighbours[as_index(v)].size()); }
};

// A new order of the nodes: the node of each place, the first place first.
using NodeSequence = std::vector<int>;

NodeGraph node_graph(const BandwidthLists& lists);
// The edges given (first < second) put in order, each once, and the neighbours built from
// them: each node's neighbours ascending.
void join_edges(NodeGraph& graph);

// The number of members between each node and v, -1 for nodes no path reaches.
std::vector<int> distances_from(const NodeGraph& graph, int v);
// distances_from for every node: the members between v and u are distance[v][u].
using NodeDistances = std::vector<std::vector<int>>;
NodeDistances all_distances(const NodeGraph& graph);

// The nodes of each part of the structure that hangs together, each part in node order.
std::vector<std::vector<int>> connected_parts(const NodeGraph& graph);

// The largest spread of the edges between nodes of the sequence when they stand in it, for
// choosing among the orders of one part; the bandwidth itself is measured_bandwidth's.
int sequence_spread(const NodeGraph& graph, const NodeSequence& sequence);

// The lists with their node records in the sequence, the lookup rebuilt: what the mesh file
// holds once it is written in that order.
BandwidthLists reordered_lists(const BandwidthLists& lists, const NodeSequence& sequence);

// The node bandwidth of the sequence, as measure_bandwidth finds it on the reordered lists.
int measured_bandwidth(const BandwidthLists& lists, const NodeSequence& sequence);

// The sequence as the write order: for each place of the mesh file, the record written there.
void sequence_write_order(const BandwidthLists& lists, const NodeSequence& sequence,
                          NodeList& write_order);

}  // namespace tarvelo
