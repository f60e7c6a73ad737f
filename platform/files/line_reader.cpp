#include "platform/files/line_reader.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr char kEndOfFileMark = 26;
// Room for the longest line kept and as much again, so that every read brings more.
constexpr std::size_t kSmallestBuffer = 2 * LineReader::kLongestLine;
constexpr std::size_t kLargestBuffer = std::size_t{1} << 20;

// The line feed or end-of-file mark that ends the line, or nullptr when there is none.
const char* line_end(const char* begin, const char* end) {
  const void* feed = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin));
  const char* stop = feed ? static_cast<const char*>(feed) : end;
  const void* mark = std::memchr(begin, kEndOfFileMark, static_cast<std::size_t>(stop - begin));
  if (mark) return static_cast<const char*>(mark);
  return feed ? stop : nullptr;
}

}  // namespace

LineReader::LineReader(std::size_t size)
    : capacity_(std::clamp(size + 1, kSmallestBuffer, kLargestBuffer)) {
  buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
}

Failure LineReader::next_line(std::string_view& line) {
  line = {};
  if (at_end()) return failure::kInputPastEnd;
  std::size_t searched = next_;
  const char* end = nullptr;
  while (!(end = line_end(buffer_.get() + searched, buffer_.get() + filled_))) {
    std::size_t kept = kept_of_line();
    if (!fill()) break;
    searched = kept;
  }
  if (error_ != 0) {
    // Nothing more is read: the file is at its end from here on.
    next_ = filled_;
    return failure_from_errno(error_);
  }
  const char* begin = buffer_.get() + next_;
  const char* stop = end ? end : buffer_.get() + filled_;
  line = std::string_view(begin, std::min(static_cast<std::size_t>(stop - begin), kLongestLine));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  next_ = end ? static_cast<std::size_t>(end - buffer_.get()) + 1 : filled_;
  if (end && *end == kEndOfFileMark) marked_ = true;
  return failure::kNone;
}

bool LineReader::at_end() {
  if (marked_) return true;
  return next_ == filled_ && !fill();
}

std::size_t LineReader::kept_of_line() const {
  return std::min(filled_ - next_, kLongestLine);
}

bool LineReader::fill() {
  if (ended_) return false;
  std::size_t kept = kept_of_line();
  std::memmove(buffer_.get(), buffer_.get() + next_, kept);
  filled_ = kept;
  next_ = 0;
  std::size_t got = read_more(buffer_.get() + filled_, capacity_ - filled_, error_);
  if (got == 0) {
    ended_ = true;
    return false;
  }
  filled_ += got;
  return true;
}

}  // namespace platform
