#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace platform {

// What was seen to as a file was opened: the notes for the user, and a failure, with why in
// detail, when a save that a kill cut short could not be seen to.
struct SeenTo {
  Failure failure = failure::kNone;
  std::string detail;
  std::vector<std::string> notes;
};

// Before a file is read or saved, what a save of it that a kill cut short left is seen to.
// Its journal (in the user's own folder, found by the file's device and inode through any of
// its names, or beside the file) makes the file, and every file saved with it, all old again
// when the kill left them mixed, or finds them all new; then it goes. A replacing save's new
// file left under its spare name goes when its journal names it; one that no journal names
// is told of and kept. Whatever stands at a journal's name and is not beyond doubt the file's
// own journal is told of and never used.
SeenTo see_to_unfinished_saves(const std::filesystem::path& file);

// Whether a journal of the file waits in the user's own folder: a save of it was cut short
// since it was seen to.
bool journal_waits(const std::filesystem::path& file);

}  // namespace platform
