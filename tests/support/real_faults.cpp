#include "tests/support/real_faults.h"

#include <sys/mount.h>

#include <cstdlib>
#include <fstream>

namespace test_support {

Mount::Mount(const std::filesystem::path& folder, const std::string& options) : folder_(folder) {
  mounted_ = ::mount("suite-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

Mount::~Mount() {
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

bool Mount::remount(bool read_only) {
  unsigned long flags = MS_REMOUNT | (read_only ? MS_RDONLY : 0);
  return ::mount("suite-test", folder_.c_str(), "tmpfs", flags, nullptr) == 0;
}

namespace {

// The command search path as it stands, "" when there is none.
std::string search_path() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

}  // namespace

void fill_up(const std::filesystem::path& filler) {
  std::ofstream fill(filler, std::ios::binary);
  std::string block(4096, 'x');
  while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) fill.flush();
}

SearchPath::SearchPath(const std::filesystem::path& folder, bool alone)
    : path_("PATH", alone ? folder.string() : folder.string() + ":" + search_path()) {}

}  // namespace test_support
