#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "common/launch_block.h"

namespace launcher {

// The launch block in a file of its own (mode 0600) in a folder made for it alone (mode
// 0700) under $TMPDIR or /tmp, locked while the object lives. The folder goes, with all in
// it, when the object goes; those that a killed launcher left are removed first.
class BlockFile {
 public:
  // None, with the reason in problem, when the folder or the file cannot be made.
  static std::unique_ptr<BlockFile> write(const common::LaunchBlock& block, std::string& problem);
  ~BlockFile();
  BlockFile(const BlockFile&) = delete;
  BlockFile& operator=(const BlockFile&) = delete;

  // Absolute, so that it still holds in the program's own working folder.
  const std::filesystem::path& path() const { return path_; }

 private:
  explicit BlockFile(std::filesystem::path folder);
  std::filesystem::path folder_;
  std::filesystem::path path_;
  int lock_ = -1;
};

}  // namespace launcher
