/*
 * A console on the real terminal, which it holds as long as it lives.
 */
#pragma once

#include "launcher/console.h"
#include "platform/terminal/terminal.h"

namespace launcher {

class TerminalConsole : public Console {
 public:
  platform::Pc& pc() override { return terminal_.pc(); }

 private:
  platform::terminal::Terminal terminal_;
};

}  // namespace launcher
