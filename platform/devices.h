#pragma once

#include "platform/disk.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace platform {

// Puts the two devices in front of the files: "LPT1:" the printer and "scrn:" the screen,
// named in either case.
class Devices : public Disk {
 public:
  Devices(Disk& files, Printer& printer, TextScreen& screen)
      : files_(files), printer_(printer), screen_(screen) {}
  Failure open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) override;
  Failure open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) override;
  std::string take_failure_detail() override;
  std::vector<std::string> take_notices() override { return files_.take_notices(); }

  static bool is_printer(std::string_view name);
  static bool is_screen(std::string_view name);

 private:
  Disk& files_;
  Printer& printer_;
  TextScreen& screen_;
};

}  // namespace platform
