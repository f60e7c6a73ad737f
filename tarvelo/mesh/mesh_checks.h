#pragma once

#include <vector>

#include "common/program_frame.h"
#include "common/screens/checking_pass.h"
#include "tarvelo/mesh/mesh_records.h"

namespace tarvelo {

// What the node check finds, in record order: a node number used twice (message 4) and a
// node number that reads as 0 (message 1).
std::vector<common::RecordFinding> node_findings(const common::RecordList& nodes);

// What the member check finds, in record order: a member given twice (7), a member that joins
// no two nodes (2), a blank type (9), an end node no node record carries (5), a member of zero
// length (8) and a vertical member that runs downward (10).
std::vector<common::RecordFinding> member_findings(const MeshRecords& mesh);

// The checking pass after the node records were edited: a node number used twice, and a node
// number that reads as 0. It reports and changes nothing.
void check_nodes(common::ProgramFrame& frame, const common::RecordList& nodes);

// The checking pass after the member records were edited: a member given twice, a member that
// joins no two nodes, a blank type, an end node no node record carries, a member of zero
// length and a vertical member that runs downward. It reports and changes nothing.
void check_members(common::ProgramFrame& frame, const MeshRecords& mesh);

}  // namespace tarvelo
