#include "briskan/load_report.h"

#include <string>

#include "briskan/steps.h"
#include "common/number_text.h"
#include "common/report.h"

namespace briskan {
namespace {

// One section of the report: a record list under its title and header lines.
class LoadSection {
 public:
  LoadSection(common::ReportWriter& writer, std::string_view title, const common::RecordKind& kind,
              const std::vector<common::RecordLine>& lines, int count)
      : writer_(writer), title_(title), kind_(kind), lines_(lines), count_(count) {}

  // The title block on disk and printer, pages of records on the screen under the case line.
  void write(const std::string& data_file_name, const std::string& case_line,
             const std::string& screen_case_line, bool blank_after_header) {
    auto header = [&] {
      for (const std::string& line : kind_.header_lines) writer_.line(line);
      if (blank_after_header) writer_.line(" ");
    };
    if (!writer_.to_screen()) {
      writer_.title_block(title_, data_file_name);
      writer_.line(case_line);
      header();
    }
    auto page_header = [&] {
      writer_.line(screen_case_line);
      header();
    };
    common::write_record_pages(writer_, page_header, lines_, count_);
  }

 private:
  common::ReportWriter& writer_;
  std::string_view title_;
  const common::RecordKind& kind_;
  const std::vector<common::RecordLine>& lines_;
  int count_;
};

}  // namespace

void print_loads(common::ProgramFrame& frame, const LoadCaseSet& cases) {
  platform::Pc& pc = frame.pc();
  const LoadCase& load_case = cases.current_case();
  std::string letters = "LC" + std::to_string(cases.current());
  common::ReportOutput output = common::choose_destination(pc, frame.base_name(), letters);
  std::string case_line = "    Load Case #" + common::plain_print(cases.current());
  std::string member_case_line =
      case_line + " Members' weight " + std::string(weight_word(load_case.members_weight));
  frame.errors().arm();
  frame.errors().write_step([&] {
    common::ReportWriter writer(pc, frame.errors(), output,
                                {step::kOpenReport, step::kWriteReport, step::kCloseReport});
    writer.open();
    if (load_case.node_count > 0) {
      LoadSection(writer, "node LOADs in file: ", node_load_kind(), load_case.node_lines,
                  load_case.node_count)
          .write(frame.data_file_name(), case_line, case_line, false);
      if (writer.to_screen() && load_case.member_count > 0) {
        common::status_line_prompt(pc, common::kContinuePrompt);
      }
    }
    if (load_case.member_count > 0) {
      LoadSection(writer, "member LOADs in file: ", member_load_kind(), load_case.member_lines,
                  load_case.member_count)
          .write(frame.data_file_name(), case_line, member_case_line, true);
    }
    if (writer.to_screen()) common::status_line_prompt(pc, common::kReturnPrompt);
    writer.close();
  });
}

}  // namespace briskan
