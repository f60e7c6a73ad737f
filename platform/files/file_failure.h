#pragma once

#include <filesystem>
#include <string>

#include "platform/failure.h"

namespace platform {

// A failed file operation as a failure code. A missing folder is a path that was not found, a
// missing file in a folder is a file that was not found.
Failure file_failure(const std::filesystem::path& path, int error_number);

// A file that another save holds locked for longer than a save takes: write-protected for
// now, with why in detail.
Failure locked_failure(const std::filesystem::path& path, std::string& detail);

// A journal that the save of the target needs could not be made, for the error number: its
// name is taken (EEXIST) by what taken names, or the folder takes no new file. The code, and
// why in detail.
Failure journal_failure(const std::filesystem::path& target, int error_number,
                        const std::string& taken, std::string& detail);

// A save of the file that a kill cut short could not be undone, for the error number: the
// code, and why in detail.
Failure undo_failure(const std::filesystem::path& path, int error_number, std::string& detail);

}  // namespace platform
