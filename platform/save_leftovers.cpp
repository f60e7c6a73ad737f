#include "platform/save_leftovers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kUniqueLetters = 6;

std::string prefix(const fs::path& target) {
  return "." + target.filename().string() + ".";
}

bool is_temporary_name(const std::string& name, const std::string& start) {
  if (name.size() != start.size() + kUniqueLetters || name.compare(0, start.size(), start) != 0) {
    return false;
  }
  for (std::size_t i = start.size(); i < name.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

bool is_left_over(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (status.st_uid != ::geteuid()) return false;
  if (status.st_mtime > std::time(nullptr) - kLeftoverSeconds) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return unlocked;
}

fs::path folder_of(const fs::path& target) {
  fs::path folder = target.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

std::string temporary_pattern(const fs::path& target) {
  return (folder_of(target) / (prefix(target) + std::string(kUniqueLetters, 'X'))).string();
}

void remove_save_leftovers(const fs::path& target) {
  std::string start = prefix(target);
  std::error_code error;
  for (fs::directory_iterator entry(folder_of(target), error), end; !error && entry != end;
       entry.increment(error)) {
    if (is_temporary_name(entry->path().filename().string(), start) &&
        is_left_over(entry->path())) {
      ::unlink(entry->path().c_str());
    }
  }
}

}  // namespace platform
