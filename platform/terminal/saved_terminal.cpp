#include "platform/terminal/saved_terminal.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

namespace platform::terminal {

SavedTerminal::SavedTerminal() {
  saved_ = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &modes_) == 0;
}

void SavedTerminal::put_back_modes() const {
  if (saved_) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &modes_);
}

void SavedTerminal::reset_screen() const {
  if (!saved_ || !::isatty(STDOUT_FILENO)) return;
  // A terminal description of its own, so that a screen ncurses may hold is not disturbed.
  TERMINAL* before = cur_term;
  int error = 0;
  if (::setupterm(nullptr, STDOUT_FILENO, &error) == OK) {
    for (const char* capability : {"rmcup", "sgr0", "cnorm", "rmkx"}) {
      char* text = ::tigetstr(capability);
      if (text != nullptr && text != reinterpret_cast<char*>(-1)) ::putp(text);
    }
    std::fflush(stdout);
    ::del_curterm(cur_term);
  }
  ::set_curterm(before);
}

}  // namespace platform::terminal
