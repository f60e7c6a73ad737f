#include "common/file_layout.h"

#include <algorithm>

namespace common {

std::size_t FileLayout::line_length() const {
  std::size_t end = 0;
  for (const FieldTriple& field : fields) {
    end = std::max(end, static_cast<std::size_t>(field.column - 1 + field.width));
  }
  return end;
}

FileLayout joined_by_blanks(const std::vector<FieldTriple>& fields) {
  FileLayout layout;
  int column = 1;
  for (const FieldTriple& field : fields) {
    FieldTriple in_file = field;
    in_file.column = column;
    layout.fields.push_back(in_file);
    column += field.width + 1;
  }
  return layout;
}

}  // namespace common
