// The number text and the fitting of a real into its field against the method they replaced,
// kept here as the reference: the whole exact decimal expansion of the value, rounded as a
// string of digits, and the form chosen by how the value looks written out in full. Over every
// single-precision value of the decades where exact halves, carries and the change between
// fixed and exponent form happen.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/text/fit_number.h"
#include "common/text/number_reading.h"
#include "common/text/number_text.h"

namespace reference {

struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

constexpr int kExactDigits = 120;

std::string sign_position(bool negative) {
  return negative ? "-" : " ";
}

int exact_precision(float magnitude) {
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

DecimalDigits decimal_digits(float magnitude, int significant) {
  char buffer[kExactDigits + 16];
  int precision = std::max(exact_precision(magnitude), significant);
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

std::string number_text(float value) {
  if (value == 0 || std::isnan(value)) return " 0";
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  DecimalDigits number = decimal_digits(std::fabs(value), 7);
  // The fixed form where the value written out in full needs no more than seven places on
  // either side of the point: read from the text, not from the digits' count and power.
  std::string written_out = fixed_form(number);
  std::size_t point = written_out.find('.');
  std::size_t before = point == std::string::npos ? written_out.size() : point;
  std::size_t after = point == std::string::npos ? 0 : written_out.size() - point - 1;
  bool fixed = before <= 7 && after <= 7;
  // Built by append, as GCC 12 wants at -O3.
  std::string text = sign_position(value < 0);
  return text.append(fixed ? written_out : exponent_form(number));
}

bool fits(const std::string& text, int width) {
  std::size_t length = text.size();
  if (length > 0 && text[0] == ' ') --length;
  return static_cast<int>(length) <= width;
}

float to_single(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (std::isnan(value)) return 0;
  if (value > largest) return std::numeric_limits<float>::max();
  if (value < -largest) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

// Its last resort, the largest whole number of the width, is common::fit_whole's.
common::FittedNumber fit_real(double value, int width) {
  float single = to_single(value);
  bool clamped = std::fabs(value) > std::numeric_limits<float>::max();
  std::string text = number_text(single);
  if (fits(text, width)) return common::FittedNumber{text, clamped};

  std::string sign = single < 0 ? "-" : "";
  std::string nearest;
  double nearest_error = std::numeric_limits<double>::infinity();
  for (int significant = 1; significant <= 9; ++significant) {
    DecimalDigits digits = decimal_digits(std::fabs(single), significant);
    for (const std::string& form : {fixed_form(digits), exponent_form(digits)}) {
      std::string candidate = sign + form;
      if (static_cast<int>(candidate.size()) > width) continue;
      float read_back = static_cast<float>(common::read_number(candidate));
      std::string own_text = number_text(read_back);
      if (fits(own_text, width)) candidate = own_text;
      if (read_back == single) return common::FittedNumber{candidate, clamped};
      double error = std::fabs(static_cast<double>(read_back) - static_cast<double>(single));
      if (error < nearest_error) {
        nearest_error = error;
        nearest = candidate;
      }
    }
    // Where they keep the value: the exponent form with neither a plus sign nor a leading zero
    // in its exponent, then the digits as a whole number and the power of their last.
    int power = digits.exponent + static_cast<int>(digits.digits.size()) - 1;
    std::string shortest = sign + digits.digits.substr(0, 1);
    if (digits.digits.size() > 1) shortest.append(".").append(digits.digits, 1);
    std::vector<std::string> forms = {shortest.append("E").append(std::to_string(power))};
    if (digits.digits.size() > 1 && digits.exponent != 0) {
      forms.push_back(sign + digits.digits + "E" + std::to_string(digits.exponent));
    }
    for (const std::string& form : forms) {
      if (static_cast<int>(form.size()) <= width &&
          static_cast<float>(common::read_number(form)) == single) {
        return common::FittedNumber{form, clamped};
      }
    }
  }
  if (!nearest.empty()) return common::FittedNumber{nearest, true};
  if (std::fabs(single) < 1) return common::FittedNumber{"0", true};
  return common::fit_whole(single < 0 ? -1e300 : 1e300, width);
}

}  // namespace reference

namespace common {
namespace {

// Under the sanitizers, which make the comparison some seventy times slower, every 127th value
// of those named: the other builds compare them all.
#ifdef SUITE_SANITIZED
constexpr int kEvery = 127;
#else
constexpr int kEvery = 1;
#endif

// The values from first to last, both positive, whose results differ (the first few of them),
// the range shared out among threads.
std::vector<float> values_that_differ(float first, float last,
                                      const std::function<bool(float)>& same, int stride = 1) {
  stride *= kEvery;
  auto from = std::bit_cast<std::uint32_t>(first);
  auto to = std::bit_cast<std::uint32_t>(last);
  unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::mutex guard;
  std::vector<float> differ;
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (std::uint64_t bits = from + static_cast<std::uint64_t>(t) * stride; bits <= to;
           bits += static_cast<std::uint64_t>(threads) * stride) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (same(value)) continue;
        std::lock_guard<std::mutex> lock(guard);
        if (differ.size() < 10) differ.push_back(value);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return differ;
}

std::string listed(const std::vector<float>& values) {
  std::string text;
  for (float value : values) {
    char digits[64];
    std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end.ptr).append(" ");
  }
  return text;
}

bool same_digits(const DecimalDigits& ours, const reference::DecimalDigits& old) {
  return ours.digits == old.digits && ours.exponent == old.exponent;
}

bool same_fit(const FittedNumber& ours, const FittedNumber& old) {
  return ours.text == old.text && ours.changed == old.changed;
}

struct Decade {
  float first, last;
};

TEST(NumberTextAgainstTheOldMethod, EveryValueWhereHalvesCarriesAndFormsChange) {
  const Decade decades[] = {
      // .0000001 and 1E-08 on either side of the exponent form's lower end.
      {9e-8f, 1.2e-7f},
      // Exact halves with the most fives in them (2^-11 is .00048828125).
      {1e-4f, 1e-3f},
      // Halves such as 1.0078125.
      {1, 10},
      // Halves in eighths, the carry of 9999999.5 to 1E+07, the exponent form from 1E+07 on,
      // whole numbers ending in 5 and the carry of 99999995 to 1E+08.
      {1e6f, 1e8f},
      // From 2^33 on, the step between single-precision values is more than 1000, the step
      // of seven digits.
      {1e9f, 1e10f},
  };
  for (const Decade& decade : decades) {
    std::vector<float> differ = values_that_differ(decade.first, decade.last, [](float value) {
      return number_text(value) == reference::number_text(value);
    });
    EXPECT_TRUE(differ.empty()) << "from " << decade.first << ": " << listed(differ);
  }
}

TEST(NumberTextAgainstTheOldMethod, DigitsOfEveryLengthOverTheWholeRange) {
  // Every value of few binary digits (where exact expansions are short and halves are
  // exact), and a spread of all the others, subnormal and largest included.
  auto same_for_every_length = [](float value) {
    for (int significant = 1; significant <= 9; ++significant) {
      if (!same_digits(decimal_digits(value, significant),
                       reference::decimal_digits(value, significant))) {
        return false;
      }
    }
    return true;
  };
  std::vector<float> few_bits;
  for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
    for (std::uint32_t top = 0; top < (1u << 12); ++top) {
      few_bits.push_back(std::bit_cast<float>(exponent << 23 | top << 11));
    }
  }
  std::vector<float> differ;
  for (std::size_t i = 0; i < few_bits.size(); i += kEvery) {
    float value = few_bits[i];
    if (value != 0 && !same_for_every_length(value) && differ.size() < 10) differ.push_back(value);
  }
  EXPECT_TRUE(differ.empty()) << listed(differ);

  differ = values_that_differ(std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::max(), same_for_every_length, 1021);
  EXPECT_TRUE(differ.empty()) << listed(differ);

  // Both ends of the range whole: the smallest subnormal values and the largest values.
  const float ends[][2] = {
      {std::numeric_limits<float>::denorm_min(), 1e-40f},
      {3.4e38f, std::numeric_limits<float>::max()},
  };
  for (const auto& [first, last] : ends) {
    differ = values_that_differ(first, last, same_for_every_length);
    EXPECT_TRUE(differ.empty()) << listed(differ);
  }
}

TEST(FitNumberAgainstTheOldMethod, EveryWidthOverTheWholeRange) {
  const int widths[] = {1, 2, 3, 4, 6, 7, 8, 10, 11};
  auto same_in_every_width = [&](float value) {
    for (int width : widths) {
      for (double signed_value : {static_cast<double>(value), -static_cast<double>(value)}) {
        if (!same_fit(fit_real(signed_value, width), reference::fit_real(signed_value, width)))
          return false;
      }
    }
    return true;
  };
  std::vector<float> differ =
      values_that_differ(std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(), same_in_every_width, 8191);
  EXPECT_TRUE(differ.empty()) << listed(differ);

  // Doubles that no single-precision value is, beyond its range, and no number at all.
  const double others[] = {0,         1e39,
                           -1e39,     1e300,
                           -1e300,    1.23456789e11,
                           123456.75, 1e-50,
                           -0.0,      std::numeric_limits<double>::quiet_NaN(),
                           1e-310,    3.5e38};
  for (double value : others) {
    for (int width : widths) {
      FittedNumber ours = fit_real(value, width);
      FittedNumber old = reference::fit_real(value, width);
      EXPECT_EQ(ours.text, old.text) << value << " in " << width;
      EXPECT_EQ(ours.changed, old.changed) << value << " in " << width;
    }
  }
}

}  // namespace
}  // namespace common
