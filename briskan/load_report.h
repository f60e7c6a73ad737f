#pragma once

#include "briskan/load_cases.h"
#include "common/program_frame.h"

namespace briskan {

// The loads of the current case to disk (base name + "LC" + the case digit), printer or
// screen: the node loads, then the member loads, each section only when it has records.
void print_loads(common::ProgramFrame& frame, const LoadCaseSet& cases);

}  // namespace briskan
