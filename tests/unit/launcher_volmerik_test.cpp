#include "launcher/volmerik.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/stop_request.h"
#include "platform/terminal/terminal.h"
#include "tests/launcher_support/launcher_fakes.h"
#include "tests/support/current_folder.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

const std::filesystem::path kFakeProgram = LAUNCHER_FAKE_PROGRAM;
const std::string kUsage =
    "usage: volmerik [--start tarvelo|briskan|quendol] JOB [DIGIT]   (DIGIT 0 to 9, default 0)\n"
    "       volmerik --check JOB\n"
    "       volmerik --export JOB [FOLDER]\n"
    "       volmerik --import JOB [FOLDER]\n"
    "       volmerik --reorder JOB [--seconds S] [--write]\n"
    "       volmerik --analyze JOB [--case N] [--csv FOLDER]\n"
    "       volmerik --help\n"
    "       volmerik --version\n";

struct Launcher {
  test_support::TempFolder folder;
  platform::scripted::ScriptedPc machine{folder.path()};
  launcher_test::FakePrograms programs;
  std::ostringstream output;
  std::ostringstream errors;
  std::string job = (folder.path() / "BRIDGE.JOB").string();

  int run(const std::vector<std::string>& arguments) {
    return volmerik(arguments, programs, programs.console_opener(machine), output, errors);
  }
};

TEST(Volmerik, BadUsageShowsTheUsageLine) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {""},
      {"--start"},
      {"--start", "tarvelo"},
      {"--start", "nosuch", "BRIDGE.JOB"},
      {"--start", "tarvelo", "BRIDGE.JOB", "1", "2"},
      {"BRIDGE.JOB", "12"},
      {"BRIDGE.JOB", "x"},
      {"BRIDGE.JOB", ""},
      {"BRIDGE.JOB", "1", "extra"},
      {"--help", "BRIDGE.JOB"},
      {"--version", "BRIDGE.JOB"},
      {"BRIDGE.JOB", "--version"},
      {"--check"},
      {"--check", "BRIDGE.JOB", "1"},
      {"--check", "-x"},
      {"--export"},
      {"--export", "-x"},
      {"--export", "BRIDGE.JOB", ""},
      {"--import", "BRIDGE.JOB", "csv", "extra"},
      {"--reorder"},
      {"--reorder", "-x"},
      {"--reorder", "BRIDGE.JOB", "1"},
      {"--reorder", "BRIDGE.JOB", "--seconds"},
      {"--reorder", "BRIDGE.JOB", "--seconds", "x"},
      {"--reorder", "BRIDGE.JOB", "--seconds", "-1"},
      {"--reorder", "BRIDGE.JOB", "--seconds", "3601"},
      {"--reorder", "BRIDGE.JOB", "--seconds", "nan"},
      {"--reorder", "BRIDGE.JOB", "--seconds", "1", "--seconds", "1"},
      {"--reorder", "BRIDGE.JOB", "--write", "--write"},
      {"--reorder", "BRIDGE.JOB", "--wrote"},
      {"--analyze"},
      {"--analyse", "-x"},
      {"--analyze", "BRIDGE.JOB", "1"},
      {"--analyze", "BRIDGE.JOB", "--case"},
      {"--analyze", "BRIDGE.JOB", "--case", "0"},
      {"--analyze", "BRIDGE.JOB", "--case", "9"},
      {"--analyze", "BRIDGE.JOB", "--case", "12"},
      {"--analyze", "BRIDGE.JOB", "--case", "1", "--case", "2"},
      {"--analyze", "BRIDGE.JOB", "--csv"},
      {"--analyze", "BRIDGE.JOB", "--csv", ""},
      {"--analyze", "BRIDGE.JOB", "--csv", "a", "--csv", "b"},
      {"-s", "BRIDGE.JOB"},
      {"-dash.JOB"},
      {"--"},
      {"--", ""},
      {"--start", "tarvelo", "-dash.JOB"},
      {"--check", "--"},
      {"--check", "--", "-dash.JOB", "1"},
      {"--export", "--", "BRIDGE.JOB", ""},
      // After "--" an option is an operand too: one more than the form takes.
      {"--reorder", "--", "BRIDGE.JOB", "--write"},
      {"--reorder", "--write", "BRIDGE.JOB", "-dash.JOB"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    Launcher launcher;
    EXPECT_EQ(launcher.run(arguments), 2) << ::testing::PrintToString(arguments);
    EXPECT_EQ(launcher.errors.str(), kUsage);
    EXPECT_TRUE(launcher.programs.starts.empty());
    EXPECT_EQ(launcher.programs.consoles_opened, 0);
  }
}

