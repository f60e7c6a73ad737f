#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/file_failure.h"
#include "platform/files/save_lock.h"

namespace platform {

Failure open_regular_file(const std::filesystem::path& path, int& fd, std::string& detail,
                          std::size_t* size) {
  // Looked at before it is opened: opening a device can itself do something.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return file_failure(path, errno);
  if (!S_ISREG(status.st_mode)) return failure::kPathFileAccess;
  fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return file_failure(path, errno);
  // It may have been swapped for something else in between.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    fd = -1;
    return failure::kPathFileAccess;
  }
  if (int error = lock_for_reading(fd)) {
    ::close(fd);
    fd = -1;
    if (error == EWOULDBLOCK) return locked_failure(path, detail);
    return failure_from_errno(error);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (size) *size = static_cast<std::size_t>(status.st_size);
  return failure::kNone;
}

Failure read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                          std::string& detail) {
  bytes.clear();
  int fd = -1;
  if (Failure failed = open_regular_file(path, fd, detail)) return failed;
  char block[8192];
  Failure failed = failure::kNone;
  while (bytes.size() <= limit) {
    ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed = failure_from_errno(errno);
    if (got <= 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (bytes.size() > limit + 1) bytes.resize(limit + 1);
  return failed;
}

}  // namespace platform
