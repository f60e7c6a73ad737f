#pragma once

#include <optional>

#include "platform/key.h"

namespace platform {

// Blocks until a key comes; the key is not echoed. Front ends present the screen before
// they wait, so what the user sees is what the program has written.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual Key wait_key() = 0;
  // The key waiting, if any, without waiting for one: for work that looks at the keyboard
  // between its steps. The screen is presented as for a wait. A keyboard nobody types on
  // never has a key waiting.
  virtual std::optional<Key> poll_key() { return std::nullopt; }
};

}  // namespace platform
