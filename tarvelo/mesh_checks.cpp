#include "tarvelo/mesh_checks.h"

#include <vector>

#include "common/checking_pass.h"
#include "common/number_reading.h"
#include "tarvelo/tarvelo_messages.h"

namespace tarvelo {
namespace {

const common::RecordLine& line_of(const std::vector<common::RecordLine>& lines, int n) {
  return lines[static_cast<std::size_t>(n)];
}

double member_end(const MeshRecords& mesh, int m, const common::FieldTriple& field) {
  return common::round_half_even(field_value(line_of(mesh.member_lines, m), field));
}

void check_geometry(common::CheckingPass& pass, const MeshRecords& mesh, int m, int begin,
                    int end) {
  NodePosition b = node_position(mesh, begin);
  NodePosition e = node_position(mesh, end);
  if (b.x == e.x && b.y == e.y && b.z == e.z) pass.finding(message::kZeroLength, m);
  if (b.x == e.x && b.z == e.z && b.y > e.y) pass.finding(message::kPointsDown, m);
}

}  // namespace

void check_nodes(common::ProgramFrame& frame, const MeshRecords& mesh) {
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### MESH node Records",
             {static_cast<double>(mesh.node_count)}, true);
  for (int i = 1; i <= mesh.node_count; ++i) {
    pass.record(i);
    double number = node_number(mesh, i);
    for (int j = 1; j < i; ++j) {
      if (node_number(mesh, j) == number) {
        pass.finding(message::kNodeAlreadyInFile, i);
        break;
      }
    }
    if (number == 0) pass.finding(message::kNodeNumberNotValid, i);
  }
  pass.end();
}

void check_members(common::ProgramFrame& frame, const MeshRecords& mesh) {
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### MESH member Records",
             {static_cast<double>(mesh.member_count)}, false);
  for (int i = 1; i <= mesh.member_count; ++i) {
    pass.record(i);
    double begin = member_end(mesh, i, member_field::kBegin);
    double end = member_end(mesh, i, member_field::kEnd);
    std::string type = common::field_get(line_of(mesh.member_lines, i), member_field::kType.column,
                                         member_field::kType.width);
    for (int j = 1; j < i; ++j) {
      if (member_end(mesh, j, member_field::kBegin) == begin &&
          member_end(mesh, j, member_field::kEnd) == end) {
        pass.finding(message::kMemberAlreadyInFile, i);
        break;
      }
    }
    if (begin == 0 || end == 0 || begin == end) pass.finding(message::kMemberNotValid, i);
    if (type == std::string(static_cast<std::size_t>(member_field::kType.width), ' ')) {
      pass.finding(message::kTypeNotDescriptive, i);
    }
    int begin_node = find_node(mesh, begin);
    if (begin_node == 0) pass.finding(message::kNodeNotInFile, i);
    int end_node = find_node(mesh, end);
    if (end_node == 0) pass.finding(message::kNodeNotInFile, i);
    if (begin_node != 0 && end_node != 0) check_geometry(pass, mesh, i, begin_node, end_node);
  }
  pass.end();
}

}  // namespace tarvelo
