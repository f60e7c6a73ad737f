#include "launcher/suite_menu.h"

#include <sstream>

#include <gtest/gtest.h>
#include <signal.h>

#include "launcher/volmerik.h"
#include "platform/key.h"
#include "tests/launcher_support/launcher_fakes.h"
#include "tests/support/disk_files.h"
#include "tests/support/example_jobs.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

using platform::scripted::row_of;
using Start = launcher_test::FakePrograms::Start;

std::string at(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

// The row of a program not built.
std::string not_available(const std::string& choice) {
  std::string line = at(20, choice);
  line.resize(54, ' ');
  return line + "(not available)";
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

struct MenuRun {
  test_support::TempFolder folder;
  platform::scripted::ScriptedPc machine{folder.path()};
  launcher_test::FakePrograms programs;
  std::string job = (folder.path() / "BRIDGE.JOB").string();

  int run(int option_digit = 0) {
    return SuiteMenu(job, option_digit, programs).run(programs.console_opener(machine));
  }
  // A row as the screen showed it at the program's wait for its nth key.
  std::string row(std::size_t wait, int row_number) const {
    return trimmed(row_of(machine.waits().at(wait).screen, row_number));
  }
};

TEST(SuiteMenu, ShowsTheJobAndTheProgramsThatAreBuilt) {
  MenuRun menu;
  menu.programs.built = {SuiteProgram::tarvelo, SuiteProgram::quendol};
  menu.machine.type("0");
  EXPECT_EQ(menu.run(5), 0);

  ASSERT_EQ(menu.machine.waits().size(), 1u);
  EXPECT_EQ(menu.row(0, 3), at(31, "VOLMERIK Main Menu"));
  EXPECT_EQ(menu.row(0, 4), at(31, std::string(18, '\xCD')));
  EXPECT_EQ(menu.row(0, 6), at(15, "Job:    " + menu.job));
  EXPECT_EQ(menu.row(0, 7), at(15, "Option: 5"));
  EXPECT_EQ(menu.row(0, 10), at(20, "1) TARVELO  - nodes and members"));
  EXPECT_EQ(menu.row(0, 12), not_available("2) BRISKAN  - load cases"));
  EXPECT_EQ(menu.row(0, 14), at(20, "3) QUENDOL  - member properties"));
  EXPECT_EQ(menu.row(0, 16), at(20, "4) CHECK    - the job's three files together"));
  EXPECT_EQ(menu.row(0, 17), at(20, "5) EXPORT   - its record lists to CSV files"));
  EXPECT_EQ(menu.row(0, 18), at(20, "6) IMPORT   - the CSV files back into the job"));
  EXPECT_EQ(menu.row(0, 19), at(20, "7) ANALYZE  - the structure under its loads"));
  EXPECT_EQ(menu.row(0, 21), at(20, "0) Quit"));
  EXPECT_EQ(menu.row(0, 23), at(20, "Press the number of your choice."));
  for (int row : {1, 2, 5, 8, 9, 11, 13, 15, 20, 22, 24, 25}) {
    EXPECT_EQ(menu.row(0, row), "") << "row " << row;
  }
  EXPECT_TRUE(menu.programs.starts.empty());
}

// F12 on the menu's screens saves beside the job, as it does in the programs.
TEST(SuiteMenu, PicturesOfItsScreenGoBesideTheJob) {
  MenuRun menu;
  menu.machine.type("0");
  EXPECT_EQ(menu.run(), 0);
  EXPECT_EQ(menu.machine.pc().display.capture_stem(),
            (menu.folder.path() / "BRIDGE-screen").string());
}

TEST(SuiteMenu, ALongJobPathLosesItsStart) {
  MenuRun menu;
  menu.job = "/" + std::string(100, 'a') + "/BRIDGE.JOB";
  menu.machine.type("0");
  menu.run();
  std::string shown = "..." + menu.job.substr(menu.job.size() - 55);
  EXPECT_EQ(menu.row(0, 6), at(15, "Job:    " + shown));
  EXPECT_EQ(menu.row(0, 6).size(), 80u);
  EXPECT_EQ(menu.row(0, 7), at(15, "Option: 0"));
}

TEST(SuiteMenu, AJobNameInUtf8ShowsAsItsCharactersAndIsCutByThem) {
  MenuRun menu;
  menu.job = "/";
  std::string on_screen = "/";
  for (int i = 0; i < 60; ++i) {
    menu.job += "\u00FC";
    on_screen += '\x81';
  }
  menu.job += "/Br\u00FCcke.JOB";
  on_screen +=
      "/Br\x81"
      "cke.JOB";
  menu.machine.type("0");
  menu.run();
  std::string shown = "..." + on_screen.substr(on_screen.size() - 55);
  EXPECT_EQ(menu.row(0, 6), at(15, "Job:    " + shown));
}

TEST(SuiteMenu, AProgramThatIsNotBuiltCannotBeChosen) {
  MenuRun menu;
  menu.programs.built = {SuiteProgram::tarvelo};
  menu.machine.type("2x0");
  EXPECT_EQ(menu.run(), 0);

  EXPECT_TRUE(menu.programs.starts.empty());
  ASSERT_EQ(menu.machine.waits().size(), 3u);
  EXPECT_EQ(menu.row(1, 25), "BRISKAN is not available: it has not been built.");
  EXPECT_EQ(menu.row(1, 12), not_available("2) BRISKAN  - load cases"));
  EXPECT_EQ(menu.row(2, 25), "") << "the notice goes with the next key";
}

TEST(SuiteMenu, OtherKeysAreIgnored) {
  MenuRun menu;
  menu.machine.type("8a")
      .press(platform::keys::kEnter)
      .press(platform::keys::function(1))
      .press(platform::Key::extended('0'))  // scan code 48 is no "0"
      .type("0");
  EXPECT_EQ(menu.run(), 0);
  EXPECT_TRUE(menu.programs.starts.empty());
  EXPECT_EQ(menu.machine.waits().size(), 6u);
  EXPECT_EQ(menu.programs.consoles_opened, 1);
}

TEST(SuiteMenu, EachChoiceStartsItsProgramWithTheTerminalGivenBack) {
  MenuRun menu;
  menu.machine.type("13").press(platform::Key::character('1')).type("0");
  EXPECT_EQ(menu.run(4), 0);

  const std::vector<Start>& starts = menu.programs.starts;
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0].program, SuiteProgram::tarvelo);
  EXPECT_EQ(starts[1].program, SuiteProgram::quendol);
  EXPECT_EQ(starts[2].program, SuiteProgram::tarvelo);
  for (const Start& start : starts) {
    EXPECT_EQ(start.open_consoles, 0);
    EXPECT_EQ(start.request.folder, menu.folder.path());
    EXPECT_EQ(start.request.block.base_name(), "BRIDGE.");
    EXPECT_EQ(start.request.block.option_text(), " 4");
  }
  // The menu again after each program, on a console of its own.
  EXPECT_EQ(menu.programs.consoles_opened, 4);
  EXPECT_EQ(menu.programs.open_consoles, 0);
  ASSERT_EQ(menu.machine.waits().size(), 4u);
  for (std::size_t wait = 0; wait < 4; ++wait) {
    EXPECT_EQ(menu.row(wait, 3), at(31, "VOLMERIK Main Menu"));
    EXPECT_EQ(menu.row(wait, 25), "");
  }
}

