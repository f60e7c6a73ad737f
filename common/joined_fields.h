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

// A record line as the files hold it: each number field with the blanks inside it closed
// up ("1 5" as "15", which it reads as), right-justified, so that every reader, the analysis
// program's included, takes it as one item. Everything else stays as it stands.
RecordLine filed_line(RecordLine line, const std::vector<FieldTriple>& fields);

// A record line as such a file line.
std::string joined_fields(const RecordLine& line, const std::vector<FieldTriple>& fields);

}  // namespace common
