#include "common/text/number_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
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

// A text without the blanks, tabs and line ends in it: the text itself when they stand only
// around it, as they nearly always do; a copy without them when one stands inside.
class WithoutSpaces {
 public:
  explicit WithoutSpaces(std::string_view text) {
    std::size_t first = 0, end = text.size();
    while (first < end && is_space(text[first])) ++first;
    while (end > first && is_space(text[end - 1])) --end;
    kept_ = text.substr(first, end - first);
    if (std::none_of(kept_.begin(), kept_.end(), is_space)) return;
    std::copy_if(kept_.begin(), kept_.end(), std::back_inserter(copy_),
                 [](char c) { return !is_space(c); });
    kept_ = copy_;
  }
  WithoutSpaces(const WithoutSpaces&) = delete;
  WithoutSpaces& operator=(const WithoutSpaces&) = delete;

  std::string_view text() const { return kept_; }

 private:
  std::string copy_;
  std::string_view kept_;
};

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

// The number at the front of a text without spaces: its length, and where its exponent
// letter stands, if it has one.
struct Scan {
  std::size_t length = 0;
  bool has_digits = false;
  std::size_t exponent_at = std::string_view::npos;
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
    scan.exponent_at = i;
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    while (j < s.size() && is_digit(s[j])) ++j;
    i = j;
  }
  scan.length = i;
  return scan;
}

// The value of the number that scan found at the front of s.
double decimal_value(std::string_view s, const Scan& scan) {
  std::string_view number = s.substr(0, scan.length);
  std::size_t exponent_at = scan.exponent_at;
  bool negative = number[0] == '-';
  if (number[0] == '+' || number[0] == '-') {
    number.remove_prefix(1);
    if (exponent_at != std::string_view::npos) --exponent_at;
  }
  // from_chars knows no D exponent and no empty exponent: only such a text is tidied.
  std::string tidied;
  if (exponent_at != std::string_view::npos) {
    std::string_view exponent = number.substr(exponent_at + 1);
    if (exponent.empty() || exponent == "+" || exponent == "-") {
      number = number.substr(0, exponent_at);
    } else if (number[exponent_at] == 'D' || number[exponent_at] == 'd') {
      tidied.assign(number);
      tidied[exponent_at] = 'E';
      number = tidied;
    }
  }
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Either far too large or far too small: tell them apart by the exponent's sign.
    bool tiny = exponent_at != std::string_view::npos &&
                number.find('-', exponent_at) != std::string_view::npos;
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

// A whole number of up to 15 digits and a sign, as most fields hold one: its value, which a
// double keeps exactly.
std::optional<double> short_whole_number(std::string_view s) {
  bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  if (s.empty() || s.size() > 15) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : s) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  double whole = static_cast<double>(value);
  return negative ? -whole : whole;
}

}  // namespace

std::optional<double> number_in(std::string_view text) {
  WithoutSpaces kept(text);
  std::string_view s = kept.text();
  if (std::optional<double> whole = short_whole_number(s)) return whole;
  if (s.size() >= 2 && s[0] == '&') {
    // "&H" alone holds no number.
    int base = s[1] == 'H' || s[1] == 'h' ? 16 : s[1] == 'O' || s[1] == 'o' ? 8 : 0;
    if (base != 0 && s.size() == 2) return std::nullopt;
    if (base != 0) return read_based(s.substr(2), base);
  }
  Scan scan = scan_number(s);
  if (!scan.has_digits) return std::nullopt;
  return decimal_value(s, scan);
}

double read_number(std::string_view text) {
  return number_in(text).value_or(0.0);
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

double round_half_even(double value) {
  double below = std::floor(value);
  double rest = value - below;
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace common
