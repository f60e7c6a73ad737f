#pragma once

#include "platform/key.h"

namespace platform {

// Blocks until a key comes; the key is not echoed. Front ends present the screen before
// they wait, so what the user sees is what the program has written.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual Key wait_key() = 0;
};

}  // namespace platform
