/*
 * Tells whether a file or folder under a unique name was left behind by its run: kind, owner and
 * age are checked first, and the lock is tried only once they all fit.
 */
#include "platform/abandoned.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>

namespace platform {
namespace {

constexpr std::size_t kUniqueLetters = 6;

bool lock_is_free(const std::filesystem::path& lock_file) {
  int fd = ::open(lock_file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // A lock file that cannot be opened for any reason but its absence counts as held, so nothing is
  // called abandoned on a doubt.
  if (fd < 0) return errno == ENOENT;
  // LOCK_NB gives the answer at once; a lock won here goes again with the close.
  bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

}  // namespace

bool is_unique_name(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kUniqueLetters || name.substr(0, prefix.size()) != prefix) {
    return false;
  }
  for (char c : name.substr(prefix.size())) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool is_abandoned(const std::filesystem::path& path, mode_t kind,
                  const std::filesystem::path& lock_file) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || (status.st_mode & S_IFMT) != kind) return false;
  if (status.st_uid != ::geteuid()) return false;
  if (status.st_mtime > std::time(nullptr) - kAbandonedAfterSeconds) return false;
  return lock_is_free(lock_file);
}

}  // namespace platform
