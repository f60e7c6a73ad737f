#pragma once

#include <cstddef>
#include <vector>

#include "common/record_kind.h"

namespace common {

// Where a record's fields stand in a line of its data file, as the programs write it.
struct FileLayout {
  std::vector<FieldTriple> fields;  // columns counted from 1 in the file line, in their order
  int comma_column = 0;             // a column that holds a comma, when not 0
  // The length of such a line: up to the end of its last field.
  std::size_t line_length() const;
};

// The file layout of records written as their fields, each as wide as in the record line,
// joined by single blanks.
FileLayout joined_by_blanks(const std::vector<FieldTriple>& fields);

}  // namespace common
