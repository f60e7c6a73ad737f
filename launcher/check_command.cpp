#include "launcher/check_command.h"

#include <exception>
#include <filesystem>

#include "jobcheck/job_check.h"
#include "launcher/launch_request.h"

namespace launcher {

int check_command(const std::string& job_path, std::ostream& output, std::ostream& errors) {
  PreparedLaunch launch = prepare_launch(job_path, 0);
  if (!launch.request) {
    errors << "volmerik: " << launch.refusal << "\n";
    return 2;
  }
  std::vector<jobcheck::Finding> findings;
  try {
    findings = jobcheck::check_job(launch.request->folder, launch.request->block);
  } catch (const std::exception& error) {
    errors << "volmerik: the job check stopped: " << error.what() << "\n";
    return 2;
  }
  std::string folder = std::filesystem::path(job_path).parent_path().string();
  for (const jobcheck::Finding& finding : findings) {
    output << jobcheck::finding_text(finding, folder) << "\n";
  }
  output.flush();
  return jobcheck::exit_status(findings);
}

}  // namespace launcher
