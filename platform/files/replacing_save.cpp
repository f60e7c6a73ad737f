#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <optional>

#include "platform/files/descriptor_io.h"
#include "platform/files/file_save.h"
#include "platform/files/save_lock.h"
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

// The old file, held locked for the save: 0 or the error number. A file the user may write
// but not read cannot be held; it is replaced all the same, unless its bytes are needed.
int hold_old_file(const fs::path& target, bool together, int& held, std::string& old_bytes) {
  held = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (held < 0) return together || errno != EACCES ? errno : 0;
  int error = lock_for_saving(held);
  if (error == 0 && together) error = read_all(held, old_bytes);
  return error;
}

class ReplacingSave : public FileSave {
 public:
  // spare: the name the new file was made under, when it could not be made without one.
  ReplacingSave(fs::path target, mode_t mode, const SaveHooks& hooks, int fd,
                std::optional<fs::path> spare, int held, std::optional<ino_t> old_inode,
                std::string old_bytes)
      : FileSave(std::move(target), mode, hooks),
        fd_(fd),
        spare_(std::move(spare)),
        named_(spare_.has_value()),
        held_(held),
        old_inode_(old_inode) {
    old_bytes_ = std::move(old_bytes);
  }

  ~ReplacingSave() override {
    if (named_ && !moved_in_) remove_own_name(*spare_, fd_);
    ::close(fd_);
    if (held_ >= 0) ::close(held_);
  }

  SaveWay way() const override { return SaveWay::replacing; }

  Failure write(std::string_view bytes) override {
    answer_stop_request();
    if (int error = write_at(fd_, bytes, static_cast<off_t>(new_bytes_.size()))) {
      // Take back what got through, so that trying again writes the bytes once.
      [[maybe_unused]] int cut = ::ftruncate(fd_, static_cast<off_t>(new_bytes_.size()));
      return failure_from_errno(error);
    }
    new_bytes_.append(bytes);
    return failure::kNone;
  }

  int ready() override { return sync_file(fd_); }

  SaveEntry entry(bool keep_bytes) override {
    assert(!keep_bytes || !old_inode_ || held_ >= 0);
    struct stat fresh {};
    ::fstat(fd_, &fresh);
    pick_spare();
    SaveEntry entry;
    entry.way = SaveWay::replacing;
    entry.device = fresh.st_dev;
    entry.old_inode = old_inode_.value_or(0);
    entry.new_inode = fresh.st_ino;
    entry.path = target_.string();
    entry.spare = spare_ ? spare_->filename().string() : "";
    entry.bytes_kept = keep_bytes;
    if (keep_bytes) {
      entry.old_run = ByteRun::of(old_bytes_);
      entry.new_run = ByteRun::of(new_bytes_);
    }
    return entry;
  }

  int take_place() override {
    assert(!moved_in_);
    pick_spare();
    if (!spare_) return EEXIST;
    if (!named_) {
      if (int error = give_name(fd_, *spare_)) return error;
      named_ = true;
    }
    if (hooks_.before_moving_in) hooks_.before_moving_in();
    if (::rename(spare_->c_str(), target_.c_str()) != 0) return errno;
    moved_in_ = true;
    return sync_folder_of(target_);
  }

  int put_back() override {
    if (!moved_in_) {
      int error = named_ ? remove_own_name(*spare_, fd_) : 0;
      if (error == 0) named_ = false;
      return error;
    }
    // The old file is gone from its place: its bytes go into the new one, or the new one goes
    // where there was no file.
    if (old_inode_) return restore_bytes(fd_, old_bytes_);
    return remove_own_name(target_, fd_);
  }

 private:
  // The unnamed file's spare name, picked free before a journal tells it.
  void pick_spare() {
    for (int attempt = 0; !spare_ && attempt < kNameTries; ++attempt) {
      fs::path spare = spare_path(target_);
      struct stat taken {};
      if (::lstat(spare.c_str(), &taken) != 0 && errno == ENOENT) spare_ = spare;
    }
  }

  int fd_;
  std::optional<fs::path> spare_;
  bool named_;  // the new file has its spare name
  bool moved_in_ = false;
  int held_;
  std::optional<ino_t> old_inode_;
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

ReplacementOpening open_replacing_save(const fs::path& target, const struct stat* existing,
                                       bool together, const SaveHooks& hooks,
                                       std::unique_ptr<FileSave>& save) {
  int held = -1;
  std::string old_bytes;
  if (existing) {
    if (int error = hold_old_file(target, together, held, old_bytes)) {
      if (held >= 0) ::close(held);
      return {Replacement::failed, error};
    }
  }
  std::optional<fs::path> spare;
  bool unnamed = !hooks.no_unnamed_files;
  int fd = unnamed ? open_unnamed(target.parent_path(), 0666) : -1;
  if (fd < 0 && (!unnamed || makes_no_unnamed_file(errno))) {
    fs::path named;
    fd = open_named(target, named);
    if (fd >= 0) spare = named;
  }
  if (fd < 0) {
    int error = errno;
    if (held >= 0) ::close(held);
    if (folder_takes_no_file(error)) return {Replacement::folder_takes_no_file, error};
    return {Replacement::failed, error};
  }
  if (existing && !take_over_identity(fd, *existing)) {
    if (spare) remove_own_name(*spare, fd);
    ::close(fd);
    if (held >= 0) ::close(held);
    return {Replacement::keeps_no_owner};
  }
  // Held for as long as the save runs, so that one who finds its spare name can tell.
  ::flock(fd, LOCK_EX | LOCK_NB);
  std::optional<ino_t> old_inode;
  if (existing) old_inode = existing->st_ino;
  save = std::make_unique<ReplacingSave>(target, existing ? existing->st_mode : 0666, hooks, fd,
                                         std::move(spare), held, old_inode, std::move(old_bytes));
  return {Replacement::made};
}

}  // namespace platform
