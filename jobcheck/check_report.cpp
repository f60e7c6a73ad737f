#include "jobcheck/check_report.h"

#include "common/reports/listing.h"

namespace jobcheck {
namespace {

namespace step {
inline constexpr int kOpenReport = 5010;
inline constexpr int kWriteReport = 5020;
inline constexpr int kCloseReport = 5030;
}  // namespace step

}  // namespace

std::string counted(std::size_t count, std::string_view word) {
  return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

std::string findings_summary(const FindingList& findings) {
  std::size_t notes = findings.count(Severity::note);
  std::size_t faults = findings.total() - notes;
  std::string summary = faults == 0 ? "no faults" : counted(faults, "fault");
  if (notes > 0) summary += " and " + counted(notes, "note");
  return summary;
}

bool report_job_check(platform::Pc& pc, const std::string& base_path, const std::string& job_name,
                      const FindingList& findings) {
  common::Listing listing{"CHK",    "JOB check of the files of: ",
                          job_name, "Job check of " + job_name + ": " + findings_summary(findings),
                          {},       {step::kOpenReport, step::kWriteReport, step::kCloseReport}};
  // A clean job says so: a screen report of no lines would show nothing but its prompt.
  if (findings.empty()) listing.texts.push_back("Nothing found: no faults and no notes.");
  std::vector<std::string> texts = finding_texts(findings, "");
  listing.texts.insert(listing.texts.end(), texts.begin(), texts.end());
  return common::report_listing(pc, base_path, listing);
}

}  // namespace jobcheck
