#include "platform/files/file_failure.h"

#include <cerrno>
#include <cstring>

namespace platform {

Failure file_failure(const std::filesystem::path& path, int error_number) {
  if (error_number != ENOENT) return failure_from_errno(error_number);
  std::error_code error;
  std::filesystem::path folder = path.parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    return failure::kPathNotFound;
  }
  return failure::kFileNotFound;
}

Failure locked_failure(const std::filesystem::path& path, std::string& detail) {
  detail = "Another program is saving " + path.filename().string() + " just now";
  return failure::kPermissionDenied;
}

Failure journal_failure(const std::filesystem::path& target, int error_number,
                        const std::string& taken, std::string& detail) {
  if (error_number == EEXIST) {
    detail = taken + " is in the way of the save: move it elsewhere";
    return failure::kPermissionDenied;
  }
  Failure failed = failure_from_errno(error_number);
  if (failed == failure::kPermissionDenied) {
    detail = "The folder takes no new file, so " + target.filename().string() +
             " cannot be saved safely";
  }
  return failed;
}

Failure undo_failure(const std::filesystem::path& path, int error_number, std::string& detail) {
  if (error_number == EWOULDBLOCK) return locked_failure(path, detail);
  detail = "A save of " + path.filename().string() +
           " that did not finish cannot be undone: " + std::strerror(error_number);
  return failure_from_errno(error_number);
}

}  // namespace platform
