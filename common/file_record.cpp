#include "common/file_record.h"

#include "common/fit_number.h"
#include "common/number_reading.h"

namespace common {
namespace {

std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A control character in a hand-written name (a tab, say) would not read back from the
// file's fixed columns: it becomes a blank, as the record editor lets the user type none.
std::string printable(std::string text) {
  for (char& c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = ' ';
  }
  return text;
}

}  // namespace

RecordLine record_from_items(const std::vector<FileItem>& items,
                             const std::vector<FieldTriple>& fields, int record_number,
                             MessageRoutine& messages) {
  RecordLine line = blank_line();
  for (std::size_t i = 0; i < fields.size() && i < items.size(); ++i) {
    const FieldTriple& field = fields[i];
    const FileItem& item = items[i];
    if (!field.numeric()) {
      field_put(line, printable(item.text), field.column, field.width, false);
      continue;
    }
    if (item.blank) continue;
    double value = read_number(item.text);
    FittedNumber fitted = field.kind == FieldKind::real ? fit_real(value, field.width)
                                                        : fit_whole(value, field.width);
    field_put(line, fitted.text, field.column, field.width, true);
    if (fitted.changed) {
      messages.held_notice(messages.record_prefix(record_number) + "Value " + trimmed(item.text) +
                           " stored as " + trimmed(fitted.text));
    }
  }
  return line;
}

}  // namespace common
