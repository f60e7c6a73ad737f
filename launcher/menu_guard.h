#pragma once

#include <functional>
#include <ostream>

namespace launcher {

// How the suite menu is run: in the launcher itself, or kept (keep_terminal_for).
using RunMenu = std::function<int(const std::function<int()>& menu)>;

// Runs the menu in a child of the launcher, which does nothing but wait for it, so that a
// menu killed on its own screen (SIGKILL, a crash), which cannot give the terminal back
// itself, still leaves it as it was found: the modes put back and the screen reset, and on
// errors how the menu ended. A SIGTERM, SIGHUP or SIGINT for the launcher is passed on to
// the menu, which ends as asked; should the launcher itself be killed, the menu is sent
// SIGTERM. Returns the menu's status, or 128 + the signal that ended it.
int keep_terminal_for(const std::function<int()>& menu, std::ostream& errors);

}  // namespace launcher
