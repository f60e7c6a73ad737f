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
  // Runs as the save's new bytes are whole, before its journal is made.
  std::function<void()> before_journal;
  // Runs when a file replaced by a new one has given the new one its spare name, before the
  // new one moves into the old one's place.
  std::function<void()> before_moving_in;
  // Runs after each file of a save has taken its old one's place, the last one included,
  // before the save's journal goes.
  std::function<void()> after_each_file;
};

}  // namespace platform
