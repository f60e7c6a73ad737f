/*
 * Runs one command with its input and both its outputs on pipes, and waits for it in a single poll
 * loop that feeds the input, drains the output and watches for the command's end, the deadline and
 * requests to stop. run_command makes the pipes, spawns the child and gives the remaining pipe
 * ends to a Running, whose wait is the loop; the result is then read from ended, or from said
 * after end_now. reaped_ records that the child has been waited for, and SIGPIPE is ignored in the
 * whole process while the loop runs.
 */
#include "platform/command_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "platform/stop_request.h"

extern char** environ;

namespace platform {
namespace {

// Only the end of the output is kept, as the result needs just its last line; a last line longer
// than this loses its beginning.
constexpr std::size_t kLongestSaid = 4096;

double now() {
  // The monotonic clock, so that setting the system's time neither shortens nor stretches a
  // deadline.
  timespec time{};
  ::clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// A descriptor that becomes readable when the process ends, or -1 (an old kernel).
int process_descriptor(pid_t process) {
  return static_cast<int>(::syscall(SYS_pidfd_open, process, 0));
}

// A descriptor that becomes readable when one of the requests to stop comes; -1 when the
// process does not hold them back (it then ends by them as usual).
int stop_request_descriptor() {
  sigset_t held, stops;
  ::sigprocmask(SIG_BLOCK, nullptr, &held);
  sigemptyset(&stops);
  for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    if (sigismember(&held, signal_number)) sigaddset(&stops, signal_number);
  }
  if (sigisemptyset(&stops)) return -1;
  return ::signalfd(-1, &stops, SFD_NONBLOCK | SFD_CLOEXEC);
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// Gives -1 when the start fails, with the reason in error: posix_spawnp returns the error number
// itself instead of leaving it in errno.
pid_t spawn(const std::vector<std::string>& arguments, int input, int output, int& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe ends are close-on-exec but these duplicates are not, so the command has the pipes as
  // its standard streams and nowhere else. A stray copy of its input's write end would keep it
  // from ever seeing the end of its input.
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
  // The front end may hold signals back for itself; the command starts with none held.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  // Ignored signals stay ignored across an exec, so these are set back to their default action for
  // the command.
  for (int signal_number : {SIGPIPE, SIGTERM, SIGHUP, SIGINT}) sigaddset(&defaults, signal_number);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  // The argument vector takes pointers to writable text, hence the copy; pointers are taken only
  // once all the texts are in place.
  std::vector<std::string> texts = arguments;
  std::vector<char*> vector;
  for (std::string& text : texts) vector.push_back(text.data());
  vector.push_back(nullptr);
  pid_t child = 0;
  error = ::posix_spawnp(&child, vector[0], &actions, &attributes, vector.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? child : -1;
}

// Trailing blanks and line ends are passed over first: "one\ntwo \r\n" has its last character of
// text at 6 and the line end before it at 3, which gives the three characters from 4, "two".
std::string last_line(const std::string& output) {
  std::size_t end = output.find_last_not_of("\r\n \t");
  if (end == std::string::npos) return "";
  std::size_t start = output.find_last_of("\r\n", end);
  start = start == std::string::npos ? 0 : start + 1;
  return output.substr(start, end - start + 1);
}

// One command under way: its input still to be sent, its output gathered.
class Running {
 public:
  Running(pid_t child, int input, int output)
      : child_(child), input_(input), output_(output), exit_(process_descriptor(child)) {}

  // false when the time is up.
  bool wait(std::string_view input, double deadline) {
    Descriptor stops(stop_request_descriptor());
    while (!exited()) {
      pollfd watched[4] = {{input_.get(), POLLOUT, 0},
                           {output_.get(), POLLIN, 0},
                           {exit_.get(), POLLIN, 0},
                           {stops.get(), POLLIN, 0}};
      // Closing the pipe is what tells the command that its input is over; poll passes over a
      // descriptor of -1.
      if (input.empty()) {
        input_.reset();
        watched[0].fd = -1;
      }
      // The timeout made from this is rounded up to whole milliseconds: 0.0004 s left waits 1 ms,
      // where 0 would make the loop spin.
      double left = deadline - now();
      if (left <= 0) return false;
      // Without a process descriptor (an old kernel) the end is looked for now and then.
      int timeout =
          static_cast<int>(std::ceil(std::min(left, exit_.get() < 0 ? 0.05 : left) * 1000));
      if (::poll(watched, 4, timeout) < 0 && errno != EINTR) return false;
      // The command is killed and reaped before the request is answered, because the answer leaves
      // by an exception and the child would run on.
      if (watched[3].revents != 0) {
        end_now();
        answer_stop_request();
      }
      if (watched[0].revents & (POLLERR | POLLHUP)) input = {};
      if (watched[0].revents & POLLOUT) send(input);
      if (watched[1].revents != 0) take_output();
    }
    // Output written just before the end may still be in the pipe. The read stops when the pipe is
    // empty, not at its end, so a background process that still holds the pipe does not delay the
    // return.
    take_output();
    return true;
  }

  // To be called only after wait has returned true, when status_ holds the child's end.
  CommandEnd ended() {
    CommandEnd end;
    if (WIFSIGNALED(status_)) {
      end.how = CommandEnd::How::killed_by_signal;
      end.number = WTERMSIG(status_);
    } else {
      end.how = CommandEnd::How::exited;
      end.number = WEXITSTATUS(status_);
    }
    end.said = last_line(said_);
    return end;
  }

  std::string said() { return last_line(said_); }

  void end_now() {
    // Once the child is reaped its number may go to another process, which the kill would then
    // hit.
    if (reaped_) return;
    ::kill(child_, SIGKILL);
    while (::waitpid(child_, &status_, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
  }

 private:
  bool exited() {
    if (reaped_) return true;
    pid_t got = ::waitpid(child_, &status_, WNOHANG);
    // An error other than an interruption means there is no child left to wait for; it counts as
    // the end, or the loop would go on to the deadline.
    if (got == child_ || (got < 0 && errno != EINTR)) reaped_ = true;
    return reaped_;
  }

  void send(std::string_view& input) {
    ssize_t wrote = ::write(input_.get(), input.data(), input.size());
    if (wrote > 0) input.remove_prefix(static_cast<std::size_t>(wrote));
    // A full pipe or an interruption keeps the rest for the next round; after any other error the
    // rest is dropped, and the next round closes the pipe.
    if (wrote < 0 && errno != EAGAIN && errno != EINTR) input = {};
  }

  void take_output() {
    char block[4096];
    while (output_.get() >= 0) {
      ssize_t got = ::read(output_.get(), block, sizeof block);
      if (got < 0 && errno == EINTR) continue;
      // At its end the output is no longer watched, so that its hangup does not wake the wait.
      if (got == 0) output_.reset();
      if (got <= 0) return;
      said_.append(block, static_cast<std::size_t>(got));
      if (said_.size() > kLongestSaid) said_.erase(0, said_.size() - kLongestSaid);
    }
  }

  pid_t child_;
  Descriptor input_;
  Descriptor output_;
  Descriptor exit_;
  std::string said_;
  int status_ = 0;
  bool reaped_ = false;
};

}  // namespace

CommandEnd run_command(const std::vector<std::string>& arguments, std::string_view input,
                       double seconds) {
  int to_command[2], from_command[2];
  if (::pipe2(to_command, O_CLOEXEC) != 0)
    return CommandEnd{CommandEnd::How::not_started, errno, ""};
  if (::pipe2(from_command, O_CLOEXEC) != 0) {
    // Saved first, as the closes may change errno.
    int error = errno;
    ::close(to_command[0]);
    ::close(to_command[1]);
    return CommandEnd{CommandEnd::How::not_started, error, ""};
  }
  int error = 0;
  // The command's own ends are closed here right after the start, or the output would never come
  // to its end. The two ends kept become non-blocking, so that only poll waits; the command's ends
  // stay blocking.
  pid_t child = spawn(arguments, to_command[0], from_command[1], error);
  ::close(to_command[0]);
  ::close(from_command[1]);
  ::fcntl(to_command[1], F_SETFL, O_NONBLOCK);
  ::fcntl(from_command[0], F_SETFL, O_NONBLOCK);
  if (child < 0) {
    ::close(to_command[1]);
    ::close(from_command[0]);
    return CommandEnd{CommandEnd::How::not_started, error, ""};
  }
  // A command that stops reading early must not take the program down with it.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  // From here the Running owns both descriptors and closes them on every way out.
  Running running(child, to_command[1], from_command[0]);
  bool in_time = false;
  try {
    in_time = running.wait(input, now() + seconds);
  } catch (...) {
    ::sigaction(SIGPIPE, &previous, nullptr);
    throw;
  }
  ::sigaction(SIGPIPE, &previous, nullptr);
  // A poll that failed comes here too and is reported as out of time.
  if (!in_time) {
    running.end_now();
    return CommandEnd{CommandEnd::How::out_of_time, 0, running.said()};
  }
  return running.ended();
}

}  // namespace platform
