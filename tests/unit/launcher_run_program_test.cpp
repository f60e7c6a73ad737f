#include "launcher/menu_guard.h"
#include "launcher/run_program.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/launcher_support/launcher_fakes.h"
#include "tests/support/environment_variable.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

const std::filesystem::path kFakeProgram = LAUNCHER_FAKE_PROGRAM;

std::string hex(const common::LaunchBlock::Bytes& bytes) {
  std::string text;
  char pair[3];
  for (std::uint8_t byte : bytes) {
    // Each byte gives two digits, so 5 becomes "05" and equal texts mean equal blocks. The third
    // char of the buffer is for the NUL.
    std::snprintf(pair, sizeof pair, "%02x", byte);
    text += pair;
  }
  return text;
}

struct FakeRun {
  test_support::TempFolder job_folder;
  test_support::TempFolder temporary;

  LaunchRequest request(int option_digit) const {
    // The request is taken without a check, which holds because the job's folder exists and the
    // name is short.
    return *prepare_launch((job_folder.path() / "BRIDGE.JOB").string(), option_digit).request;
  }
  RunResult run(const LaunchRequest& launch) const {
    // TMPDIR points at this run's own folder before the launch, so a file left there would show in
    // temporary_empty.
    test_support::EnvironmentVariable root("TMPDIR", temporary.path().string());
    return run_program(kFakeProgram, launch);
  }
  std::map<std::string, std::string> report() const {
    return launcher_test::fake_program_report(job_folder.path());
  }
  bool temporary_empty() const { return std::filesystem::is_empty(temporary.path()); }
};

// The block reaches the program as the one descriptor it inherits, in no folder at all.
TEST(RunProgram, HandsTheProgramItsBlockAsAnOpenFileInNoFolder) {
  FakeRun run;
  LaunchRequest launch = run.request(4);
  RunResult result = run.run(launch);
  ASSERT_TRUE(result.started) << result.problem;
  EXPECT_EQ(result.status, 4);

  std::map<std::string, std::string> report = run.report();
  EXPECT_EQ(report["argc"], "2");
  EXPECT_EQ(report["argv0"], kFakeProgram.string());
  std::string block_path = report["argv1"];
  ASSERT_EQ(block_path.substr(0, 14), "/proc/self/fd/");
  // The commas on both sides make the search find a whole number: descriptor 3 is not found in
  // "13,". The number is what follows the 14 characters of "/proc/self/fd/".
  EXPECT_NE(("," + report["descriptors"]).find("," + block_path.substr(14) + ","),
            std::string::npos)
      << report["descriptors"];
  // The system reports a working folder with its links resolved, so the expected path has to be
  // resolved too.
  EXPECT_EQ(report["cwd"], std::filesystem::canonical(run.job_folder.path()).string());
  EXPECT_EQ(report["block"], hex(launch.block.bytes()));
  EXPECT_TRUE(run.temporary_empty());
}

TEST(RunProgram, PassesTheProgramsExitStatusOn) {
  // Digit 9 ends by a signal and has no exit status of its own, so it is told as 128 + 15 = 143,
  // as shells do.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {7, 7}, {9, 128 + SIGTERM}};
  for (auto [digit, status] : cases) {
    FakeRun run;
    RunResult result = run.run(run.request(digit));
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.status, status) << "digit " << digit;
    EXPECT_TRUE(run.temporary_empty());
  }
}

// The temporary folder plays no part: missing or relative, the program gets its block.
TEST(RunProgram, TheTemporaryFolderPlaysNoPart) {
  FakeRun run;
  test_support::TempFolder relative_root;
  std::filesystem::path relative =
      std::filesystem::relative(relative_root.path(), std::filesystem::current_path());
  // The relative path must really be one, or the loop would not try that case.
  ASSERT_TRUE(relative.is_relative());
  for (const std::filesystem::path& root : {relative, run.temporary.path() / "missing"}) {
    LaunchRequest launch = run.request(2);
    test_support::EnvironmentVariable temporary("TMPDIR", root.string());
    RunResult result = run_program(kFakeProgram, launch);
    EXPECT_EQ(result.status, 2) << result.problem;
    EXPECT_EQ(run.report()["block"], hex(launch.block.bytes()));
  }
  EXPECT_TRUE(std::filesystem::is_empty(relative_root.path()));
}

