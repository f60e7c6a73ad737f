#include "tarvelo/bandwidth/bandwidth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/record_line.h"
#include "common/record_list.h"
#include "tarvelo/mesh/mesh_records.h"

namespace tarvelo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Members = std::vector<std::pair<int, int>>;

common::RecordLine node_line(const std::string& number) {
  common::RecordLine line = common::blank_line();
  common::field_put(line, number, node_field::kNumber);
  return line;
}

common::RecordLine member_line(const std::string& begin, const std::string& end) {
  common::RecordLine line = common::blank_line();
  common::field_put(line, begin, member_field::kBegin);
  common::field_put(line, end, member_field::kEnd);
  return line;
}

// fill_lists on the first node_count node records and member_count member records.
FillResult fill_first(BandwidthLists& lists, common::RecordList& nodes, int node_count,
                      common::RecordList& members, int member_count) {
  nodes.set_count(node_count);
  members.set_count(member_count);
  return fill_lists(lists, nodes, members);
}

// The lists as the dialog gets them: through record lines.
BandwidthLists lists_for(const std::vector<int>& nodes, const Members& members) {
  common::RecordList node_lines(node_kind(), kNodeLimit);
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    node_lines.record(n + 1) = node_line(std::to_string(nodes[n]));
  }
  common::RecordList member_lines(member_kind(), kMemberLimit);
  for (std::size_t j = 0; j < members.size(); ++j) {
    member_lines.record(j + 1) =
        member_line(std::to_string(members[j].first), std::to_string(members[j].second));
  }
  BandwidthLists lists;
  EXPECT_EQ(fill_first(lists, node_lines, static_cast<int>(nodes.size()), member_lines,
                       static_cast<int>(members.size())),
            FillResult::filled);
  return lists;
}

std::vector<int> entries(const NodeList& list, int n) {
  return std::vector<int>(list.begin() + 1, list.begin() + 1 + n);
}

std::vector<int> sequence(const BandwidthLists& lists) {
  return entries(lists.node_numbers, lists.node_count);
}

NodeList list_of(const std::vector<int>& values) {
  NodeList list{};
  for (std::size_t k = 0; k < values.size(); ++k) {
    list[k + 1] = static_cast<std::int16_t>(values[k]);
  }
  return list;
}

// A w x h grid of nodes numbered row by row, joined to their right and upper neighbours, with
// the records standing in a scrambled order.
struct Grid {
  std::vector<int> nodes;
  Members members;
};

Grid scrambled_grid(int w, int h, int stride) {
  Grid grid;
  int count = w * h;
  for (int p = 0; p < count; ++p) grid.nodes.push_back(p * stride % count + 1);
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      int number = row * w + col + 1;
      if (col + 1 < w) grid.members.emplace_back(number, number + 1);
      if (row + 1 < h) grid.members.emplace_back(number, number + w);
    }
  }
  return grid;
}

struct Step {
  int bandwidth;
  int round;
};

std::vector<Step> record_pass(BandwidthLists& lists, int target, PassEnd& end) {
  std::vector<Step> steps;
  end = run_pass(lists, target, [&](const Measure& m, int round) {
    steps.push_back({m.bandwidth, round});
  });
  return steps;
}

// The write order must name every record once, and each place must receive the node that
// now stands at that position.
void expect_write_order_follows(const BandwidthLists& lists, const std::vector<int>& as_read) {
  NodeList write_order{};
  resequence(lists, write_order);
  std::vector<int> order = entries(write_order, lists.node_count);
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  for (int c = 1; c <= lists.node_count; ++c) {
    EXPECT_EQ(sorted[static_cast<std::size_t>(c - 1)], c);
    EXPECT_EQ(as_read[static_cast<std::size_t>(order[static_cast<std::size_t>(c - 1)] - 1)],
              lists.node_numbers[static_cast<std::size_t>(c)])
        << "place " << c;
  }
}

TEST(StepSize, FollowsBandwidthOverTwoPointTwoLessTheRound) {
  std::vector<int> first_round;
  for (int b = 1; b <= 14; ++b) first_round.push_back(step_size(b, 0));
  EXPECT_THAT(first_round, ElementsAre(0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6));
  EXPECT_EQ(step_size(14, 1), 5);
  EXPECT_EQ(step_size(14, 2), 4);
  EXPECT_EQ(step_size(4, 1), 1);
  EXPECT_EQ(step_size(4, 2), 0);
  EXPECT_EQ(step_size(3, 2), -1);
}

