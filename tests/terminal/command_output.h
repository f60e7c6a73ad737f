#pragma once

#include <string>
#include <vector>

namespace terminal_test {

// Runs a command (found on the PATH) to its end with a UTF-8 locale: what it wrote on its
// standard output, and whether it ended with status 0.
struct CommandOutput {
  bool ok = false;
  std::string text;
};
CommandOutput command_output(std::vector<std::string> arguments);

// The strings as the NULL-ended list of pointers that exec takes; made before a fork.
std::vector<char*> argument_pointers(std::vector<std::string>& strings);

}  // namespace terminal_test
