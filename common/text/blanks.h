#pragma once

#include <string_view>

namespace common {

// A text without the blanks before and after it: a field's value as a user reads it.
std::string_view without_blanks_around(std::string_view text);
// A text without the blanks after it: a left-justified name as a user reads it.
std::string_view without_trailing_blanks(std::string_view text);

}  // namespace common
