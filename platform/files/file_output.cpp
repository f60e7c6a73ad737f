#include "platform/files/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/file_failure.h"
#include "platform/files/in_place_output.h"
#include "platform/files/replacing_output.h"
#include "platform/files/rollback_journal.h"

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

}  // namespace

Failure open_file_output(const fs::path& target, std::unique_ptr<OutputChannel>& channel,
                         std::string& detail, const SaveHooks& hooks) {
  struct stat status {};
  bool existing = ::stat(target.c_str(), &status) == 0;
  if (!existing && errno != ENOENT) return file_failure(target, errno);
  if (existing) {
    if (!S_ISREG(status.st_mode)) return failure::kPathFileAccess;
    if (Failure protection = write_protection(target, status, detail)) return protection;
    Undoing undoing = undo_unfinished_save(target);
    if (undoing.outcome == Undoing::Outcome::failed) {
      return undo_failure(target, undoing.error, detail);
    }
    // A replacement would part the file from its other names.
    if (status.st_nlink > 1) return open_in_place(target, channel, detail, hooks);
  }
  ReplacementOpening opening =
      open_replacement(target, existing ? &status : nullptr, !hooks.no_unnamed_files, channel);
  switch (opening.outcome) {
    case Replacement::made:
      return failure::kNone;
    case Replacement::folder_takes_no_file:
      if (existing) return open_in_place(target, channel, detail, hooks);
      return file_failure(target, opening.error);
    case Replacement::keeps_no_owner:
      return open_in_place(target, channel, detail, hooks);
    case Replacement::failed:
      break;
  }
  return file_failure(target, opening.error);
}

}  // namespace platform
