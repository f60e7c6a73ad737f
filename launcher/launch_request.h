#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/launch_block.h"

namespace launcher {

// What a program is started with: the folder it runs in and the block it is handed.
struct LaunchRequest {
  std::filesystem::path folder;
  common::LaunchBlock block;
};

struct PreparedLaunch {
  std::optional<LaunchRequest> request;
  std::string refusal;  // one line, when there is no request
};

// The launch for a job file: the program runs in the file's folder, so the block carries
// only the file's own name and the folder's length and dots do not matter. The file need
// not exist; its folder must.
PreparedLaunch prepare_launch(const std::string& job_path, int option_digit);

}  // namespace launcher
