#include "platform/terminal/glyphs.h"

#include <cctype>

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
