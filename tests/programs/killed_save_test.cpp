// BRISKAN's "9" killed at random points of the save, and while the save waits between two
// writes: once the next reader has opened it, the file is the old bytes or the new ones, never
// a mix. A load file with another link is written in place, beside a journal; one without is
// replaced by a new file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "launcher/check_command.h"
#include "platform/files/file_disk.h"
#include "tests/programs/briskan_lines.h"
#include "tests/support/disk_files.h"
#include "tests/support/own_journals.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using briskan_test::load_file;
using briskan_test::member_load_line;
using briskan_test::node_load_line;
using test_support::file_bytes;
using test_support::put_bytes;

constexpr int kKills = 300;
constexpr int kBatch = 20;       // rounds between two looks at the spread of the kills
constexpr int kDuplicates = 60;  // as the driver adds or takes them

// The save driver at work, its standard output read line by line.
class SaveDriver {
 public:
  // mode: "pause" to wait for ever between two writes, "slow" to take a while there.
  SaveDriver(const fs::path& folder, const std::string& edit, std::string mode = "") {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::string driver = SAVE_DRIVER;
    std::string folder_text = folder.string();
    char* arguments[] = {driver.data(), folder_text.data(), const_cast<char*>(edit.c_str()),
                         mode.data(), nullptr};
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      ::execv(arguments[0], arguments);
      _exit(127);
    }
    ::close(out[1]);
    output_ = out[0];
  }
  ~SaveDriver() {
    if (pid_ > 0) kill();
    ::close(output_);
  }

  // The next line it writes; "" when it ends first or takes too long.
  std::string next_line() {
    std::string line;
    auto end = std::chrono::steady_clock::now() + 60s;
    char c = 0;
    while (std::chrono::steady_clock::now() < end) {
      pollfd readable{output_, POLLIN, 0};
      if (::poll(&readable, 1, 1000) <= 0) continue;
      if (::read(output_, &c, 1) != 1) return "";
      if (c == '\n') return line;
      line.push_back(c);
    }
    return "";
  }

  void kill() {
    ::kill(pid_, SIGKILL);
    wait();
  }
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

std::string node_loads_file(int copies_of_first) {
  briskan_test::CaseLines loads;
  for (int i = 0; i < copies_of_first; ++i) loads.node_loads.push_back(node_load_line("1", {"5"}));
  for (int node = 2; node <= 10; ++node) {
    loads.node_loads.push_back(node_load_line(std::to_string(node), {"-12.5", "3"}));
    loads.member_loads.push_back(
        member_load_line(std::to_string(node - 1), std::to_string(node), "1.5", "2.5", "YA"));
  }
  return load_file({loads});
}

class KilledSave : public ::testing::Test {
 public:
  fs::path file(const std::string& name) const { return folder.path() / name; }
  // The load file anew, with a second name beside it unless it is to be replaced.
  void start_with(const std::string& bytes, bool linked = true) {
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
    put_bytes(file("BRIDGE.LDS"), bytes);
    if (linked) fs::create_hard_link(file("BRIDGE.LDS"), file("COPY.LDS"));
  }
  // What the next reader finds, and what it was told.
  std::string read_back(std::string& notice) {
    platform::FileDisk disk(folder.path());
    std::unique_ptr<platform::InputChannel> channel;
    if (disk.open_input("BRIDGE.LDS", channel)) return "(not opened)";
    notice = test_support::notices_of(disk);
    return file_bytes(file("BRIDGE.LDS"));
  }

  test_support::TempFolder folder;
  const std::string small = node_loads_file(1);
  const std::string large = node_loads_file(1 + kDuplicates);
};

TEST_F(KilledSave, ASaveRunToItsEndGivesTheOtherFile) {
  for (auto [from, edit, to] :
       {std::tuple{&small, "grow", &large}, std::tuple{&large, "shrink", &small}}) {
    SCOPED_TRACE(edit);
    start_with(*from);
    SaveDriver driver(folder.path(), edit);
    EXPECT_EQ(driver.next_line(), "saving");
    EXPECT_EQ(driver.next_line(), "saved");
    EXPECT_EQ(driver.wait(), 0);
    EXPECT_EQ(file_bytes(file("BRIDGE.LDS")), *to);
    EXPECT_EQ(file_bytes(file("COPY.LDS")), *to);
  }
}

