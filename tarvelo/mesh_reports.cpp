#include "tarvelo/mesh_reports.h"

#include "common/report.h"
#include "tarvelo/steps.h"

namespace tarvelo {
namespace {

// The header lines of the editing screen, then a line holding a line feed.
std::vector<std::string> report_header(const common::RecordKind& kind) {
  std::vector<std::string> lines(kind.header_lines.begin(), kind.header_lines.end());
  lines.push_back("\n");
  return lines;
}

}  // namespace

void print_nodes(common::ProgramFrame& frame, const MeshRecords& mesh) {
  common::Report report{
      "NDS",
      "nodes in MESH file: ",
      frame.data_file_name(),
      report_header(node_kind()),
      mesh.node_lines,
      mesh.node_count,
      {step::kOpenNodeReport, step::kWriteNodeReport, step::kCloseNodeReport},
  };
  common::run_report(frame.pc(), frame.errors(), frame.base_name(), report);
}

void print_members(common::ProgramFrame& frame, const MeshRecords& mesh) {
  common::Report report{
      "MBS",
      "members in MESH file: ",
      frame.data_file_name(),
      report_header(member_kind()),
      mesh.member_lines,
      mesh.member_count,
      {step::kOpenMemberReport, step::kWriteMemberReport, step::kCloseMemberReport},
  };
  common::run_report(frame.pc(), frame.errors(), frame.base_name(), report);
}

}  // namespace tarvelo
