#include "jobcheck/type_findings.h"

#include <algorithm>
#include <set>
#include <string>

#include "quendol/property_records.h"

namespace jobcheck {
namespace {

std::string without_trailing_blanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool is_blank_name(const std::string& name) {
  return name.find_first_not_of(' ') == std::string::npos;
}

std::string member_type(const tarvelo::MeshRecords& mesh, int m) {
  const common::FieldTriple& type = tarvelo::member_field::kType;
  return common::field_get(mesh.member_lines[static_cast<std::size_t>(m)], type.column, type.width);
}

std::string property_name(const quendol::PropertyRecords& records, int i) {
  return common::field_get(records.lines[static_cast<std::size_t>(i)], quendol::kNameColumn,
                           quendol::kNameWidth);
}

// "members 12, 15 and 20".
std::string member_list(const std::vector<int>& members) {
  std::string text = "members " + std::to_string(members.front());
  for (std::size_t i = 1; i < members.size(); ++i) {
    text += (i + 1 == members.size() ? " and " : ", ") + std::to_string(members[i]);
  }
  return text;
}

}  // namespace

std::vector<Finding> type_findings(const MeshReading& mesh, const PropertyReading& properties) {
  std::set<std::string> named;
  for (int i = 1; i <= properties.records.count; ++i)
    named.insert(property_name(properties.records, i));

  // The types without a record, in the order of their first member.
  std::vector<std::pair<std::string, std::vector<int>>> missing;
  std::set<std::string> used;
  for (int m = 1; m <= mesh.mesh.member_count; ++m) {
    std::string type = member_type(mesh.mesh, m);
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
                          without_trailing_blanks(type) + " has no property record";
    if (members.size() > 1) message += " (" + member_list(members) + ")";
    findings.push_back(Finding{Severity::fault, mesh.file.name,
                               mesh.file.line_of("member", members.front()), message});
  }
  for (int i = 1; i <= properties.records.count; ++i) {
    std::string name = property_name(properties.records, i);
    if (is_blank_name(name) || used.count(name) > 0) continue;
    findings.push_back(Finding{Severity::note, properties.file.name,
                               properties.file.line_of("property record", i),
                               "property record " + std::to_string(i) + ": type " +
                                   without_trailing_blanks(name) + " is used by no member"});
  }
  return findings;
}

}  // namespace jobcheck
