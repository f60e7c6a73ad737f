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
  std::string text(value);
  std::size_t size = static_cast<std::size_t>(width);
  if (numeric) {
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.size() > size) text = text.substr(text.size() - size);
    text.insert(0, size - text.size(), ' ');
  } else {
    std::size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
    if (text.size() > size) text.resize(size);
    text.append(size - text.size(), ' ');
  }
  for (int i = 0; i < width && column - 1 + i < 80; ++i) {
    line[static_cast<std::size_t>(column - 1 + i)] = text[static_cast<std::size_t>(i)];
  }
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
