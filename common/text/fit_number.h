#pragma once

#include <string>

namespace common {

// A number brought into a field of fixed width. The number text goes in when it fits; when
// it does not, the most exact text that fits: without the sign blank, with more or fewer
// digits, in fixed or exponent form. changed says that no text of that width keeps the value,
// so the nearest was taken and the user must be told.
struct FittedNumber {
  std::string text;
  bool changed = false;
};

// A single-precision real, as the records keep reals.
FittedNumber fit_real(double value, int width);
// A whole number, rounded half to even.
FittedNumber fit_whole(double value, int width);
// A whole number that names a record (a node): one that does not fit becomes 0, which names
// none and which the checks report, never the nearest number, which may name a real one.
FittedNumber fit_key(double value, int width);

}  // namespace common
