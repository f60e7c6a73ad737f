#include "tarvelo/mesh/mesh_checks.h"

#include <algorithm>
#include <vector>

#include "common/screens/checking_pass.h"
#include "common/text/number_reading.h"
#include "tarvelo/mesh/tarvelo_messages.h"

namespace tarvelo {
namespace {

// A member's two node numbers as whole numbers: a member is given twice when another record
// has the same two.
struct EndNumbers {
  double begin, end;
  auto operator<=>(const EndNumbers&) const = default;
};

EndNumbers end_numbers(const common::RecordLine& member) {
  return {common::round_half_even(common::field_number(member, member_field::kBegin)),
          common::round_half_even(common::field_number(member, member_field::kEnd))};
}

void check_geometry(std::vector<common::RecordFinding>& found, int m,
                    const common::RecordLine& begin_node, const common::RecordLine& end_node) {
  NodePosition b = node_position(begin_node);
  NodePosition e = node_position(end_node);
  if (b.x == e.x && b.y == e.y && b.z == e.z) found.push_back({message::kZeroLength, m});
  if (b.x == e.x && b.z == e.z && b.y > e.y) found.push_back({message::kPointsDown, m});
}

}  // namespace

std::vector<common::RecordFinding> node_findings(const common::RecordList& nodes) {
  std::vector<common::RecordFinding> found;
  std::vector<int> earlier = nodes.first_earlier_same_key(node_number);
  for (int n = 1; n <= nodes.count(); ++n) {
    if (earlier[n] != 0) found.push_back({message::kNodeAlreadyInFile, n});
    if (node_number(nodes.record(n)) == 0) found.push_back({message::kNodeNumberNotValid, n});
  }
  return found;
}

std::vector<common::RecordFinding> member_findings(const MeshRecords& mesh) {
  std::vector<common::RecordFinding> found;
  // The node numbers read once: the members look their end nodes up in them.
  std::vector<double> numbers;
  for (const common::RecordLine& node : mesh.nodes.records()) numbers.push_back(node_number(node));
  auto node_with = [&numbers](double number) {
    auto first = std::find(numbers.begin(), numbers.end(), number);
    return first == numbers.end() ? 0 : static_cast<int>(first - numbers.begin()) + 1;
  };
  const common::RecordList& members = mesh.members;
  std::vector<int> earlier = members.first_earlier_same_key(end_numbers);
  for (int m = 1; m <= members.count(); ++m) {
    const common::RecordLine& member = members.record(m);
    EndNumbers ends = end_numbers(member);
    if (earlier[m] != 0) found.push_back({message::kMemberAlreadyInFile, m});
    if (ends.begin == 0 || ends.end == 0 || ends.begin == ends.end) {
      found.push_back({message::kMemberNotValid, m});
    }
    if (common::field_is_blank(member, member_field::kType)) {
      found.push_back({message::kTypeNotDescriptive, m});
    }
    int begin_node = node_with(ends.begin);
    if (begin_node == 0) found.push_back({message::kNodeNotInFile, m});
    int end_node = node_with(ends.end);
    if (end_node == 0) found.push_back({message::kNodeNotInFile, m});
    if (begin_node != 0 && end_node != 0) {
      check_geometry(found, m, mesh.nodes.record(begin_node), mesh.nodes.record(end_node));
    }
  }
  return found;
}

void check_nodes(common::ProgramFrame& frame, const common::RecordList& nodes) {
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### MESH node Records",
             {static_cast<double>(nodes.count())}, true);
  pass.list(nodes, node_findings(nodes));
  pass.end();
}

void check_members(common::ProgramFrame& frame, const MeshRecords& mesh) {
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### MESH member Records",
             {static_cast<double>(mesh.members.count())}, false);
  pass.list(mesh.members, member_findings(mesh));
  pass.end();
}

}  // namespace tarvelo
