#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/job_analysis.h"
#include "common/launch_block.h"
#include "jobcheck/job_files.h"
#include "launcher/check_command.h"
#include "tarvelo/bandwidth/bandwidth.h"
#include "tarvelo/reorder/reorder_search.h"
#include "tests/benchmarks/job_at_limits.h"
#include "tests/support/analysis_jobs.h"
#include "tests/support/disk_files.h"
#include "tests/support/structures.h"
#include "tests/support/temp_folder.h"

// The analysis of the job at every limit against volmerik --check of it, and against itself
// with its node records shuffled and then put in the order "r" finds: the node order gives
// the factor's band. Counters: the node bandwidth, the unknowns and the factor's entries.
namespace {

const common::LaunchBlock kBlock = *common::LaunchBlock::build(" 0", "LIMITS.JOB");

// The search's time limit: 2 s as in the dialog, less where the test run only proves that the
// benchmark runs.
double search_seconds() {
  const char* given = std::getenv("REORDER_SECONDS");
  return given != nullptr ? std::atof(given) : 2.0;
}

// The mesh file with its node lines in a new order: entry c - 1 names the node line of the
// file as it stands that goes to place c.
void reorder_mesh(const std::filesystem::path& mesh, const std::vector<int>& order) {
  std::vector<std::string> lines = test_support::lines_of(test_support::file_bytes(mesh));
  std::vector<std::string> reordered = lines;
  for (std::size_t c = 0; c < order.size(); ++c) {
    reordered[1 + c] = lines[static_cast<std::size_t>(order[c])];
  }
  std::string bytes;
  for (const std::string& line : reordered) bytes += line + "\n";
  test_support::put_bytes(mesh, bytes);
}

// The order "r" finds for the job's mesh as it stands.
std::vector<int> order_of_r(const std::filesystem::path& folder, int& before, int& after) {
  jobcheck::MeshReading reading = jobcheck::read_mesh(folder, kBlock);
  tarvelo::BandwidthLists lists;
  tarvelo::fill_lists(lists, reading.mesh.nodes, reading.mesh.members);
  tarvelo::ReorderSearch search(lists, tarvelo::search_work(search_seconds()));
  while (search.searching()) search.run();
  before = search.current_bandwidth();
  after = search.best().bandwidth;
  tarvelo::NodeList order{};
  search.write_order(order);
  std::vector<int> places;
  for (int c = 1; c <= reading.mesh.nodes.count(); ++c)
    places.push_back(order[static_cast<std::size_t>(c)]);
  return places;
}

// The files read each time, as volmerik --analyze reads them; or read once, so that the time
// is the analysis's own.
void analyse(benchmark::State& state, const std::filesystem::path& folder, int bandwidth,
             bool read_each_time) {
  jobcheck::JobReadings read = jobcheck::read_job(folder, kBlock);
  for (auto _ : state) {
    analysis::JobAnalysis solved = read_each_time ? test_support::analyse_in(folder, "LIMITS.JOB")
                                                  : analysis::analyse_job(read, "LIMITS.JOB");
    if (solved.status() != 0) state.SkipWithError("the job at the limits does not solve");
    state.counters["bandwidth"] = bandwidth;
    state.counters["unknowns"] = solved.unknowns;
    state.counters["factor"] = static_cast<double>(solved.factor_entries);
    benchmark::DoNotOptimize(solved);
  }
}

enum class NodeOrder { as_written, shuffled, shuffled_then_r };

// The job at the limits with its node records in the order given, analysed.
void BM_Analyse(benchmark::State& state, NodeOrder order, bool read_each_time) {
  test_support::TempFolder folder;
  benchmarks::write_job_at_limits(folder.path());
  std::filesystem::path mesh = folder.path() / "LIMITS.MSH";
  if (order != NodeOrder::as_written) reorder_mesh(mesh, test_support::shuffled_order(128));
  int before = 0, after = 0;
  std::vector<int> better = order_of_r(folder.path(), before, after);
  if (order == NodeOrder::shuffled_then_r) reorder_mesh(mesh, better);
  analyse(state, folder.path(), order == NodeOrder::shuffled_then_r ? after : before,
          read_each_time);
}
BENCHMARK_CAPTURE(BM_Analyse, as_written_files_read, NodeOrder::as_written, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, as_written, NodeOrder::as_written, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, shuffled, NodeOrder::shuffled, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Analyse, shuffled_then_r, NodeOrder::shuffled_then_r, false)
    ->Unit(benchmark::kMillisecond);

// What volmerik --check does with the same files.
void BM_CheckJobAtTheLimits(benchmark::State& state) {
  test_support::TempFolder folder;
  benchmarks::write_job_at_limits(folder.path());
  for (auto _ : state) {
    jobcheck::FindingList findings = launcher::job_check_findings(folder.path(), kBlock);
    if (!findings.empty()) state.SkipWithError("the job at the limits is not clean");
    benchmark::DoNotOptimize(findings);
  }
}
BENCHMARK(BM_CheckJobAtTheLimits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
