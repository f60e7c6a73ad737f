// The job check from the suite menu, through the real volmerik in tmux: the list on the
// report frame's screen, then the same list written beside the job.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/disk_files.h"
#include "tests/support/temp_folder.h"
#include "tests/terminal/pty_terminal.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;

// A tmux server of the test's own, on a socket in the test's folder, holding one 80 x 25
// window; the server goes with the object.
class Tmux {
 public:
  // Reading /dev/null as the configuration keeps the user's own tmux settings out. The session
  // starts detached and lasts as long as its command, which is what running() relies on.
  Tmux(const fs::path& folder, const std::string& command) : socket_(folder / "tmux.socket") {
    run("-f /dev/null new-session -d -x 80 -y 25 -c '" + folder.string() + "' \"" + command + "\"");
  }
  // The server may have ended with its program already, so its complaint is thrown away.
  ~Tmux() { run("kill-server 2>/dev/null"); }

  // Keys are separate words to tmux: "4 d" presses 4 and then d, with no blank between, and
  // "Enter" is the name of a key.
  void send(const std::string& keys) { run("send-keys " + keys); }
  // Prints the window as lines without their trailing blanks, so expected texts can run over a
  // line end with a plain newline.
  std::string screen() { return run("capture-pane -p"); }
  // run() gives back output and no exit status, so success is turned into a word to read.
  bool running() { return run("has-session 2>/dev/null && echo yes") == "yes\n"; }

  // Polls the window until the text shows; the screen as it was when it does not.
  bool wait_for(const std::string& text) {
    auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // The end of the program is seen by its session going away, as the window holds nothing else.
  bool wait_for_end() {
    auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
      if (!running()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  // Runs one tmux command through the shell and returns its standard output. The -S socket makes
  // each call reach this test's server and no other.
  std::string run(const std::string& arguments) {
    std::string command = "tmux -S '" + socket_.string() + "' " + arguments;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    // A command that could not be started looks like one that printed nothing.
    if (pipe == nullptr) return output;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
    ::pclose(pipe);
    return output;
  }

  fs::path socket_;
};

TEST(JobCheckInTmux, TheSuiteMenusCheckShowsTheListAndWritesItBesideTheJob) {
  test_support::TempFolder folder;
  // The check works on copies, so the report it writes beside the job lands in the test's folder
  // and not among the examples.
  for (const char* name : {"SHED.JOB", "SHED.MSH", "SHED.LDS", "SHED.PRP"}) {
    fs::copy_file(fs::path(SUITE_EXAMPLES) / name, folder.path() / name);
  }
  // Kept to show at the end that the check left the mesh file as it was.
  std::string mesh = test_support::file_bytes(folder.path() / "SHED.MSH");
  Tmux tmux(folder.path(), suite_binary("volmerik").string() + " SHED.JOB");
  // Each key is sent only after the screen that takes it has shown, or it could reach the program
  // too early.
  ASSERT_TRUE(tmux.wait_for("4) CHECK    - the job's three files together")) << tmux.screen();

  tmux.send("4");
  ASSERT_TRUE(tmux.wait_for("Print to:")) << tmux.screen();
  tmux.send("s");
  ASSERT_TRUE(tmux.wait_for(" Press ENTER key to return...")) << tmux.screen();
  std::string shown = tmux.screen();
  EXPECT_NE(shown.find("Job check of SHED.JOB: 7 faults and 1 note\n\n"
                       "SHED.MSH:7: node 6: Node Number ALREADY in file!"),
            std::string::npos)
      << shown;
  // The message is wrapped for the screen: its first line has 79 characters, and " has" would
  // bring it to 83, past the 80 columns. The rest follows with an indent of four.
  EXPECT_NE(shown.find("SHED.LDS:6: load case 1, member load 2: member 4-3 is not in the mesh; "
                       "the mesh\n    has it the other way round, 3-4"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("SHED.PRP:4: note: property record 3: type SPARE is used by no member"),
            std::string::npos)
      << shown;

  tmux.send("Enter");
  ASSERT_TRUE(tmux.wait_for("VOLMERIK Main Menu")) << tmux.screen();
  // The same check again, this time answering the print question with d, which leads to the file
  // read below.
  tmux.send("4 d");
  ASSERT_TRUE(tmux.wait_for("VOLMERIK Main Menu")) << tmux.screen();
  tmux.send("0");
  EXPECT_TRUE(tmux.wait_for_end());

  std::string report = test_support::file_bytes(folder.path() / "SHED.CHK");
  // The heading is 98 bytes: two rules of 28 dashes and a title of 36 characters, each with its CR
  // LF, so 30 + 38 + 30.
  EXPECT_EQ(report.substr(0, 98),
            "----------------------------\r\nJOB check of the files of:  SHED.JOB\r\n"
            "----------------------------\r\n");
  // The CR LF in front ties the message to the start of a line. Members 5 and 6 lack the same type
  // and share one message.
  EXPECT_NE(report.find("\r\nSHED.MSH:13: member 5: type TIE has no property record (members 5 "
                        "and 6)"),
            std::string::npos)
      << report;
  EXPECT_EQ(test_support::file_bytes(folder.path() / "SHED.MSH"), mesh);
}

}  // namespace
}  // namespace terminal_test
