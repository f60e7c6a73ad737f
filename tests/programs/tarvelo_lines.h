#pragma once

#include <string>
#include <vector>

#include "common/record_kind.h"
#include "common/record_line.h"
#include "platform/record_editor/record_editor.h"
#include "tests/support/mesh_file_lines.h"
#include "tests/support/program_run.h"

// Mesh file lines and record lines for TARVELO's tests, built from the field texts by hand so
// that the expectations do not lean on the program's own writer.
namespace tarvelo_test {

using test_support::left;
using test_support::member_file_line;
using test_support::mesh_file;
using test_support::node_file_line;
using test_support::right;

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

// Meshes with a member on a node number that no node record has, beyond the highest node
// number (member 5, node 9, after a member of the lowest, 1, and before one of 4, between)
// and below the lowest (member 2, node 0): the halving search of the bandwidth takes such a
// number for the last or the first node.
struct AbsentNodeMesh {
  std::string bytes;
  std::string member, node;
};
inline std::vector<AbsentNodeMesh> meshes_with_an_absent_node() {
  const std::string node1 = node_file_line("1", "0", "0", "0");
  const std::string node2 = node_file_line("2", "0", "5", "0");
  const std::string node5 = node_file_line("5", "5", "5", "0");
  return {
      {mesh_file({node1, node2, node5},
                 {member_file_line("1", "2", "A"), member_file_line("2", "5", "A"),
                  member_file_line("5", "1", "A"), member_file_line("1", "5", "A"),
                  member_file_line("5", "9", "A"), member_file_line("1", "4", "A")}),
       "5", "9"},
      {mesh_file({node2, node5},
                 {member_file_line("2", "5", "A"), member_file_line("0", "2", "A")}),
       "2", "0"},
  };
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
