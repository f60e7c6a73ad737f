#include "platform/files/unnamed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int open_unnamed(const std::filesystem::path& folder, mode_t mode) {
  const char* where = folder.empty() ? "." : folder.c_str();
  return ::open(where, O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

int open_unnamed_in(int folder_fd, mode_t mode) {
  return ::openat(folder_fd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

bool makes_no_unnamed_file(int error_number) {
  return error_number == EOPNOTSUPP || error_number == EISDIR || error_number == EINVAL;
}

int give_name(int fd, const std::filesystem::path& name) {
  return give_name_at(fd, AT_FDCWD, name.string());
}

int give_name_at(int fd, int folder_fd, const std::string& name) {
  // Without a privilege for it, the file is named through its entry in /proc.
  if (::linkat(fd, "", folder_fd, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  std::string entry = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, entry.c_str(), folder_fd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  return errno;
}

}  // namespace platform
