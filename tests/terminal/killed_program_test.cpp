// A program killed under the launcher: the terminal is left as it was before the program
// started, the screen reset, and the launcher says how the program ended. The suite menu
// asked to stop, or killed on its own screen under the launcher that keeps it, leaves the
// terminal as it found it too.
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/terminal/pty_terminal.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;

// The program a launcher runs, found among its children; under the launcher of the suite menu
// that is the menu, whose own child is the program it runs.
pid_t program_under(pid_t launcher) {
  std::ifstream children("/proc/" + std::to_string(launcher) + "/task/" + std::to_string(launcher) +
                         "/children");
  pid_t child = -1;
  children >> child;
  return child;
}

struct Modes {
  tcflag_t input, output, local;
  bool operator==(const Modes&) const = default;
};

Modes modes_of(const termios& modes) {
  return Modes{modes.c_iflag, modes.c_oflag, modes.c_lflag};
}
Modes modes_of(const PtyTerminal& terminal) {
  return modes_of(terminal.modes());
}
// The modes before the launcher started: those the terminal was made with.
Modes first_modes_of(const PtyTerminal& terminal) {
  return modes_of(terminal.first_modes());
}

class KilledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(temporary());
    fs::copy_file(fs::path(SUITE_EXAMPLES) / "PORTAL.PRP", folder.path() / "PORTAL.PRP");
  }
  fs::path temporary() const { return folder.path() / "tmp"; }
  std::unique_ptr<PtyTerminal> start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), suite_binary("volmerik").string());
    arguments.push_back((folder.path() / "PORTAL.JOB").string());
    return std::make_unique<PtyTerminal>(
        Launch{arguments, {}, folder.path(), {"TMPDIR=" + temporary().string()}});
  }
  test_support::TempFolder folder;
};

// One program killed, or the suite menu killed on its own screen, which cannot give the
// terminal back itself: the launcher does, and says how it ended.
TEST_F(KilledProgram, OneProgramOrTheMenuKilledLeavesTheTerminalAsItFoundIt) {
  struct Case {
    std::vector<std::string> arguments;
    int row;           // where the killed one's screen shows ...
    const char* text;  // ... this
    const char* notice;
  };
  const Case cases[] = {
      {{"--start", "quendol"}, 2, "QUENDOL", "volmerik: QUENDOL was ended by signal 9 (Killed)"},
      {{}, 3, "VOLMERIK Main Menu", "volmerik: the suite menu was ended by signal 9 (Killed)"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    auto terminal = start(each.arguments);
    Modes before = first_modes_of(*terminal);
    ASSERT_TRUE(terminal->wait_for_text(each.row, each.text)) << terminal->screen_text();
    EXPECT_NE(modes_of(*terminal), before);  // the terminal is raw
    pid_t killed = program_under(terminal->pid());
    ASSERT_GT(killed, 0);
    ::kill(killed, SIGKILL);
    auto exit = terminal->wait_exit();
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->code, 128 + SIGKILL);
    EXPECT_EQ(modes_of(*terminal), before);
    EXPECT_FALSE(terminal->alternate_screen());
    EXPECT_TRUE(terminal->cursor_visible());
    EXPECT_NE(terminal->screen_text().find(each.notice), std::string::npos)
        << terminal->screen_text();
    EXPECT_TRUE(fs::is_empty(temporary()));
  }
}

TEST_F(KilledProgram, AProgramKilledUnderTheSuiteMenuIsToldThereAndTheMenuEndsAsFound) {
  auto terminal = start({});
  Modes before = first_modes_of(*terminal);
  ASSERT_TRUE(terminal->wait_for_text(3, "VOLMERIK Main Menu")) << terminal->screen_text();
  terminal->send("3");
  ASSERT_TRUE(terminal->wait_for_text(2, "QUENDOL")) << terminal->screen_text();
  pid_t program = program_under(program_under(terminal->pid()));
  ASSERT_GT(program, 0);
  ::kill(program, SIGKILL);
  ASSERT_TRUE(terminal->wait_for_text(25, "QUENDOL was ended by signal 9 (Killed)."))
      << terminal->screen_text();
  terminal->send("0");
  auto exit = terminal->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_EQ(modes_of(*terminal), before);
  EXPECT_FALSE(terminal->alternate_screen());
}

