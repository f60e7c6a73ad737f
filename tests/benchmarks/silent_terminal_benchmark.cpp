// How long TARVELO and QUENDOL take from their start to their main menu on a terminal that
// never answers what a program asks of it: TARVELO asks what the terminal shows only when
// its viewer opens, so the two should start alike. Times are read by people, not asserted.
// usage: silent_terminal_benchmark VOLMERIK JOB [benchmark options]
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/terminal/pty_terminal.h"

namespace {

std::string volmerik, job;

void StartToMainMenu(benchmark::State& state, const char* program) {
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    terminal_test::PtyTerminal terminal(
        terminal_test::Launch{{volmerik, "--start", program, job, "4"}, {}, {}, {}, false});
    bool shown = terminal.wait_for_text(2, "Main Menu");
    auto menu = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(menu - started).count());
    if (!shown) {
      state.SkipWithError("the main menu never showed");
      return;
    }
    terminal.send("0");  // option digit 4: "0" ends the program at once
    if (!terminal.wait_exit()) {
      state.SkipWithError("the program did not end");
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  volmerik = argv[1];
  job = argv[2];
  benchmark::RegisterBenchmark("StartToMainMenu/tarvelo", StartToMainMenu, "tarvelo")
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StartToMainMenu/quendol", StartToMainMenu, "quendol")
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  argc -= 2;
  argv += 2;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
