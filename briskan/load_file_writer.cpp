#include "briskan/load_file.h"

#include "briskan/steps.h"
#include "common/text/number_text.h"
#include "common/writing/data_file_output.h"

namespace briskan {
namespace {

// The file's bytes, a count line or case header at most 24 bytes, the rest record lines.
std::size_t file_size(const LoadCaseSet& cases) {
  std::size_t size = 24;
  for (int c = 1; c <= cases.case_count(); ++c) {
    const LoadCase& load_case = cases.slot(c);
    size += 24 + common::file_lines_size(load_case.node_loads, node_load_file_layout()) +
            common::file_lines_size(load_case.member_loads, member_load_file_layout());
  }
  return size;
}

// The load file for the cases as they stand: the number of cases, then per case its header,
// its node-load lines and its member-load lines.
void write_lines(common::DataFileOutput& file, const LoadCaseSet& cases) {
  file.reserve(file_size(cases));
  file.line(common::plain_print(cases.case_count()));
  for (int c = 1; c <= cases.case_count(); ++c) {
    const LoadCase& load_case = cases.slot(c);
    file.line(common::plain_print(load_case.node_loads.count()) +
              common::plain_print(load_case.member_loads.count()) +
              common::plain_print(load_case.members_weight));
    file.joined_records(load_case.node_loads);
    file.joined_records(load_case.member_loads);
  }
}

}  // namespace

void write_load_file(common::ProgramFrame& frame, LoadCaseSet& cases, std::vector<int>* dropped) {
  // The empty cases go before the file is opened, so that the file is written once, whole.
  std::vector<int> gone = cases.drop_empty_cases();
  if (dropped) *dropped = gone;
  common::write_data_file(
      frame, {step::kCreateLoadFile, step::kWriteLoadFile, step::kCloseLoadFile},
      [&](common::DataFileOutput& file) { write_lines(file, cases); },
      common::WriteRestart::at_notice);
  cases.make_current(1);
}

}  // namespace briskan
