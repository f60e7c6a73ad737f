#pragma once

#include <string>
#include <vector>

#include "tests/support/program_run.h"

// Mesh file lines built from the field texts by hand, so that the expectations do not lean on
// the program's own writer.
namespace test_support {

// A node line of the mesh file: number, x, y, z and the six restraint codes as "111111".
inline std::string node_file_line(const std::string& number, const std::string& x,
                                  const std::string& y, const std::string& z,
                                  const std::string& restraints = "000000") {
  std::string line = right(number, 3) + " " + right(x, 8) + " " + right(y, 8) + " " + right(z, 8);
  for (char code : restraints) line += std::string(" ") + code;
  return line;
}

// A member line of the mesh file: ends, fixity at each end, roll angle, type.
inline std::string member_file_line(const std::string& begin, const std::string& end,
                                    const std::string& type, const std::string& fixity = "11",
                                    const std::string& roll = "0") {
  return right(begin, 3) + " " + right(end, 3) + " " + fixity.substr(0, 1) + " " +
         fixity.substr(1, 1) + " " + right(roll, 6) + " " + left(type, 9);
}

// The bytes of a mesh file: node count, node lines, member count, member lines.
inline std::string mesh_file(const std::vector<std::string>& nodes,
                             const std::vector<std::string>& members) {
  std::vector<std::string> lines = {std::string(" ").append(std::to_string(nodes.size())) + " "};
  lines.insert(lines.end(), nodes.begin(), nodes.end());
  lines.push_back(std::string(" ").append(std::to_string(members.size())) + " ");
  lines.insert(lines.end(), members.begin(), members.end());
  return dos_lines(lines);
}

}  // namespace test_support
