#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "platform/disk.h"

namespace launcher {

// A disk whose every file is a stream: a report written for the disk comes out as text
// lines, each line end a line feed and its trailing blanks dropped. It reads nothing.
class StreamDisk : public platform::Disk {
 public:
  explicit StreamDisk(std::ostream& stream) : stream_(stream) {}

  platform::Failure open_input(const std::string& name,
                               std::unique_ptr<platform::InputChannel>& channel) override;
  platform::Failure open_output(const std::string& name,
                                std::unique_ptr<platform::OutputChannel>& channel) override;

 private:
  std::ostream& stream_;
};

}  // namespace launcher
