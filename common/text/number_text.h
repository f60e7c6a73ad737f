#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// A magnitude as a digit string times a power of ten: the value is digits * 10^exponent,
// exponent being the power of the last digit. No trailing zeros.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// The exact value of the single-precision magnitude (finite, not below 0) rounded to that many
// significant digits (1 or more), a dropped digit of 5 or more rounding up.
DecimalDigits decimal_digits(float magnitude, int significant);

// The two ways of writing digits: 1200, 10.5, .0012345 / 1.2345E-04.
std::string fixed_form(const DecimalDigits& number);
std::string exponent_form(const DecimalDigits& number);

// The text a number takes in a record line: a sign position (blank or minus), then the digits.
std::string number_text(int value);
std::string number_text(float value);

// A count or a number after a message: sign position, digits, one trailing blank.
std::string plain_print(long value);

// Each run of '#' is a digit field that takes the next value, rounded to a whole number and
// right-justified; a value that does not fit is printed in full after a '%'.
std::string picture_print(std::string_view picture, std::initializer_list<double> values);

}  // namespace common
