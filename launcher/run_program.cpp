#include "launcher/run_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "launcher/block_file.h"
#include "launcher/child_signals.h"
#include "platform/terminal/saved_terminal.h"

extern char** environ;

namespace launcher {
namespace {

int exit_status(int wait_status) {
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return WEXITSTATUS(wait_status);
}

// Returns the spawn's error number, 0 when the program runs.
int spawn(const std::filesystem::path& program, const std::filesystem::path& folder,
          const std::filesystem::path& block_path, const ChildSignals& signals, pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &signals.child_mask());
  posix_spawnattr_setsigdefault(&attributes, &signals.child_defaults());
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::string program_text = program.string();
  std::string block_text = block_path.string();
  char* arguments[] = {program_text.data(), block_text.data(), nullptr};
  int error =
      ::posix_spawn(&child, program_text.c_str(), &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

RunResult run_with_block(const std::filesystem::path& program, const LaunchRequest& request,
                         const ChildSignals& signals) {
  std::string problem;
  std::unique_ptr<BlockFile> block_file = BlockFile::write(request.block, problem);
  if (!block_file) return RunResult{false, 0, problem};

  platform::terminal::SavedTerminal terminal;
  pid_t child = 0;
  int error = spawn(program, request.folder, block_file->path(), signals, child);
  if (error != 0) return RunResult{false, 0, program.string() + ": " + std::strerror(error)};

  int wait_status = 0;
  while (::waitpid(child, &wait_status, 0) < 0) {
    if (errno != EINTR) return RunResult{true, 1, ""};
  }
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
