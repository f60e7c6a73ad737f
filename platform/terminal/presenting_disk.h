#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/disk.h"

namespace platform::terminal {

// The terminal shows the screen only while the program waits. A file or the printer can take
// long, so the screen (a "Wait - ..." notice, say) is shown before each of them is opened.
class PresentingDisk : public Disk {
 public:
  PresentingDisk(Disk& disk, std::function<void()> present)
      : disk_(disk), present_(std::move(present)) {}

  Failure open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) override {
    present_();
    return disk_.open_input(name, channel);
  }
  Failure open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) override {
    present_();
    return disk_.open_output(name, channel);
  }
  std::string take_failure_detail() override { return disk_.take_failure_detail(); }
  std::vector<std::string> take_notices() override { return disk_.take_notices(); }

 private:
  Disk& disk_;
  std::function<void()> present_;
};

}  // namespace platform::terminal
