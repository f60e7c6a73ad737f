// Whole flows through the real binaries in a terminal emulator: the suite menu, QUENDOL,
// BRISKAN and TARVELO as a user drives them, and the files they leave.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/disk_files.h"
#include "tests/support/temp_folder.h"
#include "tests/terminal/pty_terminal.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;

const std::string kF1 = "\033OP";
const std::string kF2 = "\033OQ";
const std::string kDown = "\033[B";
const std::string kTab = "\t";

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// The sample job in a folder of the test's own.
class SuiteFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"PORTAL.JOB", "PORTAL.PRP", "PORTAL.MSH", "PORTAL.LDS"}) {
      fs::copy_file(fs::path(SUITE_EXAMPLES) / name, folder.path() / name);
    }
  }

  std::unique_ptr<PtyTerminal> start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), suite_binary("volmerik").string());
    // Launch blocks in a folder of the test's own, apart from those of other launchers.
    fs::create_directories(folder.path() / "tmp");
    return std::make_unique<PtyTerminal>(
        Launch{arguments, {}, folder.path(), {"TMPDIR=" + (folder.path() / "tmp").string()}});
  }

  std::string job() const { return (folder.path() / "PORTAL.JOB").string(); }
  std::string file(const char* name) const {
    return test_support::file_bytes(folder.path() / name);
  }

  // Waits for a text on a row and says what the screen held when it did not come.
  void expect_row(PtyTerminal& terminal, int row, std::string_view text) {
    EXPECT_TRUE(terminal.wait_for_text(row, text)) << "row " << row << " lacks " << text << "\n"
                                                   << terminal.screen_text();
  }

  test_support::TempFolder folder;
};

// The menu runs in a child of the launcher that keeps the terminal: a new size reaches it,
// and F12 saves its screen beside the job.
TEST_F(SuiteFlow, TheSuiteMenuAnswersANewSizeAndF12) {
  auto terminal = start({job()});
  expect_row(*terminal, 3, "VOLMERIK Main Menu");
  terminal->resize({24, 80});
  EXPECT_TRUE(terminal->wait_for([&] {
    return terminal->screen_text().find("needs 80×25, now 80×24") != std::string::npos;
  })) << terminal->screen_text();
  terminal->resize({25, 80});
  expect_row(*terminal, 3, "VOLMERIK Main Menu");
  terminal->send("\033[24~");
  expect_row(*terminal, 25, "Screen saved in " + (folder.path() / "PORTAL-screen-1.txt").string());
  EXPECT_NE(file("PORTAL-screen-1.txt").find("VOLMERIK Main Menu"), std::string::npos);
  terminal->send("0");
  auto exit = terminal->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
}

TEST_F(SuiteFlow, QuendolFromTheSuiteMenuEditsChecksReportsFilesAndReturns) {
  std::string before = file("PORTAL.PRP");
  auto suite = start({job()});
  expect_row(*suite, 14, "3) QUENDOL");
  suite->send("3");
  expect_row(*suite, 2, "QUENDOL  Main Menu");
  expect_row(*suite, 23, "Option Number?");

  suite->send("1");
  expect_row(*suite, 12, "HEB200");
  // The editing screen as the user sees it: CP437 rules and legend, reverse bars.
  expect_row(*suite, 24, "[F2] \u2500 EndEdit [F4] \u2500 Help    [F6] - DelLine [PgDn]");
  EXPECT_EQ(suite->row(6), repeated("\u2580", 80));
  EXPECT_EQ(suite->row(11), repeated("\u2550", 80));
  EXPECT_EQ(suite->row(18), repeated("\u2584", 80));
  EXPECT_TRUE(suite->contains(22, "[F1] \u2500 ExitDOS [F3] \u2500 DupLine"));
  EXPECT_TRUE(suite->reverse(12, 1));
  EXPECT_TRUE(suite->reverse(12, 79));
  EXPECT_FALSE(suite->reverse(12, 10));
  EXPECT_TRUE(suite->contains(13, "IPE300"));
  suite->send(kDown);
  expect_row(*suite, 12, "IPE300");
  expect_row(*suite, 11, "HEB200");
  suite->send(kF2);
  expect_row(*suite, 2, "QUENDOL  Main Menu");

  suite->send("4");
  expect_row(*suite, 7, "Print to:");
  suite->send("s");
  expect_row(*suite, 25, " Press ENTER key to return...");
  EXPECT_TRUE(suite->contains(5, "HEB200   "));
  EXPECT_TRUE(suite->contains(8, "ROD20"));
  suite->send("\r");
  expect_row(*suite, 2, "QUENDOL  Main Menu");

  suite->send("4d");
  expect_row(*suite, 2, "QUENDOL  Main Menu");
  suite->send("9");
  expect_row(*suite, 2, "QUENDOL  Main Menu");
  suite->send("0");
  expect_row(*suite, 10, "QUENDOL has finished.");
  suite->send("y");
  expect_row(*suite, 14, "3) QUENDOL");
  suite->send("0");
  auto exit = suite->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_FALSE(suite->alternate_screen());
  EXPECT_EQ(file("PORTAL.PRP"), before);
  EXPECT_EQ(file("PORTAL.CAT").substr(0, 30), "----------------------------\r\n");
}

