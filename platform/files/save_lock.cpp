#include "platform/files/save_lock.h"

#include <sys/file.h>
#include <time.h>

#include <cerrno>

namespace platform {
namespace {

constexpr int kTries = 150;
constexpr long kPauseNanoseconds = 20'000'000;  // 3 seconds in all

int lock(int fd, int how) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (::flock(fd, how | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    timespec pause{0, kPauseNanoseconds};
    ::nanosleep(&pause, nullptr);
  }
  return EWOULDBLOCK;
}

}  // namespace

int lock_for_saving(int fd) {
  return lock(fd, LOCK_EX);
}

int lock_for_reading(int fd) {
  int error = lock(fd, LOCK_SH);
  return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL ? 0 : error;
}

bool held_for_saving(int fd) {
  if (::flock(fd, LOCK_SH | LOCK_NB) != 0) return errno == EWOULDBLOCK;
  ::flock(fd, LOCK_UN);
  return false;
}

}  // namespace platform
