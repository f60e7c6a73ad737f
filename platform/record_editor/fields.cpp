#include "platform/record_editor/fields.h"

#include <algorithm>
#include <array>

namespace platform::record_editor {
namespace {

constexpr int kLineLength = static_cast<int>(std::tuple_size_v<RecordLine>);
constexpr int kRealKind = 2, kWholeKind = 3;

constexpr bool is_digit(std::uint8_t code) {
  return code >= '0' && code <= '9';
}
constexpr bool is_letter(std::uint8_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}
constexpr bool is_sign(std::uint8_t code) {
  return code == '+' || code == '-';
}

// Code 127 is no character on the screen, 255 is a blank that cannot be told from one.
bool any_character(std::uint8_t code) {
  return (code >= 32 && code <= 126) || (code >= 128 && code <= 254);
}
bool real_character(std::uint8_t code) {
  return is_digit(code) || is_sign(code) || code == '.' || code == ' ' || code == 'E' ||
         code == 'e' || code == 'D' || code == 'd';
}
bool whole_character(std::uint8_t code) {
  return is_digit(code) || is_sign(code) || code == ' ';
}
bool code_character(std::uint8_t code) {
  return is_letter(code) || is_digit(code) || code == ' ';
}
bool flag_character(std::uint8_t code) {
  return is_digit(code) || code == ' ';
}

constexpr std::array<KindRule, 5> kRules{{
    {1, "Text", "any character", false, any_character, "A text takes no control characters"},
    {2, "Real numbers", "digits + - . E e D d", true, real_character,
     "A real number takes only digits + - . E e D d"},
    {3, "Whole numbers", "digits + -", true, whole_character,
     "A whole number takes only digits + -"},
    {4, "Codes", "letters and digits", false, code_character,
     "A code takes only letters and digits"},
    {5, "Flags", "digits", true, flag_character, "A flag takes only a digit"},
}};

}  // namespace

std::vector<Field> fields_from_tables(std::span<const std::uint16_t> format_table,
                                      std::span<const std::uint16_t> position_table) {
  std::vector<Field> fields;
  for (std::size_t i = 0; i < format_table.size() && i < position_table.size(); ++i) {
    std::uint16_t format = format_table[i];
    if (format == 0) break;
    Field field{format & 0xFF, position_table[i] & 0xFF, format >> 8};
    if (field.width < 1 || field.column < 1 || field.last_column() > kLineLength) continue;
    fields.push_back(field);
  }
  std::stable_sort(fields.begin(), fields.end(),
                   [](const Field& a, const Field& b) { return a.column < b.column; });
  // Overlapping fields would let one field's typing change another's; the first one wins.
  std::vector<Field> apart;
  for (const Field& field : fields) {
    if (apart.empty() || field.column > apart.back().last_column()) apart.push_back(field);
  }
  return apart;
}

std::span<const KindRule> kind_rules() {
  return kRules;
}

const KindRule& kind_rule(int kind) {
  for (const KindRule& rule : kRules) {
    if (rule.kind == kind) return rule;
  }
  return kRules.front();
}

std::uint8_t typed_character(const KindRule& rule, std::uint8_t code) {
  return rule.kind == kRealKind && code == ',' ? static_cast<std::uint8_t>('.') : code;
}

std::string_view refusal(const KindRule& rule, std::uint8_t code) {
  bool point = code == ',' || code == '.';
  if (rule.kind == kWholeKind && point) return "A whole number has no decimal point";
  return rule.refused;
}

void justify(RecordLine& line, const Field& field) {
  auto begin = line.begin() + (field.column - 1);
  auto end = begin + field.width;
  if (kind_rule(field.kind).right_justified) {
    auto text_end = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(begin),
                                 [](char c) { return c != ' '; })
                        .base();
    std::rotate(begin, text_end, end);
  } else {
    auto text_begin = std::find_if(begin, end, [](char c) { return c != ' '; });
    std::rotate(begin, text_begin, end);
  }
}

}  // namespace platform::record_editor
