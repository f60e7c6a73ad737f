#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/environment_variable.h"

// Real faults of the machine for the tests: a small disk of the test's own that can fill up
// or turn read-only, a command search path of the test's choosing, and other users.
namespace test_support {

// A memory file system mounted over a folder, for as long as the value lives. Mounting needs
// root: elsewhere mounted() is false, and the test is to be skipped.
class Mount {
 public:
  Mount(const std::filesystem::path& folder, const std::string& options);
  ~Mount();
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;
  bool mounted() const { return mounted_; }
  bool remount(bool read_only);

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

// A file that takes all the room the disk has left.
void fill_up(const std::filesystem::path& filler);

// The command search path for as long as the value lives: the folder searched before the
// others, or alone.
class SearchPath {
 public:
  SearchPath(const std::filesystem::path& folder, bool alone);

 private:
  EnvironmentVariable path_;
};

// A part of a test run in a child process as another user, its user and group numbers
// alike: its exit status (100 when it did not exit, 99 when it could not become the user) and
// what it put in said. It may name unnamed files of its own through /proc. Becoming another
// user needs root.
struct UserRun {
  int status;
  std::string said;
};
UserRun as_user(uid_t user, const std::function<int(std::string& said)>& part);

inline constexpr uid_t kNobody = 65534;

}  // namespace test_support
