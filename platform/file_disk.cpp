#include "platform/file_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Longer lines than this are no record of ours; the rest of such a line is passed over.
constexpr std::size_t kLongestLine = 4096;
constexpr char kEndOfFileMark = 26;

// A missing folder is a path that was not found, a missing file in a folder is a file.
Failure missing(const fs::path& path) {
  std::error_code error;
  fs::path folder = path.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, error)) return failure::kPathNotFound;
  return failure::kFileNotFound;
}

Failure from_errno(const fs::path& path, int error_number) {
  if (error_number == ENOENT) return missing(path);
  return failure_from_errno(error_number);
}

class FileInput : public InputChannel {
 public:
  explicit FileInput(int fd) : fd_(fd) {}
  ~FileInput() override { ::close(fd_); }

  Failure read_line(std::string& line) override {
    line.clear();
    if (at_end()) return failure::kInputPastEnd;
    if (error_ != 0) return failure_from_errno(error_);
    while (true) {
      if (next_ == buffer_.size() && !fill()) break;
      char c = buffer_[next_++];
      if (c == '\n') break;
      if (c == kEndOfFileMark) {
        ended_ = true;
        break;
      }
      if (line.size() < kLongestLine) line.push_back(c);
    }
    if (error_ != 0) return failure_from_errno(error_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return failure::kNone;
  }

  bool at_end() override { return ended_ || (next_ == buffer_.size() && !fill()); }

 private:
  bool fill() {
    if (ended_) return false;
    buffer_.resize(8192);
    ssize_t got;
    do {
      got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) error_ = errno;
    buffer_.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    next_ = 0;
    if (got <= 0) ended_ = true;
    return got > 0;
  }

  int fd_;
  std::vector<char> buffer_;
  std::size_t next_ = 0;
  bool ended_ = false;
  int error_ = 0;
};

mode_t mode_for_new_file() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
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
      int fd = fd_;
      fd_ = -1;
      if (::close(fd) != 0 && errno != EINTR) return failure_from_errno(errno);
    }
    if (!renamed_) {
      if (::rename(temporary_.c_str(), target_.c_str()) != 0) return from_errno(target_, errno);
      renamed_ = true;
      sync_folder();
    }
    return failure::kNone;
  }

 private:
  void sync_folder() {
    fs::path folder = target_.parent_path();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }

  fs::path target_;
  fs::path temporary_;
  int fd_;
  bool renamed_ = false;
};

// A link is replaced where it points, so the link itself survives the save.
fs::path real_target(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
  fs::path resolved = fs::canonical(path, error);
  return error ? path : resolved;
}

}  // namespace

fs::path FileDisk::resolve(const std::string& name) const {
  fs::path path(name);
  return path.is_absolute() ? path : root_ / path;
}

Failure FileDisk::open_input(const std::string& name, std::unique_ptr<InputChannel>& channel) {
  if (name.empty()) return failure::kBadFileName;
  fs::path path = resolve(name);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return from_errno(path, errno);
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    return failure::kPathFileAccess;
  }
  channel = std::make_unique<FileInput>(fd);
  return failure::kNone;
}

Failure FileDisk::open_output(const std::string& name, std::unique_ptr<OutputChannel>& channel) {
  if (name.empty()) return failure::kBadFileName;
  fs::path target = real_target(resolve(name));
  std::error_code error;
  if (fs::is_directory(target, error)) return failure::kPathFileAccess;
  fs::path folder = target.parent_path();
  std::string pattern = ((folder.empty() ? fs::path(".") : folder) /
                         std::string(".").append(target.filename().string()).append(".XXXXXX"))
                            .string();
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) return from_errno(target, errno);
  struct stat existing {};
  mode_t mode =
      ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : mode_for_new_file();
  ::fchmod(fd, mode);
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  channel = std::make_unique<ReplacingOutput>(target, fs::path(pattern), fd);
  return failure::kNone;
}

}  // namespace platform
