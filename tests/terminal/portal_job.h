#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/terminal/pty_terminal.h"

namespace terminal_test {

// A test in a folder of its own that holds the sample job's mesh and property files, and
// TARVELO's start on it through the launcher.
class PortalJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"PORTAL.JOB", "PORTAL.PRP", "PORTAL.MSH"}) {
      std::filesystem::copy_file(std::filesystem::path(SUITE_EXAMPLES) / name,
                                 folder.path() / name);
    }
  }
  std::vector<std::string> tarvelo(const std::string& job = "PORTAL.JOB") const {
    return {suite_binary("volmerik").string(), "--start", "tarvelo",
            (folder.path() / job).string()};
  }
  test_support::TempFolder folder;
};

}  // namespace terminal_test
