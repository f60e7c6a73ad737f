#include "common/reading/data_file_lines.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/control.h"
#include "common/text/number_reading.h"

namespace common {

platform::Failure CountedInput::next_line(std::string_view& line) {
  platform::Failure failed = file_.next_line(line);
  if (failed) return failed;
  ++lines_read_;
  if (tally_) *tally_ = lines_read_;
  return failed;
}

std::unique_ptr<platform::InputChannel> open_data_file(ProgramFrame& frame, int step) {
  std::unique_ptr<platform::InputChannel> file;
  platform::Disk& disk = frame.pc().disk;
  frame.errors().attempt(step, [&] { return disk.open_input(frame.data_file_name(), file); });
  for (const std::string& notice : disk.take_notices()) frame.messages().held_notice(notice);
  return file;
}

std::string_view read_data_line(ErrorHandler& errors, platform::InputChannel& file, int step) {
  std::string_view line;
  errors.attempt(step, [&] { return file.next_line(line); });
  return line;
}

void refuse_data_file(MessageRoutine& messages, std::string_view notice, int line) {
  messages.held_notice(notice);
  throw FileRefused{{}, line};
}

int count_item(ErrorHandler& errors, std::string_view item, int step) {
  std::optional<double> count = number_in(item);
  if (!count) errors.handle(platform::failure::kTypeMismatch, step);
  return static_cast<int>(std::clamp(round_half_even(count.value_or(0)), -1.0, 32767.0));
}

}  // namespace common
