#pragma once

#include <string>
#include <vector>

#include "common/data_file_reader.h"
#include "common/record_kind.h"
#include "common/record_line.h"

namespace common {

// The file layout of records written as their fields, each as wide as in the record line,
// joined by single blanks.
FileLayout joined_by_blanks(const std::vector<FieldTriple>& fields);

// A record line as such a file line.
std::string joined_fields(const RecordLine& line, const std::vector<FieldTriple>& fields);

}  // namespace common
