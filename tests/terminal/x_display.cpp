#include "tests/terminal/x_display.h"
#include "tests/support/disk_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "tests/terminal/command_output.h"

namespace terminal_test {
namespace {

void end_child(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

// PPM as netpbm writes it: "P6", width, height, the largest value, one blank, the pixels.
Screenshot read_ppm(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string magic;
  int width = 0, height = 0, largest = 0;
  in >> magic >> width >> height >> largest;
  if (magic != "P6" || largest != 255 || width <= 0 || height <= 0) return {};
  in.get();
  Screenshot shot{width, height, {}};
  shot.rgb.resize(3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
  if (!in) return {};
  return shot;
}

}  // namespace

XServer::XServer(int width, int height) {
  int ready[2];
  if (::pipe(ready) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  std::vector<std::string> arguments = {
      "Xvfb",      "-displayfd", std::to_string(ready[1]),
      "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
      "-nolisten", "tcp",        "-br"};
  std::vector<char*> argv = argument_pointers(arguments);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(ready[1]);
  std::string number;
  char c = 0;
  while (::read(ready[0], &c, 1) == 1 && c != '\n') number.push_back(c);
  ::close(ready[0]);
  if (number.empty()) {
    end_child(pid_);
    throw std::runtime_error("Xvfb did not start (the Debian package xvfb)");
  }
  display_ = ":" + number;
}

XServer::~XServer() {
  end_child(pid_);
}

Screenshot take_screenshot(const XServer& server) {
  CommandOutput shot = command_output(
      {"sh", "-c", "xwd -root -silent -display " + server.display() + " | xwdtopnm 2>/dev/null"});
  return shot.ok ? read_ppm(shot.text) : Screenshot{};
}

std::string screen_dump(const XServer& server) {
  return command_output({"xwd", "-root", "-silent", "-display", server.display()}).text;
}

Xterm::Xterm(const XServer& server, std::vector<std::string> options,
             std::vector<std::string> command, const std::filesystem::path& folder)
    : server_(server), log_(folder / "xterm.log") {
  std::filesystem::remove(log_);  // xterm adds to a log that is there
  std::vector<std::string> arguments = {"xterm", "-l", "-lf", log_.string()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back("-e");
  arguments.insert(arguments.end(), command.begin(), command.end());
  std::vector<char*> argv = argument_pointers(arguments);
  std::string folder_name = folder.string();
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setenv("DISPLAY", server.display().c_str(), 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    if (::chdir(folder_name.c_str()) != 0) ::_exit(126);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
}

Xterm::~Xterm() {
  end_child(pid_);
}

void Xterm::type_keys(const std::vector<std::string>& keys) {
  // Without a window manager the keyboard goes to the window under the pointer.
  command_output({"env", "DISPLAY=" + server_.display(), "xdotool", "mousemove", "20", "20"});
  std::vector<std::string> arguments = {
      "env", "DISPLAY=" + server_.display(), "xdotool", "key", "--delay", "20"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  command_output(arguments);
}

void Xterm::resize(int width, int height) {
  command_output({"env", "DISPLAY=" + server_.display(), "xdotool", "search", "--class", "xterm",
                  "windowsize", "%@", std::to_string(width), std::to_string(height)});
}

std::string Xterm::log() const {
  return test_support::file_bytes(log_);
}

bool Xterm::wait_for_log(std::string_view text, std::chrono::milliseconds deadline) {
  auto until = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (log().find(text) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    // The log is a file: a short pause between looks.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace terminal_test
