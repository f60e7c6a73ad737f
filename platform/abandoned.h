#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Files and folders that a run makes for itself under a unique name (mkstemp's six letters
// after a prefix) and holds locked while it needs them.

inline constexpr int kAbandonedAfterSeconds = 10;

// Whether the name is the prefix and six letters or digits.
bool is_unique_name(std::string_view name, std::string_view prefix);

// Whether what stands at path, of the kind (S_IFREG, S_IFDIR), was left by a run that is
// gone: the user's own, unchanged for a while, and its lock file free (or not there).
bool is_abandoned(const std::filesystem::path& path, mode_t kind,
                  const std::filesystem::path& lock_file);

}  // namespace platform
