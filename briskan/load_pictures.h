#pragma once

#include <cstddef>

#include "briskan/load_cases.h"
#include "picture/case_pictures.h"
#include "tarvelo/mesh/mesh_records.h"

namespace briskan {

// Every case's loads on the mesh's structure (made of the mesh by tarvelo::mesh_structure),
// case number first + 1 shown first: a node load on the first node record of its number, a
// member load on the first member record with its beginning and end nodes in its order. A
// load the structure has no place for (no such node or member, a member without length, no
// direction code of the nine) is counted, not drawn.
picture::LoadsPicture loads_picture(const LoadCaseSet& cases, const tarvelo::MeshRecords& mesh,
                                    std::size_t first);

}  // namespace briskan
