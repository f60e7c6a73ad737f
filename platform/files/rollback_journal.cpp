#include "platform/files/rollback_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>

#include "platform/files/descriptor_io.h"
#include "platform/files/save_names.h"
#include "platform/files/unnamed_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void add_name(std::vector<std::string>& names, std::string name) {
  if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
}

// Every name of the journal's file that is there goes. 0 or the error.
int remove_names(const JournalNames& names, int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return errno;
  return remove_own_names_at(names.folder(), names.names, status);
}

// The journal's file under its first name, or unnamed; -1 with errno.
int open_journal_file(const JournalNames& names, mode_t mode, bool unnamed) {
  if (unnamed) {
    int fd = names.own ? open_unnamed_in(names.own->fd(), mode)
                       : open_unnamed(fs::path(names.names.front()).parent_path(), mode);
    if (fd >= 0 || !makes_no_unnamed_file(errno)) return fd;
  }
  return ::openat(names.folder(), names.names.front().c_str(),
                  O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// Whether the journal's file has a name yet.
bool named(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && status.st_nlink > 0;
}

}  // namespace

int JournalNames::folder() const {
  return own ? own->fd() : AT_FDCWD;
}

std::string JournalNames::shown(const std::string& name) const {
  return own ? (own->path() / name).string() : fs::path(name).filename().string();
}

JournalNames names_of(const Journal& journal, std::shared_ptr<const JournalFolder> own,
                      const fs::path& folder) {
  JournalNames names;
  for (const SaveEntry& entry : journal.entries) {
    if (journal.place == JournalPlace::beside) {
      add_name(names.names,
               (folder / journal_name(fs::path(entry.path).filename().string())).string());
      continue;
    }
    auto device = static_cast<dev_t>(entry.device);
    if (entry.old_inode != 0) add_name(names.names, journal_key(device, entry.old_inode));
    add_name(names.names, journal_key(device, entry.new_inode));
  }
  if (journal.place == JournalPlace::own_folder) names.own = std::move(own);
  return names;
}

int RollbackJournal::make(const Journal& journal, JournalNames names, mode_t mode, bool unnamed,
                          std::unique_ptr<RollbackJournal>& made, std::string& taken) {
  assert(!names.names.empty());
  assert((journal.place == JournalPlace::own_folder) == (names.own != nullptr));
  int fd = open_journal_file(names, mode, unnamed);
  if (fd < 0) {
    if (errno == EEXIST) taken = names.shown(names.names.front());
    return errno;
  }
  bool was_unnamed = !named(fd);
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  // Locked before it has a name: nobody may take it for the journal of a save cut short.
  if (error == 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) error = errno;
  if (error == 0) error = write_at(fd, journal_bytes(journal), 0);
  if (error == 0) error = sync_file(fd);
  if (error == 0 && was_unnamed) error = give_name_at(fd, names.folder(), names.names.front());
  if (error == EEXIST) taken = names.shown(names.names.front());
  for (std::size_t i = 1; error == 0 && i < names.names.size(); ++i) {
    if (::linkat(names.folder(), names.names.front().c_str(), names.folder(),
                 names.names[i].c_str(), 0) != 0) {
      error = errno;
      if (error == EEXIST) taken = names.shown(names.names[i]);
    }
  }
  if (error == 0) error = sync_names_at(names.folder(), names.names.front());
  if (error != 0) {
    remove_names(names, fd);
    ::close(fd);
    return error;
  }
  made.reset(new RollbackJournal(std::move(names), fd));
  return 0;
}

RollbackJournal::~RollbackJournal() {
  ::close(fd_);
}

int RollbackJournal::remove() {
  return remove_names(names_, fd_);
}

}  // namespace platform
