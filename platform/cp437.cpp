#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/utf8.h"

namespace platform {
namespace {

constexpr std::array<char32_t, 256> kGlyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ',      U'!',      U'"',      U'#',      U'$',      U'%',      U'&',      U'\'',
    U'(',      U')',      U'*',      U'+',      U',',      U'-',      U'.',      U'/',
    U'0',      U'1',      U'2',      U'3',      U'4',      U'5',      U'6',      U'7',
    U'8',      U'9',      U':',      U';',      U'<',      U'=',      U'>',      U'?',
    U'@',      U'A',      U'B',      U'C',      U'D',      U'E',      U'F',      U'G',
    U'H',      U'I',      U'J',      U'K',      U'L',      U'M',      U'N',      U'O',
    U'P',      U'Q',      U'R',      U'S',      U'T',      U'U',      U'V',      U'W',
    U'X',      U'Y',      U'Z',      U'[',      U'\\',     U']',      U'^',      U'_',
    U'`',      U'a',      U'b',      U'c',      U'd',      U'e',      U'f',      U'g',
    U'h',      U'i',      U'j',      U'k',      U'l',      U'm',      U'n',      U'o',
    U'p',      U'q',      U'r',      U's',      U't',      U'u',      U'v',      U'w',
    U'x',      U'y',      U'z',      U'{',      U'|',      U'}',      U'~',      U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// Box drawing and blocks fall back to the nearest ASCII shape; letters with accents to
// their base letter would need a table of their own, so they show as '?'.
char ascii_for_high(std::uint8_t byte) {
  if (byte == 205 || byte == 196) return byte == 205 ? '=' : '-';
  if (byte == 223) return '^';
  if (byte == 220) return '_';
  if (byte == 219 || byte == 176 || byte == 177 || byte == 178) return '#';
  if (byte == 179 || byte == 186) return '|';
  if (byte >= 179 && byte <= 218) return '+';
  if (byte == 248) return 'o';
  if (byte == 241) return '+';
  if (byte == 255) return ' ';
  return '?';
}

}  // namespace

char32_t cp437_to_unicode(std::uint8_t byte) {
  return kGlyphs[byte];
}

std::optional<std::uint8_t> unicode_to_cp437(char32_t character) {
  if (character >= 32 && character < 127) return static_cast<std::uint8_t>(character);
  // A reverse table built once; 0 and 32 share a glyph, the blank wins.
  static const auto reverse = [] {
    std::array<std::pair<char32_t, std::uint8_t>, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = {kGlyphs[b], static_cast<std::uint8_t>(b)};
    table[0] = {U' ', 32};
    std::sort(table.begin(), table.end());
    return table;
  }();
  auto it = std::lower_bound(reverse.begin(), reverse.end(), std::pair{character, std::uint8_t{0}});
  if (it == reverse.end() || it->first != character) return std::nullopt;
  return it->second;
}

std::string cp437_from_utf8(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    auto character = utf8_character(text, at);
    if (!character) {
      shown += '?';
      ++at;
      continue;
    }
    shown += static_cast<char>(unicode_to_cp437(character->first).value_or('?'));
    at += character->second;
  }
  return shown;
}

std::string utf8_from_cp437(std::string_view bytes) {
  std::string text;
  for (char byte : bytes) append_utf8(text, cp437_to_unicode(static_cast<std::uint8_t>(byte)));
  return text;
}

std::optional<std::string> exact_cp437_from_utf8(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size();) {
    auto character = utf8_character(text, at);
    if (!character) return std::nullopt;
    at += character->second;
    if (character->first < 0x80) {
      bytes.push_back(static_cast<char>(character->first));
      continue;
    }
    std::optional<std::uint8_t> byte = unicode_to_cp437(character->first);
    if (!byte || *byte < 0x80) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

char cp437_to_ascii(std::uint8_t byte) {
  if (byte >= 32 && byte < 127) return static_cast<char>(byte);
  if (byte == 24) return '^';
  if (byte == 25) return 'v';
  if (byte == 26) return '>';
  if (byte == 27) return '<';
  if (byte < 32 || byte == 127) return byte == 0 ? ' ' : '*';
  return ascii_for_high(byte);
}

}  // namespace platform
