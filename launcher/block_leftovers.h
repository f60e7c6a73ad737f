#pragma once

#include <filesystem>
#include <string_view>

namespace launcher {

// A launcher that was killed while a program ran leaves the folder of its launch block
// behind. Folders of the pattern that are the user's own, whose block nobody holds locked
// and that have not changed for a while are removed.
void remove_block_leftovers(const std::filesystem::path& root, std::string_view prefix);

}  // namespace launcher
