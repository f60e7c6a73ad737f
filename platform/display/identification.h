#pragma once

#include <cstdint>

#include "platform/display/display_probe.h"

namespace platform::display {

namespace adapter {
inline constexpr int kNone = 0;
inline constexpr int kMonochrome = 1;
inline constexpr int kColourGraphics = 2;
inline constexpr int kEnhanced = 3;
inline constexpr int kMultiColour = 4;
inline constexpr int kVideoGraphicsArray = 5;
inline constexpr int kHercules = 128;
inline constexpr int kHerculesPlus = 129;
inline constexpr int kHerculesInColor = 130;
}  // namespace adapter

namespace monitor {
inline constexpr int kNone = 0;
inline constexpr int kMonochrome = 1;
inline constexpr int kColour = 2;
inline constexpr int kEnhancedColour = 3;
inline constexpr int kAnalogMonochrome = 4;
inline constexpr int kAnalogColour = 5;
}  // namespace monitor

struct DisplayPair {
  int adapter = adapter::kNone;
  int monitor = monitor::kNone;
  bool operator==(const DisplayPair&) const = default;
};

// The active display, and a second one (none, none when there is only one).
struct DisplayIdentity {
  DisplayPair active;
  DisplayPair second;
  bool operator==(const DisplayIdentity&) const = default;
};

// Asks the probe, in the order the older adapters need, which displays the machine has.
DisplayIdentity identify_display(DisplayProbe& probe);

// The graphics mode an adapter can show: 9, 3, 2, or 0 for none.
int graphics_mode_for_adapter(int adapter_code);

}  // namespace platform::display
