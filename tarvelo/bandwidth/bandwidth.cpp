#include "tarvelo/bandwidth/bandwidth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "common/text/number_reading.h"

namespace tarvelo {
namespace {

// 2.2 as a single-precision constant holds it; the step sizes are those of that value.
constexpr double kStepDivisor = static_cast<double>(2.2f);

std::int16_t list_value(double value) {
  if (std::isnan(value)) return 0;
  double whole = common::round_half_even(value);
  whole = std::clamp(whole, static_cast<double>(std::numeric_limits<std::int16_t>::min()),
                     static_cast<double>(std::numeric_limits<std::int16_t>::max()));
  return static_cast<std::int16_t>(whole);
}

std::int16_t list_entry(const common::RecordLine& line, const common::FieldTriple& field) {
  return list_value(common::field_number(line, field));
}

// The widest member is the first to exceed every spread before it.
void take_spread(Measure& result, int a, int b) {
  if (std::abs(a - b) > result.bandwidth) {
    result.bandwidth = std::abs(a - b);
    result.lo = std::min(a, b);
    result.hi = std::max(a, b);
  }
}

Measure absent(int member, std::int16_t node) {
  Measure result;
  result.absent_member = member;
  result.absent_node = node;
  return result;
}

void find_member_places(BandwidthLists& lists) {
  auto place_of = [&lists](std::int16_t number) {
    return static_cast<std::int16_t>(
        find_position(lists.sorted_numbers, lists.node_count, number).value_or(0));
  };
  for (int j = 1; j <= lists.member_count; ++j) {
    lists.begin_places[as_index(j)] = place_of(lists.member_begins[as_index(j)]);
    lists.end_places[as_index(j)] = place_of(lists.member_ends[as_index(j)]);
  }
}

// The end of sorted[1..n].
NodeList::const_iterator range_end(const NodeList& sorted, int n) {
  return sorted.begin() + 1 + std::max(n, 0);
}

// The first of two equal neighbours in sorted[1..n], or the end of that range.
NodeList::const_iterator first_pair(const NodeList& sorted, int n) {
  return std::adjacent_find(sorted.begin() + 1, range_end(sorted, n));
}

bool no_number_twice(const NodeList& sorted, int n) {
  return first_pair(sorted, n) == range_end(sorted, n);
}

// Where each position goes when move_entry takes the entry at from to to.
void follow_move(NodeList& positions, int n, int from, int to) {
  for (int k = 1; k <= n; ++k) {
    int p = positions[as_index(k)];
    if (p == from) {
      p = to;
    } else if (from < p && p <= to) {
      --p;
    } else if (to <= p && p < from) {
      ++p;
    }
    positions[as_index(k)] = static_cast<std::int16_t>(p);
  }
}

}  // namespace

void copy_list(const NodeList& source, NodeList& destination, int n) {
  std::copy_n(source.begin() + 1, std::max(n, 0), destination.begin() + 1);
}

void sort_pairs(NodeList& keys, NodeList& companions, int n) {
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = 1; i <= n - gap; ++i) {
      for (int j = i; keys[as_index(j)] > keys[as_index(j + gap)]; j -= gap) {
        std::swap(keys[as_index(j)], keys[as_index(j + gap)]);
        std::swap(companions[as_index(j)], companions[as_index(j + gap)]);
        if (j <= gap) break;
      }
    }
  }
}

std::optional<int> find_position(const NodeList& sorted, int n, std::int16_t number) {
  if (n < 1) return std::nullopt;
  if (sorted[1] >= number) return 1;
  if (sorted[as_index(n)] <= number) return n;
  // Here sorted[lo] < number < sorted[hi]; once the two are neighbours nothing lies between.
  int lo = 1;
  int hi = n;
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (sorted[as_index(mid)] == number) return mid;
    if (sorted[as_index(mid)] > number) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return std::nullopt;
}

Measure measure_bandwidth(const NodeList& sorted_numbers, const NodeList& sorted_positions,
                          int node_count, const MemberList& member_begins,
                          const MemberList& member_ends, int member_count) {
  Measure result;
  for (int j = 1; j <= member_count; ++j) {
    std::optional<int> begin =
        find_position(sorted_numbers, node_count, member_begins[as_index(j)]);
    std::optional<int> end = find_position(sorted_numbers, node_count, member_ends[as_index(j)]);
    if (!begin || !end)
      return absent(j, begin ? member_ends[as_index(j)] : member_begins[as_index(j)]);
    take_spread(result, sorted_positions[as_index(*begin)], sorted_positions[as_index(*end)]);
  }
  return result;
}