TEST(SortPairs, EqualKeysStayWhereTheGapsLeaveThem) {
  NodeList keys = list_of({2, 1, 1, 1});
  NodeList companions = list_of({1, 2, 3, 4});
  sort_pairs(keys, companions, 4);
  EXPECT_THAT(entries(keys, 4), ElementsAre(1, 1, 1, 2));
  // A stable sort would give 2, 3, 4, 1.
  EXPECT_THAT(entries(companions, 4), ElementsAre(3, 2, 4, 1));
}

TEST(SortPairs, SortsSignedKeysAndCarriesCompanions) {
  std::vector<int> original = {40, -3, 17, 0, 99, -120, 17, 5, 3, 64, -1};
  int n = static_cast<int>(original.size());
  NodeList keys = list_of(original);
  NodeList companions{};
  fill_identity(companions, n);
  sort_pairs(keys, companions, n);
  std::vector<int> expected = original;
  std::sort(expected.begin(), expected.end());
  EXPECT_THAT(entries(keys, n), ElementsAreArray(expected));
  for (int k = 1; k <= n; ++k) {
    EXPECT_EQ(keys[static_cast<std::size_t>(k)],
              original[static_cast<std::size_t>(companions[static_cast<std::size_t>(k)] - 1)]);
  }
}

TEST(SortPairs, OneOrNoEntryIsLeftAlone) {
  NodeList keys = list_of({9, 1});
  NodeList companions = list_of({7, 8});
  sort_pairs(keys, companions, 1);
  sort_pairs(keys, companions, 0);
  EXPECT_THAT(entries(keys, 2), ElementsAre(9, 1));
  EXPECT_THAT(entries(companions, 2), ElementsAre(7, 8));
}

