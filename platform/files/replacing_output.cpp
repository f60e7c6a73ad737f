#include "platform/files/replacing_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/files/descriptor_io.h"
#include "platform/files/file_failure.h"
#include "platform/files/save_names.h"
#include "platform/files/unnamed_file.h"
#include "platform/stop_request.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kNameTries = 100;

bool folder_takes_no_file(int error_number) {
  return error_number == EACCES || error_number == EPERM || error_number == EROFS;
}

class ReplacingOutput : public OutputChannel {
 public:
  // spare: the name the file was made under, when it could not be made without one.
  ReplacingOutput(fs::path target, int fd, std::optional<fs::path> spare)
      : target_(std::move(target)), fd_(fd), spare_(std::move(spare)) {}

  ~ReplacingOutput() override {
    if (fd_ < 0) return;
    if (spare_) remove_own_name(*spare_, fd_);
    ::close(fd_);
  }

  Failure write(std::string_view bytes) override {
    if (fd_ < 0) return failure::kBadFileNumber;
    answer_stop_request();
    if (int error = write_at(fd_, bytes, end_)) {
      // Take back what got through, so that trying again writes the bytes once.
      [[maybe_unused]] int cut = ::ftruncate(fd_, end_);
      return failure_from_errno(error);
    }
    end_ += static_cast<off_t>(bytes.size());
    return failure::kNone;
  }

  Failure close() override {
    if (fd_ < 0) return failure::kNone;
    if (int error = sync_file(fd_)) return failure_from_errno(error);
    if (int error = name_it()) return file_failure(target_, error);
    if (::rename(spare_->c_str(), target_.c_str()) != 0) return file_failure(target_, errno);
    sync_folder_of(target_);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return failure_from_errno(errno);
    return failure::kNone;
  }

 private:
  // The unnamed file gets a spare name only now that it is whole, to be moved at once.
  int name_it() {
    for (int attempt = 0; !spare_ && attempt < kNameTries; ++attempt) {
      fs::path spare = spare_path(target_);
      int error = give_name(fd_, spare);
      if (error == 0) spare_ = spare;
      if (error != 0 && error != EEXIST) return error;
    }
    return spare_ ? 0 : EEXIST;
  }

  fs::path target_;
  int fd_;
  std::optional<fs::path> spare_;
  off_t end_ = 0;  // of the bytes written so far
};

// Under a spare name, for a file system that makes no unnamed file.
int open_named(const fs::path& target, fs::path& spare) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    spare = spare_path(target);
    int fd = ::open(spare.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Gives the new file the old one's owner, group and mode; false when the owner or the group
// cannot be given.
bool take_over_identity(int fd, const struct stat& old) {
  struct stat fresh {};
  if (::fstat(fd, &fresh) != 0) return false;
  if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

ReplacementOpening open_replacement(const fs::path& target, const struct stat* existing,
                                    bool unnamed, std::unique_ptr<OutputChannel>& channel) {
  std::optional<fs::path> spare;
  int fd = unnamed ? open_unnamed(target.parent_path(), 0666) : -1;
  if (fd < 0 && (!unnamed || makes_no_unnamed_file(errno))) {
    fs::path named;
    fd = open_named(target, named);
    if (fd >= 0) spare = named;
  }
  if (fd < 0) {
    int error = errno;
    if (folder_takes_no_file(error)) return {Replacement::folder_takes_no_file, error};
    return {Replacement::failed, error};
  }
  if (existing && !take_over_identity(fd, *existing)) {
    if (spare) remove_own_name(*spare, fd);
    ::close(fd);
    return {Replacement::keeps_no_owner};
  }
  channel = std::make_unique<ReplacingOutput>(target, fd, std::move(spare));
  return {Replacement::made};
}

}  // namespace platform
