#include "platform/terminal/device_attributes.h"

#include <vector>

namespace platform::terminal {
namespace {

// The numbers of a report's parameters, ';' between them and 0 for an empty one, as far as
// they go: whole is false when something else stands there, or a number runs past six
// digits, and the numbers then end with the one being read when that came.
struct Parameters {
  std::vector<int> numbers{0};
  bool whole = true;
};

Parameters parameters(std::string_view list) {
  Parameters read;
  for (char c : list) {
    if (c == ';') {
      read.numbers.push_back(0);
    } else if (c >= '0' && c <= '9' && read.numbers.back() < 100000) {
      read.numbers.back() = read.numbers.back() * 10 + (c - '0');
    } else {
      read.whole = false;
      break;
    }
  }
  return read;
}

constexpr int kSixelAttribute = 4;
// No attribute is numbered this high: a number beyond it says the list is no list of them.
constexpr int kHighestAttribute = 10000;
constexpr int kSixelGeometry = 2;
constexpr int kSuccess = 0;

}  // namespace

bool attributes_list_sixel(std::string_view answer) {
  std::size_t begin = answer.find("\033[?");
  if (begin == std::string_view::npos) return false;
  std::size_t end = answer.find('c', begin);
  if (end == std::string_view::npos) return false;
  // Read up to the first thing that is not an attribute: sixel graphics listed before it
  // count.
  for (int attribute : parameters(answer.substr(begin + 3, end - begin - 3)).numbers) {
    if (attribute > kHighestAttribute) return false;
    if (attribute == kSixelAttribute) return true;
  }
  return false;
}

bool take_graphics_answer(std::string_view report, GraphicsAnswers& answers) {
  if (report.size() < 4 || report.substr(0, 3) != "\033[?") return false;
  if (report.back() == 'c') {
    answers.attributes_came = true;
    answers.sixel = attributes_list_sixel(report);
    return true;
  }
  if (report.back() != 'S') return false;
  Parameters read = parameters(report.substr(3, report.size() - 4));
  const std::vector<int>& numbers = read.numbers;
  if (!read.whole || numbers.size() < 2 || numbers[0] != kSixelGeometry) return false;
  if (numbers[1] == kSuccess && numbers.size() == 4 && numbers[2] > 0 && numbers[3] > 0) {
    answers.largest_image = PixelSize{numbers[2], numbers[3]};
  }
  return true;
}

}  // namespace platform::terminal
