#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "platform/disk.h"

namespace platform {

enum class Replacement { made, folder_takes_no_file, keeps_no_owner, failed };

struct ReplacementOpening {
  Replacement outcome;
  int error = 0;  // for failed
};

// The new file made beside the target without a name where the file system allows it, with
// the old file's owner, group and mode (given as existing, when there is an old file), and
// put in the target's place in one step when it is closed: a failed or interrupted save
// leaves the previous file whole and, but for a kill between the two calls that name the
// new file and move it in, nothing beside it. Where the file system makes no unnamed file,
// it is made under a spare name of its own, which a kill leaves behind; nothing ever
// removes such a file but the save that made it.
ReplacementOpening open_replacement(const std::filesystem::path& target,
                                    const struct stat* existing, bool unnamed,
                                    std::unique_ptr<OutputChannel>& channel);

}  // namespace platform
