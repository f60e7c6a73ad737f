#include "analysis/job_screening.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "briskan/briskan_messages.h"
#include "briskan/load_checks.h"
#include "common/record_line.h"
#include "common/text/blanks.h"
#include "jobcheck/load_findings.h"
#include "jobcheck/record_findings.h"
#include "jobcheck/type_findings.h"
#include "quendol/property_checks.h"
#include "quendol/quendol_messages.h"
#include "tarvelo/mesh/mesh_checks.h"
#include "tarvelo/mesh/tarvelo_messages.h"

namespace analysis {
namespace {

using jobcheck::Finding;
using jobcheck::Severity;

std::vector<common::RecordFinding> only(const std::vector<common::RecordFinding>& found,
                                        std::initializer_list<int> codes,
                                        const std::set<int>& records = {}) {
  std::vector<common::RecordFinding> kept;
  for (const common::RecordFinding& finding : found) {
    if (std::find(codes.begin(), codes.end(), finding.code) == codes.end()) continue;
    if (!records.empty() && records.count(finding.record) == 0) continue;
    kept.push_back(finding);
  }
  return kept;
}

// The property records whose type a member uses.
std::set<int> used_records(const jobcheck::JobReadings& job) {
  std::set<std::string_view> types;
  for (const common::RecordLine& member : job.mesh.mesh.members.records()) {
    types.insert(common::field_get(member, tarvelo::member_field::kType));
  }
  std::set<int> used;
  const quendol::PropertyRecords& records = job.properties.records;
  for (int i = 1; i <= records.count(); ++i) {
    if (types.count(common::field_get(records.record(i), quendol::property_field::kName)) > 0) {
      used.insert(i);
    }
  }
  return used;
}

// What QUENDOL leaves unchecked and a solve cannot take: a shear modulus of 0, and values
// below 0, which would make the stiffness no stiffness.
void add_value_findings(Screening& screening, const jobcheck::JobReadings& job,
                        const std::set<int>& used) {
  struct Value {
    int field;
    std::string_view name;
  };
  constexpr std::array<Value, 6> kValues = {{{2, "Young's modulus"},
                                             {3, "shear modulus"},
                                             {4, "area"},
                                             {5, "Iyy"},
                                             {6, "Izz"},
                                             {7, "torsion constant"}}};
  const quendol::PropertyRecords& records = job.properties.records;
  const jobcheck::FileReading& file = job.properties.file;
  for (int i : used) {
    const common::RecordLine& line = records.record(i);
    std::string type(
        common::without_trailing_blanks(common::field_get(line, quendol::property_field::kName)));
    std::string label = "property record " + std::to_string(i) + ": the ";
    for (const Value& value : kValues) {
      double number = common::field_number(
          line, quendol::property_kind().fields[static_cast<std::size_t>(value.field)]);
      std::string said;
      if (number < 0) said = " is below 0";
      if (number == 0 && value.field == 3) said = " is 0";
      if (said.empty()) continue;
      screening.reasons.push_back(
          Finding{Severity::fault, file.name, file.line_of("property record", i),
                  label + std::string(value.name) + " of type " + type + said});
    }
  }
}

}  // namespace

bool Screening::unreadable() const {
  return std::any_of(reasons.begin(), reasons.end(),
                     [](const Finding& f) { return f.severity == Severity::unreadable; });
}

void Screening::add(const Screening& other) {
  reasons.insert(reasons.end(), other.reasons.begin(), other.reasons.end());
  notes.insert(notes.end(), other.notes.begin(), other.notes.end());
}

void Screening::take(const std::vector<Finding>& findings) {
  for (const Finding& finding : findings) {
    (finding.severity == Severity::note ? notes : reasons).push_back(finding);
  }
}

Screening screen_structure(const jobcheck::JobReadings& job) {
  Screening screening;
  // The readers' own findings: a file that cannot be read, a value changed to fit its field,
  // a count cut to its limit; and their notes.
  screening.take(job.mesh.file.problems);
  screening.take(job.properties.file.problems);
  if (!job.mesh.file.usable() || !job.properties.file.usable()) return screening;

  const tarvelo::MeshRecords& mesh = job.mesh.mesh;
  const common::MessageTable& mesh_messages = tarvelo::tarvelo_messages();
  namespace tm = tarvelo::message;
  jobcheck::add_record_findings(
      screening.reasons, job.mesh.file, "node", mesh_messages,
      only(tarvelo::node_findings(mesh.nodes), {tm::kNodeAlreadyInFile, tm::kNodeNumberNotValid}));
  jobcheck::add_record_findings(
      screening.reasons, job.mesh.file, "member", mesh_messages,
      only(tarvelo::member_findings(mesh),
           {tm::kMemberNotValid, tm::kTypeNotDescriptive, tm::kNodeNotInFile, tm::kZeroLength}));
  for (const Finding& finding : jobcheck::type_findings(job.mesh, job.properties)) {
    if (finding.severity == Severity::fault) screening.reasons.push_back(finding);
  }
  std::set<int> used = used_records(job);
  namespace qm = quendol::message;
  if (!used.empty()) {
    jobcheck::add_record_findings(
        screening.reasons, job.properties.file, "property record", quendol::quendol_messages(),
        only(quendol::property_findings(job.properties.records),
             {qm::kTypeAlreadyInFile, qm::kYoungsModulusNotDefined, qm::kAreaNotDefined}, used));
  }
  add_value_findings(screening, job, used);
  if (mesh.members.empty()) {
    screening.reasons.push_back(
        Finding{Severity::fault, job.mesh.file.name, 0, "there is no member to analyse"});
  }
  return screening;
}

Screening screen_loads(const jobcheck::JobReadings& job) {
  Screening screening;
  screening.take(job.loads.file.problems);
  if (!job.loads.file.usable() || !job.mesh.file.usable()) return screening;
  const common::MessageTable& messages = briskan::briskan_messages();
  namespace bm = briskan::message;
  for (int c = 1; c <= job.loads.cases.case_count(); ++c) {
    const briskan::LoadCase& load_case = job.loads.cases.slot(c);
    jobcheck::add_record_findings(
        screening.reasons, job.loads.file, jobcheck::node_load_kind(c), messages,
        only(briskan::node_load_findings(load_case.node_loads), {bm::kNodeNumberNotValid}));
    jobcheck::add_record_findings(screening.reasons, job.loads.file, jobcheck::member_load_kind(c),
                                  messages,
                                  only(briskan::member_load_findings(load_case.member_loads),
                                       {bm::kMemberNotValid, bm::kNeedDirectionCode}));
  }
  std::vector<Finding> missing = jobcheck::load_findings(job.mesh, job.loads);
  screening.reasons.insert(screening.reasons.end(), missing.begin(), missing.end());
  return screening;
}

}  // namespace analysis
