/*
 * Both public functions share one key loop that collects the text and echoes it; the flag decides
 * whether Esc may end it with none.
 */
#include "platform/line_input.h"

namespace platform {

namespace {

std::optional<std::string> read_line(Pc& pc, bool escape_ends) {
  TextScreen& screen = pc.screen;
  bool was_visible = screen.cursor_visible();
  screen.set_cursor_visible(true);
  std::string typed;
  while (true) {
    Key key = pc.keyboard.wait_key();
    if (key == keys::kEnter) break;
    if (escape_ends && key == keys::kEscape) {
      screen.set_cursor_visible(was_visible);
      return std::nullopt;
    }
    if (key == keys::kBackspace) {
      if (typed.empty()) continue;
      typed.pop_back();
      int row = screen.cursor_row();
      int column = screen.cursor_column() - 1;
      screen.locate(row, column);
      screen.print(" ");
      screen.locate(row, column);
      continue;
    }
    bool printable = !key.is_extended() && key.code >= 32 && key.code != 127;
    // Refusing a key at the last column keeps the cursor on its row, which Backspace relies on
    // when it steps one column left.
    if (!printable || screen.cursor_column() >= TextScreen::kColumns) {
      screen.beep();
      continue;
    }
    typed.push_back(static_cast<char>(key.code));
    screen.print(std::string(1, static_cast<char>(key.code)));
  }
  screen.set_cursor_visible(was_visible);
  return typed;
}

}  // namespace

std::string line_input(Pc& pc) {
  // Without the flag read_line() has no path that returns none, so there is a string to take.
  return *read_line(pc, false);
}

std::optional<std::string> line_input_or_escape(Pc& pc) {
  return read_line(pc, true);
}

}  // namespace platform
