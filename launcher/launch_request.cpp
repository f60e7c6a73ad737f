#include "launcher/launch_request.h"

#include <system_error>

namespace launcher {
namespace {

PreparedLaunch refused(std::string why) {
  return PreparedLaunch{std::nullopt, std::move(why)};
}

}  // namespace

PreparedLaunch prepare_launch(const std::string& job_path, int option_digit) {
  std::filesystem::path path(job_path);
  std::string name = path.filename().string();
  if (name.empty() || name == "." || name == "..") {
    return refused("the job must name a file, not a folder: " + job_path);
  }
  if (name.size() > common::LaunchBlock::kJobNameSize) {
    return refused("the job file's name is longer than " +
                   std::to_string(common::LaunchBlock::kJobNameSize) + " bytes: " + name);
  }
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    return refused("the job's folder does not exist: " + folder.string());
  }
  std::string option_text = std::string(" ").append(std::to_string(option_digit));
  std::optional<common::LaunchBlock> block = common::LaunchBlock::build(option_text, name);
  if (!block) return refused("the job file's name does not fit a launch block: " + name);
  return PreparedLaunch{LaunchRequest{folder, *block}, ""};
}

}  // namespace launcher
