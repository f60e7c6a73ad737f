#include "common/reading/records_from_items.h"

#include <algorithm>
#include <string>

#include "common/text/fit_number.h"
#include "common/text/number_reading.h"

namespace common {

// A control character in a hand-written name (a tab, say) would not read back from the
// file's fixed columns: it becomes a blank where it stands, as the record editor lets the
// user type none. One before the name is then dropped as any blank there is, so that the
// name stands left-justified and reads back as itself.
std::string blank_control_characters(std::string text) {
  for (char& c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  return text;
}

namespace {

// The one number item that the columns of a number field hold may have a carriage return
// before or after it, which every reader skips as it skips a blank. As a blank it is filed
// as one, so that the record reads back as it was read.
void put_number_as_it_stands(RecordLine& line, const std::string& text, const FieldTriple& field) {
  if (text.find('\r') == std::string::npos) {
    field_put(line, text, field);
    return;
  }
  std::string blanked = text;
  std::replace(blanked.begin(), blanked.end(), '\r', ' ');
  field_put(line, blanked, field);
}

// A number read free-format, in the most exact text its field can keep.
FittedNumber fitted_item(const std::string& item, const FieldTriple& field) {
  double value = read_number(item);
  if (field.kind == FieldKind::real) return fit_real(value, field.width);
  return field.key ? fit_key(value, field.width) : fit_whole(value, field.width);
}

}  // namespace

void add_record(RecordList& records, std::span<const FileItem> items, std::string_view kind_name,
                MessageRoutine& messages) {
  int number = records.count() + 1;
  RecordLine& line = records.record(number);
  line = blank_line();
  const std::vector<FieldTriple>& fields = records.kind().fields;
  for (std::size_t i = 0; i < fields.size() && i < items.size(); ++i) {
    const FieldTriple& field = fields[i];
    const FileItem& item = items[i];
    if (!field.numeric()) {
      field_put(line, blank_control_characters(item.text), field.column, field.width, false);
      continue;
    }
    if (item.blank) continue;
    if (item.in_columns) {
      put_number_as_it_stands(line, item.text, field);
      continue;
    }
    FittedNumber fitted = fitted_item(item.text, field);
    field_put(line, fitted.text, field.column, field.width, true);
    if (fitted.changed) messages.fit_notices.note(kind_name, number, item.text, fitted.text);
  }
  records.set_count(number);
}

}  // namespace common
