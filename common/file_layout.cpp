/*
 * Places a record's fields in a file line and measures that line. The length comes from the last
 * field alone, so the fields must be in column order.
 */
#include "common/file_layout.h"

namespace common {

std::size_t FileLayout::line_length() const {
  // back() on an empty vector is undefined.
  if (fields.empty()) return 0;
  return static_cast<std::size_t>(fields.back().column - 1 + fields.back().width);
}

FileLayout joined_by_blanks(const std::vector<FieldTriple>& fields) {
  FileLayout layout;
  int column = 1;
  for (const FieldTriple& field : fields) {
    FieldTriple in_file = field;
    in_file.column = column;
    layout.fields.push_back(in_file);
    // The extra 1 is the joining blank: widths 5 and 10 start at columns 1 and 7, a line of 16.
    column += field.width + 1;
  }
  return layout;
}

}  // namespace common