// Killed while it waits between two writes, the file on the disk is torn; the journal puts
// it back.
TEST_F(KilledSave, ASaveKilledBetweenTwoWritesIsUndoneByTheNextReader) {
  for (auto [from, edit, to] :
       {std::tuple{&small, "grow", &large}, std::tuple{&large, "shrink", &small}}) {
    SCOPED_TRACE(edit);
    start_with(*from);
    SaveDriver driver(folder.path(), edit, "pause");
    EXPECT_EQ(driver.next_line(), "saving");
    EXPECT_EQ(driver.next_line(), "paused");
    driver.kill();
    std::string torn = file_bytes(file("BRIDGE.LDS"));
    EXPECT_NE(torn, *from);
    EXPECT_NE(torn, *to);
    std::string notice;
    EXPECT_EQ(read_back(notice), *from);
    EXPECT_EQ(notice, "BRIDGE.LDS is back as it was before a save that did not finish");
    EXPECT_EQ(file_bytes(file("COPY.LDS")), *from);
    EXPECT_FALSE(fs::exists(file("BRIDGE.LDS-journal")));
  }
}

// A load file with its other name in another folder, saved in place through one name and
// killed between two writes: a reader through the other name, a program's or the job
// check's, finds the journal by the file's device and inode and puts the old bytes back.
TEST_F(KilledSave, ASaveKilledThroughOneNameIsUndoneThroughTheOtherInAnotherFolder) {
  test_support::TempFolder elsewhere;
  const fs::path other = elsewhere.path() / "BRIDGE.LDS";
  const std::string kUndone = "BRIDGE.LDS is back as it was before a save that did not finish";
  for (std::string reader : {"program", "job check"}) {
    SCOPED_TRACE(reader);
    start_with(small, false);
    fs::remove(other);
    fs::create_hard_link(file("BRIDGE.LDS"), other);
    SaveDriver driver(folder.path(), "grow", "pause");
    EXPECT_EQ(driver.next_line(), "saving");
    EXPECT_EQ(driver.next_line(), "paused");
    driver.kill();
    std::string torn = file_bytes(other);
    EXPECT_NE(torn, small);
    EXPECT_NE(torn, large);
    if (reader == "program") {
      platform::FileDisk disk(elsewhere.path());
      std::unique_ptr<platform::InputChannel> channel;
      EXPECT_EQ(disk.open_input("BRIDGE.LDS", channel), platform::failure::kNone);
      EXPECT_EQ(test_support::notices_of(disk), kUndone);
    } else {
      std::ostringstream output, errors;
      launcher::check_command((elsewhere.path() / "BRIDGE.JOB").string(), output, errors);
      EXPECT_NE(output.str().find(other.string() + ": note: " + kUndone + "\n"), std::string::npos)
          << output.str();
    }
    EXPECT_EQ(file_bytes(other), small);
    EXPECT_EQ(file_bytes(file("BRIDGE.LDS")), small);
    EXPECT_TRUE(test_support::no_own_journals());
  }
}

// While a save writes the file in place, the job check through its other name waits for it a
// while, and then says that another program is saving the file rather than read it torn.
TEST_F(KilledSave, TheJobCheckOfAFileThatAnotherProgramIsSavingSaysSo) {
  test_support::TempFolder elsewhere;
  const fs::path other = elsewhere.path() / "BRIDGE.LDS";
  start_with(small, false);
  fs::create_hard_link(file("BRIDGE.LDS"), other);
  SaveDriver driver(folder.path(), "grow", "pause");
  EXPECT_EQ(driver.next_line(), "saving");
  EXPECT_EQ(driver.next_line(), "paused");
  std::ostringstream output, errors;
  EXPECT_EQ(launcher::check_command((elsewhere.path() / "BRIDGE.JOB").string(), output, errors), 2);
  EXPECT_NE(output.str().find(other.string() +
                              ": cannot be read: Another program is saving BRIDGE.LDS just now "
                              "(failure 70 at step "),
            std::string::npos)
      << output.str();
  driver.kill();
}

// What the kills at random points of the save came to.
struct KillCount {
  int undone = 0, old_files = 0, new_files = 0;
};

