#include "launcher/block_leftovers.h"

#include <sys/stat.h>

#include "platform/abandoned.h"

namespace launcher {

void remove_block_leftovers(const std::filesystem::path& root, std::string_view prefix) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(root, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::filesystem::path& folder = entry->path();
    if (platform::is_unique_name(folder.filename().string(), prefix) &&
        platform::is_abandoned(folder, S_IFDIR, folder / "launch_block")) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }
}

}  // namespace launcher
