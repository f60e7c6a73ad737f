#pragma once

#include <signal.h>

#include <optional>

namespace platform::terminal {

// Holds back the signals the front end answers itself (window size, the requests to stop,
// continue after a stop) and hands them out through a descriptor that poll() can wait on.
// A signal that arrives while the program is busy is then noticed at its next wait.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  int descriptor() const { return descriptor_; }
  // The next signal that came, if any; does not wait.
  std::optional<int> take();

 private:
  sigset_t watched_;
  sigset_t previous_;
  int descriptor_ = -1;
};

}  // namespace platform::terminal
