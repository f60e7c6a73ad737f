#include "platform/files/unfinished_saves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <optional>

#include "platform/files/descriptor_io.h"
#include "platform/files/file_failure.h"
#include "platform/files/found_journal.h"
#include "platform/files/journal_folder.h"
#include "platform/files/save_lock.h"
#include "platform/files/save_names.h"
#include "platform/joined_names.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// What a file of a journal's save holds now.
enum class Now {
  old_file,  // the old bytes, or no file where there was none
  new_file,  // the new bytes
  torn,      // a mix of the two, as a kill between two writes leaves it
  changed,   // other bytes, or another file in its place: saved since without the journal
  gone       // no file where there was one
};

// A file of a journal's save as it is now, open and locked when it is there.
struct EntryFile {
  Now now = Now::gone;
  fs::path path;
  std::string shown;  // its name as the user is told it
  int fd = -1;
  bool writable = false;
  struct stat status {};
  std::optional<fs::path> spare;  // the new file, left under its spare name
  struct stat spare_status {};

  EntryFile() = default;
  EntryFile(const EntryFile&) = delete;
  EntryFile& operator=(const EntryFile&) = delete;
  ~EntryFile() {
    if (fd >= 0) ::close(fd);
  }
};

bool is(const struct stat& status, std::uint64_t device, std::uint64_t inode) {
  return status.st_dev == device && status.st_ino == inode;
}

// Whether the file's bytes are what a save from the old bytes to the new could have left:
// its length from the one to the other, each byte the old or the new one there.
bool between(std::string_view file, std::string_view old_bytes, std::string_view new_bytes) {
  if (file.size() < std::min(old_bytes.size(), new_bytes.size()) ||
      file.size() > std::max(old_bytes.size(), new_bytes.size())) {
    return false;
  }
  for (std::size_t i = 0; i < file.size(); ++i) {
    bool old_one = i < old_bytes.size() && file[i] == old_bytes[i];
    bool new_one = i < new_bytes.size() && file[i] == new_bytes[i];
    if (!old_one && !new_one) return false;
  }
  return true;
}

// The file opened to be put back if need be, or to be looked at; locked. 0 or the error.
int open_locked(EntryFile& file, std::uint64_t device, std::uint64_t inode) {
  const int flags = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
  file.fd = ::open(file.path.c_str(), O_RDWR | flags);
  file.writable = file.fd >= 0;
  if (file.fd < 0) file.fd = ::open(file.path.c_str(), O_RDONLY | flags);
  if (file.fd < 0) return errno == ENOENT || errno == ELOOP ? 0 : errno;
  if (::fstat(file.fd, &file.status) != 0 || !is(file.status, device, inode)) {
    ::close(file.fd);
    file.fd = -1;
    return 0;
  }
  return lock_for_saving(file.fd);
}

// What the bytes of the open file are to the journal's.
int judge_bytes(EntryFile& file, const SaveEntry& entry, std::string_view old_bytes,
                std::string_view new_bytes) {
  if (!entry.bytes_kept) {
    file.now = Now::new_file;
    return 0;
  }
  std::string bytes;
  if (int error = read_all(file.fd, bytes)) return error;
  if (bytes == new_bytes) {
    file.now = Now::new_file;
  } else if (bytes == old_bytes) {
    file.now = Now::old_file;
  } else if (between(bytes, old_bytes, new_bytes)) {
    file.now = Now::torn;
  } else {
    file.now = Now::changed;
  }
  return 0;
}

