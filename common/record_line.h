#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/record_editor/edited_line.h"

namespace common {

using platform::blank_line;
using platform::is_blank;
using platform::RecordLine;

inline constexpr char kRuleCharacter = static_cast<char>(205);

// Line 0 of every line array: 80 double rules.
RecordLine rule_line();
std::string_view line_text(const RecordLine& line);
RecordLine line_from(std::string_view text);

// A line array for a record limit: the rule line, then limit + 1 blank lines.
std::vector<RecordLine> make_line_array(int limit);
// Puts an array back to its start: the rule line, every other line blank.
void clear_line_array(std::vector<RecordLine>& lines);

// The record count after an edit: the last line before lines_in_use that is not blank.
int last_record(const std::vector<RecordLine>& lines, int lines_in_use);

// Places a value text into its field (columns count from 1). A number is right-justified: its
// trailing blanks go, then it keeps its rightmost width characters or gets blanks in front.
// A text is left-justified: its leading blanks go, then it keeps its first width characters or
// gets blanks behind. Nothing past column 80 is written.
void field_put(RecordLine& line, std::string_view value, int column, int width, bool numeric);
std::string field_get(const RecordLine& line, int column, int width);
// A field's text read as a number.
double field_number(const RecordLine& line, int column, int width);

}  // namespace common
