#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/files/file_save.h"
#include "platform/files/save_hooks.h"

namespace platform {

struct CommitOutcome {
  Failure failure = failure::kNone;
  std::size_t failed = 0;  // for a failure: the save that failed
  // For a failure: whether the saves that had taken their places are put back; when one
  // could not be, the journal stays, and the next one who opens any of the files does it.
  bool put_back = true;
  std::string detail;  // why, when the code alone does not tell it
};

// The saves take their old files' places as one. Their journal is on the disk first, in the
// user's own journal folder or else beside the files; then each save takes its place in
// turn; then the journal goes. A failure puts back those that had taken their places, so
// that all are old again; a kill at any point leaves the journal, and the next one who opens
// any of the files finds them all new, or makes them all old again. A single file replaced by
// a new one needs a journal only to name the new file should a kill leave it under its spare
// name: it gets one in the user's own folder alone.
CommitOutcome commit_saves(const std::vector<FileSave*>& saves, const SaveHooks& hooks);

}  // namespace platform