TEST_F(SuiteFlow, TarveloEditsANodeChecksFilesAndFinishes) {
  auto suite = start({job()});
  expect_row(*suite, 10, "1) TARVELO");
  suite->send("1");
  expect_row(*suite, 2, "TARVELO  Main Menu");
  suite->send("1");
  expect_row(*suite, 12, "        1        12        0        6  1 1 1   1 1 1");
  // Node 2 gets y = 5.5: down a line, over the number and x, type the new y.
  suite->send(kDown + kTab + kTab + "5.5" + kF2);
  expect_row(*suite, 2, "TARVELO  Main Menu");
  suite->send("9");
  expect_row(*suite, 2, "TARVELO  Main Menu");
  suite->send("0");
  expect_row(*suite, 10, "TARVELO has finished.");
  suite->send("Y");
  expect_row(*suite, 10, "1) TARVELO");
  suite->send("0");
  auto exit = suite->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_NE(file("PORTAL.MSH").find("\r\n  2        0      5.5        0 1 1 1 1 1 1\r\n"),
            std::string::npos);
}

TEST_F(SuiteFlow, BriskanEditsTheWindCaseTogglesItsWeightReportsFilesAndReturns) {
  auto suite = start({job()});
  expect_row(*suite, 12, "2) BRISKAN");
  EXPECT_FALSE(suite->contains(12, "not available"));
  suite->send("2");
  expect_row(*suite, 2, "BRISKAN  Main Menu - Load Case # 1  Members' weight INCLUDED");
  suite->send("m");
  expect_row(*suite, 15, "Modify Load Case #( 1 - 2 )");
  suite->send("2");
  expect_row(*suite, 2, "Load Case # 2  Members' weight IGNORED");
  suite->send("1");
  expect_row(*suite, 1, "Load Case #2");
  expect_row(*suite, 12, "    4             8           0");
  // Node 5 gets a force in y as well: down a line, over the node and x, type it.
  suite->send(kDown + kTab + kTab + "-1.5" + kF2);
  expect_row(*suite, 2, "BRISKAN  Main Menu - Load Case # 2");
  suite->send("w");
  expect_row(*suite, 2, "Load Case # 2  Members' weight INCLUDED");
  suite->send("8s");
  expect_row(*suite, 25, " Press ENTER key to continue...");
  expect_row(*suite, 1, "    Load Case # 2");
  suite->send("\r");
  expect_row(*suite, 1, "    Load Case # 2  Members' weight INCLUDED");
  expect_row(*suite, 11, "  5   4         -.5         -.5        ZA");
  suite->send("\r");
  expect_row(*suite, 2, "BRISKAN  Main Menu - Load Case # 2");
  suite->send("a");
  expect_row(*suite, 2, "BRISKAN  Main Menu - Load Case # 3  Members' weight IGNORED");
  suite->send("9");
  expect_row(*suite, 2, "BRISKAN  Main Menu - Load Case # 1");
  suite->send("0");
  expect_row(*suite, 10, "BRISKAN has finished.");
  suite->send("y");
  expect_row(*suite, 12, "2) BRISKAN");
  suite->send("0");
  auto exit = suite->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_FALSE(suite->alternate_screen());
  std::string loads = file("PORTAL.LDS");
  EXPECT_EQ(loads.substr(0, 5), " 2 \r\n");
  EXPECT_NE(loads.find("\r\n 2  5  1 \r\n  4           8"), std::string::npos);
  EXPECT_NE(loads.find("\r\n  5           4        -1.5           0"), std::string::npos);
}

