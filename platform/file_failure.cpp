#include "platform/file_failure.h"

#include <cerrno>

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

}  // namespace platform
