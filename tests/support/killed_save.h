#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// Saves bytes as the file name in the folder, in a process of its own that is killed
// between two writes of the file, as a file with other links is written in place: the file
// is left torn, with its journal beside it. False when the save was not cut short so.
bool kill_save_between_writes(const std::filesystem::path& folder, const std::string& name,
                              const std::string& bytes, bool unnamed_files = true);

}  // namespace test_support
