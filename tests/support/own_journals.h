#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/environment_variable.h"

namespace test_support {

// No folder of the user's own for journals, for as long as the value lives: the state
// folder would lie under a file.
class NoOwnJournalFolder {
 public:
  NoOwnJournalFolder() : state_("XDG_STATE_HOME", "/dev/null/state") {}

 private:
  EnvironmentVariable state_;
};

// The folder that the saves of a test keep their journals in, as the user's state folder
// holds it.
inline std::filesystem::path own_journal_folder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  return std::filesystem::path(state ? state : "") / "frame-suite" / "journals";
}

// Whether no journal is there, nor the folder, which only a save makes.
inline bool no_own_journals() {
  std::error_code error;
  return !std::filesystem::exists(own_journal_folder(), error) ||
         std::filesystem::is_empty(own_journal_folder(), error);
}

// The journal there of a file, named by the file's device and inode.
inline std::filesystem::path own_journal_of(const std::filesystem::path& file) {
  struct stat status {};
  ::stat(file.c_str(), &status);
  return own_journal_folder() /
         (std::to_string(status.st_dev) + "-" + std::to_string(status.st_ino));
}

}  // namespace test_support
