// The pictures of the job at every limit, drawn as a redraw draws them: a case's loads (128
// node loads and 128 member loads on 256 members), its deflected shape and its bending
// moments, and the results made into curves once the job is solved. Times are read by people,
// not asserted.
#include <benchmark/benchmark.h>

#include "analysis/job_analysis.h"
#include "common/launch_block.h"
#include "jobcheck/job_files.h"
#include "launcher/job_pictures.h"
#include "picture/picture_viewer.h"
#include "tests/benchmarks/job_at_limits.h"
#include "tests/support/temp_folder.h"

namespace {

struct Limits {
  Limits() {
    benchmarks::write_job_at_limits(folder.path());
    job = jobcheck::read_job(folder.path(), *common::LaunchBlock::build(" 0", "LIMITS.JOB"));
    analysis = analysis::analyse_job(job, "LIMITS.JOB");
  }
  test_support::TempFolder folder;
  jobcheck::JobReadings job;
  analysis::JobAnalysis analysis;
};

const Limits& limits() {
  static const Limits kLimits;
  return kLimits;
}

// A redraw in the 640 x 350 mode a terminal shows, the view turned so that every axis shows.
void redraw(benchmark::State& state, picture::Drawing& drawing,
            const picture::Structure& structure) {
  platform::display::GraphicsScreen screen;
  screen.set_mode(*platform::display::graphics_mode(9));
  const picture::StructureBox box = picture::structure_box(structure);
  picture::ViewState view{30, 20, 0, 0, 0};
  for (auto _ : state) {
    view.Long += 1;  // a new picture every time
    picture::draw_picture(screen, box, drawing, view);
    benchmark::DoNotOptimize(screen.pixels().data());
  }
}

void Loads(benchmark::State& state) {
  picture::LoadsPicture loads = launcher::loads_picture(limits().job);
  redraw(state, loads, loads.structure());
}
BENCHMARK(Loads)->Unit(benchmark::kMillisecond);

void Shape(benchmark::State& state) {
  picture::ResultsPicture results = launcher::results_picture(limits().job, limits().analysis);
  redraw(state, results, results.structure());
}
BENCHMARK(Shape)->Unit(benchmark::kMillisecond);

void Moments(benchmark::State& state) {
  picture::ResultsPicture results = launcher::results_picture(limits().job, limits().analysis);
  results.take_key(platform::Key::character('m'));
  redraw(state, results, results.structure());
}
BENCHMARK(Moments)->Unit(benchmark::kMillisecond);

// The curves of all eight cases from the solved job.
void Curves(benchmark::State& state) {
  for (auto _ : state) {
    picture::ResultsPicture results = launcher::results_picture(limits().job, limits().analysis);
    benchmark::DoNotOptimize(&results);
  }
}
BENCHMARK(Curves)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