TEST(SuiteMenu, TellsHowAProgramEndedWhenItFailed) {
  struct Case {
    RunResult result;
    std::string notice;
  };
  const Case cases[] = {
      {RunResult{true, 3, ""}, "TARVELO ended with status 3."},
      {RunResult{true, 143, ""}, "TARVELO ended with status 143."},
      {RunResult{false, 0, "tarvelo: Permission denied"},
       "TARVELO could not be started: tarvelo: Permission denied"},
  };
  for (const Case& c : cases) {
    MenuRun menu;
    menu.programs.result = c.result;
    menu.machine.type("1x0");
    EXPECT_EQ(menu.run(), 0);
    EXPECT_EQ(menu.row(1, 25), c.notice);
    EXPECT_EQ(menu.row(1, 3), at(31, "VOLMERIK Main Menu"));
    EXPECT_EQ(menu.row(2, 25), "");
  }
}

TEST(SuiteMenu, AStopRequestWhileAProgramRanEndsTheMenu) {
  MenuRun menu;
  menu.programs.result = RunResult{true, 0, "", SIGHUP};
  menu.machine.type("1");
  EXPECT_EQ(menu.run(), 128 + SIGHUP);
  EXPECT_EQ(menu.programs.starts.size(), 1u);
  EXPECT_EQ(menu.programs.consoles_opened, 1);
}

