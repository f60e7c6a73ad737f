#include "platform/files/link_target.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

constexpr int kMostLinks = 40;  // as the kernel follows them

}  // namespace

int link_target(const std::filesystem::path& name, std::filesystem::path& file) {
  file = name;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
    std::error_code error;
    std::filesystem::path next = std::filesystem::read_symlink(file, error);
    if (error) return error.value();
    // A relative link is taken from the folder the link is in.
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return ELOOP;
}

}  // namespace platform
