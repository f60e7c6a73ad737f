// The suite menu in a child of the launcher that keeps the terminal: its status passed on, a
// killed menu told, the requests to stop passed to it, and the menu asked to stop when the
// launcher itself is killed (and a program it runs: launcher_run_program_test.cpp).
#include "launcher/menu_guard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>

namespace launcher {
namespace {

TEST(MenuGuard, TheMenusStatusIsTheLaunchersAndAKilledMenuIsTold) {
  pid_t launcher = ::getpid();
  struct Case {
    const char* what;
    std::function<int()> menu;
    int status;
    std::string errors;
  };
  const Case cases[] = {
      {"left with 0, in a child of the launcher", [&] { return ::getppid() == launcher ? 0 : 5; },
       0, ""},
      {"ended with a status of its own", [] { return 3; }, 3, ""},
      {"killed", [] { return ::raise(SIGKILL); }, 128 + SIGKILL,
       "volmerik: the suite menu was ended by signal 9 (Killed)\n"},
      {"ended by a signal it did not answer", [] { return ::raise(SIGTERM); }, 128 + SIGTERM,
       "volmerik: the suite menu was ended by signal 15 (Terminated)\n"},
  };
  for (const Case& each : cases) {
    std::ostringstream errors;
    EXPECT_EQ(keep_terminal_for(each.menu, errors), each.status) << each.what;
    EXPECT_EQ(errors.str(), each.errors) << each.what;
  }
}

// What the menu gets: the launcher's requests to stop, and the signals as the launcher found
// them; the launcher has its own back afterwards.
TEST(MenuGuard, TheLaunchersRequestsToStopReachTheMenu) {
  for (int request : {SIGTERM, SIGHUP, SIGINT}) {
    sigset_t mask_before, mask_after;
    ::sigprocmask(SIG_SETMASK, nullptr, &mask_before);
    std::ostringstream errors;
    auto menu = [request] {
      sigset_t held;
      ::sigprocmask(SIG_SETMASK, nullptr, &held);
      if (sigismember(&held, request) == 1) return 1;
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, request);
      ::sigprocmask(SIG_BLOCK, &one, nullptr);
      ::kill(::getppid(), request);
      int got = 0;
      ::sigwait(&one, &got);
      return 40 + got;
    };
    EXPECT_EQ(keep_terminal_for(menu, errors), 40 + request) << request;
    ::sigprocmask(SIG_SETMASK, nullptr, &mask_after);
    EXPECT_EQ(sigismember(&mask_after, request), sigismember(&mask_before, request)) << request;
    sigset_t pending;
    sigpending(&pending);
    EXPECT_NE(sigismember(&pending, request), 1) << request;
  }
}

// Waits up to a few seconds for a line from the pipe.
std::string line_from(int fd) {
  std::string line;
  char c;
  pollfd readable{fd, POLLIN, 0};
  while (::poll(&readable, 1, 10'000) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

// The launcher killed at the menu: the menu is asked to stop, as on a hangup.
TEST(MenuGuard, AMenuWhoseLauncherIsKilledIsAskedToStop) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  pid_t launcher = ::fork();
  if (launcher == 0) {
    ::close(report[0]);
    std::ostringstream errors;
    keep_terminal_for(
        [&] {
          sigset_t stops;
          sigemptyset(&stops);
          sigaddset(&stops, SIGTERM);
          sigaddset(&stops, SIGHUP);
          ::sigprocmask(SIG_BLOCK, &stops, nullptr);
          std::string ready = "ready\n";
          if (::write(report[1], ready.data(), ready.size()) < 0) return 1;
          int got = 0;
          ::sigwait(&stops, &got);
          std::string stopped = "stopped by " + std::to_string(got) + "\n";
          return ::write(report[1], stopped.data(), stopped.size()) < 0 ? 1 : 0;
        },
        errors);
    _exit(0);
  }
  ::close(report[1]);
  ASSERT_EQ(line_from(report[0]), "ready");
  ::kill(launcher, SIGKILL);
  int status = 0;
  ::waitpid(launcher, &status, 0);
  EXPECT_EQ(line_from(report[0]), "stopped by " + std::to_string(SIGTERM));
  ::close(report[0]);
}

}  // namespace
}  // namespace launcher
