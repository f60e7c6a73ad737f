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

double node_number(const MeshRecords& mesh, int n) {
  return field_value(line_of(mesh.node_lines, n), node_field::kNumber);
}

double member_end(const MeshRecords& mesh, int m, const common::FieldTriple& field) {
  return common::round_half_even(field_value(line_of(mesh.member_lines, m), field));
}

// The first node record that carries the number, 0 when none does.
int find_node(const MeshRecords& mesh, double number) {
  for (int n = 1; n <= mesh.node_count; ++n) {
    if (node_number(mesh, n) == number) return n;
  }
  return 0;
}

struct Point {
  double x, y, z;
};

Point position(const MeshRecords& mesh, int n) {
  const common::RecordLine& line = line_of(mesh.node_lines, n);
  return Point{field_value(line, node_field::kX), field_value(line, node_field::kY),
               field_value(line, node_field::kZ)};
}

void check_geometry(std::vector<common::RecordFinding>& found, const MeshRecords& mesh, int m,
                    int begin, int end) {
  Point b = position(mesh, begin);
  Point e = position(mesh, end);
  if (b.x == e.x && b.y == e.y && b.z == e.z) found.push_back({message::kZeroLength, m});
  if (b.x == e.x && b.z == e.z && b.y > e.y) found.push_back({message::kPointsDown, m});
}

}  // namespace

std::vector<common::RecordFinding> node_findings(const MeshRecords& mesh) {
  std::vector<common::RecordFinding> found;
  for (int i = 1; i <= mesh.node_count; ++i) {
    double number = node_number(mesh, i);
    for (int j = 1; j < i; ++j) {
      if (node_number(mesh, j) == number) {
        found.push_back({message::kNodeAlreadyInFile, i});
        break;
      }
    }
    if (number == 0) found.push_back({message::kNodeNumberNotValid, i});
  }
  return found;
}

std::vector<common::RecordFinding> member_findings(const MeshRecords& mesh) {
  std::vector<common::RecordFinding> found;
  for (int i = 1; i <= mesh.member_count; ++i) {
    double begin = member_end(mesh, i, member_field::kBegin);
    double end = member_end(mesh, i, member_field::kEnd);
    std::string type = common::field_get(line_of(mesh.member_lines, i), member_field::kType.column,
                                         member_field::kType.width);
    for (int j = 1; j < i; ++j) {
      if (member_end(mesh, j, member_field::kBegin) == begin &&
          member_end(mesh, j, member_field::kEnd) == end) {
        found.push_back({message::kMemberAlreadyInFile, i});
        break;
      }
    }
    if (begin == 0 || end == 0 || begin == end) found.push_back({message::kMemberNotValid, i});
    if (type == std::string(static_cast<std::size_t>(member_field::kType.width), ' ')) {
      found.push_back({message::kTypeNotDescriptive, i});
    }
    int begin_node = find_node(mesh, begin);
    if (begin_node == 0) found.push_back({message::kNodeNotInFile, i});
    int end_node = find_node(mesh, end);
    if (end_node == 0) found.push_back({message::kNodeNotInFile, i});
    if (begin_node != 0 && end_node != 0) check_geometry(found, mesh, i, begin_node, end_node);
  }
  return found;
}

void check_nodes(common::ProgramFrame& frame, const MeshRecords& mesh) {
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### MESH node Records",
             {static_cast<double>(mesh.node_count)}, true);
  pass.list(mesh.node_count, node_findings(mesh));
  pass.end();
}

void check_members(common::ProgramFrame& frame, const MeshRecords& mesh) {
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### MESH member Records",
             {static_cast<double>(mesh.member_count)}, false);
  pass.list(mesh.member_count, member_findings(mesh));
  pass.end();
}

}  // namespace tarvelo
