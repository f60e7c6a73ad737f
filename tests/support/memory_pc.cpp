#include "tests/support/memory_pc.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/files/line_reader.h"

namespace test_support {
namespace {

class MemoryOutput : public platform::OutputChannel {
 public:
  MemoryOutput(MemoryDisk& disk, std::string name) : disk_(disk), name_(std::move(name)) {}
  platform::Failure write(std::string_view bytes) override {
    bytes_.append(bytes);
    return platform::failure::kNone;
  }
  platform::Failure close() override {
    disk_.put(name_, bytes_);
    return platform::failure::kNone;
  }

 private:
  MemoryDisk& disk_;
  std::string name_;
  std::string bytes_;
};

// A file's bytes as they were when it was opened, cut into lines by the same reader as a
// file on the disk.
class MemoryInput : public platform::LineReader {
 public:
  explicit MemoryInput(std::string bytes) : LineReader(bytes.size()), bytes_(std::move(bytes)) {}

 private:
  std::size_t read_more(char* into, std::size_t room, int&) override {
    std::size_t got = std::min(room, bytes_.size() - read_);
    std::memcpy(into, bytes_.data() + read_, got);
    read_ += got;
    return got;
  }

  std::string bytes_;
  std::size_t read_ = 0;
};

}  // namespace

std::string MemoryDisk::file(const std::string& name) const {
  auto found = files_.find(name);
  return found == files_.end() ? std::string() : found->second;
}

platform::Failure MemoryDisk::open_input(const std::string& name,
                                         std::unique_ptr<platform::InputChannel>& channel) {
  auto found = files_.find(name);
  if (found == files_.end()) return platform::failure::kFileNotFound;
  channel = std::make_unique<MemoryInput>(found->second);
  return platform::failure::kNone;
}

platform::Failure MemoryDisk::open_output(const std::string& name,
                                          std::unique_ptr<platform::OutputChannel>& channel) {
  channel = std::make_unique<MemoryOutput>(*this, name);
  return platform::failure::kNone;
}

platform::Key MemoryPc::wait_key() {
  if (++keys_taken_ > kMostKeys) throw KeysRunOut{};
  return platform::keys::kEnter;
}

}  // namespace test_support
