#include "platform/terminal/terminal.h"

#include <stdexcept>

namespace platform::terminal {

struct Terminal::State {};

Terminal::Terminal() {
  throw std::runtime_error("the terminal front end is not built yet");
}
Terminal::~Terminal() = default;
Pc& Terminal::pc() {
  throw std::runtime_error("no terminal");
}

}  // namespace platform::terminal
