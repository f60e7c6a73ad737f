#include "jobcheck/check_report.h"

#include "common/control.h"
#include "common/error_handler.h"
#include "common/listing.h"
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

std::string counted(std::size_t count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// Each finding in lines of 80 characters; for a clean job one line that says so, since a
// screen report of no lines would show nothing but its prompt.
std::vector<common::RecordLine> report_lines(const std::vector<Finding>& findings) {
  std::vector<std::string> texts;
  if (findings.empty()) texts.push_back("Nothing found: no faults and no notes.");
  for (const Finding& finding : findings) texts.push_back(finding_text(finding, ""));
  return common::listing_lines(texts);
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
