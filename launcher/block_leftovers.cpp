#include "launcher/block_leftovers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>

namespace launcher {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kUniqueLetters = 6;

bool unlocked(const fs::path& block) {
  int fd = ::open(block.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

bool is_left_over(const fs::path& folder) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  if (status.st_uid != ::geteuid()) return false;
  if (status.st_mtime > std::time(nullptr) - kBlockLeftoverSeconds) return false;
  return unlocked(folder / "launch_block");
}

}  // namespace

void remove_block_leftovers(const fs::path& root, std::string_view prefix) {
  std::error_code error;
  for (fs::directory_iterator entry(root, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (name.size() != prefix.size() + kUniqueLetters ||
        name.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    if (!is_left_over(entry->path())) continue;
    std::error_code ignored;
    fs::remove_all(entry->path(), ignored);
  }
}

}  // namespace launcher
