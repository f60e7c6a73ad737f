#include "launcher/check_command.h"

#include <cerrno>
#include <exception>
#include <filesystem>

#include "analysis/job_analysis.h"
#include "jobcheck/job_check.h"
#include "launcher/launch_request.h"
#include "launcher/list_output.h"

namespace launcher {
namespace {

constexpr int kNotChecked = 2;
constexpr std::string_view kList = "the job check's list";

}  // namespace

jobcheck::FindingList job_check_findings(const std::filesystem::path& folder,
                                         const common::LaunchBlock& block) {
  jobcheck::JobReadings job = jobcheck::read_job(folder, block);
  jobcheck::FindingList findings = jobcheck::check_job(job);
  findings.append(analysis::analysis_findings(job));
  return findings;
}

int check_command(const std::string& job_path, std::ostream& output, std::ostream& errors) {
  if (!list_output_open(output, errors, kList)) return kNotChecked;
  PreparedLaunch launch = prepare_launch(job_path, 0);
  if (!launch.request) {
    errors << "volmerik: " << launch.refusal << "\n";
    return kNotChecked;
  }
  jobcheck::FindingList findings;
  try {
    findings = job_check_findings(launch.request->folder, launch.request->block);
  } catch (const std::exception& error) {
    errors << "volmerik: the job check stopped: " << error.what() << "\n";
    return kNotChecked;
  }
  std::string folder = std::filesystem::path(job_path).parent_path().string();
  errno = 0;
  for (const std::string& text : jobcheck::finding_texts(findings, folder)) output << text << "\n";
  if (!list_written(output, errors, kList)) return kNotChecked;
  return jobcheck::exit_status(findings);
}

}  // namespace launcher
