#include "launcher/block_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/descriptor_io.h"

namespace launcher {

BlockFile::~BlockFile() {
  ::close(fd_);
}

std::string BlockFile::path() const {
  return "/proc/self/fd/" + std::to_string(fd_);
}

std::unique_ptr<BlockFile> BlockFile::write(const common::LaunchBlock& block,
                                            std::string& problem) {
  int fd = ::memfd_create("launch_block", MFD_CLOEXEC);
  if (fd < 0) {
    problem = std::string("cannot make the launch block: ") + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<BlockFile> file(new BlockFile(fd));
  const common::LaunchBlock::Bytes& bytes = block.bytes();
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (int error = platform::write_at(fd, text, 0)) {
    problem = std::string("cannot write the launch block: ") + std::strerror(error);
    return nullptr;
  }
  return file;
}

}  // namespace launcher
