#pragma once

namespace platform::terminal {

// Asks the terminal once, before the screen starts, for its primary device attributes, and
// says whether they list sixel graphics. A terminal that does not answer within the time
// given is taken to have none.
bool terminal_shows_sixel(int milliseconds);

}  // namespace platform::terminal
