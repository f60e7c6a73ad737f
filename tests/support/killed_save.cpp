#include "tests/support/killed_save.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/file_disk.h"
#include "tests/support/disk_files.h"

namespace test_support {

bool kill_save_between_writes(const std::filesystem::path& folder, const std::string& name,
                              const std::string& bytes, bool unnamed_files) {
  pid_t child = ::fork();
  if (child == 0) {
    platform::FileDisk killed(folder,
                              platform::SaveHooks{[] { ::raise(SIGKILL); }, !unnamed_files});
    save(killed, name, bytes);
    _exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace test_support
