#include "tarvelo/reorder/candidate_orders.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/cuthill_mckee_ordering.hpp>
#include <boost/graph/sloan_ordering.hpp>
#include <numeric>

// GCC takes the start of the queue in King's visitor, which its first call sets, for unset.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/king_ordering.hpp>
#pragma GCC diagnostic pop
#else
#include <boost/graph/king_ordering.hpp>
#endif

namespace tarvelo {
namespace {

using PartGraph = boost::adjacency_list<
    boost::vecS, boost::vecS, boost::undirectedS,
    boost::property<boost::vertex_color_t, boost::default_color_type,
                    boost::property<boost::vertex_degree_t, int,
                                    boost::property<boost::vertex_priority_t, double>>>>;
using PartVertex = boost::graph_traits<PartGraph>::vertex_descriptor;

// One part of the structure as a graph of its own: vertex i is node part[i].
PartGraph part_graph(const NodeGraph& graph, const std::vector<int>& part) {
  std::vector<int> vertex(as_index(graph.node_count), -1);
  for (std::size_t i = 0; i < part.size(); ++i) vertex[as_index(part[i])] = static_cast<int>(i);
  PartGraph result(part.size());
  for (auto [a, b] : graph.edges) {
    if (vertex[as_index(a)] >= 0 && vertex[as_index(b)] >= 0) {
      boost::add_edge(as_index(vertex[as_index(a)]), as_index(vertex[as_index(b)]), result);
    }
  }
  return result;
}

NodeSequence nodes_of(const std::vector<int>& part, const std::vector<PartVertex>& order) {
  NodeSequence sequence;
  for (PartVertex vertex : order) sequence.push_back(part[vertex]);
  return sequence;
}

NodeSequence reverse_cuthill_mckee_part(const NodeGraph& graph, const std::vector<int>& part) {
  PartGraph g = part_graph(graph, part);
  NodeSequence best;
  int best_spread = 0;
  for (PartVertex start = 0; start < part.size(); ++start) {
    std::vector<PartVertex> order(part.size());
    boost::cuthill_mckee_ordering(g, start, order.rbegin(), boost::get(boost::vertex_color, g),
                                  boost::make_degree_map(g));
    NodeSequence sequence = nodes_of(part, order);
    int spread = sequence_spread(graph, sequence);
    if (best.empty() || spread < best_spread) {
      best = std::move(sequence);
      best_spread = spread;
    }
  }
  return best;
}

NodeSequence king_part(const NodeGraph& graph, const std::vector<int>& part) {
  PartGraph g = part_graph(graph, part);
  std::vector<PartVertex> order(part.size());
  boost::king_ordering(g, order.rbegin(), boost::get(boost::vertex_color, g),
                       boost::make_degree_map(g), boost::get(boost::vertex_index, g));
  return nodes_of(part, order);
}

NodeSequence sloan_part(const NodeGraph& graph, const std::vector<int>& part) {
  PartGraph g = part_graph(graph, part);
  std::vector<PartVertex> order(part.size());
  boost::sloan_ordering(g, order.begin(), boost::get(boost::vertex_color, g),
                        boost::make_degree_map(g), boost::get(boost::vertex_priority, g));
  return nodes_of(part, order);
}

template <class OrderPart>
CandidateOrder part_by_part(OrderMethod method, const BandwidthLists& lists, const NodeGraph& graph,
                            OrderPart order_part) {
  CandidateOrder candidate{method, {}, 0};
  for (const std::vector<int>& part : connected_parts(graph)) {
    NodeSequence sequence = part.size() == 1 ? part : order_part(graph, part);
    candidate.sequence.insert(candidate.sequence.end(), sequence.begin(), sequence.end());
  }
  candidate.bandwidth = measured_bandwidth(lists, candidate.sequence);
  return candidate;
}

}  // namespace

std::string_view method_name(OrderMethod method) {
  switch (method) {
    case OrderMethod::as_it_stands:
      return "the order as it stands";
    case OrderMethod::reverse_cuthill_mckee:
      return "RCM";
    case OrderMethod::king:
      return "King";
    case OrderMethod::sloan:
      return "Sloan";
    case OrderMethod::minimize:
      return "Minimize (m)";
    case OrderMethod::exact_search:
      return "exact search";
  }
  return "";
}

CandidateOrder reverse_cuthill_mckee_order(const BandwidthLists& lists, const NodeGraph& graph) {
  return part_by_part(OrderMethod::reverse_cuthill_mckee, lists, graph, reverse_cuthill_mckee_part);
}

CandidateOrder king_order(const BandwidthLists& lists, const NodeGraph& graph) {
  return part_by_part(OrderMethod::king, lists, graph, king_part);
}

CandidateOrder sloan_order(const BandwidthLists& lists, const NodeGraph& graph) {
  return part_by_part(OrderMethod::sloan, lists, graph, sloan_part);
}

CandidateOrder minimize_order(const BandwidthLists& lists, int passes) {
  BandwidthLists working = lists;
  // Here node_records follows each record from its position in the lists as given.
  fill_identity(working.node_records, working.node_count);
  CandidateOrder best{OrderMethod::minimize, {}, measure(lists).bandwidth + 1};
  auto keep_best = [&](const Measure& current, int) {
    if (current.bandwidth >= best.bandwidth) return;
    best.bandwidth = current.bandwidth;
    best.sequence.clear();
    for (int p = 1; p <= working.node_count; ++p) {
      best.sequence.push_back(working.node_records[as_index(p)] - 1);
    }
  };
  for (int pass = 0; pass < passes; ++pass) {
    if (run_pass(working, 0, keep_best) != PassEnd::step_size_spent) break;
  }
  best.bandwidth = measured_bandwidth(lists, best.sequence);
  return best;
}

std::vector<CandidateOrder> candidate_orders(const BandwidthLists& lists, const NodeGraph& graph) {
  NodeSequence as_it_stands(as_index(lists.node_count));
  std::iota(as_it_stands.begin(), as_it_stands.end(), 0);
  return {
      {OrderMethod::as_it_stands, as_it_stands, measure(lists).bandwidth},
      reverse_cuthill_mckee_order(lists, graph),
      king_order(lists, graph),
      sloan_order(lists, graph),
      minimize_order(lists),
  };
}

}  // namespace tarvelo
