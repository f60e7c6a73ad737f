#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// The old bytes of a file written in place, kept beside it until its new bytes are on the
// disk, so that a save cut short at any point is undone by the next one who opens the file.
// The journal begins with a header that says what it is, names the file by its inode and
// holds the length and the checksum of the old bytes and of the header itself: a journal cut
// short, or a file of that name that is not this file's journal, is never applied.
class RollbackJournal {
 public:
  // The journal of the file (its status, its old bytes), on the disk with its name before
  // this returns. 0, or the error number: EEXIST when something else has the journal's name.
  // unnamed: whether the file system may make it without a name until it is whole.
  static int write(const std::filesystem::path& target, const struct stat& status,
                   std::string_view old_bytes, bool unnamed,
                   std::unique_ptr<RollbackJournal>& journal);
  ~RollbackJournal();  // the journal stays
  RollbackJournal(const RollbackJournal&) = delete;
  RollbackJournal& operator=(const RollbackJournal&) = delete;

  // Once the file holds its new bytes on the disk, or its old ones again. 0 or the error.
  int remove();

 private:
  RollbackJournal(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::filesystem::path path_;
  int fd_;
};

struct Undoing {
  enum class Outcome { nothing_to_undo, undone, failed } outcome = Outcome::nothing_to_undo;
  int error = 0;  // for failed
};

// The file's journal, when there is one and it is whole and the file's own, puts the old
// bytes back and goes. A journal that a save left before it touched the file goes too; any
// other file of that name is left alone.
Undoing undo_unfinished_save(const std::filesystem::path& target);

}  // namespace platform
