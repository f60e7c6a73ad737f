#pragma once

#include "common/program_frame.h"
#include "tarvelo/mesh/mesh_records.h"

namespace tarvelo {

// "4": every node record, to the disk file NDS, the printer or the screen.
void print_nodes(common::ProgramFrame& frame, const common::RecordList& nodes);
// "8": every member record, to the disk file MBS, the printer or the screen.
void print_members(common::ProgramFrame& frame, const common::RecordList& members);

}  // namespace tarvelo
