#pragma once

#include <vector>

#include "briskan/load_cases.h"
#include "picture/case_loads.h"
#include "picture/structure.h"
#include "tarvelo/mesh/mesh_records.h"

namespace briskan {

// Every case's loads as the pictures show them on the mesh's structure (made of the mesh by
// tarvelo::mesh_structure): a node load on the first node record of its number, a member load
// on the first member record with its beginning and end nodes in its order. A load the
// structure has no place for (no such node or member, a member without length, no direction
// code of the nine) is counted, not drawn.
std::vector<picture::CaseLoads> load_pictures(const LoadCaseSet& cases,
                                              const tarvelo::MeshRecords& mesh,
                                              const picture::Structure& structure);

}  // namespace briskan
