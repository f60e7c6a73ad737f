#include <iostream>

#include "launcher/menu_guard.h"
#include "launcher/program_starter.h"
#include "launcher/terminal_console.h"
#include "launcher/volmerik.h"
#include "platform/files/standard_files.h"

int main(int argc, char** argv) {
  // Output for a closed standard output would vanish into /dev/null as if it were written.
  if (platform::reserve_standard_files() & (1 << 1)) std::cout.setstate(std::ios::badbit);
  launcher::InstalledPrograms programs(launcher::InstalledPrograms::launcher_folder());
  auto open_console = [] { return std::make_unique<launcher::TerminalConsole>(); };
  auto keep_terminal = [](const std::function<int()>& menu) {
    return launcher::keep_terminal_for(menu, std::cerr);
  };
  return launcher::volmerik({argv + 1, argv + argc}, programs, open_console, std::cout, std::cerr,
                            keep_terminal);
}
