#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/reorder/candidate_orders.h"
#include "tarvelo/reorder/reorder_search.h"
#include "tests/support/structures.h"

// The bandwidths "r" finds against those of "m", and the time it takes. The figures come as
// counters: as read, "m" after one pass and after ten (the order its last step leaves), each
// candidate method, then "r" with its lower bound, whether that is proven, the share of its
// work it needed and that work in conflicts, and its seconds. The work is "r"'s own unless
// REORDER_SECONDS says otherwise; being work, the bandwidths and proofs are the same on any
// machine, only the seconds are not.
namespace {

using test_support::Structure;

tarvelo::BandwidthLists lists_of(const Structure& structure) {
  return test_support::structure_lists(structure,
                                       test_support::shuffled_order(structure.node_count()));
}

// The search's work: as in the dialog, less where the test run only proves that the benchmark
// runs.
double search_seconds() {
  const char* given = std::getenv("REORDER_SECONDS");
  return given != nullptr ? std::atof(given) : tarvelo::kReorderSeconds;
}

int after_passes(const tarvelo::BandwidthLists& start, int passes) {
  tarvelo::BandwidthLists lists = start;
  for (int pass = 0; pass < passes; ++pass) {
    if (tarvelo::run_pass(lists, 0, [](const tarvelo::Measure&, int) {}) !=
        tarvelo::PassEnd::step_size_spent) {
      break;
    }
  }
  return tarvelo::measure(lists).bandwidth;
}

// Until proven or its work is done, in the dialog's slices.
void search(tarvelo::ReorderSearch& reorder) {
  tarvelo::search_to_the_end(reorder, tarvelo::clock_limit(search_seconds()));
}

void figures(benchmark::State& state, const Structure& structure) {
  const tarvelo::BandwidthLists lists = lists_of(structure);
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    tarvelo::ReorderSearch reorder(lists, tarvelo::search_work(search_seconds()));
    search(reorder);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["nodes"] = lists.node_count;
    state.counters["members"] = lists.member_count;
    state.counters["as_read"] = reorder.current_bandwidth();
    state.counters["m1"] = after_passes(lists, 1);
    state.counters["m10"] = after_passes(lists, 10);
    for (const tarvelo::CandidateOrder& candidate : reorder.candidates()) {
      const char* names[] = {"", "rcm", "king", "sloan", "m_best"};
      auto index = static_cast<std::size_t>(candidate.method);
      if (index >= 1 && index <= 4) state.counters[names[index]] = candidate.bandwidth;
    }
    state.counters["r"] = reorder.best().bandwidth;
    state.counters["bound"] = reorder.lower_bound();
    state.counters["proven"] = reorder.proven() ? 1 : 0;
    state.counters["work_pct"] = reorder.percent_done();
    state.counters["conflicts"] = static_cast<double>(reorder.work_done());
    state.counters["seconds"] = seconds;
  }
}

const std::vector<Structure>& structures() {
  static const std::vector<Structure> all = {
      test_support::grid(6, 12),
      test_support::grid(8, 16),
      test_support::grid(10, 10),
      test_support::plane_frame(7, 15),
      test_support::plane_frame(4, 8),
      test_support::space_frame(4, 4, 6),
      test_support::space_frame(3, 3, 11),
      test_support::bridge_truss(63),
      test_support::tower(42),
      test_support::petersen(),
      test_support::plate_with_hole(9, 3),
      test_support::plate_with_hole(11, 5),
      test_support::cylinder(12, 8),
      test_support::cylinder(8, 16),
      test_support::scattered(60, 150, 1),
      test_support::scattered(100, 250, 7),
      test_support::scattered(128, 256, 3),
      test_support::scattered(40, 100, 5),
      // Of the size of many a real frame: a few dozen nodes, a hundred members or more.
      test_support::grid(7, 7),
      test_support::plate_with_hole(6, 2),
      test_support::cylinder(8, 6),
      test_support::space_frame(3, 3, 4),
      test_support::scattered(48, 176, 2),
      test_support::scattered(48, 176, 4),
  };
  return all;
}

// At the record limits, 128 nodes and 256 members: one pass of "m" from the order as read, and
// the whole of "r" (candidates, bound, search to the proof or the time limit) from the same.
void one_pass(benchmark::State& state, const Structure& structure) {
  const tarvelo::BandwidthLists start = lists_of(structure);
  for (auto _ : state) {
    tarvelo::BandwidthLists lists = start;
    tarvelo::run_pass(lists, 0, [](const tarvelo::Measure&, int) {});
    benchmark::DoNotOptimize(lists);
  }
}

void reorder(benchmark::State& state, const Structure& structure) {
  const tarvelo::BandwidthLists lists = lists_of(structure);
  for (auto _ : state) {
    tarvelo::ReorderSearch reorder(lists, tarvelo::search_work(search_seconds()));
    search(reorder);
    benchmark::DoNotOptimize(reorder.best());
  }
}

const bool registered = [] {
  for (const Structure& structure :
       {test_support::plane_frame(7, 15), test_support::scattered(128, 256, 3)}) {
    benchmark::RegisterBenchmark(("MinimizeOnePass/" + structure.name).c_str(), one_pass, structure)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Reorder/" + structure.name).c_str(), reorder, structure)
        ->Unit(benchmark::kMillisecond);
  }
  for (const Structure& structure : structures()) {
    benchmark::RegisterBenchmark(("Figures/" + structure.name).c_str(), figures, structure)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
