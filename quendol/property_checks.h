#pragma once

#include <vector>

#include "common/program_frame.h"
#include "common/record_list.h"
#include "common/screens/checking_pass.h"

namespace quendol {

// What the property check finds, in record order: a name used twice (message 2), a blank
// name (3), and a Young's modulus (4) or an area (5) that reads as 0.
std::vector<common::RecordFinding> property_findings(const common::RecordList& records);

// The checking pass after an edit: a name used twice, a blank name, and a Young's modulus or
// an area that reads as 0. It reports and changes nothing.
void check_properties(common::ProgramFrame& frame, const common::RecordList& records);

}  // namespace quendol
