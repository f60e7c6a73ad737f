#include "common/reading/item_stream.h"

#include <utility>

#include "common/reading/data_file_lines.h"

namespace common {
namespace {

// Only a line as long as the writer makes it, or one with the comma of its layout, can be
// taken by its columns in any file: a shorter line (a node number alone, say) may have its
// record's other items on the lines that follow.
bool as_long_as_written(std::string_view line, const FileLayout& layout) {
  return line.size() >= layout.line_length() || layout.comma_column != 0;
}

}  // namespace

bool ItemStream::own_record(const FileLayout& layout) const {
  return as_long_as_written(line_, layout) || (own_form_ && justified_in_columns(line_, layout));
}

std::string_view ItemStream::number_item(int step) {
  to_next_item(step);
  begun_on_ = line_number_;
  return take(true, step);
}

std::string_view ItemStream::text_item(int step) {
  to_next_item(step);
  begun_on_ = line_number_;
  return take(false, step);
}

int ItemStream::count(int step) {
  return count_item(errors_, number_item(step), step);
}

const std::vector<FileItem>& ItemStream::next_record(const FileLayout& layout, int step) {
  // A blank line as long as the writer makes it is a record whose fields are all blank, and
  // so is a shorter one in a file as the program writes it; any other is passed over.
  began_in_columns_ = false;
  while (!cursor_.has_items()) {
    next_line(step);
    begun_on_ = line_number_;
    began_in_columns_ = fixed_column_items(line_, layout, record_);
    if (began_in_columns_ && own_record(layout)) {
      cursor_ = FreeFormatItems();
      in_group_ = true;
      group_line_ = line_number_;
      if (is_blank_line(line_) && line_.size() < layout.line_length()) empty_line_ = line_number_;
      return record_.items;
    }
  }
  own_form_ = false;
  begun_on_ = line_number_;
  record_.items.clear();
  items_kept_ = 0;
  if (kept_.size() < layout.fields.size()) kept_.resize(layout.fields.size());
  for (const FieldTriple& field : layout.fields) {
    if (!cursor_.has_items()) keep_items();
    record_.items.push_back(FileItem{take(field.numeric(), step)});
  }
  return record_.items;
}

void ItemStream::keep_items() {
  for (; items_kept_ < record_.items.size(); ++items_kept_) {
    std::string& kept = kept_[items_kept_];
    kept.assign(record_.items[items_kept_].text);
    record_.items[items_kept_].text = kept;
  }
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

std::string_view ItemStream::take(bool numeric, int step) {
  to_next_item(step);
  if (!in_group_) {
    in_group_ = true;
    group_line_ = line_number_;
  }
  return numeric ? cursor_.number_item() : cursor_.text_item();
}

void ItemStream::end_group(std::string_view what, int record_number) {
  in_group_ = false;
  if (int empty = std::exchange(empty_line_, 0)) {
    fit_.took_in_doubt(empty, "is empty", what, record_number);
  }
  bool ran_on = group_line_ != line_number_;
  bool began_in_columns = std::exchange(began_in_columns_, false);
  if (!ran_on || (!cursor_.has_items() && !began_in_columns)) return;
  std::string named = record_number > 0 ? record_words(what, record_number) : std::string(what);
  fit_.refuse(group_line_, "holds only part of " + named);
}

void ItemStream::end_of_records(int step) {
  while (!cursor_.has_items()) {
    if (file_.at_end()) return;
    next_line(step);
  }
  fit_.past_the_records(line_number_);
}

}  // namespace common
