#include "exchange/staged_disk.h"

#include <algorithm>

namespace exchange {
namespace {

class StagedOutput : public platform::OutputChannel {
 public:
  StagedOutput(StagedDisk& disk, std::string name, std::unique_ptr<platform::OutputChannel> file)
      : disk_(disk), name_(std::move(name)), file_(std::move(file)) {}

  platform::Failure write(std::string_view bytes) override {
    if (!file_) return platform::failure::kBadFileNumber;
    return file_->write(bytes);
  }

  platform::Failure close() override {
    if (file_) disk_.hand_over(name_, std::move(file_));
    return platform::failure::kNone;
  }

 private:
  StagedDisk& disk_;
  std::string name_;
  std::unique_ptr<platform::OutputChannel> file_;
};

}  // namespace

platform::Failure StagedDisk::open_input(const std::string& name,
                                         std::unique_ptr<platform::InputChannel>& channel) {
  return disk_.open_input(name, channel);
}

platform::Failure StagedDisk::open_output(const std::string& name,
                                          std::unique_ptr<platform::OutputChannel>& channel) {
  std::unique_ptr<platform::OutputChannel> file;
  if (platform::Failure failed = disk_.open_output(name, file)) return failed;
  channel = std::make_unique<StagedOutput>(*this, name, std::move(file));
  return platform::failure::kNone;
}

void StagedDisk::hand_over(std::string name, std::unique_ptr<platform::OutputChannel> channel) {
  // A file written again replaces what was written of it before.
  std::erase_if(written_, [&](const Written& written) { return written.name == name; });
  written_.push_back(Written{std::move(name), std::move(channel)});
}

StagedDisk::Commit StagedDisk::commit() {
  Commit commit;
  for (Written& written : written_) {
    if (platform::Failure failed = written.channel->close()) {
      commit.failed = written.name;
      commit.failure = failed;
      break;
    }
    commit.saved.push_back(written.name);
  }
  written_.clear();
  return commit;
}

}  // namespace exchange
