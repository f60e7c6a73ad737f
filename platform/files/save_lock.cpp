#include "platform/files/save_lock.h"

#include <sys/file.h>
#include <time.h>

#include <cerrno>

namespace platform {
namespace {

constexpr int kTries = 150;
constexpr long kPauseNanoseconds = 20'000'000;  // 3 seconds in all

}  // namespace

int lock_for_saving(int fd) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    timespec pause{0, kPauseNanoseconds};
    ::nanosleep(&pause, nullptr);
  }
  return EWOULDBLOCK;
}

}  // namespace platform
