// volmerik --export and --import on jobs in a folder of the test's own: the round trip byte for
// byte, what is refused (the whole printed list, the exit status, and nothing written), the
// forms of CSV that spreadsheets write, and real write faults.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

#include "exchange/exchange_result.h"
#include "launcher/exchange_commands.h"
#include "tests/benchmarks/job_at_limits.h"
#include "tests/support/disk_files.h"
#include "tests/support/environment_variable.h"
#include "tests/support/example_jobs.h"
#include "tests/support/killed_save.h"
#include "tests/support/own_journals.h"
#include "tests/support/temp_folder.h"

namespace exchange {
namespace {

namespace fs = std::filesystem;
using launcher::Exchange;

// The order in which data_files() and data_file_nodes() list their results, so that two of those
// lists can be compared as a whole. It is also the order in which an import reports the files.
const char* const kDataFiles[] = {"BRIDGE.MSH", "BRIDGE.LDS", "BRIDGE.PRP"};

// The first lines of a file, each with its line end.
std::string first_lines(const std::string& bytes, int count) {
  // end stays just past the last line end found. When the text has fewer lines than asked for it
  // becomes npos, and substr then gives the whole text.
  std::size_t end = 0;
  for (int i = 0; i < count && end != std::string::npos; ++i) {
    end = bytes.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return bytes.substr(0, end);
}

using test_support::replaced;

struct Ran {
  std::vector<std::string> lines;  // the folder in front of each file left out
  // 0 when the exchange was done, even if the job check then finds faults; 1 when it was refused
  // or there was nothing to import; 2 when the folder given for the CSV files does not exist.
  int status;
  std::string errors;
};

// A job BRIDGE.JOB in a folder of its own, its CSV files beside it or in a folder given.
struct Job {
  test_support::TempFolder folder;
  fs::path file(const std::string& name) const { return folder.path() / name; }
  std::string job() const { return file("BRIDGE.JOB").string(); }

  // The files of an example job, under the name BRIDGE.
  void copy_example(const std::string& name) {
    test_support::copy_example_job(folder.path(), name);
  }

  // The bytes of the three data files, taken before and after an exchange to show that it kept or
  // restored them.
  std::vector<std::string> data_files() const {
    std::vector<std::string> bytes;
    for (const char* name : kDataFiles) bytes.push_back(test_support::file_bytes(file(name)));
    return bytes;
  }

  // Which files the data files are: a save, even of the same bytes, puts a new one in place.
  std::vector<ino_t> data_file_nodes() const {
    std::vector<ino_t> nodes;
    for (const char* name : kDataFiles) {
      struct stat status {};
      // 0 stands for a file that is not there, so a file that appears or goes away changes the
      // list just as a replaced one does.
      nodes.push_back(::stat(file(name).c_str(), &status) == 0 ? status.st_ino : 0);
    }
    return nodes;
  }

  // Runs the command within the test's own process and catches both of its streams. An empty
  // csv_folder puts the CSV files beside the job.
  Ran run(Exchange direction, const std::string& csv_folder = "") const {
    std::ostringstream output, errors;
    int status = launcher::exchange_command(direction, job(), csv_folder, output, errors);
    Ran ran{{}, status, errors.str()};
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) {
      // Paths differ from run to run, so the folder is cut off and the expected lists can name the
      // bare files. An empty csv_folder must be skipped, since its prefix would be a lone "/" and
      // would take the first character off an absolute path.
      for (const std::string& folder_name : {folder.path().string(), csv_folder}) {
        std::string prefix = folder_name + "/";
        if (!folder_name.empty() && line.starts_with(prefix)) line.erase(0, prefix.size());
      }
      ran.lines.push_back(line);
    }
    return ran;
  }
};

// Every list of the sample job, as export writes it.
const std::vector<std::string> kSampleWritten = {
    "BRIDGE-nodes.csv: written: 10 nodes",
    "BRIDGE-members.csv: written: 15 members",
    "BRIDGE-load-cases.csv: written: 2 load cases",
    "BRIDGE-node-loads.csv: written: 4 node loads",
    "BRIDGE-member-loads.csv: written: 9 member loads",
    "BRIDGE-properties.csv: written: 4 property records",
};

// Six CSV files become three data files: nodes and members go into the mesh, the three lists of
// loads and cases into the load file, and the properties into the property file. The job check
// comes last because it reads what was just written.
const std::vector<std::string> kSampleImported = {
    "BRIDGE.MSH: written: 10 nodes and 15 members",
    "BRIDGE.LDS: written: 2 load cases, 4 node loads and 9 member loads",
    "BRIDGE.PRP: written: 4 property records",
    "job check: no faults",
};

TEST(Exchange, TheSampleJobGoesOutAsCsvFilesInTheRecordsOwnWords) {
  Job job;
  job.copy_example("PORTAL");
  Ran exported = job.run(Exchange::to_csv);
  EXPECT_EQ(exported.lines, kSampleWritten);
  EXPECT_EQ(exported.status, 0);
  EXPECT_EQ(exported.errors, "");
  // Only the start of the long lists is compared. The header gives the column names the import
  // looks for, and the rows end in CR LF.
  EXPECT_EQ(first_lines(test_support::file_bytes(job.file("BRIDGE-nodes.csv")), 2),
            "node,x,y,z,lateral x,lateral y,lateral z,rotation x,rotation y,rotation z\r\n"
            "1,12,0,6,1,1,1,1,1,1\r\n");
  // The load file holds the weight setting as a number; the CSV file gives it as the word that
  // BRISKAN shows in its title.
  EXPECT_EQ(test_support::file_bytes(job.file("BRIDGE-load-cases.csv")),
            "case,members' weight\r\n1,INCLUDED\r\n2,IGNORED\r\n");
  EXPECT_EQ(first_lines(test_support::file_bytes(job.file("BRIDGE-member-loads.csv")), 2),
            "case,begin node,end node,begin intensity,end intensity,direction\r\n"
            "1,5,7,-1.2,-1.2,YP\r\n");
  // Numbers keep the text they have in the property file, such as .00781 without a leading zero.
  EXPECT_EQ(first_lines(test_support::file_bytes(job.file("BRIDGE-properties.csv")), 2),
            "member type,density,Young's modulus,shear modulus,cross-section area,Iyy,Izz,"
            "torsion constant\r\nHEB200,78.5,2.1E+08,8.1E+07,.00781,5.696E-05,2.003E-05,5.93E-07"
            "\r\n");
}

// A job of odd records: a blank record among the others, blank fields, names with a comma, a
// quote or a PC character above ASCII, a members' weight setting of 2 as a hand-made load
// file may hold it, numbers as the editor lets the user type them ("10.50", "." and "-").
void write_odd_job(const Job& job) {
  test_support::put_bytes(job.file("BRIDGE.MSH"),
                          " 3 \r\n"
                          "  1        0        0        0 1 1 1 1 1 1\r\n"
                          "                                          \r\n"
                          "  2    10.50        .        - 0 0 0 0 0 0\r\n"
                          " 2 \r\n"
                          "  1   2 1 1   12.5 A,B      \r\n"
                          "  2   1 0 0      0 O\"NEIL   \r\n");
  // The second line reads 1 node load, 1 member load and weight setting 2. The member load leaves
  // its end intensity blank and has its direction in small letters, both of which must survive the
  // round trip.
  test_support::put_bytes(
      job.file("BRIDGE.LDS"),
      " 1 \r\n"
      " 1  1  2 \r\n"
      "  2           0  -1.234E+30           0           0           0           0\r\n"
      "  1   2        -1.2             ya\r\n");
  // The second name is split after "\x9A" because a hex escape takes in all hex digits that
  // follow, and B and E are such digits. Behind its two numbers come one blank field of 9, four of
  // 11 and the closing blank, 54 blanks in all, as wide as the filled record above it.
  test_support::put_bytes(
      job.file("BRIDGE.PRP"),
      " 2\r\n"
      "A,B      ,   78.5  2.1E+08  8.1E+07     .00781  5.696E-05  2.003E-05   5.93E-07 \r\n"
      "\x9A"
      "BER     ,   78.5  2.1E+08" +
          std::string(9, ' ') + std::string(4 * 11 + 1, ' ') + "\r\n");
}

// The odd job's files as the programs file them from the records they read: each number in
// its number text, each blank number field and the blank record 0, names and codes as they
// were.
const std::string kOddMesh =
    " 3 \r\n"
    "  1        0        0        0 1 1 1 1 1 1\r\n"
    "  0        0        0        0 0 0 0 0 0 0\r\n"
    "  2     10.5        0        0 0 0 0 0 0 0\r\n"
    " 2 \r\n"
    "  1   2 1 1   12.5 A,B      \r\n"
    "  2   1 0 0      0 O\"NEIL   \r\n";
const std::string kOddLoads =
    " 1 \r\n"
    " 1  1  2 \r\n"
    "  2           0  -1.234E+30           0           0           0           0\r\n"
    "  1   2        -1.2           0 ya\r\n";
const std::string kOddProperties =
    " 2\r\n"
    "A,B      ,   78.5  2.1E+08  8.1E+07     .00781  5.696E-05  2.003E-05   5.93E-07 \r\n"
    "\x9A"
    "BER     ,   78.5  2.1E+08        0          0          0          0          0 \r\n";

void write_odd_job_as_filed(const Job& job) {
  test_support::put_bytes(job.file("BRIDGE.MSH"), kOddMesh);
  test_support::put_bytes(job.file("BRIDGE.LDS"), kOddLoads);
  test_support::put_bytes(job.file("BRIDGE.PRP"), kOddProperties);
}

TEST(Exchange, ExportThenImportGivesTheJobsFilesByteForByte) {
  struct Case {
    const char* what;
    std::function<void(Job&)> make;
    bool elsewhere;  // the CSV files in a folder of their own
  };
  const Case cases[] = {
      {"the sample job", [](Job& job) { job.copy_example("PORTAL"); }, false},
      {"the job with a mistake of each kind", [](Job& job) { job.copy_example("SHED"); }, false},
      {"a job at every limit",
       [](Job& job) {
         benchmarks::write_job_at_limits(job.folder.path());
         for (const char* type : {"MSH", "LDS", "PRP"}) {
           fs::rename(job.file(std::string("LIMITS.") + type),
                      job.file(std::string("BRIDGE.") + type));
         }
       },
       true},
      {"odd records, as the programs file them", write_odd_job_as_filed, false},
  };
  for (const Case& c : cases) {
    Job job;
    c.make(job);
    test_support::TempFolder csv;
    std::string csv_folder = c.elsewhere ? csv.path().string() : "";
    std::vector<std::string> before = job.data_files();
    Ran exported = job.run(Exchange::to_csv, csv_folder);
    EXPECT_EQ(exported.status, 0) << c.what << "\n" << ::testing::PrintToString(exported.lines);
    Ran imported = job.run(Exchange::from_csv, csv_folder);
    EXPECT_EQ(imported.status, 0) << c.what << "\n" << ::testing::PrintToString(imported.lines);
    EXPECT_EQ(job.data_files(), before) << c.what;
  }
}

TEST(Exchange, ImportWritesTheJobsFilesAndThenShowsTheJobCheck) {
  Job job;
  job.copy_example("SHED");
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  Ran imported = job.run(Exchange::from_csv);
  // Seven faults and one note follow the count line. They concern the job's contents and not the
  // form of the CSV files, so the import still writes all three files.
  EXPECT_EQ(imported.lines,
            (std::vector<std::string>{
                "BRIDGE.MSH: written: 6 nodes and 6 members",
                "BRIDGE.LDS: written: 2 load cases, 2 node loads and 5 member loads",
                "BRIDGE.PRP: written: 3 property records", "job check: 7 faults and 1 note",
                "BRIDGE.MSH:7: node 6: Node Number ALREADY in file!",
                "BRIDGE.LDS:9: load case 2, member load 2: Member ALREADY in file!",
                "BRIDGE.PRP:4: property record 3: Cross Sectional Area is NOT defined!",
                "BRIDGE.MSH:13: member 5: type TIE has no property record (members 5 and 6)",
                "BRIDGE.PRP:4: note: property record 3: type SPARE is used by no member",
                "BRIDGE.LDS:4: load case 1, node load 2: node 7 is not in the mesh",
                "BRIDGE.LDS:6: load case 1, member load 2: member 4-3 is not in the mesh; the "
                "mesh has it the other way round, 3-4",
                "BRIDGE.LDS:10: load case 2, member load 3: member 4-1 is not in the mesh"}));
  // Faults found by the job check do not make the import fail.
  EXPECT_EQ(imported.status, 0);
}

// A save of a CSV file that a kill cut short is undone before the import reads the file, as
// the programs undo one before they read their files.
TEST(Exchange, AnUnfinishedSaveOfACsvFileIsUndoneBeforeItIsRead) {
  Job job;
  job.copy_example("PORTAL");
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  std::string before = test_support::file_bytes(job.file("BRIDGE.PRP"));
  std::string csv = test_support::file_bytes(job.file("BRIDGE-properties.csv"));
  fs::create_hard_link(job.file("BRIDGE-properties.csv"), job.file("COPY.csv"));
  std::string changed = csv;
  changed.replace(changed.find("78.5"), 4, "77");
  ASSERT_TRUE(test_support::kill_save_between_writes(job.folder.path(), "BRIDGE-properties.csv",
                                                     changed + changed));
  Ran imported = job.run(Exchange::from_csv);
  ASSERT_FALSE(imported.lines.empty());
  EXPECT_EQ(imported.lines[0],
            "BRIDGE-properties.csv is back as it was before a save that did not finish");
  EXPECT_EQ(imported.status, 0);
  EXPECT_EQ(test_support::file_bytes(job.file("BRIDGE-properties.csv")), csv);
  EXPECT_EQ(test_support::file_bytes(job.file("BRIDGE.PRP")), before);
  EXPECT_FALSE(fs::exists(test_support::own_journal_of(job.file("BRIDGE-properties.csv"))));
}

// Each import is of the sample job's CSV files with one file changed; the list is what it
// prints, and nothing is written.
struct Refusal {
  // Names the case in the output of a failed check.
  const char* what;
  const char* list;                  // the file's suffix: "nodes"
  std::optional<std::string> bytes;  // none: the file is removed
  std::vector<std::string> printed;
};

std::string rows(const std::string& header, const std::string& row, int count) {
  std::string bytes = header + "\r\n";
  for (int i = 0; i < count; ++i) bytes += row + "\r\n";
  return bytes;
}

// The column names as export writes them. The tests put their own rows under these headers, so
// that a refusal comes from the rows and not from the header.
const std::string kNodeHeader =
    "node,x,y,z,lateral x,lateral y,lateral z,rotation x,rotation y,rotation z";
const std::string kNodeLoadHeader = "case,node,force x,force y,force z,moment x,moment y,moment z";
const std::string kMemberHeader =
    "begin node,end node,begin fixity,end fixity,roll angle,member type";
const std::string kPropertyHeader =
    "member type,density,Young's modulus,shear modulus,cross-section area,Iyy,Izz,torsion "
    "constant";

const std::vector<Refusal>& refusals() {
  static const std::vector<Refusal> cases = {
      {"a missing column",
       "nodes",
       "node,x,y,lateral x,lateral y,lateral z,rotation x,rotation y,rotation z\r\n"
       "1,12,0,1,1,1,1,1,1\r\n",
       {"BRIDGE-nodes.csv:1: the header row has no column \"z\""}},
      {"a column the file does not have, and one named twice",
       "properties",
       kPropertyHeader + ",notes,Density\r\n",
       {"BRIDGE-properties.csv:1: column 9, \"notes\", is none of this file's: member type, "
        "density, Young's modulus, shear modulus, cross-section area, Iyy, Izz, torsion constant",
        "BRIDGE-properties.csv:1: column \"Density\" stands twice: in columns 2 and 10"}},
      {"a file without its header row",
       "nodes",
       "1,12,0,6,1,1,1,1,1,1\r\n",
       {"BRIDGE-nodes.csv:1: the first row is no header row: it names none of the columns node, "
        "x, y, z, lateral x, lateral y, lateral z, rotation x, rotation y, rotation z"}},
      {"numbers that are not numbers",
       "nodes",
       kNodeHeader +
           "\r\n1,12,O,6,1,1,1,1,1,1\r\n2,\"0,5\",0,0,1,1,1,1,1,1\r\n3,7%,0,0,1,1,1,1,1,1\r\n",
       {"BRIDGE-nodes.csv:2: node 1: y \"O\" is not a number",
        "BRIDGE-nodes.csv:3: node 2: x \"0,5\" is not a number",
        "BRIDGE-nodes.csv:4: node 3: x \"7%\" is not a number"}},
      {"cases outside 1 to 8",
       "node-loads",
       kNodeLoadHeader +
           "\r\n9,6,0,-5,0,0,0,0\r\n0,7,0,-5,0,0,0,0\r\n1.5,4,8,0,0,0,0,0\r\n,5,4,0,0,0,0,0\r\n",
       {"BRIDGE-node-loads.csv:2: case \"9\" is not a load case number from 1 to 8",
        "BRIDGE-node-loads.csv:3: case \"0\" is not a load case number from 1 to 8",
        "BRIDGE-node-loads.csv:4: case \"1.5\" is not a load case number from 1 to 8",
        "BRIDGE-node-loads.csv:5: the load case's number is missing"}},
      {"more nodes than a mesh holds",
       "nodes",
       rows(kNodeHeader, "1,0,0,0,0,0,0,0,0,0", 129),
       {"BRIDGE-nodes.csv:130: node 129: more nodes than the 128 a mesh holds"}},
      {"more members than a mesh holds",
       "members",
       rows(kMemberHeader, "1,2,1,1,0,HEB200", 257),
       {"BRIDGE-members.csv:258: member 257: more members than the 256 a mesh holds"}},
      {"more node loads than one case holds, in either case",
       "node-loads",
       rows(kNodeLoadHeader, "1,6,0,-5,0,0,0,0", 129) +
           rows("2,4,8,0,0,0,0,0", "2,4,8,0,0,0,0,0", 128),
       {"BRIDGE-node-loads.csv:130: load case 1, node load 129: more node loads than the 128 a "
        "load case holds",
        "BRIDGE-node-loads.csv:259: load case 2, node load 129: more node loads than the 128 a "
        "load case holds"}},
      {"more property records than a property file holds",
       "properties",
       rows(kPropertyHeader, "T,78.5,2.1E+08,8.1E+07,.00781,5.696E-05,2.003E-05,5.93E-07", 65),
       {"BRIDGE-properties.csv:66: property record 65: more property records than the 64 a "
        "property file holds"}},
      {"a node load on a case with no row in the cases file",
       "node-loads",
       kNodeLoadHeader +
           "\r\n1,6,0,-5,0,0,0,0\r\n1,7,0,-5,0,0,0,0\r\n2,4,8,0,0,0,0,0\r\n2,5,4,0,0,0,0,0\r\n"
           "3,6,0,-5,0,0,0,0\r\n",
       {"BRIDGE-node-loads.csv:6: load case 3, node load 1: BRIDGE-load-cases.csv has no row for "
        "load case 3"}},
      {"a load case given twice, and one after a gap",
       "load-cases",
       "case,members' weight\r\n1,INCLUDED\r\n2,IGNORED\r\n2,INCLUDED\r\n4,IGNORED\r\n",
       {"BRIDGE-load-cases.csv:4: load case 2: a second row for it; the first is on line 3",
        "BRIDGE-load-cases.csv:5: load case 4: with 3 load cases the cases are numbered 1 to 3"}},
      {"a members' weight that is no setting",
       "load-cases",
       "case,members' weight\r\n1,INCLUDED\r\n2,sometimes\r\n",
       {"BRIDGE-load-cases.csv:3: load case 2: members' weight \"sometimes\" is neither INCLUDED "
        "nor IGNORED"}},
      {"no load case at all",
       "load-cases",
       "case,members' weight\r\n",
       {"BRIDGE-load-cases.csv: no load case: a load file holds 1 to 8"}},
      {"a quote inside a cell that is not quoted",
       "members",
       kMemberHeader + "\r\n2,5,1,1,0,HEB200\r\n9,10,1,1,0,HEB\"200\r\n",
       {"BRIDGE-members.csv:3: a damaged quote: a quote inside a cell must be doubled, and the "
        "cell quoted"}},
      {"a quoted cell that is not closed",
       "members",
       kMemberHeader + "\r\n2,5,1,1,0,HEB200\r\n9,10,1,1,0,\"HEB200\r\n1,8,1,1,0,HEB200\r\n",
       {"BRIDGE-members.csv:3: a damaged quote: the quoted cell that begins here is not closed"}},
      {"names that do not fit or hold what the PC lacks",
       "properties",
       kPropertyHeader +
           "\r\nHEB200-EXTRA,78.5,2.1E+08,8.1E+07,.00781,5.696E-05,2.003E-05,5.93E-07\r\n"
           "\u20ACURO,78.5,2.1E+08,8.1E+07,.00781,5.696E-05,2.003E-05,5.93E-07\r\n",
       {"BRIDGE-properties.csv:2: property record 1: member type \"HEB200-EXTRA\" is longer than "
        "its 9 characters",
        "BRIDGE-properties.csv:3: property record 2: member type \"\u20ACURO\" holds a character "
        "that the PC's character set (code page 437) lacks"}},
      {"a value in a column the header row does not name",
       "members",
       kMemberHeader + ",,\r\n2,5,1,1,0,HEB200,,x\r\n",
       {"BRIDGE-members.csv:2: member 1: a value in column 8, which the header row does not name"}},
      {"a list without the other list of its file",
       "members",
       std::nullopt,
       {"BRIDGE-members.csv: no such file: BRIDGE.MSH is written from BRIDGE-nodes.csv and "
        "BRIDGE-members.csv together"}},
      {"an empty file",
       "properties",
       "",
       {"BRIDGE-properties.csv: no header row: the file is empty"}},
      {"more problems than a screenful: the first screenful, then how many more", "nodes",
       rows(kNodeHeader, "1,12,O,6,1,1,1,1,1,1", 25),
       [] {
         std::vector<std::string> printed;
         for (int node = 1; node <= 20; ++node) {
           printed.push_back("BRIDGE-nodes.csv:" + std::to_string(node + 1) + ": node " +
                             std::to_string(node) + ": y \"O\" is not a number");
         }
         printed.push_back("and 5 more");
         return printed;
       }()},
  };
  return cases;
}

TEST(Exchange, ImportRefusesEachProblemOnItsLineAndWritesNothing) {
  for (const Refusal& c : refusals()) {
    Job job;
    job.copy_example("PORTAL");
    // The export supplies six good CSV files, so the one changed below is the sole cause of what
    // is printed.
    ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
    std::vector<std::string> before = job.data_files();
    std::vector<ino_t> files = job.data_file_nodes();
    fs::path changed = job.file(std::string("BRIDGE-") + c.list + ".csv");
    // No bytes and empty bytes are different cases: the first takes the file away, the second
    // leaves one of length 0, and the import words them differently.
    if (c.bytes) {
      test_support::put_bytes(changed, *c.bytes);
    } else {
      fs::remove(changed);
    }
    Ran imported = job.run(Exchange::from_csv);
    EXPECT_EQ(imported.lines, c.printed) << c.what;
    EXPECT_EQ(imported.status, 1) << c.what;
    EXPECT_EQ(imported.errors, "volmerik: import refused: nothing was written\n") << c.what;
    EXPECT_EQ(job.data_files(), before) << c.what;
    // Equal bytes do not prove that nothing was written, as a save of the same content would pass
    // that check; it would put a new file in place, though, and change the number here.
    EXPECT_EQ(job.data_file_nodes(), files) << c.what;
  }
}

// The real volmerik in a folder, a child of the test with no terminal: what it printed, how it
// ended, and the most memory it held at once (its peak resident set, as the kernel counts it).
struct Measured {
  std::string output;
  std::string errors;
  int status = -1;
  long peak_kilobytes = 0;
};

Measured measure_volmerik(const fs::path& folder, std::vector<std::string> arguments) {
  test_support::TempFolder streams;
  fs::path output = streams.path() / "output";
  fs::path errors = streams.path() / "errors";
  arguments.insert(arguments.begin(), VOLMERIK_BINARY);
  // AddressSanitizer keeps what was freed aside for a while, which would count as held.
  const char* options = ::getenv("ASAN_OPTIONS");
  test_support::EnvironmentVariable sanitizer(
      "ASAN_OPTIONS", std::string(options != nullptr ? options : "") + ":quarantine_size_mb=0");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0 || ::chdir(folder.c_str()) != 0) {
      _exit(126);
    }
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  Measured measured;
  int status = 0;
  rusage usage{};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return measured;
  measured.output = test_support::file_bytes(output);
  measured.errors = test_support::file_bytes(errors);
  measured.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  measured.peak_kilobytes = usage.ru_maxrss;
  return measured;
}

// A header row of two million names the nodes do not have, just inside the largest CSV file
// that is read: the list stops after a screenful of them, and the import holds no more memory
// than one that refuses a single name, give or take a few times the file's own size.
TEST(Exchange, AHeaderRowOfTwoMillionNamesCostsAScreenful) {
  constexpr int kNames = 2'000'000;
  constexpr long kLargestCsvKilobytes = 4 << 10;
  auto header_of = [&](int names) {
    std::string header = kNodeHeader;
    for (int n = 0; n < names; ++n) header += ",a";
    return header + "\r\n";
  };
  const std::string columns = replaced(kNodeHeader, ",", ", ");
  auto refused_name = [&](int column) {
    return "BRIDGE-nodes.csv:1: column " + std::to_string(column) +
           ", \"a\", is none of this file's: " + columns + "\n";
  };

  Job job;
  job.copy_example("PORTAL");
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  std::vector<std::string> before = job.data_files();

  test_support::put_bytes(job.file("BRIDGE-nodes.csv"), header_of(1));
  Measured one = measure_volmerik(job.folder.path(), {"--import", "BRIDGE.JOB"});
  ASSERT_EQ(one.status, 1) << one.output << one.errors;
  EXPECT_EQ(one.output, refused_name(11));

  std::string bytes = header_of(kNames);
  ASSERT_LT(bytes.size(), std::size_t{4} << 20);
  test_support::put_bytes(job.file("BRIDGE-nodes.csv"), bytes);
  Measured many = measure_volmerik(job.folder.path(), {"--import", "BRIDGE.JOB"});
  std::string expected;
  for (int column = 11; column < 11 + 20; ++column) expected += refused_name(column);
  expected += "and " + std::to_string(kNames - 20) + " more\n";
  EXPECT_EQ(many.output, expected);
  EXPECT_EQ(many.errors, "volmerik: import refused: nothing was written\n");
  EXPECT_EQ(many.status, 1);
  EXPECT_EQ(job.data_files(), before);
  EXPECT_LT(many.peak_kilobytes, one.peak_kilobytes + 8 * kLargestCsvKilobytes)
      << "a refused import of one name held " << one.peak_kilobytes << " kB";
}

TEST(Exchange, APipeWhereACsvFileBelongsCannotBeRead) {
  Job job;
  job.copy_example("PORTAL");
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  fs::remove(job.file("BRIDGE-nodes.csv"));
  // A plain open of a pipe without a writer waits until one comes, so the import has to find out
  // what kind of file it is instead of simply reading it. The old file goes first because mkfifo
  // fails on a name that exists.
  ASSERT_EQ(::mkfifo(job.file("BRIDGE-nodes.csv").c_str(), 0600), 0);
  Ran imported = job.run(Exchange::from_csv);
  EXPECT_EQ(imported.lines,
            std::vector<std::string>{"BRIDGE-nodes.csv: cannot be read: not a regular file: a "
                                     "folder, device or pipe (failure 75)"});
  EXPECT_EQ(imported.status, 1);
}

TEST(Exchange, NoCsvFilesAtAllIsNothingToImport) {
  Job job;
  Ran imported = job.run(Exchange::from_csv);
  // An import with no CSV file at all is an error, unlike one where just the lists of one data
  // file are absent, which leaves that data file alone.
  EXPECT_EQ(imported.lines, std::vector<std::string>{"BRIDGE-nodes.csv: no such file, nor any "
                                                     "other CSV file of the job: nothing to "
                                                     "import"});
  EXPECT_EQ(imported.status, 1);
  EXPECT_FALSE(fs::exists(job.file("BRIDGE.MSH")));
}

// The properties of the sample job in the forms spreadsheets write them: each gives the
// sample's property file again.
TEST(Exchange, WhatSpreadsheetsWriteIsTakenAsItComes) {
  struct Form {
    const char* what;
    // Gets the exported property file and returns it as a spreadsheet might have saved it. The
    // last two forms ignore what they get and spell out the whole file.
    std::function<std::string(const std::string&)> from_exported;
  };
  // In the semicolon form the separators are changed before the decimal points: "78.5,2.1E+08"
  // becomes "78.5;2.1E+08" and then "78,5;2,1E+08". The other way round, the new decimal commas
  // would turn into semicolons too.
  const Form forms[] = {
      {"a byte-order mark",
       [](const std::string& csv) { return std::string("\xEF\xBB\xBF").append(csv); }},
      {"LF line ends", [](const std::string& csv) { return replaced(csv, "\r\n", "\n"); }},
      {"CR line ends", [](const std::string& csv) { return replaced(csv, "\r\n", "\r"); }},
      {"every cell quoted, blanks around them, no line end at the end",
       [](const std::string& csv) {
         // "a,b" with its line end becomes "a" , "b" in quotes, a line end and one quote too many.
         // Cutting the last three characters, CR, LF and that quote, leaves the file ending in the
         // closing quote of its last cell.
         std::string quoted = "\"";
         quoted.append(replaced(replaced(csv, ",", "\" , \""), "\r\n", "\"\r\n\""));
         return quoted.substr(0, quoted.size() - 3);
       }},
      {"blank rows and columns after the last",
       [](const std::string& csv) {
         // Two empty cells go after each row, then come two rows of nothing but commas with an
         // empty line between them. None of these may count as a record.
         return replaced(csv, "\r\n", ",,\r\n") + ",,,,,,,,,,\r\n\r\n,,,,,,,,,,\r\n";
       }},
      {"semicolons and decimal commas",
       [](const std::string& csv) { return replaced(replaced(csv, ",", ";"), ".", ","); }},
      {"columns in another order, named in capitals and with a typographic apostrophe",
       [](const std::string&) {
         // Columns are found by name, without regard to capitals, so the values move along with
         // their headers. The rows keep the sample's order, as the property file is compared byte
         // for byte.
         return "TORSION CONSTANT,Member Type,density,YOUNG\u2019S MODULUS,shear modulus,"
                "cross-section area,Iyy,Izz\r\n"
                "5.93E-07,HEB200,78.5,2.1E+08,8.1E+07,.00781,5.696E-05,2.003E-05\r\n"
                "2.01E-07,IPE300,78.5,2.1E+08,8.1E+07,.00538,8.356E-05,6.04E-06\r\n"
                "1.926E-06,CHS88X4,78.5,2.1E+08,8.1E+07,.00107,9.63E-07,9.63E-07\r\n"
                "1.57E-08,ROD20,78.5,2.1E+08,8.1E+07,.000314,7.85E-09,7.85E-09\r\n";
       }},
      {"numbers written otherwise",
       [](const std::string&) {
         // Each number has the same value as in the sample but another spelling: a plus sign,
         // closing zeros, no exponent, a small e, or D for the exponent. Since the values are
         // equal, the property file must not change.
         return kPropertyHeader +
                "\r\nHEB200,+78.50,210000000,8.10E+07,0.00781,5.696e-5,2.003E-05,5.93D-07\r\n"
                "IPE300,78.5,2.1E8,81000000,0.005380,0.00008356,6.04E-06,2.01E-07\r\n"
                "CHS88X4,78.5,2.1E+08,8.1E+07,.00107,9.63E-07,9.63E-07,1.926E-06\r\n"
                "ROD20,78.5,2.1E+08,8.1E+07,.000314,7.85E-09,7.85E-09,1.57E-08\r\n";
       }},
  };
  for (const Form& form : forms) {
    Job job;
    job.copy_example("PORTAL");
    ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
    std::string before = test_support::file_bytes(job.file("BRIDGE.PRP"));
    fs::path csv = job.file("BRIDGE-properties.csv");
    test_support::put_bytes(csv, form.from_exported(test_support::file_bytes(csv)));
    Ran imported = job.run(Exchange::from_csv);
    // The whole list is compared, so a form that was taken but led to an extra message would fail
    // as well.
    EXPECT_EQ(imported.lines, kSampleImported) << form.what;
    EXPECT_EQ(test_support::file_bytes(job.file("BRIDGE.PRP")), before) << form.what;
  }
}

// Cells go into fields as the program's reader puts a data file's items: texts left-justified
// with control characters as blanks, numbers in their number text (an empty cell, as a blank
// field, 0), a value no text of the field's width keeps stored as the nearest and told.
TEST(Exchange, CellsGoIntoFieldsAsTheReadersPutThem) {
  Job job;
  job.copy_example("PORTAL");
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  test_support::put_bytes(
      job.file("BRIDGE-properties.csv"),
      kPropertyHeader +
          "\r\n\"  HEB\r\n200\",78.50,2.1E+08,8.1E+07,.00781,5.696E-05,2.003E-05,\r\n");
  test_support::put_bytes(
      job.file("BRIDGE-nodes.csv"),
      kNodeHeader +
          "\r\n1,123456789,0,6,1,1,1,1,1,1\r\n,,,,,,,,,\r\n3,1.5,-0.25,0.0012345,0,0,0,0,0,0\r\n");
  Ran imported = job.run(Exchange::from_csv);
  ASSERT_GE(imported.lines.size(), 2u);
  EXPECT_EQ(imported.lines[0],
            "BRIDGE-nodes.csv:2: node 1: 123456789 stored as 1.23E+08 to fit its field");
  EXPECT_EQ(imported.lines[1], "BRIDGE.MSH: written: 3 nodes and 15 members");
  EXPECT_EQ(imported.status, 0);
  std::string mesh = test_support::file_bytes(job.file("BRIDGE.MSH"));
  EXPECT_EQ(mesh.substr(0, 5 + 3 * 44),
            " 3 \r\n"
            "  1 1.23E+08        0        6 1 1 1 1 1 1\r\n"
            "  0        0        0        0 0 0 0 0 0 0\r\n"
            "  3      1.5     -.25 .0012345 0 0 0 0 0 0\r\n");
  EXPECT_EQ(test_support::file_bytes(job.file("BRIDGE.PRP")),
            " 1\r\nHEB  200 ,   78.5  2.1E+08  8.1E+07     .00781  5.696E-05  2.003E-05" +
                std::string(10, ' ') + "0 \r\n");
}

// Taken out, the odd job's numbers are the number texts of what its files hold ("10.50" is
// 10.5, "." and "-" are 0); a spreadsheet that gives them back in its own form, or the user who
// types one so, has them filed in their number texts; and taken back in, the job's files are
// as the programs file the records they read.
TEST(Exchange, NumbersGoOutAndComeBackInTheirNumberTexts) {
  Job job;
  write_odd_job(job);
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  std::string nodes = test_support::file_bytes(job.file("BRIDGE-nodes.csv"));
  ASSERT_NE(nodes.find("\r\n2,10.5,0,0,"), std::string::npos);
  ASSERT_EQ(job.run(Exchange::from_csv).status, 0);
  EXPECT_EQ(job.data_files(), (std::vector<std::string>{kOddMesh, kOddLoads, kOddProperties}));

  nodes = replaced(nodes, "\r\n2,10.5,0,0,", "\r\n2,10.50,-0.0,0,");
  nodes = replaced(nodes, "\r\n1,0,0,0,", "\r\n1,0.50,0,0,");
  test_support::put_bytes(job.file("BRIDGE-nodes.csv"), nodes);
  ASSERT_EQ(job.run(Exchange::from_csv).status, 0);
  EXPECT_EQ(test_support::file_bytes(job.file("BRIDGE.MSH")),
            replaced(kOddMesh, "\r\n  1        0", "\r\n  1       .5"));
}

// The sample job imported with three load cases and the node-load rows given (after the
// header), without member loads.
Ran import_three_cases(const Job& job, const std::string& node_load_rows) {
  // The third case gives its weight as the number 2 rather than as a word. It goes into the load
  // file as it is and marks this case there after it has moved.
  test_support::put_bytes(job.file("BRIDGE-load-cases.csv"),
                          "case,members' weight\r\n1,INCLUDED\r\n2,IGNORED\r\n3,2\r\n");
  test_support::put_bytes(job.file("BRIDGE-node-loads.csv"),
                          kNodeLoadHeader + "\r\n" + node_load_rows);
  // A header alone is a valid empty list. With no member loads, the node load rows alone decide
  // which cases are empty.
  test_support::put_bytes(job.file("BRIDGE-member-loads.csv"),
                          "case,begin node,end node,begin intensity,end intensity,direction\r\n");
  return job.run(Exchange::from_csv);
}

// A load case without loads goes as BRISKAN's own save drops it, and the import says so.
TEST(Exchange, ALoadCaseWithoutLoadsIsDroppedAndTold) {
  Job job;
  job.copy_example("PORTAL");
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  Ran imported = import_three_cases(job, "3,6,0,-5,0,0,0,0\r\n");
  EXPECT_EQ(imported.lines,
            (std::vector<std::string>{
                "BRIDGE-load-cases.csv:2: load case 1 has no loads: it is dropped as BRISKAN "
                "drops it when it files, and the cases after it move down a place",
                "BRIDGE-load-cases.csv:3: load case 2 has no loads: it is dropped as BRISKAN "
                "drops it when it files, and the cases after it move down a place",
                "BRIDGE.MSH: written: 10 nodes and 15 members",
                "BRIDGE.LDS: written: 1 load case, 1 node load and 0 member loads",
                "BRIDGE.PRP: written: 4 property records", "job check: no faults"}));
  // The one load of case 3 now stands in the first and only case, and the setting 2 moved with it.
  EXPECT_EQ(test_support::file_bytes(job.file("BRIDGE.LDS")),
            " 1 \r\n 1  0  2 \r\n  6           0          -5           0           0           0 "
            "          0\r\n");
}

// With every case empty the file keeps the last of them, so that one is not told as dropped.
TEST(Exchange, WithEveryLoadCaseEmptyTheOneKeptIsNotToldAsDropped) {
  Job job;
  job.copy_example("PORTAL");
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  Ran imported = import_three_cases(job, "");
  // Two lines must be there before they are taken out and compared; the lines after them are not
  // looked at here.
  ASSERT_GE(imported.lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(imported.lines.begin(), imported.lines.begin() + 2),
            (std::vector<std::string>{
                "BRIDGE-load-cases.csv:2: load case 1 has no loads: it is dropped as BRISKAN "
                "drops it when it files, and the cases after it move down a place",
                "BRIDGE-load-cases.csv:3: load case 2 has no loads: it is dropped as BRISKAN "
                "drops it when it files, and the cases after it move down a place"}));
  // The whole output is searched, since a message about case 3 could also stand after the first
  // two lines.
  EXPECT_EQ(std::ranges::count_if(imported.lines,
                                  [](const std::string& line) {
                                    return line.find("load case 3") != std::string::npos;
                                  }),
            0);
  // A load file holds at least one case, so one without loads is kept. Its setting 2 shows that it
  // is the third.
  EXPECT_EQ(test_support::file_bytes(job.file("BRIDGE.LDS")), " 1 \r\n 0  0  2 \r\n");
}

// A commit that fails part way puts back the files that had taken their old ones' places, and
// the refusal says that nothing was written; only when one of them could not be put back at
// once does it say which were written, and that they go back when the job is next read.
TEST(Exchange, ACommitThatFailsPartWayTellsWhatWasWritten) {
  std::vector<WrittenFile> files{
      {"BRIDGE.MSH", "10 nodes"}, {"BRIDGE.LDS", "1 load case"}, {"BRIDGE.PRP", "4 records"}};
  struct Case {
    std::string what;
    platform::StagedDisk::Commit commit;
    std::vector<std::string> lines;
    std::string outcome;
  };
  const std::string failure =
      "cannot be written: " + std::string(platform::written_failure_words(57)) + " (failure 57)";
  auto failed = [](std::string name, std::vector<std::string> saved, bool left) {
    platform::StagedDisk::Commit commit;
    commit.failed = std::move(name);
    commit.failure = 57;
    commit.saved = std::move(saved);
    commit.left_to_next_reader = left;
    return commit;
  };
  platform::StagedDisk::Commit all;
  all.saved = {"BRIDGE.MSH", "BRIDGE.LDS", "BRIDGE.PRP"};
  for (const Case& c : std::vector<Case>{
           {"all saved",
            all,
            {"BRIDGE.MSH: written: 10 nodes", "BRIDGE.LDS: written: 1 load case",
             "BRIDGE.PRP: written: 4 records"},
            ""},
           {"the first failed",
            failed("BRIDGE.MSH", {}, false),
            {"BRIDGE.MSH: " + failure},
            "nothing was written"},
           {"the second failed, the first put back",
            failed("BRIDGE.LDS", {}, false),
            {"BRIDGE.LDS: " + failure},
            "nothing was written"},
           {"the second failed, the first left to the next reader",
            failed("BRIDGE.LDS", {"BRIDGE.MSH"}, true),
            {"BRIDGE.MSH: written: 10 nodes, and goes back as it was when the job is next read",
             "BRIDGE.LDS: " + failure,
             "BRIDGE.PRP: not written: the save of BRIDGE.LDS failed before it"},
            "BRIDGE.MSH was written, and goes back as it was when the job is next read; the rest "
            "were not"},
           {"the third failed, two left to the next reader",
            failed("BRIDGE.PRP", {"BRIDGE.MSH", "BRIDGE.LDS"}, true),
            {"BRIDGE.MSH: written: 10 nodes, and goes back as it was when the job is next read",
             "BRIDGE.LDS: written: 1 load case, and goes back as it was when the job is next "
             "read",
             "BRIDGE.PRP: " + failure},
            "BRIDGE.MSH and BRIDGE.LDS were written, and go back as they were when the job is "
            "next read; the rest were not"}}) {
    SCOPED_TRACE(c.what);
    ExchangeResult result;
    bool done = tell_commit(result, Folder::job, files, c.commit);
    EXPECT_EQ(done, c.commit.failed.empty());
    EXPECT_EQ(result.refused, !c.commit.failed.empty());
    EXPECT_EQ(result_texts(result, "", ""), c.lines);
    EXPECT_EQ(result.refused ? refused_outcome(result) : "", c.outcome);
  }
}

TEST(Exchange, ADataFileWithoutCsvFilesIsLeftAsItWas) {
  Job job;
  job.copy_example("PORTAL");
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  // All lists of the mesh and the load file go, so just the property file has something to be made
  // from.
  for (const char* list : {"nodes", "members", "load-cases", "node-loads", "member-loads"}) {
    fs::remove(job.file(std::string("BRIDGE-") + list + ".csv"));
  }
  // With its lists gone as well, the import has nothing to make this file from. It must say so and
  // not create an empty one, and the job check then finds it missing.
  fs::remove(job.file("BRIDGE.LDS"));
  Ran imported = job.run(Exchange::from_csv);
  EXPECT_EQ(imported.lines,
            (std::vector<std::string>{"BRIDGE.MSH: left as it was: none of its CSV files is there",
                                      "BRIDGE.LDS: left as it was: none of its CSV files is there",
                                      "BRIDGE.PRP: written: 4 property records",
                                      "job check: 1 fault", "BRIDGE.LDS: the file is missing"}));
  EXPECT_FALSE(fs::exists(job.file("BRIDGE.LDS")));
}

// Real write protection: a data file of mode 0444 is refused as the programs refuse it, and
// the files that could be written are not, so the job stays whole.
TEST(Exchange, AWriteProtectedDataFileRefusesTheImportWithNothingWritten) {
  Job job;
  job.copy_example("PORTAL");
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  test_support::put_bytes(job.file("BRIDGE-nodes.csv"),
                          kNodeHeader + "\r\n1,0,0,0,1,1,1,1,1,1\r\n");
  std::vector<std::string> before = job.data_files();
  std::vector<ino_t> files = job.data_file_nodes();
  fs::permissions(job.file("BRIDGE.PRP"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Ran imported = job.run(Exchange::from_csv);
  EXPECT_EQ(imported.lines, std::vector<std::string>{"BRIDGE.PRP: cannot be written: BRIDGE.PRP is "
                                                     "marked read-only (mode 0444) (failure 70 "
                                                     "at step 2010)"});
  EXPECT_EQ(imported.status, 1);
  EXPECT_EQ(job.data_files(), before);
  EXPECT_EQ(job.data_file_nodes(), files);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(job.folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names.size(), 9u) << "no file of a save is left behind";
}

TEST(Exchange, AWriteProtectedCsvFileRefusesTheExportWithNothingWritten) {
  Job job;
  job.copy_example("PORTAL");
  test_support::put_bytes(job.file("BRIDGE-properties.csv"), "old\r\n");
  fs::permissions(job.file("BRIDGE-properties.csv"), fs::perms::owner_read);
  Ran exported = job.run(Exchange::to_csv);
  EXPECT_EQ(exported.lines, std::vector<std::string>{"BRIDGE-properties.csv: cannot be written: "
                                                     "BRIDGE-properties.csv is marked read-only "
                                                     "(mode 0400) (failure 70)"});
  EXPECT_EQ(exported.status, 1);
  EXPECT_EQ(exported.errors, "volmerik: export refused: nothing was written\n");
  EXPECT_FALSE(fs::exists(job.file("BRIDGE-nodes.csv")));
  EXPECT_EQ(test_support::file_bytes(job.file("BRIDGE-properties.csv")), "old\r\n");
}

TEST(Exchange, ExportWritesWhatTheJobHasAndSaysWhatItLeft) {
  Job job;
  job.copy_example("PORTAL");
  // The first export leaves a full set of CSV files, so the second one meets load lists that no
  // longer have a data file behind them.
  ASSERT_EQ(job.run(Exchange::to_csv).status, 0);
  fs::remove(job.file("BRIDGE.LDS"));
  Ran exported = job.run(Exchange::to_csv);
  // Old lists are kept but named one by one, because an import would otherwise take them for fresh
  // ones without the user knowing. What was left out is told before what was written.
  EXPECT_EQ(exported.lines,
            (std::vector<std::string>{
                "BRIDGE.LDS: no such file: none of its lists is exported",
                "BRIDGE-load-cases.csv: left as it was, from before: the job has no BRIDGE.LDS",
                "BRIDGE-node-loads.csv: left as it was, from before: the job has no BRIDGE.LDS",
                "BRIDGE-member-loads.csv: left as it was, from before: the job has no BRIDGE.LDS",
                "BRIDGE-nodes.csv: written: 10 nodes", "BRIDGE-members.csv: written: 15 members",
                "BRIDGE-properties.csv: written: 4 property records"}));
  EXPECT_EQ(exported.status, 0);
}

TEST(Exchange, AFileItsProgramCannotReadRefusesTheExport) {
  Job job;
  job.copy_example("PORTAL");
  // The first line of a mesh must be its count, and a word stands there now.
  test_support::put_bytes(job.file("BRIDGE.MSH"), "many\r\n");
  Ran exported = job.run(Exchange::to_csv);
  EXPECT_EQ(exported.lines, std::vector<std::string>{"BRIDGE.MSH:1: cannot be read: no number "
                                                     "where a count belongs (failure 13 at step "
                                                     "1020)"});
  EXPECT_EQ(exported.status, 1);
  // The property file could be read, but an export that fails on one data file writes no list of
  // the others either.
  EXPECT_FALSE(fs::exists(job.file("BRIDGE-properties.csv")));
}

TEST(Exchange, TheFilesAreNamedInTheFolderAsTheUserGaveIt) {
  Job job;
  job.copy_example("PORTAL");
  std::ostringstream output, errors;
  // Called directly because Job::run cuts off the folder names, which are what this test is about.
  EXPECT_EQ(launcher::exchange_command(Exchange::to_csv, job.job(), "", output, errors), 0);
  // 37 is the length of "/BRIDGE-nodes.csv", 17, and of ": written: 10 nodes" with its line end,
  // 20.
  EXPECT_EQ(output.str().substr(0, job.folder.path().string().size() + 37),
            job.file("BRIDGE-nodes.csv").string() + ": written: 10 nodes\n");
  std::ostringstream none, refused;
  // A missing folder is a mistake in the command itself, so it has the status 2 and not the 1 of a
  // refused import.
  EXPECT_EQ(
      launcher::exchange_command(Exchange::from_csv, job.job(), "/no/such/folder", none, refused),
      2);
  EXPECT_EQ(refused.str(),
            "volmerik: the folder for the CSV files does not exist: /no/such/folder\n");
}

}  // namespace
}  // namespace exchange
