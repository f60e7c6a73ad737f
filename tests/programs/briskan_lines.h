#pragma once

#include <string>
#include <vector>

#include "tests/support/program_run.h"

// Load file lines and record lines for BRISKAN's tests, built from the field texts by hand so
// that the expectations do not lean on the program's own writer.
namespace briskan_test {

using test_support::left;
using test_support::right;

// A node-load line of the load file: the node, then three forces and three moments.
inline std::string node_load_line(const std::string& node, const std::vector<std::string>& values) {
  std::string line = right(node, 3);
  for (std::size_t i = 0; i < 6; ++i) {
    line.append(" ").append(right(i < values.size() ? values[i] : "0", 11));
  }
  return line;
}

// A member-load line: beginning and end node, the two intensities and the direction code.
inline std::string member_load_line(const std::string& begin, const std::string& end,
                                    const std::string& at_begin, const std::string& at_end,
                                    const std::string& code) {
  return right(begin, 3) + " " + right(end, 3) + " " + right(at_begin, 11) + " " +
         right(at_end, 11) + " " + left(code, 2);
}

// The record line that holds a node-load line's fields at their columns.
inline std::string node_load_record(const std::string& file_line) {
  std::string record(80, ' ');
  record.replace(2, 3, file_line.substr(0, 3));
  for (int i = 0; i < 6; ++i) record.replace(8 + 12 * i, 11, file_line.substr(4 + 12 * i, 11));
  return record;
}

inline std::string member_load_record(const std::string& file_line) {
  std::string record(80, ' ');
  record.replace(0, 3, file_line.substr(0, 3));
  record.replace(4, 3, file_line.substr(4, 3));
  record.replace(8, 11, file_line.substr(8, 11));
  record.replace(20, 11, file_line.substr(20, 11));
  record.replace(39, 2, file_line.substr(32, 2));
  return record;
}

// A case header: node-load count, member-load count, members' weight, each plain-printed.
inline std::string case_header(int nodes, int members, int weight) {
  auto plain = [](int n) {
    return std::string(n < 0 ? "-" : " ").append(std::to_string(n < 0 ? -n : n)).append(" ");
  };
  return plain(nodes) + plain(members) + plain(weight);
}

// One load case of a file: its header and its lines.
struct CaseLines {
  std::vector<std::string> node_loads;
  std::vector<std::string> member_loads;
  int weight = 0;
};

// The bytes of a load file with these cases.
inline std::string load_file(const std::vector<CaseLines>& cases) {
  std::vector<std::string> lines = {std::string(" ").append(std::to_string(cases.size())) + " "};
  for (const CaseLines& c : cases) {
    lines.push_back(case_header(static_cast<int>(c.node_loads.size()),
                                static_cast<int>(c.member_loads.size()), c.weight));
    lines.insert(lines.end(), c.node_loads.begin(), c.node_loads.end());
    lines.insert(lines.end(), c.member_loads.begin(), c.member_loads.end());
  }
  return test_support::dos_lines(lines);
}

// Loads that the tests share.
inline const std::string kNode7 = node_load_line("7", {"1000", "0", "-2.5E+07"});
inline const std::string kNode9 = node_load_line("9", {"0", "-12.5", "0", "0", ".001", "0"});
inline const std::string kMember3 = member_load_line("3", "12", "1.5", "1.5", "YA");
inline const std::string kMember5 = member_load_line("5", "7", "-2", "-4", "ZL");

}  // namespace briskan_test
