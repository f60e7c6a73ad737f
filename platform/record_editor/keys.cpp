/*
 * Finds the command for a key and draws the help screen. The help is built from the key table and
 * from the field rules, so its layout depends on how many entries each has and on their order. The
 * function keys get a row each, with the other ways to press them, and the remaining keys share
 * two columns.
 */
#include "platform/record_editor/keys.h"

#include <array>

#include "platform/record_editor/fields.h"

namespace platform::record_editor {
namespace {

// The function keys must stay together at the front, because draw_help() counts them up to the
// first other key. The 18 others fill rows 10 to 18 in two columns; two more would reach the
// heading in row 19.
constexpr std::array<Binding, 24> kBindings{{
    {keys::function(1), "F1", Command::leave,
     "ExitDOS: leave the program without saving (asks Y/N)"},
    {keys::function(2), "F2", Command::end_edit, "EndEdit: end the edit, keeping the changes"},
    {keys::function(3), "F3", Command::duplicate_line, "DupLine: a copy of this line below it"},
    {keys::function(4), "F4", Command::help, "Help: this screen"},
    {keys::function(5), "F5", Command::add_line, "AddLine: a blank line below this one"},
    {keys::function(6), "F6", Command::delete_line,
     "DelLine: take this line out (the only line is blanked)"},
    {keys::kPageUp, "PgUp", Command::page_up, "10 lines up"},
    {keys::kPageDown, "PgDn", Command::page_down, "10 lines down"},
    {keys::kCtrlHome, "Ctrl+Home", Command::first_line, "first line"},
    {keys::kCtrlEnd, "Ctrl+End", Command::after_last_record, "line after the last record"},
    {keys::kUp, "Up", Command::line_up, "line above"},
    {keys::kDown, "Down", Command::line_down, "line below, new at the end"},
    {keys::kTab, "Tab", Command::next_field, "next field, then next line"},
    {keys::kEnter, "Enter", Command::next_field, "next field, then next line"},
    {keys::kShiftTab, "Shift+Tab", Command::previous_field, "previous field or line"},
    {keys::kLeft, "Left", Command::left, "one character left"},
    {keys::kRight, "Right", Command::right, "one character right"},
    {keys::kHome, "Home", Command::home, "field start, again: line"},
    {keys::kEnd, "End", Command::end, "text end, again: line"},
    {keys::kBackspace, "Backspace", Command::backspace, "delete before the cursor"},
    {keys::kDelete, "Del", Command::delete_character, "delete at the cursor"},
    {keys::kInsert, "Ins", Command::switch_mode, "overwrite or insert typing"},
    {keys::kCtrlZ, "Ctrl+Z", Command::undo, "undo one line change"},
    {keys::kCtrlY, "Ctrl+Y", Command::redo, "redo what was undone"},
}};

bool is_function_key(Key key) {
  return key.is_extended() && key.scan >= scan::kF1 && key.scan <= scan::kF10;
}

// A name in a column of its own width, then its words.
std::string entry(std::string_view name, std::size_t width, std::string_view words) {
  std::string text(name);
  // Only pads: without the test a longer name would be cut to the width.
  if (text.size() < width) text.resize(width, ' ');
  return text.append(words);
}

// Items in two columns, the first half down the left.
template <typename Item, typename Text>
void two_columns(TextScreen& screen, int first_row, std::span<const Item> items, Text text) {
  // Rounded up, so the left column takes the odd item: five items make three rows, with items 0 to
  // 2 on the left and 3 and 4 on the right.
  int rows = static_cast<int>((items.size() + 1) / 2);
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    int row = first_row + i % rows;
    int column = i < rows ? 3 : 42;
    screen.fast_print(row, column, text(items[static_cast<std::size_t>(i)]));
  }
}

}  // namespace

std::span<const Binding> bindings() {
  return kBindings;
}

std::optional<Command> command_for(Key key) {
  for (const Binding& binding : kBindings) {
    if (binding.key == key) return binding.command;
  }
  // None leaves it to the caller to type the key or refuse it.
  return std::nullopt;
}

std::string key_name(const Binding& binding) {
  std::string name(binding.name);
  if (!is_function_key(binding.key)) return name;
  // The remainder gives the tenth key the digit 0: F1 becomes 1, and F10 becomes (9 + 1) % 10 = 0.
  char digit = static_cast<char>('0' + (binding.key.scan - scan::kF1 + 1) % 10);
  return name + " (Esc " + digit + ", Alt+" + digit + ")";
}

void draw_help(TextScreen& screen) {
  // Colour, cells and cursor are changed here and not put back; the caller takes a snapshot first
  // and restores it after.
  screen.set_colour(7, 0);
  screen.clear();
  screen.set_cursor_visible(false);
  screen.fast_print(1, 30, "RECORD EDITOR  -  KEYS");
  std::span<const Binding> all = bindings();
  std::size_t function_keys = 0;
  while (function_keys < all.size() && is_function_key(all[function_keys].key)) ++function_keys;
  for (std::size_t i = 0; i < function_keys; ++i) {
    // "F1 (Esc 1, Alt+1)" has 17 characters, so a width of 20 keeps a gap before the words.
    screen.fast_print(3 + static_cast<int>(i), 3, entry(key_name(all[i]), 20, all[i].help));
  }
  // The words may have up to 28 characters: 11 + 28 cells from column 3 end in column 41, just
  // before the right half.
  two_columns(screen, 10, all.subspan(function_keys),
              [](const Binding& binding) { return entry(key_name(binding), 11, binding.help); });
  screen.fast_print(19, 1, "Typing (a blank fits every field):");
  // Five kinds take rows 20 to 22. A seventh would need a fourth row and run into the text in row
  // 23.
  two_columns(screen, 20, kind_rules(),
              [](const KindRule& rule) { return entry(rule.name, 15, rule.allowed); });
  screen.fast_print(23, 3, "Typing into a field just moved to replaces what it held; Left, Right,");
  screen.fast_print(24, 3, "Home or End first to change a part of it. A full field beeps.");
  screen.fast_print(25, 1, "Press any key to go back to the editing window");
}

}  // namespace platform::record_editor
