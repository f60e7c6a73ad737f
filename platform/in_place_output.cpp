#include "platform/in_place_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/stop_request.h"

namespace platform {
namespace {

// All of bytes at offset, or the error number.
int write_at(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    ssize_t wrote = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return wrote < 0 ? errno : ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
    offset += wrote;
  }
  return 0;
}

int read_all(int fd, std::string& bytes) {
  bytes.clear();
  char block[8192];
  for (off_t offset = 0;;) {
    ssize_t got = ::pread(fd, block, sizeof block, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    bytes.append(block, static_cast<std::size_t>(got));
    offset += got;
  }
}

bool truncate_to(int fd, off_t size) {
  return ::ftruncate(fd, size) == 0;
}

int sync(int fd) {
  return ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
}

class InPlaceOutput : public OutputChannel {
 public:
  explicit InPlaceOutput(int fd) : fd_(fd) {}
  ~InPlaceOutput() override {
    if (fd_ >= 0) ::close(fd_);
  }

  Failure write(std::string_view bytes) override {
    if (fd_ < 0) return failure::kBadFileNumber;
    answer_stop_request();
    new_bytes_.append(bytes);
    return failure::kNone;
  }

  Failure close() override {
    if (fd_ < 0) return failure::kNone;
    if (int error = overwrite()) return failure_from_errno(error);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return failure_from_errno(errno);
    return failure::kNone;
  }

 private:
  int overwrite() {
    std::string old_bytes;
    if (int error = read_all(fd_, old_bytes)) return error;
    std::string_view fresh = new_bytes_;
    off_t old_size = static_cast<off_t>(old_bytes.size());
    off_t new_size = static_cast<off_t>(fresh.size());
    if (new_size > old_size) {
      if (int error = write_at(fd_, fresh.substr(old_bytes.size()), old_size)) {
        // The old bytes are whole either way; only their length is put back.
        truncate_to(fd_, old_size);
        return error;
      }
    }
    std::string_view head = fresh.substr(0, std::min(fresh.size(), old_bytes.size()));
    int error = write_at(fd_, head, 0);
    if (error == 0 && new_size < old_size && !truncate_to(fd_, new_size)) error = errno;
    if (error == 0) error = sync(fd_);
    if (error != 0) put_back(old_bytes);
    return error;
  }

  void put_back(const std::string& old_bytes) {
    if (write_at(fd_, old_bytes, 0) == 0 &&
        truncate_to(fd_, static_cast<off_t>(old_bytes.size()))) {
      sync(fd_);
    }
  }

  int fd_;
  std::string new_bytes_;
};

}  // namespace

std::unique_ptr<OutputChannel> in_place_output(int fd) {
  return std::make_unique<InPlaceOutput>(fd);
}

}  // namespace platform
