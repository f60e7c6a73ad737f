#include "launcher/check_command.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>

#include "jobcheck/job_check.h"
#include "launcher/launch_request.h"

namespace launcher {
namespace {

constexpr int kNotChecked = 2;

}  // namespace

int check_command(const std::string& job_path, std::ostream& output, std::ostream& errors) {
  if (!output) {
    errors << "volmerik: the job check's list cannot be written: standard output is not open\n";
    return kNotChecked;
  }
  PreparedLaunch launch = prepare_launch(job_path, 0);
  if (!launch.request) {
    errors << "volmerik: " << launch.refusal << "\n";
    return kNotChecked;
  }
  std::vector<jobcheck::Finding> findings;
  try {
    findings = jobcheck::check_job(launch.request->folder, launch.request->block);
  } catch (const std::exception& error) {
    errors << "volmerik: the job check stopped: " << error.what() << "\n";
    return kNotChecked;
  }
  std::string folder = std::filesystem::path(job_path).parent_path().string();
  errno = 0;
  for (const jobcheck::Finding& finding : findings) {
    output << jobcheck::finding_text(finding, folder) << "\n";
  }
  output.flush();
  if (!output) {
    int error = errno;
    errors << "volmerik: the job check's list could not be written"
           << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
    return kNotChecked;
  }
  return jobcheck::exit_status(findings);
}

}  // namespace launcher
