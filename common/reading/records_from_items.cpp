#include "common/reading/records_from_items.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>

#include "common/text/fit_number.h"
#include "common/text/number_reading.h"

namespace common {
namespace {

bool is_control(char c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

// The field's columns in the line, up to column 80, for changing in place.
std::span<char> field_columns(RecordLine& line, const FieldTriple& field) {
  if (field.width <= 0 || field.column < 1 || field.column > 80) return {};
  auto start = static_cast<std::size_t>(field.column - 1);
  return std::span(line).subspan(start,
                                 std::min(static_cast<std::size_t>(field.width), 80 - start));
}

// A text item, each control character in it a blank, left-justified: the controls before it
// are dropped as blanks there are.
void put_text_item(RecordLine& line, std::string_view text, const FieldTriple& field) {
  std::size_t first = 0;
  while (first < text.size() && (text[first] == ' ' || is_control(text[first]))) ++first;
  field_put(line, text.substr(first), field.column, field.width, false);
  std::span<char> columns = field_columns(line, field);
  std::replace_if(columns.begin(), columns.end(), is_control, ' ');
}

// A whole number of up to seven digits written as its number text writes it ("0", "120",
// "-5"), blanks around it aside: that text, which a real keeps exactly too. Most fields of a
// file hold one, and so are put without being read.
std::optional<std::string_view> plain_whole_number(std::string_view item) {
  std::size_t first = item.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view text = item.substr(first, item.find_last_not_of(' ') + 1 - first);
  std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || digits.size() > 7) return std::nullopt;
  if (digits.front() == '0' && (digits.size() > 1 || text.size() > 1)) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return text;
}

// A number item in its number text, or the most exact text its field can keep. An item that
// holds no number, a blank field among them, reads as 0.
FittedNumber fitted_item(std::string_view item, const FieldTriple& field) {
  double value = read_number(item);
  if (field.kind == FieldKind::real) return fit_real(value, field.width);
  return field.key ? fit_key(value, field.width) : fit_whole(value, field.width);
}

}  // namespace

// A control character in a hand-written name (a tab, say) would not read back from the
// file's fixed columns: it becomes a blank where it stands, as the record editor lets the
// user type none. One before the name is then dropped as any blank there is, so that the
// name stands left-justified and reads back as itself.
std::string blank_control_characters(std::string text) {
  std::replace_if(text.begin(), text.end(), is_control, ' ');
  return text;
}

void add_record(RecordList& records, std::span<const FileItem> items, std::string_view kind_name,
                MessageRoutine& messages) {
  // On a full list the record would land in the spare line after the last, and the count
  // would keep it out unseen.
  assert(records.count() < records.limit());
  int number = records.count() + 1;
  RecordLine& line = records.record(number);
  line = blank_line();
  const std::vector<FieldTriple>& fields = records.kind().fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldTriple& field = fields[i];
    std::string_view text = i < items.size() ? items[i].text : std::string_view();
    if (!field.numeric()) {
      put_text_item(line, text, field);
      continue;
    }
    std::optional<std::string_view> plain = plain_whole_number(text);
    if (plain && static_cast<int>(plain->size()) <= field.width) {
      field_put(line, *plain, field.column, field.width, true);
      continue;
    }
    FittedNumber fitted = fitted_item(text, field);
    field_put(line, fitted.text, field.column, field.width, true);
    if (fitted.changed) messages.fit_notices.note(kind_name, number, text, fitted.text);
  }
  records.set_count(number);
}

void read_records(ItemStream& items, RecordList& records, int given, const FileLayout& layout,
                  int step, std::string_view kind_name, MessageRoutine& messages,
                  std::vector<int>* file_lines) {
  while (records.count() < given) {
    const std::vector<FileItem>& record = items.next_record(layout, step);
    items.end_group(kind_name, records.count() + 1);
    if (file_lines) file_lines->push_back(items.line_number());
    add_record(records, record, kind_name, messages);
  }
}

}  // namespace common
