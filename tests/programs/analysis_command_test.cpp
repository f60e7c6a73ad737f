// volmerik --analyze on small jobs: the reasons a job cannot be analysed, each at its line as
// --check lists them, the ways a structure can move named, the CSV files of the results, and
// the report on the screen, on the disk and on standard output.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <sstream>

#include "analysis/job_analysis.h"
#include "analysis/result_csv.h"
#include "analysis/result_report.h"
#include "launcher/analyse_command.h"
#include "launcher/check_command.h"
#include "tests/support/analysis_jobs.h"
#include "tests/support/disk_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/volmerik_run.h"

namespace {

using test_support::AnalysisJob;
using test_support::member_file_line;
using test_support::member_load_line;
using test_support::node_file_line;
using test_support::node_load_line;
using test_support::PropertyValues;

const std::string kFixed = "111111";

// A frame of two columns and a beam on fixed bases, loaded down and across.
AnalysisJob frame() {
  return {{node_file_line("1", "0", "0", "0", kFixed), node_file_line("2", "0", "4", "0"),
           node_file_line("3", "6", "4", "0"), node_file_line("4", "6", "0", "0", kFixed)},
          {member_file_line("1", "2", "COLUMN"), member_file_line("2", "3", "BEAM"),
           member_file_line("4", "3", "COLUMN")},
          {{"COLUMN"}, {"BEAM"}},
          {{{node_load_line("2", {"3"})}, {member_load_line("2", "3", "-2", "-2", "YA")}, 1},
           {{node_load_line("3", {"0", "0", "1"})}, {}}}};
}

struct Analysed {
  std::vector<std::string> lines;  // the folder left out
  int status;
  std::string errors;
};

Analysed analyse(const test_support::TempFolder& folder, std::optional<int> only_case = {},
                 const std::string& csv = "") {
  std::ostringstream output, errors;
  int status = launcher::analyse_command((folder.path() / "BRIDGE.JOB").string(), only_case, csv,
                                         output, errors);
  Analysed analysed{{}, status, errors.str()};
  std::string prefix = folder.path().string() + "/";
  std::istringstream lines(output.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(prefix)) line.erase(0, prefix.size());
    analysed.lines.push_back(line);
  }
  return analysed;
}

// A job without property records has no property file.
void write_job(const test_support::TempFolder& folder, const AnalysisJob& job) {
  test_support::write_analysis_job(folder.path(), job);
  if (job.properties.empty()) std::filesystem::remove(folder.path() / "BRIDGE.PRP");
}

Analysed analyse(const AnalysisJob& job, std::optional<int> only_case = {}) {
  test_support::TempFolder folder;
  write_job(folder, job);
  return analyse(folder, only_case);
}

struct Refused {
  const char* what;
  AnalysisJob job;
  std::vector<std::string> reasons;
  int status = 1;
  std::optional<int> only_case = {};
};

