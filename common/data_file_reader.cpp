/*
 * Cuts one line of a data file into the items of a record. The strict fixed-column reading is
 * tried first, and a line that breaks its layout in any way is read again item by item with a
 * cursor. Counts take the cursor's route only.
 */
#include "common/data_file_reader.h"

#include <algorithm>

#include "common/item_cursor.h"
#include "common/number_reading.h"

namespace common {

std::size_t FileLayout::line_length() const {
  std::size_t end = 0;
  for (const FieldTriple& field : fields) {
    // The furthest end of the fields, so they need not stand in column order; column 11 with width
    // 5 ends at 15.
    end = std::max(end, static_cast<std::size_t>(field.column - 1 + field.width));
  }
  return end;
}

std::optional<std::vector<FileItem>> fixed_column_items(std::string_view line,
                                                        const FileLayout& layout) {
  std::size_t end = layout.line_length();
  // A tab is one character here but may stand for several columns, so the positions could not be
  // relied on.
  if (line.find('\t') != std::string_view::npos) return std::nullopt;
  // Blanks beyond the last field are harmless; anything else there means another layout.
  if (line.size() > end && line.find_first_not_of(' ', end) != std::string_view::npos) {
    return std::nullopt;
  }
  line = line.substr(0, std::min(line.size(), end));
  std::string padded(line);
  // A line whose trailing blanks were lost is filled up again, so its last fields cut as blank and
  // substr stays in range.
  padded.resize(end, ' ');

  std::vector<bool> in_field(end, false);
  std::vector<FileItem> items;
  for (const FieldTriple& field : layout.fields) {
    std::size_t start = static_cast<std::size_t>(field.column - 1);
    std::size_t width = static_cast<std::size_t>(field.width);
    for (std::size_t i = start; i < start + width; ++i) in_field[i] = true;
    std::string text = padded.substr(start, width);
    bool blank = text.find_first_not_of(' ') == std::string::npos;
    // A number field holding something else shows that the columns are shifted, so the whole line
    // is given up, not just this field.
    if (field.numeric() && !blank && !is_lone_number(text)) return std::nullopt;
    items.push_back(FileItem{text, blank});
  }
  for (std::size_t i = 0; i < end; ++i) {
    if (in_field[i]) continue;
    // The index counts from 0 and comma_column from 1. A comma_column of 0 matches no index, so
    // each gap must then be blank.
    char expected = static_cast<int>(i) + 1 == layout.comma_column ? ',' : ' ';
    if (padded[i] != expected) return std::nullopt;
  }
  return items;
}

std::vector<FileItem> record_items(std::string_view line, const FileLayout& layout) {
  if (auto fixed = fixed_column_items(line, layout)) return *fixed;
  ItemCursor cursor(line);
  std::vector<FileItem> items;
  for (const FieldTriple& field : layout.fields) {
    // Items are taken in field order, as each call moves the cursor on; blank stays false here
    // even for an empty item.
    items.push_back(FileItem{field.numeric() ? cursor.number_item() : cursor.text_item()});
  }
  return items;
}

std::optional<double> count_item(std::string_view line) {
  std::string item = ItemCursor(line).number_item();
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

}  // namespace common
