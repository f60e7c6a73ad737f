#pragma once

#include <string>
#include <vector>

namespace terminal_test {

// Braille cells with at least one dot among the rows, as UTF-8 E2 A0..A3 xx other than the
// blank pattern E2 A0 80.
inline int braille_cells(const std::vector<std::string>& rows) {
  int count = 0;
  for (const std::string& row : rows) {
    for (std::size_t i = 0; i + 2 < row.size(); ++i) {
      auto byte = [&](std::size_t k) { return static_cast<unsigned char>(row[i + k]); };
      if (byte(0) == 0xE2 && (byte(1) & 0xFC) == 0xA0 && !(byte(1) == 0xA0 && byte(2) == 0x80)) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace terminal_test
