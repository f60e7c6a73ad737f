#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The names a save gives the files it makes beside the file it saves. None of them is ever
// taken over or removed on the strength of its name alone.

// Where no folder of the user's own keeps journals, the old and the new bytes of a file
// written in place, while its save is under way: "BRIDGE.PRP-journal".
std::filesystem::path journal_path(const std::filesystem::path& target);
// The same for a file's name alone.
std::string journal_name(std::string_view file_name);

// A name of the save's own for the new file, fresh each time it is asked for:
// ".BRIDGE.PRP.saving-" and six letters or digits.
std::filesystem::path spare_path(const std::filesystem::path& target);

// Whether a name in the folder is one that spare_path gives the file of that name.
bool is_spare_name(std::string_view name, std::string_view file_name);

}  // namespace platform
