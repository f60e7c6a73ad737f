#include "launcher/menu_guard.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <initializer_list>

#include "launcher/run_program.h"
#include "platform/terminal/saved_terminal.h"

namespace launcher {
namespace {

// What the menu gets when the launcher goes before it: a request to stop, which it answers
// by giving the terminal back.
constexpr int kLauncherGone = SIGTERM;

// The launcher's signals while the menu runs: the requests to stop that it was not told to
// ignore, and the menu's end, are held back and taken one at a time; everything is put back
// when the object goes.
class GuardSignals {
 public:
  GuardSignals() {
    sigemptyset(&watched_);
    sigaddset(&watched_, SIGCHLD);
    for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
      struct sigaction current {};
      ::sigaction(signal_number, nullptr, &current);
      if (current.sa_handler != SIG_IGN) sigaddset(&watched_, signal_number);
    }
    // A SIGCHLD ignored would leave no end to wait for.
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    sigemptyset(&by_default.sa_mask);
    ::sigaction(SIGCHLD, &by_default, &previous_child_);
    ::sigprocmask(SIG_BLOCK, &watched_, &previous_mask_);
  }
  ~GuardSignals() { put_back(); }
  GuardSignals(const GuardSignals&) = delete;
  GuardSignals& operator=(const GuardSignals&) = delete;

  // What the menu starts with: the signals as the launcher found them.
  void put_back() const {
    ::sigaction(SIGCHLD, &previous_child_, nullptr);
    ::sigprocmask(SIG_SETMASK, &previous_mask_, nullptr);
  }

  // Waits for the menu's end, passing each request to stop on to it. False when there is no
  // such child to wait for.
  bool wait_for(pid_t menu, int& wait_status) {
    for (;;) {
      pid_t ended = ::waitpid(menu, &wait_status, WNOHANG);
      if (ended == menu) break;
      if (ended < 0 && errno != EINTR) return false;
      int signal_number = ::sigwaitinfo(&watched_, nullptr);
      if (signal_number > 0 && signal_number != SIGCHLD) ::kill(menu, signal_number);
    }
    // Requests that came as the menu ended have nobody left to stop.
    timespec no_wait{};
    while (::sigtimedwait(&watched_, nullptr, &no_wait) > 0) {
    }
    return true;
  }

 private:
  sigset_t watched_{};
  sigset_t previous_mask_{};
  struct sigaction previous_child_ {};
};

// In the child: the menu, with the launcher's death as a request to stop.
[[noreturn]] void become_menu(const std::function<int()>& menu, const GuardSignals& signals,
                              pid_t launcher, std::ostream& errors) {
  signals.put_back();
  // Asked for first and then checked, since the launcher may already have gone before.
  if (::prctl(PR_SET_PDEATHSIG, kLauncherGone) != 0 || ::getppid() != launcher) {
    _exit(128 + kLauncherGone);
  }
  int status = menu();
  errors.flush();
  std::fflush(nullptr);
  _exit(status);
}

// How the menu in its child ended.
struct MenuEnd {
  bool started = false;  // false: no child could be made
  bool waited = false;
  int wait_status = 0;
};

MenuEnd run_in_child(const std::function<int()>& menu, std::ostream& errors) {
  GuardSignals signals;
  pid_t launcher = ::getpid();
  pid_t child = ::fork();
  if (child == 0) become_menu(menu, signals, launcher, errors);
  MenuEnd end;
  end.started = child > 0;
  end.waited = end.started && signals.wait_for(child, end.wait_status);
  return end;
}

}  // namespace

int keep_terminal_for(const std::function<int()>& menu, std::ostream& errors) {
  platform::terminal::SavedTerminal terminal;
  MenuEnd end = run_in_child(menu, errors);
  // Without a child the menu runs here, and gives the terminal back as it always did.
  if (!end.started) return menu();
  if (!end.waited) return 1;
  if (WIFEXITED(end.wait_status)) {
    int status = WEXITSTATUS(end.wait_status);
    if (status != 0) terminal.put_back_modes();
    return status;
  }
  terminal.put_back_modes();
  terminal.reset_screen();
  int signal_number = WTERMSIG(end.wait_status);
  errors << "volmerik: " << killed_notice("the suite menu", signal_number) << "\n";
  return 128 + signal_number;
}

}  // namespace launcher
