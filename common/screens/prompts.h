#pragma once

#include <string_view>

#include "platform/pc.h"

namespace common {

using platform::Key;
using platform::Pc;

inline constexpr int kStatusRow = 25;

// FastPrint: the text into the screen cells at (row, column); colours and cursor stay.
inline void fast_print(Pc& pc, int row, int column, std::string_view text) {
  pc.screen.fast_print(row, column, text);
}

// Row 25, columns 1 to 75, blank; columns 76 to 80 are left as they are.
void clear_status_line(Pc& pc);

// "Press ANY key to continue ..." at row 25, column 1, then any key.
void press_any_key(Pc& pc);

// A one-key question: yes when the key is Y or y, no for every other key.
bool ask_yes(Pc& pc);

// The prompt at the cursor; what the user types is echoed and ignored until ENTER.
void line_prompt(Pc& pc, std::string_view prompt);
// The same, but Esc ends it too: false then.
bool line_prompt_or_escape(Pc& pc, std::string_view prompt);

}  // namespace common
