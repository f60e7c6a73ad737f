#pragma once

#include <optional>
#include <string_view>

namespace common {

// Reads a number from a text as the programs read field texts: blanks, tabs and line ends
// are skipped wherever they stand; then a sign, digits with at most one point, and an
// exponent (E or D); reading stops where the number cannot go on. No number reads as 0.
// "&H" and "&O" introduce hexadecimal and octal whole numbers.
double read_number(std::string_view text);

// Whether the text, blanks around it aside, is one number and nothing else: "12", "-.5",
// "1.5E+07". Used where a reply or a spreadsheet's cell must be a number.
bool is_lone_number(std::string_view text);

// The number read from a text that holds one, in one reading of it; none when it holds none.
std::optional<double> number_in(std::string_view text);

// Real to whole number, a half going to the even neighbour.
double round_half_even(double value);

}  // namespace common
