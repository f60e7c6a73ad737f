#include "platform/files/journal_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0700;

// $XDG_STATE_HOME, or ~/.local/state; a relative setting counts for none.
fs::path state_home() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && state[0] == '/') return state;
  const char* home = std::getenv("HOME");
  std::string home_folder = home && home[0] == '/' ? home : "";
  if (home_folder.empty()) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/') {
      home_folder = found->pw_dir;
    }
  }
  if (home_folder.empty()) return {};
  return fs::path(home_folder) / ".local" / "state";
}

// Each missing folder of the path made, for the user alone.
bool make_folders(const fs::path& path) {
  fs::path made;
  for (const fs::path& part : path) {
    made /= part;
    if (::mkdir(made.c_str(), kOwnerOnly) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const JournalFolder> JournalFolder::users_own(Missing missing) {
  fs::path home = state_home();
  if (home.empty()) return nullptr;
  fs::path folder = home / "frame-suite" / "journals";
  if (missing == Missing::made && !make_folders(folder)) return nullptr;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  // A read-only home keeps no journal: the folder is taken only when it takes a file.
  if (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid() || (status.st_mode & 022) != 0 ||
      ::faccessat(fd, ".", W_OK, AT_EACCESS) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::shared_ptr<const JournalFolder>(new JournalFolder(fd, folder));
}

JournalFolder::~JournalFolder() {
  ::close(fd_);
}

std::string journal_key(dev_t device, ino_t inode) {
  return std::to_string(device) + "-" + std::to_string(inode);
}

}  // namespace platform
