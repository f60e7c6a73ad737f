// ViewMesh in a terminal: what the first picture of 256 members and a redraw after two turns
// cost in bytes, at 80 x 25 and at 200 x 60, and the time from the keys to the redrawn status
// line. The real TARVELO under a pseudo-terminal; times and bytes are read by people, not
// asserted. The run fails only when the picture never shows or the redraw sends nothing.
// usage: viewmesh_terminal_benchmark VOLMERIK [benchmark options]
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/structures.h"
#include "tests/support/temp_folder.h"
#include "tests/terminal/pty_terminal.h"

namespace {

using terminal_test::Launch;
using terminal_test::PtyTerminal;
using terminal_test::Size;

std::string volmerik;
bool failed = false;

void fail(benchmark::State& state, const char* what) {
  failed = true;
  state.SkipWithError(what);
}

void PictureAndRedraw(benchmark::State& state) {
  Size size{static_cast<int>(state.range(1)), static_cast<int>(state.range(0))};
  test_support::TempFolder folder;
  test_support::Structure frame = test_support::space_frame(8, 4, 3);
  std::ofstream(folder.path() / "FRAME.MSH", std::ios::binary)
      << test_support::mesh_file_bytes(frame, test_support::made_order(frame.node_count()));
  std::vector<std::string> command = {volmerik, "--start", "tarvelo",
                                      (folder.path() / "FRAME.JOB").string()};
  const int row_2 = 2 + (size.rows - 25) / 2;  // the text screen stands in the middle
  const int status_row = size.rows;            // the status line on the terminal's last row
  for (auto _ : state) {
    PtyTerminal terminal(Launch{command, size, folder.path(), {}});
    if (!terminal.wait_for_text(row_2, "TARVELO  Main Menu")) return fail(state, "no main menu");
    terminal.send("v");
    if (!terminal.wait_for_text(row_2, "ANGLE Definitions")) return fail(state, "no help screen");
    terminal.send("x");
    if (!terminal.wait_for_text(row_2, "Step-by-Step")) return fail(state, "no second help");
    std::size_t before = terminal.bytes_received();
    terminal.send("x");
    if (!terminal.wait_for_text(status_row, "Zoom=2^(  0/4)")) return fail(state, "no picture");
    terminal.take_output_for(std::chrono::milliseconds(200));
    std::size_t picture = terminal.bytes_received() - before;

    before = terminal.bytes_received();
    auto sent = std::chrono::steady_clock::now();
    terminal.send("\033[C\033[C\r");  // Right twice, Enter
    if (!terminal.wait_for_text(status_row, "Long=  10")) return fail(state, "no redraw");
    auto shown = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(shown - sent).count());
    terminal.take_output_for(std::chrono::milliseconds(200));
    std::size_t redraw = terminal.bytes_received() - before;
    if (redraw == 0) return fail(state, "the redraw sent nothing");

    state.counters["first_picture_bytes"] = static_cast<double>(picture);
    state.counters["redraw_bytes"] = static_cast<double>(redraw);
    terminal.send("\033");
    if (!terminal.wait_for_text(row_2, "TARVELO  Main Menu")) return fail(state, "no way back");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  volmerik = std::filesystem::absolute(argv[1]).string();  // the programs run in the job's folder
  benchmark::RegisterBenchmark("PictureAndRedraw", PictureAndRedraw)
      ->Args({80, 25})
      ->Args({200, 60})
      ->UseManualTime()
      ->Iterations(1)  // each one starts TARVELO; --benchmark_repetitions gives more
      ->Unit(benchmark::kMillisecond);
  argc -= 1;
  argv += 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return failed ? 1 : 0;
}
