/*
 * Opens files by name for reading or writing: an empty name is refused, a relative one is joined
 * to the root folder, and the file input and output functions do the rest.
 */
#include "platform/file_disk.h"

#include <system_error>

#include "platform/file_input.h"
#include "platform/file_output.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A link is written where it points, so the link itself survives the save.
fs::path real_target(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
  // canonical fails when the link's target does not exist; the link's own path is used then.
  fs::path resolved = fs::canonical(path, error);
  return error ? path : resolved;
}

}  // namespace

fs::path FileDisk::resolve(const std::string& name) const {
  fs::path path(name);
  return path.is_absolute() ? path : root_ / path;
}

Failure FileDisk::open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) {
  if (name.empty()) return failure::kBadFileName;
  return open_file_input(resolve(name), channel);
}

Failure FileDisk::open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) {
  if (name.empty()) return failure::kBadFileName;
  // The name is resolved first, so that a link is looked up under the root folder.
  return open_file_output(real_target(resolve(name)), channel);
}

}  // namespace platform
