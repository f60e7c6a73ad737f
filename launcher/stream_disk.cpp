#include "launcher/stream_disk.h"

#include <string_view>

#include "platform/failure.h"

namespace launcher {
namespace {

class StreamChannel : public platform::OutputChannel {
 public:
  explicit StreamChannel(std::ostream& stream) : stream_(stream) {}

  platform::Failure write(std::string_view bytes) override {
    for (char c : bytes) {
      if (c == '\r') continue;
      if (c == '\n') {
        line_.erase(line_.find_last_not_of(' ') + 1);
        stream_ << line_ << '\n';
        line_.clear();
      } else {
        line_.push_back(c);
      }
    }
    return stream_ ? platform::failure::kNone : platform::failure::kDeviceIo;
  }
  platform::Failure close() override {
    if (!line_.empty()) stream_ << line_;
    stream_.flush();
    return stream_ ? platform::failure::kNone : platform::failure::kDeviceIo;
  }

 private:
  std::ostream& stream_;
  std::string line_;
};

}  // namespace

platform::Failure StreamDisk::open_input(const std::string&,
                                         std::unique_ptr<platform::InputChannel>&) {
  return platform::failure::kFileNotFound;
}

platform::Failure StreamDisk::open_output(const std::string&,
                                          std::unique_ptr<platform::OutputChannel>& channel) {
  channel = std::make_unique<StreamChannel>(stream_);
  return platform::failure::kNone;
}

}  // namespace launcher
