#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The character that starts at text[at] and its length in bytes; none when the bytes there
// are no well-formed UTF-8 (overlong forms and surrogates included).
std::optional<std::pair<char32_t, std::size_t>> utf8_character(std::string_view text,
                                                               std::size_t at);

// Whether the whole text is well-formed UTF-8.
bool is_utf8(std::string_view text);

// A character as its UTF-8 bytes.
void append_utf8(std::string& text, char32_t character);

}  // namespace platform
