#pragma once

#include <filesystem>

namespace platform {

// The names a save gives the files it makes beside the file it saves. None of them is ever
// taken over or removed on the strength of its name alone.

// The old bytes of a file written in place, while its save is under way: "BRIDGE.PRP-journal".
std::filesystem::path journal_path(const std::filesystem::path& target);

// A name of the save's own for the new file, fresh each time it is asked for:
// ".BRIDGE.PRP.saving-" and six letters or digits.
std::filesystem::path spare_path(const std::filesystem::path& target);

}  // namespace platform