TEST(Volmerik, HelpAndVersionGoToOutputAndStartNothing) {
  struct Case {
    std::string argument;
    std::string output_pattern;
  };
  const std::vector<Case> cases = {
      {"--help", "usage: volmerik .*  --version +the suite's version\n.*\n"},
      {"--version", "volmerik \\(frame-suite\\) [0-9]+\\.[0-9]+\\.[0-9]+\n"},
  };
  for (const Case& each : cases) {
    Launcher launcher;
    EXPECT_EQ(launcher.run({each.argument}), 0);
    EXPECT_THAT(launcher.output.str(), ::testing::MatchesRegex(each.output_pattern));
    EXPECT_EQ(launcher.errors.str(), "");
    EXPECT_TRUE(launcher.programs.starts.empty());
    EXPECT_EQ(launcher.programs.consoles_opened, 0);

    // Output that cannot be written is a failure, not a silent success.
    Launcher full;
    full.output.setstate(std::ios::badbit);
    EXPECT_EQ(full.run({each.argument}), 1) << each.argument;
    EXPECT_EQ(full.errors.str(), "volmerik: cannot write to standard output\n");
  }
}

TEST(Volmerik, StartRunsOneProgramAndPassesItsStatusOn) {
  test_support::TempFolder bin;
  std::filesystem::create_symlink(kFakeProgram, bin.path() / "briskan");
  InstalledPrograms installed(bin.path());
  test_support::TempFolder jobs;
  std::string job = (jobs.path() / "BRIDGE.JOB").string();
  std::ostringstream output, errors;

  for (std::string name : {"briskan", "BRISKAN", "BrisKan"}) {
    EXPECT_EQ(volmerik({"--start", name, job, "6"}, installed, nullptr, output, errors), 6);
  }
  EXPECT_EQ(volmerik({"--start", "briskan", job}, installed, nullptr, output, errors), 0);
  EXPECT_EQ(errors.str(), "");
  std::map<std::string, std::string> report = launcher_test::fake_program_report(jobs.path());
  EXPECT_EQ(report["argv0"], (bin.path() / "briskan").string());
  EXPECT_EQ(report["cwd"], std::filesystem::canonical(jobs.path()).string());

  EXPECT_EQ(volmerik({"--start", "tarvelo", job}, installed, nullptr, output, errors), 127);
  EXPECT_EQ(errors.str(), "volmerik: TARVELO is not available: it has not been built\n");
}

TEST(Volmerik, StartRefusesAJobItCannotHandOver) {
  Launcher launcher;
  std::string job = (launcher.folder.path() / std::string(81, 'n')).string();
  EXPECT_EQ(launcher.run({"--start", "quendol", job, "1"}), 2);
  EXPECT_EQ(launcher.errors.str(), "volmerik: the job file's name is longer than 80 bytes: " +
                                       std::string(81, 'n') + "\n");
  EXPECT_TRUE(launcher.programs.starts.empty());
}

TEST(Volmerik, StartTellsWhyAProgramCouldNotStart) {
  Launcher launcher;
  launcher.programs.result = RunResult{false, 0, "quendol: Exec format error"};
  EXPECT_EQ(launcher.run({"--start", "quendol", launcher.job}), 127);
  EXPECT_EQ(launcher.errors.str(),
            "volmerik: QUENDOL could not be started: quendol: Exec format error\n");
}

TEST(Volmerik, StartEndsAsAskedOnceTheProgramHasEnded) {
  Launcher launcher;
  launcher.programs.result = RunResult{true, 0, "", SIGTERM};
  EXPECT_EQ(launcher.run({"--start", "tarvelo", launcher.job}), 128 + SIGTERM);
  EXPECT_EQ(launcher.programs.starts.size(), 1u);
}

