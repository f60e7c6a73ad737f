// The job check on small jobs in a folder of the test's own: each finding alone, and a clean
// job, compared as the whole list that volmerik --check prints and its exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <sys/stat.h>

#include "jobcheck/check_report.h"
#include "launcher/check_command.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/disk_files.h"
#include "tests/support/killed_save.h"
#include "tests/support/own_journals.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tests/support/volmerik_run.h"

namespace jobcheck {
namespace {

using tarvelo_test::member_file_line;
using tarvelo_test::mesh_file;
using tarvelo_test::node_file_line;
using test_support::dos_lines;

// A property file line: the name in columns 1 to 9, the comma, the seven values in their
// fields.
std::string property_line(const std::string& name, const std::string& area = ".00781",
                          const std::string& modulus = "2.1E+08") {
  return tarvelo_test::left(name, 9) + "," + tarvelo_test::right("78.5", 7) + " " +
         tarvelo_test::right(modulus, 8) + " " + tarvelo_test::right("8.1E+07", 8) + " " +
         tarvelo_test::right(area, 10) + " " + tarvelo_test::right("5.696E-05", 10) + " " +
         tarvelo_test::right("2.003E-05", 10) + " " + tarvelo_test::right("5.93E-07", 10) + " ";
}

std::string property_file(const std::vector<std::string>& records) {
  std::vector<std::string> lines = {std::string(" ").append(std::to_string(records.size()))};
  lines.insert(lines.end(), records.begin(), records.end());
  return dos_lines(lines);
}

// A portal of two columns and a beam: nodes 1 to 4, members 1-2, 2-3 (the beam), 4-3.
const std::vector<std::string> kNodes = {
    node_file_line("1", "0", "0", "0", "111111"), node_file_line("2", "0", "5", "0"),
    node_file_line("3", "12", "5", "0"), node_file_line("4", "12", "0", "0", "111111")};
const std::vector<std::string> kMembers = {member_file_line("1", "2", "COLUMN"),
                                           member_file_line("2", "3", "BEAM"),
                                           member_file_line("4", "3", "COLUMN")};
const std::string kPortalMesh = mesh_file(kNodes, kMembers);
const std::string kPortalProperties =
    property_file({property_line("COLUMN"), property_line("BEAM")});

std::string count(int value) {
  return std::string(" ").append(std::to_string(value)).append(" ");
}

// A load file line of each kind: the node and its six values; the two nodes, the two
// intensities and the direction code.
std::string node_load(const std::string& node, const std::string& force = "-5") {
  std::string line = tarvelo_test::right(node, 3) + " " + tarvelo_test::right("0", 11) + " " +
                     tarvelo_test::right(force, 11);
  for (int v = 0; v < 4; ++v) line.append(" ").append(tarvelo_test::right("0", 11));
  return line;
}

std::string member_load(const std::string& begin, const std::string& end,
                        const std::string& code = "YA") {
  return tarvelo_test::right(begin, 3) + " " + tarvelo_test::right(end, 3) + " " +
         tarvelo_test::right("-1.2", 11) + " " + tarvelo_test::right("-1.2", 11) + " " + code;
}

struct LoadCase {
  std::vector<std::string> node_loads, member_loads;
};

std::string load_file(const std::vector<LoadCase>& cases) {
  std::vector<std::string> lines = {count(static_cast<int>(cases.size()))};
  for (const LoadCase& load_case : cases) {
    lines.push_back(count(static_cast<int>(load_case.node_loads.size())) +
                    count(static_cast<int>(load_case.member_loads.size())) + count(1));
    lines.insert(lines.end(), load_case.node_loads.begin(), load_case.node_loads.end());
    lines.insert(lines.end(), load_case.member_loads.begin(), load_case.member_loads.end());
  }
  return dos_lines(lines);
}

// Dead load on the beam's nodes and the beam; wind on a column.
const std::string kPortalLoads =
    load_file({{{node_load("2"), node_load("3")}, {member_load("2", "3")}},
               {{}, {member_load("1", "2", "XA")}}});

struct JobCase {
  const char* what;
  std::optional<std::string> mesh;        // the file's bytes; none: no file
  std::optional<std::string> properties;  // the same
  std::vector<std::string> list;          // what --check prints, the folder left out
  int status;
  std::optional<std::string> loads = kPortalLoads;
};

struct Checked {
  std::vector<std::string> list;
  int status;
  std::string errors;
};

Checked check(const JobCase& job) {
  test_support::TempFolder folder;
  auto write = [&](const char* name, const std::optional<std::string>& bytes) {
    if (!bytes) return;
    std::ofstream(folder.path() / name, std::ios::binary) << *bytes;
  };
  write("BRIDGE.MSH", job.mesh);
  write("BRIDGE.LDS", job.loads);
  write("BRIDGE.PRP", job.properties);
  std::ostringstream output, errors;
  int status = launcher::check_command((folder.path() / "BRIDGE.JOB").string(), output, errors);
  Checked checked{{}, status, errors.str()};
  std::string prefix = folder.path().string() + "/";
  std::istringstream lines(output.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(prefix)) line.erase(0, prefix.size());
    checked.list.push_back(line);
  }
  return checked;
}

TEST(JobCheck, ListsEachFindingAsFileLineMessageWithItsExitStatus) {
  const JobCase cases[] = {
      {"a clean job", kPortalMesh, kPortalProperties, {}, 0},
      {"a type with no property record, named once with its members",
       mesh_file(kNodes, {member_file_line("1", "2", "COLUMN"), member_file_line("2", "3", "BEAM"),
                          member_file_line("4", "3", "COLUMN"), member_file_line("1", "3", "TIE"),
                          member_file_line("2", "4", "TIE"), member_file_line("1", "4", "TIE")}),
       kPortalProperties,
       {"BRIDGE.MSH:10: member 4: type TIE has no property record (members 4, 5 and 6)"},
       1},
      {"a property record no member uses is a note",
       kPortalMesh,
       property_file({property_line("COLUMN"), property_line("SPARE"), property_line("BEAM")}),
       {"BRIDGE.PRP:3: note: property record 2: type SPARE is used by no member"},
       0},
      {"properties in a job without a mesh file",
       std::nullopt,
       kPortalProperties,
       {"BRIDGE.MSH: the file is missing",
        "BRIDGE.LDS:3: load case 1, node load 1: the job has no mesh file BRIDGE.MSH for its 4 "
        "load records",
        "BRIDGE.PRP:2: property record 1: the job has no mesh file BRIDGE.MSH for its 2 "
        "property records"},
       2},
      {"a missing property file",
       kPortalMesh,
       std::nullopt,
       {"BRIDGE.PRP: the file is missing"},
       2},
      {"TARVELO's own checks, at the records' lines",
       mesh_file({kNodes[0], kNodes[1], kNodes[2], kNodes[3], node_file_line("3", "6", "6", "0")},
                 {member_file_line("1", "2", "COLUMN"), member_file_line("2", "3", "BEAM"),
                  member_file_line("4", "3", "COLUMN"), member_file_line("3", "9", "BEAM")}),
       kPortalProperties,
       {"BRIDGE.MSH:6: node 5: Node Number ALREADY in file!",
        "BRIDGE.MSH:11: member 4: Node Number NOT in file!"},
       1},
      {"QUENDOL's own checks, at the records' lines",
       kPortalMesh,
       property_file({property_line("COLUMN", "0"), property_line("BEAM", ".00781", " ")}),
       {"BRIDGE.PRP:2: property record 1: Cross Sectional Area is NOT defined!",
        "BRIDGE.PRP:3: property record 2: Young's Modulus is NOT defined!"},
       1},
      {"a record split over lines is found on the line it begins on",
       kPortalMesh,
       dos_lines({" 2", property_line("COLUMN"), "BEAM,", "78.5 2.1E8 8.1E7", "0 1 1 1"}),
       {"BRIDGE.PRP:3: property record 2: Cross Sectional Area is NOT defined!"},
       1},
      {"a value the reader cannot keep as it stands",
       kPortalMesh,
       dos_lines({" 2", property_line("COLUMN"), "BEAM, 123456.78 2.1E8 8E7 1 1 1 1"}),
       {"BRIDGE.PRP:3: property record 2: 123456.78 stored as 123457 to fit its field"},
       1},
      {"node numbers that do not fit their fields: each change, and the records flagged",
       mesh_file({kNodes[0], kNodes[1], kNodes[2], kNodes[3], "1000 6 0 0"},
                 {kMembers[0], kMembers[1], kMembers[2], "4 -100 0 0 0 COLUMN"}),
       kPortalProperties,
       {"BRIDGE.MSH:6: node 5: 1000 stored as 0 to fit its field",
        "BRIDGE.MSH:11: member 4: -100 stored as 0 to fit its field",
        "BRIDGE.MSH:6: node 5: Node Number NOT Valid!",
        "BRIDGE.MSH:11: member 4: Member NOT Valid!"},
       1},
      {"load node numbers that do not fit their fields",
       kPortalMesh,
       kPortalProperties,
       {"BRIDGE.LDS:3: load case 1, node load 1: 1000 stored as 0 to fit its field",
        "BRIDGE.LDS:4: load case 1, member load 1: 2000 stored as 0 to fit its field",
        "BRIDGE.LDS:3: load case 1, node load 1: Node Number NOT Valid!",
        "BRIDGE.LDS:4: load case 1, member load 1: Member NOT Valid!"},
       1,
       load_file({{{"1000 0 -5 0 0 0 0"}, {"2000 3 -1.2 -1.2 YA"}}})},
      {"a mesh file that ends before its records do",
       dos_lines({" 4 ", kNodes[0], kNodes[1]}),
       kPortalProperties,
       {"BRIDGE.MSH:3: cannot be read: the file ends before its records do (failure 62 at step "
        "1030)"},
       2},
      {"a missing load file",
       kPortalMesh,
       kPortalProperties,
       {"BRIDGE.LDS: the file is missing"},
       2,
       std::nullopt},
      {"a node load on a node the mesh does not have",
       kPortalMesh,
       kPortalProperties,
       {"BRIDGE.LDS:6: load case 2, node load 1: node 7 is not in the mesh"},
       1,
       load_file({{{node_load("2")}, {member_load("2", "3")}}, {{node_load("7")}, {}}})},
      {"member loads on members the mesh does not have, one the other way round",
       kPortalMesh,
       kPortalProperties,
       {"BRIDGE.LDS:3: load case 1, member load 1: member 3-2 is not in the mesh; the mesh has "
        "it the other way round, 2-3",
        "BRIDGE.LDS:4: load case 1, member load 2: member 1-4 is not in the mesh"},
       1,
       load_file({{{}, {member_load("3", "2"), member_load("1", "4"), member_load("4", "3")}}})},
      {"BRISKAN's own checks, at the records' lines, loads on no node or member left to them",
       kPortalMesh,
       kPortalProperties,
       {"BRIDGE.LDS:4: load case 1, node load 2: Node Number ALREADY in file!",
        "BRIDGE.LDS:5: load case 1, node load 3: Node Number NOT Valid!",
        "BRIDGE.LDS:7: load case 1, member load 2: Member NOT Valid!",
        "BRIDGE.LDS:7: load case 1, member load 2: NEED  XA, YA, ZA, XP, YP, ZP, XL, YL, or ZL !"},
       1,
       load_file({{{node_load("2"), node_load("2"), node_load("0")},
                   {member_load("2", "3"), member_load("3", "3", "QQ")}}})},
      {"a load value the reader cannot keep as it stands",
       kPortalMesh,
       kPortalProperties,
       {"BRIDGE.LDS:6: load case 2, node load 1: -1.2345678E+30 stored as -1.2346E+30 to fit "
        "its field"},
       1,
       load_file({{{node_load("2")}, {member_load("2", "3")}},
                  {{node_load("3", "-1.2345678E+30")}, {member_load("1", "2")}}})},
      {"a load file BRISKAN refuses",
       kPortalMesh,
       kPortalProperties,
       {"BRIDGE.LDS:1: 9 load cases (1 to 8 can be) in BRIDGE.LDS"},
       2,
       dos_lines({count(9)})},
      {"an empty property file",
       kPortalMesh,
       "",
       {"BRIDGE.PRP: cannot be read: the file ends before its records do (failure 62 at step "
        "1020)"},
       2},
      {"a count that is no number",
       kPortalMesh,
       dos_lines({"many", property_line("COLUMN")}),
       {"BRIDGE.PRP:1: cannot be read: no number where a count belongs (failure 13 at step "
        "1020)"},
       2},
      {"an empty line put in after the node count, named though its shift shows later",
       dos_lines({count(4), "", kNodes[0], kNodes[1], kNodes[2], kNodes[3], count(3), kMembers[0],
                  kMembers[1], kMembers[2]}),
       kPortalProperties,
       {"BRIDGE.MSH:2: Line 2 is empty where node record 1 belongs: BRIDGE.MSH"},
       2},
      {"a case header that lost its blanks",
       kPortalMesh,
       kPortalProperties,
       {"BRIDGE.LDS:2: Line 2 holds only part of case 1's header: BRIDGE.LDS"},
       2,
       dos_lines({count(1), "110", node_load("2"), member_load("2", "3")})},
      {"a property record cut short, named on its line though the next one told it",
       kPortalMesh,
       dos_lines({" 2", "COLUMN, 78.5 2.1E8 8.1E7", property_line("BEAM")}),
       {"BRIDGE.PRP:2: Line 2 holds only part of property record 1: BRIDGE.PRP"},
       2},
      {"lines past the last record the counts give",
       kPortalMesh + dos_lines({member_file_line("1", "3", "BEAM")}),
       kPortalProperties,
       {"BRIDGE.MSH:10: Line 10 and what follows lie past the last record the counts give: "
        "BRIDGE.MSH"},
       1},
      {"more nodes than TARVELO keeps",
       [] {
         std::vector<std::string> nodes;
         for (int n = 1; n <= 130; ++n)
           nodes.push_back(node_file_line(std::to_string(n), "0", std::to_string(n), "0"));
         return mesh_file(
             nodes, {member_file_line("1", "2", "COLUMN"), member_file_line("2", "3", "BEAM")});
       }(),
       kPortalProperties,
       {"BRIDGE.MSH:1: Maximum number of nodes is:  128"},
       1},
      {"a list longer than a screenful stops after it with how many more, and its status is "
       "that of all of them: here the one fault comes after 25 notes",
       kPortalMesh,
       [] {
         std::vector<std::string> records = {property_line("COLUMN"), property_line("BEAM")};
         for (int s = 1; s <= 25; ++s)
           records.push_back(property_line("SPARE" + std::to_string(s)));
         return property_file(records);
       }(),
       [] {
         std::vector<std::string> list;
         for (int s = 1; s <= 20; ++s) {
           list.push_back("BRIDGE.PRP:" + std::to_string(s + 3) + ": note: property record " +
                          std::to_string(s + 2) + ": type SPARE" + std::to_string(s) +
                          " is used by no member");
         }
         list.push_back("and 6 more");
         return list;
       }(),
       1, load_file({{{node_load("2"), node_load("7")}, {member_load("2", "3")}}})},
  };
  for (const JobCase& job : cases) {
    Checked checked = check(job);
    EXPECT_EQ(checked.list, job.list) << job.what;
    EXPECT_EQ(checked.status, job.status) << job.what;
    EXPECT_EQ(checked.errors, "") << job.what;
  }
}

TEST(JobCheck, AFolderOrAPipeWhereAFileBelongsCannotBeReadAndNothingIsWritten) {
  for (bool pipe : {false, true}) {
    test_support::TempFolder folder;
    std::filesystem::path mesh = folder.path() / "BRIDGE.MSH";
    if (pipe) {
      ASSERT_EQ(::mkfifo(mesh.c_str(), 0600), 0);
    } else {
      std::filesystem::create_directory(mesh);
    }
    std::ofstream(folder.path() / "BRIDGE.LDS", std::ios::binary) << kPortalLoads;
    std::ofstream(folder.path() / "BRIDGE.PRP", std::ios::binary) << kPortalProperties;
    std::ostringstream output, errors;
    EXPECT_EQ(launcher::check_command((folder.path() / "BRIDGE.JOB").string(), output, errors), 2);
    EXPECT_EQ(output.str(), mesh.string() +
                                ": cannot be read: not a regular file: a folder, device or pipe "
                                "(failure 75 at step 1010)\n");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      (void)entry;
      ++files;
    }
    EXPECT_EQ(files, 3) << "pipe " << pipe;
  }
}