TEST(FindPosition, EveryNumberAroundAndInsideAGappedList) {
  // s = 2, 4, ..., 2n: odd numbers inside the range are absent.
  for (int n = 1; n <= 9; ++n) {
    NodeList sorted{};
    for (int k = 1; k <= n; ++k)
      sorted[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(2 * k);
    for (int number = -1; number <= 2 * n + 2; ++number) {
      std::optional<int> expected;
      if (number <= 2) {
        expected = 1;
      } else if (number >= 2 * n) {
        expected = n;
      } else if (number % 2 == 0) {
        expected = number / 2;
      }
      EXPECT_EQ(find_position(sorted, n, static_cast<std::int16_t>(number)), expected)
          << "n " << n << " number " << number;
    }
  }
}

TEST(FindPosition, EndsOnDuplicatesAndUnsortedLists) {
  struct Case {
    std::vector<int> list;
    int number;
    std::optional<int> place;
  };
  const Case cases[] = {
      {{5, 5, 5, 5, 5}, 5, 1},
      {{1, 5, 5, 5, 9}, 5, 3},
      {{1, 3, 3, 3, 9}, 4, std::nullopt},
      {{1, 90, 80, 70, 99}, 75, std::nullopt},
      {{1, 90, 80, 70, 99}, 80, 3},
      {{10, 20}, 15, std::nullopt},
      {{-30, -20, -10}, -20, 2},
  };
  for (const Case& c : cases) {
    int n = static_cast<int>(c.list.size());
    EXPECT_EQ(find_position(list_of(c.list), n, static_cast<std::int16_t>(c.number)), c.place)
        << "number " << c.number;
  }
}

TEST(MoveEntry, ShiftsTheEntriesBetween) {
  struct Case {
    int from;
    int to;
    std::vector<int> result;
  };
  const Case cases[] = {
      {2, 5, {1, 3, 4, 5, 2, 6}}, {5, 2, {1, 5, 2, 3, 4, 6}}, {3, 3, {1, 2, 3, 4, 5, 6}},
      {1, 6, {2, 3, 4, 5, 6, 1}}, {6, 1, {6, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    NodeList list = list_of({1, 2, 3, 4, 5, 6, 7});
    move_entry(list, c.from, c.to);
    std::vector<int> expected = c.result;
    expected.push_back(7);
    EXPECT_THAT(entries(list, 7), ElementsAreArray(expected)) << c.from << " to " << c.to;
  }
}

TEST(MeasureBandwidth, WidestMemberComesFromTheLowestRecordNumber) {
  // Positions: 10 at 1, 20 at 2, ... 60 at 6.
  std::vector<int> nodes = {10, 20, 30, 40, 50, 60};
  struct Case {
    Members members;
    int bandwidth;
    int lo;
    int hi;
  };
  const Case cases[] = {
      {{{20, 50}, {30, 60}}, 3, 2, 5},
      {{{30, 60}, {20, 50}}, 3, 3, 6},
      {{{10, 20}, {20, 50}, {30, 60}, {10, 60}}, 5, 1, 6},
      {{{50, 20}}, 3, 2, 5},
      {{{60, 10}, {10, 60}}, 5, 1, 6},
      {{{30, 30}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Measure m = measure(lists_for(nodes, c.members));
    EXPECT_EQ(m.bandwidth, c.bandwidth);
    EXPECT_EQ(m.lo, c.lo);
    EXPECT_EQ(m.hi, c.hi);
    EXPECT_EQ(m.absent_member, 0);
  }
}

TEST(MeasureBandwidth, PositionsFollowRecordOrderNotNumbers) {
  Measure m = measure(lists_for({30, 10, 20}, {{30, 10}, {10, 20}}));
  EXPECT_EQ(m.bandwidth, 1);
  m = measure(lists_for({30, 10, 20}, {{30, 20}}));
  EXPECT_EQ(m.bandwidth, 2);
  EXPECT_EQ(m.lo, 1);
  EXPECT_EQ(m.hi, 3);
}

TEST(MeasureBandwidth, EndsOutsideTheNumberRangeTakeTheFirstOrLastNode) {
  // 0 stands at or below 10 (position 3), 99 at or above 60 (position 1).
  Measure m = measure(lists_for({60, 40, 10}, {{0, 40}, {99, 40}, {0, 99}}));
  EXPECT_EQ(m.absent_member, 0);
  EXPECT_EQ(m.bandwidth, 2);
  EXPECT_EQ(m.lo, 1);
  EXPECT_EQ(m.hi, 3);
}

TEST(MeasureBandwidth, NamesTheFirstMemberWithAnAbsentNode) {
  Measure m = measure(lists_for({10, 20, 30, 40}, {{10, 40}, {20, 30}, {35, 10}, {25, 30}}));
  EXPECT_EQ(m.absent_member, 3);
  EXPECT_EQ(m.absent_node, 35);
  m = measure(lists_for({10, 20, 30, 40}, {{10, 15}}));
  EXPECT_EQ(m.absent_member, 1);
  EXPECT_EQ(m.absent_node, 15);
}

TEST(MinimizationStep, PullsBothEndsOfTheWidestMemberTogether) {
  // p5 = a (105), p6 = x (106), p7 = b (107).
  BandwidthLists lists =
      lists_for({101, 102, 103, 104, 105, 106, 107}, {{105, 107}, {101, 102}, {103, 104}});
  Measure before = measure(lists);
  ASSERT_EQ(before.bandwidth, 2);
  ASSERT_EQ(before.lo, 5);
  ASSERT_EQ(before.hi, 7);
  EXPECT_EQ(minimization_step(lists, before, 0, 0), StepResult::moved);
  EXPECT_THAT(sequence(lists), ElementsAre(101, 102, 103, 104, 106, 107, 105));
  Measure after = measure(lists);
  EXPECT_EQ(after.bandwidth, 1);
  EXPECT_EQ(after.lo, 6);
  EXPECT_EQ(after.hi, 7);
  EXPECT_THAT(entries(lists.sorted_numbers, 7), ElementsAre(101, 102, 103, 104, 105, 106, 107));
  EXPECT_THAT(entries(lists.sorted_positions, 7), ElementsAre(1, 2, 3, 4, 7, 5, 6));
}

TEST(MinimizationStep, StepShrinksByOneEachRound) {
  // Bandwidth 14 between positions 1 and 15; d is 6, 5, 4 in rounds 0, 1, 2.
  std::vector<int> nodes;
  for (int n = 1; n <= 20; ++n) nodes.push_back(n);
  for (int round = 0; round <= 2; ++round) {
    BandwidthLists lists = lists_for(nodes, {{1, 15}});
    Measure m = measure(lists);
    ASSERT_EQ(m.bandwidth, 14);
    EXPECT_EQ(minimization_step(lists, m, 0, round), StepResult::moved);
    int d = 6 - round;
    EXPECT_EQ(lists.node_numbers[static_cast<std::size_t>(1 + d)], 1) << "round " << round;
    EXPECT_EQ(lists.node_numbers[static_cast<std::size_t>(15 - d)], 15) << "round " << round;
    EXPECT_EQ(measure(lists).bandwidth, 14 - 2 * d);
  }
}

TEST(MinimizationStep, StopsWithoutMovingAtTheTargetOrWithoutStepSize) {
  BandwidthLists lists = lists_for({1, 2, 3, 4, 5}, {{1, 5}});
  Measure m = measure(lists);
  ASSERT_EQ(m.bandwidth, 4);
  EXPECT_EQ(minimization_step(lists, m, 4, 0), StepResult::target_reached);
  EXPECT_EQ(minimization_step(lists, m, 9, 0), StepResult::target_reached);
  EXPECT_EQ(minimization_step(lists, m, 0, 2), StepResult::pass_ended);
  EXPECT_EQ(minimization_step(lists, m, 0, 7), StepResult::pass_ended);
  EXPECT_THAT(sequence(lists), ElementsAre(1, 2, 3, 4, 5));
}

TEST(Pass, NeighboursOnlyEndsAtOnceAndResequencesToTheIdentity) {
  std::vector<int> nodes = {30, 10, 20, 50, 40};
  BandwidthLists lists = lists_for(nodes, {{30, 10}, {10, 20}, {20, 50}, {40, 50}});
  PassEnd end;
  std::vector<Step> steps = record_pass(lists, 0, end);
  EXPECT_EQ(end, PassEnd::step_size_spent);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].bandwidth, 1);
  NodeList write_order{};
  resequence(lists, write_order);
  EXPECT_THAT(entries(write_order, 5), ElementsAre(1, 2, 3, 4, 5));
}

TEST(Pass, TargetAlreadyMetShowsOnceAndEnds) {
  BandwidthLists lists = lists_for({1, 2, 3, 4}, {{1, 4}});
  PassEnd end;
  std::vector<Step> steps = record_pass(lists, 3, end);
  EXPECT_EQ(end, PassEnd::target_reached);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].bandwidth, 3);
  EXPECT_THAT(sequence(lists), ElementsAre(1, 2, 3, 4));
}

TEST(Pass, BadlyNumberedChainGetsNarrower) {
  // A chain 1-2-...-8 whose records stand in a scrambled order.
  std::vector<int> nodes = {2, 7, 4, 1, 8, 5, 3, 6};
  Members chain;
  for (int n = 1; n < 8; ++n) chain.emplace_back(n, n + 1);
  BandwidthLists lists = lists_for(nodes, chain);
  PassEnd end;
  std::vector<Step> steps = record_pass(lists, 0, end);
  EXPECT_EQ(end, PassEnd::step_size_spent);
  ASSERT_GE(steps.size(), 2u);
  // Member 2-3 spans positions 1..7; d = 3 brings 2 to 4 and 3 to 4, widening 6-7 to 7.
  EXPECT_EQ(steps[0].bandwidth, 6);
  EXPECT_EQ(steps[1].bandwidth, 7);
  EXPECT_EQ(measure(lists).bandwidth, 3);
  EXPECT_THAT(sequence(lists), ElementsAre(3, 2, 1, 4, 5, 8, 7, 6));
  NodeList write_order{};
  resequence(lists, write_order);
  EXPECT_THAT(entries(write_order, 8), ElementsAre(7, 1, 4, 3, 6, 5, 2, 8));
  expect_write_order_follows(lists, nodes);
}

TEST(Pass, RoundCountRisesAfterEveryTenSteps) {
  Grid grid = scrambled_grid(5, 5, 7);
  BandwidthLists lists = lists_for(grid.nodes, grid.members);
  int initial = measure(lists).bandwidth;
  PassEnd end;
  std::vector<Step> steps = record_pass(lists, 0, end);
  EXPECT_EQ(end, PassEnd::step_size_spent);
  ASSERT_GT(steps.size(), 20u);
  for (std::size_t s = 0; s < steps.size(); ++s) {
    EXPECT_EQ(steps[s].round, static_cast<int>(s / 10)) << "step " << s + 1;
  }
  // The pass ended because bandwidth / 2.2 less the round fell to a half or below.
  EXPECT_LE(step_size(steps.back().bandwidth, steps.back().round), 0);
  EXPECT_LT(measure(lists).bandwidth, initial);
  expect_write_order_follows(lists, grid.nodes);
}

// A step may follow its moves instead of sorting and searching again; the lookup and the
// measure must be what sorting and searching would give.
int passes_checked_against_sorting(BandwidthLists& lists) {
  int shown = 0;
  run_pass(lists, 0, [&](const Measure& m, int) {
    ++shown;
    BandwidthLists fresh = lists;
    rebuild_lookup(fresh);
    EXPECT_EQ(fresh.sorted_positions, lists.sorted_positions) << "step " << shown;
    Measure searched =
        measure_bandwidth(lists.sorted_numbers, lists.sorted_positions, lists.node_count,
                          lists.member_begins, lists.member_ends, lists.member_count);
    EXPECT_EQ(searched.bandwidth, m.bandwidth) << "step " << shown;
    EXPECT_EQ(searched.lo, m.lo) << "step " << shown;
    EXPECT_EQ(searched.hi, m.hi) << "step " << shown;
  });
  return shown;
}

TEST(Pass, EveryStepAgreesWithAFreshLookupAndSearch) {
  Grid grid = scrambled_grid(6, 7, 11);
  BandwidthLists lists = lists_for(grid.nodes, grid.members);
  EXPECT_GT(passes_checked_against_sorting(lists), 10);
}

TEST(Pass, AnotherPassStartsFromTheOrderLeftBefore) {
  Grid grid = scrambled_grid(4, 6, 5);
  BandwidthLists lists = lists_for(grid.nodes, grid.members);
  PassEnd end;
  record_pass(lists, 0, end);
  int left = measure(lists).bandwidth;
  std::vector<Step> again = record_pass(lists, 0, end);
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again.front().bandwidth, left);
  EXPECT_EQ(again.front().round, 0);
  expect_write_order_follows(lists, grid.nodes);
}

