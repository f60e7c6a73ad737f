/*
 * Runs a command in a child process with its standard output on a pipe, reads that to the end,
 * then collects the exit status.
 */
#include "tests/terminal/command_output.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace terminal_test {

// The pointers lead into the strings themselves, which must outlive the list and stay unchanged.
std::vector<char*> argument_pointers(std::vector<std::string>& strings) {
  std::vector<char*> list;
  for (std::string& s : strings) list.push_back(s.data());
  list.push_back(nullptr);
  return list;
}

CommandOutput command_output(std::vector<std::string> arguments) {
  int output[2];
  if (::pipe(output) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  std::vector<char*> argv = argument_pointers(arguments);
  pid_t child = ::fork();
  if (child == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    ::close(output[0]);
    ::close(output[1]);
    ::setenv("LANG", "C.UTF-8", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(output[1]);
  CommandOutput result;
  char buffer[65536];
  // Reads before waiting for the child: a child with more output than the pipe holds would
  // otherwise block, and the wait with it.
  for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) {
    result.text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(output[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A command that can't be started ends with 127, so ok is false, as after a signal.
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

}  // namespace terminal_test
