#pragma once

#include <filesystem>

#include "platform/failure.h"

namespace platform {

// A failed file operation as a failure code. A missing folder is a path that was not found, a
// missing file in a folder is a file that was not found.
Failure file_failure(const std::filesystem::path& path, int error_number);

}  // namespace platform
