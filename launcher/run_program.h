#pragma once

#include <filesystem>
#include <string>

#include "launcher/launch_request.h"

namespace launcher {

struct RunResult {
  bool started = false;
  int status = 0;       // the program's exit status, or 128 + the signal that ended it
  std::string problem;  // one line, when it could not be started
  int stop_signal = 0;  // a SIGTERM or SIGHUP the launcher got meanwhile: it is to end
};

// Starts the program file with the path of its launch block as its one argument, in the
// request's folder, on the launcher's terminal, and waits until it ends. The block and its
// folder are gone when this returns, also when the launcher was asked to stop meanwhile.
RunResult run_program(const std::filesystem::path& program, const LaunchRequest& request);

}  // namespace launcher
