#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/record_kind.h"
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

// Places a value text into its field (columns count from 1). A number is right-justified: its
// trailing blanks go, then it keeps its rightmost width characters or gets blanks in front.
// A text is left-justified: its leading blanks go, then it keeps its first width characters or
// gets blanks behind. Nothing past column 80 is written.
void field_put(RecordLine& line, std::string_view value, int column, int width, bool numeric);
void field_put(RecordLine& line, std::string_view value, const FieldTriple& field);
// A field's text as the line holds it: a view into the line, up to column 80.
std::string_view field_get(const RecordLine& line, int column, int width);
std::string_view field_get(const RecordLine& line, const FieldTriple& field);
// Whether a field holds nothing but blanks.
bool field_is_blank(const RecordLine& line, const FieldTriple& field);
// A field's text read as a number.
double field_number(const RecordLine& line, int column, int width);
double field_number(const RecordLine& line, const FieldTriple& field);

}  // namespace common
