#include "platform/files/rollback_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/files/descriptor_io.h"
#include "platform/files/save_lock.h"
#include "platform/files/save_names.h"
#include "platform/files/unnamed_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMark = "FRAMESUITE-JRNL\n";
constexpr std::size_t kFields = 4;  // inode, length, checksum of the bytes, of the header
constexpr std::size_t kHeaderSize = kMark.size() + kFields * 8;

std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t sum = 14695981039346656037ull;  // FNV-1a, 64 bits
  for (unsigned char byte : bytes) {
    sum ^= byte;
    sum *= 1099511628211ull;
  }
  return sum;
}

void put_number(std::string& out, std::uint64_t number) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((number >> (8 * i)) & 0xFF));
}

std::uint64_t number_at(std::string_view bytes, std::size_t offset) {
  std::uint64_t number = 0;
  for (int i = 7; i >= 0; --i) {
    number =
        (number << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  }
  return number;
}

std::string header_of(ino_t inode, std::string_view old_bytes) {
  std::string header(kMark);
  put_number(header, inode);
  put_number(header, old_bytes.size());
  put_number(header, checksum(old_bytes));
  put_number(header, checksum(header));
  return header;
}

// A journal as it stands on the disk.
struct Found {
  enum class Kind { none, foreign, torn, whole } kind = Kind::none;
  int error = 0;  // it could not be read
  std::uint64_t inode = 0;
  std::string bytes;  // the whole journal
  struct stat status {};
  std::string_view old_bytes() const { return std::string_view(bytes).substr(kHeaderSize); }
};

// Torn: the header is whole and says it is a journal, but the old bytes are not all there.
Found::Kind kind_of(std::string_view bytes, std::uint64_t& inode) {
  if (bytes.size() < kHeaderSize || bytes.substr(0, kMark.size()) != kMark) {
    return Found::Kind::foreign;
  }
  std::size_t sum_at = kHeaderSize - 8;
  if (checksum(bytes.substr(0, sum_at)) != number_at(bytes, sum_at)) return Found::Kind::foreign;
  inode = number_at(bytes, kMark.size());
  std::uint64_t length = number_at(bytes, kMark.size() + 8);
  std::uint64_t sum = number_at(bytes, kMark.size() + 16);
  std::string_view old_bytes = bytes.substr(kHeaderSize);
  if (old_bytes.size() != length || checksum(old_bytes) != sum) return Found::Kind::torn;
  return Found::Kind::whole;
}

// Whether the file begins as a journal does, so that nothing else is read whole.
bool begins_as_journal(int fd) {
  std::string head(kMark.size(), '\0');
  ssize_t got = ::pread(fd, head.data(), head.size(), 0);
  return got == static_cast<ssize_t>(head.size()) && head == kMark;
}

Found read_journal(const fs::path& path) {
  Found found;
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A link of that name is no journal of ours.
    if (errno == ELOOP) found.kind = Found::Kind::foreign;
    if (errno != ENOENT && errno != ELOOP) found.error = errno;
    return found;
  }
  if (::fstat(fd, &found.status) != 0 || !S_ISREG(found.status.st_mode) || !begins_as_journal(fd)) {
    found.kind = Found::Kind::foreign;
  } else if (int error = read_all(fd, found.bytes)) {
    found.error = error;
  } else {
    found.kind = kind_of(found.bytes, found.inode);
  }
  ::close(fd);
  return found;
}

// The journal's bytes in a file under its name, or EEXIST. Unnamed until it is whole where the
// file system allows it.
int make_journal(const fs::path& path, mode_t mode, std::string_view bytes, bool may_be_unnamed,
                 int& made) {
  int fd = may_be_unnamed ? open_unnamed(path.parent_path(), mode) : -1;
  bool unnamed = fd >= 0;
  if (!unnamed) {
    if (may_be_unnamed && !makes_no_unnamed_file(errno)) return errno;
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return errno;
  }
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0) error = write_at(fd, bytes, 0);
  if (error == 0) error = sync_file(fd);
  if (error == 0 && unnamed) error = give_name(fd, path);
  if (error == 0) error = sync_folder_of(path);
  if (error != 0) {
    struct stat status {};
    if (!unnamed && ::fstat(fd, &status) == 0) remove_own_name(path, status);
    ::close(fd);
    return error;
  }
  made = fd;
  return 0;
}

Undoing failed(int error) {
  return Undoing{Undoing::Outcome::failed, error};
}

// Under the lock: the old bytes back, or the journal of a save that never touched the file
// away.
Undoing undo_locked(const fs::path& journal, int fd, const struct stat& target) {
  Found found = read_journal(journal);
  if (found.error != 0) return failed(found.error);
  if (found.kind == Found::Kind::none || found.kind == Found::Kind::foreign ||
      found.inode != target.st_ino) {
    return Undoing{};
  }
  if (found.kind == Found::Kind::torn) {
    // The file is touched only once its journal is whole on the disk.
    remove_own_name(journal, found.status);
    return Undoing{};
  }
  std::string_view old_bytes = found.old_bytes();
  int error = write_at(fd, old_bytes, 0);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(old_bytes.size())) != 0) error = errno;
  if (error == 0) error = sync_file(fd);
  if (error == 0) error = remove_own_name(journal, found.status);
  if (error != 0) return failed(error);
  return Undoing{Undoing::Outcome::undone, 0};
}

}  // namespace

int RollbackJournal::write(const fs::path& target, const struct stat& status,
                           std::string_view old_bytes, bool unnamed,
                           std::unique_ptr<RollbackJournal>& journal) {
  std::string bytes = header_of(status.st_ino, old_bytes);
  bytes.append(old_bytes);
  fs::path path = journal_path(target);
  // Whoever may read the file may read its old bytes.
  int fd = -1;
  if (int error = make_journal(path, (status.st_mode & 0666) | 0600, bytes, unnamed, fd)) {
    return error;
  }
  journal.reset(new RollbackJournal(path, fd));
  return 0;
}

RollbackJournal::~RollbackJournal() {
  ::close(fd_);
}

int RollbackJournal::remove() {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) return errno;
  return remove_own_name(path_, status);
}

Undoing undo_unfinished_save(const fs::path& target) {
  fs::path journal = journal_path(target);
  // Looked at before the file is opened for writing, so that a file of the journal's name
  // that is none never keeps a file the user may only read from being read.
  Found found = read_journal(journal);
  if (found.error != 0) return failed(found.error);
  struct stat target_status {};
  if (found.kind == Found::Kind::none || found.kind == Found::Kind::foreign ||
      ::stat(target.c_str(), &target_status) != 0 || !S_ISREG(target_status.st_mode) ||
      found.inode != target_status.st_ino) {
    return Undoing{};
  }
  int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return failed(errno);
  Undoing undoing;
  if (::fstat(fd, &target_status) != 0 || !S_ISREG(target_status.st_mode)) {
    undoing = Undoing{};
  } else if (int error = lock_for_saving(fd)) {
    undoing = failed(error);
  } else {
    undoing = undo_locked(journal, fd, target_status);
  }
  ::close(fd);
  return undoing;
}

}  // namespace platform
