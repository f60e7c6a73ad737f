/*
 * Blocks a set of signals and reads them from a non-blocking signalfd instead, one for each
 * take(), until the destructor puts the former mask back.
 */
#include "platform/terminal/signal_watch.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform::terminal {

SignalWatch::SignalWatch() {
  sigemptyset(&watched_);
  for (int signal_number : {SIGWINCH, SIGTERM, SIGHUP, SIGINT, SIGCONT}) {
    sigaddset(&watched_, signal_number);
  }
  // Blocking is what makes the descriptor useful: an unblocked signal would take its usual action
  // instead of waiting to be read.
  if (::sigprocmask(SIG_BLOCK, &watched_, &previous_) != 0) {
    throw std::system_error(errno, std::generic_category(), "sigprocmask");
  }
  descriptor_ = ::signalfd(-1, &watched_, SFD_NONBLOCK | SFD_CLOEXEC);
  if (descriptor_ < 0) {
    // Kept first, because restoring the mask may change errno; the destructor does not run after a
    // throw here.
    int error = errno;
    ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
    throw std::system_error(error, std::generic_category(), "signalfd");
  }
}

SignalWatch::~SignalWatch() {
  ::close(descriptor_);
  ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

std::optional<int> SignalWatch::take() {
  signalfd_siginfo info{};
  for (;;) {
    ssize_t got = ::read(descriptor_, &info, sizeof info);
    if (got == static_cast<ssize_t>(sizeof info)) return static_cast<int>(info.ssi_signo);
    if (got < 0 && errno == EINTR) continue;
    // Usually EAGAIN, nothing pending; other read errors end the same way.
    return std::nullopt;
  }
}

}  // namespace platform::terminal