// The program gets the keyboard's signals as the launcher found them, and the launcher has
// them back afterwards.
TEST(RunProgram, TheProgramGetsTheSignalsAsTheLauncherFoundThem) {
  for (auto [found, expected] : {std::pair{SIG_DFL, "default"}, std::pair{SIG_IGN, "ignored"}}) {
    struct sigaction action {
    }, previous{};
    // An ignored signal stays ignored across exec, so what is set here is what the program should
    // find, unless the launcher's own handling leaks into it.
    action.sa_handler = found;
    ::sigaction(SIGINT, &action, &previous);
    sigset_t mask_before, mask_after;
    ::sigprocmask(SIG_SETMASK, nullptr, &mask_before);

    FakeRun run;
    EXPECT_EQ(run.run(run.request(0)).status, 0);
    std::map<std::string, std::string> report = run.report();
    EXPECT_EQ(report["sigint"], expected);
    // The launcher holds stop requests back while it waits, and a blocked signal is inherited
    // across exec. The program must not start with one blocked.
    EXPECT_EQ(report["held"], "none");

    struct sigaction after {};
    ::sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, found);
    ::sigprocmask(SIG_SETMASK, nullptr, &mask_after);
    // Whether the signals were blocked before does not matter, only that the run leaves the mask
    // as it was.
    EXPECT_EQ(sigismember(&mask_after, SIGTERM), sigismember(&mask_before, SIGTERM));
    EXPECT_EQ(sigismember(&mask_after, SIGHUP), sigismember(&mask_before, SIGHUP));
    ::sigaction(SIGINT, &previous, nullptr);
  }
}

// The signal arrives in the test's own process, which it would end if run_program did not hold it
// back. The run still waits for the program and returns both its status 8 and the signal.
TEST(RunProgram, AStopRequestWhileTheProgramRunsWaitsForItsEnd) {
  FakeRun run;
  RunResult result = run.run(run.request(8));  // the program sends SIGTERM to its launcher
  EXPECT_EQ(result.status, 8);
  EXPECT_EQ(result.stop_signal, SIGTERM);
  EXPECT_TRUE(run.temporary_empty());
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGTERM)) << "taken, not left to strike later";
  // A second run in the same process must not see the first one's signal again.
  EXPECT_EQ(run.run(run.request(0)).stop_signal, 0);
}

TEST(RunProgram, AProgramThatCannotStartLeavesNothingBehind) {
  FakeRun run;
  test_support::EnvironmentVariable root("TMPDIR", run.temporary.path().string());
  // Nothing by that name is in the job's folder, so the start itself fails. The problem then joins
  // the path and the system's error text.
  RunResult result = run_program(run.job_folder.path() / "tarvelo", run.request(0));
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.problem,
            (run.job_folder.path() / "tarvelo").string() + ": No such file or directory");
  EXPECT_TRUE(run.temporary_empty());
}

// The user's folders in the temporary folder, even those named as a launcher once named its
// own, aged and unlocked: no launcher run touches them.
TEST(RunProgram, TheUsersFoldersInTheTemporaryFolderStay) {
  FakeRun run;
  std::filesystem::path root = run.temporary.path();
  for (std::string name : {"volmerik-master", "volmerik-Ab12Cd"}) {
    std::filesystem::create_directories(root / name / "src");
    std::ofstream(root / name / "launch_block") << "the user's";
    std::ofstream(root / name / "src" / "main.cpp") << "int main() {}";
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // The time is set last, because making the files inside would move the folder's time forward
    // again.
    std::filesystem::last_write_time(root / name, old);
  }
  EXPECT_EQ(run.run(run.request(0)).status, 0);
  // The folders have to outlast both endings, the plain exit and the one by a signal.
  EXPECT_EQ(run.run(run.request(9)).status, 128 + SIGTERM);
  for (std::string name : {"volmerik-master", "volmerik-Ab12Cd"}) {
    EXPECT_TRUE(std::filesystem::exists(root / name / "src" / "main.cpp")) << name;
    EXPECT_TRUE(std::filesystem::exists(root / name / "launch_block")) << name;
  }
}

// A launcher killed while its program runs: the program is asked to stop, as on a hangup,
// and nothing is left behind. So it is when the launcher that keeps the suite menu is killed
// while the menu runs the program: nobody waits for the menu, which cannot wait either.
TEST(RunProgram, AProgramWhoseLauncherIsKilledIsAskedToStop) {
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "the menu's keeper killed" : "the launcher killed");
    FakeRun run;
    LaunchRequest launch = run.request(5);  // the program waits for a request to stop
    pid_t launcher = ::fork();
    if (launcher == 0) {
      test_support::EnvironmentVariable root("TMPDIR", run.temporary.path().string());
      auto menu = [&] { return run_program(kFakeProgram, launch).stop_signal; };
      std::ostringstream errors;
      if (kept) {
        keep_terminal_for(menu, errors);
      } else {
        menu();
      }
      _exit(0);
    }
    auto reported = [&](const std::string& key) {
      for (int waited = 0; waited < 2000; ++waited) {
        if (run.report().count(key)) return true;
        ::usleep(10'000);
      }
      return false;
    };
    ASSERT_TRUE(reported("block"));
    ::kill(launcher, SIGKILL);
    int status = 0;
    ::waitpid(launcher, &status, 0);
    ASSERT_TRUE(reported("stopped_by"));
    EXPECT_EQ(run.report()["stopped_by"], std::to_string(SIGTERM));
    EXPECT_TRUE(run.temporary_empty());
  }
}

}  // namespace
}  // namespace launcher
