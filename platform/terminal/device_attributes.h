#pragma once

#include <string>

namespace platform::terminal {

// What the terminal said to a request for its primary device attributes: whether they list
// sixel graphics, and the bytes that came in besides the answer, keys the user typed
// meanwhile, which are not to be lost.
struct DeviceAttributes {
  bool sixel = false;
  std::string typed;
};

// Asks the terminal once, before the screen starts. A terminal that does not answer within
// the time given is taken to have no sixel graphics.
DeviceAttributes ask_device_attributes(int milliseconds);

}  // namespace platform::terminal
