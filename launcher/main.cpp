#include <iostream>

#include "launcher/program_starter.h"
#include "launcher/terminal_console.h"
#include "launcher/volmerik.h"

int main(int argc, char** argv) {
  launcher::InstalledPrograms programs(launcher::InstalledPrograms::launcher_folder());
  auto open_console = [] { return std::make_unique<launcher::TerminalConsole>(); };
  return launcher::volmerik({argv + 1, argv + argc}, programs, open_console, std::cout, std::cerr);
}
