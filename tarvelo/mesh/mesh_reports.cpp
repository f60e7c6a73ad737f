#include "tarvelo/mesh/mesh_reports.h"

#include "common/reports/report.h"
#include "tarvelo/mesh/steps.h"

namespace tarvelo {
namespace {

void print_list(common::ProgramFrame& frame, std::string_view letters, std::string_view title,
                const common::RecordList& records, const common::ReportSteps& steps) {
  // Under the header lines, a line holding a line feed.
  common::Report report{std::string(letters),
                        frame.data_file_name(),
                        {{title, common::section_header(records.kind(), "\n"), records}},
                        steps};
  common::run_report(frame.pc(), frame.errors(), frame.base_name(), report);
}

}  // namespace

void print_nodes(common::ProgramFrame& frame, const common::RecordList& nodes) {
  print_list(frame, "NDS", "nodes in MESH file: ", nodes,
             {step::kOpenNodeReport, step::kWriteNodeReport, step::kCloseNodeReport});
}

void print_members(common::ProgramFrame& frame, const common::RecordList& members) {
  print_list(frame, "MBS", "members in MESH file: ", members,
             {step::kOpenMemberReport, step::kWriteMemberReport, step::kCloseMemberReport});
}

}  // namespace tarvelo
