#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace terminal_test {

using namespace std::chrono_literals;

// Generous, so that a slow machine or a sanitizer build never fails a test by time alone.
inline constexpr std::chrono::milliseconds kDeadline = 20s;

struct Size {
  int rows = 25;
  int columns = 80;
};

struct Launch {
  std::vector<std::string> arguments;  // the binary's path first
  Size size;
  std::filesystem::path folder;  // the working folder; empty: the test's own
  // "NAME=value" sets a variable, "NAME" alone removes it. Applied after the defaults:
  // TERM=xterm-256color, LANG and LC_ALL C.UTF-8, no LINES, COLUMNS or ESCDELAY.
  std::vector<std::string> environment;
  // Whether the emulator answers what the child asks of the terminal (its device attributes,
  // say), as terminals do; false: a line that never answers.
  bool answers = true;
};

// How the child ended: the code it returned, or the signal that killed it.
struct Exit {
  std::optional<int> code;
  std::optional<int> signal;
};

// A binary under a pseudo-terminal whose output feeds a libvterm emulator. Rows and columns
// count from 1, as on the PC screen. Waits poll the pty until a condition holds or the
// deadline passes; none sleeps blindly.
class PtyTerminal {
 public:
  explicit PtyTerminal(Launch launch);
  ~PtyTerminal();  // a child still running is killed
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  pid_t pid() const { return child_; }
  Size size() const { return size_; }

  // Bytes as the keyboard would send them: "\033OP" for F1, "\r" for Enter.
  void send(std::string_view bytes);

  bool wait_for(const std::function<bool()>& condition,
                std::chrono::milliseconds deadline = kDeadline);
  // Whether the row shows the text anywhere in it.
  bool wait_for_text(int row, std::string_view text,
                     std::chrono::milliseconds deadline = kDeadline);
  // Takes in what arrives during the time given; for measuring, never for deciding a test.
  void take_output_for(std::chrono::milliseconds time);

  // The row as UTF-8, all its columns, blanks included.
  std::string row(int row) const;
  std::u32string row_characters(int row) const;
  bool contains(int row, std::string_view text) const {
    return this->row(row).find(text) != std::string::npos;
  }
  bool reverse(int row, int column) const;
  // All rows, for a failing test's message.
  std::string screen_text() const;

  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  bool cursor_visible() const { return cursor_visible_; }
  bool alternate_screen() const { return alternate_screen_; }
  int bells() const { return bells_; }
  std::size_t bytes_received() const { return bytes_received_; }
  // The terminal's modes as the programs on it have set them.
  termios modes() const;
  // The modes the terminal had as the child started, before any program on it set its own.
  const termios& first_modes() const { return first_modes_; }

  // Blanks the emulator's screen, as a terminal that lost what it showed: whatever comes
  // back was drawn anew by the child.
  void wipe_screen();

  // The new size reaches the child as the kernel tells it: TIOCSWINSZ and SIGWINCH.
  void resize(Size size);
  void signal(int signal_number);
  // Closes the terminal, as a window closed by the user: a hangup for everything on it.
  void hang_up();
  // Reads the child's last output and waits for it to end; nothing when the deadline passed.
  std::optional<Exit> wait_exit(std::chrono::milliseconds deadline = kDeadline);
  // Reads output until another process on the terminal, given by its pidfd, has ended, and
  // then what it wrote; false when the deadline passed first.
  bool wait_end_of(int pidfd, std::chrono::milliseconds deadline = kDeadline);

 private:
  bool take_output(int timeout_ms);
  bool reap(bool wait);
  void take_output_now();

  struct Events;  // libvterm's callbacks
  friend struct Events;

  VTerm* vterm_ = nullptr;
  VTermScreen* vterm_screen_ = nullptr;
  int master_ = -1;
  termios first_modes_{};
  int child_exit_fd_ = -1;  // pidfd of the child, or -1
  pid_t child_ = -1;
  std::optional<Exit> exit_;
  bool output_ended_ = false;
  Size size_;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = true;
  bool alternate_screen_ = false;
  int bells_ = 0;
  std::size_t bytes_received_ = 0;
};

// Where the suite's binaries are built.
std::filesystem::path suite_binary(std::string_view name);

// Text as one row of the emulator gives it, for comparing with row_characters().
std::string utf8(std::u32string_view text);

}  // namespace terminal_test