std::vector<Refused> refusals() {
  auto with = [](auto change) {
    AnalysisJob job = frame();
    change(job);
    return job;
  };
  return {
      {"a member naming a node the mesh does not have",
       with([](AnalysisJob& j) { j.members[1] = member_file_line("2", "7", "BEAM"); }),
       {"BRIDGE.MSH:8: member 2: Node Number NOT in file!",
        "BRIDGE.LDS:4: load case 1, member load 1: member 2-3 is not in the mesh"}},
      {"a member of zero length, and one of a type without a property record",
       with([](AnalysisJob& j) {
         j.nodes.push_back(node_file_line("5", "6", "4", "0"));
         j.members.push_back(member_file_line("3", "5", "BEAM"));
         j.members[0] = member_file_line("1", "2", "TIE");
       }),
       {"BRIDGE.MSH:11: member 4: Member has ZERO length!",
        "BRIDGE.MSH:8: member 1: type TIE has no property record"}},
      {"a node number used twice",
       with([](AnalysisJob& j) { j.nodes.push_back(node_file_line("2", "3", "8", "0")); }),
       {"BRIDGE.MSH:6: node 5: Node Number ALREADY in file!"}},
      {"values of 0 and below 0 in a type the members use",
       with([](AnalysisJob& j) {
         j.properties[0].youngs = "0";
         j.properties[0].shear = "0";
         j.properties[1].area = "0";
         j.properties[1].iyy = "-1E-05";
       }),
       {"BRIDGE.PRP:2: property record 1: Young's Modulus is NOT defined!",
        "BRIDGE.PRP:3: property record 2: Cross Sectional Area is NOT defined!",
        "BRIDGE.PRP:2: property record 1: the shear modulus of type COLUMN is 0",
        "BRIDGE.PRP:3: property record 2: the Iyy of type BEAM is below 0"}},
      {"a type named twice that the members use",
       with([](AnalysisJob& j) { j.properties.push_back({"BEAM"}); }),
       {"BRIDGE.PRP:4: property record 3: Member Type ALREADY in file!"}},
      {"loads on no node, on a node the mesh does not have, in no direction",
       with([](AnalysisJob& j) {
         j.cases[1].node_loads = {node_load_line("0", {"1"}), node_load_line("9", {"1"})};
         j.cases[1].member_loads = {member_load_line("2", "3", "1", "1", "QA")};
       }),
       {"BRIDGE.LDS:6: load case 2, node load 1: Node Number NOT Valid!",
        "BRIDGE.LDS:8: load case 2, member load 1: NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !",
        "BRIDGE.LDS:7: load case 2, node load 2: node 9 is not in the mesh"}},
      {"a load case the file does not have",
       frame(),
       {"BRIDGE.LDS: there is no load case 3: the file has 2 (1 to 2)"},
       1,
       3},
      {"a missing property file: it cannot be read",
       with([](AnalysisJob& j) { j.properties.clear(); }),
       {"BRIDGE.PRP: the file is missing"},
       2},
      {"a structure with no support: each way it can move",
       with([](AnalysisJob& j) {
         j.nodes[0] = node_file_line("1", "0", "0", "0");
         j.nodes[3] = node_file_line("4", "6", "0", "0");
       }),
       {"BRIDGE.MSH: nothing holds the whole structure: it can move freely in x",
        "BRIDGE.MSH: nothing holds the whole structure: it can move freely in y",
        "BRIDGE.MSH: nothing holds the whole structure: it can move freely in z",
        "BRIDGE.MSH: nothing holds the whole structure: it can turn freely about x",
        "BRIDGE.MSH: nothing holds the whole structure: it can turn freely about y",
        "BRIDGE.MSH: nothing holds the whole structure: it can turn freely about z"}},
      {"a node no member joins",
       with([](AnalysisJob& j) {
         j.nodes.push_back(node_file_line("12", "9", "0", "0", "111000"));
       }),
       {"BRIDGE.MSH:6: node 5: the structure can turn freely at node 12 about x: no member joins "
        "node 12"}},
      {"a chain of hinges: a beam hinged at its middle node on two pins",
       {{node_file_line("1", "0", "0", "0", "111110"), node_file_line("2", "3", "0", "0"),
         node_file_line("3", "6", "0", "0", "111110")},
        {member_file_line("1", "2", "BEAM", "10"), member_file_line("2", "3", "BEAM", "01")},
        {{"BEAM"}},
        {{{node_load_line("2", {"0", "-1"})}, {}}}},
       {"BRIDGE.MSH:3: node 2: the structure can move freely at node 2 in y, and nodes 1 and 3 "
        "with it"}},
      {"an Izz of 0 that leaves the tip of a cantilever free across",
       {{node_file_line("1", "0", "0", "0", kFixed), node_file_line("2", "4", "0", "0")},
        {member_file_line("1", "2", "FLAT")},
        {{"FLAT", "78.5", "2.1E+08", "8.1E+07", ".01", "2E-05", "0", "3E-05"}},
        {{{node_load_line("2", {"0", "-1"})}, {}}}},
       {"BRIDGE.MSH:3: node 2: the structure can move freely at node 2 in z",
        "BRIDGE.MSH:3: node 2: the structure can turn freely at node 2 about y"}},
      {"a moment on a node whose rotation no member end holds",
       {{node_file_line("1", "0", "0", "0", kFixed), node_file_line("2", "4", "0", "0", "111000")},
        {member_file_line("1", "2", "BEAM", "10")},
        {{"BEAM"}},
        {{{node_load_line("2", {"0", "0", "0", "0", "0", "2"})}, {}}}},
       {"BRIDGE.LDS:3: load case 1, node load 1: its moment at node 2 turns a rotation that no "
        "member end holds"}},
  };
}

