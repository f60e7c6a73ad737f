#include "briskan/load_pictures.h"

#include <optional>
#include <utility>
#include <vector>

#include "briskan/load_records.h"
#include "common/record_line.h"
#include "tarvelo/mesh/mesh_structure.h"

namespace briskan {
namespace {

// The place of the first member record from the one node number to the other.
std::optional<int> member_place(const tarvelo::MeshRecords& mesh, double begin, double end) {
  int place = 0;
  for (const common::RecordLine& member : mesh.members.records()) {
    if (common::field_number(member, tarvelo::member_field::kBegin) == begin &&
        common::field_number(member, tarvelo::member_field::kEnd) == end) {
      return place;
    }
    ++place;
  }
  return std::nullopt;
}

void add_node_loads(picture::CaseLoads& picture, const LoadCase& load_case,
                    const tarvelo::MeshRecords& mesh) {
  for (const common::RecordLine& line : load_case.node_loads.records()) {
    int node = tarvelo::find_node(mesh.nodes, common::field_number(line, node_load_field::kNode));
    if (node == 0) {
      ++picture.unplaced;
      continue;
    }
    picture::NodeLoad load{node - 1, {}};
    static_assert(node_load_field::kValues.size() == picture::kDirections);
    for (std::size_t d = 0; d < node_load_field::kValues.size(); ++d) {
      load.values[d] = common::field_number(line, node_load_field::kValues[d]);
    }
    picture.node_loads.push_back(load);
  }
}

void add_member_loads(picture::CaseLoads& picture, const LoadCase& load_case,
                      const tarvelo::MeshRecords& mesh, const picture::Structure& structure) {
  for (const common::RecordLine& line : load_case.member_loads.records()) {
    std::string_view code = common::field_get(line, member_load_field::kDirection);
    std::optional<int> member =
        member_place(mesh, common::field_number(line, member_load_field::kBegin),
                     common::field_number(line, member_load_field::kEnd));
    if (!is_direction_code(code) || !member ||
        !structure.has_length(structure.members[static_cast<std::size_t>(*member)])) {
      ++picture.unplaced;
      continue;
    }
    picture.member_loads.push_back({*member,
                                    common::field_number(line, member_load_field::kBeginIntensity),
                                    common::field_number(line, member_load_field::kEndIntensity),
                                    code[0] - 'X', code[1] == 'L'});
  }
}

}  // namespace

picture::LoadsPicture loads_picture(const LoadCaseSet& cases, const tarvelo::MeshRecords& mesh,
                                    std::size_t first) {
  picture::Structure structure = tarvelo::mesh_structure(mesh);
  std::vector<picture::CaseLoads> pictures;
  for (int c = 1; c <= cases.case_count(); ++c) {
    const LoadCase& load_case = cases.slot(c);
    picture::CaseLoads picture;
    picture.number = c;
    picture.own_weight = load_case.members_weight != 0;
    add_node_loads(picture, load_case, mesh);
    add_member_loads(picture, load_case, mesh, structure);
    pictures.push_back(std::move(picture));
  }
  return picture::LoadsPicture(std::move(structure), std::move(pictures), first);
}

}  // namespace briskan
