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

// The node numbers of records 1 to the count, read once: entry n for record n.
std::vector<double> node_numbers(const MeshRecords& mesh) {
  std::vector<double> numbers(static_cast<std::size_t>(mesh.node_count) + 1, 0);
  for (int n = 1; n <= mesh.node_count; ++n)
    numbers[static_cast<std::size_t>(n)] = node_number(mesh, n);
  return numbers;
}

// A member's end nodes as whole numbers.
struct MemberEnds {
  double begin, end;
  bool operator==(const MemberEnds&) const = default;
};

std::vector<MemberEnds> member_ends(const MeshRecords& mesh) {
  std::vector<MemberEnds> ends(static_cast<std::size_t>(mesh.member_count) + 1, {0, 0});
  for (int m = 1; m <= mesh.member_count; ++m) {
    const common::RecordLine& line = line_of(mesh.member_lines, m);
    ends[static_cast<std::size_t>(m)] = {
        common::round_half_even(field_value(line, member_field::kBegin)),
        common::round_half_even(field_value(line, member_field::kEnd))};
  }
  return ends;
}

// find_node on the numbers read once: the first node record that carries the number, 0 when
// none does.
int first_node_with(const std::vector<double>& numbers, double number) {
  for (std::size_t n = 1; n < numbers.size(); ++n) {
    if (numbers[n] == number) return static_cast<int>(n);
  }
  return 0;
}

void check_geometry(std::vector<common::RecordFinding>& found, const MeshRecords& mesh, int m,
                    int begin, int end) {
  NodePosition b = node_position(mesh, begin);
  NodePosition e = node_position(mesh, end);
  if (b.x == e.x && b.y == e.y && b.z == e.z) found.push_back({message::kZeroLength, m});
  if (b.x == e.x && b.z == e.z && b.y > e.y) found.push_back({message::kPointsDown, m});
}

}  // namespace

std::vector<common::RecordFinding> node_findings(const MeshRecords& mesh) {
  std::vector<common::RecordFinding> found;
  std::vector<double> numbers = node_numbers(mesh);
  for (int i = 1; i <= mesh.node_count; ++i) {
    double number = numbers[static_cast<std::size_t>(i)];
    for (int j = 1; j < i; ++j) {
      if (numbers[static_cast<std::size_t>(j)] == number) {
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
  std::vector<double> numbers = node_numbers(mesh);
  std::vector<MemberEnds> ends = member_ends(mesh);
  const std::string blank_type(static_cast<std::size_t>(member_field::kType.width), ' ');
  for (int i = 1; i <= mesh.member_count; ++i) {
    MemberEnds member = ends[static_cast<std::size_t>(i)];
    std::string type = common::field_get(line_of(mesh.member_lines, i), member_field::kType.column,
                                         member_field::kType.width);
    for (int j = 1; j < i; ++j) {
      if (ends[static_cast<std::size_t>(j)] == member) {
        found.push_back({message::kMemberAlreadyInFile, i});
        break;
      }
    }
    if (member.begin == 0 || member.end == 0 || member.begin == member.end) {
      found.push_back({message::kMemberNotValid, i});
    }
    if (type == blank_type) found.push_back({message::kTypeNotDescriptive, i});
    int begin_node = first_node_with(numbers, member.begin);
    if (begin_node == 0) found.push_back({message::kNodeNotInFile, i});
    int end_node = first_node_with(numbers, member.end);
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
