#include "jobcheck/type_findings.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/blanks.h"
#include "platform/joined_names.h"
#include "quendol/property_records.h"

namespace jobcheck {
namespace {

std::string_view member_type(const common::RecordLine& member) {
  return common::field_get(member, tarvelo::member_field::kType);
}

std::string_view property_name(const common::RecordLine& property) {
  return common::field_get(property, quendol::property_field::kName);
}

bool is_blank_name(std::string_view name) {
  return name.find_first_not_of(' ') == std::string_view::npos;
}

// "members 12, 15 and 20".
std::string member_list(const std::vector<int>& members) {
  std::vector<std::string> numbers;
  for (int member : members) numbers.push_back(std::to_string(member));
  return "members " + platform::joined(numbers);
}

}  // namespace

std::vector<Finding> type_findings(const MeshReading& mesh, const PropertyReading& properties) {
  std::set<std::string_view> named;
  for (const common::RecordLine& property : properties.records.records()) {
    named.insert(property_name(property));
  }

  // The types without a record, in the order of their first member.
  std::vector<std::pair<std::string_view, std::vector<int>>> missing;
  std::set<std::string_view> used;
  for (int m = 1; m <= mesh.mesh.members.count(); ++m) {
    std::string_view type = member_type(mesh.mesh.members.record(m));
    if (is_blank_name(type)) continue;
    used.insert(type);
    if (named.count(type) > 0) continue;
    auto known = std::find_if(missing.begin(), missing.end(),
                              [&](const auto& entry) { return entry.first == type; });
    if (known == missing.end()) {
      missing.push_back({type, {m}});
    } else {
      known->second.push_back(m);
    }
  }

  std::vector<Finding> findings;
  for (const auto& [type, members] : missing) {
    std::string message = "member " + std::to_string(members.front()) + ": type " +
                          std::string(common::without_trailing_blanks(type)) +
                          " has no property record";
    if (members.size() > 1) message += " (" + member_list(members) + ")";
    findings.push_back(Finding{Severity::fault, mesh.file.name,
                               mesh.file.line_of("member", members.front()), message});
  }
  for (int i = 1; i <= properties.records.count(); ++i) {
    std::string_view name = property_name(properties.records.record(i));
    if (is_blank_name(name) || used.count(name) > 0) continue;
    findings.push_back(
        Finding{Severity::note, properties.file.name, properties.file.line_of("property record", i),
                "property record " + std::to_string(i) + ": type " +
                    std::string(common::without_trailing_blanks(name)) + " is used by no member"});
  }
  return findings;
}

}  // namespace jobcheck
