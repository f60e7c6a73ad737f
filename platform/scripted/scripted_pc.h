#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/devices.h"
#include "platform/files/file_disk.h"
#include "platform/pc.h"
#include "platform/printer.h"
#include "platform/scripted/fault_disk.h"
#include "platform/scripted/scripted_probe.h"

namespace platform::scripted {

// The program asked for a key after the last one of the script.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("the program waited for a key after the end of the script") {}
};

// A printer that keeps every job it is given.
class PrinterTray : public Printer {
 public:
  Failure ready() override { return connected ? failure::kNone : failure::kDeviceUnavailable; }
  Failure print(std::string_view job) override;
  bool connected = true;
  std::vector<std::string> jobs;
};

// What the screen showed whenever the program waited: for a key, or for the clock; or looked
// at the keyboard while it worked.
struct Wait {
  enum class Kind { key, clock, poll } kind;
  TextScreen::Snapshot screen;
  double seconds = 0;     // how long a clock wait lasted
  bool graphics = false;  // the graphics screen was showing, not the text screen
};

// A PC for tests: keys come from a script, the clock jumps instead of sleeping, files live
// in a folder of the test's own, and any disk operation can be told to fail.
class ScriptedPc : public Keyboard, public Clock {
 public:
  // Prints into its own tray unless given another printer (the real print queue, say).
  explicit ScriptedPc(std::filesystem::path folder, Printer* printer = nullptr,
                      SaveHooks hooks = {});
  ScriptedPc(const ScriptedPc&) = delete;
  ScriptedPc& operator=(const ScriptedPc&) = delete;

  Pc& pc() { return pc_; }
  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }
  FaultDisk& disk() { return faults_; }
  PrinterTray& printer() { return printer_; }
  ScriptedProbe& probe() { return probe_; }
  display::Display& display() { return display_; }
  const display::GraphicsScreen& graphics() const { return display_.graphics(); }
  const std::filesystem::path& folder() const { return folder_; }

  // The script: keys in the order the program is to get them; an action runs when the
  // program next waits for a key, before the following key reaches it.
  ScriptedPc& type(std::string_view characters);
  ScriptedPc& press(Key key);
  ScriptedPc& then(std::function<void()> action);
  // A key the program finds when it looks at the keyboard while it works, once it has looked
  // `looks_before` times more; until it is next in the script, every look finds none. A
  // program that waits for a key gets it at once.
  ScriptedPc& press_while_busy(Key key, int looks_before = 0);
  bool script_done() const { return script_.empty(); }

  // Every look at the keyboard stands for a stretch of the work: the clock moves on by this.
  void set_poll_seconds(double seconds) { poll_seconds_ = seconds; }

  const std::vector<Wait>& waits() const { return waits_; }
  // The clock waits of 5 seconds or more, in order: the held messages.
  std::vector<TextScreen::Snapshot> holds() const;

  // The clock: seconds since midnight at the moment the test starts.
  void set_time_of_day(double seconds) { time_of_day_at_start_ = seconds; }

  Key wait_key() override;
  std::optional<Key> poll_key() override;
  double now() override { return now_; }
  double seconds_since_midnight() override;
  void sleep_until(double moment) override;

  // The file's bytes, or "" for no file.
  std::string file(const std::string& name) const;
  void write_file(const std::string& name, std::string_view bytes) const;
  bool has_file(const std::string& name) const;

 private:
  struct BusyKey {
    Key key;
    int looks_before;
  };
  using Step = std::variant<Key, BusyKey, std::function<void()>>;

  std::filesystem::path folder_;
  TextScreen screen_;
  FileDisk files_;
  PrinterTray printer_;
  Devices devices_;
  FaultDisk faults_;
  ScriptedProbe probe_;
  display::Display display_{probe_};
  Pc pc_;
  std::deque<Step> script_;
  std::vector<Wait> waits_;
  double now_ = 1000.0;
  double poll_seconds_ = 0.1;
  double time_of_day_at_start_ = 12 * 3600.0;
};

}  // namespace platform::scripted

namespace platform::scripted {

// One row of a screen seen earlier, as its 80 bytes.
std::string row_of(const TextScreen::Snapshot& screen, int row);

}  // namespace platform::scripted
