#include "jobcheck/check_report.h"

#include "common/control.h"
#include "common/error_handler.h"
#include "common/messages.h"
#include "common/record_line.h"
#include "common/report.h"

namespace jobcheck {
namespace {

namespace step {
inline constexpr int kOpenReport = 5010;
inline constexpr int kWriteReport = 5020;
inline constexpr int kCloseReport = 5030;
}  // namespace step

constexpr std::size_t kLineWidth = 80;
constexpr std::string_view kContinuation = "    ";

std::string counted(std::size_t count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// The first piece of text that fits in width columns: up to its last blank that fits, or cut
// at the width when there is none.
std::size_t piece_length(std::string_view text, std::size_t width) {
  if (text.size() <= width) return text.size();
  std::size_t blank = text.rfind(' ', width);
  return blank == std::string_view::npos || blank == 0 ? width : blank;
}

// Line 0 the rule line, then each finding in lines of 80 characters, a long one going on in
// indented lines; for a clean job one line that says so.
std::vector<common::RecordLine> report_lines(const std::vector<Finding>& findings) {
  std::vector<common::RecordLine> lines{common::rule_line()};
  // A clean job says so: a screen report of no lines would show nothing but its prompt.
  if (findings.empty())
    lines.push_back(common::line_from("Nothing found: no faults and no notes."));
  for (const Finding& finding : findings) {
    std::string text = finding_text(finding, "");
    std::string_view rest = text;
    std::size_t width = kLineWidth;
    std::string_view indent;
    while (!rest.empty()) {
      std::size_t length = piece_length(rest, width);
      lines.push_back(common::line_from(std::string(indent) + std::string(rest.substr(0, length))));
      rest.remove_prefix(length);
      while (rest.starts_with(' ')) rest.remove_prefix(1);
      indent = kContinuation;
      width = kLineWidth - kContinuation.size();
    }
  }
  return lines;
}

}  // namespace

std::string findings_summary(const std::vector<Finding>& findings) {
  std::size_t notes = 0;
  for (const Finding& finding : findings) notes += finding.severity == Severity::note ? 1 : 0;
  std::size_t faults = findings.size() - notes;
  std::string summary = faults == 0 ? "no faults" : counted(faults, "fault");
  if (notes > 0) summary += " and " + counted(notes, "note");
  return summary;
}

bool report_job_check(platform::Pc& pc, const std::string& base_path, const std::string& job_name,
                      const std::vector<Finding>& findings) {
  static const common::MessageTable kNoMessages{"", {}};
  common::MessageRoutine messages(pc, kNoMessages);
  common::ErrorHandler errors(pc, messages, {"", 0, 0});
  std::vector<common::RecordLine> lines = report_lines(findings);
  common::Report report{
      "CHK",
      "JOB check of the files of: ",
      job_name,
      {"Job check of " + job_name + ": " + findings_summary(findings), " "},
      lines,
      static_cast<int>(lines.size()) - 1,
      {step::kOpenReport, step::kWriteReport, step::kCloseReport},
  };
  try {
    common::run_report(pc, errors, base_path, report);
  } catch (const common::GoToFinishDialog&) {
    return false;
  }
  return true;
}

}  // namespace jobcheck
