// The error handler in TARVELO against damaged files and failing disks. A disk not ready
// while filing and a full disk under the member report are key-flow cases
// (cases/tarvelo/disk-not-ready-*, full-disk-*); the prompts and restarts all three programs
// share are program_frame_test.cpp's.
#include <gtest/gtest.h>

#include "common/control.h"
#include "tarvelo/tarvelo.h"
#include "tests/programs/tarvelo_lines.h"
#include "tests/support/program_run.h"

namespace tarvelo {
namespace {

using platform::keys::kEnter;
using tarvelo_test::kMenuTitle;
using tarvelo_test::member_file_line;
using tarvelo_test::mesh_file;
using tarvelo_test::node_file_line;
using test_support::dos_lines;
namespace failure = platform::failure;

const std::string kNode1 = node_file_line("1", "0", "0", "0", "111111");
const std::string kNode2 = node_file_line("2", "0", "5", "0");
const std::string kMember = member_file_line("1", "2", "HEB200");
// The same member twice gives the file two member lines; reading and saving do not mind a
// duplicate.
const std::string kFile = mesh_file({kNode1, kNode2}, {kMember, kMember});

// Builds the message for a failure without a recovery of its own: the error code, then the number
// of the step that was running.
std::string fallback_line(int code, int step) {
  return " ERROR:# " + std::to_string(code) + " recovery at line " + std::to_string(step) +
         " NOT provided!";
}

// The reading at the start fails, so no key is needed to reach the message. What was read before
// the failure stays in memory, and the damaged file must stay as it was on the disk.
TEST(TarveloFailures, DamagedMeshFilesGoToTheFallbackWithWhatWasRead) {
  struct Case {
    const char* what;
    std::string bytes;
    int code, step, nodes, members;
  };
  // One node more than the 128 that are kept. The count promises 130, so reading goes on past the
  // limit without storing and fails where the 130th line should be.
  std::vector<std::string> many_nodes(129, kNode2);
  const Case cases[] = {
      {"empty", "", 62, 1020, 0, 0},
      {"node count no number", dos_lines({"three", kNode1}), 13, 1020, 0, 0},
      {"ends among the nodes", dos_lines({" 3 ", kNode1}), 62, 1030, 1, 0},
      {"ends among surplus nodes", dos_lines({" 130 "}) + dos_lines(many_nodes), 62, 1030, 128, 0},
      {"no member count", dos_lines({" 1 ", kNode1, "", "  "}), 62, 1040, 1, 0},
      {"member count no number", dos_lines({" 1 ", kNode1, ",2", kMember}), 13, 1040, 1, 0},
      {"ends among the members", dos_lines({" 1 ", kNode1, " 3 ", kMember, kMember}), 62, 1050, 1,
       2},
  };
  for (const Case& c : cases) {
    test_support::ProgramRun run;
    Tarvelo tarvelo(run.machine.pc());
    run.machine.write_file("BRIDGE.MSH", c.bytes);
    run.machine.then([&] {
      EXPECT_EQ(run.trimmed_row(24), fallback_line(c.code, c.step)) << c.what;
      EXPECT_EQ(run.trimmed_row(25), std::string(49, ' ') + "Press ENTER key to continue...");
    });
    run.machine.press(kEnter);
    run.machine.then([&] {
      EXPECT_EQ(run.trimmed_row(10), std::string(19, ' ') + "TARVELO has finished.") << c.what;
    });
    run.machine.type("Y");
    tarvelo.run(test_support::launch_block());
    EXPECT_TRUE(run.machine.script_done()) << c.what;
    EXPECT_EQ(tarvelo.mesh().nodes.count(), c.nodes) << c.what;
    EXPECT_EQ(tarvelo.mesh().members.count(), c.members) << c.what;
    EXPECT_EQ(run.machine.file("BRIDGE.MSH"), c.bytes) << c.what;
  }
}

TEST(TarveloFailures, AMeshFileGoneAtTheRereadAsksTheNewFileQuestionToo) {
  test_support::ProgramRun run;
  Tarvelo tarvelo(run.machine.pc());
  run.machine.write_file("BRIDGE.MSH", kFile);
  // The program is up and has read kFile by now. The file is removed and the reread started from
  // within this step, and the steps below answer the question it brings.
  run.machine.then([&] {
    std::filesystem::remove(run.machine.folder() / "BRIDGE.MSH");
    tarvelo.reread_mesh();
  });
  run.machine.then([&] { EXPECT_EQ(run.row(25).substr(0, 29), "Do you want to continue? Y/N "); });
  run.machine.type("y");
  run.machine.then([&] { EXPECT_EQ(run.trimmed_row(2), kMenuTitle); });
  run.machine.type("0Y");
  tarvelo.run(test_support::launch_block());
  EXPECT_TRUE(run.machine.script_done());
  // The two nodes and two members read at the start must be gone after the reread, not kept.
  EXPECT_EQ(tarvelo.mesh().nodes.count(), 0);
  EXPECT_EQ(tarvelo.mesh().members.count(), 0);
  EXPECT_EQ(run.trimmed_row(25), "");
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

// The mesh reader on its own, from a byte string, as a fuzzer drives it: every outcome is
// records within the limits or one of the program's ways of leaving a step.
int read_only(const std::string& bytes, MeshRecords& read) {
  test_support::ProgramRun run;
  Tarvelo tarvelo(run.machine.pc());
  run.machine.write_file("BRIDGE.MSH", bytes);
  tarvelo.frame().start_up(test_support::launch_block());
  int ended = 0;
  try {
    tarvelo.read_data_file();
  } catch (const platform::scripted::ScriptEnded&) {
    ended = 1;  // the handler waits for the user
  } catch (const common::EndProgram&) {
    ended = 2;  // the reader refused lines that do not fit the counts
  }
  read = tarvelo.mesh();
  return ended;
}

TEST(TarveloFailures, OddBytesGiveRecordsWithinTheLimitsOrAFailure) {
  const std::string odd[] = {
      std::string("\0\0\0", 3),
      "1\n\"unterminated",
      "1e40\n",
      "&HFFFF\n1 2 3\n",
      "-32768\n",
      "2\r\r\n1,,,,,,,,,,,,\n\t\n",
      std::string(5000, '9') + "\n",
      "1\n" + std::string(300, '1'),
      "1 \n1 2 3 4 5 6 7 8 9 10\n1\n1 2 3 4 5 \"" + std::string(100, ',') + "\n",
  };
  for (const std::string& bytes : odd) {
    MeshRecords read;
    // The outcome is left open here: a reading may end either way as long as the counts stay
    // within the limits.
    read_only(bytes, read);
    EXPECT_GE(read.nodes.count(), 0);
    EXPECT_LE(read.nodes.count(), kNodeLimit);
    EXPECT_GE(read.members.count(), 0);
    EXPECT_LE(read.members.count(), kMemberLimit);
  }
  MeshRecords read;
  // A well-formed file must read to its end. Its member names node 2, which has no record, and the
  // reader takes it all the same; finding that is the member check's work.
  EXPECT_EQ(read_only(tarvelo_test::mesh_file({kNode1}, {kMember}), read), 0);
  EXPECT_EQ(read.nodes.count(), 1);
  EXPECT_EQ(read.members.count(), 1);
}

}  // namespace
}  // namespace tarvelo
