#pragma once

#include <filesystem>
#include <string>

namespace platform {

// A save is written to ".NAME.XXXXXX" beside the file NAME and locked while it is written.
std::string temporary_pattern(const std::filesystem::path& target);

// A save that was killed leaves its temporary file behind. Those of the target's that are
// the user's own, that nobody holds locked and that have not changed for a while are removed.
void remove_save_leftovers(const std::filesystem::path& target);

}  // namespace platform
