#include "common/reading/line_items.h"

#include <algorithm>

#include "common/reading/free_format_items.h"
#include "common/text/number_reading.h"

namespace common {
namespace {

// A field's text as the free-format reader takes it: one number item and nothing else.
bool is_one_item(std::string_view text) {
  FreeFormatItems cursor(text);
  cursor.number_item();
  return !cursor.has_items() && text.find(',') == std::string_view::npos;
}

std::string_view field_text(std::string_view line, const FieldTriple& field) {
  std::size_t start = static_cast<std::size_t>(field.column - 1);
  if (start >= line.size()) return {};
  return line.substr(start, static_cast<std::size_t>(field.width));
}

}  // namespace

std::optional<std::vector<FileItem>> fixed_column_items(std::string_view line,
                                                        const FileLayout& layout) {
  std::size_t end = layout.line_length();
  if (line.find('\t') != std::string_view::npos) return std::nullopt;
  if (line.size() > end && line.find_first_not_of(' ', end) != std::string_view::npos) {
    return std::nullopt;
  }
  line = line.substr(0, std::min(line.size(), end));
  std::string padded(line);
  padded.resize(end, ' ');

  std::vector<bool> in_field(end, false);
  std::vector<FileItem> items;
  for (const FieldTriple& field : layout.fields) {
    std::size_t start = static_cast<std::size_t>(field.column - 1);
    std::size_t width = static_cast<std::size_t>(field.width);
    for (std::size_t i = start; i < start + width; ++i) in_field[i] = true;
    std::string text = padded.substr(start, width);
    bool blank = text.find_first_not_of(' ') == std::string::npos;
    if (field.numeric() && !blank && !is_one_item(text)) return std::nullopt;
    items.push_back(FileItem{text, true, blank});
  }
  for (std::size_t i = 0; i < end; ++i) {
    if (in_field[i]) continue;
    char expected = static_cast<int>(i) + 1 == layout.comma_column ? ',' : ' ';
    if (padded[i] != expected) return std::nullopt;
  }
  return items;
}

bool justified_in_columns(std::string_view line, const FileLayout& layout) {
  for (const FieldTriple& field : layout.fields) {
    std::string text(field_text(line, field));
    text.resize(static_cast<std::size_t>(field.width), ' ');
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    if (field.numeric() ? text.back() == ' ' : text.front() == ' ') return false;
  }
  return true;
}

std::vector<FileItem> line_items(std::string_view line, const FileLayout& layout) {
  if (auto fixed = fixed_column_items(line, layout)) return *fixed;
  FreeFormatItems cursor(line);
  std::vector<FileItem> items;
  for (const FieldTriple& field : layout.fields) {
    items.push_back(FileItem{field.numeric() ? cursor.number_item() : cursor.text_item()});
  }
  return items;
}

std::optional<double> count_item(std::string_view line) {
  std::string item = FreeFormatItems(line).number_item();
  if (!holds_number(item)) return std::nullopt;
  return read_number(item);
}

int count_value(double number) {
  return static_cast<int>(std::clamp(round_half_even(number), -1.0, 32767.0));
}

bool is_blank_line(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

bool is_count_line(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size()) {
    if (line[at] != ' ' && line[at] != '-') return false;
    std::size_t digits = ++at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
    if (at == digits) return false;
    if (at == line.size()) break;
    if (line[at++] != ' ') return false;
  }
  return !line.empty();
}

}  // namespace common
