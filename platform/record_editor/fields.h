#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/record_editor/edited_line.h"

namespace platform::record_editor {

// One field of the editing row: its kind as the format table gives it, and its cells,
// columns counting from 1.
struct Field {
  int kind;
  int column;
  int width;
  int last_column() const { return column + width - 1; }
};

// The fields of the tables in the order of their columns. A zero word, the end of either
// table, or a field that does not fit the line ends or drops a field: a damaged table must
// not let the editor write outside the line.
std::vector<Field> fields_from_tables(std::span<const std::uint16_t> format_table,
                                      std::span<const std::uint16_t> position_table);

// What a field kind lets the user type, with the words the help screen shows for it and
// those the status line shows when a key is refused.
struct KindRule {
  int kind;
  std::string_view name;
  std::string_view allowed;
  bool right_justified;
  bool (*accepts)(std::uint8_t code);
  std::string_view refused;
};

std::span<const KindRule> kind_rules();
// The rule of a kind; a kind the editor does not know is edited as text.
const KindRule& kind_rule(int kind);

// The character a key puts into a field of the kind: in a real number a decimal comma is the
// point, since refused it would turn 1,5 into 15, a value ten times too large.
std::uint8_t typed_character(const KindRule& rule, std::uint8_t code);

// Why a field of the kind refuses a character: a whole number says it has no decimal point.
std::string_view refusal(const KindRule& rule, std::uint8_t code);

// Numbers right-justified, texts left-justified, as the programs put their fields.
void justify(RecordLine& line, const Field& field);

}  // namespace platform::record_editor
