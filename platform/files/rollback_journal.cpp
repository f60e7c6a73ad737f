#include "platform/files/rollback_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
// inode; length and checksum of the old bytes, of the new; checksum of the header
constexpr std::size_t kFields = 6;
constexpr std::size_t kHeaderSize = kMark.size() + kFields * 8;
// The length of new bytes not yet in the journal.
constexpr std::uint64_t kNoNewBytes = ~std::uint64_t{0};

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

// What the header says of a part of the journal.
struct Part {
  std::uint64_t length = kNoNewBytes, sum = 0;
  static Part of(std::string_view bytes) { return Part{bytes.size(), checksum(bytes)}; }
};

std::string header_of(ino_t inode, Part old_bytes, Part new_bytes) {
  std::string header(kMark);
  put_number(header, inode);
  put_number(header, old_bytes.length);
  put_number(header, old_bytes.sum);
  put_number(header, new_bytes.length);
  put_number(header, new_bytes.sum);
  put_number(header, checksum(header));
  return header;
}

// A journal as it stands on the disk.
struct Found {
  // Torn: the header is whole and says it is a journal, but the old bytes or the new are not
  // all there, so the file was never touched.
  enum class Kind { none, foreign, torn, whole } kind = Kind::none;
  int error = 0;  // it could not be read
  std::uint64_t inode = 0;
  std::string bytes;  // the whole journal
  std::size_t old_size = 0, new_size = 0;
  struct stat status {};
  std::string_view old_bytes() const {
    return std::string_view(bytes).substr(kHeaderSize, old_size);
  }
  std::string_view new_bytes() const {
    return std::string_view(bytes).substr(kHeaderSize + old_size, new_size);
  }
};

// Whether the part of bytes at offset is whole: as long as the header's field says, with the
// checksum of the next field.
bool whole_part(std::string_view bytes, std::size_t offset, std::size_t field, std::size_t& size) {
  std::uint64_t length = number_at(bytes, kMark.size() + field * 8);
  if (length == kNoNewBytes || offset > bytes.size() || bytes.size() - offset < length) {
    return false;
  }
  size = static_cast<std::size_t>(length);
  return checksum(bytes.substr(offset, size)) == number_at(bytes, kMark.size() + (field + 1) * 8);
}

void classify(Found& found) {
  std::string_view bytes = found.bytes;
  std::size_t sum_at = kHeaderSize - 8;
  if (bytes.size() < kHeaderSize || bytes.substr(0, kMark.size()) != kMark ||
      checksum(bytes.substr(0, sum_at)) != number_at(bytes, sum_at)) {
    found.kind = Found::Kind::foreign;
    return;
  }
  found.inode = number_at(bytes, kMark.size());
  bool whole = whole_part(bytes, kHeaderSize, 1, found.old_size) &&
               whole_part(bytes, kHeaderSize + found.old_size, 3, found.new_size) &&
               bytes.size() == kHeaderSize + found.old_size + found.new_size;
  found.kind = whole ? Found::Kind::whole : Found::Kind::torn;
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
    classify(found);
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
    // Named or not, the name goes if it is the journal's.
    remove_own_name(path, fd);
    ::close(fd);
    return error;
  }
  made = fd;
  return 0;
}

Undoing failed(int error) {
  return Undoing{Undoing::Outcome::failed, error};
}

// Under the lock: the old bytes back when the file is as the save left it, else the journal
// away, of a save that never touched the file, that finished, or whose file has been saved
// since by another of its names.
Undoing undo_locked(const fs::path& journal, int fd, const struct stat& target) {
  Found found = read_journal(journal);
  if (found.error != 0) return failed(found.error);
  if (found.kind == Found::Kind::none || found.kind == Found::Kind::foreign ||
      found.inode != target.st_ino) {
    return Undoing{};
  }
  std::string file;
  if (found.kind == Found::Kind::whole) {
    if (int error = read_all(fd, file)) return failed(error);
  }
  // The file is touched only once its journal is whole on the disk.
  if (found.kind == Found::Kind::torn || !between(file, found.old_bytes(), found.new_bytes()) ||
      file == found.new_bytes()) {
    remove_own_name(journal, found.status);
    return Undoing{};
  }
  int error = restore_bytes(fd, found.old_bytes());
  if (error == 0) error = remove_own_name(journal, found.status);
  if (error != 0) return failed(error);
  return Undoing{Undoing::Outcome::undone, 0};
}

}  // namespace

int RollbackJournal::write(const fs::path& target, const struct stat& status,
                           std::string_view old_bytes, bool unnamed,
                           std::unique_ptr<RollbackJournal>& journal) {
  Part old_part = Part::of(old_bytes);
  std::string bytes = header_of(status.st_ino, old_part, Part{});
  bytes.append(old_bytes);
  fs::path path = journal_path(target);
  // Whoever may read the file may read its old bytes.
  int fd = -1;
  if (int error = make_journal(path, (status.st_mode & 0666) | 0600, bytes, unnamed, fd)) {
    return error;
  }
  journal.reset(new RollbackJournal(path, fd, status.st_ino, old_part.length, old_part.sum));
  return 0;
}

int RollbackJournal::take_new_bytes(std::string_view new_bytes) {
  // The new bytes on the disk before the header says they are there.
  int error = write_at(fd_, new_bytes, static_cast<off_t>(kHeaderSize + old_length_));
  if (error == 0) error = sync_file(fd_);
  if (error == 0) {
    error = write_at(fd_, header_of(inode_, Part{old_length_, old_sum_}, Part::of(new_bytes)), 0);
  }
  if (error == 0) error = sync_file(fd_);
  return error;
}

RollbackJournal::~RollbackJournal() {
  ::close(fd_);
}

int RollbackJournal::remove() {
  return remove_own_name(path_, fd_);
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
