#pragma once

#include <functional>

namespace platform {

// What a save does besides writing, for the tests that cut a save short at a chosen point
// or that need a file system of another kind.
struct SaveHooks {
  // Runs between any two writes of a file written in place.
  std::function<void()> between_writes;
  // Saves as on a file system that makes no file without a name.
  bool no_unnamed_files = false;
  // Runs when a file written in place is closed, before its new bytes go in the journal.
  std::function<void()> before_journalling_new_bytes;
};

}  // namespace platform
