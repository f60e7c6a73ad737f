/*
 * Packs the texts of a launch into a block of fixed size, reads them back out, and turns the
 * program's start-up argument into such a block. Each text has its own offset and size, and the
 * unused bytes are NUL. Reading the argument never throws on a bad file: the result says whether
 * there was no block, a block, or something unreadable and why.
 */
#include "common/launch_block.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace common {
namespace {

bool put_text(LaunchBlock::Bytes& bytes, std::size_t offset, std::size_t size,
              std::string_view text) {
  // The text must be shorter than size, and the NUL that ends it is not written here: it is there
  // because the caller starts from zeroed bytes. A NUL inside the text would cut it short when
  // read back.
  if (text.size() >= size || text.find('\0') != std::string_view::npos) return false;
  std::memcpy(bytes.data() + offset, text.data(), text.size());
  return true;
}

// A block handed down as an open file, "/proc/self/fd/N", is not needed once read; nor is it
// to reach the commands the program runs.
void let_go_of_inherited(std::string_view tail) {
  constexpr std::string_view kInherited = "/proc/self/fd/";
  if (!tail.starts_with(kInherited)) return;
  std::string_view number = tail.substr(kInherited.size());
  // Nine digits at most always fit an int, so the conversion cannot overflow.
  if (number.empty() || number.size() > 9 ||
      number.find_first_not_of("0123456789") != std::string_view::npos) {
    return;
  }
  int fd = 0;
  std::from_chars(number.data(), number.data() + number.size(), fd);
  // Descriptors 0 to 2 are the standard streams and stay open.
  if (fd > 2) ::close(fd);
}

}  // namespace

std::optional<LaunchBlock> LaunchBlock::build(std::string_view option_text,
                                              std::string_view job_name,
                                              std::string_view spare_text_1,
                                              std::string_view spare_text_2) {
  Bytes bytes{};
  // The job name is given one more than its field's size, so a name of exactly 80 characters is
  // accepted and fills the field with no NUL; the option text stops at 59 and the spare texts at
  // 79.
  bool fits = put_text(bytes, kOptionText, kOptionTextSize, option_text) &&
              put_text(bytes, kJobName, kJobNameSize + 1, job_name) &&
              put_text(bytes, kSpareText1, kSpareTextSize, spare_text_1) &&
              put_text(bytes, kSpareText2, kSpareTextSize, spare_text_2);
  if (!fits) return std::nullopt;
  return LaunchBlock(bytes);
}

std::string_view LaunchBlock::text(std::size_t offset, std::size_t size) const {
  std::string_view whole = field(offset, size);
  // With no NUL, find gives npos and substr keeps the whole field.
  return whole.substr(0, whole.find('\0'));
}

int LaunchBlock::option_digit() const {
  std::string_view option = option_text();
  // The digit is tested by range, so a short text, a letter or a sign all give 0; "A3" gives 3.
  if (option.size() < 2 || option[1] < '0' || option[1] > '9') return 0;
  return option[1] - '0';
}

std::string_view LaunchBlock::base_name() const {
  std::string_view name = job_name_field();
  std::size_t dot = name.find('.');
  // The dot is kept: "BRIDGE.DAT" gives "BRIDGE.", and a name without a dot gives an empty view.
  return dot == std::string_view::npos ? std::string_view() : name.substr(0, dot + 1);
}

std::string LaunchBlock::capture_stem() const {
  std::string_view base = base_name();
  // A base of "." alone has nothing before its dot and counts as empty too.
  if (base.size() <= 1) return "screen";
  base.remove_suffix(1);
  return std::string(base).append("-screen");
}

CommandTail read_command_tail(std::string_view tail) {
  if (tail.find_first_not_of(' ') == std::string_view::npos) {
    return CommandTail{CommandTail::Kind::empty, std::nullopt, ""};
  }
  auto unreadable = [&](const std::string& why) {
    return CommandTail{CommandTail::Kind::unreadable, std::nullopt,
                       "not a launch block: " + std::string(tail) + ": " + why};
  };
  std::string path(tail);
  // Opened without waiting: a pipe that nobody writes to must not hold the program.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return unreadable(std::strerror(errno));
  struct stat status {};
  // The open descriptor is examined, not the path, so the file checked is the very one that is
  // read.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return unreadable("not a regular file");
  }
  LaunchBlock::Bytes bytes{};
  std::size_t got = 0;
  // One byte more than a block, to tell a block from a longer file.
  std::uint8_t extra = 0;
  // A read may bring fewer bytes than asked for, so it goes on until the block is full, the file
  // ends or an error comes; an interrupted read is simply repeated.
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ssize_t more = ::read(fd, &extra, 1);
  ::close(fd);
  // Opening the path gave a descriptor of its own, closed just above; the inherited one is
  // separate and is closed only after the reading is done.
  let_go_of_inherited(tail);
  // Exactly 320 bytes are accepted: a shorter file leaves got below that, and a longer one yields
  // the extra byte.
  if (got != bytes.size() || more > 0) {
    return unreadable("a launch block is " + std::to_string(LaunchBlock::kSize) + " bytes");
  }
  return CommandTail{CommandTail::Kind::block, LaunchBlock(bytes), ""};
}

}  // namespace common
