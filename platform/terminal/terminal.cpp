#include "platform/terminal/terminal.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <optional>
#include <system_error>

#include "platform/devices.h"
#include "platform/file_disk.h"
#include "platform/printer.h"
#include "platform/terminal/curses_screen.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/presenting_disk.h"
#include "platform/terminal/signal_watch.h"

namespace platform::terminal {
namespace {

double seconds_of(const timespec& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

int milliseconds_until(double moment, double now) {
  double milliseconds = std::ceil((moment - now) * 1000.0);
  return static_cast<int>(std::clamp(milliseconds, 0.0, static_cast<double>(INT_MAX)));
}

}  // namespace

// The keyboard and the clock share one wait, so that keys typed during a hold are kept and
// a resize or a request to stop is answered whatever the program waits for.
struct Terminal::State : Keyboard, Clock {
  SignalWatch signals;  // first, so that no signal slips through while ncurses starts
  CursesScreen curses;
  TextScreen screen;
  FileDisk files{"."};
  PrintQueue printer;
  Devices devices{files, printer, screen};
  PresentingDisk disk{devices, [this] { curses.present(screen); }};
  Pc pc{screen, *this, *this, disk};
  KeyDecoder decoder;
  std::optional<double> escape_deadline;
  int escape_waits_seen = 0;

  Key wait_key() override {
    for (;;) {
      take_input();
      if (auto key = decoder.take()) return *key;
      wait_until(std::nullopt);
    }
  }

  double now() override {
    timespec time{};
    ::clock_gettime(CLOCK_MONOTONIC, &time);
    return seconds_of(time);
  }

  double seconds_since_midnight() override {
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    tm local{};
    ::localtime_r(&time.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
           static_cast<double>(time.tv_nsec) * 1e-9;
  }

  void sleep_until(double moment) override {
    for (;;) {
      take_input();
      if (now() >= moment) return;
      wait_until(moment);
    }
  }

  // Keys typed while the terminal is too small for the screen were typed blind: dropped.
  void take_input() {
    curses.read_input(decoder);
    if (!curses.fits()) decoder.discard();
    if (!decoder.pending()) {
      escape_deadline.reset();
    } else if (!escape_deadline || decoder.waits_begun() != escape_waits_seen) {
      escape_waits_seen = decoder.waits_begun();
      escape_deadline = now() + KeyDecoder::kEscapeWait;
    }
  }

  // Presents the screen, then blocks until input comes, a signal, the moment, or the end of
  // the wait after an Esc.
  void wait_until(std::optional<double> moment) {
    curses.present(screen);
    std::optional<double> until = moment;
    if (escape_deadline) until = std::min(until.value_or(*escape_deadline), *escape_deadline);
    int timeout = until ? milliseconds_until(*until, now()) : -1;
    pollfd watched[2] = {{curses.input_descriptor(), POLLIN, 0}, {signals.descriptor(), POLLIN, 0}};
    if (::poll(watched, 2, timeout) < 0 && errno != EINTR) {
      throw std::system_error(errno, std::generic_category(), "poll");
    }
    // Keys typed before a change of size are taken at the size they were typed at.
    take_input();
    answer_signals();
    // The terminal went away without a hangup signal: as good as one.
    if ((watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) throw Interrupted{SIGHUP};
    if (escape_deadline && now() >= *escape_deadline) {
      escape_deadline.reset();
      decoder.time_out();
      if (!curses.fits()) decoder.discard();
    }
  }

  void answer_signals() {
    while (auto signal_number = signals.take()) {
      if (SignalWatch::asks_to_stop(*signal_number)) throw Interrupted{*signal_number};
      curses.refit(*signal_number == SIGCONT);
    }
  }
};

Terminal::Terminal() : state_(std::make_unique<State>()) {}
Terminal::~Terminal() = default;

Pc& Terminal::pc() {
  return state_->pc;
}

}  // namespace platform::terminal
