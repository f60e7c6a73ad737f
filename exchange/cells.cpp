#include "exchange/cells.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "briskan/load_records.h"
#include "common/reading/records_from_items.h"
#include "common/text/blanks.h"
#include "common/text/number_reading.h"
#include "platform/cp437.h"
#include "platform/record_editor/fields.h"

namespace exchange {
namespace {

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A whole number that a 16-bit field can hold, written as one number and nothing else.
std::optional<int> whole_number(const std::string& cell) {
  if (!common::is_lone_number(cell)) return std::nullopt;
  double value = common::read_number(cell);
  if (value != std::floor(value) || value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

// A text that is no number but that the record editor lets the user type into the field, with
// no blank inside ("." or "--5"): the programs' readers take it as 0, and so does the import.
bool typed_in_the_editor(const std::string& number, const common::FieldTriple& field) {
  const platform::record_editor::KindRule& rule =
      platform::record_editor::kind_rule(static_cast<int>(field.kind));
  return static_cast<int>(number.size()) <= field.width &&
         std::all_of(number.begin(), number.end(), [&](char c) {
           return c != ' ' && rule.accepts(static_cast<std::uint8_t>(c));
         });
}

CellItem number_item(std::string cell, std::string_view column, const common::FieldTriple& field,
                     bool decimal_comma) {
  if (cell.empty()) return CellItem{CellValue{.text = ""}, ""};
  std::string number = cell;
  if (decimal_comma && number.find('.') == std::string::npos) {
    std::size_t comma = number.find(',');
    if (comma != std::string::npos) number[comma] = '.';
  }
  if (common::is_lone_number(number) || typed_in_the_editor(number, field)) {
    return CellItem{CellValue{.text = number}, ""};
  }
  return CellItem{{}, std::string(column) + " " + in_quotes(cell) + " is not a number"};
}

CellItem text_item(const std::string& cell, std::string_view column, int width) {
  std::optional<std::string> bytes = platform::exact_cp437_from_utf8(cell);
  if (!bytes) {
    return CellItem{{},
                    std::string(column) + " " + in_quotes(cell) +
                        " holds a character that the PC's character set (code page 437) lacks"};
  }
  if (static_cast<int>(
          common::without_blanks_around(common::blank_control_characters(*bytes)).size()) > width) {
    return CellItem{{},
                    std::string(column) + " " + in_quotes(cell) + " is longer than its " +
                        std::to_string(width) + " characters"};
  }
  return CellItem{CellValue{.text = *bytes}, ""};
}

}  // namespace

std::string in_quotes(std::string_view text) {
  std::string quoted = "\"";
  return quoted.append(text).append("\"");
}

std::string field_cell(const common::RecordLine& line, const common::FieldTriple& field) {
  return platform::utf8_from_cp437(common::without_blanks_around(common::field_get(line, field)));
}

CellItem field_item(const std::string& cell, std::string_view column,
                    const common::FieldTriple& field, bool decimal_comma) {
  if (field.numeric()) return number_item(cell, column, field, decimal_comma);
  return text_item(cell, column, field.width);
}

std::optional<int> case_number(const std::string& cell) {
  std::optional<int> number = whole_number(cell);
  if (!number || *number < 1 || *number > briskan::kCaseLimit) return std::nullopt;
  return number;
}

std::string weight_cell(int members_weight) {
  if (members_weight == 0) return "IGNORED";
  if (members_weight == 1) return "INCLUDED";
  return std::to_string(members_weight);
}

std::optional<int> members_weight(const std::string& cell) {
  std::string word = upper(cell);
  if (word == "IGNORED") return 0;
  if (word == "INCLUDED") return 1;
  return whole_number(cell);
}

}  // namespace exchange
