#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/failure.h"

namespace platform {

// Opens a regular file for reading, into fd: a folder, a device or a pipe is refused (code
// 75) before it is opened, and the opening never waits for a pipe. The file is locked for
// reading for as long as fd is open, so that no save writes it in place meanwhile; one that
// another save holds for longer than a save takes is refused (code 70, why in detail). Its
// size goes into size, when given.
Failure open_regular_file(const std::filesystem::path& path, int& fd, std::string& detail,
                          std::size_t* size = nullptr);

// A regular file's bytes, up to limit + 1 of them, so that the caller can tell a file larger
// than it takes.
Failure read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                          std::string& detail);

}  // namespace platform
