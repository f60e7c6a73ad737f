#include "tarvelo/reorder/reorder_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tarvelo/reorder/bandwidth_bounds.h"
#include "tarvelo/reorder/candidate_orders.h"
#include "tarvelo/reorder/node_graph.h"
#include "tests/support/structures.h"

namespace tarvelo {
namespace {

using test_support::Structure;

// Work for a search to its end; a search that needs more has gone wrong.
const std::int64_t kAllTheWork = search_work(60);

void search_to_the_end(ReorderSearch& search) {
  EXPECT_NE(tarvelo::search_to_the_end(search, 600), SearchEnd::clock);
}

bool is_order_of_all(const NodeSequence& sequence, int nodes) {
  NodeSequence sorted = sequence;
  std::sort(sorted.begin(), sorted.end());
  NodeSequence all(static_cast<std::size_t>(nodes));
  std::iota(all.begin(), all.end(), 0);
  return sorted == all;
}

// The smallest bandwidth by trying every order: for a few nodes only.
int smallest_by_every_order(const NodeGraph& graph) {
  NodeSequence sequence(static_cast<std::size_t>(graph.node_count));
  std::iota(sequence.begin(), sequence.end(), 0);
  int smallest = graph.node_count;
  do {
    smallest = std::min(smallest, sequence_spread(graph, sequence));
  } while (std::next_permutation(sequence.begin(), sequence.end()));
  return smallest;
}

// Up to 8 nodes joined at random, some left without members, some parts apart.
Structure random_structure(unsigned seed) {
  std::mt19937 random(seed);
  int nodes = 3 + static_cast<int>(random() % 6);
  Structure structure{"random " + std::to_string(seed), {}, {}};
  for (int n = 0; n < nodes; ++n) structure.nodes.push_back({double(n), 0, 0});
  std::set<std::pair<int, int>> members;
  int wanted = static_cast<int>(random() % static_cast<unsigned>(2 * nodes)) + 1;
  for (int m = 0; m < wanted; ++m) {
    int a = 1 + static_cast<int>(random() % static_cast<unsigned>(nodes));
    int b = 1 + static_cast<int>(random() % static_cast<unsigned>(nodes));
    if (a != b) members.insert({std::min(a, b), std::max(a, b)});
  }
  structure.members.assign(members.begin(), members.end());
  if (structure.members.empty()) structure.members.push_back({1, 2});
  return structure;
}

// Every core of the machine kept busy for as long as the value lives.
class BusyMachine {
 public:
  BusyMachine() {
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned c = 0; c < cores; ++c) {
      loops_.emplace_back([this] {
        volatile unsigned long spins = 0;
        while (!stop_.load(std::memory_order_relaxed)) spins = spins + 1;
      });
    }
  }
  ~BusyMachine() {
    stop_ = true;
    for (std::thread& loop : loops_) loop.join();
  }
  BusyMachine(const BusyMachine&) = delete;
  BusyMachine& operator=(const BusyMachine&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> loops_;
};

struct KnownMinimum {
  Structure structure;
  int minimum;
};

TEST(ReorderSearch, GraphsWhoseSmallestBandwidthIsKnownGiveItProven) {
  const KnownMinimum cases[] = {
      {test_support::path(12), 1},   {test_support::cycle(11), 2},   {test_support::star(9), 4},
      {test_support::star(10), 5},   {test_support::complete(7), 6}, {test_support::grid(3, 7), 3},
      {test_support::grid(5, 5), 5}, {test_support::petersen(), 5},
  };
  for (const KnownMinimum& known : cases) {
    const Structure& structure = known.structure;
    BandwidthLists lists = test_support::structure_lists(
        structure, test_support::shuffled_order(structure.node_count(), 7));
    ReorderSearch search(lists, kAllTheWork);
    search_to_the_end(search);
    EXPECT_EQ(search.best().bandwidth, known.minimum) << structure.name;
    EXPECT_TRUE(search.proven()) << structure.name;
    EXPECT_EQ(search.lower_bound(), known.minimum) << structure.name;
    EXPECT_TRUE(is_order_of_all(search.best().sequence, structure.node_count())) << structure.name;
    EXPECT_EQ(measured_bandwidth(lists, search.best().sequence), known.minimum) << structure.name;
  }
}

// The bound and the proof against every order of small structures: a proof that claims too
// much shows here.
TEST(ReorderSearch, TheBoundNeverExceedsTheSmallestBandwidthAndTheSearchFindsIt) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    Structure structure = random_structure(seed);
    BandwidthLists lists = test_support::structure_lists(
        structure, test_support::shuffled_order(structure.node_count(), seed));
    NodeGraph graph = node_graph(lists);
    int smallest = smallest_by_every_order(graph);
    EXPECT_LE(bandwidth_lower_bound(graph), smallest) << structure.name;
    ReorderSearch search(lists, kAllTheWork);
    search_to_the_end(search);
    EXPECT_EQ(search.best().bandwidth, smallest) << structure.name;
    EXPECT_TRUE(search.proven()) << structure.name;
  }
}

