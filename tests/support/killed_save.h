#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// Saves bytes as the file name in the folder, in a process of its own that is killed
// between two writes of the file, as a file with other links is written in place: the file
// is left torn, with its journal beside it. False when the save was not cut short so.
bool kill_save_between_writes(const std::filesystem::path& folder, const std::string& name,
                              const std::string& bytes, bool unnamed_files = true);

// The same, killed before the file written in place is touched and before its journal holds
// the new bytes: the file is whole and old, its journal holds the old bytes only.
bool kill_save_before_journalling_new_bytes(const std::filesystem::path& folder,
                                            const std::string& name, const std::string& bytes);

}  // namespace test_support
