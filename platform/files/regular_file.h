#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/failure.h"

namespace platform {

// Opens a regular file for reading, into fd: a folder, a device or a pipe is refused (code
// 75) before it is opened, and the opening never waits. Its size goes into size, when given.
Failure open_regular_file(const std::filesystem::path& path, int& fd, std::size_t* size = nullptr);

// A regular file's bytes, up to limit + 1 of them, so that the caller can tell a file larger
// than it takes.
Failure read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& bytes);

}  // namespace platform
