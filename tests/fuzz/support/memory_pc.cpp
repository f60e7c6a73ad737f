#include "tests/fuzz/support/memory_pc.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string_view>

#include "platform/files/file_input.h"

namespace fuzz_support {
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

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string MemoryDisk::file(const std::string& name) const {
  auto found = files_.find(name);
  return found == files_.end() ? std::string() : found->second;
}

platform::Failure MemoryDisk::open_input(const std::string& name,
                                         std::unique_ptr<platform::InputChannel>& channel) {
  auto found = files_.find(name);
  if (found == files_.end()) return platform::failure::kFileNotFound;
  int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
  if (fd < 0 || !write_all(fd, found->second)) std::abort();
  platform::Failure opened =
      platform::open_file_input("/proc/self/fd/" + std::to_string(fd), channel);
  ::close(fd);
  return opened;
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

}  // namespace fuzz_support
