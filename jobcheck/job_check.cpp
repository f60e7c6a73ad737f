#include "jobcheck/job_check.h"

#include "briskan/briskan_messages.h"
#include "briskan/load_checks.h"
#include "jobcheck/check_report.h"
#include "jobcheck/job_files.h"
#include "jobcheck/load_findings.h"
#include "jobcheck/record_findings.h"
#include "jobcheck/type_findings.h"
#include "quendol/property_checks.h"
#include "quendol/quendol_messages.h"
#include "tarvelo/mesh/mesh_checks.h"
#include "tarvelo/mesh/tarvelo_messages.h"

namespace jobcheck {
namespace {

void append(std::vector<Finding>& findings, const std::vector<Finding>& more) {
  findings.insert(findings.end(), more.begin(), more.end());
}

// Records in a job whose mesh file is missing, at the first record: nothing they name can be
// in the job. what: "property record".
Finding without_mesh(const FileReading& file, const std::string& mesh_name, int records,
                     std::string_view what) {
  RecordPlace first = file.first_place().value();
  return Finding{Severity::fault, file.name, first.line,
                 first.label() + ": the job has no mesh file " + mesh_name + " for its " +
                     counted(static_cast<std::size_t>(records), what)};
}

}  // namespace

FindingList check_job(const std::filesystem::path& folder, const common::LaunchBlock& block) {
  return check_job(read_job(folder, block));
}

FindingList check_job(const JobReadings& job) {
  const MeshReading& mesh = job.mesh;
  const LoadReading& loads = job.loads;
  const PropertyReading& properties = job.properties;

  std::vector<Finding> findings;
  append(findings, mesh.file.problems);
  append(findings, loads.file.problems);
  append(findings, properties.file.problems);

  if (mesh.file.usable()) {
    const common::MessageTable& messages = tarvelo::tarvelo_messages();
    add_record_findings(findings, mesh.file, "node", messages,
                        tarvelo::node_findings(mesh.mesh.nodes));
    add_record_findings(findings, mesh.file, "member", messages,
                        tarvelo::member_findings(mesh.mesh));
  }
  if (loads.file.usable()) {
    const common::MessageTable& messages = briskan::briskan_messages();
    for (int c = 1; c <= loads.cases.case_count(); ++c) {
      const briskan::LoadCase& load_case = loads.cases.slot(c);
      add_record_findings(findings, loads.file, node_load_kind(c), messages,
                          briskan::node_load_findings(load_case.node_loads));
      add_record_findings(findings, loads.file, member_load_kind(c), messages,
                          briskan::member_load_findings(load_case.member_loads));
    }
  }
  if (properties.file.usable()) {
    add_record_findings(findings, properties.file, "property record", quendol::quendol_messages(),
                        quendol::property_findings(properties.records));
  }

  if (mesh.file.usable() && properties.file.usable()) {
    append(findings, type_findings(mesh, properties));
  }
  if (mesh.file.usable() && loads.file.usable()) append(findings, load_findings(mesh, loads));
  if (mesh.file.state == FileState::missing) {
    if (loads.file.usable() && load_count(loads.cases) > 0) {
      findings.push_back(
          without_mesh(loads.file, mesh.file.name, load_count(loads.cases), "load record"));
    }
    if (properties.file.usable() && !properties.records.empty()) {
      findings.push_back(without_mesh(properties.file, mesh.file.name, properties.records.count(),
                                      "property record"));
    }
  }
  FindingList list;
  list.append(findings);
  return list;
}

}  // namespace jobcheck
