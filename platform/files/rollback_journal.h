#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// The old bytes of a file written in place, and its new bytes before the first of them is
// written, kept beside it until the new bytes are on the disk, so that a save cut short at
// any point is undone by the next one who opens the file. The journal begins with a header
// that says what it is, names the file by its inode and holds the lengths and the checksums
// of the old bytes, of the new and of the header itself: a journal cut short, or a file of
// that name that is not this file's journal, is never applied; nor is a journal whose file
// holds bytes other than the old and the new ones (saved since through another of its names).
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

  // The new bytes after the old, on the disk, before the file is touched. 0 or the error.
  int take_new_bytes(std::string_view new_bytes);

  // Once the file holds its new bytes on the disk, or its old ones again. 0 or the error.
  int remove();

 private:
  RollbackJournal(std::filesystem::path path, int fd, ino_t inode, std::uint64_t old_length,
                  std::uint64_t old_sum)
      : path_(std::move(path)),
        fd_(fd),
        inode_(inode),
        old_length_(old_length),
        old_sum_(old_sum) {}
  std::filesystem::path path_;
  int fd_;
  ino_t inode_;
  std::uint64_t old_length_, old_sum_;
};

struct Undoing {
  enum class Outcome { nothing_to_undo, undone, failed } outcome = Outcome::nothing_to_undo;
  int error = 0;  // for failed
};

// The file's journal, when there is one and it is whole and the file's own, puts the old
// bytes back and goes, if the file holds a mix of the old and the new bytes. A journal that a
// save left before it touched the file, after it finished, or whose file was saved since,
// goes without a change to the file; any other file of that name is left alone.
Undoing undo_unfinished_save(const std::filesystem::path& target);

}  // namespace platform
