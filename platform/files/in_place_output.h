#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/disk.h"
#include "platform/files/save_hooks.h"

namespace platform {

// The new bytes written over the target's own, for a file whose owner, group or other links
// a replacement could not keep. The target is locked and its old bytes are in a journal
// beside it, on the disk, before this returns; a folder that takes no journal, or a journal's
// name that something else has, refuses the save (code 70, the reason in detail), since the
// file could otherwise be left half old and half new. The new bytes are gathered until
// closed, put in the journal after the old ones, then written over the old ones, the part
// beyond the old end first so that a full disk fails before an old byte is touched. The
// journal goes once the new bytes are on the disk, or once the old ones are back after a
// failure.
Failure open_in_place(const std::filesystem::path& target, std::unique_ptr<OutputChannel>& channel,
                      std::string& detail, const SaveHooks& hooks);

}  // namespace platform
