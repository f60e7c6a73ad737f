#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/disk.h"

namespace platform {

// A text file cut into lines in place, in the buffer its bytes are read into: a line ends at a
// line feed, a carriage return before it dropped, or at the end-of-file mark, which ends the
// file too. A line longer than any record keeps its first 4096 characters; the rest of it is
// passed over. A file up to 1 MiB is read into the buffer whole, in one read; a longer one
// passes through it, so that no file can take more memory than that.
class LineReader : public InputChannel {
 public:
  Failure next_line(std::string_view& line) override;
  bool at_end() override;

  static constexpr std::size_t kLongestLine = 4096;

 protected:
  // size: how many bytes the file is expected to hold, for the size of the buffer.
  explicit LineReader(std::size_t size);

  // Reads the next bytes of the file into room bytes at into: how many, 0 at its end or when
  // the read failed, with the error number then in error.
  virtual std::size_t read_more(char* into, std::size_t room, int& error) = 0;

 private:
  // The bytes of the line begun at next_ that a fill keeps: of a line longer than any record
  // only its first characters, the rest making room.
  std::size_t kept_of_line() const;
  // More bytes after those kept of the line begun at next_, which move to the buffer's start;
  // false at the end of the file.
  bool fill();

  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t filled_ = 0;  // bytes in the buffer
  std::size_t next_ = 0;    // where the next line begins
  bool ended_ = false;      // nothing more to read
  bool marked_ = false;     // the end-of-file mark was met
  int error_ = 0;
};

}  // namespace platform
