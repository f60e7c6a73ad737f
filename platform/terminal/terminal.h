#pragma once

#include <memory>

#include "platform/pc.h"

namespace platform::terminal {

// The PC on the terminal the process runs in, through ncursesw: the text screen presented in
// Unicode (or plain ASCII where the locale is not UTF-8), keys decoded into PC keys, the
// real clock, the files of the working folder, the print queue. Waiting for a key or for the
// clock blocks in the kernel. The terminal is restored when the object goes.
class Terminal {
 public:
  // Only a program that draws on the graphics screen asks the terminal what it can show, and
  // only when it first opens that screen.
  enum class Graphics { unused, used };
  explicit Terminal(Graphics graphics = Graphics::unused);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  Pc& pc();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform::terminal
