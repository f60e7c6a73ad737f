#pragma once

#include <signal.h>

namespace launcher {

// The signals while a program runs. The keyboard's SIGINT and SIGQUIT reach the program
// from the terminal itself, so the launcher ignores them and is still there when it ends;
// SIGTERM and SIGHUP are held back until the program has ended and its block is removed,
// and then taken as a request to stop. SIGCHLD takes its default action, so that the program's end
// can be waited for even when the launcher was started with it ignored. Everything is put
// back when the object goes.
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

  // A SIGTERM or SIGHUP that came while the program ran, taken so that it does not strike
  // through whatever handler is left: its number, or 0.
  int take_stop_request();

 private:
  struct sigaction previous_interrupt_ {};
  struct sigaction previous_quit_ {};
  struct sigaction previous_child_ {};
  sigset_t previous_mask_{};
  sigset_t child_mask_{};
  sigset_t child_defaults_{};
};

}  // namespace launcher
