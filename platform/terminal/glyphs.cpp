#include "platform/terminal/glyphs.h"

#include <cctype>
#include <optional>
#include <vector>

#include "platform/cp437.h"
#include "platform/screen.h"

namespace platform::terminal {

Glyphs glyphs_for_codeset(std::string_view codeset) {
  std::string name;
  for (char c : codeset) {
    if (c != '-' && c != '_')
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name == "UTF8" ? Glyphs::unicode : Glyphs::ascii;
}

char32_t glyph(std::uint8_t byte, Glyphs glyphs) {
  if (glyphs == Glyphs::unicode) return cp437_to_unicode(byte);
  return static_cast<unsigned char>(cp437_to_ascii(byte));
}

namespace {

// The stand-ins that need more than one cell.
std::string_view long_stand_in(std::uint8_t byte) {
  switch (byte) {
    case 171:
      return "1/2";
    case 172:
      return "1/4";
    case 248:
      return " deg";
    default:
      return "";
  }
}

struct Shown {
  Cell cell;
  std::uint8_t byte;  // the screen's own, before its stand-in
};

// Where `count` blanks in a row begin, from `from` on.
std::optional<std::size_t> blank_run(const std::vector<Shown>& cells, std::size_t from,
                                     std::size_t count) {
  std::size_t run = 0;
  for (std::size_t at = from; at < cells.size(); ++at) {
    run = cells[at].cell.character == ' ' ? run + 1 : 0;
    if (run == count) return at + 1 - count;
  }
  return std::nullopt;
}

}  // namespace

TextRow ascii_row(const TextRow& row) {
  std::vector<Shown> cells;
  for (const Cell& cell : row) {
    cells.push_back({{static_cast<std::uint8_t>(cp437_to_ascii(cell.character)), cell.attribute},
                     cell.character});
  }
  for (std::size_t at = 0; at < cells.size(); ++at) {
    std::string_view stand_in = long_stand_in(cells[at].byte);
    if (stand_in.empty()) continue;
    std::optional<std::size_t> room = blank_run(cells, at + 1, stand_in.size());
    if (!room) continue;
    const Cell look = cells[at].cell;
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(*room),
                cells.begin() + static_cast<std::ptrdiff_t>(*room + stand_in.size() - 1));
    cells[at].cell.character = static_cast<std::uint8_t>(stand_in[0]);
    for (std::size_t i = 1; i < stand_in.size(); ++i) {
      cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(at + i),
                   Shown{{static_cast<std::uint8_t>(stand_in[i]), look.attribute}, 0});
    }
    at += stand_in.size() - 1;
  }
  TextRow shown{};
  for (std::size_t at = 0; at < shown.size(); ++at) shown[at] = cells[at].cell;
  return shown;
}

std::u32string size_notice(int columns, int rows, Glyphs glyphs) {
  char32_t times = glyphs == Glyphs::unicode ? U'\u00D7' : U'x';
  auto number = [](int n) {
    std::string digits = std::to_string(n);
    return std::u32string(digits.begin(), digits.end());
  };
  std::u32string notice = U"needs ";
  notice += number(TextScreen::kColumns);
  notice += times;
  notice += number(TextScreen::kRows);
  notice += U", now ";
  notice += number(columns);
  notice += times;
  notice += number(rows);
  return notice;
}

}  // namespace platform::terminal
