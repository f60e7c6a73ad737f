#include "platform/terminal/device_attributes.h"

#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "platform/terminal/sixel_image.h"

namespace platform::terminal {
namespace {

double milliseconds_now() {
  timespec time{};
  ::clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The answer up to its final "c", or what came before the time ran out.
std::string read_answer(int milliseconds) {
  std::string answer;
  const double until = milliseconds_now() + milliseconds;
  while (answer.size() < 256) {
    int left = static_cast<int>(until - milliseconds_now());
    if (left <= 0) break;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, left) <= 0) break;
    char byte = 0;
    if (::read(STDIN_FILENO, &byte, 1) != 1) break;
    answer.push_back(byte);
    if (byte == 'c' && answer.find("\033[?") != std::string::npos) break;
  }
  return answer;
}

// The answer, "ESC [ ? ... c", taken out of what came in.
DeviceAttributes split_answer(std::string input) {
  DeviceAttributes attributes;
  std::size_t start = input.find("\033[?");
  std::size_t end = start == std::string::npos ? std::string::npos : input.find('c', start);
  if (end == std::string::npos) {
    attributes.typed = std::move(input);
    return attributes;
  }
  attributes.sixel = attributes_list_sixel(input.substr(start, end + 1 - start));
  attributes.typed = input.erase(start, end + 1 - start);
  return attributes;
}

}  // namespace

DeviceAttributes ask_device_attributes(int milliseconds) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return {};
  termios before{};
  if (::tcgetattr(STDIN_FILENO, &before) != 0) return {};
  termios quiet = before;
  // The answer must come in byte by byte and not show on the screen.
  quiet.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  quiet.c_cc[VMIN] = 1;
  quiet.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &quiet) != 0) return {};
  static constexpr char kRequest[] = "\033[c";
  DeviceAttributes attributes;
  if (::write(STDOUT_FILENO, kRequest, sizeof kRequest - 1) == sizeof kRequest - 1) {
    attributes = split_answer(read_answer(milliseconds));
  }
  ::tcsetattr(STDIN_FILENO, TCSANOW, &before);
  return attributes;
}

}  // namespace platform::terminal
