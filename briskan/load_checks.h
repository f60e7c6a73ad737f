#pragma once

#include "briskan/load_cases.h"
#include "common/program_frame.h"

namespace briskan {

// The checking passes after an edit of the current case. They report and change nothing.
// Node loads: a node used twice, a node number that reads as 0.
void check_node_loads(common::ProgramFrame& frame, const LoadCaseSet& cases);
// Member loads: the same member and direction twice, a member without two different nodes,
// a direction code that is not one of the nine.
void check_member_loads(common::ProgramFrame& frame, const LoadCaseSet& cases);

}  // namespace briskan
