#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/screen.h"

namespace platform::record_editor {

enum class Command {
  leave,
  end_edit,
  duplicate_line,
  help,
  add_line,
  delete_line,
  page_up,
  page_down,
  first_line,
  after_last_record,
  line_up,
  line_down,
  next_field,
  previous_field,
  left,
  right,
  home,
  end,
  backspace,
  delete_character,
  switch_mode,
  undo,
  redo,
};

// One key of the editor: the table of these both dispatches the keys and makes the help
// screen, so the two cannot disagree.
struct Binding {
  Key key;
  std::string_view name;
  Command command;
  std::string_view help;
};

std::span<const Binding> bindings();
std::optional<Command> command_for(Key key);

// The key as the help screen names it; a function key with the Esc and Alt forms that the
// terminal also takes for it.
std::string key_name(const Binding& binding);

// How far PgUp and PgDn move: one line less than the window, so one line stays in sight.
inline constexpr int kPageLines = 10;

// The help screen: every binding, and what each field kind takes.
void draw_help(TextScreen& screen);

}  // namespace platform::record_editor
