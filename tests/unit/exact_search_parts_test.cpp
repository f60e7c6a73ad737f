// The parts the exact search is made of: the solver whose work is counted, the unary count,
// the cut through the middle and the running of questions side by side.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "tarvelo/reorder/counted_solver.h"
#include "tarvelo/reorder/cut_bound.h"
#include "tarvelo/reorder/node_graph.h"
#include "tarvelo/reorder/side_by_side.h"
#include "tarvelo/reorder/unary_count.h"
#include "tests/support/structures.h"

namespace tarvelo {
namespace {

using Answer = CountedSolver::Answer;

NodeGraph graph_of(const test_support::Structure& structure) {
  return node_graph(test_support::structure_lists(
      structure, test_support::shuffled_order(structure.node_count(), 5)));
}

// Pigeons p in holes h: variable 1 + p * holes + h. One pigeon more than holes has no answer
// but after many conflicts.
void pigeons_in_holes(CountedSolver& solver, int holes) {
  const int pigeons = holes + 1;
  solver.reserve(pigeons * holes);
  auto in = [holes](int p, int h) { return 1 + p * holes + h; };
  for (int p = 0; p < pigeons; ++p) {
    std::vector<int> somewhere;
    for (int h = 0; h < holes; ++h) somewhere.push_back(in(p, h));
    solver.clause(somewhere);
  }
  for (int h = 0; h < holes; ++h) {
    for (int p = 0; p < pigeons; ++p) {
      for (int q = p + 1; q < pigeons; ++q) solver.clause({-in(p, h), -in(q, h)});
    }
  }
}

TEST(CountedSolver, ASliceEndsAtItsConflictsAndAnEarlyAnswerSaysWhatItTook) {
  CountedSolver hard;
  pigeons_in_holes(hard, 9);
  EXPECT_EQ(hard.solve(300), Answer::unknown);
  EXPECT_EQ(hard.conflicts_taken(), 300);

  // Each further slice goes on from what the last one learnt, until the answer.
  CountedSolver small;
  pigeons_in_holes(small, 4);
  std::int64_t slices = 0;
  Answer answer = Answer::unknown;
  while (answer == Answer::unknown && slices < 1000) {
    answer = small.solve(10);
    EXPECT_LE(small.conflicts_taken(), 10);
    ++slices;
  }
  EXPECT_EQ(answer, Answer::no);

  CountedSolver easy;
  int x = easy.fresh(), y = easy.fresh();
  easy.clause({x, y});
  easy.clause({-x});
  EXPECT_EQ(easy.solve(100), Answer::yes);
  EXPECT_EQ(easy.conflicts_taken(), 0);
  EXPECT_FALSE(easy.value(x));
  EXPECT_TRUE(easy.value(y));
  // An assumption holds for one solve only.
  easy.assume(-y);
  EXPECT_EQ(easy.solve(100), Answer::no);
  EXPECT_EQ(easy.solve(100), Answer::yes);
}

// Six literals of which exactly `held` are made to hold: at_least(j) must follow them, both
// ways; upward, it must hold where they make it, and may hold elsewhere.
TEST(UnaryCount, AtLeastJHoldsExactlyWhenJOfTheLiteralsDo) {
  for (UnaryCount::Ways ways : {UnaryCount::Ways::both, UnaryCount::Ways::upward}) {
    for (int held = 0; held <= 6; ++held) {
      for (int j = 1; j <= 4; ++j) {
        CountedSolver solver;
        std::vector<int> literals;
        for (int i = 0; i < 6; ++i) literals.push_back(solver.fresh());
        UnaryCount count(solver, literals, 4, ways);
        ASSERT_EQ(count.top(), 4);
        for (int i = 0; i < 6; ++i) solver.clause({i < held ? literals[i] : -literals[i]});
        const std::string which = "held " + std::to_string(held) + ", at least " +
                                  std::to_string(j) +
                                  (ways == UnaryCount::Ways::both ? ", both ways" : ", upward");
        solver.assume(-count.at_least(j));
        EXPECT_EQ(solver.solve(1000), j <= held ? Answer::no : Answer::yes) << which;
        solver.assume(count.at_least(j));
        Answer holding = solver.solve(1000);
        if (ways == UnaryCount::Ways::both) {
          EXPECT_EQ(holding, j <= held ? Answer::yes : Answer::no) << which;
        } else {
          EXPECT_EQ(holding, Answer::yes) << which;
        }
      }
    }
  }
  // Fewer literals than the top: the count stops at them.
  CountedSolver solver;
  std::vector<int> two = {solver.fresh(), solver.fresh()};
  EXPECT_EQ(UnaryCount(solver, two, 5, UnaryCount::Ways::both).top(), 2);
}

struct KnownBandwidth {
  test_support::Structure structure;
  int bandwidth;
};

// Every order's first half passes at its own bandwidth, so the bound never says no there. A
// square grid is as wide as its side, which a half of its nodes shows, its vertices on a cut
// never fewer than the side; a cycle's half has two ends.
TEST(CutBound, NoHalfPassesBelowTheBandwidthOfGridsAndCyclesAndOneDoesAtIt) {
  const KnownBandwidth cases[] = {
      {test_support::grid(4, 4), 4}, {test_support::grid(6, 6), 6}, {test_support::grid(7, 7), 7},
      {test_support::cycle(12), 2},  {test_support::cycle(13), 2},  {test_support::grid(1, 9), 1},
  };
  for (const KnownBandwidth& known : cases) {
    const NodeGraph graph = graph_of(known.structure);
    CutBound bound(graph, known.bandwidth + 3);
    for (int b = 1; b < known.bandwidth; ++b) {
      EXPECT_EQ(bound.ask(b, 1000000), Answer::no) << known.structure.name << " at " << b;
    }
    EXPECT_EQ(bound.ask(known.bandwidth, 1000000), Answer::yes) << known.structure.name;
  }
}

// Where the bandwidth comes from elsewhere, the cut shows less. A star of 10 leaves, half 5:
// with the middle beyond the cut, the 5 leaves of the half are on it; with the middle in the
// half, the 6 leaves beyond are. Seven nodes all joined: 3 in the half and 4 beyond, all on
// the cut, though the bandwidth is 6.
TEST(CutBound, AHalfPassesAsSoonAsItsCutIsSmallEnough) {
  const KnownBandwidth cases[] = {{test_support::star(11), 5}, {test_support::complete(7), 4}};
  for (const KnownBandwidth& first_passing : cases) {
    CutBound bound(graph_of(first_passing.structure), 8);
    for (int b = 1; b < first_passing.bandwidth; ++b) {
      EXPECT_EQ(bound.ask(b, 1000000), Answer::no) << first_passing.structure.name << " at " << b;
    }
    EXPECT_EQ(bound.ask(first_passing.bandwidth, 1000000), Answer::yes)
        << first_passing.structure.name;
  }
}

TEST(SideBySide, EveryTaskRunsOnceAndAllHaveEndedOnReturn) {
  for (std::size_t count : {0u, 1u, 3u, 8u}) {
    std::vector<std::atomic<int>> runs(count);
    std::vector<std::function<void()>> tasks;
    for (std::size_t t = 0; t < count; ++t) tasks.push_back([&runs, t] { ++runs[t]; });
    side_by_side(tasks);
    for (std::size_t t = 0; t < count; ++t) EXPECT_EQ(runs[t], 1) << count << " tasks, " << t;
  }
}

}  // namespace
}  // namespace tarvelo
