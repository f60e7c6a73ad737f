/*
 * Wraps a program's run in the handling that a process needs: it sorts out the first argument,
 * opens the terminal, and turns each outcome into an exit status. The argument is dealt with
 * before the terminal exists, so those messages go to the ordinary output streams.
 */
#include "common/program_main.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/suite_version.h"
#include "platform/files/standard_files.h"
#include "platform/stop_request.h"
#include "platform/terminal/terminal.h"

namespace common {
namespace {

// The launcher hands a program the absolute path of its launch block, so this argument
// can only come from someone asking which version is installed.
constexpr std::string_view kVersionRequest = "--version";

int show_version(const char* program) {
  std::string line = version_line(std::filesystem::path(program).filename().string()) + "\n";
  // Output is buffered, so a failed write may show only at the flush; both are checked.
  if (std::fputs(line.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "%s: cannot write the version: %s\n", program, std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

int program_main(int argc, char** argv,
                 const std::function<int(platform::Pc&, const LaunchBlock&)>& run,
                 platform::terminal::Terminal::Graphics graphics) {
  platform::reserve_standard_files();
  const char* program = argc > 0 ? argv[0] : "program";
  if (argc > 1 && argv[1] == kVersionRequest) return show_version(program);
  CommandTail tail = read_command_tail(argc > 1 ? argv[1] : "");
  if (tail.kind == CommandTail::Kind::empty) return 0;
  if (tail.kind == CommandTail::Kind::unreadable) {
    std::fprintf(stderr, "%s: %s\n", program, tail.problem.c_str());
    return 2;
  }
  try {
    // Made inside the try, so that unwinding has destroyed the terminal before a handler below
    // prints its message.
    platform::terminal::Terminal terminal(graphics);
    return run(terminal.pc(), *tail.block);
  } catch (const platform::Interrupted& interrupted) {
    // The shell's convention for a program ended by a signal: signal 2 gives status 130.
    return 128 + interrupted.signal_number;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 1;
  }
}

}  // namespace common
