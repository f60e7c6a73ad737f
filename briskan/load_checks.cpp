#include "briskan/load_checks.h"

#include <string_view>

#include "briskan/briskan_messages.h"
#include "common/screens/checking_pass.h"

namespace briskan {
namespace {

double node_of(const common::RecordLine& load) {
  return common::field_number(load, node_load_field::kNode);
}

// The member and direction a member load acts on.
struct MemberLoadKey {
  double begin, end;
  std::string_view direction;

  explicit MemberLoadKey(const common::RecordLine& load)
      : begin(common::field_number(load, member_load_field::kBegin)),
        end(common::field_number(load, member_load_field::kEnd)),
        direction(common::field_get(load, member_load_field::kDirection)) {}
  auto operator<=>(const MemberLoadKey&) const = default;
};

}  // namespace

std::vector<common::RecordFinding> node_load_findings(const common::RecordList& loads) {
  std::vector<common::RecordFinding> found;
  std::vector<int> earlier = loads.first_earlier_same_key(node_of);
  for (int j = 1; j <= loads.count(); ++j) {
    if (earlier[j] != 0) found.push_back({message::kNodeAlreadyInFile, j});
    if (node_of(loads.record(j)) == 0) found.push_back({message::kNodeNumberNotValid, j});
  }
  return found;
}

std::vector<common::RecordFinding> member_load_findings(const common::RecordList& loads) {
  std::vector<common::RecordFinding> found;
  std::vector<int> earlier = loads.first_earlier_same_key(
      [](const common::RecordLine& load) { return MemberLoadKey(load); });
  for (int j = 1; j <= loads.count(); ++j) {
    MemberLoadKey load(loads.record(j));
    if (earlier[j] != 0) found.push_back({message::kMemberAlreadyInFile, j});
    if (load.begin == 0 || load.end == 0 || load.begin == load.end) {
      found.push_back({message::kMemberNotValid, j});
    }
    if (!is_direction_code(load.direction)) found.push_back({message::kNeedDirectionCode, j});
  }
  return found;
}

void check_node_loads(common::ProgramFrame& frame, const LoadCaseSet& cases) {
  const common::RecordList& loads = cases.current_case().node_loads;
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### LOAD node Records, Load Case #",
             {static_cast<double>(loads.count()), static_cast<double>(cases.current())}, true);
  pass.list(loads, node_load_findings(loads));
  pass.end();
}

void check_member_loads(common::ProgramFrame& frame, const LoadCaseSet& cases) {
  const common::RecordList& loads = cases.current_case().member_loads;
  common::CheckingPass pass(frame.pc(), frame.messages(), " ###");
  pass.begin("Checking record     out of ### LOAD member Records, Load Case #",
             {static_cast<double>(loads.count()), static_cast<double>(cases.current())}, true);
  pass.list(loads, member_load_findings(loads));
  pass.end();
}

}  // namespace briskan