TEST(AnalysisCommand, EachReasonAJobCannotBeAnalysedAtItsLine) {
  for (const Refused& refused : refusals()) {
    Analysed analysed = analyse(refused.job, refused.only_case);
    EXPECT_EQ(analysed.status, refused.status) << refused.what;
    EXPECT_EQ(analysed.lines, refused.reasons) << refused.what;
    EXPECT_EQ(analysed.errors, "") << refused.what;
  }
}

// The job check lists the ways a structure can move, and the moments nothing would carry,
// as the analysis lists them, and a rotation held at 0 as a note.
TEST(AnalysisCommand, TheJobCheckNamesTheWaysAStructureCanMove) {
  for (const Refused& refused : refusals()) {
    bool mechanism = refused.reasons.size() > 0 &&
                     (refused.reasons[0].find("freely") != std::string::npos ||
                      refused.reasons[0].find("no member end holds") != std::string::npos);
    if (!mechanism) continue;
    test_support::TempFolder folder;
    write_job(folder, refused.job);
    std::ostringstream output, errors;
    int status = launcher::check_command((folder.path() / "BRIDGE.JOB").string(), output, errors);
    EXPECT_EQ(status, 1) << refused.what;
    std::string prefix = folder.path().string() + "/";
    std::string listed = output.str();
    for (const std::string& reason : refused.reasons) {
      EXPECT_NE(listed.find(prefix + reason + "\n"), std::string::npos)
          << refused.what << ": " << reason << " in " << listed;
    }
  }
  AnalysisJob propped = {
      {node_file_line("1", "0", "0", "0", kFixed), node_file_line("2", "4", "0", "0", "111000")},
      {member_file_line("1", "2", "BEAM", "10")},
      {{"BEAM"}},
      {{{node_load_line("2", {"0", "-1"})}, {}}}};
  test_support::TempFolder folder;
  test_support::write_analysis_job(folder.path(), propped);
  std::ostringstream output, errors;
  EXPECT_EQ(launcher::check_command((folder.path() / "BRIDGE.JOB").string(), output, errors), 0);
  EXPECT_EQ(output.str(), (folder.path() / "BRIDGE.MSH").string() +
                              ":3: note: node 2: every member end at node 2 is hinged: its "
                              "rotation about y and z is held at 0\n");
}

// Zero inertias in members whose ends are hinged leave no mechanism: a tie in a frame.
TEST(AnalysisCommand, AZeroInertiaThatLeavesNoMechanismIsAnalysed) {
  AnalysisJob job = frame();
  job.members.push_back(member_file_line("1", "3", "TIE", "00"));
  job.properties.push_back({"TIE", "78.5", "2.1E+08", "8.1E+07", ".001", "0", "0", "0"});
  Analysed analysed = analyse(job);
  EXPECT_EQ(analysed.status, 0);
  ASSERT_FALSE(analysed.lines.empty());
  EXPECT_EQ(analysed.lines[1], "ANALYSIS of the job:        BRIDGE.JOB");
}

