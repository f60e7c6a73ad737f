#pragma once

#include <filesystem>
#include <string>

#include "platform/files/save_hooks.h"

namespace test_support {

// Saves as on a file system that makes no file without a name, when by_name is true.
platform::SaveHooks saving_by_name(bool by_name = true);

// Saves bytes as the file name in the folder, in a process of its own that is killed
// between two writes of the file, as a file with other links is written in place: the file
// is left torn, with its journal. False when the save was not cut short so.
bool kill_save_between_writes(const std::filesystem::path& folder, const std::string& name,
                              const std::string& bytes, bool unnamed_files = true);

// The same, killed as the new bytes are whole, before the save's journal is made: the file
// is whole and old, and nothing is left of the save.
bool kill_save_before_journal(const std::filesystem::path& folder, const std::string& name,
                              const std::string& bytes);

// The same for a file replaced by a new one, killed once the new file has its spare name and
// before it moves into the old one's place: the new file is left under its spare name.
bool kill_save_before_moving_in(const std::filesystem::path& folder, const std::string& name,
                                const std::string& bytes);

}  // namespace test_support
