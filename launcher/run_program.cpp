#include "launcher/run_program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "launcher/block_file.h"
#include "launcher/child_signals.h"
#include "platform/terminal/saved_terminal.h"

extern char** environ;

namespace launcher {
namespace {

// What the program gets when the launcher goes before it: a request to stop, as when the
// terminal hangs up, so that it puts the terminal back and leaves nothing half written.
constexpr int kLauncherGone = SIGTERM;

int exit_status(int wait_status) {
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return WEXITSTATUS(wait_status);
}

// In the new process, before the program is loaded: only calls that are safe after fork().
[[noreturn]] void become_program(const char* program, char* const arguments[], const char* folder,
                                 int block_fd, const ChildSignals& signals, pid_t launcher,
                                 int report_fd) {
  // Asked for first and then checked, since the launcher may already have gone before.
  int error = ::prctl(PR_SET_PDEATHSIG, kLauncherGone) == 0 ? 0 : errno;
  if (::getppid() != launcher) _exit(127);
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  sigemptyset(&by_default.sa_mask);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (sigismember(&signals.child_defaults(), signal_number) == 1) {
      ::sigaction(signal_number, &by_default, nullptr);
    }
  }
  ::sigprocmask(SIG_SETMASK, &signals.child_mask(), nullptr);
  if (error == 0 && (::fcntl(block_fd, F_SETFD, 0) != 0 || ::chdir(folder) != 0)) error = errno;
  if (error == 0) {
    ::execve(program, arguments, environ);
    error = errno;
  }
  ssize_t ignored = ::write(report_fd, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

// Returns the start's error number, 0 when the program runs.
int spawn(const std::filesystem::path& program, const std::filesystem::path& folder,
          const BlockFile& block, const ChildSignals& signals, pid_t& child) {
  std::string program_text = program.string();
  std::string block_text = block.path();
  std::string folder_text = folder.string();
  char* arguments[] = {program_text.data(), block_text.data(), nullptr};
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return errno;
  pid_t launcher = ::getpid();
  child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    become_program(program_text.c_str(), arguments, folder_text.c_str(), block.descriptor(),
                   signals, launcher, report[1]);
  }
  int error = child < 0 ? errno : 0;
  ::close(report[1]);
  // Nothing comes through once the program is loaded: the pipe closes on exec.
  if (child > 0) {
    ssize_t got;
    do {
      got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    if (got != static_cast<ssize_t>(sizeof error)) error = 0;
    if (error != 0) {
      int ignored = 0;
      while (::waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
      }
    }
  }
  ::close(report[0]);
  return error;
}

RunResult run_with_block(const std::filesystem::path& program, const LaunchRequest& request,
                         ChildSignals& signals) {
  std::string problem;
  std::unique_ptr<BlockFile> block_file = BlockFile::write(request.block, problem);
  if (!block_file) return RunResult{false, 0, problem};

  platform::terminal::SavedTerminal terminal;
  pid_t child = 0;
  int error = spawn(program, request.folder, *block_file, signals, child);
  if (error != 0) return RunResult{false, 0, program.string() + ": " + std::strerror(error)};
  block_file.reset();

  int wait_status = 0;
  if (!signals.wait_for(child, wait_status)) return RunResult{true, 1, ""};
  RunResult result{true, exit_status(wait_status), ""};
  if (result.status != 0) terminal.put_back_modes();
  if (WIFSIGNALED(wait_status)) {
    terminal.reset_screen();
    result.end_signal = WTERMSIG(wait_status);
  }
  return result;
}

}  // namespace

std::string killed_notice(std::string_view name, int signal_number) {
  const char* description = ::strsignal(signal_number);
  return std::string(name) + " was ended by signal " + std::to_string(signal_number) +
         (description != nullptr ? std::string(" (") + description + ")" : std::string());
}

RunResult run_program(const std::filesystem::path& program, const LaunchRequest& request) {
  ChildSignals signals;
  RunResult result = run_with_block(program, request, signals);
  result.stop_signal = signals.take_stop_request();
  return result;
}

}  // namespace launcher
