#pragma once

#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/display/display.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace platform {

// The machine a program runs on. Front ends build one; programs get it by reference.
struct Pc {
  TextScreen& screen;
  Keyboard& keyboard;
  Clock& clock;
  Disk& disk;
  display::Display& display;
};

}  // namespace platform
