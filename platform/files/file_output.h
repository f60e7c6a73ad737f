#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/disk.h"
#include "platform/files/save_hooks.h"

namespace platform {

// A file opened for writing; what is written becomes the file when the channel is closed,
// all of it or none. The target's own protection rules: a folder, a device or a pipe is
// refused (code 75), and a file the user may not write, or one that nobody may write, is
// write-protected (code 70). A save that a kill left unfinished is undone first. The file
// is replaced by a new one when that keeps its owner, group, mode and links, and written
// over in place, under a journal, otherwise. A refusal the code alone does not explain is
// told in detail, in one line.
Failure open_file_output(const std::filesystem::path& target,
                         std::unique_ptr<OutputChannel>& channel, std::string& detail,
                         const SaveHooks& hooks = {});

}  // namespace platform
