#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/disk.h"
#include "platform/files/file_disk.h"
#include "platform/files/file_save.h"

namespace platform {

// A disk on which several files are saved as one: each is written as its own save would
// write it, but none takes its old file's place before commit(), when all of them do under
// one journal. After a kill at any point, the next one who opens any of them finds them all
// old or all new. Destroyed without a commit, the disk leaves every old file as it was.
class StagedDisk : public Disk {
 public:
  explicit StagedDisk(FileDisk& files) : files_(files) {}
  StagedDisk(const StagedDisk&) = delete;
  StagedDisk& operator=(const StagedDisk&) = delete;

  Failure open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) override;
  // The channel's close() only hands the file over for the commit.
  Failure open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) override;
  std::string take_failure_detail() override { return files_.take_failure_detail(); }
  std::vector<std::string> take_notices() override { return files_.take_notices(); }

  struct Commit {
    std::vector<std::string> saved;  // in the order they were written: all, or none
    std::string failed;              // the file whose save failed, if one did
    Failure failure = failure::kNone;
    std::string detail;  // why it failed, when the code alone does not tell it
    // After a failure, those that had taken their places could not all be put back:
    // saved names them, and the next one who opens any of the files puts them back.
    bool left_to_next_reader = false;
  };
  // Every file written takes its old one's place, all of them or none.
  Commit commit();

  // Taken by a channel's close().
  void hand_over(std::string name, std::unique_ptr<FileSave> save);

 private:
  struct Written {
    std::string name;
    std::unique_ptr<FileSave> save;
  };
  FileDisk& files_;
  std::vector<Written> written_;
};

}  // namespace platform
