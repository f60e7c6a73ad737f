#include "jobcheck/load_findings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "briskan/load_records.h"
#include "common/text/number_reading.h"

namespace jobcheck {
namespace {

// Node numbers are whole numbers in both files; each is taken as the whole number nearest.
double whole(const common::RecordLine& line, const common::FieldTriple& field) {
  return common::round_half_even(common::field_number(line, field));
}

std::string number(double value) {
  return std::to_string(static_cast<long long>(value));
}

using Member = std::pair<double, double>;

// The mesh's node numbers and members, each list in order, to be looked up in.
struct MeshIndex {
  std::vector<double> nodes;
  std::vector<Member> members;
  bool has_node(double node) const { return std::binary_search(nodes.begin(), nodes.end(), node); }
  bool has_member(const Member& member) const {
    return std::binary_search(members.begin(), members.end(), member);
  }
};

MeshIndex index_of(const tarvelo::MeshRecords& mesh) {
  MeshIndex index;
  for (const common::RecordLine& node : mesh.nodes.records()) {
    index.nodes.push_back(whole(node, tarvelo::node_field::kNumber));
  }
  for (const common::RecordLine& member : mesh.members.records()) {
    index.members.push_back(
        {whole(member, tarvelo::member_field::kBegin), whole(member, tarvelo::member_field::kEnd)});
  }
  std::sort(index.nodes.begin(), index.nodes.end());
  std::sort(index.members.begin(), index.members.end());
  return index;
}

}  // namespace

std::vector<Finding> load_findings(const MeshReading& mesh, const LoadReading& loads) {
  MeshIndex index = index_of(mesh.mesh);
  const FileReading& file = loads.file;
  std::vector<Finding> findings;
  auto add = [&](const std::string& kind, int j, const std::string& message) {
    findings.push_back(Finding{Severity::fault, file.name, file.line_of(kind, j),
                               kind + " " + std::to_string(j) + ": " + message});
  };
  for (int c = 1; c <= loads.cases.case_count(); ++c) {
    const briskan::LoadCase& load_case = loads.cases.slot(c);
    for (int j = 1; j <= load_case.node_loads.count(); ++j) {
      double node = whole(load_case.node_loads.record(j), briskan::node_load_field::kNode);
      if (node == 0 || index.has_node(node)) continue;
      add(node_load_kind(c), j, "node " + number(node) + " is not in the mesh");
    }
    for (int j = 1; j <= load_case.member_loads.count(); ++j) {
      const common::RecordLine& line = load_case.member_loads.record(j);
      Member member{whole(line, briskan::member_load_field::kBegin),
                    whole(line, briskan::member_load_field::kEnd)};
      if (member.first == 0 || member.second == 0 || member.first == member.second) continue;
      if (index.has_member(member)) continue;
      std::string named = number(member.first) + "-" + number(member.second);
      std::string message = "member " + named + " is not in the mesh";
      if (index.has_member({member.second, member.first})) {
        message += "; the mesh has it the other way round, " + number(member.second) + "-" +
                   number(member.first);
      }
      add(member_load_kind(c), j, message);
    }
  }
  return findings;
}

int load_count(const briskan::LoadCaseSet& cases) {
  int count = 0;
  for (int c = 1; c <= cases.case_count(); ++c) {
    count += cases.slot(c).node_loads.count() + cases.slot(c).member_loads.count();
  }
  return count;
}

}  // namespace jobcheck
