#pragma once

#include <cstdint>

namespace platform {

// A key as the PC keyboard gives it: an ordinary character, or code 0 with a scan code for
// function, cursor and page keys.
struct Key {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;

  static constexpr Key character(std::uint8_t c) { return Key{c, 0}; }
  static constexpr Key extended(std::uint8_t scan_code) { return Key{0, scan_code}; }

  constexpr bool is_extended() const { return code == 0; }
  // The letter test of the programs: code with bit values 32 and 128 cleared.
  constexpr int folded() const { return code & 95; }
  constexpr bool is_yes() const { return folded() == 'Y'; }
  constexpr bool operator==(const Key&) const = default;
};

namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;  // F2 to F10 follow: 60 .. 68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kCtrlEnd = 117;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kCtrlHome = 119;
constexpr std::uint8_t function(int n) {
  return static_cast<std::uint8_t>(kF1 + n - 1);
}
}  // namespace scan

namespace keys {
inline constexpr Key kEnter = Key::character(13);
inline constexpr Key kEscape = Key::character(27);
inline constexpr Key kBackspace = Key::character(8);
inline constexpr Key kTab = Key::character(9);
inline constexpr Key kCtrlY = Key::character(25);
inline constexpr Key kCtrlZ = Key::character(26);
inline constexpr Key kShiftTab = Key::extended(scan::kShiftTab);
inline constexpr Key kUp = Key::extended(scan::kUp);
inline constexpr Key kDown = Key::extended(scan::kDown);
inline constexpr Key kLeft = Key::extended(scan::kLeft);
inline constexpr Key kRight = Key::extended(scan::kRight);
inline constexpr Key kHome = Key::extended(scan::kHome);
inline constexpr Key kEnd = Key::extended(scan::kEnd);
inline constexpr Key kPageUp = Key::extended(scan::kPageUp);
inline constexpr Key kPageDown = Key::extended(scan::kPageDown);
inline constexpr Key kInsert = Key::extended(scan::kInsert);
inline constexpr Key kDelete = Key::extended(scan::kDelete);
inline constexpr Key kCtrlHome = Key::extended(scan::kCtrlHome);
inline constexpr Key kCtrlEnd = Key::extended(scan::kCtrlEnd);
// The platform's screen-capture key: the terminal takes it, programs never see it.
inline constexpr Key kF12 = Key::extended(scan::kF12);
constexpr Key function(int n) {
  return Key::extended(scan::function(n));
}
}  // namespace keys

}  // namespace platform
