#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/file_disk.h"
#include "platform/pc.h"

namespace jobcheck {

// The PC the job check runs a program's reader on: nobody at its keyboard, a clock that
// jumps over every hold, the files of the job's folder, each line read counted, and a display
// that answers no question about itself. It writes no file unless it is made to.
class UnattendedPc : public platform::Keyboard,
                     public platform::Clock,
                     public platform::Disk,
                     public platform::display::DisplayProbe {
 public:
  // Nothing is written unless writes is given: the disk the programs' writers then save on.
  explicit UnattendedPc(std::filesystem::path folder, platform::Disk* writes = nullptr)
      : files_(std::move(folder)), writes_(writes) {}
  UnattendedPc(const UnattendedPc&) = delete;
  UnattendedPc& operator=(const UnattendedPc&) = delete;

  platform::Pc& pc() { return pc_; }

  // What the disk did or found by itself as it opened the file last: a save that did not
  // finish undone, say. Kept for the check's list rather than held for a user.
  const std::vector<std::string>& disk_notices() const { return disk_notices_; }
  int lines_read() const { return lines_read_; }

  platform::Key wait_key() override;
  double now() override { return now_; }
  double seconds_since_midnight() override { return now_; }
  void sleep_until(double moment) override;

  platform::Failure open_input(const std::string& name,
                               std::unique_ptr<platform::InputChannel>& channel) override;
  platform::Failure open_output(const std::string& name,
                                std::unique_ptr<platform::OutputChannel>& channel) override;
  // Why the last file could not be opened, as the disk told it.
  std::string take_failure_detail() override;

  std::optional<platform::display::CombinationCodes> combination_codes() override {
    return std::nullopt;
  }
  std::optional<int> enhanced_switch_setting() override { return std::nullopt; }
  bool controller_answers(int) override { return false; }
  std::uint8_t read_monochrome_status() override { return 0; }
  int video_mode() override { return 3; }

 private:
  platform::TextScreen screen_;
  platform::FileDisk files_;
  platform::Disk* writes_;
  platform::display::Display display_{*this};
  platform::Pc pc_{screen_, *this, *this, *this, display_};
  double now_ = 0;
  int lines_read_ = 0;  // of the file opened last, counted by its channel
  std::vector<std::string> disk_notices_;
};

}  // namespace jobcheck
