#include "common/reading/line_items.h"

#include "common/reading/free_format_items.h"

namespace common {
namespace {

std::string_view field_text(std::string_view line, const FieldTriple& field) {
  std::size_t start = static_cast<std::size_t>(field.column - 1);
  if (start >= line.size()) return {};
  return line.substr(start, static_cast<std::size_t>(field.width));
}

bool is_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The columns from first up to end, which lie between fields: blanks, and the layout's comma.
bool between_fields(std::string_view line, std::size_t first, std::size_t end,
                    const FileLayout& layout) {
  for (std::size_t i = first; i < end; ++i) {
    char expected = static_cast<int>(i) + 1 == layout.comma_column ? ',' : ' ';
    if (line[i] != expected) return false;
  }
  return true;
}

}  // namespace

bool fixed_column_items(std::string_view line, const FileLayout& layout, RecordItems& record) {
  std::size_t end = layout.line_length();
  if (line.find('\t') != std::string_view::npos) return false;
  if (line.size() > end && line.find_first_not_of(' ', end) != std::string_view::npos) {
    return false;
  }
  if (line.size() < end) {
    record.padded.assign(line);
    record.padded.resize(end, ' ');
    line = record.padded;
  }
  line = line.substr(0, end);

  record.items.clear();
  std::size_t covered = 0;  // the columns before it lie in a field or between two
  for (const FieldTriple& field : layout.fields) {
    std::size_t start = static_cast<std::size_t>(field.column - 1);
    if (!between_fields(line, covered, start, layout)) return false;
    std::string_view text = line.substr(start, static_cast<std::size_t>(field.width));
    if (field.numeric() && !is_blank(text) && !is_one_number_item(text)) return false;
    record.items.push_back(FileItem{text});
    covered = start + text.size();
  }
  return between_fields(line, covered, end, layout);
}

bool justified_in_columns(std::string_view line, const FileLayout& layout) {
  for (const FieldTriple& field : layout.fields) {
    // As wide as the field, with the blanks that an editor cut.
    std::string_view text = field_text(line, field);
    if (is_blank(text)) continue;
    bool cut = text.size() < static_cast<std::size_t>(field.width);
    if (field.numeric() ? cut || text.back() == ' ' : text.front() == ' ') return false;
  }
  return true;
}

void line_items(std::string_view line, const FileLayout& layout, RecordItems& record) {
  if (fixed_column_items(line, layout, record)) return;
  FreeFormatItems cursor(line);
  record.items.clear();
  for (const FieldTriple& field : layout.fields) {
    record.items.push_back(FileItem{field.numeric() ? cursor.number_item() : cursor.text_item()});
  }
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
