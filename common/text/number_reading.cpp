#include "common/text/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace common {
namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::string without_spaces(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (!is_space(c)) kept.push_back(c);
  }
  return kept;
}

double read_based(std::string_view digits, int base) {
  double value = 0;
  for (char c : digits) {
    int digit = is_digit(c)              ? c - '0'
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                         : 99;
    if (digit >= base) break;
    value = value * base + digit;
  }
  return value;
}

// The length of the number at the front of a text without spaces.
struct Scan {
  std::size_t length = 0;
  bool has_digits = false;
};

Scan scan_number(std::string_view s) {
  std::size_t i = 0;
  Scan scan;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && is_digit(s[i])) ++i, scan.has_digits = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, scan.has_digits = true;
  }
  if (scan.has_digits && i < s.size() &&
      (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    while (j < s.size() && is_digit(s[j])) ++j;
    i = j;
  }
  scan.length = i;
  return scan;
}

}  // namespace

double read_number(std::string_view text) {
  std::string s = without_spaces(text);
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
    return read_based(std::string_view(s).substr(2), 16);
  }
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o')) {
    return read_based(std::string_view(s).substr(2), 8);
  }
  Scan scan = scan_number(s);
  if (!scan.has_digits) return 0;
  // from_chars knows no plus sign, no D exponent and no empty exponent: tidy those first.
  std::string number = s.substr(0, scan.length);
  bool negative = number[0] == '-';
  if (number[0] == '+' || number[0] == '-') number.erase(0, 1);
  for (char& c : number) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  std::size_t exponent_at = number.find_first_of("Ee");
  if (exponent_at != std::string::npos) {
    std::string_view exponent = std::string_view(number).substr(exponent_at + 1);
    if (exponent.empty() || exponent == "+" || exponent == "-") number.erase(exponent_at);
  }
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Either far too large or far too small: tell them apart by the exponent's sign.
    bool tiny =
        exponent_at != std::string::npos && number.find('-', exponent_at) != std::string::npos;
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

bool is_lone_number(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  std::size_t last = text.find_last_not_of(' ');
  std::string_view core = text.substr(first, last - first + 1);
  for (char c : core) {
    if (is_space(c)) return false;
  }
  Scan scan = scan_number(core);
  return scan.has_digits && scan.length == core.size();
}

bool holds_number(std::string_view text) {
  std::string s = without_spaces(text);
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    return s.size() > 2;
  }
  return scan_number(s).has_digits;
}

double round_half_even(double value) {
  double below = std::floor(value);
  double rest = value - below;
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace common
