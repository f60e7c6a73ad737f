#include "platform/files/in_place_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/descriptor_io.h"
#include "platform/files/file_failure.h"
#include "platform/files/rollback_journal.h"
#include "platform/files/save_lock.h"
#include "platform/files/save_names.h"
#include "platform/stop_request.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class InPlaceOutput : public OutputChannel {
 public:
  InPlaceOutput(int fd, std::string old_bytes, std::unique_ptr<RollbackJournal> journal,
                SaveHooks hooks)
      : fd_(fd),
        old_bytes_(std::move(old_bytes)),
        journal_(std::move(journal)),
        hooks_(std::move(hooks)) {}

  // Not closed: the file was not touched, or holds its old bytes again, unless putting them
  // back failed, and then the journal stays for the next one who opens the file.
  ~InPlaceOutput() override {
    if (journal_ && !torn_) journal_->remove();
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
    if (hooks_.before_journalling_new_bytes) hooks_.before_journalling_new_bytes();
    if (int error = journal_->take_new_bytes(new_bytes_)) return failure_from_errno(error);
    if (int error = overwrite()) return failure_from_errno(error);
    torn_ = false;
    if (int error = journal_->remove()) return failure_from_errno(error);
    journal_.reset();
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return failure_from_errno(errno);
    return failure::kNone;
  }

 private:
  void pause() {
    if (hooks_.between_writes) hooks_.between_writes();
  }

  int overwrite() {
    std::string_view fresh = new_bytes_;
    std::size_t old_size = old_bytes_.size();
    torn_ = true;
    if (fresh.size() > old_size) {
      if (int error = write_at(fd_, fresh.substr(old_size), static_cast<off_t>(old_size))) {
        // The old bytes are whole either way; only their length is put back.
        if (::ftruncate(fd_, static_cast<off_t>(old_size)) == 0) torn_ = false;
        return error;
      }
      pause();
    }
    int error = write_at(fd_, fresh.substr(0, std::min(fresh.size(), old_size)), 0);
    if (error == 0 && fresh.size() < old_size) {
      pause();
      if (::ftruncate(fd_, static_cast<off_t>(fresh.size())) != 0) error = errno;
    }
    if (error == 0) error = sync_file(fd_);
    if (error != 0) put_back();
    return error;
  }

  void put_back() {
    if (restore_bytes(fd_, old_bytes_) == 0) torn_ = false;
  }

  int fd_;
  std::string old_bytes_;
  std::unique_ptr<RollbackJournal> journal_;
  SaveHooks hooks_;
  std::string new_bytes_;
  bool torn_ = false;  // the file may hold neither the old bytes nor the new ones
};

std::string name_of(const fs::path& path) {
  return path.filename().string();
}

// Why a journal could not be made, for the user.
std::string journal_refusal(const fs::path& target, int error) {
  if (error == EEXIST) {
    return name_of(journal_path(target)) + " is in the way of the save: move it elsewhere";
  }
  return "The folder takes no new file, so " + name_of(target) + " cannot be saved safely";
}

// The file locked and its old bytes in a journal on the disk.
Failure prepare(const fs::path& target, int fd, std::string& old_bytes, bool unnamed,
                std::unique_ptr<RollbackJournal>& journal, std::string& detail) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return failure::kPathFileAccess;
  int error = lock_for_saving(fd);
  if (error == EWOULDBLOCK) return locked_failure(target, detail);
  if (error == 0) error = read_all(fd, old_bytes);
  if (error == 0) error = RollbackJournal::write(target, status, old_bytes, unnamed, journal);
  if (error == 0) return failure::kNone;
  Failure failed = failure_from_errno(error);
  if (failed != failure::kPermissionDenied && error != EEXIST) return failed;
  detail = journal_refusal(target, error);
  return failure::kPermissionDenied;
}

}  // namespace

Failure open_in_place(const fs::path& target, std::unique_ptr<OutputChannel>& channel,
                      std::string& detail, const SaveHooks& hooks) {
  int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return file_failure(target, errno);
  std::string old_bytes;
  std::unique_ptr<RollbackJournal> journal;
  Failure failed = prepare(target, fd, old_bytes, !hooks.no_unnamed_files, journal, detail);
  if (failed) {
    ::close(fd);
    return failed;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  channel = std::make_unique<InPlaceOutput>(fd, std::move(old_bytes), std::move(journal), hooks);
  return failure::kNone;
}

}  // namespace platform
