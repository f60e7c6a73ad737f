#pragma once

#include <memory>
#include <string>

#include "common/launch_block.h"

namespace launcher {

// The launch block in a file without a name in any folder (memfd_create): the program
// inherits it as an open descriptor and is handed "/proc/self/fd/N" to open it by. Nothing
// is made on a disk, so a launcher killed at any point leaves nothing behind; the file is
// gone once its last descriptor is closed.
class BlockFile {
 public:
  // None, with the reason in problem, when the file cannot be made.
  static std::unique_ptr<BlockFile> write(const common::LaunchBlock& block, std::string& problem);
  ~BlockFile();
  BlockFile(const BlockFile&) = delete;
  BlockFile& operator=(const BlockFile&) = delete;

  // Closed on exec: the program's start lets this one through alone.
  int descriptor() const { return fd_; }
  // The name the program opens it by, the descriptor being the same number there.
  std::string path() const;

 private:
  explicit BlockFile(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace launcher
