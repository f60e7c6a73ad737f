#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "tests/support/key_flow/notation_error.h"

// The screens of a key-flow case, read from the text of its screens file: the rows that
// matter, each with its exact text.
namespace key_flow {

// From its column on, a row holds the text, then blanks to column 80; or, open, the text and
// whatever follows it.
struct RowText {
  int row = 1;
  int column = 1;
  std::string text;  // the PC's bytes
  bool open = false;
  bool operator==(const RowText&) const = default;
};

using Screens = std::map<std::string, std::vector<RowText>, std::less<>>;

// A screens file: a screen is a line "[NAME]" and the rows under it, one a line:
//   25 "Record   2 - Node Number NOT in file!"      row 25 is the text, blanks after it
//   10:30 "Checking data."                           from column 30
//   24 ""                                            a blank row
//   25 " Check printer ... continue..."...            the text, and anything after it
// The text is UTF-8, each character the PC's glyph for it; it runs from the first double
// quote to the last, so blanks at its end are kept and quotes inside need no escape. Lines
// that begin with "#" and blank lines are passed over. Throws NotationError.
Screens read_screens(std::string_view text);

// What is wrong with the row on the screen, in words, or nothing.
std::optional<std::string> row_mismatch(const platform::TextScreen::Snapshot& screen,
                                        const RowText& expected);

}  // namespace key_flow
