#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace terminal_test {

// An X server of the test's own (Xvfb, no window manager, a black root window), gone with
// the object.
class XServer {
 public:
  XServer(int width, int height);  // throws when it does not start
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The whole X screen as it is now, a red, green and blue byte a pixel.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;

  bool empty() const { return rgb.empty(); }
  // The pixel's three bytes as one number, 0xRRGGBB.
  std::uint32_t at(int x, int y) const {
    const std::size_t i = 3 * static_cast<std::size_t>(y * width + x);
    return static_cast<std::uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
  }
  bool operator==(const Screenshot&) const = default;
};
Screenshot take_screenshot(const XServer& server);
// The screen as xwd gives it, unread: quicker, for telling whether it changed.
std::string screen_dump(const XServer& server);

// xterm on that server, running a command in a folder; what it receives goes into a log,
// keys are typed into it as a keyboard would (xdotool). Killed with the object.
class Xterm {
 public:
  Xterm(const XServer& server, std::vector<std::string> options, std::vector<std::string> command,
        const std::filesystem::path& folder);
  ~Xterm();
  Xterm(const Xterm&) = delete;
  Xterm& operator=(const Xterm&) = delete;

  // Keys by their X names: "v", "Return", "Right", "F12".
  void type_keys(const std::vector<std::string>& keys);
  // The window made that many pixels wide and high, as a user drags it.
  void resize(int width, int height);
  std::string log() const;
  bool wait_for_log(std::string_view text, std::chrono::milliseconds deadline);

 private:
  const XServer& server_;
  std::filesystem::path log_;
  pid_t pid_ = -1;
};

}  // namespace terminal_test
