/*
 * Trims by narrowing the view, so a result lives only as long as the caller's characters.
 */
#include "common/text/blanks.h"

namespace common {

std::string_view without_blanks_around(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return without_trailing_blanks(text.substr(first));
}

std::string_view without_trailing_blanks(std::string_view text) {
  // For all blanks, npos + 1 wraps to 0 and the view is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace common
