#pragma once

#include "tarvelo/reorder/node_graph.h"

namespace tarvelo {

// A bandwidth that no order of the nodes can go below, found without a search: at least half
// the largest number of members at a node, rounded up, and for every set S of nodes within
// some distance of one node, (|S| - 1) / D rounded up, where D is the largest number of
// members between two nodes of S: the first and the last of S in any order are |S| - 1
// places apart, and a path of at most D members, none spreading further than the
// bandwidth, joins them.
int bandwidth_lower_bound(const NodeGraph& graph);
// The same from the graph's distances, where they are at hand.
int bandwidth_lower_bound(const NodeGraph& graph, const NodeDistances& distance);

}  // namespace tarvelo
