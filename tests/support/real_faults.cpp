#include "tests/support/real_faults.h"

#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/disk_files.h"

namespace test_support {

Mount::Mount(const std::filesystem::path& folder, const std::string& options) : folder_(folder) {
  mounted_ = ::mount("suite-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

Mount::~Mount() {
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool Mount::remount(bool read_only) {
  unsigned long flags = MS_REMOUNT | (read_only ? MS_RDONLY : 0);
  return ::mount("suite-test", folder_.c_str(), "tmpfs", flags, nullptr) == 0;
}

namespace {

// The command search path as it stands, "" when there is none.
std::string search_path() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

}  // namespace

void fill_up(const std::filesystem::path& filler) {
  std::ofstream fill(filler, std::ios::binary);
  std::string block(4096, 'x');
  while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) fill.flush();
}

UserRun as_user(uid_t user, const std::function<int(std::string& said)>& part) {
  int out[2];
  if (::pipe(out) != 0) return {99, ""};
  pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    if (::setresgid(user, user, user) != 0 || ::setresuid(user, user, user) != 0 ||
        ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0) != 0) {
      _exit(99);
    }
    std::string said;
    int status = part(said);
    for (std::size_t at = 0; at < said.size();) {
      ssize_t wrote = ::write(out[1], said.data() + at, said.size() - at);
      if (wrote <= 0) break;
      at += static_cast<std::size_t>(wrote);
    }
    _exit(status);
  }
  ::close(out[1]);
  UserRun run{100, test_support::read_to_end(out[0])};
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

SearchPath::SearchPath(const std::filesystem::path& folder, bool alone)
    : path_("PATH", alone ? folder.string() : folder.string() + ":" + search_path()) {}

}  // namespace test_support
