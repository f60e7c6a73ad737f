/*
 * Reads lines and record counts from a data file, with every read passed through the error
 * handler's retry loop. A count is looked for on the first line that holds more than blanks and
 * tabs.
 */
#include "common/data_file_input.h"

#include <algorithm>
#include <optional>

#include "common/data_file_reader.h"
#include "common/number_reading.h"

namespace common {

std::string read_data_line(ErrorHandler& errors, platform::InputChannel& file, int step) {
  std::string line;
  errors.attempt(step, [&] { return file.read_line(line); });
  return line;
}

int read_data_count(ErrorHandler& errors, platform::InputChannel& file, int step) {
  std::string line;
  do {
    line = read_data_line(errors, file, step);
  } while (is_blank_line(line));
  std::optional<double> count = count_item(line);
  // The handler throws for this failure, so the 0 below is never returned in place of a missing
  // count.
  if (!count) errors.handle(platform::failure::kTypeMismatch, step);
  double whole = round_half_even(count.value_or(0));
  // Clamped while still a double, since casting one outside int's range is undefined: 40000 gives
  // 32767.
  return static_cast<int>(std::clamp(whole, -1.0, 32767.0));
}

}  // namespace common
