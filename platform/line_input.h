#pragma once

#include <string>

#include "platform/pc.h"

namespace platform {

// Line input with echo at the cursor, ended by ENTER. Backspace takes back the last
// character; the line stops short of the screen's edge. After ENTER the cursor stays on the
// row, behind what was typed.
std::string line_input(Pc& pc);

}  // namespace platform
