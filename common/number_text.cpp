/*
 * Turns numbers into text whose first character is a minus or a blank. A float goes through
 * decimal_digits, which rounds it to decimal digits and the power of ten of the last one, and
 * number_text then lays it out with fixed_form or exponent_form. Whole numbers are written
 * directly. picture_print stands apart: it fills the runs of # in a picture and adds no sign
 * position.
 */
#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace common {
namespace {

// Enough digits to write every single-precision value exactly.
constexpr int kExactDigits = 120;

std::string sign_position(bool negative) {
  return negative ? "-" : " ";
}

// The digits after the first that write the value exactly. As m * 2^e with m odd, it has for
// e < 0 as many significant digits as m * 5^-e: at most 8 for m and ceil(0.7 * -e) + 1 for
// the power of five. As a whole number it has at most 39.
int exact_precision(float magnitude) {
  // frexp gives a fraction from 0.5 up to 1, so 2^24 times it is whole. For 0.5 the mantissa
  // starts as 2^23 with power -24, halves down to 1 with power -1, and gives 9 + 16 / 10 = 10.
  int exponent = 0;
  float fraction = std::frexp(magnitude, &exponent);
  auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  int power = exponent - 24;
  while (mantissa != 0 && mantissa % 2 == 0) {
    mantissa /= 2;
    ++power;
  }
  if (power >= 0) return 39;
  return std::min(kExactDigits, 9 + (7 * -power + 9) / 10);
}

}  // namespace

DecimalDigits decimal_digits(float magnitude, int significant) {
  // The exact digits, as many as the value has, and the digit after the kept ones.
  char buffer[kExactDigits + 16];
  // With all its digits asked for, to_chars has nothing to round, so the value is rounded just
  // once, below.
  int precision = std::max(exact_precision(magnitude), significant);
  // to_chars writes no terminator, which atoi needs; the size passed leaves room for it.
  std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer - 1, static_cast<double>(magnitude),
                    std::chars_format::scientific, precision);
  *written.ptr = '\0';
  std::string all;
  char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9' && all.size() <= static_cast<std::size_t>(significant)) {
      all.push_back(*p);
    }
  }
  all.resize(static_cast<std::size_t>(significant) + 1, '0');
  int first_power = std::atoi(p + 1);

  std::string kept = all.substr(0, static_cast<std::size_t>(significant));
  // A half rounds up and the carry runs through nines. For 9.5 to one digit, the 9 becomes 0, a 1
  // goes in front and the last 0 is dropped: 1 with first_power 1, which is 10.
  if (all[static_cast<std::size_t>(significant)] >= '5') {
    int i = significant - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
      kept[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      ++first_power;
    }
  }
  // From here the power belongs to the last digit: 1500 to seven digits has -3, and dropping five
  // zeros leaves 15 with power 2.
  int last_power = first_power - (significant - 1);
  while (kept.size() > 1 && kept.back() == '0') {
    kept.pop_back();
    ++last_power;
  }
  return DecimalDigits{kept, last_power};
}

std::string fixed_form(const DecimalDigits& number) {
  const std::string& d = number.digits;
  int n = static_cast<int>(d.size());
  int e = number.exponent;
  // The number of digits before the point: 15 with exponent -1 gives 1.5, and 5 with exponent -2
  // has whole -1 and gives .05.
  int whole = e + n;
  if (whole <= 0) return std::string(".").append(static_cast<std::size_t>(-whole), '0').append(d);
  if (e >= 0) return d + std::string(static_cast<std::size_t>(e), '0');
  return d.substr(0, static_cast<std::size_t>(whole)) + "." +
         d.substr(static_cast<std::size_t>(whole));
}

std::string exponent_form(const DecimalDigits& number) {
  const std::string& d = number.digits;
  int power = number.exponent + static_cast<int>(d.size()) - 1;
  std::string text(1, d[0]);
  if (d.size() > 1) text.append(".").append(d, 1);
  text += power < 0 ? "E-" : "E+";
  int magnitude = std::abs(power);
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return text + digits;
}

std::string number_text(int value) {
  return sign_position(value < 0) + std::to_string(value < 0 ? -static_cast<long>(value) : value);
}

std::string number_text(float value) {
  if (value == 0 || std::isnan(value)) return " 0";
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  DecimalDigits number = decimal_digits(std::fabs(value), 7);
  int n = static_cast<int>(number.digits.size());
  int e = number.exponent;
  // Fixed form needs no more than seven places on either side of the point: 1234567 stays fixed,
  // while 10000000 (one digit, e = 7) becomes 1E+07.
  bool fixed = e >= -7 && e <= 7 && e + n <= 7;
  return sign_position(value < 0) + (fixed ? fixed_form(number) : exponent_form(number));
}

std::string plain_print(long value) {
  return sign_position(value < 0) + std::to_string(value < 0 ? -value : value) + " ";
}

std::string picture_print(std::string_view picture, std::initializer_list<double> values) {
  std::string text;
  const double* next = values.begin();
  std::size_t i = 0;
  while (i < picture.size()) {
    if (picture[i] != '#') {
      text.push_back(picture[i++]);
      continue;
    }
    std::size_t run = 0;
    while (i < picture.size() && picture[i] == '#') ++run, ++i;
    // Rounds halves away from zero, as formatted printing does.
    double value = next != values.end() ? *next++ : 0.0;
    if (!std::isfinite(value)) value = 0;
    std::string digits = std::to_string(static_cast<long long>(std::round(value)));
    // A minus takes up a place of the run. In ### the value 42 is padded to three places, and 1234
    // prints whole as %1234.
    if (digits.size() > run) {
      text += "%" + digits;
    } else {
      text += std::string(run - digits.size(), ' ') + digits;
    }
  }
  return text;
}

}  // namespace common
