#pragma once

#include "common/program_frame.h"
#include "quendol/property_file.h"

namespace quendol {

// The checking pass after an edit: a name used twice, a blank name, and a Young's modulus or
// an area that reads as 0. It reports and changes nothing.
void check_properties(common::ProgramFrame& frame, const PropertyRecords& records);

}  // namespace quendol
