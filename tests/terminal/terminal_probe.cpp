// A small program on the terminal front end for the end-to-end tests: it shows glyphs and a
// reverse field, then the code and scan code of every key until F2. Keys are read as the
// record editor reads them, Esc and a digit a function key, until "p".
//   p      keys are read as everywhere else: an Esc counts at once
//   m      arrows only move the cursor on row 22 (nothing else is drawn)
//   h      holds the screen for a second ("holding" / "held" on row 9)
//   g      rings the bell
//   r      gives the terminal back and takes it anew
//   q      gives the terminal back, then raises SIGTERM
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>

#include "platform/stop_request.h"
#include "platform/terminal/terminal.h"

namespace {

using platform::Key;
using platform::TextScreen;

enum class Ending { f2, again, raise };

void draw(TextScreen& screen) {
  screen.fast_print(1, 1, "terminal probe");
  screen.fast_print(3, 1, "\xC9\xCD\xBB \xC4 \xDF \xDC \x18\x19\x1A\x1B \xF8 \xAC");
  screen.set_colour(0, 7);
  screen.locate(5, 11);
  screen.print("          ");
  screen.set_colour(7, 0);
  screen.fast_print(5, 12, "REVERSE");
  // The whole character set, 32 bytes a row, on rows 11 to 18.
  for (int byte = 0; byte < 256; ++byte) {
    std::string one(1, static_cast<char>(byte));
    screen.fast_print(11 + byte / 32, 1 + byte % 32, one);
  }
  screen.fast_print(25, 80, "\xDB");
}

void show_key(TextScreen& screen, int count, Key key) {
  char line[64];
  std::snprintf(line, sizeof line, "key %3d: code %3d scan %3d", count, key.code, key.scan);
  screen.fast_print(7, 1, line);
}

void hold(platform::Pc& pc) {
  pc.screen.fast_print(9, 1, "holding");
  pc.clock.sleep_until(pc.clock.now() + 1.0);
  pc.screen.fast_print(9, 1, "held   ");
}

void move_cursor(TextScreen& screen, Key key) {
  int column = screen.cursor_column();
  if (key == platform::keys::kRight) ++column;
  if (key == platform::keys::kLeft) --column;
  screen.locate(22, column);
}

Ending run(platform::Pc& pc) {
  TextScreen& screen = pc.screen;
  draw(screen);
  screen.fast_print(7, 1, "key   0: none");
  screen.locate(22, 40);
  screen.set_cursor_visible(true);
  bool moving = false;
  bool plain = false;
  std::string typed;
  for (int count = 1;; ++count) {
    Key key = plain ? pc.keyboard.wait_key() : pc.keyboard.wait_key_with_escape_digits();
    if (key == platform::keys::function(2)) return Ending::f2;
    if (key.code == 'r') return Ending::again;
    if (key.code == 'q') return Ending::raise;
    if (moving && key.is_extended()) {
      move_cursor(screen, key);
      continue;
    }
    show_key(screen, count, key);
    if (key.code >= 32) {
      typed += static_cast<char>(key.code);
      screen.fast_print(8, 1, "typed: " + typed);
    }
    if (key.code == 'm') moving = true;
    if (key.code == 'p') plain = true;
    if (key.code == 'h') hold(pc);
    if (key.code == 'g') screen.beep();
  }
}

}  // namespace

int main() {
  for (;;) {
    Ending ending;
    try {
      platform::terminal::Terminal terminal;
      ending = run(terminal.pc());
    } catch (const platform::Interrupted& interrupted) {
      return 128 + interrupted.signal_number;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "terminal_probe: %s\n", error.what());
      return 1;
    }
    if (ending == Ending::f2) return 0;
    // Once the terminal is given back, the signal must act as it would have without it.
    if (ending == Ending::raise) {
      ::raise(SIGTERM);
      return 1;
    }
  }
}
