#pragma once

#include <ostream>
#include <string_view>

namespace launcher {

// A command's list on standard output, named as its messages name it ("the job check's
// list"). False, with why on errors, when output is not open before the list.
bool list_output_open(std::ostream& output, std::ostream& errors, std::string_view list);

// Output flushed after the list; false, with why on errors, when it was not written whole.
// errno is 0 before the list is written, so that the system's reason can be told.
bool list_written(std::ostream& output, std::ostream& errors, std::string_view list);

}  // namespace launcher
