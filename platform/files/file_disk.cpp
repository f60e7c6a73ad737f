#include "platform/files/file_disk.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/failure.h"
#include "platform/files/file_input.h"
#include "platform/files/file_output.h"
#include "platform/files/link_target.h"
#include "platform/files/unfinished_saves.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kTriesToSeeTo = 3;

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
  notices_.clear();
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
  // A save cut short after the file was seen to and before it was locked for reading leaves
  // its journal, to be seen to again.
  for (int attempt = 0;; ++attempt) {
    SeenTo seen = see_to_unfinished_saves(file);
    for (std::string& note : seen.notes) {
      if (std::ranges::find(notices_, note) == notices_.end()) notices_.push_back(std::move(note));
    }
    if (seen.failure) {
      detail_ = seen.detail;
      return seen.failure;
    }
    Failure failed = told(open_file_input(file, channel, detail_), file);
    if (failed || attempt == kTriesToSeeTo || !journal_waits(file)) return failed;
    channel.reset();
  }
}

Failure FileDisk::open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) {
  fs::path file;
  if (Failure failed = file_named(name, file)) return failed;
  return told(open_file_output(file, channel, detail_, notices_, hooks_), file);
}

Failure FileDisk::open_save(const std::string& name, std::unique_ptr<FileSave>& save) {
  fs::path file;
  if (Failure failed = file_named(name, file)) return failed;
  return told(open_file_save(file, save, detail_, notices_, hooks_, true), file);
}

}  // namespace platform