// Kills spread over the time a save takes on a slow disk, each round growing or shrinking the
// file. The spread follows the machine's pace: it is widened while most kills come before the
// save has ended and narrowed while most come after, so that the save's every step is reached.
// check(found, to, notice) looks at the folder after each kill and the next reader, which
// found the bytes found and told the notice.
template <class Check>
void kill_at_random_points(KilledSave& test, bool linked, KillCount& count, Check check) {
  test.start_with(test.small, linked);
  SaveDriver calibration(test.folder.path(), "grow", "slow");
  ASSERT_EQ(calibration.next_line(), "saving");
  auto before = std::chrono::steady_clock::now();
  ASSERT_EQ(calibration.next_line(), "saved");
  double spread = static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now() - before)
                                          .count());
  std::mt19937 random(20240607);
  std::uniform_real_distribution<double> share(0, 1);
  int late_in_batch = 0;
  for (int round = 0; round < kKills; ++round) {
    bool grow = round % 2 == 0;
    const std::string& from = grow ? test.small : test.large;
    const std::string& to = grow ? test.large : test.small;
    test.start_with(from, linked);
    SaveDriver driver(test.folder.path(), grow ? "grow" : "shrink", "slow");
    ASSERT_EQ(driver.next_line(), "saving");
    std::this_thread::sleep_for(
        std::chrono::microseconds(static_cast<long>(share(random) * spread)));
    driver.kill();
    std::string notice;
    std::string found = test.read_back(notice);
    ASSERT_TRUE(found == from || found == to)
        << "round " << round << ": " << found.size() << " bytes, neither the old " << from.size()
        << " nor the new " << to.size();
    check(found, to, notice);
    if (::testing::Test::HasFatalFailure()) return;
    count.undone += notice.empty() ? 0 : 1;
    (found == from ? count.old_files : count.new_files) += 1;
    late_in_batch += found == to ? 1 : 0;
    if (round % kBatch == kBatch - 1) {
      if (late_in_batch < kBatch / 4) spread *= 1.5;
      if (late_in_batch > kBatch * 3 / 4) spread /= 1.5;
      late_in_batch = 0;
    }
  }
  ::testing::Test::RecordProperty("undone", count.undone);
  ::testing::Test::RecordProperty("old", count.old_files);
  ::testing::Test::RecordProperty("new", count.new_files);
}

TEST_F(KilledSave, AtAnyPointOfTheSaveAKillLeavesTheOldFileOrTheNew) {
  KillCount count;
  kill_at_random_points(
      *this, true, count,
      [&](const std::string& found, const std::string&, const std::string& notice) {
        ASSERT_EQ(file_bytes(file("COPY.LDS")), found);
        ASSERT_TRUE(notice.empty() ||
                    notice == "BRIDGE.LDS is back as it was before a save that did not finish")
            << notice;
        ASSERT_TRUE(test_support::no_own_journals());
      });
  if (HasFatalFailure()) return;
  // Some of the kills came while the file was being written.
  EXPECT_GT(count.undone, 0);
}

// A file replaced by a new one: the new file has no name until it is whole, and takes the old
// one's place in one step. A kill in the moment between the two can leave the whole new file
// under its spare name beside the old one; its journal names it, and the next reader removes
// it and says so. Nothing else is ever left.
TEST_F(KilledSave, AtAnyPointOfAReplacingSaveAKillLeavesTheOldFileOrTheNew) {
  KillCount count;
  std::regex removed(R"(\.BRIDGE\.LDS\.saving-[A-Za-z0-9]{6}, left by a save that did not )"
                     R"(finish, is removed)");
  kill_at_random_points(
      *this, false, count, [&](const std::string&, const std::string&, const std::string& notice) {
        ASSERT_TRUE(notice.empty() || std::regex_match(notice, removed)) << notice;
        ASSERT_EQ(test_support::names_in(folder.path()), std::vector<std::string>{"BRIDGE.LDS"});
        ASSERT_TRUE(test_support::no_own_journals());
      });
  if (HasFatalFailure()) return;
  EXPECT_GT(count.old_files, 0);
  EXPECT_GT(count.new_files, 0);
}

}  // namespace
