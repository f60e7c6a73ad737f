#pragma once

#include <optional>
#include <string>

#include "platform/pc.h"

namespace platform {

// Line input with echo at the cursor, ended by ENTER. Backspace takes back the last
// character; the line stops short of the screen's edge. After ENTER the cursor stays on the
// row, behind what was typed.
std::string line_input(Pc& pc);

// The same, but Esc ends it too: then none.
std::optional<std::string> line_input_or_escape(Pc& pc);

}  // namespace platform
