#pragma once

#include <functional>

#include "common/launch_block.h"
#include "platform/pc.h"
#include "platform/terminal/terminal.h"

namespace common {

// The whole of a program's main: the command tail (none ends the program at once, one that
// is no launch block ends it with a message and status 2, "--version" prints the version
// and ends it), then the program on the terminal.
// A program that draws on the graphics screen says so, and the terminal is asked what it can
// show.
int program_main(int argc, char** argv,
                 const std::function<int(platform::Pc&, const LaunchBlock&)>& run,
                 platform::terminal::Terminal::Graphics graphics =
                     platform::terminal::Terminal::Graphics::unused);

}  // namespace common
