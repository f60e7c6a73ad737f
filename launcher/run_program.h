#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "launcher/launch_request.h"

namespace launcher {

struct RunResult {
  bool started = false;
  int status = 0;       // the program's exit status, or 128 + the signal that ended it
  std::string problem;  // one line, when it could not be started
  int stop_signal = 0;  // a SIGTERM or SIGHUP the launcher got meanwhile: it is to end
  int end_signal = 0;   // the signal that killed the program, if one did
};

// "TARVELO was ended by signal 9 (Killed)": how a program that was killed ended.
std::string killed_notice(std::string_view name, int signal_number);

// Starts the program file with the path of its launch block as its one argument, in the
// request's folder, on the launcher's terminal, and waits until it ends. The block is in no
// folder (BlockFile); a program whose launcher is killed meanwhile, or is asked to stop once
// its own parent has gone (ChildSignals::wait_for), is asked to stop, as on a hangup, so
// that it gives the terminal back as it found it. A program that did not end
// normally leaves the terminal's modes as they were before it, and one that was killed also
// the screen reset.
RunResult run_program(const std::filesystem::path& program, const LaunchRequest& request);

}  // namespace launcher
