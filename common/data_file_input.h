#pragma once

#include <string>

#include "common/error_handler.h"
#include "platform/disk.h"

namespace common {

// The next line of a data file, the reading under the error handler.
std::string read_data_line(ErrorHandler& errors, platform::InputChannel& file, int step);

// A count: the first number of the next line that is not blank, rounded to a whole number. A
// file that has none where its count belongs is damaged (failure 13), since reading on would
// make a smaller job of it without a word.
int read_data_count(ErrorHandler& errors, platform::InputChannel& file, int step);

}  // namespace common
