#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whole reads and writes on a descriptor, interrupted calls taken up again. Each returns 0,
// or the error number of what failed.

// All of bytes at offset; a disk that takes none of them is full (ENOSPC).
int write_at(int fd, std::string_view bytes, off_t offset);
// The whole file, from its first byte.
int read_all(int fd, std::string& bytes);
// The file's bytes on the disk.
int sync_file(int fd);
// The file holds bytes and nothing else again, on the disk.
int restore_bytes(int fd, std::string_view bytes);
// The folder's names on the disk: of the folder that holds path.
int sync_folder_of(const std::filesystem::path& path);
// Removes the name only while it still names the file of that status (as fstat gave it),
// and makes the removal durable.
int remove_own_name(const std::filesystem::path& path, const struct stat& file);
// The same for the file of the descriptor.
int remove_own_name(const std::filesystem::path& path, int fd);
// The same for each of the names in the folder open as folder_fd (AT_FDCWD for paths), made
// durable together.
int remove_own_names_at(int folder_fd, const std::vector<std::string>& names,
                        const struct stat& file);
// The names of the folder open as folder_fd on the disk, or of the folder of the path for
// AT_FDCWD.
int sync_names_at(int folder_fd, const std::string& name);

}  // namespace platform
