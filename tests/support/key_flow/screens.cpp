/*
 * Reads a screens file into lists of rows by screen name, and compares one such row with a
 * snapshot of the screen. read_screens() splits the lines and gives each row line to row_text(),
 * which checks its place and stores its text as the PC's bytes. row_mismatch() compares in those
 * bytes and returns to UTF-8 only for its message.
 */
#include "tests/support/key_flow/screens.h"

#include <charconv>

#include "platform/cp437.h"
#include "platform/scripted/scripted_pc.h"
#include "platform/utf8.h"

namespace key_flow {
namespace {

using platform::TextScreen;

[[noreturn]] void fail(int line, const std::string& what) {
  throw NotationError("line " + std::to_string(line) + ": " + what);
}

// A number of the row's place, within its bounds.
int place(std::string_view digits, int largest, int line) {
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value < 1 ||
      value > largest) {
    fail(line, std::string("\"").append(digits).append("\" is no row or column (1 to ") +
                   std::to_string(largest) + ")");
  }
  return value;
}

// UTF-8 as the PC's bytes, each character as its glyph.
std::string screen_bytes(std::string_view text, int line) {
  // One byte for each character, so the size of the result is also the number of columns it
  // covers.
  std::string bytes;
  for (std::size_t at = 0; at < text.size();) {
    auto decoded = platform::utf8_character(text, at);
    if (!decoded) fail(line, "a byte that is no UTF-8");
    std::optional<std::uint8_t> byte = platform::unicode_to_cp437(decoded->first);
    if (!byte) fail(line, "a character that the PC's screen does not show");
    bytes.push_back(static_cast<char>(*byte));
    at += decoded->second;
  }
  return bytes;
}

RowText row_text(std::string_view line_text, int line) {
  std::size_t first = line_text.find('"');
  std::size_t last = line_text.rfind('"');
  // A lone quote is both first and last, and is refused like none at all.
  if (first == std::string_view::npos || last == first)
    fail(line, "a row wants its text in quotes");
  std::string_view where = line_text.substr(0, first);
  while (!where.empty() && where.back() == ' ') where.remove_suffix(1);
  std::string_view after = line_text.substr(last + 1);
  RowText row;
  if (after == "...") {
    row.open = true;
  } else if (!after.empty()) {
    fail(line, "after the text's closing quote only \"...\" may follow");
  }
  std::size_t colon = where.find(':');
  // Without a colon substr() takes all of where and the column stays 1; "10:30" gives row 10,
  // column 30.
  row.row = place(where.substr(0, colon), TextScreen::kRows, line);
  if (colon != std::string_view::npos) {
    row.column = place(where.substr(colon + 1), TextScreen::kColumns, line);
  }
  row.text = screen_bytes(line_text.substr(first + 1, last - first - 1), line);
  // From column 30, 51 characters just fit (29 + 51 = 80) and 52 fail.
  if (row.column - 1 + static_cast<int>(row.text.size()) > TextScreen::kColumns) {
    fail(line, "the text runs past column 80");
  }
  return row;
}

}  // namespace

Screens read_screens(std::string_view text) {
  Screens screens;
  // Points into the map; adding further screens does not move the entries of a std::map.
  std::vector<RowText>* current = nullptr;
  int line = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line_text = text.substr(at, end - at);
    at = end + 1;
    ++line;
    // Left in place, the carriage return would hide a closing "]" or count as text after the
    // closing quote.
    if (!line_text.empty() && line_text.back() == '\r') line_text.remove_suffix(1);
    if (line_text.empty() || line_text[0] == '#') continue;
    if (line_text[0] == '[') {
      if (line_text.back() != ']' || line_text.size() < 3)
        fail(line, "a screen is named \"[NAME]\"");
      auto [entry, added] =
          screens.try_emplace(std::string(line_text.substr(1, line_text.size() - 2)));
      if (!added) fail(line, "a second screen named " + entry->first);
      current = &entry->second;
      continue;
    }
    if (current == nullptr) fail(line, "a row before the first \"[NAME]\"");
    current->push_back(row_text(line_text, line));
  }
  return screens;
}

std::optional<std::string> row_mismatch(const TextScreen::Snapshot& screen,
                                        const RowText& expected) {
  std::string shown = platform::scripted::row_of(screen, expected.row);
  // The columns before the expected one are copied from the shown row, so they match whatever they
  // hold.
  std::string wanted =
      shown.substr(0, static_cast<std::size_t>(expected.column - 1)) + expected.text;
  // Padding makes the blanks part of the comparison: 24 "" wants 80 of them. An open row stays
  // short, and only its own length is compared.
  if (!expected.open) wanted.resize(TextScreen::kColumns, ' ');
  if (shown.compare(0, wanted.size(), wanted) == 0) return std::nullopt;
  std::string rest = expected.open ? " and what follows" : " and blanks to column 80";
  return "row " + std::to_string(expected.row) + " from column " + std::to_string(expected.column) +
         ": wanted \"" + platform::utf8_from_cp437(expected.text) + "\"" + rest +
         "\n  the row: \"" + platform::utf8_from_cp437(shown) + "\"";
}

}  // namespace key_flow