TEST_F(SuiteFlow, MinimizingTheBandwidthResequencesTheSampleJobsNodes) {
  auto tarvelo = start({"--start", "tarvelo", job()});
  expect_row(*tarvelo, 2, "TARVELO  Main Menu");
  tarvelo->send("m");
  expect_row(*tarvelo, 8, " Original node bandwidth =    9");
  expect_row(*tarvelo, 10, "   Target node bandwidth = ");
  tarvelo->send("0\r");
  expect_row(*tarvelo, 14, "Another Pass? Y/N ");
  EXPECT_TRUE(tarvelo->contains(12, "   Current =    3   Minimum =    3"));
  tarvelo->send("n");
  expect_row(*tarvelo, 16, "Resequence Nodes? Y/N ");
  tarvelo->send("Y");
  expect_row(*tarvelo, 2, "TARVELO  Main Menu");
  tarvelo->send("0Y");
  auto exit = tarvelo->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
  std::string mesh = file("PORTAL.MSH");
  EXPECT_EQ(mesh.substr(0, 12), " 10 \r\n  2   ");
}

TEST_F(SuiteFlow, LeavingWithEscOneAsksFirstAndEndsWithoutSaving) {
  std::string before = file("PORTAL.PRP");
  auto quendol = start({"--start", "quendol", job()});
  expect_row(*quendol, 2, "QUENDOL  Main Menu");
  quendol->send("1");
  expect_row(*quendol, 12, "HEB200");
  quendol->send("XYZ\0331");
  expect_row(*quendol, 25, "Leave without saving? Y/N");
  quendol->send("y");
  auto exit = quendol->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_EQ(file("PORTAL.PRP"), before);
}

TEST_F(SuiteFlow, ANewJobShowsTheNewFileMessageAndTheQuestion) {
  auto quendol = start({"--start", "quendol", (folder.path() / "NEW.JOB").string()});
  expect_row(*quendol, 25, "NEW.PRP is a NEW file!");
  expect_row(*quendol, 25, " Do you want to continue? Y/N ");
  quendol->send("n");
  auto exit = quendol->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_FALSE(fs::exists(folder.path() / "NEW.PRP"));
}

TEST_F(SuiteFlow, AJobNameInUtf8ShowsAsTheTerminalsText) {
  auto suite = start({(folder.path() / "Br\u00FCcke \u00E9t\u00E9.JOB").string()});
  expect_row(*suite, 6, "/Br\u00FCcke \u00E9t\u00E9.JOB");
  suite->send("0");
  auto exit = suite->wait_exit();
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
}

