#pragma once

#include <filesystem>

namespace platform {

// The file a name stands for when it is written: the name itself, or for a symbolic link
// the name at the end of its links, whether a file stands there yet or not, so that a save
// writes there and the link stays a link. 0, or the error number (ELOOP when the links go
// round).
int link_target(const std::filesystem::path& name, std::filesystem::path& file);

}  // namespace platform
