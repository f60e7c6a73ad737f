#include "platform/replacing_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_failure.h"
#include "platform/stop_request.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void sync_folder(const fs::path& target) {
  fs::path folder = target.parent_path();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

class ReplacingOutput : public OutputChannel {
 public:
  ReplacingOutput(fs::path target, fs::path temporary, int fd)
      : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

  ~ReplacingOutput() override {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(temporary_.c_str());
  }

  Failure write(std::string_view bytes) override {
    if (fd_ < 0) return failure::kBadFileNumber;
    answer_stop_request();
    off_t start = ::lseek(fd_, 0, SEEK_CUR);
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t wrote = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) {
        int error_number = wrote < 0 ? errno : ENOSPC;
        // Take back what got through, so that trying again writes the bytes once.
        if (::ftruncate(fd_, start) == 0) ::lseek(fd_, start, SEEK_SET);
        return failure_from_errno(error_number);
      }
      done += static_cast<std::size_t>(wrote);
    }
    return failure::kNone;
  }

  Failure close() override {
    if (fd_ >= 0) {
      if (::fsync(fd_) != 0 && errno != EINVAL) return failure_from_errno(errno);
    }
    if (!renamed_) {
      // Renamed while the lock is still held, so that it is never taken for a leftover.
      if (::rename(temporary_.c_str(), target_.c_str()) != 0) return file_failure(target_, errno);
      renamed_ = true;
      sync_folder(target_);
    }
    if (fd_ >= 0) {
      int fd = fd_;
      fd_ = -1;
      if (::close(fd) != 0 && errno != EINTR) return failure_from_errno(errno);
    }
    return failure::kNone;
  }

 private:
  fs::path target_;
  fs::path temporary_;
  int fd_;
  bool renamed_ = false;
};

}  // namespace

std::unique_ptr<OutputChannel> replacing_output(fs::path target, fs::path temporary, int fd) {
  return std::make_unique<ReplacingOutput>(std::move(target), std::move(temporary), fd);
}

}  // namespace platform
