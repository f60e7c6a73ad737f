#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/disk.h"
#include "platform/files/file_save.h"
#include "platform/files/save_hooks.h"

namespace platform {

// The files of the machine. Relative names are taken from the root folder. Only regular
// files are read or written; a failed or interrupted save leaves the previous file whole,
// and what a save that a kill cut short left is seen to before the file is next opened. A
// symbolic link is written where it leads, and stays.
class FileDisk : public Disk {
 public:
  explicit FileDisk(std::filesystem::path root = ".", SaveHooks hooks = {})
      : root_(std::move(root)), hooks_(std::move(hooks)) {}
  Failure open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) override;
  Failure open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) override;
  std::string take_failure_detail() override { return std::exchange(detail_, {}); }
  std::vector<std::string> take_notices() override { return std::exchange(notices_, {}); }

  // The save of the file as open_output makes it, to take the old file's place together with
  // others (see StagedDisk).
  Failure open_save(const std::string& name, std::unique_ptr<FileSave>& save);
  const SaveHooks& hooks() const { return hooks_; }

 private:
  std::filesystem::path resolve(const std::string& name) const;
  // The file the name stands for, links followed; the disk's notes of the last opening gone.
  Failure file_named(const std::string& name, std::filesystem::path& file);
  // The failure, as a file not found, with why in detail, where the folder is gone.
  Failure told(Failure failed, const std::filesystem::path& file);
  std::filesystem::path root_;
  SaveHooks hooks_;
  std::string detail_;
  std::vector<std::string> notices_;
};

}  // namespace platform
