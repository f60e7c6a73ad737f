#pragma once

#include <string>
#include <string_view>

namespace common {

// What --version prints for a program: its name, the suite's and the version, one line
// without its line end.
std::string version_line(std::string_view program);

}  // namespace common
