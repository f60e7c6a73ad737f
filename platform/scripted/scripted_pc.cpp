#include "platform/scripted/scripted_pc.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace platform::scripted {

Failure PrinterTray::print(std::string_view job) {
  jobs.emplace_back(job);
  return failure::kNone;
}

ScriptedPc::ScriptedPc(std::filesystem::path folder, Printer* printer, SaveHooks hooks)
    : folder_(std::move(folder)),
      files_(folder_, std::move(hooks)),
      devices_(files_, printer != nullptr ? *printer : printer_, screen_),
      faults_(devices_),
      pc_{screen_, *this, *this, faults_, display_} {}

ScriptedPc& ScriptedPc::type(std::string_view characters) {
  for (char c : characters) script_.emplace_back(Key::character(static_cast<std::uint8_t>(c)));
  return *this;
}

ScriptedPc& ScriptedPc::press(Key key) {
  script_.emplace_back(key);
  return *this;
}

ScriptedPc& ScriptedPc::then(std::function<void()> action) {
  script_.emplace_back(std::move(action));
  return *this;
}

ScriptedPc& ScriptedPc::press_while_busy(Key key, int looks_before) {
  script_.emplace_back(BusyKey{key, looks_before});
  return *this;
}

Key ScriptedPc::wait_key() {
  waits_.push_back(Wait{Wait::Kind::key, screen_.snapshot(), 0, display_.in_graphics()});
  while (!script_.empty()) {
    Step step = std::move(script_.front());
    script_.pop_front();
    if (auto* key = std::get_if<Key>(&step)) return *key;
    if (auto* busy = std::get_if<BusyKey>(&step)) return busy->key;
    std::get<std::function<void()>>(step)();
  }
  throw ScriptEnded();
}

std::optional<Key> ScriptedPc::poll_key() {
  waits_.push_back(Wait{Wait::Kind::poll, screen_.snapshot(), 0, display_.in_graphics()});
  now_ += poll_seconds_;
  auto* busy = script_.empty() ? nullptr : std::get_if<BusyKey>(&script_.front());
  if (busy == nullptr) return std::nullopt;
  if (busy->looks_before > 0) {
    --busy->looks_before;
    return std::nullopt;
  }
  Key key = busy->key;
  script_.pop_front();
  return key;
}

double ScriptedPc::seconds_since_midnight() {
  return std::fmod(time_of_day_at_start_ + (now_ - 1000.0), 86400.0);
}

void ScriptedPc::sleep_until(double moment) {
  double seconds = moment > now_ ? moment - now_ : 0;
  waits_.push_back(Wait{Wait::Kind::clock, screen_.snapshot(), seconds, display_.in_graphics()});
  if (moment > now_) now_ = moment;
}

std::vector<TextScreen::Snapshot> ScriptedPc::holds() const {
  std::vector<TextScreen::Snapshot> held;
  for (const Wait& wait : waits_) {
    if (wait.kind == Wait::Kind::clock && wait.seconds >= 5.0) held.push_back(wait.screen);
  }
  return held;
}

std::string ScriptedPc::file(const std::string& name) const {
  std::ifstream in(folder_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ScriptedPc::write_file(const std::string& name, std::string_view bytes) const {
  std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool ScriptedPc::has_file(const std::string& name) const {
  return std::filesystem::exists(folder_ / name);
}

}  // namespace platform::scripted

namespace platform::scripted {

std::string row_of(const TextScreen::Snapshot& screen, int row) {
  std::string text;
  for (int column = 1; column <= TextScreen::kColumns; ++column) {
    text.push_back(static_cast<char>(
        screen.cells[static_cast<std::size_t>((row - 1) * TextScreen::kColumns + column - 1)]
            .character));
  }
  return text;
}

}  // namespace platform::scripted
