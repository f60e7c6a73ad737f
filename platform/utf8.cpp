/*
 * Converts between UTF-8 bytes and code points. utf8_character decodes strictly, and is_utf8 walks
 * a text by the lengths it returns; append_utf8 goes the other way.
 */
#include "platform/utf8.h"

namespace platform {

std::optional<std::pair<char32_t, std::size_t>> utf8_character(std::string_view text,
                                                               std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Read before any test of length, so the caller keeps at below text.size(), as the loop in
  // is_utf8 does.
  unsigned char lead = byte(at);
  // Length 0 marks bytes that cannot lead: 0x80 to 0xBF only continue a character, 0xC0 and 0xC1
  // could only begin overlong forms, and 0xF5 upwards would pass 0x10FFFF.
  std::size_t length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  // The mask strips the length bits from the lead byte. For E2 82 AC it is 0x0F, leaving 2; the
  // loop then makes 0x82 and 0x20AC.
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (byte(at + i) & 0x3F);
  }
  // Indexed by length, the smallest value that needs that many bytes: E0 80 80 decodes to 0, below
  // 0x800, and is refused.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool sound = character >= kSmallest[length] && character <= 0x10FFFF &&
               (character < 0xD800 || character > 0xDFFF);
  if (!sound) return std::nullopt;
  return std::pair{character, length};
}

bool is_utf8(std::string_view text) {
  // An empty text passes; a decoded length is at least 1, so the loop moves on.
  for (std::size_t at = 0; at < text.size();) {
    auto character = utf8_character(text, at);
    if (!character) return false;
    at += character->second;
  }
  return true;
}

// The ranges decide the byte count: 0xE9 is below 0x800 and becomes C3 A9.
void append_utf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (c >> 6)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (c >> 12)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (c >> 18)));
    text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace platform
