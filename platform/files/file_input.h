#pragma once

#include <filesystem>
#include <memory>

#include "platform/disk.h"

namespace platform {

// A file opened for reading. Only a regular file is opened (code 75 for a folder, a device or
// a pipe), and the opening never waits, so a pipe nobody writes to cannot hold the program.
Failure open_file_input(const std::filesystem::path& path, std::unique_ptr<InputChannel>& channel);

}  // namespace platform
