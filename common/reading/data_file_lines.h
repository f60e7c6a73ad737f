#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/error_handler.h"
#include "common/program_frame.h"
#include "common/screens/messages.h"
#include "platform/disk.h"

namespace common {

// A data file read through it counts its lines, so that a reader can tell on which line a
// record stands.
class CountedInput : public platform::InputChannel {
 public:
  explicit CountedInput(platform::InputChannel& file) : file_(file) {}
  // Owns the file, and keeps the count in tally as well, for one who asks after the channel
  // has gone.
  CountedInput(std::unique_ptr<platform::InputChannel> file, int& tally)
      : owned_(std::move(file)), file_(*owned_), tally_(&tally) {}

  platform::Failure next_line(std::string_view& line) override;
  bool at_end() override { return file_.at_end(); }
  // The lines read so far: the number of the last one, counted from 1.
  int lines_read() const { return lines_read_; }

 private:
  std::unique_ptr<platform::InputChannel> owned_;
  platform::InputChannel& file_;
  int* tally_ = nullptr;
  int lines_read_ = 0;
};

// The program's data file opened for reading, under the error handler. What the disk did or
// found as it opened it (a file put back as it was before a save that did not finish, a
// journal of its name that is not used) is said, a held notice each on the status line.
std::unique_ptr<platform::InputChannel> open_data_file(ProgramFrame& frame, int step);

// The next line of a data file, the reading under the error handler: a view that holds until
// the next line is read.
std::string_view read_data_line(ErrorHandler& errors, platform::InputChannel& file, int step);

// A data file that the program cannot read as its own, refused: the notice held on the status
// line, then the end of the program before it keeps anything of the file (FileRefused with
// the file line at fault, 0 for none), so that "9" cannot file what a misread left.
[[noreturn]] void refuse_data_file(MessageRoutine& messages, std::string_view notice, int line);
// A count from the number item that holds it: the whole number nearest, kept within -1 to
// 32767. An item that holds no number is a damaged file (failure 13), since reading on would
// make a smaller job of it without a word.
int count_item(ErrorHandler& errors, std::string_view item, int step);

}  // namespace common
