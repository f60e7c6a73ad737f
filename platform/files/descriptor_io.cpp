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
  return remove_own_names_at(AT_FDCWD, {path.string()}, file);
}

int remove_own_names_at(int folder_fd, const std::vector<std::string>& names,
                        const struct stat& file) {
  int first = 0;
  bool removed = false;
  for (const std::string& name : names) {
    struct stat now {};
    int error = 0;
    if (::fstatat(folder_fd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
      error = errno == ENOENT ? 0 : errno;
    } else if (now.st_dev == file.st_dev && now.st_ino == file.st_ino) {
      if (::unlinkat(folder_fd, name.c_str(), 0) == 0) {
        removed = true;
      } else {
        error = errno;
      }
    }
    if (first == 0) first = error;
  }
  if (removed && first == 0) first = sync_names_at(folder_fd, names.front());
  return first;
}

int sync_names_at(int folder_fd, const std::string& name) {
  return folder_fd == AT_FDCWD ? sync_folder_of(name) : sync_file(folder_fd);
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
