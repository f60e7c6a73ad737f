#pragma once

#include <string>
#include <vector>

#include "common/record_line.h"

namespace quendol_test {

// A property record line from its eight field texts, each placed in its field.
inline std::string property_line(const std::string& name, const std::vector<std::string>& values) {
  common::RecordLine line = common::blank_line();
  common::field_put(line, name, 1, 9, false);
  const int columns[] = {11, 19, 28, 37, 48, 59, 70};
  const int widths[] = {7, 8, 8, 10, 10, 10, 10};
  for (std::size_t i = 0; i < values.size(); ++i) {
    common::field_put(line, values[i], columns[i], widths[i], true);
  }
  return std::string(common::line_text(line));
}

// The line of the property file that holds a property record line: a comma in column 10.
inline std::string file_line(std::string record) {
  record[9] = ',';
  return record;
}

// Property file lines as QUENDOL files them, for the tests of real faults.
inline const std::string kSteel =
    "STEEL    ,   78.5  2.1E+08  8.1E+07       .005      .0001      .0001      .0002 ";
inline const std::string kAlu =
    "ALU      ,     27    7E+07  2.6E+07       .004      .0001      .0001      .0002 ";

}  // namespace quendol_test