TEST(SuiteMenu, ARefusedJobIsToldOnTheScreen) {
  MenuRun menu;
  menu.job = (menu.folder.path() / "missing" / "BRIDGE.JOB").string();
  menu.machine.type("1").type("0");
  EXPECT_EQ(menu.run(), 0);
  EXPECT_TRUE(menu.programs.starts.empty());
  std::string refusal =
      "the job's folder does not exist: " + (menu.folder.path() / "missing").string();
  EXPECT_EQ(menu.row(1, 25), refusal.substr(0, 80));
}

TEST(SuiteMenu, FourChecksTheJobAndShowsItsListThroughTheReportFrame) {
  MenuRun menu;
  menu.machine.type("4s").press(platform::keys::kEnter).type("0");
  EXPECT_EQ(menu.run(), 0);
  EXPECT_TRUE(menu.programs.starts.empty());
  ASSERT_EQ(menu.machine.waits().size(), 4u);
  EXPECT_EQ(menu.row(1, 7), at(28, "Print to:"));
  EXPECT_EQ(menu.row(2, 1), "Job check of BRIDGE.JOB: 3 faults");
  EXPECT_EQ(menu.row(2, 3), "BRIDGE.MSH: the file is missing");
  EXPECT_EQ(menu.row(2, 4), "BRIDGE.LDS: the file is missing");
  EXPECT_EQ(menu.row(2, 5), "BRIDGE.PRP: the file is missing");
  EXPECT_EQ(menu.row(2, 25), " Press ENTER key to return...");
  EXPECT_EQ(menu.row(3, 3), at(31, "VOLMERIK Main Menu"));
  EXPECT_FALSE(std::filesystem::exists(menu.folder.path() / "BRIDGE.CHK"));
}

// "7" on a job that cannot be analysed shows its reasons on the screen, and makes no report.
TEST(SuiteMenu, SevenShowsWhyAJobCannotBeAnalysed) {
  MenuRun menu;
  menu.machine.type("7").press(platform::keys::kEnter).type("0");
  EXPECT_EQ(menu.run(), 0);
  ASSERT_EQ(menu.machine.waits().size(), 3u);
  const std::pair<int, std::string> rows[] = {
      {1, "Analysis of BRIDGE.JOB: it cannot be analysed, for 3 reasons"},
      {3, "BRIDGE.MSH: the file is missing"},
      {25, " Press ENTER key to return..."}};
  for (const auto& [row, text] : rows) EXPECT_EQ(menu.row(1, row), text);
  EXPECT_EQ(menu.row(2, 3), at(31, "VOLMERIK Main Menu"));
  EXPECT_FALSE(std::filesystem::exists(menu.folder.path() / "BRIDGE.RES"));
}

