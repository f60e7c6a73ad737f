#include "common/listing.h"

#include <string_view>

namespace common {
namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::string_view kContinuation = "    ";

// The first piece of text that fits in width columns: up to its last blank that fits, or cut
// at the width when there is none.
std::size_t piece_length(std::string_view text, std::size_t width) {
  if (text.size() <= width) return text.size();
  std::size_t blank = text.rfind(' ', width);
  return blank == std::string_view::npos || blank == 0 ? width : blank;
}

}  // namespace

std::vector<RecordLine> listing_lines(const std::vector<std::string>& texts) {
  std::vector<RecordLine> lines{rule_line()};
  for (const std::string& text : texts) {
    std::string_view rest = text;
    std::size_t width = kLineWidth;
    std::string_view indent;
    while (!rest.empty()) {
      std::size_t length = piece_length(rest, width);
      lines.push_back(line_from(std::string(indent) + std::string(rest.substr(0, length))));
      rest.remove_prefix(length);
      while (rest.starts_with(' ')) rest.remove_prefix(1);
      indent = kContinuation;
      width = kLineWidth - kContinuation.size();
    }
  }
  return lines;
}

}  // namespace common
