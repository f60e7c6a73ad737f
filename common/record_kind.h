#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace common {

// What the record editor lets the user type into a field.
enum class FieldKind : int { text = 1, real = 2, whole = 3, code = 4, flag = 5 };

// One field of a record line: its kind, its width and its first column, counted from 1.
struct FieldTriple {
  FieldKind kind;
  int width;
  int column;
  // The field names a record of another list (a node): a value that does not fit it must
  // not become another number that may name a real one.
  bool key = false;
  // Numbers and flags are right-justified; texts and codes left-justified.
  bool numeric() const { return kind != FieldKind::text && kind != FieldKind::code; }
};

// A record kind: its fields and the four header lines of its editing screen.
struct RecordKind {
  std::vector<FieldTriple> fields;
  std::array<std::string, 4> header_lines;
};

// The two tables the record editor takes, one word per field: kind + 256 * width, and
// column + 256 * row 12. Each has one more word at its end, which the editing pass sets to 0
// before every call: it closes the format table, and it is the exit request after the
// position table.
struct ServiceTables {
  std::vector<std::uint16_t> format_table;
  std::vector<std::uint16_t> position_table;
  std::uint16_t& exit_request() { return position_table.back(); }
};

inline constexpr int kEditingRow = 12;

ServiceTables make_service_tables(const std::vector<FieldTriple>& fields);

}  // namespace common
