#include <benchmark/benchmark.h>

#include "common/launch_block.h"
#include "exchange/export_job.h"
#include "exchange/import_job.h"
#include "tests/benchmarks/job_at_limits.h"
#include "tests/support/temp_folder.h"

namespace {

// A job at every limit out to its CSV files and back, files read and written on the disk each
// time; the import includes the job check after it.
void BM_ExportJobAtTheLimits(benchmark::State& state) {
  test_support::TempFolder folder;
  benchmarks::write_job_at_limits(folder.path());
  common::LaunchBlock block = *common::LaunchBlock::build(" 0", "LIMITS.JOB");
  for (auto _ : state) {
    exchange::ExchangeResult result = exchange::export_job(folder.path(), block, folder.path());
    if (result.refused) state.SkipWithError("the export was refused");
  }
}
BENCHMARK(BM_ExportJobAtTheLimits)->Unit(benchmark::kMillisecond);

void BM_ImportJobAtTheLimits(benchmark::State& state) {
  test_support::TempFolder folder;
  benchmarks::write_job_at_limits(folder.path());
  common::LaunchBlock block = *common::LaunchBlock::build(" 0", "LIMITS.JOB");
  exchange::export_job(folder.path(), block, folder.path());
  for (auto _ : state) {
    exchange::ExchangeResult result = exchange::import_job(folder.path(), block, folder.path());
    if (result.refused) state.SkipWithError("the import was refused");
  }
}
BENCHMARK(BM_ImportJobAtTheLimits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
