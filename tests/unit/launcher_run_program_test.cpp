#include "launcher/run_program.h"

#include "launcher/block_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "tests/launcher_support/launcher_fakes.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

const std::filesystem::path kFakeProgram = LAUNCHER_FAKE_PROGRAM;

std::string hex(const common::LaunchBlock::Bytes& bytes) {
  std::string text;
  char pair[3];
  for (std::uint8_t byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", byte);
    text += pair;
  }
  return text;
}

// $TMPDIR pointed at a folder of the test's own for as long as the object lives.
class TemporaryRoot {
 public:
  explicit TemporaryRoot(const std::filesystem::path& root) {
    if (const char* was = std::getenv("TMPDIR")) previous_ = was;
    ::setenv("TMPDIR", root.c_str(), 1);
  }
  ~TemporaryRoot() {
    if (previous_) {
      ::setenv("TMPDIR", previous_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> previous_;
};

struct FakeRun {
  test_support::TempFolder job_folder;
  test_support::TempFolder temporary;

  LaunchRequest request(int option_digit) const {
    return *prepare_launch((job_folder.path() / "BRIDGE.JOB").string(), option_digit).request;
  }
  RunResult run(const LaunchRequest& launch) const {
    TemporaryRoot root(temporary.path());
    return run_program(kFakeProgram, launch);
  }
  std::map<std::string, std::string> report() const {
    return launcher_test::fake_program_report(job_folder.path());
  }
  bool temporary_empty() const { return std::filesystem::is_empty(temporary.path()); }
};

TEST(RunProgram, HandsTheProgramItsBlockInAPrivateFileAndRemovesIt) {
  FakeRun run;
  LaunchRequest launch = run.request(4);
  RunResult result = run.run(launch);
  ASSERT_TRUE(result.started) << result.problem;
  EXPECT_EQ(result.status, 4);

  std::map<std::string, std::string> report = run.report();
  EXPECT_EQ(report["argc"], "2");
  EXPECT_EQ(report["argv0"], kFakeProgram.string());
  std::filesystem::path block_path = report["argv1"];
  EXPECT_EQ(block_path.parent_path().parent_path(), run.temporary.path());
  EXPECT_EQ(block_path.parent_path().filename().string().substr(0, 9), "volmerik-");
  EXPECT_EQ(report["cwd"], std::filesystem::canonical(run.job_folder.path()).string());
  EXPECT_EQ(report["block_mode"], "600");
  EXPECT_EQ(report["folder_mode"], "700");
  EXPECT_EQ(report["block"], hex(launch.block.bytes()));

  EXPECT_FALSE(std::filesystem::exists(block_path.parent_path()));
  EXPECT_TRUE(run.temporary_empty());
}

TEST(RunProgram, PassesTheProgramsExitStatusOn) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {7, 7}, {9, 128 + SIGTERM}};
  for (auto [digit, status] : cases) {
    FakeRun run;
    RunResult result = run.run(run.request(digit));
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.status, status) << "digit " << digit;
    EXPECT_TRUE(run.temporary_empty());
  }
}

TEST(RunProgram, ARelativeTemporaryFolderStillReachesTheProgram) {
  FakeRun run;
  test_support::TempFolder relative_root;
  std::filesystem::path relative =
      std::filesystem::relative(relative_root.path(), std::filesystem::current_path());
  ASSERT_TRUE(relative.is_relative());
  LaunchRequest launch = run.request(2);
  TemporaryRoot root(relative);
  RunResult result = run_program(kFakeProgram, launch);
  EXPECT_EQ(result.status, 2);
  std::map<std::string, std::string> report = run.report();
  EXPECT_TRUE(std::filesystem::path(report["argv1"]).is_absolute());
  EXPECT_EQ(report["block"], hex(launch.block.bytes()));
  EXPECT_TRUE(std::filesystem::is_empty(relative_root.path()));
}

// The program gets the keyboard's signals as the launcher found them, and the launcher has
// them back afterwards.
TEST(RunProgram, TheProgramGetsTheSignalsAsTheLauncherFoundThem) {
  for (auto [found, expected] : {std::pair{SIG_DFL, "default"}, std::pair{SIG_IGN, "ignored"}}) {
    struct sigaction action {
    }, previous{};
    action.sa_handler = found;
    ::sigaction(SIGINT, &action, &previous);
    sigset_t mask_before, mask_after;
    ::sigprocmask(SIG_SETMASK, nullptr, &mask_before);

    FakeRun run;
    EXPECT_EQ(run.run(run.request(0)).status, 0);
    std::map<std::string, std::string> report = run.report();
    EXPECT_EQ(report["sigint"], expected);
    EXPECT_EQ(report["held"], "none");

    struct sigaction after {};
    ::sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, found);
    ::sigprocmask(SIG_SETMASK, nullptr, &mask_after);
    EXPECT_EQ(sigismember(&mask_after, SIGTERM), sigismember(&mask_before, SIGTERM));
    EXPECT_EQ(sigismember(&mask_after, SIGHUP), sigismember(&mask_before, SIGHUP));
    ::sigaction(SIGINT, &previous, nullptr);
  }
}

TEST(RunProgram, AStopRequestWhileTheProgramRunsWaitsForItsEnd) {
  FakeRun run;
  RunResult result = run.run(run.request(8));  // the program sends SIGTERM to its launcher
  EXPECT_EQ(result.status, 8);
  EXPECT_EQ(result.stop_signal, SIGTERM);
  EXPECT_TRUE(run.temporary_empty());
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGTERM)) << "taken, not left to strike later";
  EXPECT_EQ(run.run(run.request(0)).stop_signal, 0);
}

TEST(RunProgram, AProgramThatCannotStartLeavesNothingBehind) {
  FakeRun run;
  TemporaryRoot root(run.temporary.path());
  RunResult result = run_program(run.job_folder.path() / "tarvelo", run.request(0));
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.problem,
            (run.job_folder.path() / "tarvelo").string() + ": No such file or directory");
  EXPECT_TRUE(run.temporary_empty());
}

TEST(RunProgram, NoTemporaryFolderMeansNoStart) {
  FakeRun run;
  TemporaryRoot root(run.temporary.path() / "missing");
  RunResult result = run_program(kFakeProgram, run.request(0));
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.problem.substr(0, 23), "cannot make a folder in");
  EXPECT_TRUE(run.report().empty());
}

// A launcher killed while its program ran leaves the block's folder; the next launcher
// removes it once it has aged, and keeps the folder of a launcher that is still running.
TEST(RunProgram, TheFolderOfAKilledLauncherIsRemovedByTheNextOne) {
  FakeRun run;
  TemporaryRoot root(run.temporary.path());
  auto killed_launcher = [&] {
    pid_t child = ::fork();
    if (child == 0) {
      std::string problem;
      auto kept = BlockFile::write(run.request(0).block, problem);
      ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
  };
  killed_launcher();
  ASSERT_FALSE(run.temporary_empty());
  std::string problem;
  auto running = BlockFile::write(run.request(0).block, problem);  // a launcher still at work
  ASSERT_TRUE(running);
  for (const auto& entry : std::filesystem::directory_iterator(run.temporary.path())) {
    auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
    std::filesystem::last_write_time(entry.path(), old);
  }
  EXPECT_EQ(run.run(run.request(0)).status, 0);
  std::vector<std::filesystem::path> left;
  for (const auto& entry : std::filesystem::directory_iterator(run.temporary.path())) {
    left.push_back(entry.path());
  }
  EXPECT_EQ(left, std::vector<std::filesystem::path>{running->path().parent_path()});
}

}  // namespace
}  // namespace launcher