TEST(JobCheck, AJobWhoseFolderIsMissingIsRefused) {
  std::ostringstream output, errors;
  EXPECT_EQ(launcher::check_command("/no/such/folder/BRIDGE.JOB", output, errors), 2);
  EXPECT_EQ(output.str(), "");
  EXPECT_EQ(errors.str(), "volmerik: the job's folder does not exist: /no/such/folder\n");
}

TEST(JobCheck, TheSampleJobIsClean) {
  std::ostringstream output, errors;
  std::string job = std::string(SUITE_EXAMPLES) + "/PORTAL.JOB";
  EXPECT_EQ(launcher::check_command(job, output, errors), 0);
  EXPECT_EQ(output.str(), "");
}

// What a save that a kill cut short left is seen to by the check as by the programs, and it
// says so: a file written in place, and a replacing save's new file left under its spare name.
TEST(JobCheck, AnUnfinishedSaveIsUndoneAndNoted) {
  for (bool in_place : {true, false}) {
    SCOPED_TRACE(in_place ? "in place" : "replaced");
    test_support::TempFolder folder;
    std::ofstream(folder.path() / "BRIDGE.MSH", std::ios::binary) << kPortalMesh;
    std::ofstream(folder.path() / "BRIDGE.LDS", std::ios::binary) << kPortalLoads;
    std::filesystem::path properties = folder.path() / "BRIDGE.PRP";
    std::ofstream(properties, std::ios::binary) << kPortalProperties;
    std::string note = "BRIDGE.PRP is back as it was before a save that did not finish";
    std::string tie = property_file({property_line("TIE")});
    if (in_place) {
      std::filesystem::create_hard_link(properties, folder.path() / "COPY.PRP");
      ASSERT_TRUE(test_support::kill_save_between_writes(folder.path(), "BRIDGE.PRP", tie));
    } else {
      ASSERT_TRUE(test_support::kill_save_before_moving_in(folder.path(), "BRIDGE.PRP", tie));
      std::vector<std::string> names = test_support::names_in(folder.path());
      ASSERT_EQ(names.size(), 4u);
      ASSERT_TRUE(names[0].starts_with(".BRIDGE.PRP.saving-")) << names[0];
      note = names[0] + ", left by a save that did not finish, is removed";
    }
    std::ostringstream output, errors;
    EXPECT_EQ(launcher::check_command((folder.path() / "BRIDGE.JOB").string(), output, errors), 0);
    EXPECT_EQ(output.str(), properties.string() + ": note: " + note + "\n");
    EXPECT_EQ(test_support::file_bytes(properties), kPortalProperties);
    EXPECT_TRUE(test_support::no_own_journals());
    EXPECT_EQ(test_support::names_in(folder.path()).size(), in_place ? 4u : 3u);
  }
}

