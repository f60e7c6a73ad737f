#include "platform/files/file_input.h"

#include <unistd.h>

#include <cerrno>

#include "platform/files/line_reader.h"
#include "platform/files/regular_file.h"
#include "platform/stop_request.h"

namespace platform {
namespace {

class FileInput : public LineReader {
 public:
  FileInput(int fd, std::size_t size) : LineReader(size), fd_(fd) {}
  ~FileInput() override { ::close(fd_); }

 private:
  std::size_t read_more(char* into, std::size_t room, int& error) override {
    // A long file (a huge line, say) must not keep a request to stop waiting.
    answer_stop_request();
    ssize_t got;
    do {
      got = ::read(fd_, into, room);
    } while (got < 0 && errno == EINTR);
    if (got < 0) error = errno;
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  }

  int fd_;
};

}  // namespace

Failure open_file_input(const std::filesystem::path& path, std::unique_ptr<InputChannel>& channel,
                        std::string& detail) {
  int fd = -1;
  std::size_t size = 0;
  if (Failure failed = open_regular_file(path, fd, detail, &size)) return failed;
  channel = std::make_unique<FileInput>(fd, size);
  return failure::kNone;
}

}  // namespace platform
