#include "platform/file_output.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/file_failure.h"
#include "platform/in_place_output.h"
#include "platform/replacing_output.h"
#include "platform/save_leftovers.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

mode_t mode_for_new_file() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A file without any write permission is read-only for everyone, as the user marked it,
// even when the user could override that.
Failure write_protection(const fs::path& target, const struct stat& status) {
  if ((status.st_mode & 0222) == 0) return failure::kPermissionDenied;
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return failure_from_errno(errno);
  }
  return failure::kNone;
}

Failure open_in_place(const fs::path& target, std::unique_ptr<OutputChannel>& channel) {
  int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return file_failure(target, errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return failure::kPathFileAccess;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  channel = in_place_output(fd);
  return failure::kNone;
}

// Gives the new file the old one's owner, group and mode; false when the owner or the group
// cannot be given.
bool take_over_identity(int fd, const struct stat& old) {
  struct stat fresh {};
  if (::fstat(fd, &fresh) != 0) return false;
  if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool folder_takes_no_file(int error_number) {
  return error_number == EACCES || error_number == EPERM || error_number == EROFS;
}

}  // namespace

Failure open_file_output(const fs::path& target, std::unique_ptr<OutputChannel>& channel) {
  struct stat status {};
  std::optional<struct stat> existing;
  if (::stat(target.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) return failure::kPathFileAccess;
    if (Failure protection = write_protection(target, status)) return protection;
    existing = status;
  } else if (errno != ENOENT) {
    return file_failure(target, errno);
  }
  remove_save_leftovers(target);
  // A replacement would part the file from its other names.
  if (existing && existing->st_nlink > 1) return open_in_place(target, channel);

  std::string temporary = temporary_pattern(target);
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    int error_number = errno;
    if (existing && folder_takes_no_file(error_number)) return open_in_place(target, channel);
    return file_failure(target, error_number);
  }
  ::flock(fd, LOCK_EX);
  if (!existing) {
    ::fchmod(fd, mode_for_new_file());
  } else if (!take_over_identity(fd, *existing)) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return open_in_place(target, channel);
  }
  channel = replacing_output(target, temporary, fd);
  return failure::kNone;
}

}  // namespace platform
