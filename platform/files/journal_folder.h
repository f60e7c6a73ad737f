#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// The folder of the user's own that journals are kept in, where nobody else can put one:
// frame-suite/journals in $XDG_STATE_HOME, or in ~/.local/state when that is not set, made
// with mode 0700 where it is missing. A journal there is found through any name of its file,
// and a save needs no room beside the file for it.
class JournalFolder {
 public:
  // Whether the folder is made where it is missing: for a save, which is to keep a journal
  // there, and not for a reader, which only looks.
  enum class Missing { made, left };

  // The folder, or nullptr when there is none to be had: no home, a home that takes no
  // folder, or a folder that is someone else's or that others may write to.
  static std::shared_ptr<const JournalFolder> users_own(Missing missing);

  ~JournalFolder();
  JournalFolder(const JournalFolder&) = delete;
  JournalFolder& operator=(const JournalFolder&) = delete;

  // Open for as long as the value lives, so that what is done in it is done in the folder
  // that was found to be the user's own.
  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  JournalFolder(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::filesystem::path path_;
};

// The name there of the journal of the file of that device and inode: "2049-1835061".
std::string journal_key(dev_t device, ino_t inode);

}  // namespace platform
