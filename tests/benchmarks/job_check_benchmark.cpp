#include <benchmark/benchmark.h>

#include "common/launch_block.h"
#include "jobcheck/job_check.h"
#include "tests/benchmarks/job_at_limits.h"
#include "tests/support/temp_folder.h"

namespace {

// The whole check of a job at every limit, files read from the disk each time.
void BM_CheckJobAtTheLimits(benchmark::State& state) {
  test_support::TempFolder folder;
  benchmarks::write_job_at_limits(folder.path());
  common::LaunchBlock block = *common::LaunchBlock::build(" 0", "LIMITS.JOB");
  for (auto _ : state) {
    jobcheck::FindingList findings = jobcheck::check_job(folder.path(), block);
    if (!findings.empty()) state.SkipWithError("the job at the limits is not clean");
    benchmark::DoNotOptimize(findings);
  }
}
BENCHMARK(BM_CheckJobAtTheLimits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
