#include "platform/scripted/fault_disk.h"

namespace platform {
namespace {

class FaultInput : public InputChannel {
 public:
  FaultInput(FaultDisk& disk, std::string name, std::unique_ptr<InputChannel> inner)
      : disk_(disk), name_(std::move(name)), inner_(std::move(inner)) {}
  Failure next_line(std::string_view& line) override {
    line = {};
    if (Failure failed = disk_.next_operation(name_)) return failed;
    return inner_->next_line(line);
  }
  bool at_end() override { return inner_->at_end(); }

 private:
  FaultDisk& disk_;
  std::string name_;
  std::unique_ptr<InputChannel> inner_;
};

// The lines that a write holds: each CR LF ends one, and what follows the last of them (or a
// write without any) is one more.
int lines_in(std::string_view bytes) {
  int lines = 0;
  std::size_t at = 0;
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string_view::npos; at = end + 2) {
    ++lines;
  }
  return at < bytes.size() || lines == 0 ? lines + 1 : lines;
}

class FaultOutput : public OutputChannel {
 public:
  FaultOutput(FaultDisk& disk, std::string name, std::unique_ptr<OutputChannel> inner)
      : disk_(disk), name_(std::move(name)), inner_(std::move(inner)) {}
  // A write of several lines fails where one of them would, and then writes none of them.
  Failure write(std::string_view bytes) override {
    for (int line = lines_in(bytes); line > 0; --line) {
      if (Failure failed = disk_.next_operation(name_)) return failed;
    }
    return inner_->write(bytes);
  }
  Failure close() override {
    if (Failure failed = disk_.next_operation(name_)) return failed;
    return inner_->close();
  }

 private:
  FaultDisk& disk_;
  std::string name_;
  std::unique_ptr<OutputChannel> inner_;
};

}  // namespace

void FaultDisk::fail(const std::string& name, int nth_operation, Failure code, int times) {
  faults_[name].push_back(Fault{nth_operation, nth_operation + times - 1, code});
}

int FaultDisk::operations(const std::string& name) const {
  auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

Failure FaultDisk::next_operation(const std::string& name) {
  int nth = ++counts_[name];
  for (const Fault& fault : faults_[name]) {
    if (nth >= fault.first && nth <= fault.last) return fault.code;
  }
  return failure::kNone;
}

Failure FaultDisk::open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) {
  if (Failure failed = next_operation(name)) return failed;
  std::unique_ptr<InputChannel> inner;
  if (Failure failed = disk_.open_input(name, inner)) return failed;
  channel = std::make_unique<FaultInput>(*this, name, std::move(inner));
  return failure::kNone;
}

Failure FaultDisk::open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) {
  if (Failure failed = next_operation(name)) return failed;
  std::unique_ptr<OutputChannel> inner;
  if (Failure failed = disk_.open_output(name, inner)) return failed;
  channel = std::make_unique<FaultOutput>(*this, name, std::move(inner));
  return failure::kNone;
}

}  // namespace platform
