#pragma once

#include <filesystem>

#include "platform/disk.h"

namespace platform {

// The files of the machine. Relative names are taken from the root folder. Only regular
// files are read or written; a failed or interrupted save leaves the previous file whole.
class FileDisk : public Disk {
 public:
  explicit FileDisk(std::filesystem::path root = ".") : root_(std::move(root)) {}
  Failure open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) override;
  Failure open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) override;

 private:
  std::filesystem::path resolve(const std::string& name) const;
  std::filesystem::path root_;
};

}  // namespace platform
