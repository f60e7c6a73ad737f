#include "platform/files/found_journal.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/files/descriptor_io.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the journal is of a save of the file (or spare file) that the query is of.
bool made_for(const Journal& journal, const JournalQuery& query) {
  std::string file_name = query.file.filename().string();
  return std::ranges::any_of(journal.entries, [&](const SaveEntry& entry) {
    // Beside the files, a journal is found by the file's name; in the user's folder by its
    // device and inode, which are the file's wherever it was saved from.
    bool named_so = journal.place == JournalPlace::own_folder ||
                    fs::path(entry.path).filename().string() == file_name;
    if (query.spare) {
      return entry.way == SaveWay::replacing && entry.spare == file_name &&
             entry.device == query.status->st_dev && entry.new_inode == query.status->st_ino;
    }
    if (!query.status) {
      return named_so && entry.way == SaveWay::replacing && entry.old_inode == 0;
    }
    return named_so && entry.device == query.status->st_dev &&
           (entry.old_inode == query.status->st_ino || entry.new_inode == query.status->st_ino);
  });
}

// How many of the journal's names are it: all of its links, when it has no other.
nlink_t names_that_are(const JournalNames& names, const struct stat& journal) {
  nlink_t count = 0;
  for (const std::string& name : names.names) {
    struct stat status {};
    if (::fstatat(names.folder(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        same_file(status, journal)) {
      ++count;
    }
  }
  return count;
}

std::string not_used(const std::string& shown, const std::string& why) {
  return shown + " " + why + ": it is not used";
}

}  // namespace

FoundJournal::~FoundJournal() {
  if (fd >= 0) ::close(fd);
}

FoundJournal::FoundJournal(FoundJournal&& other) noexcept {
  *this = std::move(other);
}

FoundJournal& FoundJournal::operator=(FoundJournal&& other) noexcept {
  if (this == &other) return *this;
  if (fd >= 0) ::close(fd);
  fd = std::exchange(other.fd, -1);
  status = other.status;
  shown = std::move(other.shown);
  names = std::move(other.names);
  // The journal's views stay valid: a moved string keeps its buffer only when it is not
  // short, so the journal is read again from the moved bytes.
  bytes = std::move(other.bytes);
  reading = read_journal(bytes, journal);
  return *this;
}

namespace {

// The user's name: "nobody", or "user 1234" for a number without a name.
std::string user_name(uid_t user) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    return found->pw_name;
  }
  return "user " + std::to_string(user);
}

Verdict look(const JournalCandidate& candidate, const JournalQuery& query, FoundJournal& found,
             std::string& words) {
  int folder = candidate.own ? candidate.own->fd() : AT_FDCWD;
  found = FoundJournal{};
  found.shown = candidate.own ? (candidate.own->path() / candidate.name).string()
                              : fs::path(candidate.name).filename().string();
  struct stat seen {};
  if (::fstatat(folder, candidate.name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0) {
    return Verdict::nothing;
  }
  // Looked at before it is opened: opening a device or a pipe can itself do something.
  if (S_ISLNK(seen.st_mode)) {
    words = not_used(found.shown, "is a link, not a journal");
    return Verdict::not_used;
  }
  if (!S_ISREG(seen.st_mode)) {
    words = not_used(found.shown, "is not a plain file");
    return Verdict::not_used;
  }
  if (seen.st_uid != ::geteuid() && seen.st_uid != query.owner()) {
    words =
        not_used(found.shown, "belongs to " + user_name(seen.st_uid) + ", not to the file's owner");
    return Verdict::not_used;
  }
  found.fd = ::openat(folder, candidate.name.c_str(),
                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (found.fd < 0) {
    if (errno == ENOENT) return Verdict::nothing;
    words = not_used(found.shown, "cannot be read");
    return Verdict::not_used;
  }
  if (::fstat(found.fd, &found.status) != 0 || !same_file(found.status, seen)) {
    return Verdict::nothing;  // it changed while it was looked at: a save is under way
  }
  std::string head(kJournalMarkSize, '\0');
  ssize_t got = ::pread(found.fd, head.data(), head.size(), 0);
  if (got != static_cast<ssize_t>(head.size()) || !begins_as_journal(head)) {
    return Verdict::nothing;  // the user's own file of that name
  }
  if (read_all(found.fd, found.bytes) != 0) {
    words = not_used(found.shown, "cannot be read");
    return Verdict::not_used;
  }
  found.reading = read_journal(found.bytes, found.journal);
  if (found.reading == JournalReading::other_version) {
    words = not_used(found.shown, "was made by another version of the suite");
    return Verdict::not_used;
  }
  if (found.reading == JournalReading::damaged) {
    words = not_used(found.shown, "is damaged");
    return Verdict::not_used;
  }
  fs::path beside = fs::path(candidate.name).parent_path();
  found.names = names_of(found.journal, candidate.own, beside);
  bool found_under_own_name =
      std::ranges::find(found.names.names, candidate.name) != found.names.names.end();
  if (!found_under_own_name || !made_for(found.journal, query)) {
    words = not_used(found.shown, "was made for another file");
    return Verdict::not_used;
  }
  if (names_that_are(found.names, found.status) != found.status.st_nlink) {
    words = not_used(found.shown, "has other names too");
    return Verdict::not_used;
  }
  return Verdict::trusted;
}

}  // namespace

Verdict look_at_journal(const JournalCandidate& candidate, const JournalQuery& query,
                        FoundJournal& found, std::string& words, Looking looking) {
  std::string said;
  Verdict verdict = look(candidate, query, found, said);
  if (verdict == Verdict::not_used && looking == Looking::through_folder) return Verdict::nothing;
  words = said;
  return verdict;
}

}  // namespace platform
