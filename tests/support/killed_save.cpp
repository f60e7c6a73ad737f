#include "tests/support/killed_save.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/file_disk.h"
#include "tests/support/disk_files.h"

namespace test_support {
namespace {

void kill_me() {
  ::raise(SIGKILL);
}

bool killed_saving(const std::filesystem::path& folder, const std::string& name,
                   const std::string& bytes, const platform::SaveHooks& hooks) {
  pid_t child = ::fork();
  if (child == 0) {
    platform::FileDisk killed(folder, hooks);
    save(killed, name, bytes);
    _exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

platform::SaveHooks saving_by_name(bool by_name) {
  platform::SaveHooks hooks;
  hooks.no_unnamed_files = by_name;
  return hooks;
}

bool kill_save_between_writes(const std::filesystem::path& folder, const std::string& name,
                              const std::string& bytes, bool unnamed_files) {
  platform::SaveHooks hooks;
  hooks.between_writes = kill_me;
  hooks.no_unnamed_files = !unnamed_files;
  return killed_saving(folder, name, bytes, hooks);
}

bool kill_save_before_journal(const std::filesystem::path& folder, const std::string& name,
                              const std::string& bytes) {
  platform::SaveHooks hooks;
  hooks.before_journal = kill_me;
  return killed_saving(folder, name, bytes, hooks);
}

bool kill_save_before_moving_in(const std::filesystem::path& folder, const std::string& name,
                                const std::string& bytes) {
  platform::SaveHooks hooks;
  hooks.before_moving_in = kill_me;
  return killed_saving(folder, name, bytes, hooks);
}

}  // namespace test_support
