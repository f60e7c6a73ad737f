#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a journal is laid out on the disk: a header that says what it is, its format version,
// where it is kept and the saves it is of, ended by a checksum of itself; then the old and the
// new bytes of each save whose bytes it keeps. Numbers are little-endian.
inline constexpr std::uint32_t kJournalVersion = 2;

// FNV-1a, 64 bits.
std::uint64_t checksum(std::string_view bytes);

// The length and the checksum of some bytes.
struct ByteRun {
  std::uint64_t length = 0, sum = 0;
  static ByteRun of(std::string_view bytes);
  bool operator==(const ByteRun&) const = default;
};

enum class SaveWay : std::uint8_t { in_place = 1, replacing = 2 };

// Where a journal is kept: in the user's own journal folder, under the device and inode of
// each file it is of; or beside its files, under each one's name with "-journal" after it.
enum class JournalPlace : std::uint8_t { own_folder = 1, beside = 2 };

// One file's save, as its journal tells it.
struct SaveEntry {
  SaveWay way = SaveWay::in_place;
  std::uint64_t device = 0;
  std::uint64_t old_inode = 0;  // 0 when there was no file
  std::uint64_t new_inode = 0;  // the new file's for a replacing save, the old one's in place
  std::string path;             // the file, as the save named it
  std::string spare;            // a replacing save's new file's name, until it moves in
  bool bytes_kept = false;      // the old and the new bytes follow the header
  ByteRun old_run, new_run;
};

struct Journal {
  JournalPlace place = JournalPlace::own_folder;
  std::vector<SaveEntry> entries;
  // Each entry's bytes, empty where they are not kept; views into the journal as it is read.
  std::vector<std::string_view> old_bytes, new_bytes;
};

// The journal's bytes, its header first.
std::string journal_bytes(const Journal& journal);

enum class JournalReading {
  not_a_journal,  // it does not begin as a journal does
  other_version,  // a journal of a format version this one does not know
  damaged,        // its header is not whole, or more follows than it tells of
  cut_short,      // its header is whole, but not all the bytes it tells of are there
  whole
};
JournalReading read_journal(std::string_view bytes, Journal& journal);

// How many bytes tell whether a file begins as a journal.
inline constexpr std::size_t kJournalMarkSize = 16;
bool begins_as_journal(std::string_view bytes);

}  // namespace platform
