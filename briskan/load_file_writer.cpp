#include "briskan/load_file.h"

#include "briskan/steps.h"
#include "common/text/number_text.h"
#include "common/writing/data_file_output.h"
#include "common/writing/joined_fields.h"

namespace briskan {
namespace {

void add_records(std::vector<std::string>& lines, const common::RecordList& records) {
  for (const common::RecordLine& record : records.records()) {
    lines.push_back(common::joined_fields(record, records.kind().fields));
  }
}

}  // namespace

std::vector<std::string> load_file_lines(const LoadCaseSet& cases) {
  std::vector<std::string> lines = {common::plain_print(cases.case_count())};
  for (int c = 1; c <= cases.case_count(); ++c) {
    const LoadCase& load_case = cases.slot(c);
    lines.push_back(common::plain_print(load_case.node_loads.count()) +
                    common::plain_print(load_case.member_loads.count()) +
                    common::plain_print(load_case.members_weight));
    add_records(lines, load_case.node_loads);
    add_records(lines, load_case.member_loads);
  }
  return lines;
}

void write_load_file(common::ProgramFrame& frame, LoadCaseSet& cases, std::vector<int>* dropped) {
  // The empty cases go before the file is opened, so that the file is written once, whole.
  std::vector<int> gone = cases.drop_empty_cases();
  if (dropped) *dropped = gone;
  std::vector<std::string> lines = load_file_lines(cases);
  common::write_data_file(
      frame, {step::kCreateLoadFile, step::kWriteLoadFile, step::kCloseLoadFile},
      [&](common::DataFileOutput& file) {
        for (const std::string& line : lines) file.line(line);
      },
      common::WriteRestart::at_notice);
  cases.make_current(1);
}

}  // namespace briskan
