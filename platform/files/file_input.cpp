#include "platform/files/file_input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/files/regular_file.h"
#include "platform/stop_request.h"

namespace platform {
namespace {

// Longer lines than this are no record of ours; the rest of such a line is passed over.
constexpr std::size_t kLongestLine = 4096;
constexpr char kEndOfFileMark = 26;

class FileInput : public InputChannel {
 public:
  explicit FileInput(int fd) : fd_(fd) {}
  ~FileInput() override { ::close(fd_); }

  Failure read_line(std::string& line) override {
    line.clear();
    if (at_end()) return failure::kInputPastEnd;
    if (error_ != 0) return failure_from_errno(error_);
    while (true) {
      if (next_ == buffer_.size() && !fill()) break;
      // The buffer's bytes up to the line end or the end-of-file mark go in at once.
      const char* begin = buffer_.data() + next_;
      const char* end = buffer_.data() + buffer_.size();
      const char* stop =
          std::find_if(begin, end, [](char c) { return c == '\n' || c == kEndOfFileMark; });
      auto length = static_cast<std::size_t>(stop - begin);
      line.append(begin, std::min(length, kLongestLine - std::min(line.size(), kLongestLine)));
      next_ += length;
      if (stop == end) continue;
      ++next_;
      if (*stop == kEndOfFileMark) ended_ = true;
      break;
    }
    if (error_ != 0) return failure_from_errno(error_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return failure::kNone;
  }

  bool at_end() override { return ended_ || (next_ == buffer_.size() && !fill()); }

 private:
  bool fill() {
    if (ended_) return false;
    // A long file (a huge line, say) must not keep a request to stop waiting.
    answer_stop_request();
    buffer_.resize(8192);
    ssize_t got;
    do {
      got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) error_ = errno;
    buffer_.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    next_ = 0;
    if (got <= 0) ended_ = true;
    return got > 0;
  }

  int fd_;
  std::vector<char> buffer_;
  std::size_t next_ = 0;
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace

Failure open_file_input(const std::filesystem::path& path, std::unique_ptr<InputChannel>& channel) {
  int fd = -1;
  if (Failure failed = open_regular_file(path, fd)) return failed;
  channel = std::make_unique<FileInput>(fd);
  return failure::kNone;
}

}  // namespace platform
