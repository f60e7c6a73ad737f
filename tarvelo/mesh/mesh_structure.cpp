#include "tarvelo/mesh/mesh_structure.h"

#include <algorithm>

#include "common/record_line.h"

namespace tarvelo {
namespace {

picture::Node structure_node(const common::RecordLine& line) {
  picture::Node node;
  NodePosition p = node_position(line);
  node.position = {p.x, p.y, p.z};
  std::string_view number = common::field_get(line, node_field::kNumber);
  number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
  node.label = std::string(number);
  static_assert(node_field::kRestraints.size() == picture::kDirections);
  for (std::size_t d = 0; d < node_field::kRestraints.size(); ++d) {
    node.held[d] = common::field_number(line, node_field::kRestraints[d]) != 0;
  }
  return node;
}

}  // namespace

picture::Structure mesh_structure(const MeshRecords& mesh) {
  picture::Structure structure;
  for (const common::RecordLine& line : mesh.nodes.records()) {
    structure.nodes.push_back(structure_node(line));
  }
  for (const common::RecordLine& line : mesh.members.records()) {
    picture::Bar bar;
    bar.begin = find_node(mesh.nodes, common::field_number(line, member_field::kBegin)) - 1;
    bar.end = find_node(mesh.nodes, common::field_number(line, member_field::kEnd)) - 1;
    bar.begin_hinged = common::field_number(line, member_field::kBeginFixity) <= 0;
    bar.end_hinged = common::field_number(line, member_field::kEndFixity) <= 0;
    bar.roll_degrees = common::field_number(line, member_field::kRoll);
    structure.members.push_back(bar);
  }
  return structure;
}

}  // namespace tarvelo