// Grids as wide as their shorter side, of the size of a real mesh: the cut through the middle
// proves it within "r"'s own work, where the distances alone leave the bound two short.
TEST(ReorderSearch, TheDefaultWorkProvesAGridAsWideAsItsShorterSide) {
  const KnownMinimum cases[] = {{test_support::grid(10, 10), 10}, {test_support::grid(10, 12), 10}};
  for (const KnownMinimum& known : cases) {
    BandwidthLists lists = test_support::structure_lists(
        known.structure, test_support::shuffled_order(known.structure.node_count()));
    ASSERT_LT(bandwidth_lower_bound(node_graph(lists)), known.minimum) << known.structure.name;
    ReorderSearch search(lists);
    search_to_the_end(search);
    EXPECT_EQ(search.best().bandwidth, known.minimum) << known.structure.name;
    EXPECT_TRUE(search.proven()) << known.structure.name;
  }
}

// Irregular meshes of 48 nodes and 176 members, as the stiffness matrix BCSSTK01 has: the
// cuts after every place, counted, prove each within "r"'s own work, and to the same minimum
// whatever the order of the records.
TEST(ReorderSearch, TheDefaultWorkProvesIrregularMeshesOfAFewDozenNodes) {
  for (unsigned mesh : {4u, 8u}) {
    const Structure structure = test_support::scattered(48, 176, mesh);
    std::set<int> minimum;
    for (unsigned records : {1u, 2u, 3u}) {
      ReorderSearch search(test_support::structure_lists(
          structure, test_support::shuffled_order(structure.node_count(), records)));
      search_to_the_end(search);
      EXPECT_TRUE(search.proven()) << structure.name << ", records in order " << records;
      minimum.insert(search.best().bandwidth);
    }
    EXPECT_EQ(minimum.size(), 1u) << structure.name;
  }
}

// A plate with a hole and an irregular mesh of a hundred nodes: the nodes up to every so many
// places, counted, prove each within "r"'s own work, where the other questions leave the bound
// one short, and to the same minimum whatever the order of the records.
TEST(ReorderSearch, TheDefaultWorkProvesMeshesOfAHundredNodes) {
  for (const Structure& structure :
       {test_support::plate_with_hole(9, 3), test_support::scattered(100, 250, 7)}) {
    std::set<int> minimum;
    for (unsigned records : {1u, 2u}) {
      const BandwidthLists lists = test_support::structure_lists(
          structure, test_support::shuffled_order(structure.node_count(), records));
      ReorderSearch search(lists);
      search_to_the_end(search);
      EXPECT_TRUE(search.proven()) << structure.name << ", records in order " << records;
      EXPECT_EQ(measured_bandwidth(lists, search.best().sequence), search.best().bandwidth);
      minimum.insert(search.best().bandwidth);
    }
    EXPECT_EQ(minimum.size(), 1u) << structure.name;
  }
}

// Too many nodes to try every order, but a proof that claims too much for one order of the
// records is unlikely to claim the same for every other.
TEST(ReorderSearch, TheProvenMinimumIsTheSameWhateverTheOrderOfTheRecords) {
  const Structure structures[] = {
      test_support::scattered(40, 100, 5),
      test_support::scattered(60, 150, 1),
      test_support::plate_with_hole(7, 3),
      test_support::cylinder(8, 6),
  };
  for (const Structure& structure : structures) {
    std::set<int> proven;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      ReorderSearch search(
          test_support::structure_lists(structure,
                                        test_support::shuffled_order(structure.node_count(), seed)),
          kAllTheWork);
      search_to_the_end(search);
      if (search.proven()) proven.insert(search.best().bandwidth);
    }
    EXPECT_EQ(proven.size(), 1u) << structure.name;
  }
}