void move_entry(NodeList& list, int from, int to) {
  assert(from >= 1 && from <= kNodeLimit && to >= 1 && to <= kNodeLimit);
  if (from < to) {
    std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
  } else if (from > to) {
    std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
  }
}

FillResult fill_lists(BandwidthLists& lists, const common::RecordList& nodes,
                      const common::RecordList& members) {
  // Never more records than the lists hold.
  lists.node_count = std::min(nodes.count(), kNodeLimit);
  lists.member_count = std::min(members.count(), kMemberLimit);
  for (int n = 1; n <= lists.node_count; ++n) {
    lists.node_numbers[as_index(n)] = list_entry(nodes.record(n), node_field::kNumber);
  }
  for (int j = 1; j <= lists.member_count; ++j) {
    const common::RecordLine& member = members.record(j);
    lists.member_begins[as_index(j)] = list_entry(member, member_field::kBegin);
    lists.member_ends[as_index(j)] = list_entry(member, member_field::kEnd);
  }
  fill_identity(lists.node_records, lists.node_count);
  rebuild_lookup(lists);
  find_member_places(lists);
  lists.numbers_unique = no_number_twice(lists.sorted_numbers, lists.node_count);
  if (lists.node_count == 0) return FillResult::no_nodes;
  if (lists.member_count == 0) return FillResult::no_members;
  return FillResult::filled;
}

Measure first_absent_end(const BandwidthLists& lists) {
  auto first = lists.sorted_numbers.begin() + 1;
  auto end = first + std::max(lists.node_count, 0);
  for (int j = 1; j <= lists.member_count; ++j) {
    for (std::int16_t number : {lists.member_begins[as_index(j)], lists.member_ends[as_index(j)]}) {
      if (!std::binary_search(first, end, number)) return absent(j, number);
    }
  }
  return {};
}

std::optional<std::int16_t> first_number_twice(const BandwidthLists& lists) {
  if (lists.numbers_unique) return std::nullopt;
  auto pair = first_pair(lists.sorted_numbers, lists.node_count);
  if (pair == range_end(lists.sorted_numbers, lists.node_count)) return std::nullopt;
  return *pair;
}

void rebuild_lookup(BandwidthLists& lists) {
  copy_list(lists.node_numbers, lists.sorted_numbers, lists.node_count);
  fill_identity(lists.sorted_positions, lists.node_count);
  sort_pairs(lists.sorted_numbers, lists.sorted_positions, lists.node_count);
}

Measure measure(const BandwidthLists& lists) {
  Measure result;
  for (int j = 1; j <= lists.member_count; ++j) {
    int begin = lists.begin_places[as_index(j)];
    int end = lists.end_places[as_index(j)];
    if (begin == 0 || end == 0) {
      return absent(j,
                    begin == 0 ? lists.member_begins[as_index(j)] : lists.member_ends[as_index(j)]);
    }
    take_spread(result, lists.sorted_positions[as_index(begin)],
                lists.sorted_positions[as_index(end)]);
  }
  return result;
}

int step_size(int bandwidth, int round) {
  return static_cast<int>(common::round_half_even(bandwidth / kStepDivisor - round));
}

StepResult minimization_step(BandwidthLists& lists, const Measure& current, int target, int round) {
  if (current.bandwidth <= target) return StepResult::target_reached;
  int d = step_size(current.bandwidth, round);
  if (d <= 0) return StepResult::pass_ended;
  // d stays below the bandwidth, so the first move leaves the entry at hi where it was.
  std::pair<int, int> moves[] = {{current.lo, current.lo + d}, {current.hi, current.hi - d}};
  for (auto [from, to] : moves) {
    move_entry(lists.node_numbers, from, to);
    move_entry(lists.node_records, from, to);
    if (lists.numbers_unique) follow_move(lists.sorted_positions, lists.node_count, from, to);
  }
  if (!lists.numbers_unique) rebuild_lookup(lists);
  return StepResult::moved;
}

void resequence(const BandwidthLists& lists, NodeList& write_order) {
  copy_list(lists.node_records, write_order, lists.node_count);
}

}  // namespace tarvelo
