#pragma once

#include "common/program_frame.h"
#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tarvelo/mesh/node_lists.h"

namespace test_support {

// The mesh file written with its node records in list order.
inline void write_mesh_in_list_order(common::ProgramFrame& frame,
                                     const tarvelo::MeshRecords& mesh) {
  tarvelo::NodeList in_list_order{};
  tarvelo::fill_identity(in_list_order, tarvelo::kNodeLimit);
  tarvelo::write_mesh_file(frame, mesh, in_list_order);
}

}  // namespace test_support
