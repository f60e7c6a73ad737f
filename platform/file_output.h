#pragma once

#include <filesystem>
#include <memory>

#include "platform/disk.h"

namespace platform {

// A file opened for writing; what is written becomes the file when the channel is closed.
// The target's own protection rules: a folder, a device or a pipe is refused (code 75), and
// a file the user may not write, or one that nobody may write, is write-protected (code 70).
// The file is replaced by a new one when that keeps its owner, group, mode and links, and
// written over in place otherwise.
Failure open_file_output(const std::filesystem::path& target,
                         std::unique_ptr<OutputChannel>& channel);

}  // namespace platform