// Whatever a job's name holds, one finding is one line: a line break, a tab or an escape is
// written as C writes it in a string. (A record's own text comes without them.)
TEST(JobCheck, ControlCharactersInAJobsNameKeepEachFindingToOneLine) {
  test_support::TempFolder folder;
  std::string base = "BRI\nDGE\x1b[2J\t.";
  std::ofstream(folder.path() / (base + "MSH"), std::ios::binary)
      << mesh_file({kNodes[0], kNodes[1], kNodes[1]}, {member_file_line("1", "2", "CO\x1bLUMN")});
  std::ofstream(folder.path() / (base + "PRP"), std::ios::binary)
      << property_file({property_line("COLUMN")});
  std::ofstream(folder.path() / (base + "LDS"), std::ios::binary) << load_file({{}});
  std::ostringstream output, errors;
  EXPECT_EQ(launcher::check_command((folder.path() / (base + "JOB")).string(), output, errors), 1);
  std::string shown = folder.path().string() + "/BRI\\nDGE\\x1b[2J\\t.";
  EXPECT_EQ(output.str(), shown + "MSH:4: node 3: Node Number ALREADY in file!\n" + shown +
                              "MSH:6: member 1: type CO LUMN has no property record\n" + shown +
                              "PRP:2: note: property record 1: type COLUMN is used by no member\n");
}

