#pragma once

#include <string>
#include <vector>

namespace platform {

// "A", "A and B", "A, B and C".
std::string joined(const std::vector<std::string>& names);

}  // namespace platform
