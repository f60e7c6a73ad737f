#include "platform/save_leftovers.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/abandoned.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string prefix(const fs::path& target) {
  // Built up piece by piece: GCC 12 warns wrongly about joining the three at -O3.
  std::string start(1, '.');
  start.append(target.filename().string());
  start.push_back('.');
  return start;
}

fs::path folder_of(const fs::path& target) {
  fs::path folder = target.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

std::string temporary_pattern(const fs::path& target) {
  return (folder_of(target) / (prefix(target) + "XXXXXX")).string();
}

void remove_save_leftovers(const fs::path& target) {
  std::string start = prefix(target);
  std::error_code error;
  for (fs::directory_iterator entry(folder_of(target), error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path& path = entry->path();
    if (is_unique_name(path.filename().string(), start) && is_abandoned(path, S_IFREG, path)) {
      ::unlink(path.c_str());
    }
  }
}

}  // namespace platform