// Where the entry's file is now, and what it holds. The file being opened, when it is the
// entry's, is taken by the name it was opened by.
int examine(const SaveEntry& entry, std::string_view old_bytes, std::string_view new_bytes,
            const fs::path& path, EntryFile& file) {
  file.path = path;
  if (entry.way == SaveWay::in_place) {
    if (int error = open_locked(file, entry.device, entry.old_inode)) return error;
    if (file.fd < 0) return 0;  // gone
    return judge_bytes(file, entry, old_bytes, new_bytes);
  }
  fs::path spare = path.parent_path() / entry.spare;
  struct stat status {};
  if (!entry.spare.empty() && ::lstat(spare.c_str(), &status) == 0 &&
      is(status, entry.device, entry.new_inode)) {
    file.spare = spare;
    file.spare_status = status;
  }
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno != ENOENT) return errno;
    file.now = entry.old_inode == 0 ? Now::old_file : Now::gone;
    return 0;
  }
  if (entry.old_inode != 0 && is(status, entry.device, entry.old_inode)) {
    file.now = Now::old_file;
    return 0;
  }
  if (!is(status, entry.device, entry.new_inode)) {
    file.now = Now::changed;
    return 0;
  }
  if (int error = open_locked(file, entry.device, entry.new_inode)) return error;
  if (file.fd < 0) {
    file.now = Now::changed;
    return 0;
  }
  return judge_bytes(file, entry, old_bytes, new_bytes);
}

// The old file again in the entry's place.
int put_back(const SaveEntry& entry, std::string_view old_bytes, EntryFile& file) {
  assert(entry.bytes_kept);
  if (entry.way == SaveWay::replacing && entry.old_inode == 0) {
    return remove_own_name(file.path, file.status);
  }
  if (!file.writable) return EACCES;
  return restore_bytes(file.fd, old_bytes);
}

std::string file_name(const SaveEntry& entry) {
  return fs::path(entry.path).filename().string();
}

class Settling {
 public:
  Settling(const fs::path& file, SeenTo& seen) : file_(file), seen_(seen) {}

  // What stands at the candidate's name, seen to.
  void look(const JournalCandidate& candidate, const JournalQuery& query,
            Looking looking = Looking::by_name) {
    FoundJournal found;
    std::string words;
    switch (look_at_journal(candidate, query, found, words, looking)) {
      case Verdict::nothing:
        return;
      case Verdict::not_used:
        note(words);
        return;
      case Verdict::trusted:
        settle(found, query);
        return;
    }
  }

  bool failed() const { return seen_.failure != failure::kNone; }

  void note(const std::string& words) {
    if (std::ranges::find(seen_.notes, words) == seen_.notes.end()) seen_.notes.push_back(words);
  }

 private:
  void fail(const fs::path& path, int error) {
    seen_.failure = undo_failure(path, error, seen_.detail);
  }

  // Where an entry's file is: by the name the file is being opened by, when it is that
  // file; beside a journal kept beside its files, by its name in that folder.
  fs::path path_of(const SaveEntry& entry, const JournalQuery& query, JournalPlace place) const {
    if (!query.spare && query.status && is(*query.status, entry.device, entry.old_inode) &&
        entry.way == SaveWay::in_place) {
      return query.file;
    }
    if (place == JournalPlace::beside) return query.file.parent_path() / file_name(entry);
    return entry.path;
  }

  void settle(FoundJournal& found, const JournalQuery& query) {
    if (int error = lock_for_saving(found.fd)) {
      fail(file_, error);
      return;
    }
    // Once locked, it may have gone with the save that made it.
    if (::fstat(found.fd, &found.status) != 0 || found.status.st_nlink == 0) return;
    // A journal cut short was never finished, so its save touched no file: it only goes.
    if (found.reading == JournalReading::whole && !see_to_files_of(found.journal, query)) return;
    remove_own_names_at(found.names.folder(), found.names.names, found.status);
  }

  // The journal's files looked at, and seen to; false when the journal is to stay.
  bool see_to_files_of(const Journal& journal, const JournalQuery& query) {
    std::vector<EntryFile> files(journal.entries.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      const SaveEntry& entry = journal.entries[i];
      fs::path path = path_of(entry, query, journal.place);
      // The file being opened goes by the name it is opened by.
      files[i].shown = path == query.file ? path.filename().string() : file_name(entry);
      if (int error = examine(entry, journal.old_bytes[i], journal.new_bytes[i], path, files[i])) {
        fail(path, error);
        return false;
      }
    }
    return see_to_files(journal, files);
  }

