#pragma once

#include "picture/structure.h"
#include "tarvelo/mesh/mesh_records.h"

namespace tarvelo {

// The node and member records as the pictures take them: each node's position, number and
// held directions (a restraint code other than 0), each member on the first node record of
// each of its numbers (none where no record has it), hinged at an end whose fixity factor is
// 0 or less, with its roll angle.
picture::Structure mesh_structure(const MeshRecords& mesh);

}  // namespace tarvelo
