#include "platform/stop_request.h"

#include <signal.h>

#include <ctime>
#include <initializer_list>

namespace platform {

bool asks_to_stop(int signal_number) {
  return signal_number == SIGTERM || signal_number == SIGHUP || signal_number == SIGINT;
}

void answer_stop_request() {
  sigset_t pending;
  if (::sigpending(&pending) != 0) return;
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    if (!sigismember(&pending, signal_number)) continue;
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal_number);
    timespec no_wait{};
    // Taken, so that it does not strike again once the front end lets signals through.
    if (::sigtimedwait(&one, nullptr, &no_wait) == signal_number) throw Interrupted{signal_number};
  }
}

}  // namespace platform
