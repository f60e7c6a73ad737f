#include "common/data_file_reader.h"

#include "common/number_reading.h"

namespace common {
namespace {

bool is_gap(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

class ItemCursor {
 public:
  explicit ItemCursor(std::string_view line) : line_(line) {}

  std::string number_item() {
    skip_gaps();
    std::size_t start = at_;
    while (at_ < line_.size() && !is_gap(line_[at_]) && line_[at_] != ',') ++at_;
    std::string item(line_.substr(start, at_ - start));
    // The blanks after a number and one comma belong to it.
    skip_gaps();
    if (at_ < line_.size() && line_[at_] == ',') ++at_;
    return item;
  }

  std::string text_item() {
    skip_gaps();
    if (at_ < line_.size() && line_[at_] == '"') {
      std::size_t close = line_.find('"', at_ + 1);
      std::size_t end = close == std::string_view::npos ? line_.size() : close;
      std::string item(line_.substr(at_ + 1, end - at_ - 1));
      at_ = end == line_.size() ? end : end + 1;
      skip_gaps();
      if (at_ < line_.size() && line_[at_] == ',') ++at_;
      return item;
    }
    std::size_t comma = line_.find(',', at_);
    std::size_t end = comma == std::string_view::npos ? line_.size() : comma;
    std::string item(line_.substr(at_, end - at_));
    at_ = comma == std::string_view::npos ? end : end + 1;
    return item;
  }

 private:
  void skip_gaps() {
    while (at_ < line_.size() && is_gap(line_[at_])) ++at_;
  }
  std::string_view line_;
  std::size_t at_ = 0;
};

std::optional<std::vector<FileItem>> cut_fixed_columns(std::string_view line,
                                                       const FileLayout& layout) {
  std::size_t end = 0;
  for (const FieldTriple& field : layout.fields) {
    end = std::max(end, static_cast<std::size_t>(field.column - 1 + field.width));
  }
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
    if (field.numeric() && !blank && !is_lone_number(text)) return std::nullopt;
    items.push_back(FileItem{text, blank});
  }
  for (std::size_t i = 0; i < end; ++i) {
    if (in_field[i]) continue;
    char expected = static_cast<int>(i) + 1 == layout.comma_column ? ',' : ' ';
    if (padded[i] != expected) return std::nullopt;
  }
  return items;
}

}  // namespace

std::vector<FileItem> record_items(std::string_view line, const FileLayout& layout) {
  if (auto fixed = cut_fixed_columns(line, layout)) return *fixed;
  ItemCursor cursor(line);
  std::vector<FileItem> items;
  for (const FieldTriple& field : layout.fields) {
    items.push_back(FileItem{field.numeric() ? cursor.number_item() : cursor.text_item()});
  }
  return items;
}

std::optional<double> count_item(std::string_view line) {
  std::string item = ItemCursor(line).number_item();
  if (!holds_number(item)) return std::nullopt;
  return read_number(item);
}

bool is_blank_line(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

}  // namespace common
