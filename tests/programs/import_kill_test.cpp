// volmerik --import killed at a few hundred random points, and then the next reader of the job:
// a program opening one of its files, the job check, or another import. The three files the
// import writes are all old or all new after it, never some of each, and its note says which:
// they commit under one journal. A load file with a second name is written in place under the
// same journal.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "platform/files/file_disk.h"
#include "tests/support/disk_files.h"
#include "tests/support/example_jobs.h"
#include "tests/support/own_journals.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::file_bytes;
using test_support::put_bytes;
using test_support::replaced;

constexpr int kRounds = 240;
constexpr int kBatch = 20;  // rounds between two looks at the spread of the kills
const std::vector<std::string> kDataFiles = {"BRIDGE.MSH", "BRIDGE.LDS", "BRIDGE.PRP"};

struct Ran {
  int status;  // -1 when killed
  std::string output;
};

// volmerik with the arguments, its standard output read; killed after the pause when one is
// given.
Ran volmerik(const std::vector<std::string>& arguments,
             std::optional<std::chrono::microseconds> kill_after = std::nullopt) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {-2, ""};
  std::vector<std::string> words = {VOLMERIK_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], 1);
    int none = ::open("/dev/null", O_WRONLY);
    ::dup2(none, 2);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(out[1]);
  Ran ran{0, ""};
  if (kill_after) {
    std::this_thread::sleep_for(*kill_after);
    ::kill(child, SIGKILL);
  } else {
    ran.output = test_support::read_to_end(out[0]);
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

class ImportKill : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::copy_example_job(folder.path());
    for (const std::string& name : kDataFiles) old_files.push_back(file_bytes(file(name)));
    ASSERT_EQ(volmerik({"--export", job()}).status, 0);
    // A member type renamed in the members' and the properties' lists, and a direction code
    // changed in the member loads': each data file changes only there.
    for (const char* list : {"members", "properties"}) {
      fs::path csv = file(std::string("BRIDGE-") + list + ".csv");
      put_bytes(csv, replaced(file_bytes(csv), "IPE300", "IPE330"));
    }
    fs::path loads = file("BRIDGE-member-loads.csv");
    put_bytes(loads, replaced(file_bytes(loads), "YP", "YL"));
    new_files = {replaced(old_files[0], "IPE300", "IPE330"), replaced(old_files[1], " YP", " YL"),
                 replaced(old_files[2], "IPE300", "IPE330")};
    ASSERT_NE(new_files, old_files);
  }

  fs::path file(const std::string& name) const { return folder.path() / name; }
  std::string job() const { return file("BRIDGE.JOB").string(); }
  // The job's files as they were, each a new file; the load file with a second name when
  // linked.
  void start_with_old(bool linked) {
    fs::remove(file("COPY.LDS"));
    for (std::size_t i = 0; i < kDataFiles.size(); ++i) {
      fs::remove(file(kDataFiles[i]));
      put_bytes(file(kDataFiles[i]), old_files[i]);
    }
    if (linked) fs::create_hard_link(file("BRIDGE.LDS"), file("COPY.LDS"));
  }
  std::vector<std::string> data_files() const {
    std::vector<std::string> bytes;
    for (const std::string& name : kDataFiles) bytes.push_back(file_bytes(file(name)));
    return bytes;
  }

  test_support::TempFolder folder;
  std::vector<std::string> old_files, new_files;
};

TEST_F(ImportKill, AnImportRunToItsEndGivesTheNewFiles) {
  for (bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "a linked load file" : "no links");
    start_with_old(linked);
    EXPECT_EQ(volmerik({"--import", job()}).status, 0);
    EXPECT_EQ(data_files(), new_files);
    if (linked) {
      EXPECT_EQ(file_bytes(file("COPY.LDS")), new_files[1]);
    }
  }
}

// Kills spread over the time an import takes; the spread follows the machine's pace, widened
// while most kills come after the import has written nothing and narrowed while most come
// after it has written all, so that the commit's every step is reached.
TEST_F(ImportKill, AtAnyPointOfAnImportAKillLeavesTheJobAllOldOrAllNew) {
  const std::string kAllOld =
      "BRIDGE.MSH, BRIDGE.LDS and BRIDGE.PRP are all old again: a save did not finish";
  const std::string kAllNew =
      "BRIDGE.MSH, BRIDGE.LDS and BRIDGE.PRP are all new: a save was cut short at its end";
  start_with_old(false);
  auto before = std::chrono::steady_clock::now();
  ASSERT_EQ(volmerik({"--import", job()}).status, 0);
  double spread = static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - before)
                                          .count());
  std::mt19937 random(20250125);
  std::uniform_real_distribution<double> share(0, 1);
  int noted_old = 0, noted_new = 0, old_jobs = 0, new_jobs = 0, new_in_batch = 0;
  for (int round = 0; round < kRounds; ++round) {
    bool linked = round % 2 == 1;
    int reader = (round / 2) % 3;
    start_with_old(linked);
    auto pause = std::chrono::microseconds(static_cast<long>(share(random) * spread));
    volmerik({"--import", job()}, pause);
    bool was_new = data_files() == new_files;
    std::vector<std::string> told;
    if (reader == 0) {
      platform::FileDisk disk(folder.path());
      std::unique_ptr<platform::InputChannel> channel;
      disk.open_input(kDataFiles[static_cast<std::size_t>(round % 3)], channel);
      told = disk.take_notices();
    } else {
      Ran next = volmerik({reader == 1 ? "--check" : "--import", job()});
      told = test_support::lines_of(next.output);
    }
    // Of what the reader told, the notes of the journal; besides them only new files left
    // under their spare names are told of, as removed.
    std::vector<std::string> notes;
    for (const std::string& line : told) {
      if (line.ends_with(kAllOld) || line.ends_with(kAllNew)) {
        notes.push_back(line.ends_with(kAllOld) ? kAllOld : kAllNew);
      } else if (line.find(".saving-") != std::string::npos) {
        ASSERT_TRUE(line.ends_with(", left by a save that did not finish, is removed")) << line;
      }
    }
    std::vector<std::string> found = data_files();
    bool all_new = found == new_files;
    ASSERT_TRUE(all_new || found == old_files)
        << "round " << round << ": the job is part old and part new";
    if (linked) {
      ASSERT_EQ(file_bytes(file("COPY.LDS")), found[1]) << "round " << round;
    }
    ASSERT_LE(notes.size(), 1u) << "round " << round;
    if (!notes.empty()) {
      // The note says how the reader left the files; another import writes them anew.
      ASSERT_TRUE(reader == 2 || (notes[0] == kAllOld) == !all_new) << "round " << round;
      (notes[0] == kAllOld ? noted_old : noted_new) += 1;
    }
    ASSERT_TRUE(test_support::no_own_journals()) << "round " << round;
    (all_new ? new_jobs : old_jobs) += 1;
    new_in_batch += was_new ? 1 : 0;
    if (round % kBatch == kBatch - 1) {
      if (new_in_batch < kBatch / 4) spread *= 1.5;
      if (new_in_batch > kBatch * 3 / 4) spread /= 1.5;
      new_in_batch = 0;
    }
  }
  RecordProperty("noted_old", noted_old);
  RecordProperty("noted_new", noted_new);
  RecordProperty("old", old_jobs);
  RecordProperty("new", new_jobs);
  // Some of the kills came while the files were taking their places.
  EXPECT_GT(noted_old, 0);
  EXPECT_GT(old_jobs, 0);
  EXPECT_GT(new_jobs, 0);
}

}  // namespace
