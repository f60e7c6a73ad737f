#pragma once

#include "launcher/console.h"
#include "platform/terminal/terminal.h"

namespace launcher {

// The menu draws the pictures of an analysis' results, so its terminal is asked what it
// shows when the first of them opens.
class TerminalConsole : public Console {
 public:
  platform::Pc& pc() override { return terminal_.pc(); }

 private:
  platform::terminal::Terminal terminal_{platform::terminal::Terminal::Graphics::used};
};

}  // namespace launcher