TEST_F(KilledProgram, AStopSignalEndsTheSuiteMenuWithTheTerminalAsItFoundIt) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number);
    auto terminal = start({});
    Modes before = first_modes_of(*terminal);
    ASSERT_TRUE(terminal->wait_for_text(3, "VOLMERIK Main Menu")) << terminal->screen_text();
    ASSERT_TRUE(terminal->alternate_screen());
    EXPECT_NE(modes_of(*terminal), before);  // the menu has the terminal raw
    terminal->signal(signal_number);
    auto exit = terminal->wait_exit();
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->code, 128 + signal_number);
    EXPECT_EQ(modes_of(*terminal), before);
    EXPECT_FALSE(terminal->alternate_screen());
    EXPECT_TRUE(terminal->cursor_visible());
  }
}

// The terminal closed while a program runs: both end, and nothing was made, nor is left, in
// the temporary folder.
TEST_F(KilledProgram, AHangupEndsProgramAndLauncherWithNothingLeftBehind) {
  auto terminal = start({});
  ASSERT_TRUE(terminal->wait_for_text(3, "VOLMERIK Main Menu")) << terminal->screen_text();
  terminal->send("3");
  ASSERT_TRUE(terminal->wait_for_text(2, "QUENDOL")) << terminal->screen_text();
  EXPECT_TRUE(fs::is_empty(temporary()));
  terminal->hang_up();
  auto exit = terminal->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 128 + SIGHUP) << terminal->screen_text();
  EXPECT_TRUE(fs::is_empty(temporary()));
}

// The launcher of the suite menu killed, started by a shell that stays on the terminal (so no
// hangup comes from the terminal itself): the menu ends too, as asked to stop, and so does a
// program it runs, and the terminal has the modes it had before the launcher.
TEST_F(KilledProgram, AKilledLauncherTakesItsMenuAndProgramWithItAndTheTerminalIsAsFound) {
  for (bool program_runs : {false, true}) {
    SCOPED_TRACE(program_runs ? "a program runs" : "at the menu");
    PtyTerminal terminal(
        Launch{{"/bin/sh", "-c", "\"$0\" \"$1\"; exec sleep 60", suite_binary("volmerik").string(),
                (folder.path() / "PORTAL.JOB").string()},
               {},
               folder.path(),
               {"TMPDIR=" + temporary().string()}});
    Modes before = first_modes_of(terminal);
    ASSERT_TRUE(terminal.wait_for_text(3, "VOLMERIK Main Menu")) << terminal.screen_text();
    if (program_runs) {
      terminal.send("3");
      ASSERT_TRUE(terminal.wait_for_text(2, "QUENDOL")) << terminal.screen_text();
    }
    pid_t launcher = program_under(terminal.pid());
    pid_t menu = program_under(launcher);
    ASSERT_GT(menu, 0);
    pid_t program = program_runs ? program_under(menu) : -1;
    std::vector<int> ends;
    for (pid_t process : {menu, program}) {
      if (process < 0) continue;
      ends.push_back(static_cast<int>(::syscall(SYS_pidfd_open, process, 0)));
      ASSERT_GE(ends.back(), 0);
    }
    ::kill(launcher, SIGKILL);
    for (int end : ends) {
      EXPECT_TRUE(terminal.wait_end_of(end)) << "still running: " << terminal.screen_text();
      ::close(end);
    }
    EXPECT_EQ(modes_of(terminal), before);
    EXPECT_FALSE(terminal.alternate_screen());
    EXPECT_TRUE(terminal.cursor_visible());
    EXPECT_TRUE(fs::is_empty(temporary()));
  }
}

}  // namespace
}  // namespace terminal_test
