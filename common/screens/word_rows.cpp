#include "common/screens/word_rows.h"

namespace common {

std::size_t row_length(std::string_view text, std::size_t width) {
  if (text.size() <= width) return text.size();
  std::size_t blank = text.rfind(' ', width);
  // A word longer than a row has no blank to break at.
  return blank == std::string_view::npos || blank == 0 ? width : blank;
}

std::vector<std::string> word_rows(std::string_view text, std::size_t width) {
  std::vector<std::string> rows;
  if (width == 0) return rows;
  std::size_t at = text.find_first_not_of(' ');
  while (at != std::string_view::npos) {
    std::string_view rest = text.substr(at);
    std::size_t end = row_length(rest, width);
    std::string_view row = rest.substr(0, end);
    rows.emplace_back(row.substr(0, row.find_last_not_of(' ') + 1));
    at = text.find_first_not_of(' ', at + end);
  }
  return rows;
}

std::vector<std::string> reason_rows(std::string_view said, std::string_view way_out,
                                     std::size_t width) {
  std::string one = std::string(said).append("  ").append(way_out);
  if (one.size() <= width) return {one};
  std::vector<std::string> rows = word_rows(said, width);
  std::string rest;
  for (std::size_t i = 1; i < rows.size(); ++i) rest.append(i > 1 ? " " : "").append(rows[i]);
  std::string last = rest.empty() ? std::string(way_out) : rest + "  " + std::string(way_out);
  if (last.size() > width) {
    std::size_t room = width > way_out.size() + 5 ? width - way_out.size() - 5 : 1;
    std::vector<std::string> kept = word_rows(rest, room);
    last = (kept.empty() ? "" : kept.front()) + "...  " + std::string(way_out);
  }
  if (rows.empty()) return {last};
  return {rows.front(), last};
}

}  // namespace common
