#pragma once

#include "platform/display/display_probe.h"

namespace platform::terminal {

// A terminal shows what a video graphics array with an analog colour monitor shows: the
// services know the combination code, and that answers everything.
class TerminalDisplayProbe : public display::DisplayProbe {
 public:
  std::optional<display::CombinationCodes> combination_codes() override {
    return display::CombinationCodes{kVideoGraphicsArrayAnalogColour, 0};
  }
  std::optional<int> enhanced_switch_setting() override { return std::nullopt; }
  bool controller_answers(int port) override { return port == display::kColourControllerPort; }
  std::uint8_t read_monochrome_status() override { return 0xFF; }
  int video_mode() override { return 3; }

 private:
  static constexpr int kVideoGraphicsArrayAnalogColour = 8;
};

}  // namespace platform::terminal