// The search is cut by its work, not by the clock: on a mesh it cannot finish, a quiet machine
// and one with every core busy give the same order, bandwidth and claim. One mesh is small
// enough for every question of a round to be asked side by side, the other leaves out the
// cuts counted.
TEST(ReorderSearch, TheSameMeshGivesTheSameAnswerHoweverBusyTheMachineIs) {
  const Structure meshes[] = {test_support::scattered(128, 256, 4),
                              test_support::scattered(48, 176, 6)};
  std::vector<std::tuple<SearchEnd, NodeSequence, int, int, std::string>> quiet;
  std::vector<BandwidthLists> lists;
  for (const Structure& mesh : meshes) {
    lists.push_back(
        test_support::structure_lists(mesh, test_support::shuffled_order(mesh.node_count())));
  }
  auto answer = [](const BandwidthLists& mesh) {
    ReorderSearch search(mesh, search_work(0.5));
    // A clock far enough off for a sanitizer build on a busy machine: the work ends the search.
    SearchEnd end = tarvelo::search_to_the_end(search, 3600);
    return std::make_tuple(end, search.best().sequence, search.best().bandwidth,
                           search.lower_bound(), search.proof_text());
  };
  for (std::size_t m = 0; m < lists.size(); ++m) {
    quiet.push_back(answer(lists[m]));
    EXPECT_EQ(std::get<0>(quiet[m]), SearchEnd::work_done) << meshes[m].name;
    // The exact search has found better than every candidate, so the answer is its own.
    ReorderSearch candidates_only(lists[m], 0);
    EXPECT_LT(std::get<2>(quiet[m]), candidates_only.best().bandwidth) << meshes[m].name;
  }
  BusyMachine busy;
  for (int run = 1; run <= 3; ++run) {
    for (std::size_t m = 0; m < lists.size(); ++m) {
      EXPECT_EQ(answer(lists[m]), quiet[m]) << meshes[m].name << ", run " << run;
    }
  }
}

TEST(ReorderSearch, TheBoundHoldsForStructuresTooLargeToTryEveryOrder) {
  // Minimum bandwidths known: a grid is as wide as its shorter side, a cycle 2, a complete
  // graph one less than its nodes, a star half its leaves.
  const KnownMinimum cases[] = {
      {test_support::grid(8, 16), 8}, {test_support::grid(11, 11), 11},
      {test_support::cycle(128), 2},  {test_support::complete(22), 21},
      {test_support::star(128), 64},  {test_support::path(128), 1},
  };
  for (const KnownMinimum& known : cases) {
    BandwidthLists lists = test_support::structure_lists(
        known.structure, test_support::made_order(known.structure.node_count()));
    int bound = bandwidth_lower_bound(node_graph(lists));
    EXPECT_LE(bound, known.minimum) << known.structure.name;
    EXPECT_GE(bound, 1) << known.structure.name;
  }
  // Half the most members at a node, and the nodes within reach of one node.
  EXPECT_EQ(bandwidth_lower_bound(node_graph(test_support::structure_lists(
                test_support::star(128), test_support::made_order(128)))),
            64);
  EXPECT_EQ(bandwidth_lower_bound(node_graph(test_support::structure_lists(
                test_support::complete(22), test_support::made_order(22)))),
            21);
}

// The graph maps each member to the positions measure_bandwidth takes, so the two agree on
// every order.
TEST(NodeGraph, ItsSpreadIsTheMeasuredBandwidthOfEveryOrder) {
  Structure structure = test_support::scattered(40, 90, 3);
  BandwidthLists lists =
      test_support::structure_lists(structure, test_support::shuffled_order(40, 11));
  NodeGraph graph = node_graph(lists);
  NodeSequence sequence(40);
  std::iota(sequence.begin(), sequence.end(), 0);
  std::mt19937 random(5);
  for (int trial = 0; trial < 50; ++trial) {
    std::shuffle(sequence.begin(), sequence.end(), random);
    EXPECT_EQ(sequence_spread(graph, sequence), measured_bandwidth(lists, sequence)) << trial;
  }
  EXPECT_EQ(static_cast<int>(graph.edges.size()), 90);
}

