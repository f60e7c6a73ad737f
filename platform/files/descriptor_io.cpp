#include "platform/files/descriptor_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int write_at(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    ssize_t wrote = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return wrote < 0 ? errno : ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
    offset += wrote;
  }
  return 0;
}

int read_all(int fd, std::string& bytes) {
  bytes.clear();
  char block[8192];
  for (off_t offset = 0;;) {
    ssize_t got = ::pread(fd, block, sizeof block, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    bytes.append(block, static_cast<std::size_t>(got));
    offset += got;
  }
}

int sync_file(int fd) {
  // A file system that keeps nothing to sync says EINVAL.
  return ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
}

int restore_bytes(int fd, std::string_view bytes) {
  int error = write_at(fd, bytes, 0);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0) error = sync_file(fd);
  return error;
}

int remove_own_name(const std::filesystem::path& path, int fd) {
  struct stat file {};
  if (::fstat(fd, &file) != 0) return errno;
  return remove_own_name(path, file);
}

int remove_own_name(const std::filesystem::path& path, const struct stat& file) {
  struct stat now {};
  if (::lstat(path.c_str(), &now) != 0) return errno == ENOENT ? 0 : errno;
  if (now.st_dev != file.st_dev || now.st_ino != file.st_ino) return 0;
  if (::unlink(path.c_str()) != 0) return errno;
  return sync_folder_of(path);
}

int sync_folder_of(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = sync_file(fd);
  ::close(fd);
  return error;
}

}  // namespace platform
