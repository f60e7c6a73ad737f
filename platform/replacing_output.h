#pragma once

#include <filesystem>
#include <memory>

#include "platform/disk.h"

namespace platform {

// The new file written to a temporary file beside the target (fd, locked, with the target's
// owner and mode already) and renamed over it when closed, so that a failed or interrupted
// save leaves the previous file whole.
std::unique_ptr<OutputChannel> replacing_output(std::filesystem::path target,
                                                std::filesystem::path temporary, int fd);

}  // namespace platform
