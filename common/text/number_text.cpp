#include "common/text/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace common {
namespace {

// The longest number text is a sign, seven digits with their point and a four-character
// exponent; a picture's run or a plain print holds a whole long.
constexpr std::size_t kTextRoom = 32;

constexpr std::uint64_t kPowersOfTen[] = {1,         10,         100,         1000,
                                          10000,     100000,     1000000,     10000000,
                                          100000000, 1000000000, 10000000000, 100000000000};

int digit_count(std::uint64_t number) {
  int count = 1;
  while (count < 12 && number >= kPowersOfTen[count]) ++count;
  return count;
}

char* put_sign(char* out, bool negative) {
  *out = negative ? '-' : ' ';
  return out + 1;
}

// A magnitude's exact decimal when it is short: the value is digits * 10^exponent, the digits
// without trailing zeros and at most ten of them. As m * 2^q with m odd, a value with q < 0 is
// m * 5^-q * 10^q, whose digits end in 5; with q >= 0 the fives of m pair with as many twos.
struct ShortDecimal {
  std::uint64_t digits;
  int exponent;
};
constexpr std::uint64_t kShortLimit = 10000000000;

std::optional<ShortDecimal> short_exact_decimal(float magnitude) {
  auto bits = std::bit_cast<std::uint32_t>(magnitude);
  std::uint32_t biased = bits >> 23;
  std::uint64_t mantissa = bits & 0x7FFFFF;
  int power = -149;
  if (biased != 0) {
    mantissa |= 0x800000;
    power = static_cast<int>(biased) - 150;
  }
  if (mantissa == 0) return std::nullopt;
  int zeros = std::countr_zero(mantissa);
  mantissa >>= zeros;
  power += zeros;
  if (power < 0) {
    // 5^15 alone has eleven digits.
    if (power < -14) return std::nullopt;
    std::uint64_t digits = mantissa;
    for (int i = 0; i < -power; ++i) digits *= 5;
    if (digits >= kShortLimit) return std::nullopt;
    return ShortDecimal{digits, power};
  }
  int tens = 0;
  while (tens < power && mantissa % 5 == 0) mantissa /= 5, ++tens;
  // Doubled 34 times or more, even a mantissa of 1 has more than ten digits.
  if (power - tens >= 34) return std::nullopt;
  std::uint64_t digits = mantissa << (power - tens);
  if (digits >= kShortLimit) return std::nullopt;
  return ShortDecimal{digits, tens};
}

DecimalDigits without_trailing_zeros(std::uint64_t digits, int exponent) {
  while (digits % 10 == 0 && digits != 0) digits /= 10, ++exponent;
  char text[24];
  char* end = std::to_chars(text, text + sizeof text, digits).ptr;
  return DecimalDigits{std::string(text, end), exponent};
}

// The digit string and the power of its last digit of the text to_chars writes in scientific
// form: "1.234568e+07".
DecimalDigits scientific_digits(const char* text, const char* end) {
  DecimalDigits number;
  const char* p = text;
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') number.digits.push_back(*p);
  }
  int power = 0;
  std::from_chars(p + 1 + (p[1] == '+'), end, power);
  while (number.digits.size() > 1 && number.digits.back() == '0') number.digits.pop_back();
  number.exponent = power - static_cast<int>(number.digits.size()) + 1;
  return number;
}

// 10^power as a double, for powers from -64 to 63.
double power_of_ten(int power) {
  static const std::array<double, 128> powers = [] {
    std::array<double, 128> table{};
    for (int i = 0; i < 128; ++i) table[static_cast<std::size_t>(i)] = std::pow(10.0, i - 64);
    return table;
  }();
  return powers[static_cast<std::size_t>(std::clamp(power, -64, 63) + 64)];
}

// The shortest digits that read back as the value are the value rounded to that many digits
// when they are no more, and the step to the next single-precision value is smaller than the
// step between numbers of that many digits: then no other such number lies as near. (Never
// exactly equal, a power of two and a power of ten are here at least 1 % apart.) A lone 1 may
// be the rounding of a value of the decade below, and is left to to_chars.
std::optional<DecimalDigits> shortest_digits(float magnitude, int significant) {
  char text[kTextRoom];
  std::to_chars_result written =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  DecimalDigits shortest = scientific_digits(text, written.ptr);
  int n = static_cast<int>(shortest.digits.size());
  if (n > significant || shortest.digits == "1") return std::nullopt;
  // Infinite after the largest value.
  float next = std::nextafter(magnitude, std::numeric_limits<float>::infinity());
  double step = static_cast<double>(next) - static_cast<double>(magnitude);
  int first_power = shortest.exponent + n - 1;
  if (step >= power_of_ten(first_power - significant + 1)) return std::nullopt;
  return shortest;
}