TEST(SuiteMenu, SevenAnalysesTheJobAndShowsTheConventionsOnItsFirstPage) {
  MenuRun menu;
  test_support::copy_example_job(menu.folder.path());
  menu.machine.type("7s");
  for (int page = 0; page < 12; ++page) menu.machine.press(platform::keys::kEnter);
  menu.machine.type("0");
  EXPECT_EQ(menu.run(), 0);
  ASSERT_GE(menu.machine.waits().size(), 4u);
  EXPECT_EQ(menu.row(1, 7), at(28, "Print to:"));
  EXPECT_TRUE(menu.row(2, 1).starts_with("10 nodes, 15 members, 2 load cases solved: 36 unknowns"))
      << menu.row(2, 1);
  EXPECT_EQ(menu.row(2, 2),
            "Linear static analysis of Euler-Bernoulli members, direct stiffness method.");
  EXPECT_EQ(menu.row(2, 17), "so N at the end node is positive in tension.");
  EXPECT_EQ(menu.row(2, 25), " Press ENTER key to continue...");
  EXPECT_EQ(menu.row(3, 1), "Load case 1 of 2: 2 node loads, 4 member loads, own weight included");
  EXPECT_TRUE(menu.row(3, 2).starts_with("   Node               ux         uy")) << menu.row(3, 2);
  EXPECT_FALSE(std::filesystem::exists(menu.folder.path() / "BRIDGE.RES"));
}

// On the disk the report is BRIDGE.RES beside the job, what volmerik --analyze prints.
TEST(SuiteMenu, SevenFilesTheReportAsTheJobsRes) {
  MenuRun menu;
  test_support::copy_example_job(menu.folder.path());
  menu.machine.type("7d0");
  EXPECT_EQ(menu.run(), 0);
  std::string filed = test_support::file_bytes(menu.folder.path() / "BRIDGE.RES");
  std::ostringstream printed, errors;
  ASSERT_EQ(launcher::volmerik({"--analyze", menu.job}, menu.programs, {}, printed, errors), 0);
  std::string as_lines;
  for (std::string line : test_support::lines_of(filed)) {
    if (line.ends_with('\r')) line.pop_back();
    line.erase(line.find_last_not_of(' ') + 1);
    as_lines += line + "\n";
  }
  EXPECT_EQ(as_lines, printed.str());
  EXPECT_TRUE(
      filed.starts_with("----------------------------\r\nANALYSIS of the job:        "
                        "BRIDGE.JOB\r\n"));
}

TEST(SuiteMenu, FiveExportsTheJobAndShowsWhatWasWrittenOnTheScreen) {
  MenuRun menu;
  test_support::copy_example_job(menu.folder.path());
  menu.machine.type("5").press(platform::keys::kEnter).type("0");
  EXPECT_EQ(menu.run(), 0);
  ASSERT_EQ(menu.machine.waits().size(), 3u);
  EXPECT_EQ(menu.row(1, 1), "Export of BRIDGE.JOB to CSV files: done");
  EXPECT_EQ(menu.row(1, 3), "BRIDGE-nodes.csv: written: 10 nodes");
  EXPECT_EQ(menu.row(1, 8), "BRIDGE-properties.csv: written: 4 property records");
  EXPECT_EQ(menu.row(1, 25), " Press ENTER key to return...");
  EXPECT_EQ(menu.row(2, 3), at(31, "VOLMERIK Main Menu"));
  EXPECT_EQ(test_support::file_bytes(menu.folder.path() / "BRIDGE-load-cases.csv"),
            "case,members' weight\r\n1,INCLUDED\r\n2,IGNORED\r\n");
}

