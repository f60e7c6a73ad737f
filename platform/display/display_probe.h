#pragma once

#include <cstdint>
#include <optional>

namespace platform::display {

// The two display combination codes the video services report: the active display's and the
// alternate one's.
struct CombinationCodes {
  int active = 0;
  int alternate = 0;
};

inline constexpr int kColourControllerPort = 0x3D4;
inline constexpr int kMonochromeControllerPort = 0x3B4;

// What the machine answers when it is asked which display it has: the video services and the
// controller ports that the identification reads.
class DisplayProbe {
 public:
  virtual ~DisplayProbe() = default;
  // The display combination code; none when the services do not know the call.
  virtual std::optional<CombinationCodes> combination_codes() = 0;
  // The enhanced adapter's switch setting; none when no enhanced adapter answers.
  virtual std::optional<int> enhanced_switch_setting() = 0;
  // Whether a video controller answers at the port: a register written reads back.
  virtual bool controller_answers(int port) = 0;
  // One read of the monochrome card's status port.
  virtual std::uint8_t read_monochrome_status() = 0;
  // The video mode the machine is in now.
  virtual int video_mode() = 0;
};

}  // namespace platform::display
