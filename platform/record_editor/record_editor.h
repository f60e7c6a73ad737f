#pragma once

#include <cstdint>
#include <span>

#include "platform/pc.h"
#include "platform/record_editor/edited_line.h"

namespace platform {

// What a program hands the menu program's record editor, all by reference.
struct MenuServiceCall {
  std::span<RecordLine> lines;  // line 0 (kept as it is) and up; at least line_limit + 1 lines
  int line_limit;               // the last line the user may fill is line_limit - 1
  int& lines_in_use;            // lines 1 .. lines_in_use - 1 are the editing lines; in and out
  std::span<std::uint16_t> format_table;    // kind + 256 * width per field, then a zero word
  std::span<std::uint16_t> position_table;  // column + 256 * row per field, then the exit
                                            // request: 1 when the user asked to leave
};

// The record editor: lets the user edit the lines in place under the editing screen that the
// program has drawn, and returns when the user ends the edit or asks to leave.
void menu_service(Pc& pc, MenuServiceCall call);

}  // namespace platform
