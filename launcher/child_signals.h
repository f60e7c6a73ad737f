#pragma once

#include <signal.h>
#include <sys/types.h>

namespace launcher {

// The signals while a program runs. The keyboard's SIGINT and SIGQUIT reach the program
// from the terminal itself, so the launcher ignores them and is still there when it ends;
// SIGTERM and SIGHUP are held back until the program has ended and its block is removed,
// and then taken as a request to stop. SIGCHLD takes its default action, so that the program's end
// can be waited for even when the launcher was started with it ignored, and is held back to be
// waited for with them. Everything is put back when the object goes.
class ChildSignals {
 public:
  ChildSignals();
  ~ChildSignals();
  ChildSignals(const ChildSignals&) = delete;
  ChildSignals& operator=(const ChildSignals&) = delete;

  // What the program starts with: nothing held back, and the default action for each of
  // these signals that the launcher itself was not told to ignore.
  const sigset_t& child_mask() const { return child_mask_; }
  const sigset_t& child_defaults() const { return child_defaults_; }

  // Waits for the program's end: false when there is no such child. A SIGTERM or SIGHUP
  // meanwhile is kept for take_stop_request; one that comes once the launcher's own parent
  // has gone (the death signal of a menu whose keeper was killed) is passed on to the
  // program at once as SIGTERM, since nobody is left to wait for either.
  bool wait_for(pid_t program, int& wait_status);

  // A SIGTERM or SIGHUP that came while the program ran, taken so that it does not strike
  // through whatever handler is left: its number, or 0.
  int take_stop_request();

 private:
  bool held_here(int signal_number) const {
    return sigismember(&previous_mask_, signal_number) != 1;
  }

  pid_t parent_;
  int stop_request_ = 0;
  struct sigaction previous_interrupt_ {};
  struct sigaction previous_quit_ {};
  struct sigaction previous_child_ {};
  sigset_t previous_mask_{};
  sigset_t child_mask_{};
  sigset_t child_defaults_{};
};

}  // namespace launcher
