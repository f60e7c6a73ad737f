#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>

#include "platform/files/descriptor_io.h"
#include "platform/files/file_failure.h"
#include "platform/files/file_save.h"
#include "platform/files/journal_folder.h"
#include "platform/files/save_lock.h"
#include "platform/files/save_names.h"
#include "platform/stop_request.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class InPlaceSave : public FileSave {
 public:
  InPlaceSave(fs::path target, const struct stat& status, const SaveHooks& hooks, int fd,
              std::string old_bytes)
      : FileSave(std::move(target), status.st_mode, hooks), status_(status), fd_(fd) {
    old_bytes_ = std::move(old_bytes);
  }
  // The lock goes with the descriptor.
  ~InPlaceSave() override { ::close(fd_); }

  SaveWay way() const override { return SaveWay::in_place; }

  Failure write(std::string_view bytes) override {
    answer_stop_request();
    new_bytes_.append(bytes);
    return failure::kNone;
  }

  int ready() override { return 0; }

  SaveEntry entry(bool keep_bytes) override {
    // Written over in place, the file can be put back only from its journal.
    assert(keep_bytes);
    SaveEntry entry;
    entry.way = SaveWay::in_place;
    entry.device = status_.st_dev;
    entry.old_inode = entry.new_inode = status_.st_ino;
    entry.path = target_.string();
    entry.bytes_kept = keep_bytes;
    entry.old_run = ByteRun::of(old_bytes_);
    entry.new_run = ByteRun::of(new_bytes_);
    return entry;
  }

  // The part beyond the old end first, so that a full disk fails before an old byte is
  // touched.
  int take_place() override {
    std::string_view fresh = new_bytes_;
    std::size_t old_size = old_bytes_.size();
    if (fresh.size() > old_size) {
      if (int error = write_at(fd_, fresh.substr(old_size), static_cast<off_t>(old_size))) {
        return error;
      }
      pause();
    }
    int error = write_at(fd_, fresh.substr(0, std::min(fresh.size(), old_size)), 0);
    if (error == 0 && fresh.size() < old_size) {
      pause();
      if (::ftruncate(fd_, static_cast<off_t>(fresh.size())) != 0) error = errno;
    }
    return error == 0 ? sync_file(fd_) : error;
  }

  int put_back() override { return restore_bytes(fd_, old_bytes_); }

 private:
  void pause() {
    if (hooks_.between_writes) hooks_.between_writes();
  }

  struct stat status_;
  int fd_;
};

// Where no folder of the user's own takes the journal, it goes beside the file: the folder
// must take it, and nothing may have its name.
Failure journal_beside(const fs::path& target, std::string& detail) {
  if (JournalFolder::users_own(JournalFolder::Missing::made)) return failure::kNone;
  struct stat status {};
  fs::path journal = journal_path(target);
  if (::lstat(journal.c_str(), &status) == 0) {
    return journal_failure(target, EEXIST, journal.filename().string(), detail);
  }
  fs::path folder = target.parent_path();
  if (::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK, AT_EACCESS) == 0) {
    return failure::kNone;
  }
  int error = errno;
  return journal_failure(target, error, "", detail);
}

// The file locked, and its old bytes read.
Failure prepare(const fs::path& target, int fd, struct stat& status, std::string& old_bytes,
                std::string& detail) {
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return failure::kPathFileAccess;
  int error = lock_for_saving(fd);
  if (error == EWOULDBLOCK) return locked_failure(target, detail);
  if (error == 0) error = read_all(fd, old_bytes);
  if (error != 0) return failure_from_errno(error);
  return journal_beside(target, detail);
}

}  // namespace

Failure open_in_place_save(const fs::path& target, const SaveHooks& hooks,
                           std::unique_ptr<FileSave>& save, std::string& detail) {
  int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return file_failure(target, errno);
  struct stat status {};
  std::string old_bytes;
  if (Failure failed = prepare(target, fd, status, old_bytes, detail)) {
    ::close(fd);
    return failed;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  save = std::make_unique<InPlaceSave>(target, status, hooks, fd, std::move(old_bytes));
  return failure::kNone;
}

}  // namespace platform
