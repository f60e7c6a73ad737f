#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace platform {

// A file made in a folder without a name (O_TMPFILE), open for reading and writing: a
// process killed before the file is named leaves nothing behind. The descriptor, or -1
// with errno set.
int open_unnamed(const std::filesystem::path& folder, mode_t mode);
// The same in the folder open as folder_fd.
int open_unnamed_in(int folder_fd, mode_t mode);

// Whether the folder's file system makes no unnamed files (the error of open_unnamed).
bool makes_no_unnamed_file(int error_number);

// Gives the unnamed file its name; fails with EEXIST when the name is taken. 0 or the error
// number.
int give_name(int fd, const std::filesystem::path& name);
// The same for a name in the folder open as folder_fd (AT_FDCWD for a path).
int give_name_at(int fd, int folder_fd, const std::string& name);

}  // namespace platform
