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

void check_node_loads(common::ProgramFrame& frame, const LoadCaseSet& cases) {
  const LoadCase& load_case = cases.current_case();
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### LOAD node Records, Load Case #",
             {static_cast<double>(load_case.node_count), static_cast<double>(cases.current())},
             true);
  const auto& lines = load_case.node_lines;
  for (int j = 1; j <= load_case.node_count; ++j) {
    pass.record(j);
    double node = field_value(lines[static_cast<std::size_t>(j)], node_load_field::kNode);
    for (int i = 1; i < j; ++i) {
      if (field_value(lines[static_cast<std::size_t>(i)], node_load_field::kNode) == node) {
        pass.finding(message::kNodeAlreadyInFile, j);
        break;
      }
    }
    if (node == 0) pass.finding(message::kNodeNumberNotValid, j);
  }
  pass.end();
}

void check_member_loads(common::ProgramFrame& frame, const LoadCaseSet& cases) {
  const LoadCase& load_case = cases.current_case();
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### LOAD member Records, Load Case #",
             {static_cast<double>(load_case.member_count), static_cast<double>(cases.current())},
             true);
  const auto& lines = load_case.member_lines;
  for (int j = 1; j <= load_case.member_count; ++j) {
    pass.record(j);
    MemberLoadKey load(lines[static_cast<std::size_t>(j)]);
    for (int i = 1; i < j; ++i) {
      if (MemberLoadKey(lines[static_cast<std::size_t>(i)]) == load) {
        pass.finding(message::kMemberAlreadyInFile, j);
        break;
      }
    }
    if (load.begin == 0 || load.end == 0 || load.begin == load.end) {
      pass.finding(message::kMemberNotValid, j);
    }
    if (!is_direction_code(load.direction)) pass.finding(message::kNeedDirectionCode, j);
  }
  pass.end();
}

}  // namespace briskan
