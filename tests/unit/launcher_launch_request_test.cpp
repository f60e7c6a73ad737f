/*
 * Turns job paths and option digits into launch requests and checks both outcomes: a folder to run
 * in with a filled block, or a refusal in words. No program is started. The folders are made in a
 * temporary folder because a job's folder has to exist, while the job file itself need not, and no
 * test writes one.
 */
#include "launcher/launch_request.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

// The base name keeps its dot and is empty for a file name that has none.
struct JobCase {
  std::string folder;  // made inside the test's folder
  std::string name;
  std::string base_name;
};

TEST(LaunchRequest, RunsInTheJobsFolderWithTheFilesOwnName) {
  test_support::TempFolder root;
  const std::string long_folder(150, 'f');
  // The limit of 80 bytes is on the file name alone, so a folder name of 150 bytes passes. The
  // last name has 76 + 4 = 80 bytes and fills its field to the end, with no NUL after it.
  const JobCase cases[] = {
      {"jobs", "BRIDGE.JOB", "BRIDGE."},
      {"a.b", "JOB.X", "JOB."},  // a dot in the folder does not count
      {long_folder, "TOWER.JOB", "TOWER."},
      {"plain", "NODOT", ""},
      {"jobs", std::string(76, 'n') + ".JOB", std::string(76, 'n') + "."},  // 80 bytes fit
  };
  for (const JobCase& c : cases) {
    std::filesystem::create_directories(root.path() / c.folder);
    std::string job = (root.path() / c.folder / c.name).string();
    PreparedLaunch launch = prepare_launch(job, 0);
    ASSERT_TRUE(launch.request) << job << ": " << launch.refusal;
    EXPECT_EQ(launch.request->folder, root.path() / c.folder);
    std::string field(launch.request->block.job_name_field());
    EXPECT_EQ(field.substr(0, c.name.size()), c.name);
    // The rest of the field must be NUL, so nothing stray follows the name. For the 80-byte name
    // both sides are empty.
    EXPECT_EQ(field.substr(c.name.size()), std::string(80 - c.name.size(), '\0'));
    EXPECT_EQ(launch.request->block.base_name(), c.base_name);
  }
}

TEST(LaunchRequest, AJobWithoutAFolderRunsInTheWorkingFolder) {
  PreparedLaunch launch = prepare_launch("BRIDGE.JOB", 0);
  ASSERT_TRUE(launch.request);
  EXPECT_EQ(launch.request->folder, ".");
}

// The whole block is compared too, which catches a stray byte outside the two texts. The option
// text starts at byte 20 and the job name at byte 80, so digit 4 puts a blank at 20 and '4' at 21.
TEST(LaunchRequest, TheOptionTextIsABlankAndTheDigit) {
  for (int digit = 0; digit <= 9; ++digit) {
    PreparedLaunch launch = prepare_launch("BRIDGE.JOB", digit);
    ASSERT_TRUE(launch.request);
    const common::LaunchBlock& block = launch.request->block;
    EXPECT_EQ(block.option_text(), std::string(" ").append(std::to_string(digit)));
    EXPECT_EQ(block.option_digit(), digit);
    // Every text ended by NUL, everything else zero.
    common::LaunchBlock::Bytes expected{};
    expected[20] = ' ';
    expected[21] = static_cast<std::uint8_t>('0' + digit);
    std::string name = "BRIDGE.JOB";
    for (std::size_t i = 0; i < name.size(); ++i) {
      expected[80 + i] = static_cast<std::uint8_t>(name[i]);
    }
    EXPECT_EQ(block.bytes(), expected);
  }
}

TEST(LaunchRequest, RefusesWhatCannotBeStarted) {
  test_support::TempFolder root;
  std::string folder = root.path().string();
  struct Refusal {
    std::string job;
    std::string refusal;
  };
  // This makes 77 + 4 = 81 bytes, one more than fits. Its folder exists, so only the length can be
  // the reason for the refusal.
  const std::string too_long = std::string(77, 'n') + ".JOB";
  const Refusal cases[] = {
      {folder + "/" + too_long, "the job file's name is longer than 80 bytes: " + too_long},
      {folder + "/missing/BRIDGE.JOB", "the job's folder does not exist: " + folder + "/missing"},
      {folder + "/", "the job must name a file, not a folder: " + folder + "/"},
      {folder + "/..", "the job must name a file, not a folder: " + folder + "/.."},
  };
  for (const Refusal& c : cases) {
    PreparedLaunch launch = prepare_launch(c.job, 0);
    EXPECT_FALSE(launch.request) << c.job;
    EXPECT_EQ(launch.refusal, c.refusal);
  }
  // A path can exist and still be no folder, so the check has to ask for a folder and not just for
  // existence.
  std::ofstream(root.path() / "plain") << "x";
  EXPECT_FALSE(prepare_launch(folder + "/plain/BRIDGE.JOB", 0).request) << "a file as the folder";
}

}  // namespace
}  // namespace launcher
