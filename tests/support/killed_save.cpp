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

bool kill_save_between_writes(const std::filesystem::path& folder, const std::string& name,
                              const std::string& bytes, bool unnamed_files) {
  return killed_saving(folder, name, bytes, platform::SaveHooks{kill_me, !unnamed_files, {}});
}

bool kill_save_before_journalling_new_bytes(const std::filesystem::path& folder,
                                            const std::string& name, const std::string& bytes) {
  return killed_saving(folder, name, bytes, platform::SaveHooks{{}, false, kill_me});
}

}  // namespace test_support