// The picture after each move is the editor's, however the front end sent it; the bytes it
// took are a figure for people, not a check.
TEST_F(SuiteFlow, EditorMovesShowTheRightLinesAndWhatEachMoveCosts) {
  auto tarvelo = start({"--start", "tarvelo", job()});
  expect_row(*tarvelo, 2, "TARVELO  Main Menu");
  tarvelo->send("1");
  expect_row(*tarvelo, 12, "        1        12        0        6  1 1 1   1 1 1");
  struct Move {
    const char* name;
    std::string bytes;
    const char* field_row;  // what row 12 shows after the move
    const char* row_above;
  };
  const Move moves[] = {
      {"Down", kDown, "  2         0        0        0  1 1 1   1 1 1",
       "  1        12        0        6  1 1 1   1 1 1"},
      {"Down", kDown, "  3         0        0        6  1 1 1   1 1 1",
       "  2         0        0        0  1 1 1   1 1 1"},
      {"Up", "\033[A", "  2         0        0        0  1 1 1   1 1 1",
       "  1        12        0        6  1 1 1   1 1 1"},
      {"PgDn", "\033[6~", " 10        12        5        0  0 0 0   0 0 0",
       "  9        12        0        0  1 1 1   1 1 1"},
      {"a digit", "7", "      7          12        5        0  0 0 0   0 0 0",
       "  9        12        0        0  1 1 1   1 1 1"},
  };
  std::string figures;
  for (const Move& move : moves) {
    tarvelo->take_output_for(100ms);
    std::size_t before = tarvelo->bytes_received();
    tarvelo->send(move.bytes);
    expect_row(*tarvelo, 12, move.field_row);
    expect_row(*tarvelo, 11, move.row_above);
    EXPECT_TRUE(tarvelo->reverse(12, 7)) << move.name;
    EXPECT_FALSE(tarvelo->reverse(11, 7)) << move.name;
    tarvelo->take_output_for(100ms);
    figures.append(" ").append(move.name).append(" ");
    figures += std::to_string(tarvelo->bytes_received() - before);
  }
  RecordProperty("editor_move_bytes", figures);
  std::printf("editor moves sent bytes:%s\n", figures.c_str());
  tarvelo->send(kF1 + "y");
  auto exit = tarvelo->wait_exit();
  ASSERT_TRUE(exit);
}

// Keys typed while a program starts, TARVELO asking the terminal what it can show among
// them, reach the program: option digit 4 lets "0" end it at once.
TEST_F(SuiteFlow, KeysTypedWhileAProgramStartsAreKept) {
  for (const char* program : {"tarvelo", "briskan", "quendol"}) {
    auto run = start({"--start", program, job(), "4"});
    run->send("0");
    auto exit = run->wait_exit();
    ASSERT_TRUE(exit) << program << "\n" << run->screen_text();
    EXPECT_EQ(exit->code, 0) << program;
  }
}

// A pipe that nobody writes to, a device or a folder is refused at once, as any other file
// that is no launch block.
TEST(ProgramStart, NoLaunchBlockEndsSilentlyAndAWrongOneWithAMessageAndStatusTwo) {
  struct Case {
    std::string tail;
    int status;
    std::string message;
  };
  test_support::TempFolder folder;
  std::string pipe = (folder.path() / "block").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const Case cases[] = {
      {"", 0, ""},
      {"   ", 0, ""},
      {"/no/such/block", 2, "not a launch block: /no/such/block"},
      {SUITE_EXAMPLES "/PORTAL.PRP", 2, "a launch block is 320 bytes"},
      {"--version", 0, "{program} (frame-suite) " SUITE_VERSION},
      {"--versions", 2, "not a launch block: --versions"},
      {pipe, 2, "not a launch block: " + pipe + ": not a regular file"},
      {"/dev/null", 2, "not a launch block: /dev/null: not a regular file"},
      {SUITE_EXAMPLES, 2, "not a regular file"},
  };
  for (const Case& c : cases) {
    for (const char* program : {"quendol", "tarvelo", "briskan"}) {
      std::vector<std::string> arguments = {suite_binary(program).string()};
      if (!c.tail.empty()) arguments.push_back(c.tail);
      PtyTerminal terminal(Launch{arguments, {}, {}, {}});
      auto exit = terminal.wait_exit();
      ASSERT_TRUE(exit) << program << " " << c.tail;
      EXPECT_EQ(exit->code, c.status) << program << " " << c.tail;
      EXPECT_FALSE(terminal.alternate_screen());
      if (c.message.empty()) {
        EXPECT_EQ(terminal.bytes_received(), 0u) << program << " " << c.tail;
      } else {
        // One line, however the terminal's width folds it.
        std::string shown = terminal.row(1) + terminal.row(2);
        std::string message = c.message;
        if (message.starts_with("{program}")) message.replace(0, 9, program);
        EXPECT_NE(shown.find(message), std::string::npos) << terminal.screen_text();
        EXPECT_EQ(terminal.row(3).find_first_not_of(' '), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace terminal_test
