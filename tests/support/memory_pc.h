#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/pc.h"
#include "platform/scripted/scripted_probe.h"

namespace test_support {

// Files that live in memory. A file is cut into lines by the same reader as a file on the
// disk, so its lines follow the same rules; a write becomes the file when its channel is
// closed.
class MemoryDisk : public platform::Disk {
 public:
  void put(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }
  // The file's bytes, or "" when there is none.
  std::string file(const std::string& name) const;

  platform::Failure open_input(const std::string& name,
                               std::unique_ptr<platform::InputChannel>& channel) override;
  platform::Failure open_output(const std::string& name,
                                std::unique_ptr<platform::OutputChannel>& channel) override;

 private:
  std::map<std::string, std::string> files_;
};

// A program asked for more keys than any reading step may: it would hang for a user.
struct KeysRunOut {};

// A PC in memory for the fuzz targets and the benchmarks: every key is ENTER (which answers a
// failure report and its prompt), the clock jumps, the files are in memory.
class MemoryPc : public platform::Keyboard, public platform::Clock {
 public:
  MemoryPc() = default;
  MemoryPc(const MemoryPc&) = delete;
  MemoryPc& operator=(const MemoryPc&) = delete;

  platform::Pc& pc() { return pc_; }
  MemoryDisk& disk() { return disk_; }

  platform::Key wait_key() override;
  double now() override { return now_; }
  double seconds_since_midnight() override { return 12 * 3600.0 + now_; }
  void sleep_until(double moment) override { now_ = std::max(now_, moment); }

 private:
  static constexpr int kMostKeys = 64;
  platform::TextScreen screen_;
  MemoryDisk disk_;
  platform::scripted::ScriptedProbe probe_;
  platform::display::Display display_{probe_};
  platform::Pc pc_{screen_, *this, *this, disk_, display_};
  double now_ = 0;
  int keys_taken_ = 0;
};

}  // namespace test_support