TEST(NodeGraph, MembersTwiceOverAndMembersOnOneNodeGiveOneEdgeOrNone) {
  Structure structure{
      "doubled", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{1, 2}, {2, 1}, {2, 2}, {2, 3}}};
  BandwidthLists lists = test_support::structure_lists(structure, {3, 1, 2});
  NodeGraph graph = node_graph(lists);
  // Node 1 at position 2, node 2 at 3, node 3 at 1.
  EXPECT_EQ(graph.edges, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
}

TEST(CandidateOrders, EachIsAnOrderOfAllNodesMeasuredAsTheRecordsWouldBe) {
  // Two parts and a node without members.
  Structure structure = test_support::grid(4, 6);
  int first_of_second = structure.node_count() + 1;
  Structure second = test_support::cycle(7);
  for (const auto& node : second.nodes) structure.nodes.push_back(node);
  for (auto [a, b] : second.members)
    structure.members.push_back({a + first_of_second - 1, b + first_of_second - 1});
  structure.nodes.push_back({50, 50, 50});
  BandwidthLists lists = test_support::structure_lists(
      structure, test_support::shuffled_order(structure.node_count(), 3));
  NodeGraph graph = node_graph(lists);
  for (const CandidateOrder& candidate : candidate_orders(lists, graph)) {
    EXPECT_TRUE(is_order_of_all(candidate.sequence, structure.node_count()))
        << method_name(candidate.method);
    EXPECT_EQ(candidate.bandwidth, measured_bandwidth(lists, candidate.sequence))
        << method_name(candidate.method);
  }
  EXPECT_EQ(reverse_cuthill_mckee_order(lists, graph).bandwidth, 4);
}

TEST(CandidateOrders, MinimizeKeepsTheBestStepAndNeverLosesToThePass) {
  Structure structure = test_support::plane_frame(7, 15);
  BandwidthLists lists =
      test_support::structure_lists(structure, test_support::shuffled_order(128));
  BandwidthLists one_pass = lists;
  run_pass(one_pass, 0, [](const Measure&, int) {});
  CandidateOrder best = minimize_order(lists, 1);
  EXPECT_LE(best.bandwidth, measure(one_pass).bandwidth);
  EXPECT_LT(best.bandwidth, measure(lists).bandwidth);
  EXPECT_LE(minimize_order(lists).bandwidth, best.bandwidth);
}

TEST(ReorderSearch, TheBestIsTheFirstOfTheSmallestAndTheOrderAsItStandsWhenNoneIsBetter) {
  BandwidthLists in_order =
      test_support::structure_lists(test_support::path(9), test_support::made_order(9));
  ReorderSearch search(in_order);
  EXPECT_EQ(search.best().method, OrderMethod::as_it_stands);
  EXPECT_FALSE(search.improves());
  EXPECT_TRUE(search.proven());
  EXPECT_FALSE(search.searching());
  NodeList order{};
  search.write_order(order);
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(order[static_cast<std::size_t>(c)], c);
}

// The node lines taken in the write order are records that measure as the best order did.
TEST(ReorderSearch, TheRecordsInTheWriteOrderMeasureAsTheBestOrder) {
  Structure structure = test_support::grid(4, 5);
  std::vector<int> records = test_support::shuffled_order(20, 9);
  BandwidthLists lists = test_support::structure_lists(structure, records);
  ReorderSearch search(lists, kAllTheWork);
  search_to_the_end(search);
  NodeList order{};
  search.write_order(order);
  std::vector<int> written;
  for (int c = 1; c <= 20; ++c) {
    written.push_back(records[static_cast<std::size_t>(order[static_cast<std::size_t>(c)] - 1)]);
  }
  BandwidthLists reread = test_support::structure_lists(structure, written);
  EXPECT_EQ(measure(reread).bandwidth, 4);
  EXPECT_EQ(search.best().bandwidth, 4);
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, test_support::made_order(20));
}

}  // namespace
}  // namespace tarvelo
