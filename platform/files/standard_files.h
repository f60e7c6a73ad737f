#pragma once

namespace platform {

// The standard input, output and error. Each one that is closed is opened on /dev/null, so
// that no file the program opens later takes its number and gets what was meant for the
// terminal or for a message. Which were closed: bit 1 << n for descriptor n.
int reserve_standard_files();

}  // namespace platform
