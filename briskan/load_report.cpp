#include "briskan/load_report.h"

#include <string>
#include <vector>

#include "briskan/steps.h"
#include "common/reports/report.h"
#include "common/text/number_text.h"

namespace briskan {
void print_loads(common::ProgramFrame& frame, const LoadCaseSet& cases) {
  const LoadCase& load_case = cases.current_case();
  std::string case_line = "    Load Case #" + common::plain_print(cases.current());
  common::Report report{"LC" + std::to_string(cases.current()),
                        frame.data_file_name(),
                        {},
                        {step::kOpenReport, step::kWriteReport, step::kCloseReport}};
  // A list without records has no section, not even its title.
  if (!load_case.node_loads.empty()) {
    report.sections.push_back({"node LOADs in file: ", common::section_header(node_load_kind()),
                               load_case.node_loads, case_line, case_line});
  }
  if (!load_case.member_loads.empty()) {
    report.sections.push_back(
        {"member LOADs in file: ", common::section_header(member_load_kind(), " "),
         load_case.member_loads, case_line,
         case_line + " Members' weight " + std::string(weight_word(load_case.members_weight))});
  }
  common::run_report(frame.pc(), frame.errors(), frame.base_name(), report);
}

}  // namespace briskan
