#include "launcher/check_command.h"

#include <cerrno>
#include <exception>
#include <filesystem>

#include "jobcheck/job_check.h"
#include "launcher/launch_request.h"
#include "launcher/list_output.h"

namespace launcher {
namespace {

constexpr int kNotChecked = 2;
constexpr std::string_view kList = "the job check's list";

}  // namespace

int check_command(const std::string& job_path, std::ostream& output, std::ostream& errors) {
  if (!list_output_open(output, errors, kList)) return kNotChecked;
  PreparedLaunch launch = prepare_launch(job_path, 0);
  if (!launch.request) {
    errors << "volmerik: " << launch.refusal << "\n";
    return kNotChecked;
  }
  jobcheck::FindingList findings;
  try {
    findings = jobcheck::check_job(launch.request->folder, launch.request->block);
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
