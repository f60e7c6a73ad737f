#include "platform/files/staged_disk.h"

#include "platform/files/save_commit.h"

namespace platform {
namespace {

class StagedOutput : public OutputChannel {
 public:
  StagedOutput(StagedDisk& disk, std::string name, std::unique_ptr<FileSave> save)
      : disk_(disk), name_(std::move(name)), save_(std::move(save)) {}

  Failure write(std::string_view bytes) override {
    if (!save_) return failure::kBadFileNumber;
    return save_->write(bytes);
  }

  Failure close() override {
    if (save_) disk_.hand_over(name_, std::move(save_));
    return failure::kNone;
  }

 private:
  StagedDisk& disk_;
  std::string name_;
  std::unique_ptr<FileSave> save_;
};

}  // namespace

Failure StagedDisk::open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) {
  return files_.open_input(name, channel);
}

Failure StagedDisk::open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) {
  std::unique_ptr<FileSave> save;
  if (Failure failed = files_.open_save(name, save)) return failed;
  channel = std::make_unique<StagedOutput>(*this, name, std::move(save));
  return failure::kNone;
}

void StagedDisk::hand_over(std::string name, std::unique_ptr<FileSave> save) {
  // A file written again replaces what was written of it before.
  std::erase_if(written_, [&](const Written& written) { return written.name == name; });
  written_.push_back(Written{std::move(name), std::move(save)});
}

StagedDisk::Commit StagedDisk::commit() {
  Commit commit;
  if (written_.empty()) return commit;
  std::vector<FileSave*> saves;
  for (const Written& written : written_) saves.push_back(written.save.get());
  CommitOutcome outcome = commit_saves(saves, files_.hooks());
  if (!outcome.failure) {
    for (const Written& written : written_) commit.saved.push_back(written.name);
  } else {
    commit.failed = written_[outcome.failed].name;
    commit.failure = outcome.failure;
    commit.detail = outcome.detail;
    commit.left_to_next_reader = !outcome.put_back;
    if (!outcome.put_back) {
      for (std::size_t i = 0; i < outcome.failed; ++i) commit.saved.push_back(written_[i].name);
    }
  }
  written_.clear();
  return commit;
}

}  // namespace platform
