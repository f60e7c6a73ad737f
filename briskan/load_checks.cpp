#include "briskan/load_checks.h"

#include "briskan/briskan_messages.h"
#include "common/checking_pass.h"

namespace briskan {
namespace {

double field_value(const common::RecordLine& line, const common::FieldTriple& field) {
  return common::field_number(line, field.column, field.width);
}

std::string field_text(const common::RecordLine& line, const common::FieldTriple& field) {
  return common::field_get(line, field.column, field.width);
}

// The member and direction a member load acts on.
struct MemberLoadKey {
  double begin, end;
  std::string direction;

  explicit MemberLoadKey(const common::RecordLine& line)
      : begin(field_value(line, member_load_field::kBegin)),
        end(field_value(line, member_load_field::kEnd)),
        direction(field_text(line, member_load_field::kDirection)) {}
  bool operator==(const MemberLoadKey&) const = default;
};

}  // namespace

std::vector<common::RecordFinding> node_load_findings(const LoadCase& load_case) {
  std::vector<common::RecordFinding> found;
  std::vector<double> nodes;
  for (int j = 1; j <= load_case.node_count; ++j) {
    nodes.push_back(
        field_value(load_case.node_lines[static_cast<std::size_t>(j)], node_load_field::kNode));
  }
  for (int j = 1; j <= load_case.node_count; ++j) {
    double node = nodes[static_cast<std::size_t>(j - 1)];
    for (int i = 1; i < j; ++i) {
      if (nodes[static_cast<std::size_t>(i - 1)] == node) {
        found.push_back({message::kNodeAlreadyInFile, j});
        break;
      }
    }
    if (node == 0) found.push_back({message::kNodeNumberNotValid, j});
  }
  return found;
}

std::vector<common::RecordFinding> member_load_findings(const LoadCase& load_case) {
  std::vector<common::RecordFinding> found;
  std::vector<MemberLoadKey> loads;
  for (int j = 1; j <= load_case.member_count; ++j) {
    loads.emplace_back(load_case.member_lines[static_cast<std::size_t>(j)]);
  }
  for (int j = 1; j <= load_case.member_count; ++j) {
    const MemberLoadKey& load = loads[static_cast<std::size_t>(j - 1)];
    for (int i = 1; i < j; ++i) {
      if (loads[static_cast<std::size_t>(i - 1)] == load) {
        found.push_back({message::kMemberAlreadyInFile, j});
        break;
      }
    }
    if (load.begin == 0 || load.end == 0 || load.begin == load.end) {
      found.push_back({message::kMemberNotValid, j});
    }
    if (!is_direction_code(load.direction)) found.push_back({message::kNeedDirectionCode, j});
  }
  return found;
}

void check_node_loads(common::ProgramFrame& frame, const LoadCaseSet& cases) {
  const LoadCase& load_case = cases.current_case();
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### LOAD node Records, Load Case #",
             {static_cast<double>(load_case.node_count), static_cast<double>(cases.current())},
             true);
  pass.list(load_case.node_count, node_load_findings(load_case));
  pass.end();
}

void check_member_loads(common::ProgramFrame& frame, const LoadCaseSet& cases) {
  const LoadCase& load_case = cases.current_case();
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### LOAD member Records, Load Case #",
             {static_cast<double>(load_case.member_count), static_cast<double>(cases.current())},
             true);
  pass.list(load_case.member_count, member_load_findings(load_case));
  pass.end();
}

}  // namespace briskan
