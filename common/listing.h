#pragma once

#include <string>
#include <vector>

#include "common/record_line.h"

namespace common {

// Texts of any length as the record lines of a report: line 0 the rule line, then each text
// in lines of 80 characters, broken at a blank where it can be, a long one going on in
// indented lines.
std::vector<RecordLine> listing_lines(const std::vector<std::string>& texts);

}  // namespace common
