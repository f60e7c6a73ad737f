#include "platform/files/file_disk.h"

#include <sys/stat.h>

#include "platform/files/file_failure.h"
#include "platform/files/file_input.h"
#include "platform/files/file_output.h"
#include "platform/files/link_target.h"
#include "platform/files/rollback_journal.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string name_of(const fs::path& path) {
  return path.filename().string();
}

// A folder removed while a program works in it still opens as ".", but holds nothing.
bool folder_removed(const fs::path& path) {
  fs::path folder = path.parent_path();
  struct stat status {};
  return ::stat(folder.empty() ? "." : folder.c_str(), &status) == 0 && status.st_nlink == 0;
}

}  // namespace

fs::path FileDisk::resolve(const std::string& name) const {
  fs::path path(name);
  return path.is_absolute() ? path : root_ / path;
}

Failure FileDisk::file_named(const std::string& name, fs::path& file) {
  detail_.clear();
  notice_.clear();
  if (name.empty()) return failure::kBadFileName;
  fs::path path = resolve(name);
  if (int error = link_target(path, file)) {
    detail_ = name_of(path) + " is a link that leads round in a loop";
    return failure_from_errno(error);
  }
  return failure::kNone;
}

// Whatever the system said of it (a new file in a removed folder is not permitted), a file
// whose folder has gone is not found.
Failure FileDisk::told(Failure failed, const fs::path& file) {
  if (failed == failure::kNone || !folder_removed(file)) return failed;
  detail_ = "The folder of " + name_of(file) + " has been removed";
  return failure::kFileNotFound;
}

Failure FileDisk::open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) {
  fs::path file;
  if (Failure failed = file_named(name, file)) return failed;
  Undoing undoing = undo_unfinished_save(file);
  if (undoing.outcome == Undoing::Outcome::failed) {
    return undo_failure(file, undoing.error, detail_);
  }
  if (undoing.outcome == Undoing::Outcome::undone) {
    notice_ = name + " is back as it was before a save that did not finish";
  }
  return told(open_file_input(file, channel), file);
}

Failure FileDisk::open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) {
  fs::path file;
  if (Failure failed = file_named(name, file)) return failed;
  return told(open_file_output(file, channel, detail_, hooks_), file);
}

}  // namespace platform
