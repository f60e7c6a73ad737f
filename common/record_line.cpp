#include "common/record_line.h"

#include <algorithm>

#include "common/number_reading.h"

namespace common {

RecordLine rule_line() {
  RecordLine line;
  line.fill(kRuleCharacter);
  return line;
}

std::string_view line_text(const RecordLine& line) {
  return std::string_view(line.data(), line.size());
}

RecordLine line_from(std::string_view text) {
  RecordLine line = blank_line();
  std::copy_n(text.begin(), std::min(text.size(), line.size()), line.begin());
  return line;
}

std::vector<RecordLine> make_line_array(int limit) {
  std::vector<RecordLine> lines(static_cast<std::size_t>(limit) + 2, blank_line());
  lines[0] = rule_line();
  return lines;
}

void clear_line_array(std::vector<RecordLine>& lines) {
  std::fill(lines.begin(), lines.end(), blank_line());
  lines[0] = rule_line();
}

int last_record(const std::vector<RecordLine>& lines, int lines_in_use) {
  int line = std::min(lines_in_use - 1, static_cast<int>(lines.size()) - 1);
  while (line >= 1 && is_blank(lines[static_cast<std::size_t>(line)])) --line;
  return std::max(line, 0);
}

void field_put(RecordLine& line, std::string_view value, int column, int width, bool numeric) {
  if (width <= 0 || column < 1 || column > 80) return;
  // The text as it stands in the field: where it begins there, and its characters.
  std::string_view text = value;
  std::size_t size = static_cast<std::size_t>(width);
  std::size_t text_at = 0;
  if (numeric) {
    std::size_t last = text.find_last_not_of(' ');
    text = last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
    if (text.size() > size) text.remove_prefix(text.size() - size);
    text_at = size - text.size();
  } else {
    std::size_t first = text.find_first_not_of(' ');
    text.remove_prefix(first == std::string_view::npos ? text.size() : first);
    if (text.size() > size) text = text.substr(0, size);
  }
  // Blanks, the text and blanks again, written straight into the line up to column 80.
  char* field = line.data() + (column - 1);
  std::size_t room = std::min(size, static_cast<std::size_t>(81 - column));
  std::size_t text_end = std::min(text_at + text.size(), room);
  std::fill(field, field + std::min(text_at, room), ' ');
  if (text_at < text_end) std::copy_n(text.data(), text_end - text_at, field + text_at);
  std::fill(field + text_end, field + room, ' ');
}

std::string field_get(const RecordLine& line, int column, int width) {
  std::string text;
  for (int i = 0; i < width && column - 1 + i < 80; ++i) {
    text.push_back(line[static_cast<std::size_t>(column - 1 + i)]);
  }
  return text;
}

double field_number(const RecordLine& line, int column, int width) {
  return read_number(field_get(line, column, width));
}

}  // namespace common
