#pragma once

#include <string>
#include <vector>

#include "common/record_kind.h"
#include "common/record_line.h"

namespace common {

// A record line as the files hold it: each number field with the blanks inside it closed
// up ("1 5" as "15", which it reads as), right-justified, so that every reader, the analysis
// program's included, takes it as one item. Everything else stays as it stands.
RecordLine filed_line(RecordLine line, const std::vector<FieldTriple>& fields);

// A record line as such a file line, appended to text.
void append_joined_fields(std::string& text, const RecordLine& line,
                          const std::vector<FieldTriple>& fields);

}  // namespace common
