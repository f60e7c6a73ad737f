#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/disk.h"

namespace platform {

// A file opened for reading. Only a regular file is opened (code 75 for a folder, a device or
// a pipe), and the opening never waits for a pipe, so one that nobody writes to cannot hold
// the program. Until the channel goes, no save writes the file in place; a file that another
// save holds for longer than a save takes is refused (code 70, why in detail).
Failure open_file_input(const std::filesystem::path& path, std::unique_ptr<InputChannel>& channel,
                        std::string& detail);

}  // namespace platform
