#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// The real volmerik binary, for the tests of its command lines; VOLMERIK_BINARY is its path,
// which the test binary that includes this is given.
namespace test_support {

struct Ran {
  std::string output;
  int status;
};

// The real volmerik in a folder, with no terminal: input from /dev/null, output to a pipe,
// or standard output as given (">/dev/full") and only the errors to the pipe.
inline Ran run_volmerik(const std::string& folder, const std::string& arguments,
                        const std::string& standard_output = "") {
  std::string command = "cd '" + folder + "' && '" VOLMERIK_BINARY "' " + arguments +
                        " </dev/null 2>&1 " + standard_output;
  FILE* pipe = ::popen(command.c_str(), "r");
  Ran ran{"", -1};
  if (pipe == nullptr) return ran;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
    ran.output.append(buffer, got);
  int status = ::pclose(pipe);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

}  // namespace test_support
