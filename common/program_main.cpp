#include "common/program_main.h"

#include <cstdio>
#include <exception>

#include "platform/standard_files.h"
#include "platform/terminal/terminal.h"

namespace common {

int program_main(int argc, char** argv,
                 const std::function<int(platform::Pc&, const LaunchBlock&)>& run,
                 platform::terminal::Terminal::Graphics graphics) {
  platform::reserve_standard_files();
  CommandTail tail = read_command_tail(argc > 1 ? argv[1] : "");
  if (tail.kind == CommandTail::Kind::empty) return 0;
  const char* program = argc > 0 ? argv[0] : "program";
  if (tail.kind == CommandTail::Kind::unreadable) {
    std::fprintf(stderr, "%s: %s\n", program, tail.problem.c_str());
    return 2;
  }
  try {
    platform::terminal::Terminal terminal(graphics);
    return run(terminal.pc(), *tail.block);
  } catch (const platform::terminal::Interrupted& interrupted) {
    return 128 + interrupted.signal_number;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 1;
  }
}

}  // namespace common
