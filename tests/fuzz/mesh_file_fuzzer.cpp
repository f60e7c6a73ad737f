// The mesh file's reader and writer on any bytes (see check_round_trip); the nodes are filed
// in list order.
#include <cstdint>
#include <string_view>

#include "tarvelo/mesh/mesh_file.h"
#include "tarvelo/mesh/tarvelo_traits.h"
#include "tests/support/mesh_in_list_order.h"
#include "tests/support/round_trip.h"

namespace {

using tarvelo::MeshRecords;

bool same_mesh(const MeshRecords& a, const MeshRecords& b) {
  return a.nodes == b.nodes && a.members == b.members;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test_support::check_round_trip<MeshRecords>(
      std::string_view(reinterpret_cast<const char*>(data), size), tarvelo::tarvelo_traits(),
      [](common::ProgramFrame& frame, MeshRecords& mesh) { tarvelo::read_mesh_file(frame, mesh); },
      test_support::write_mesh_in_list_order, same_mesh);
  return 0;
}
