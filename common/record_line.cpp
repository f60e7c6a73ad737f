/*
 * Builds 80-column record lines and moves values in and out of their fixed columns. Writing
 * justifies a value over the field's full width and then cuts it at column 80; reading hands back
 * a view into the line, which the blank test and the number reading both build on. A field with no
 * width or a first column outside 1 to 80 is left unwritten and reads as empty.
 */
#include "common/record_line.h"

#include <algorithm>

#include "common/text/number_reading.h"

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
  // A shorter text keeps the blanks behind it; a longer one loses its end.
  std::copy_n(text.begin(), std::min(text.size(), line.size()), line.begin());
  return line;
}

std::vector<RecordLine> make_line_array(int limit) {
  // A limit of 0 still gives two lines: the rule line and one blank line.
  std::vector<RecordLine> lines(static_cast<std::size_t>(limit) + 2, blank_line());
  lines[0] = rule_line();
  return lines;
}

void field_put(RecordLine& line, std::string_view value, int column, int width, bool numeric) {
  if (width <= 0 || column < 1 || column > 80) return;
  // The text as it stands in the field: where it begins there, and its characters.
  std::string_view text = value;
  std::size_t size = static_cast<std::size_t>(width);
  std::size_t text_at = 0;
  if (numeric) {
    std::size_t last = text.find_last_not_of(' ');
    text = last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
    // The leading digits are what goes: "12345" in width 4 becomes "2345", so a number must be
    // fitted to its width beforehand.
    if (text.size() > size) text.remove_prefix(text.size() - size);
    text_at = size - text.size();
  } else {
    std::size_t first = text.find_first_not_of(' ');
    // A text of blanks only becomes empty, which blanks the whole field.
    text.remove_prefix(first == std::string_view::npos ? text.size() : first);
    if (text.size() > size) text = text.substr(0, size);
  }
  // Blanks, the text and blanks again, written straight into the line up to column 80.
  char* field = line.data() + (column - 1);
  // Width 10 at column 76 leaves room for 5. The number "42" would start at offset 8, past that
  // room, so only 5 blanks are written.
  std::size_t room = std::min(size, static_cast<std::size_t>(81 - column));
  std::size_t text_end = std::min(text_at + text.size(), room);
  std::fill(field, field + std::min(text_at, room), ' ');
  // Without the test, a start past the room would make the unsigned difference wrap to a huge
  // count.
  if (text_at < text_end) std::copy_n(text.data(), text_end - text_at, field + text_at);
  std::fill(field + text_end, field + room, ' ');
}

void field_put(RecordLine& line, std::string_view value, const FieldTriple& field) {
  field_put(line, value, field.column, field.width, field.numeric());
}

std::string_view field_get(const RecordLine& line, int column, int width) {
  if (width <= 0 || column < 1 || column > 80) return {};
  std::string_view text = line_text(line).substr(static_cast<std::size_t>(column - 1));
  return text.substr(0, static_cast<std::size_t>(width));
}

std::string_view field_get(const RecordLine& line, const FieldTriple& field) {
  return field_get(line, field.column, field.width);
}

bool field_is_blank(const RecordLine& line, const FieldTriple& field) {
  // An empty view, as from a field outside the line, counts as blank too.
  return field_get(line, field).find_first_not_of(' ') == std::string_view::npos;
}

double field_number(const RecordLine& line, int column, int width) {
  return read_number(field_get(line, column, width));
}

double field_number(const RecordLine& line, const FieldTriple& field) {
  return field_number(line, field.column, field.width);
}

}  // namespace common
