#include "platform/files/journal_layout.h"

#include <cassert>
#include <limits>

namespace platform {
namespace {

constexpr std::string_view kMark = "FRAMESUITE-JRNL\n";
static_assert(kMark.size() == kJournalMarkSize);
// mark, version, header size, place, a spare byte, entry count
constexpr std::size_t kLeadSize = kMark.size() + 4 + 4 + 1 + 1 + 2;
constexpr std::size_t kMostEntries = 64;

void put(std::string& out, std::uint64_t number, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((number >> (8 * i)) & 0xFF));
}

// Reads the header's fields in order, and says when one lies past its end.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t number(int size) {
    if (!has(static_cast<std::size_t>(size))) return 0;
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
      value = (value << 8) | static_cast<unsigned char>(bytes_[at_ + static_cast<std::size_t>(i)]);
    }
    at_ += static_cast<std::size_t>(size);
    return value;
  }
  std::string text(std::size_t size) {
    if (!has(size)) return {};
    std::string value(bytes_.substr(at_, size));
    at_ += size;
    return value;
  }
  void skip(std::size_t size) {
    if (has(size)) at_ += size;
  }
  bool ok() const { return ok_; }
  std::size_t at() const { return at_; }

 private:
  bool has(std::size_t size) {
    ok_ = ok_ && bytes_.size() - at_ >= size;
    return ok_;
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t sum = 14695981039346656037ull;
  for (unsigned char byte : bytes) {
    sum ^= byte;
    sum *= 1099511628211ull;
  }
  return sum;
}

ByteRun ByteRun::of(std::string_view bytes) {
  return ByteRun{bytes.size(), checksum(bytes)};
}

std::string journal_bytes(const Journal& journal) {
  assert(!journal.entries.empty() && journal.entries.size() <= kMostEntries);
  assert(journal.old_bytes.size() == journal.entries.size());
  assert(journal.new_bytes.size() == journal.entries.size());
  std::string header(kMark);
  put(header, kJournalVersion, 4);
  put(header, 0, 4);  // the header's size, once it is known
  put(header, static_cast<std::uint8_t>(journal.place), 1);
  put(header, 0, 1);
  put(header, journal.entries.size(), 2);
  std::string payload;
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    const SaveEntry& entry = journal.entries[i];
    assert(entry.path.size() <= std::numeric_limits<std::uint16_t>::max());
    assert(entry.spare.size() <= std::numeric_limits<std::uint16_t>::max());
    assert(entry.way == SaveWay::replacing || entry.old_inode == entry.new_inode);
    put(header, static_cast<std::uint8_t>(entry.way), 1);
    put(header, entry.bytes_kept ? 1 : 0, 1);
    put(header, entry.path.size(), 2);
    put(header, entry.spare.size(), 2);
    put(header, 0, 2);
    for (std::uint64_t number :
         {entry.device, entry.old_inode, entry.new_inode, entry.old_run.length, entry.old_run.sum,
          entry.new_run.length, entry.new_run.sum}) {
      put(header, number, 8);
    }
    header += entry.path;
    header += entry.spare;
    if (entry.bytes_kept) {
      assert(ByteRun::of(journal.old_bytes[i]) == entry.old_run);
      assert(ByteRun::of(journal.new_bytes[i]) == entry.new_run);
      payload += journal.old_bytes[i];
      payload += journal.new_bytes[i];
    }
  }
  std::size_t size = header.size() + 8;
  for (int i = 0; i < 4; ++i) {
    header[kMark.size() + 4 + static_cast<std::size_t>(i)] =
        static_cast<char>((size >> (8 * i)) & 0xFF);
  }
  put(header, checksum(header), 8);
  return header + payload;
}

bool begins_as_journal(std::string_view bytes) {
  return bytes.substr(0, kMark.size()) == kMark;
}

JournalReading read_journal(std::string_view bytes, Journal& journal) {
  journal = Journal{};
  if (!begins_as_journal(bytes)) return JournalReading::not_a_journal;
  FieldReader fields(bytes.substr(kMark.size()));
  if (fields.number(4) != kJournalVersion || !fields.ok()) return JournalReading::other_version;
  std::uint64_t header_size = fields.number(4);
  std::uint64_t place = fields.number(1);
  std::uint64_t spare = fields.number(1);
  std::uint64_t count = fields.number(2);
  if (!fields.ok() || spare != 0 || header_size < kLeadSize + 8 || header_size > bytes.size() ||
      checksum(bytes.substr(0, header_size - 8)) !=
          FieldReader(bytes.substr(header_size - 8)).number(8) ||
      (place != 1 && place != 2) || count == 0 || count > kMostEntries) {
    return JournalReading::damaged;
  }
  journal.place = static_cast<JournalPlace>(place);
  FieldReader header(bytes.substr(kMark.size(), header_size - 8 - kMark.size()));
  header.skip(kLeadSize - kMark.size());
  std::uint64_t kept = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    SaveEntry entry;
    std::uint64_t way = header.number(1);
    std::uint64_t kept_flag = header.number(1);
    entry.bytes_kept = kept_flag == 1;
    std::size_t path_size = header.number(2), spare_size = header.number(2);
    std::uint64_t spare_bytes = header.number(2);
    entry.device = header.number(8);
    entry.old_inode = header.number(8);
    entry.new_inode = header.number(8);
    entry.old_run = {header.number(8), header.number(8)};
    entry.new_run = {header.number(8), header.number(8)};
    entry.path = header.text(path_size);
    entry.spare = header.text(spare_size);
    // Written by this suite alone, a journal holds nothing it does not tell of.
    if (!header.ok() || (way != 1 && way != 2) || kept_flag > 1 || spare_bytes != 0 ||
        (entry.bytes_kept &&
         (entry.old_run.length > bytes.size() || entry.new_run.length > bytes.size())) ||
        (!entry.bytes_kept && (entry.old_run != ByteRun{} || entry.new_run != ByteRun{})) ||
        (way == static_cast<std::uint64_t>(SaveWay::in_place) &&
         entry.old_inode != entry.new_inode)) {
      return JournalReading::damaged;
    }
    entry.way = static_cast<SaveWay>(way);
    if (entry.bytes_kept) kept += entry.old_run.length + entry.new_run.length;
    journal.entries.push_back(std::move(entry));
  }
  if (header.at() + kMark.size() + 8 != header_size) return JournalReading::damaged;
  std::uint64_t room = bytes.size() - header_size;
  if (room > kept) return JournalReading::damaged;
  if (room < kept) return JournalReading::cut_short;
  std::size_t at = header_size;
  for (const SaveEntry& entry : journal.entries) {
    std::string_view old_bytes, new_bytes;
    if (entry.bytes_kept) {
      old_bytes = bytes.substr(at, entry.old_run.length);
      new_bytes = bytes.substr(at + old_bytes.size(), entry.new_run.length);
      at += old_bytes.size() + new_bytes.size();
      // Written whole before its name was given, a journal whose bytes are not those it
      // tells of was never finished.
      if (ByteRun::of(old_bytes) != entry.old_run || ByteRun::of(new_bytes) != entry.new_run) {
        return JournalReading::cut_short;
      }
    }
    journal.old_bytes.push_back(old_bytes);
    journal.new_bytes.push_back(new_bytes);
  }
  return JournalReading::whole;
}

}  // namespace platform
