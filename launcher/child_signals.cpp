#include "launcher/child_signals.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <initializer_list>

namespace launcher {
namespace {

constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE};

bool ignored(int signal_number) {
  struct sigaction current {};
  ::sigaction(signal_number, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

}  // namespace

ChildSignals::ChildSignals() : parent_(::getppid()) {
  sigemptyset(&child_mask_);
  sigemptyset(&child_defaults_);
  for (int signal_number : kSignals) {
    if (!ignored(signal_number)) sigaddset(&child_defaults_, signal_number);
  }

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGINT, &ignore, &previous_interrupt_);
  ::sigaction(SIGQUIT, &ignore, &previous_quit_);
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  sigemptyset(&by_default.sa_mask);
  ::sigaction(SIGCHLD, &by_default, &previous_child_);

  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGTERM);
  sigaddset(&held, SIGHUP);
  sigaddset(&held, SIGCHLD);
  ::sigprocmask(SIG_BLOCK, &held, &previous_mask_);
}

bool ChildSignals::wait_for(pid_t program, int& wait_status) {
  sigset_t awaited;
  sigemptyset(&awaited);
  sigaddset(&awaited, SIGCHLD);
  for (int signal_number : {SIGTERM, SIGHUP}) {
    if (held_here(signal_number)) sigaddset(&awaited, signal_number);
  }
  for (;;) {
    pid_t ended = ::waitpid(program, &wait_status, WNOHANG);
    if (ended == program) return true;
    if (ended < 0 && errno != EINTR) return false;
    int signal_number = ::sigwaitinfo(&awaited, nullptr);
    if (signal_number <= 0 || signal_number == SIGCHLD) continue;
    if (stop_request_ == 0) stop_request_ = signal_number;
    if (::getppid() != parent_) ::kill(program, SIGTERM);
  }
}

int ChildSignals::take_stop_request() {
  sigset_t pending;
  sigpending(&pending);
  int request = stop_request_;
  stop_request_ = 0;
  for (int signal_number : {SIGTERM, SIGHUP}) {
    if (!sigismember(&pending, signal_number) || !held_here(signal_number)) continue;
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal_number);
    timespec no_wait{};
    ::sigtimedwait(&one, nullptr, &no_wait);
    if (request == 0) request = signal_number;
  }
  return request;
}

ChildSignals::~ChildSignals() {
  ::sigaction(SIGINT, &previous_interrupt_, nullptr);
  ::sigaction(SIGQUIT, &previous_quit_, nullptr);
  ::sigaction(SIGCHLD, &previous_child_, nullptr);
  ::sigprocmask(SIG_SETMASK, &previous_mask_, nullptr);
}

}  // namespace launcher