TEST(SuiteMenu, SixImportsTheCsvFilesOnlyWhenTheUserSaysYes) {
  MenuRun menu;
  test_support::copy_example_job(menu.folder.path());
  std::filesystem::path properties = menu.folder.path() / "BRIDGE.PRP";
  std::string before = test_support::file_bytes(properties);
  menu.machine.type("5").press(platform::keys::kEnter);
  // A changed density, then "6": not with "n", and with "y".
  menu.machine.then([&] {
    std::string csv = test_support::file_bytes(menu.folder.path() / "BRIDGE-properties.csv");
    csv.replace(csv.find("78.5"), 4, "77");
    test_support::put_bytes(menu.folder.path() / "BRIDGE-properties.csv", csv);
  });
  menu.machine.type("6n");
  menu.machine.then([&] { EXPECT_EQ(test_support::file_bytes(properties), before); });
  menu.machine.type("6y").press(platform::keys::kEnter).type("0");
  EXPECT_EQ(menu.run(), 0);

  ASSERT_EQ(menu.machine.waits().size(), 8u);
  EXPECT_EQ(menu.row(3, 10), at(20, "IMPORT puts the records of the CSV files beside"));
  EXPECT_EQ(menu.row(3, 13), at(20, "Do you want to import them? Y/N"));
  EXPECT_EQ(menu.row(4, 3), at(31, "VOLMERIK Main Menu"));
  EXPECT_EQ(menu.row(6, 1), "Import of the CSV files into BRIDGE.JOB: done");
  EXPECT_EQ(menu.row(6, 3), "BRIDGE.MSH: written: 10 nodes and 15 members");
  EXPECT_EQ(menu.row(6, 6), "job check: no faults");
  std::string after = before;
  after.replace(after.find("   78.5"), 7, "     77");
  EXPECT_EQ(test_support::file_bytes(properties), after);
}

TEST(SuiteMenu, ARefusedImportSaysSoAndWritesNothing) {
  MenuRun menu;
  menu.machine.type("6y").press(platform::keys::kEnter).type("0");
  EXPECT_EQ(menu.run(), 0);
  ASSERT_EQ(menu.machine.waits().size(), 4u);
  EXPECT_EQ(menu.row(2, 1),
            "Import of the CSV files into BRIDGE.JOB: refused, nothing was written");
  EXPECT_EQ(menu.row(2, 3),
            "BRIDGE-nodes.csv: no such file, nor any other CSV file of the job: nothing to");
  EXPECT_EQ(menu.row(2, 4), "    import");
  EXPECT_EQ(menu.row(2, 25), " Press ENTER key to return...");
}

TEST(SuiteMenu, AJobCheckListThatCannotBeWrittenIsTold) {
  MenuRun menu;
  std::string report = (menu.folder.path() / "BRIDGE.CHK").string();
  menu.machine.disk().fail(report, 1, platform::failure::kDeviceIo);
  menu.machine.type("4d").press(platform::keys::kEnter).type("x0");
  EXPECT_EQ(menu.run(), 0);
  ASSERT_EQ(menu.machine.waits().size(), 5u);
  EXPECT_EQ(menu.row(2, 24), " ERROR:# 57 recovery at line 5010 NOT provided!");
  EXPECT_EQ(menu.row(3, 25), "The job check's list could not be written.");
  EXPECT_EQ(menu.row(4, 25), "");
  EXPECT_FALSE(std::filesystem::exists(report));
}

// A disk that refuses the list offers the way back to the menu, and Esc takes it.
TEST(SuiteMenu, EscAtARefusedJobCheckListGoesBackToTheMenu) {
  MenuRun menu;
  std::string report = (menu.folder.path() / "BRIDGE.CHK").string();
  menu.machine.disk().fail(report, 1, platform::failure::kPermissionDenied);
  menu.machine.type("4d").press(platform::keys::kEscape).type("x0");
  EXPECT_EQ(menu.run(), 0);
  ASSERT_EQ(menu.machine.waits().size(), 5u);
  EXPECT_EQ(menu.row(2, 25).substr(0, 35), " Check DISK drive & write PROTECT! ");
  EXPECT_EQ(menu.row(3, 3), at(31, "VOLMERIK Main Menu"));
  EXPECT_EQ(menu.row(3, 25), "The job check's list could not be written.");
  EXPECT_FALSE(std::filesystem::exists(report));
}

}  // namespace
}  // namespace launcher
