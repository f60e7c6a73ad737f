#pragma once

#include <algorithm>
#include <array>

namespace platform {

// One line the record editor edits, a record as the programs hold it: exactly 80 characters.
using RecordLine = std::array<char, 80>;

inline RecordLine blank_line() {
  RecordLine line;
  line.fill(' ');
  return line;
}

inline bool is_blank(const RecordLine& line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; });
}

}  // namespace platform
