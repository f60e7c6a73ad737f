#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_kind.h"

namespace common {

// Where a record's fields stand in a line of its data file, as the programs write it.
struct FileLayout {
  std::vector<FieldTriple> fields;  // columns counted from 1 in the file line
  int comma_column = 0;             // a column that holds a comma, when not 0
  // The length of such a line: up to the end of its last field.
  std::size_t line_length() const;
};

// One item of a record. A field that stood blank in fixed columns stays blank.
struct FileItem {
  std::string text;
  bool blank = false;
};

// The items of a record from a line in the fixed columns that the programs write, cut at
// those columns so that a blank field or a name with a comma reads back as it was written;
// none when the line is not laid out so.
std::optional<std::vector<FileItem>> fixed_column_items(std::string_view line,
                                                        const FileLayout& layout);

// The items of one record, from its own line. A line in the fixed columns that the programs
// write is cut at those columns, so a blank field or a name with a comma reads back as it
// was written. Any other line is read free-format: a number item ends at a blank, a tab, a
// comma or the line end; a text item ends at a comma or the line end, or runs between double
// quotes. Items the line does not have read as empty (a number then reads as 0).
std::vector<FileItem> record_items(std::string_view line, const FileLayout& layout);

// The first number item of a line, if it holds one.
std::optional<double> count_item(std::string_view line);

// A count as the readers keep it: the whole number nearest, within -1 to 32767.
int count_value(double number);

// Whether a line holds nothing but blanks and tabs.
bool is_blank_line(std::string_view line);

}  // namespace common
