#pragma once

#include <vector>

#include "briskan/load_cases.h"
#include "common/program_frame.h"
#include "common/screens/checking_pass.h"

namespace briskan {

// What the node-load check finds in a case's node loads, in record order: a node used twice
// (message 2), a node number that reads as 0 (10).
std::vector<common::RecordFinding> node_load_findings(const common::RecordList& loads);
// What the member-load check finds in a case's member loads, in record order: the same member
// and direction twice (4), a member without two different nodes (9), a direction code that is
// not one of the nine (8).
std::vector<common::RecordFinding> member_load_findings(const common::RecordList& loads);

// The checking passes after an edit of the current case. They report and change nothing.
// Node loads: a node used twice, a node number that reads as 0.
void check_node_loads(common::ProgramFrame& frame, const LoadCaseSet& cases);
// Member loads: the same member and direction twice, a member without two different nodes,
// a direction code that is not one of the nine.
void check_member_loads(common::ProgramFrame& frame, const LoadCaseSet& cases);

}  // namespace briskan