// The two forms written into out; their ends.
char* put_fixed_form(char* out, const DecimalDigits& number) {
  const std::string& d = number.digits;
  int n = static_cast<int>(d.size());
  int e = number.exponent;
  int whole = e + n;
  if (whole <= 0) {
    *out++ = '.';
    out = std::fill_n(out, -whole, '0');
    return std::copy(d.begin(), d.end(), out);
  }
  if (e >= 0) return std::fill_n(std::copy(d.begin(), d.end(), out), e, '0');
  out = std::copy_n(d.begin(), whole, out);
  *out++ = '.';
  return std::copy(d.begin() + whole, d.end(), out);
}

char* put_exponent_form(char* out, const DecimalDigits& number) {
  const std::string& d = number.digits;
  int power = number.exponent + static_cast<int>(d.size()) - 1;
  *out++ = d[0];
  if (d.size() > 1) {
    *out++ = '.';
    out = std::copy(d.begin() + 1, d.end(), out);
  }
  *out++ = 'E';
  *out++ = power < 0 ? '-' : '+';
  int magnitude = std::abs(power);
  if (magnitude < 10) *out++ = '0';
  return std::to_chars(out, out + 12, magnitude).ptr;
}

// A text that put writes into room characters at most: made on the stack when it is short,
// as number texts are; the fixed form of a large or small value runs to dozens of characters.
template <class Put>
std::string text_of(std::size_t room, Put put) {
  if (room <= kTextRoom) {
    char text[kTextRoom];
    return std::string(text, put(text));
  }
  std::string text(room, ' ');
  text.resize(static_cast<std::size_t>(put(text.data()) - text.data()));
  return text;
}

}  // namespace

DecimalDigits decimal_digits(float magnitude, int significant) {
  assert(std::isfinite(magnitude) && magnitude >= 0 && significant >= 1);
  if (std::optional<ShortDecimal> exact = short_exact_decimal(magnitude)) {
    int length = digit_count(exact->digits);
    if (length <= significant) return without_trailing_zeros(exact->digits, exact->exponent);
    // Exactly half way: the dropped 5 rounds up, where to_chars would round to even.
    if (length == significant + 1 && exact->digits % 10 == 5) {
      return without_trailing_zeros(exact->digits / 10 + 1, exact->exponent + 1);
    }
  }
  if (std::optional<DecimalDigits> shortest = shortest_digits(magnitude, significant)) {
    return *shortest;
  }
  // Anything else to_chars rounds to the nearest, as the rule wants.
  char text[160];
  std::to_chars_result written =
      std::to_chars(text, text + sizeof text, static_cast<double>(magnitude),
                    std::chars_format::scientific, significant - 1);
  return scientific_digits(text, written.ptr);
}

std::string fixed_form(const DecimalDigits& number) {
  std::size_t room = number.digits.size() + static_cast<std::size_t>(std::abs(number.exponent)) + 2;
  return text_of(room, [&](char* out) { return put_fixed_form(out, number); });
}

std::string exponent_form(const DecimalDigits& number) {
  return text_of(number.digits.size() + 16,
                 [&](char* out) { return put_exponent_form(out, number); });
}

std::string number_text(int value) {
  char text[kTextRoom];
  char* out = put_sign(text, value < 0);
  long magnitude = value < 0 ? -static_cast<long>(value) : value;
  return std::string(text, std::to_chars(out, text + sizeof text, magnitude).ptr);
}

std::string number_text(float value) {
  if (value == 0 || std::isnan(value)) return " 0";
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  DecimalDigits number = decimal_digits(std::fabs(value), 7);
  int n = static_cast<int>(number.digits.size());
  int e = number.exponent;
  bool fixed = e >= -7 && e <= 7 && e + n <= 7;
  char text[kTextRoom];
  char* out = put_sign(text, value < 0);
  out = fixed ? put_fixed_form(out, number) : put_exponent_form(out, number);
  return std::string(text, out);
}

std::string plain_print(long value) {
  char text[kTextRoom];
  char* out = put_sign(text, value < 0);
  unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : value;
  // Room is kept for the trailing blank.
  out = std::to_chars(out, text + sizeof text - 1, magnitude).ptr;
  *out++ = ' ';
  return std::string(text, out);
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
    if (digits.size() > run) {
      text += "%" + digits;
    } else {
      text += std::string(run - digits.size(), ' ') + digits;
    }
  }
  return text;
}

}  // namespace common
