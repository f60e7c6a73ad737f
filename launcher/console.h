#pragma once

#include <functional>
#include <memory>

#include "platform/pc.h"

namespace launcher {

// The screen and keys the menu borrows for one showing. Giving it back hands the terminal
// over whole, so a program started next has it to itself.
class Console {
 public:
  virtual ~Console() = default;
  virtual platform::Pc& pc() = 0;
};

using OpenConsole = std::function<std::unique_ptr<Console>()>;

}  // namespace launcher
