#include "common/text/fit_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "common/text/number_reading.h"
#include "common/text/number_text.h"

namespace common {
namespace {

constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The text as field put would leave it: a positive number loses its sign blank first.
bool fits(const std::string& text, int width) {
  std::size_t length = text.size();
  if (length > 0 && text[0] == ' ') --length;
  return static_cast<int>(length) <= width;
}

std::string without_sign_blank(const std::string& text) {
  return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

float to_single(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (std::isnan(value)) return 0;
  if (value > largest) return std::numeric_limits<float>::max();
  if (value < -largest) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

// The length of the fixed form, which runs to dozens of digits for a large or small value:
// such a text is never made.
int fixed_length(const DecimalDigits& number) {
  int n = static_cast<int>(number.digits.size());
  int whole = number.exponent + n;
  if (whole <= 0) return 1 - whole + n;
  return number.exponent >= 0 ? whole : n + 1;
}

// Shorter forms than the number text's, taken only where they keep the value and no form of
// the number text does in the field's width, so that a value typed so into a narrow field
// (1.2E-5 into a roll angle, 29716113D8 into a property) is kept: the exponent form with
// neither a plus sign nor a leading zero in its exponent ("1.2E-5", "1.5E9"), and the digits
// as a whole number with the power of ten of the last ("12E-6", "29716113E8").
std::vector<std::string> short_forms(const DecimalDigits& number) {
  std::string text = exponent_form(number);
  std::size_t sign = text.find('E') + 1;
  if (text[sign] == '+') text.erase(sign, 1);
  if (text[sign] == '-') ++sign;
  if (text[sign] == '0') text.erase(sign, 1);
  if (number.digits.size() == 1 || number.exponent == 0) return {text};
  return {text, number.digits + "E" + std::to_string(number.exponent)};
}

// What a text of ours (a sign, digits, a point, an exponent) reads as, kept in single
// precision as the records keep reals: the number reading of it, without its tidying.
float read_back(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return static_cast<float>(value);
}

}  // namespace

FittedNumber fit_real(double value, int width) {
  float single = to_single(value);
  bool clamped = std::fabs(value) > std::numeric_limits<float>::max();
  std::string text = number_text(single);
  if (fits(text, width)) return FittedNumber{std::move(text), clamped};

  bool negative = single < 0;
  int room = width - (negative ? 1 : 0);
  std::string nearest;
  double nearest_error = std::numeric_limits<double>::infinity();
  for (int significant = 1; significant <= 9; ++significant) {
    DecimalDigits digits = decimal_digits(std::fabs(single), significant);
    for (bool fixed : {true, false}) {
      if (fixed && fixed_length(digits) > room) continue;
      std::string candidate = fixed ? fixed_form(digits) : exponent_form(digits);
      if (negative) candidate.insert(candidate.begin(), '-');
      if (static_cast<int>(candidate.size()) > width) continue;
      float back = read_back(candidate);
      // The number text of what it reads as, where that fits, so that the stored text
      // reads and files again as itself.
      std::string own_text = number_text(back);
      if (fits(own_text, width)) candidate = std::move(own_text);
      if (back == single) return FittedNumber{std::move(candidate), clamped};
      double error = std::fabs(static_cast<double>(back) - static_cast<double>(single));
      if (error < nearest_error) {
        nearest_error = error;
        nearest = std::move(candidate);
      }
    }
    for (std::string& form : short_forms(digits)) {
      if (negative) form.insert(form.begin(), '-');
      if (static_cast<int>(form.size()) <= width && read_back(form) == single) {
        return FittedNumber{std::move(form), clamped};
      }
    }
  }
  if (!nearest.empty()) return FittedNumber{nearest, true};
  // Not even one digit fits: the largest number of that width, or 0.
  if (std::fabs(single) < 1) return FittedNumber{"0", true};
  return fit_whole(single < 0 ? -1e300 : 1e300, width);
}

FittedNumber fit_whole(double value, int width) {
  width = std::min(width, 9);
  double whole = round_half_even(value);
  double largest = (width >= 0 ? kPowersOfTen[width] : std::pow(10.0, width)) - 1;
  double smallest = width > 1 ? -(kPowersOfTen[width - 1] - 1) : 0;
  if (std::isnan(whole)) whole = 0;
  if (whole >= smallest && whole <= largest) {
    return FittedNumber{without_sign_blank(number_text(static_cast<int>(whole))), false};
  }
  double kept = whole > largest ? largest : smallest;
  return FittedNumber{without_sign_blank(number_text(static_cast<int>(kept))), true};
}

FittedNumber fit_key(double value, int width) {
  FittedNumber fitted = fit_whole(value, width);
  if (!fitted.changed) return fitted;
  return FittedNumber{std::string(1, '0'), true};
}

}  // namespace common