double read_back(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::vector<std::vector<std::string>> csv_rows(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  for (std::string line : test_support::lines_of(test_support::file_bytes(file))) {
    EXPECT_TRUE(line.ends_with('\r')) << file;
    line.pop_back();
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

TEST(AnalysisCommand, TheCsvFilesHoldEveryValueAsTheSameDouble) {
  test_support::TempFolder folder;
  test_support::write_analysis_job(folder.path(), frame());
  std::filesystem::create_directory(folder.path() / "out");
  Analysed analysed = analyse(folder, std::nullopt, (folder.path() / "out").string());
  ASSERT_EQ(analysed.status, 0) << analysed.errors;

  analysis::JobAnalysis solved = test_support::analyse_in(folder.path());
  auto displacements = csv_rows(folder.path() / "out" / "displacements.csv");
  auto reactions = csv_rows(folder.path() / "out" / "reactions.csv");
  auto forces = csv_rows(folder.path() / "out" / "member_forces.csv");
  EXPECT_EQ(displacements[0],
            (std::vector<std::string>{"case", "node", "ux", "uy", "uz", "rx", "ry", "rz"}));
  EXPECT_EQ(reactions[0],
            (std::vector<std::string>{"case", "node", "fx", "fy", "fz", "mx", "my", "mz"}));
  EXPECT_EQ(forces[0],
            (std::vector<std::string>{"case", "member", "end", "N", "Vy", "Vz", "T", "My", "Mz"}));
  // Two cases: four nodes, the two held ones, three members at two ends each.
  ASSERT_EQ(displacements.size(), 1u + 2 * 4);
  ASSERT_EQ(reactions.size(), 1u + 2 * 2);
  ASSERT_EQ(forces.size(), 1u + 2 * 3 * 2);
  EXPECT_EQ(reactions[3][0], "2");
  EXPECT_EQ(reactions[3][1], "1");
  EXPECT_EQ(forces[2][1], "1");
  EXPECT_EQ(forces[2][2], "end");
  for (std::size_t c = 0; c < 2; ++c) {
    const analysis::CaseResult& result = solved.results[c];
    for (std::size_t n = 0; n < 4; ++n) {
      const auto& row = displacements[1 + c * 4 + n];
      for (std::size_t d = 0; d < 6; ++d) {
        EXPECT_EQ(read_back(row[2 + d]), result.displacements[n][d]);
        // The shortest text: one digit fewer would read back as another double.
        EXPECT_LE(row[2 + d].size(), 24u);
      }
    }
    for (std::size_t m = 0; m < 3; ++m) {
      for (std::size_t end = 0; end < 2; ++end) {
        const auto& row = forces[1 + c * 6 + m * 2 + end];
        for (std::size_t v = 0; v < 6; ++v) {
          EXPECT_EQ(read_back(row[3 + v]), result.member_forces[m][end][v]);
        }
      }
    }
  }
}

TEST(AnalysisCommand, NumbersInTheCsvFilesAreTheShortestThatReadBack) {
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},       {-0.0, "0"},          {0.0, "0"},
      {1e-300, "1e-300"}, {-2.5e7, "-2.5e+07"}, {1.0 / 3, "0.3333333333333333"},
      {123.0, "123"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(analysis::csv_number(value), text) << value;
}

// A folder where a CSV file belongs: the save fails, and it leaves none of the three.
TEST(AnalysisCommand, ACsvFileThatCannotBeSavedLeavesNoneOfTheThree) {
  test_support::TempFolder folder;
  test_support::write_analysis_job(folder.path(), frame());
  std::filesystem::create_directory(folder.path() / "member_forces.csv");
  Analysed analysed = analyse(folder, std::nullopt, folder.path().string());
  EXPECT_EQ(analysed.status, 2);
  EXPECT_TRUE(analysed.errors.starts_with(
      "volmerik: " + (folder.path() / "member_forces.csv").string() + " cannot be written: "))
      << analysed.errors;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "displacements.csv"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "reactions.csv"));
}

TEST(AnalysisCommand, OneCaseAloneAndAMissingCsvFolder) {
  test_support::TempFolder folder;
  test_support::write_analysis_job(folder.path(), frame());
  Analysed one = analyse(folder, 2);
  EXPECT_EQ(one.status, 0);
  int displacement_titles = 0;
  for (const std::string& line : one.lines) {
    if (line.find("DISPLACEMENTS:") != std::string::npos) {
      ++displacement_titles;
      EXPECT_TRUE(line.starts_with("Load case 2 DISPLACEMENTS:")) << line;
    }
  }
  EXPECT_EQ(displacement_titles, 1);
  Analysed missing = analyse(folder, std::nullopt, (folder.path() / "none").string());
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.errors, "volmerik: the folder for the CSV files does not exist: " +
                                (folder.path() / "none").string() + "\n");
  EXPECT_TRUE(missing.lines.empty());
}

