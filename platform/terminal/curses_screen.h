#pragma once

#include <signal.h>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/screen.h"
#include "platform/terminal/glyphs.h"
#include "platform/terminal/key_decoder.h"

struct screen;  // ncurses' SCREEN

namespace platform::terminal {

// The terminal under ncursesw: raw keys in keypad mode, the PC's screen drawn centred in it.
// ncurses compares what it is given with what the terminal shows and sends only the
// difference, so a moved cursor costs a few bytes.
class CursesScreen {
 public:
  CursesScreen();
  ~CursesScreen();
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  int input_descriptor() const;
  bool fits() const;

  // The text screen when it changed (or a notice while the terminal is too small), the
  // cursor, and the bell when the program rang it.
  void present(const TextScreen& screen);

  // After a change of size, or a return from a stop: take the terminal's size and modes
  // again and draw everything anew.
  void refit(bool came_back);

  // After another picture stood in the terminal: draw the text screen anew, on a blank one.
  void redraw_all() {
    take_size();
    cursor_shape_ = -1;
  }
  // Counts the times the terminal was blanked and must be drawn anew.
  std::uint64_t refits() const { return refits_; }

  // Hands over whatever ncurses has read; does not wait beyond ncurses' escape delay.
  void read_input(KeyDecoder& decoder);

 private:
  void draw_cells(const TextScreen& screen);
  void put_cells(const TextScreen::Cells& cells);
  void draw_notice();
  void show_cursor(const TextScreen& screen);
  void take_size();
  void give_back_signals();

  // ncurses answers some signals itself once started; the process gets its own answers back
  // when the terminal is given back.
  static constexpr std::array<int, 4> kSignalsTaken = {SIGINT, SIGTERM, SIGTSTP, SIGWINCH};
  std::array<struct sigaction, kSignalsTaken.size()> handlers_before_{};
  ::screen* session_ = nullptr;
  Glyphs glyphs_ = Glyphs::ascii;
  int top_ = 0;
  int left_ = 0;
  std::optional<std::uint64_t> shown_version_;  // none: the terminal needs a whole new picture
  TextScreen::Cells shown_cells_{};             // what the terminal shows, when there is a version
  bool notice_shown_ = false;
  int beeps_rung_ = 0;
  int cursor_shape_ = -1;
  std::uint64_t refits_ = 0;
};

}  // namespace platform::terminal
