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
  // The same for a reader to which Esc and a digit are a function key (F1 to F10, 0 for
  // F10), as the record editor's: where the terminal sends Esc alone, it counts only once a
  // moment has passed without a digit. Every other reader gets an Esc at once.
  virtual Key wait_key_with_escape_digits() { return wait_key(); }
  // The key waiting, if any, without waiting for one: for work that looks at the keyboard
  // between its steps. The screen is presented as for a wait. A keyboard nobody types on
  // never has a key waiting.
  virtual std::optional<Key> poll_key() { return std::nullopt; }
};

}  // namespace platform