TEST(Pass, AbsentNodeStopsBeforeShowingOrMoving) {
  BandwidthLists lists = lists_for({40, 10, 30}, {{10, 40}, {10, 20}});
  PassEnd end;
  std::vector<Step> steps = record_pass(lists, 0, end);
  EXPECT_EQ(end, PassEnd::absent_node);
  EXPECT_TRUE(steps.empty());
  EXPECT_THAT(sequence(lists), ElementsAre(40, 10, 30));
}

TEST(Resequence, DuplicateNodeNumbersStillWriteEveryRecordOnce) {
  std::vector<int> nodes = {7, 1, 2, 3, 7, 4, 5, 6};
  BandwidthLists lists = lists_for(nodes, {{1, 6}, {2, 5}, {7, 4}});
  EXPECT_GT(passes_checked_against_sorting(lists), 1);
  expect_write_order_follows(lists, nodes);
}

TEST(FillLists, ReadsFieldsRoundedHalfToEvenAndClamped) {
  common::RecordList node_lines(node_kind(), kNodeLimit);
  node_lines.record(1) = node_line("2.5");
  node_lines.record(2) = node_line("3.5");
  node_lines.record(3) = node_line("-7");
  node_lines.record(4) = node_line("9E9");
  node_lines.record(5) = common::blank_line();
  common::RecordList member_lines(member_kind(), kMemberLimit);
  member_lines.record(1) = member_line("  1", "1.5");
  member_lines.record(2) = member_line("1E6", "-.5");
  BandwidthLists lists;
  EXPECT_EQ(fill_first(lists, node_lines, 5, member_lines, 2), FillResult::filled);
  EXPECT_THAT(sequence(lists), ElementsAre(2, 4, -7, 32767, 0));
  EXPECT_EQ(lists.member_count, 2);
  EXPECT_EQ(lists.member_begins[1], 1);
  EXPECT_EQ(lists.member_ends[1], 2);
  EXPECT_EQ(lists.member_begins[2], 32767);
  EXPECT_EQ(lists.member_ends[2], 0);
  EXPECT_THAT(entries(lists.sorted_numbers, 5), ElementsAre(-7, 0, 2, 4, 32767));
  EXPECT_THAT(entries(lists.node_records, 5), ElementsAre(1, 2, 3, 4, 5));
}

TEST(FillLists, SaysWhenThereIsNothingToMeasure) {
  common::RecordList node_lines(node_kind(), kNodeLimit);
  common::RecordList member_lines(member_kind(), kMemberLimit);
  node_lines.record(1) = node_line("1");
  member_lines.record(1) = member_line("1", "1");
  BandwidthLists lists;
  EXPECT_EQ(fill_first(lists, node_lines, 0, member_lines, 1), FillResult::no_nodes);
  EXPECT_EQ(fill_first(lists, node_lines, 0, member_lines, 0), FillResult::no_nodes);
  EXPECT_EQ(fill_first(lists, node_lines, 1, member_lines, 0), FillResult::no_members);
  EXPECT_EQ(fill_first(lists, node_lines, 1, member_lines, 1), FillResult::filled);
}

}  // namespace
}  // namespace tarvelo
