#include "common/reading/item_stream.h"

#include "common/reading/data_file_lines.h"
#include "common/text/number_reading.h"

namespace common {
namespace {

// Only a line as long as the writer makes it, or one with the comma of its layout, can be
// taken by its columns in any file: a shorter line (a node number alone, say) may have its
// record's other items on the lines that follow.
bool as_long_as_written(const std::string& line, const FileLayout& layout) {
  return line.size() >= layout.line_length() || layout.comma_column != 0;
}

}  // namespace

std::optional<std::vector<FileItem>> ItemStream::own_record(const FileLayout& layout) const {
  std::optional<std::vector<FileItem>> fixed = fixed_column_items(line_, layout);
  if (!fixed || as_long_as_written(line_, layout)) return fixed;
  if (own_form_ && justified_in_columns(line_, layout)) return fixed;
  return std::nullopt;
}

std::string ItemStream::number_item(int step) {
  to_next_item(step);
  begun_on_ = line_number_;
  return take(true, step);
}

std::string ItemStream::text_item(int step) {
  to_next_item(step);
  begun_on_ = line_number_;
  return take(false, step);
}

int ItemStream::count(int step) {
  std::string item = number_item(step);
  if (!holds_number(item)) errors_.handle(platform::failure::kTypeMismatch, step);
  return count_value(read_number(item));
}

std::vector<FileItem> ItemStream::next_record(const FileLayout& layout, int step) {
  // A blank line as long as the writer makes it is a record whose fields are all blank, and
  // so is a shorter one in a file as the program writes it; any other is passed over.
  while (!cursor_.has_items()) {
    next_line(step);
    begun_on_ = line_number_;
    if (auto fixed = own_record(layout)) {
      cursor_ = FreeFormatItems();
      return *fixed;
    }
  }
  own_form_ = false;
  begun_on_ = line_number_;
  std::vector<FileItem> items;
  for (const FieldTriple& field : layout.fields) {
    items.push_back(FileItem{take(field.numeric(), step)});
  }
  return items;
}

void ItemStream::next_line(int step) {
  line_ = read_data_line(errors_, file_, step);
  cursor_ = FreeFormatItems(line_);
  ++line_number_;
}

void ItemStream::to_next_item(int step) {
  while (!cursor_.has_items()) {
    next_line(step);
    // The program writes no line that is passed over, and its counts plain-printed.
    if (!is_count_line(line_)) own_form_ = false;
  }
}

std::string ItemStream::take(bool numeric, int step) {
  to_next_item(step);
  return numeric ? cursor_.number_item() : cursor_.text_item();
}

}  // namespace common
