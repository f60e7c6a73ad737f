#include "platform/terminal/terminal.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/devices.h"
#include "platform/files/file_disk.h"
#include "platform/printer.h"
#include "platform/stop_request.h"
#include "platform/terminal/curses_graphics.h"
#include "platform/terminal/curses_screen.h"
#include "platform/terminal/device_attributes.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/presenting_disk.h"
#include "platform/terminal/screen_capture.h"
#include "platform/terminal/signal_watch.h"
#include "platform/terminal/terminal_display_probe.h"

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

constexpr double kNoticeSeconds = 3.0;

// The keyboard and the clock share one wait, so that keys typed during a hold are kept and
// a resize or a request to stop is answered whatever the program waits for.
struct Terminal::State : Keyboard, Clock {
  explicit State(Graphics used) : may_ask(used == Graphics::used) {
    display.set_preparer([this] { ask_about_graphics(); });
  }

  SignalWatch signals;  // first, so that no signal slips through while ncurses starts
  bool may_ask;
  CursesScreen curses;
  CursesGraphics graphics;
  bool graphics_shown = false;
  TextScreen screen;
  FileDisk files{"."};
  PrintQueue printer;
  Devices devices{files, printer, screen};
  PresentingDisk disk{devices, [this] { present(); }};
  TerminalDisplayProbe probe;
  display::Display display{probe};
  Pc pc{screen, *this, *this, disk, display};
  KeyDecoder decoder{sequence_wait_setting(std::getenv("ESCDELAY"))};
  bool escape_digits = false;
  std::optional<double> escape_since;
  std::string notice;
  std::optional<double> notice_deadline;
  int escape_waits_seen = 0;
  std::optional<double> asked_at;
  bool awaited = false;
  GraphicsAnswers answers;

  Key wait_key() override { return next_key(false); }
  Key wait_key_with_escape_digits() override { return next_key(true); }

  Key next_key(bool digits_after_escape) {
    escape_digits = digits_after_escape;
    for (;;) {
      take_input();
      if (auto key = decoder.take()) {
        if (*key != keys::kF12) return *key;
        capture();
        continue;
      }
      wait_until(std::nullopt);
    }
  }

  // A wait that is over at once: the screen presented, signals and a lone Esc answered.
  std::optional<Key> poll_key() override {
    escape_digits = false;
    wait_until(now());
    while (auto key = decoder.take()) {
      if (*key != keys::kF12) return key;
      capture();
    }
    return std::nullopt;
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
    while (auto report = decoder.take_report()) take_answer(*report);
    if (!decoder.pending()) {
      escape_since.reset();
    } else if (!escape_since || decoder.waits_begun() != escape_waits_seen) {
      escape_waits_seen = decoder.waits_begun();
      escape_since = now();
    }
  }

  std::optional<double> escape_deadline() const {
    std::optional<double> wait = decoder.escape_wait(escape_digits);
    if (!escape_since || !wait) return std::nullopt;
    return *escape_since + *wait;
  }

  // Once, when the program first opens its graphics screen; the answers come in among the
  // keys.
  void ask_about_graphics() {
    if (!may_ask || asked_at) return;
    ask_again();
  }

  // The largest image a terminal takes follows its window: after a change of size it is
  // asked again, and the next picture waits a moment for the answers, as the first did.
  void ask_again() {
    asked_at = now();
    awaited = false;
    answers.attributes_came = false;
    write_to_terminal(kGraphicsQuestions);
  }

  void take_answer(const std::string& report) {
    const GraphicsAnswers before = answers;
    if (!take_graphics_answer(report, answers)) return;
    graphics.set_answers(answers);
    // An answer that came after a picture changes the next one.
    const bool changed =
        answers.sixel != before.sixel || answers.largest_image != before.largest_image;
    if (changed && graphics_shown) graphics.forget();
  }

  // The first picture waits a moment for answers still to come.
  void await_answers() {
    if (!asked_at || awaited) return;
    awaited = true;
    const double until = *asked_at + kGraphicsAnswerWait;
    while (!answers.attributes_came && now() < until) {
      pollfd input{curses.input_descriptor(), POLLIN, 0};
      if (::poll(&input, 1, milliseconds_until(until, now())) < 0 && errno != EINTR) return;
      take_input();
    }
  }

  // Presents the screen, then blocks until input comes, a signal, the moment, or the end of
  // the wait after an Esc.
  void wait_until(std::optional<double> moment) {
    present();
    std::optional<double> until = moment;
    if (notice_deadline) until = std::min(until.value_or(*notice_deadline), *notice_deadline);
    if (auto escape = escape_deadline()) until = std::min(until.value_or(*escape), *escape);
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
    if (auto escape = escape_deadline(); escape && now() >= *escape) {
      escape_since.reset();
      decoder.time_out();
      if (!curses.fits()) decoder.discard();
    }
  }

  // F12 belongs to the front end: what the screen shows goes into a file beside the job's.
  void capture() {
    std::optional<std::string> name = capture_screen(display, screen);
    std::error_code error;
    notice = name ? "Screen saved in " + std::filesystem::absolute(*name, error).string()
                  : "The screen could not be saved";
    notice_deadline = now() + kNoticeSeconds;
  }

  // The graphics screen while a program draws, else the text screen; a notice over both.
  void present() {
    if (notice_deadline && now() >= *notice_deadline) {
      notice_deadline.reset();
      graphics.forget();
      curses.redraw_all();
    }
    present_screen();
    if (notice_deadline) show_bottom_notice(notice);
  }

  // A terminal too small for the text screen says so in graphics too: keys typed then are
  // dropped, as they are typed blind.
  void present_screen() {
    if (display.in_graphics() && curses.fits()) {
      await_answers();
      graphics.present(display.graphics(), curses.refits());
      graphics_shown = true;
      return;
    }
    if (graphics_shown) {
      graphics_shown = false;
      graphics.forget();
      curses.redraw_all();
    }
    curses.present(screen);
  }

  void answer_signals() {
    while (auto signal_number = signals.take()) {
      if (asks_to_stop(*signal_number)) throw Interrupted{*signal_number};
      curses.refit(*signal_number == SIGCONT);
      if (asked_at) ask_again();
    }
  }
};

Terminal::Terminal(Graphics graphics) : state_(std::make_unique<State>(graphics)) {}
Terminal::~Terminal() = default;

Pc& Terminal::pc() {
  return state_->pc;
}

}  // namespace platform::terminal