  // The files all old again when the kill left them mixed; then the spare files go. False
  // when one could not be put back, and the journal is to stay.
  bool see_to_files(const Journal& journal, std::vector<EntryFile>& files) {
    auto any = [&](Now now) {
      return std::ranges::any_of(files, [&](const EntryFile& file) { return file.now == now; });
    };
    bool mixed = any(Now::torn) || (any(Now::old_file) && any(Now::new_file));
    std::vector<std::string> names;
    for (std::size_t i = 0; i < files.size(); ++i) {
      const SaveEntry& entry = journal.entries[i];
      EntryFile& file = files[i];
      if (file.now == Now::changed) {
        note(file.shown + " was changed after a save of it that did not finish: it stays");
      }
      if (file.now != Now::changed && file.now != Now::gone) names.push_back(file.shown);
      if (!mixed || (file.now != Now::new_file && file.now != Now::torn)) continue;
      if (int error = put_back(entry, journal.old_bytes[i], file)) {
        fail(file.path, error);
        return false;
      }
    }
    if (mixed && files.size() == 1) {
      note(names.front() + " is back as it was before a save that did not finish");
    } else if (mixed) {
      note(joined(names) + " are all old again: a save did not finish");
    } else if (files.size() > 1 && any(Now::new_file)) {
      note(joined(names) + " are all new: a save was cut short at its end");
    }
    for (EntryFile& file : files) {
      if (!file.spare) continue;
      if (int error = remove_own_name(*file.spare, file.spare_status)) {
        fail(*file.spare, error);
        return false;
      }
      note(file.spare->filename().string() + ", left by a save that did not finish, is removed");
    }
    return true;
  }

  fs::path file_;
  SeenTo& seen_;
};

std::optional<struct stat> status_of(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// A replacing save's new files left under their spare names beside the file: those a journal
// names go, the others are told of, unless a save holds them just now.
void see_to_spares(const fs::path& file, const std::shared_ptr<const JournalFolder>& own,
                   Settling& settling) {
  fs::path folder = file.parent_path();
  std::string name = file.filename().string();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, error)) {
    std::string spare_name = entry.path().filename().string();
    if (!is_spare_name(spare_name, name)) continue;
    fs::path spare = folder / spare_name;
    struct stat status {};
    if (::lstat(spare.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (own) {
      settling.look({own, journal_key(status.st_dev, status.st_ino)}, {spare, status, true});
      if (settling.failed()) return;
    }
    struct stat now {};
    if (::lstat(spare.c_str(), &now) != 0 || !is(now, status.st_dev, status.st_ino)) continue;
    int fd = ::open(spare.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    bool held = fd >= 0 && held_for_saving(fd);
    if (fd >= 0) ::close(fd);
    if (!held) settling.note(spare_name + " may be left by an unfinished save: it is not removed");
  }
}

// A journal that a kill left with only some of its names, as it was being made or removed,
// is found through the user's own folder by any of its files.
void see_to_own_folder(const fs::path& file, const struct stat& status,
                       const std::shared_ptr<const JournalFolder>& own, Settling& settling) {
  std::string key = journal_key(status.st_dev, status.st_ino);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(own->path(), error)) {
    std::string name = entry.path().filename().string();
    if (name == key) continue;
    settling.look({own, name}, {file, status, false}, Looking::through_folder);
    if (settling.failed()) return;
  }
}

}  // namespace

SeenTo see_to_unfinished_saves(const fs::path& file) {
  SeenTo seen;
  Settling settling(file, seen);
  std::optional<struct stat> status = status_of(file);
  if (status && !S_ISREG(status->st_mode)) return seen;
  std::shared_ptr<const JournalFolder> own = JournalFolder::users_own(JournalFolder::Missing::left);
  JournalQuery query{file, status, false};
  if (own && status) settling.look({own, journal_key(status->st_dev, status->st_ino)}, query);
  if (own && status && !settling.failed()) see_to_own_folder(file, *status, own, settling);
  if (!settling.failed()) settling.look({nullptr, journal_path(file).string()}, query);
  if (!settling.failed()) see_to_spares(file, own, settling);
  return seen;
}

bool journal_waits(const fs::path& file) {
  std::shared_ptr<const JournalFolder> own = JournalFolder::users_own(JournalFolder::Missing::left);
  std::optional<struct stat> status = status_of(file);
  if (!own || !status) return false;
  struct stat journal {};
  return ::fstatat(own->fd(), journal_key(status->st_dev, status->st_ino).c_str(), &journal,
                   AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace platform
