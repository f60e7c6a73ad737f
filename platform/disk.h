#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace platform {

// A sequential text file opened for reading. Lines come without their line end; a carriage
// return before the line feed is dropped, so files with LF-only line ends read alike.
class InputChannel {
 public:
  virtual ~InputChannel() = default;
  // The next line, as a view into the channel's own buffer: it holds until the next line is
  // read. Input past the end of the file fails with code 62.
  virtual Failure next_line(std::string_view& line) = 0;
  virtual bool at_end() = 0;

  // The next line, copied.
  Failure read_line(std::string& line) {
    std::string_view view;
    Failure failed = next_line(view);
    line.assign(view);
    return failed;
  }
};

// A text channel opened for writing. What is written becomes the file only when close()
// succeeds; a channel destroyed without it leaves any earlier file as it was.
class OutputChannel {
 public:
  virtual ~OutputChannel() = default;
  // A write that fails has written nothing, so it may be tried again.
  virtual Failure write(std::string_view bytes) = 0;
  virtual Failure close() = 0;
};

// Files and devices by name: "LPT1:" is the printer, "scrn:" the screen, anything else a
// path. Opening for writing replaces the file, safely.
class Disk {
 public:
  virtual ~Disk() = default;
  virtual Failure open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) = 0;
  virtual Failure open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) = 0;
  // What a device said about the failure just reported, in one line, or nothing.
  virtual std::string take_failure_detail() { return {}; }
  // What the disk did or found by itself in the last opening that the user is to be told, a
  // line each: a file put back as it was before a save that a kill cut short, say, or a file
  // of a journal's name that is not used.
  virtual std::vector<std::string> take_notices() { return {}; }

  // A whole file written in one go: opened, written and closed, the first failure returned.
  Failure write_whole(const std::string& name, std::string_view bytes) {
    std::unique_ptr<OutputChannel> channel;
    Failure failed = open_output(name, channel);
    if (!failed) failed = channel->write(bytes);
    if (!failed) failed = channel->close();
    return failed;
  }
};

}  // namespace platform
