#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/disk.h"

namespace exchange {

// A disk on which several files are saved together or not at all. Each file is written
// through the disk below as it comes, but takes its old file's place only at commit(), once
// every one of them has been written whole; destroyed without a commit, the disk leaves every
// old file as it was.
class StagedDisk : public platform::Disk {
 public:
  explicit StagedDisk(platform::Disk& disk) : disk_(disk) {}
  StagedDisk(const StagedDisk&) = delete;
  StagedDisk& operator=(const StagedDisk&) = delete;

  platform::Failure open_input(const std::string& name,
                               std::unique_ptr<platform::InputChannel>& channel) override;
  // The channel's close() only hands the file over for the commit.
  platform::Failure open_output(const std::string& name,
                                std::unique_ptr<platform::OutputChannel>& channel) override;

  struct Commit {
    std::vector<std::string> saved;  // in the order they were written
    std::string failed;              // the file whose save failed, if one did
    platform::Failure failure = platform::failure::kNone;
  };
  // Every file written lets its old one go, in the order they were written; a failure stops
  // at that file and leaves it and those after it as they were.
  Commit commit();

  // Taken by a channel's close().
  void hand_over(std::string name, std::unique_ptr<platform::OutputChannel> channel);

 private:
  struct Written {
    std::string name;
    std::unique_ptr<platform::OutputChannel> channel;
  };
  platform::Disk& disk_;
  std::vector<Written> written_;
};

}  // namespace exchange