TEST(Volmerik, TheMenuRunsUntilZero) {
  Launcher launcher;
  launcher.machine.type("30");
  EXPECT_EQ(launcher.run({launcher.job, "7"}), 0);
  ASSERT_EQ(launcher.programs.starts.size(), 1u);
  EXPECT_EQ(launcher.programs.starts[0].program, SuiteProgram::quendol);
  EXPECT_EQ(launcher.programs.starts[0].request.block.option_digit(), 7);
  EXPECT_EQ(launcher.errors.str(), "");
}

// "--" ends the options: a job whose name begins with a dash is a job like any other.
TEST(Volmerik, ADoubleDashEndsTheOptions) {
  test_support::TempFolder jobs;
  test_support::CurrentFolder in_jobs(jobs.path());
  struct Case {
    std::vector<std::string> arguments;
    std::optional<SuiteProgram> started;  // none: no program starts
    int option_digit = 0;
  };
  const Case cases[] = {
      {{"--", "-dash.JOB"}, SuiteProgram::quendol},
      {{"--", "-dash.JOB", "7"}, SuiteProgram::quendol, 7},
      {{"-dash.JOB", "--", "7"}, std::nullopt},  // an option before "--" is still one
      {{"--start", "briskan", "--", "-dash.JOB", "4"}, SuiteProgram::briskan, 4},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::PrintToString(each.arguments));
    Launcher launcher;
    launcher.machine.type("30");
    int status = launcher.run(each.arguments);
    if (!each.started) {
      EXPECT_EQ(status, 2);
      EXPECT_TRUE(launcher.programs.starts.empty());
      continue;
    }
    EXPECT_EQ(status, 0);
    ASSERT_EQ(launcher.programs.starts.size(), 1u);
    const launcher_test::FakePrograms::Start& start = launcher.programs.starts[0];
    EXPECT_EQ(start.program, *each.started);
    EXPECT_EQ(start.request.folder, ".");
    EXPECT_EQ(start.request.block.base_name(), "-dash.");
    EXPECT_EQ(start.request.block.option_digit(), each.option_digit);
    EXPECT_EQ(launcher.errors.str(), "");
  }

  // The commands that need no terminal take the job too; its files are missing, and they say so
  // by their names.
  Launcher check;
  EXPECT_EQ(check.run({"--check", "--", "-dash.JOB"}), 2);
  EXPECT_EQ(check.output.str(),
            "-dash.MSH: the file is missing\n-dash.LDS: the file is missing\n"
            "-dash.PRP: the file is missing\n");
  Launcher reorder;
  EXPECT_EQ(reorder.run({"--reorder", "--seconds", "0", "--", "-dash.JOB"}), 2);
  EXPECT_THAT(reorder.errors.str(), ::testing::HasSubstr("-dash.MSH"));
  Launcher exported;
  EXPECT_EQ(exported.run({"--export", "--", "-dash.JOB", "-sheets"}), 2);
  EXPECT_EQ(exported.errors.str(),
            "volmerik: the folder for the CSV files does not exist: -sheets\n");
}

// The terminal as it was found again is the terminal test's (killed_program_test.cpp): here, the
// console that holds it is closed before the menu ends.
TEST(Volmerik, AStopSignalEndsTheMenuWithItsStatusAndItsConsoleClosed) {
  Launcher launcher;
  launcher.machine.then([] { throw platform::Interrupted{SIGTERM}; });
  EXPECT_EQ(launcher.run({launcher.job}), 128 + SIGTERM);
  EXPECT_EQ(launcher.programs.open_consoles, 0);
}

TEST(Volmerik, AConsoleThatCannotOpenIsReported) {
  Launcher launcher;
  std::ostringstream output, errors;
  OpenConsole no_terminal = []() -> std::unique_ptr<Console> {
    throw std::runtime_error("not a terminal");
  };
  EXPECT_EQ(volmerik({launcher.job}, launcher.programs, no_terminal, output, errors), 1);
  EXPECT_EQ(errors.str(), "volmerik: not a terminal\n");
}

}  // namespace
}  // namespace launcher
