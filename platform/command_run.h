#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a command ended.
struct CommandEnd {
  enum class How { not_started, exited, killed_by_signal, out_of_time } how = How::not_started;
  int number = 0;    // the exit status, the signal, or the error number of the start
  std::string said;  // the last line it wrote to its output or its error output
};

// Runs a command found on the search path, with an argument vector (no shell), input on its
// standard input, and at most seconds to finish; a command that is still running then is
// killed. A request to stop that comes meanwhile ends the command and is thrown (Interrupted).
CommandEnd run_command(const std::vector<std::string>& arguments, std::string_view input,
                       double seconds);

}  // namespace platform
