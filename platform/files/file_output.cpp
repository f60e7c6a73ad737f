#include "platform/files/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/file_failure.h"
#include "platform/files/save_commit.h"
#include "platform/files/unfinished_saves.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string octal_mode(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// A file without any write permission is read-only for everyone, as the user marked it,
// even when the user could override that.
Failure write_protection(const fs::path& target, const struct stat& status, std::string& detail) {
  std::string name = target.filename().string();
  if ((status.st_mode & 0222) == 0) {
    detail = name + " is marked read-only (mode " + octal_mode(status.st_mode) + ")";
    return failure::kPermissionDenied;
  }
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return failure::kNone;
  int error = errno;
  if (error == EACCES) {
    detail = name + " belongs to someone else, who does not let you write it";
  } else if (error == EPERM) {
    detail = name + " may not be changed: it is marked immutable";
  } else if (error == EROFS) {
    detail = "The disk that holds " + name + " is read-only";
  }
  return failure_from_errno(error);
}

// The file's status, when there is a file; false with errno for another failure.
bool look_at(const fs::path& target, struct stat& status, bool& existing) {
  existing = ::stat(target.c_str(), &status) == 0;
  return existing || errno == ENOENT;
}

// The save opened by a replacement where that keeps the file as it is, else in place.
Failure open_save_way(const fs::path& target, const struct stat* existing,
                      std::unique_ptr<FileSave>& save, std::string& detail, const SaveHooks& hooks,
                      bool together) {
  // A replacement would part the file from its other names.
  if (existing && existing->st_nlink > 1) return open_in_place_save(target, hooks, save, detail);
  ReplacementOpening opening = open_replacing_save(target, existing, together, hooks, save);
  switch (opening.outcome) {
    case Replacement::made:
      return failure::kNone;
    case Replacement::folder_takes_no_file:
      if (existing) return open_in_place_save(target, hooks, save, detail);
      return file_failure(target, opening.error);
    case Replacement::keeps_no_owner:
      return open_in_place_save(target, hooks, save, detail);
    case Replacement::failed:
      break;
  }
  if (opening.error == EWOULDBLOCK) return locked_failure(target, detail);
  return file_failure(target, opening.error);
}

// The save of one file, made when the channel is closed: a close that failed opens a save of
// the bytes again, so that trying it again starts from the file as it is then.
class FileOutput : public OutputChannel {
 public:
  FileOutput(fs::path target, std::unique_ptr<FileSave> save, std::string& detail,
             const SaveHooks& hooks)
      : target_(std::move(target)), save_(std::move(save)), detail_(detail), hooks_(hooks) {}

  Failure write(std::string_view bytes) override {
    if (closed_) return failure::kBadFileNumber;
    if (save_) {
      if (Failure failed = save_->write(bytes)) return failed;
    }
    bytes_.append(bytes);
    return failure::kNone;
  }

  Failure close() override {
    if (closed_) return failure::kNone;
    if (!save_) {
      std::vector<std::string> notes;
      if (Failure failed = open_file_save(target_, save_, detail_, notes, hooks_, false)) {
        return failed;
      }
      if (Failure failed = save_->write(bytes_)) {
        save_.reset();
        return failed;
      }
    }
    CommitOutcome outcome = commit_saves({save_.get()}, hooks_);
    save_.reset();
    if (outcome.failure) {
      if (!outcome.detail.empty()) detail_ = outcome.detail;
      return outcome.failure;
    }
    closed_ = true;
    return failure::kNone;
  }

 private:
  fs::path target_;
  std::unique_ptr<FileSave> save_;  // none once a commit of it has failed
  std::string& detail_;
  SaveHooks hooks_;
  std::string bytes_;
  bool closed_ = false;
};

}  // namespace

Failure open_file_save(const fs::path& target, std::unique_ptr<FileSave>& save, std::string& detail,
                       std::vector<std::string>& notes, const SaveHooks& hooks, bool together) {
  struct stat status {};
  bool existing = false;
  if (!look_at(target, status, existing)) return file_failure(target, errno);
  if (existing) {
    if (!S_ISREG(status.st_mode)) return failure::kPathFileAccess;
    if (Failure protection = write_protection(target, status, detail)) return protection;
  }
  SeenTo seen = see_to_unfinished_saves(target);
  notes.insert(notes.end(), seen.notes.begin(), seen.notes.end());
  if (seen.failure) {
    detail = seen.detail;
    return seen.failure;
  }
  // What was seen to may have put another file in its place, or none.
  if (!look_at(target, status, existing)) return file_failure(target, errno);
  if (existing && !S_ISREG(status.st_mode)) return failure::kPathFileAccess;
  return open_save_way(target, existing ? &status : nullptr, save, detail, hooks, together);
}

Failure open_file_output(const fs::path& target, std::unique_ptr<OutputChannel>& channel,
                         std::string& detail, std::vector<std::string>& notes,
                         const SaveHooks& hooks) {
  std::unique_ptr<FileSave> save;
  if (Failure failed = open_file_save(target, save, detail, notes, hooks, false)) return failed;
  channel = std::make_unique<FileOutput>(target, std::move(save), detail, hooks);
  return failure::kNone;
}

}  // namespace platform
