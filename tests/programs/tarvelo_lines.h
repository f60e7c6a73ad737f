#pragma once

#include <string>
#include <vector>

#include "common/record_kind.h"
#include "common/record_line.h"
#include "platform/record_editor/record_editor.h"
#include "tests/support/program_run.h"

// Mesh file lines and record lines for TARVELO's tests, built from the field texts by hand so
// that the expectations do not lean on the program's own writer.
namespace tarvelo_test {

using test_support::left;
using test_support::right;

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

// The record line that holds a node line's fields at their columns.
inline std::string node_record(const std::string& file_line) {
  std::string record(80, ' ');
  const int file_columns[] = {1, 5, 14, 23, 32, 34, 36, 38, 40, 42};
  const int columns[] = {7, 12, 21, 30, 40, 42, 44, 48, 50, 52};
  const int widths[] = {3, 8, 8, 8, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 10; ++i) {
    record.replace(columns[i] - 1, widths[i], file_line.substr(file_columns[i] - 1, widths[i]));
  }
  return record;
}

inline std::string member_record(const std::string& file_line) {
  std::string record(80, ' ');
  const int file_columns[] = {1, 5, 9, 11, 13, 20};
  const int columns[] = {7, 11, 18, 23, 28, 37};
  const int widths[] = {3, 3, 1, 1, 6, 9};
  for (int i = 0; i < 6; ++i) {
    record.replace(columns[i] - 1, widths[i], file_line.substr(file_columns[i] - 1, widths[i]));
  }
  return record;
}

// The bytes of a mesh file: node count, node lines, member count, member lines.
inline std::string mesh_file(const std::vector<std::string>& nodes,
                             const std::vector<std::string>& members) {
  std::vector<std::string> lines = {std::string(" ").append(std::to_string(nodes.size())) + " "};
  lines.insert(lines.end(), nodes.begin(), nodes.end());
  lines.push_back(std::string(" ").append(std::to_string(members.size())) + " ");
  lines.insert(lines.end(), members.begin(), members.end());
  return test_support::dos_lines(lines);
}

// Whether the record editor takes keys, or returns at once as its stand-in does. A test that
// goes through an editing pass ends the edit with F2 when it takes keys.
inline bool editor_takes_keys() {
  static const bool takes_keys = [] {
    test_support::ProgramRun probe;
    std::vector<common::RecordLine> lines = common::make_line_array(10);
    common::ServiceTables tables = common::make_service_tables({{common::FieldKind::whole, 3, 7}});
    int lines_in_use = 11;
    try {
      platform::menu_service(probe.machine.pc(),
                             {lines, 11, lines_in_use, tables.format_table, tables.position_table});
    } catch (const platform::scripted::ScriptEnded&) {
      return true;
    }
    return false;
  }();
  return takes_keys;
}

// The keys of an editing pass that changes nothing: the menu key, and F2 for the editor.
inline void edit_unchanged(platform::scripted::ScriptedPc& machine, const char* menu_key) {
  machine.type(menu_key);
  if (editor_takes_keys()) machine.press(platform::keys::function(2));
}

// The main menu's title row, to know the menu is showing.
inline const std::string kMenuTitle = std::string(29, ' ') + "TARVELO  Main Menu";

}  // namespace tarvelo_test
