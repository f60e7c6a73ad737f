#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The 320-byte block the suite's menu program hands each program.
class LaunchBlock {
 public:
  static constexpr std::size_t kSize = 320;
  static constexpr std::size_t kOptionText = 20, kOptionTextSize = 60;
  static constexpr std::size_t kJobName = 80, kJobNameSize = 80;
  static constexpr std::size_t kSpareText1 = 160, kSpareText2 = 240, kSpareTextSize = 80;

  using Bytes = std::array<std::uint8_t, kSize>;

  LaunchBlock() { bytes_.fill(0); }
  explicit LaunchBlock(const Bytes& bytes) : bytes_(bytes) {}

  // A block as the menu program builds it: each text ended by a NUL inside its field. Empty
  // when a text does not fit.
  static std::optional<LaunchBlock> build(std::string_view option_text, std::string_view job_name,
                                          std::string_view spare_text_1 = "",
                                          std::string_view spare_text_2 = "");

  const Bytes& bytes() const { return bytes_; }

  // The texts, each up to its first NUL (or the whole field when it holds none), as views
  // into the block: they hold while the block does.
  std::string_view option_text() const { return text(kOptionText, kOptionTextSize); }
  std::string_view spare_text_1() const { return text(kSpareText1, kSpareTextSize); }
  std::string_view spare_text_2() const { return text(kSpareText2, kSpareTextSize); }
  // The job's file name as the field holds it, NULs included.
  std::string_view job_name_field() const { return field(kJobName, kJobNameSize); }

  // The numeric value of the second character of the option text; 0 when it is no digit.
  int option_digit() const;
  // The job name up to and including its first "." (the whole field is searched), or "".
  std::string_view base_name() const;
  // Where pictures of the screen go, beside the job's files: BRIDGE-screen, to which the
  // capture adds its number and kind (BRIDGE-screen-1.png); "screen" when the base name is
  // empty.
  std::string capture_stem() const;

 private:
  std::string_view field(std::size_t offset, std::size_t size) const {
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset, size);
  }
  std::string_view text(std::size_t offset, std::size_t size) const;
  Bytes bytes_;
};

// What the program's start-up argument turned out to be.
struct CommandTail {
  enum class Kind { empty, block, unreadable } kind;
  std::optional<LaunchBlock> block;
  std::string problem;  // for unreadable: one line saying why
};

// The argument is the path of a file that holds the launch block; an empty or all-blank
// argument means there is no block. Only a regular file is read, never waited for. The
// launcher hands the block down as an open file, named "/proc/self/fd/N"; that descriptor
// is closed once the block is read.
CommandTail read_command_tail(std::string_view tail);

}  // namespace common
