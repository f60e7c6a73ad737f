#pragma once

#include <string>

namespace quendol_test {

// Property file lines as QUENDOL files them, for the tests of real faults.
inline const std::string kSteel =
    "STEEL    ,   78.5  2.1E+08  8.1E+07       .005      .0001      .0001      .0002 ";
inline const std::string kAlu =
    "ALU      ,     27    7E+07  2.6E+07       .004      .0001      .0001      .0002 ";

}  // namespace quendol_test
