#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/disk.h"
#include "platform/files/file_save.h"
#include "platform/files/save_hooks.h"

namespace platform {

// The save of a file opened. The target's own protection rules: a folder, a device or a pipe
// is refused (code 75), and a file the user may not write, or one that nobody may write, is
// write-protected (code 70). What a save that a kill cut short left is seen to first, the
// notes of it going into notes. The file is replaced by a new one when that keeps its owner,
// group, mode and links, and written over in place, under a journal, otherwise. A refusal the
// code alone does not explain is told in detail, in one line. together: the save is one of
// several saved as one.
Failure open_file_save(const std::filesystem::path& target, std::unique_ptr<FileSave>& save,
                       std::string& detail, std::vector<std::string>& notes, const SaveHooks& hooks,
                       bool together);

// A file opened for writing so; what is written becomes the file when the channel is closed,
// all of it or none. A close that fails can be tried again; why it failed goes into detail,
// which is to outlive the channel.
Failure open_file_output(const std::filesystem::path& target,
                         std::unique_ptr<OutputChannel>& channel, std::string& detail,
                         std::vector<std::string>& notes, const SaveHooks& hooks = {});

}  // namespace platform
