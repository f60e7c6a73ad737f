#pragma once

#include <termios.h>

namespace platform::terminal {

// The terminal's modes as they were before a program was started on it, so that they can
// be put back, and the screen reset (the normal screen, plain colours, the cursor shown, the
// keypad as found), when the program ended without doing so itself: killed, or crashed.
class SavedTerminal {
 public:
  // Those of standard input, when it is a terminal; otherwise there is nothing to put back.
  SavedTerminal();

  void put_back_modes() const;
  void reset_screen() const;

 private:
  bool saved_ = false;
  termios modes_{};
};

}  // namespace platform::terminal
