#include "platform/files/standard_files.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

int reserve_standard_files() {
  int closed = 0;
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    closed |= 1 << fd;
    // The lowest free number is fd itself, since those below it are open.
    int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
  return closed;
}

}  // namespace platform
