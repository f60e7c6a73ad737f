/*
 * Starts a program on a new pseudo-terminal and feeds what it writes to a libvterm screen that
 * tests can read. The constructor sets up the emulator first and forks last. After that, output
 * moves only while a caller is inside a wait or a take, since there is no reader thread: bytes go
 * from the pty's master side into libvterm, whose callbacks update the cursor, mode and bell
 * fields. The waits share two end marks, output_ended_ for the pty and exit_ for the child, and
 * neither is ever taken back.
 */
#include "tests/terminal/pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "tests/terminal/command_output.h"

extern char** environ;

namespace terminal_test {
namespace {

// An entry without "=" comes back whole, because substr takes find's npos as "to the end":
// "TERM=xterm" and "TERM" both give "TERM".
std::string name_of(std::string_view entry) {
  return std::string(entry.substr(0, entry.find('=')));
}

bool is_locale_name(std::string_view name) {
  return name == "LANG" || name.substr(0, 3) == "LC_";
}

// The test process's environment made predictable, then the launch's own settings.
std::vector<std::string> child_environment(const std::vector<std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string name = name_of(*entry);
    if (name == "TERM" || name == "LINES" || name == "COLUMNS" || name == "ESCDELAY" ||
        is_locale_name(name)) {
      continue;
    }
    entries.emplace_back(*entry);
  }
  entries.insert(entries.end(), {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
  for (const std::string& change : changes) {
    std::string name = name_of(change);
    // Erasing first keeps one entry per name, so a later change to the same name wins, and a bare
    // "NAME" ends here as a removal.
    std::erase_if(entries, [&](const std::string& entry) { return name_of(entry) == name; });
    if (change.find('=') != std::string::npos) entries.push_back(change);
  }
  return entries;
}

winsize window_size(Size size) {
  // Value-initialised, so the pixel sizes stay 0 and only rows and columns are reported to the
  // child.
  winsize window{};
  window.ws_row = static_cast<unsigned short>(size.rows);
  window.ws_col = static_cast<unsigned short>(size.columns);
  return window;
}

// The modes the kernel gives a pseudo-terminal as it makes one.
termios new_terminal_modes() {
  // Opens a throwaway pair with null modes, which leaves the kernel's defaults in place, reads
  // them and closes both ends.
  int master = -1, replica = -1;
  if (::openpty(&master, &replica, nullptr, nullptr, nullptr) != 0) {
    throw std::system_error(errno, std::generic_category(), "openpty");
  }
  termios modes{};
  ::tcgetattr(replica, &modes);
  ::close(replica);
  ::close(master);
  return modes;
}

// Clamped at 0 because poll takes a negative timeout as "wait forever". Fractions are cut off, so
// 0.9 ms left counts as 0 and the callers stop there.
int milliseconds_left(std::chrono::steady_clock::time_point end) {
  auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

// The lead byte carries the top bits and each following byte six more. U+2800 takes the three-byte
// branch: 0xE0 | 2, 0x80 | 0x20, 0x80 | 0, which is E2 A0 80.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// The user pointer is the PtyTerminal handed over in the constructor, so the object must stay at
// its address while the emulator lives; the deleted copy operations keep it there.
struct PtyTerminal::Events {
  static PtyTerminal& of(void* user) { return *static_cast<PtyTerminal*>(user); }

  static int movecursor(VTermPos position, VTermPos, int, void* user) {
    // libvterm counts from 0 and this class from 1: its position 0,0 is stored as row 1, column 1.
    of(user).cursor_row_ = position.row + 1;
    of(user).cursor_column_ = position.col + 1;
    return 1;
  }
  static int settermprop(VTermProp property, VTermValue* value, void* user) {
    if (property == VTERM_PROP_ALTSCREEN) of(user).alternate_screen_ = value->boolean != 0;
    if (property == VTERM_PROP_CURSORVISIBLE) of(user).cursor_visible_ = value->boolean != 0;
    return 1;
  }
  static int bell(void* user) {
    ++of(user).bells_;
    return 1;
  }
  // What the emulator answers to the child's queries goes back to it as input.
  static void output(const char* bytes, std::size_t length, void* user) {
    of(user).send(std::string_view(bytes, length));
  }
};

PtyTerminal::PtyTerminal(Launch launch) : size_(launch.size) {
  vterm_ = vterm_new(size_.rows, size_.columns);
  vterm_set_utf8(vterm_, 1);
  vterm_screen_ = vterm_obtain_screen(vterm_);
  // Without an alternate buffer libvterm would not report a switch to it, and alternate_screen_
  // would stay false.
  vterm_screen_enable_altscreen(vterm_screen_, 1);
  // Static because libvterm keeps the pointer to this table, not a copy, and uses it long after
  // the constructor returns.
  static const VTermScreenCallbacks callbacks = {
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = Events::movecursor,
      .settermprop = Events::settermprop,
      .bell = Events::bell,
      .resize = nullptr,
      .sb_pushline = nullptr,
      .sb_popline = nullptr,
  };
  vterm_screen_set_callbacks(vterm_screen_, &callbacks, this);
  if (launch.answers) vterm_output_set_callback(vterm_, Events::output, this);
  // A screen has to be reset before its first use. Coming after the callbacks are set, the reset
  // also reports its starting state to them.
  vterm_screen_reset(vterm_screen_, 1);

  // Everything the child needs is made before the fork: after it, only exec.
  std::vector<std::string> environment = child_environment(launch.environment);
  std::vector<char*> environment_pointers = argument_pointers(environment);
  std::vector<char*> arguments = argument_pointers(launch.arguments);
  std::string folder = launch.folder.string();
  winsize window = window_size(size_);
  // A blocked signal stays blocked across fork and exec, so the child is given an empty mask and
  // does not inherit the test process's.
  sigset_t none;
  sigemptyset(&none);

  // The modes a new pseudo-terminal has, given to this one as it is made: read from the
  // terminal after the fork, they could already be the child's.
  first_modes_ = new_terminal_modes();
  child_ = ::forkpty(&master_, nullptr, &first_modes_, &window);
  if (child_ < 0) throw std::system_error(errno, std::generic_category(), "forkpty");
  if (child_ == 0) {
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // The codes 126 (no such working folder) and 127 (exec failed) reach the test as Exit::code.
    // _exit leaves out the exit handlers and buffered output that the fork copied from the test
    // process.
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execve(arguments[0], arguments.data(), environment_pointers.data());
    ::_exit(127);
  }
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  // Becomes readable when the child ends, so one poll can watch output and exit together. Where
  // the call fails this is -1, and wait_exit() looks at short intervals instead.
  child_exit_fd_ = static_cast<int>(::syscall(SYS_pidfd_open, child_, 0));
}

PtyTerminal::~PtyTerminal() {
  // A child already reaped must not be signalled, as its pid may belong to another process by now.
  // Otherwise the blocking reap after SIGKILL leaves no zombie.
  if (!exit_) {
    ::kill(child_, SIGKILL);
    reap(true);
  }
  if (child_exit_fd_ >= 0) ::close(child_exit_fd_);
  ::close(master_);
  vterm_free(vterm_);
}

void PtyTerminal::send(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t wrote = ::write(master_, bytes.data(), bytes.size());
    if (wrote > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
      continue;
    }
    if (wrote < 0 && errno == EINTR) continue;
    // The master side is non-blocking, so a full input queue shows as EAGAIN. The rest is tried
    // again when there is room, or after 100 ms at the latest.
    if (wrote < 0 && errno == EAGAIN) {
      pollfd writable{master_, POLLOUT, 0};
      ::poll(&writable, 1, 100);
      continue;
    }
    return;  // the child is gone
  }
}

bool PtyTerminal::wait_for(const std::function<bool()>& condition,
                           std::chrono::milliseconds deadline) {
  auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    // Tested before the end marks, so a condition met by the child's very last output still
    // counts, and one that already holds needs no waiting.
    if (condition()) return true;
    if (output_ended_) return false;
    int left = milliseconds_left(end);
    if (left == 0) return false;
    take_output(left);
  }
}

bool PtyTerminal::wait_for_text(int row, std::string_view text,
                                std::chrono::milliseconds deadline) {
  return wait_for([&] { return contains(row, text); }, deadline);
}

void PtyTerminal::take_output_for(std::chrono::milliseconds time) {
  auto end = std::chrono::steady_clock::now() + time;
  while (!output_ended_) {
    int left = milliseconds_left(end);
    if (left == 0) return;
    take_output(left);
  }
}

bool PtyTerminal::take_output(int timeout_ms) {
  pollfd readable{master_, POLLIN, 0};
  if (::poll(&readable, 1, timeout_ms) <= 0) return false;
  // A hangup also wakes poll without bringing bytes, so the count tells whether anything arrived.
  std::size_t before = bytes_received_;
  take_output_now();
  return bytes_received_ != before;
}

void PtyTerminal::take_output_now() {
  char buffer[4096];
  // Reads until the pty has nothing more, since one read gives at most 4096 bytes. Writing to the
  // emulator can call send() from inside this loop when the child's query is answered.
  while (!output_ended_) {
    ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got > 0) {
      bytes_received_ += static_cast<std::size_t>(got);
      vterm_input_write(vterm_, buffer, static_cast<std::size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) return;
    output_ended_ = true;  // EIO: every holder of the terminal's other side has closed it
  }
  vterm_screen_flush_damage(vterm_screen_);
}

termios PtyTerminal::modes() const {
  // On Linux the master side gives the modes of the side the programs use. After hang_up() the
  // call fails and the zeroed value is returned.
  termios modes{};
  ::tcgetattr(master_, &modes);
  return modes;
}

std::string PtyTerminal::row(int row) const {
  return utf8(row_characters(row));
}

std::u32string PtyTerminal::row_characters(int row) const {
  std::u32string text;
  for (int column = 0; column < size_.columns; ++column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vterm_screen_, VTermPos{row - 1, column}, &cell);
    // A cell never written has no character and becomes a space, which keeps the blanks in the
    // row.
    if (cell.chars[0] == 0) {
      text += U' ';
      continue;
    }
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
      text += static_cast<char32_t>(cell.chars[i]);
    // A wide character fills further cells that hold no text of their own. Skipping them means an
    // index into the result can differ from the column: after one double-width character, column 3
    // is at index 1.
    if (cell.width > 1) column += cell.width - 1;
  }
  return text;
}

bool PtyTerminal::reverse(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(vterm_screen_, VTermPos{row - 1, column - 1}, &cell);
  return cell.attrs.reverse != 0;
}

std::string PtyTerminal::screen_text() const {
  std::string text;
  for (int r = 1; r <= size_.rows; ++r) text += row(r) + "\n";
  return text;
}

void PtyTerminal::wipe_screen() {
  static constexpr std::string_view kEraseAll = "\033[2J";
  // Goes straight to the emulator, so the child sees nothing of it and bytes_received_ does not
  // grow. The cursor stays where it was.
  vterm_input_write(vterm_, kEraseAll.data(), kEraseAll.size());
  vterm_screen_flush_damage(vterm_screen_);
}

void PtyTerminal::resize(Size size) {
  size_ = size;
  winsize window = window_size(size);
  ::ioctl(master_, TIOCSWINSZ, &window);
  vterm_set_size(vterm_, size.rows, size.columns);
  // The kernel tells the terminal's foreground group; the child is told in any case.
  if (!exit_) ::kill(child_, SIGWINCH);
}

void PtyTerminal::signal(int signal_number) {
  if (!exit_) ::kill(child_, signal_number);
}

void PtyTerminal::hang_up() {
  ::close(master_);
  // Keeps later calls off a descriptor number the system may have given out again; output_ended_
  // then makes the reading loops skip the pty.
  master_ = -1;
  output_ended_ = true;
}

std::optional<Exit> PtyTerminal::wait_exit(std::chrono::milliseconds deadline) {
  auto end = std::chrono::steady_clock::now() + deadline;
  while (!exit_) {
    // Emptied before each look at the child, which could otherwise hang on a full pty and never
    // reach its end.
    take_output_now();
    if (reap(false)) break;
    int left = milliseconds_left(end);
    if (left == 0) return std::nullopt;
    std::vector<pollfd> watched;
    // Once closed by the other side, the pty would report a hangup at every poll and turn this
    // loop into a busy one.
    if (!output_ended_) watched.push_back({master_, POLLIN, 0});
    if (child_exit_fd_ >= 0) watched.push_back({child_exit_fd_, POLLIN, 0});
    // Without a pidfd there is nothing to wait on for the end itself: look again shortly.
    int timeout = child_exit_fd_ >= 0 ? left : std::min(left, 20);
    ::poll(watched.data(), watched.size(), timeout);
  }
  // Picks up what the child wrote between the last read and its end.
  take_output_now();
  return exit_;
}

bool PtyTerminal::wait_end_of(int pidfd, std::chrono::milliseconds deadline) {
  auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    take_output_now();
    pollfd ended{pidfd, POLLIN, 0};
    // A pidfd reads as ready once its process has ended. This only looks and reaps nothing, so the
    // process need not be a child of the test.
    if (::poll(&ended, 1, 0) == 1) break;
    int left = milliseconds_left(end);
    if (left == 0) return false;
    std::vector<pollfd> watched{ended};
    if (!output_ended_) watched.push_back({master_, POLLIN, 0});
    ::poll(watched.data(), watched.size(), left);
  }
  take_output_now();
  return true;
}

bool PtyTerminal::reap(bool wait) {
  int status = 0;
  pid_t got;
  do {
    got = ::waitpid(child_, &status, wait ? 0 : WNOHANG);
  } while (got < 0 && errno == EINTR);
  // With WNOHANG waitpid gives 0 while the child still runs, so false means "not yet" and exit_
  // stays empty.
  if (got != child_) return false;
  Exit ended;
  if (WIFEXITED(status)) ended.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  exit_ = ended;
  return true;
}

std::filesystem::path suite_binary(std::string_view name) {
  return std::filesystem::path(SUITE_BINARY_DIR) / name;
}

std::string utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) append_utf8(out, c);
  return out;
}

}  // namespace terminal_test
