#include "jobcheck/job_check.h"

#include "jobcheck/job_files.h"
#include "jobcheck/record_findings.h"
#include "jobcheck/type_findings.h"
#include "quendol/property_checks.h"
#include "quendol/quendol_messages.h"
#include "tarvelo/mesh_checks.h"
#include "tarvelo/tarvelo_messages.h"

namespace jobcheck {
namespace {

void append(std::vector<Finding>& findings, const std::vector<Finding>& more) {
  findings.insert(findings.end(), more.begin(), more.end());
}

}  // namespace

std::vector<Finding> check_job(const std::filesystem::path& folder,
                               const common::LaunchBlock& block) {
  MeshReading mesh = read_mesh(folder, block);
  PropertyReading properties = read_properties(folder, block);

  std::vector<Finding> findings;
  append(findings, mesh.file.problems);
  append(findings, properties.file.problems);

  if (mesh.file.usable()) {
    const common::MessageTable& messages = tarvelo::tarvelo_messages();
    add_record_findings(findings, mesh.file, "node", messages, tarvelo::node_findings(mesh.mesh));
    add_record_findings(findings, mesh.file, "member", messages,
                        tarvelo::member_findings(mesh.mesh));
  }
  if (properties.file.usable()) {
    add_record_findings(findings, properties.file, "property record", quendol::quendol_messages(),
                        quendol::property_findings(properties.records));
  }

  if (mesh.file.usable() && properties.file.usable()) {
    append(findings, type_findings(mesh, properties));
  }
  if (mesh.file.state == FileState::missing) {
    if (properties.file.usable() && properties.records.count > 0) {
      findings.push_back(without_mesh(properties.file, mesh.file.name, properties.records.count,
                                      "property record"));
    }
  }
  return findings;
}

}  // namespace jobcheck
