// A program's start as a user sees it, for timing with a tool such as hyperfine: the program
// runs under a pseudo-terminal; once a text shows on its screen, the keys given are typed,
// and the run ends when the program does.
// usage: program_start_benchmark TEXT KEYS PROGRAM [ARGUMENT...]
#include <iostream>
#include <string>
#include <vector>

#include "tests/terminal/pty_terminal.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: program_start_benchmark TEXT KEYS PROGRAM [ARGUMENT...]\n";
    return 2;
  }
  std::string text = argv[1];
  std::vector<std::string> arguments(argv + 3, argv + argc);
  terminal_test::PtyTerminal terminal(terminal_test::Launch{arguments, {}, {}, {}});
  bool shown = terminal.wait_for([&] {
    for (int row = 1; row <= terminal.size().rows; ++row) {
      if (terminal.contains(row, text)) return true;
    }
    return false;
  });
  if (!shown) {
    std::cerr << "program_start_benchmark: \"" << text << "\" never showed\n"
              << terminal.screen_text();
    return 1;
  }
  terminal.send(argv[2]);
  auto exit = terminal.wait_exit();
  return exit && exit->code ? *exit->code : 1;
}
