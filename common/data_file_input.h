#pragma once

#include <string>

#include "common/error_handler.h"
#include "platform/disk.h"

namespace common {

// A data file read through it counts its lines, so that a reader can tell on which line a
// record stands.
class CountedInput : public platform::InputChannel {
 public:
  explicit CountedInput(platform::InputChannel& file) : file_(file) {}
  platform::Failure read_line(std::string& line) override;
  bool at_end() override { return file_.at_end(); }
  // The lines read so far: the number of the last one, counted from 1.
  int lines_read() const { return lines_read_; }

 private:
  platform::InputChannel& file_;
  int lines_read_ = 0;
};

// The next line of a data file, the reading under the error handler.
std::string read_data_line(ErrorHandler& errors, platform::InputChannel& file, int step);

// A count: the first number of the next line that is not blank, rounded to a whole number. A
// file that has none where its count belongs is damaged (failure 13), since reading on would
// make a smaller job of it without a word.
int read_data_count(ErrorHandler& errors, platform::InputChannel& file, int step);

}  // namespace common