// On the screen a list of no lines would show nothing but the prompt: a clean job says so.
TEST(JobCheck, ACleanJobsListOnTheScreenSaysThatNothingWasFound) {
  test_support::ProgramRun run;
  run.machine.type("s").press(platform::keys::kEnter);
  EXPECT_TRUE(report_job_check(run.machine.pc(), "PORTAL.", "PORTAL.JOB", {}));
  ASSERT_EQ(run.machine.waits().size(), 2u);
  const auto& list = run.machine.waits()[1].screen;
  EXPECT_EQ(platform::scripted::row_of(list, 1).substr(0, 34),
            "Job check of PORTAL.JOB: no faults");
  EXPECT_EQ(platform::scripted::row_of(list, 3).substr(0, 38),
            "Nothing found: no faults and no notes.");
}

}  // namespace
}  // namespace jobcheck

namespace jobcheck {
namespace {

using test_support::Ran;
using test_support::run_volmerik;

TEST(JobCheckCommand, TheExampleJobsFromTheCommandLineWithoutATerminal) {
  Ran portal = run_volmerik(SUITE_EXAMPLES, "--check PORTAL.JOB");
  EXPECT_EQ(portal.output, "");
  EXPECT_EQ(portal.status, 0);

  Ran shed = run_volmerik(SUITE_EXAMPLES, "--check SHED.JOB");
  EXPECT_EQ(shed.output,
            "SHED.MSH:7: node 6: Node Number ALREADY in file!\n"
            "SHED.LDS:9: load case 2, member load 2: Member ALREADY in file!\n"
            "SHED.PRP:4: property record 3: Cross Sectional Area is NOT defined!\n"
            "SHED.MSH:13: member 5: type TIE has no property record (members 5 and 6)\n"
            "SHED.PRP:4: note: property record 3: type SPARE is used by no member\n"
            "SHED.LDS:4: load case 1, node load 2: node 7 is not in the mesh\n"
            "SHED.LDS:6: load case 1, member load 2: member 4-3 is not in the mesh; the mesh "
            "has it the other way round, 3-4\n"
            "SHED.LDS:10: load case 2, member load 3: member 4-1 is not in the mesh\n");
  EXPECT_EQ(shed.status, 1);

  Ran help = run_volmerik(SUITE_EXAMPLES, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("volmerik --check JOB\n"), std::string::npos) << help.output;
  EXPECT_NE(help.output.find("Exit status 0: no faults"), std::string::npos) << help.output;
}

// A list that cannot be written is no list: status 2 and why, on the errors.
TEST(JobCheckCommand, AListThatCannotBeWrittenEndsWithStatusTwoAndSaysWhy) {
  Ran full = run_volmerik(SUITE_EXAMPLES, "--check SHED.JOB", ">/dev/full");
  EXPECT_EQ(full.output,
            "volmerik: the job check's list could not be written: No space left on "
            "device\n");
  EXPECT_EQ(full.status, 2);
  Ran closed = run_volmerik(SUITE_EXAMPLES, "--check SHED.JOB", ">&-");
  EXPECT_EQ(closed.output,
            "volmerik: the job check's list cannot be written: standard output is not open\n");
  EXPECT_EQ(closed.status, 2);
}

// The export's and the import's lists as well: with standard output closed nothing is done,
// since what was done could not be told.
TEST(JobCheckCommand, AnExchangeListThatCannotBeWrittenEndsWithStatusTwoAndSaysWhy) {
  test_support::TempFolder folder;
  for (const char* type : {"JOB", "MSH", "LDS", "PRP"}) {
    std::filesystem::copy_file(std::string(SUITE_EXAMPLES) + "/PORTAL." + type,
                               folder.path() / (std::string("PORTAL.") + type));
  }
  for (const char* command : {"export", "import"}) {
    Ran closed =
        run_volmerik(folder.path().string(), std::string("--") + command + " PORTAL.JOB", ">&-");
    EXPECT_EQ(closed.output, std::string("volmerik: the ") + command +
                                 "'s list cannot be written: standard output is not open\n");
    EXPECT_EQ(closed.status, 2);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "PORTAL-nodes.csv"));
  }
  Ran full = run_volmerik(folder.path().string(), "--export PORTAL.JOB", ">/dev/full");
  EXPECT_EQ(full.output,
            "volmerik: the export's list could not be written: No space left on device\n");
  EXPECT_EQ(full.status, 2);
}

}  // namespace
}  // namespace jobcheck
