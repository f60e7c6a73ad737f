#pragma once

#include "common/program_frame.h"
#include "tarvelo/mesh_records.h"

namespace tarvelo {

// The checking pass after the node records were edited: a node number used twice, and a node
// number that reads as 0. It reports and changes nothing.
void check_nodes(common::ProgramFrame& frame, const MeshRecords& mesh);

// The checking pass after the member records were edited: a member given twice, a member that
// joins no two nodes, a blank type, an end node no node record carries, a member of zero
// length and a vertical member that runs downward. It reports and changes nothing.
void check_members(common::ProgramFrame& frame, const MeshRecords& mesh);

}  // namespace tarvelo
