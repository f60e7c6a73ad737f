#include "platform/terminal/device_attributes.h"

#include <vector>

namespace platform::terminal {
namespace {

// The numbers between "ESC [ ?" and the final byte; none when anything else stands there.
std::optional<std::vector<int>> parameters(std::string_view report) {
  std::vector<int> numbers{0};
  for (char c : report.substr(3, report.size() - 4)) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9' && numbers.back() < 100000) {
      numbers.back() = numbers.back() * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

constexpr int kSixelGeometry = 2;
constexpr int kSuccess = 0;

}  // namespace

bool take_graphics_answer(std::string_view report, GraphicsAnswers& answers) {
  if (report.size() < 4 || report.substr(0, 3) != "\033[?") return false;
  if (report.back() == 'c') {
    answers.attributes_came = true;
    answers.sixel = attributes_list_sixel(report);
    return true;
  }
  if (report.back() != 'S') return false;
  std::optional<std::vector<int>> numbers = parameters(report);
  if (!numbers || numbers->size() < 2 || (*numbers)[0] != kSixelGeometry) return false;
  if ((*numbers)[1] == kSuccess && numbers->size() == 4 && (*numbers)[2] > 0 && (*numbers)[3] > 0) {
    answers.largest_image = PixelSize{(*numbers)[2], (*numbers)[3]};
  }
  return true;
}

}  // namespace platform::terminal
