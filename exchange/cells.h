#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/reading/line_items.h"
#include "common/record_kind.h"
#include "common/record_line.h"

namespace exchange {

// A cell's text between double quotes, as a message quotes it: "O".
std::string in_quotes(std::string_view text);

// A field's text as the record holds it, for a CSV cell: without the blanks around it, in
// UTF-8.
std::string field_cell(const common::RecordLine& line, const common::FieldTriple& field);

// A cell's value as the item of its field, its text kept with it: the row it came from does
// not stay.
struct CellValue {
  std::string text;
  // The item as a data file's reader gives it: a view of the text.
  common::FileItem item() const { return common::FileItem{text}; }
};

// A cell as the item of its field, as a data file's reader takes the item: a number as its
// text (an empty cell, like a blank field, reading as 0), a text in the PC's characters. The
// problem says why a cell cannot be one (column is the column's name); it is empty when the
// cell reads. A decimal comma stands for the point in the semicolon-separated form.
struct CellItem {
  CellValue value;
  std::string problem;
};
CellItem field_item(const std::string& cell, std::string_view column,
                    const common::FieldTriple& field, bool decimal_comma);

// A load case's number, 1 to 8.
std::optional<int> case_number(const std::string& cell);

// The members' weight setting as a cell: INCLUDED, IGNORED, or the number a load file held
// when it was neither 0 nor 1, so that it comes back as it was.
std::string weight_cell(int members_weight);
std::optional<int> members_weight(const std::string& cell);

}  // namespace exchange
