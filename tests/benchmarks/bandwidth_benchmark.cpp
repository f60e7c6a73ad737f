#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/record_line.h"
#include "tarvelo/bandwidth/bandwidth.h"

namespace {

constexpr int kColumns = 16;
constexpr int kRows = 8;
constexpr int kNodes = kColumns * kRows;
constexpr int kMembers = 256;

common::RecordLine number_line(int first, int second) {
  common::RecordLine line = common::blank_line();
  common::field_put(line, std::to_string(first), 7, 3, true);
  if (second != 0) common::field_put(line, std::to_string(second), 11, 3, true);
  return line;
}

// A 16 x 8 frame at the record limits: every bay joined to its neighbours, braced with
// diagonals until the member limit is reached, its node records in a random order.
tarvelo::BandwidthLists frame_at_the_limits() {
  std::vector<int> order(kNodes);
  std::iota(order.begin(), order.end(), 1);
  std::mt19937 random(1989);
  std::shuffle(order.begin(), order.end(), random);
  tarvelo::MeshRecords mesh;
  for (int n = 1; n <= kNodes; ++n)
    mesh.nodes.record(n) = number_line(order[static_cast<std::size_t>(n - 1)], 0);
  mesh.nodes.set_count(kNodes);

  int count = 0;
  auto add = [&](int begin, int end) {
    if (count < kMembers) mesh.members.record(++count) = number_line(begin, end);
  };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      int node = row * kColumns + column + 1;
      if (column + 1 < kColumns) add(node, node + 1);
      if (row + 1 < kRows) add(node, node + kColumns);
    }
  }
  for (int row = 0; row + 1 < kRows; ++row) {
    for (int column = 0; column + 1 < kColumns; ++column) {
      add(row * kColumns + column + 1, (row + 1) * kColumns + column + 2);
    }
  }
  tarvelo::BandwidthLists lists;
  mesh.members.set_count(count);
  tarvelo::fill_lists(lists, mesh.nodes, mesh.members);
  return lists;
}

void BM_PassAtTheLimits(benchmark::State& state) {
  const tarvelo::BandwidthLists start = frame_at_the_limits();
  int steps = 0;
  int bandwidth = 0;
  for (auto _ : state) {
    tarvelo::BandwidthLists lists = start;
    steps = 0;
    tarvelo::run_pass(lists, 0, [&](const tarvelo::Measure&, int) { ++steps; });
    bandwidth = tarvelo::measure(lists).bandwidth;
    benchmark::DoNotOptimize(lists);
  }
  state.counters["members"] = start.member_count;
  state.counters["steps"] = steps;
  state.counters["initial"] = tarvelo::measure(start).bandwidth;
  state.counters["final"] = bandwidth;
}
BENCHMARK(BM_PassAtTheLimits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