TEST(AnalysisCommand, AReportThatCannotBeWrittenIsStatus2) {
  test_support::TempFolder folder;
  test_support::write_analysis_job(folder.path(), frame());
  std::ostringstream output, errors;
  output.setstate(std::ios::badbit);
  EXPECT_EQ(launcher::analyse_command((folder.path() / "BRIDGE.JOB").string(), std::nullopt, "",
                                      output, errors),
            2);
  EXPECT_EQ(errors.str(),
            "volmerik: the analysis report cannot be written: standard output is not open\n");
}

// Every line of the report fits the 80 columns of the report frame, and the first part, the
// conventions under the summary, fills no more than one screen page.
TEST(AnalysisReport, FitsTheReportFrame) {
  analysis::JobAnalysis solved = test_support::analyse_in(SUITE_EXAMPLES, "PORTAL.JOB");
  ASSERT_EQ(solved.status(), 0);
  common::SectionedListing report = analysis::result_report(solved);
  ASSERT_GE(report.sections.size(), 7u);
  EXPECT_EQ(report.letters, "RES");
  EXPECT_LE(report.sections[0].header_lines.size() + report.sections[0].texts.size(), 17u);
  for (const common::ListingSection& section : report.sections) {
    EXPECT_GE(section.title.size(), 20u) << section.title;
    EXPECT_LE(section.title.size(), 27u) << section.title;
    for (const std::string& line : section.header_lines) EXPECT_LE(line.size(), 80u) << line;
    for (const std::string& line : section.texts) EXPECT_LE(line.size(), 80u) << line;
  }
}

TEST(AnalysisReport, ValuesInTenCharacters) {
  const std::pair<double, const char*> cases[] = {
      {0, "         0"},       {1.23456e-3, " 1.235E-03"}, {-1.23456e-3, "-1.235E-03"},
      {98765.4, " 9.877E+04"}, {-1e100, "-1.00E+100"},     {5e-324, " 4.94E-324"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(analysis::result_number(value), text);
}

using test_support::Ran;
using test_support::run_volmerik;

// The sample hall analysed by the real binary. Its wind case sums by hand: 8 + 4 at the eaves
// and 2.4 x 5 / 2 on each of two columns along x; suction .9 and .6 normal to the rafters,
// each (6, 1.5) long, (-1.5, 6) x .9 twice and (1.5, 6) x .6 twice.
TEST(AnalysisCommand, TheSampleHallIsAnalysedAndAReportThatCannotBeWrittenSaysWhy) {
  Ran hall = run_volmerik(SUITE_EXAMPLES, "--analyse HALL.JOB --case 2");
  EXPECT_EQ(hall.status, 0);
  EXPECT_TRUE(hall.output.starts_with(
      "----------------------------\nANALYSIS of the job:        HALL.JOB\n"))
      << hall.output;
  EXPECT_NE(hall.output.find("Loads sum      2.310E+01  1.800E+01          0"), std::string::npos)
      << hall.output;
  Ran full = run_volmerik(SUITE_EXAMPLES, "--analyze HALL.JOB", ">/dev/full");
  EXPECT_EQ(full.output,
            "volmerik: the analysis report could not be written: No space left on device\n");
  EXPECT_EQ(full.status, 2);
  Ran usage = run_volmerik(SUITE_EXAMPLES, "--analyze HALL.JOB --case 9");
  EXPECT_EQ(usage.status, 2);
}

}  // namespace
