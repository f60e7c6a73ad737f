/*
 * Checks how a change of text screen is split into pictures when records scroll past a row with
 * other colours. The tests hand first_step a shown and a wanted screen; a result is the picture to
 * show first, and the next call starts from it. An empty result means the wanted screen can follow
 * directly.
 */
#include "platform/terminal/present_steps.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::terminal {
namespace {

using Cells = TextScreen::Cells;

// Rows 7 to 17 of an editing screen: records around the field row 12, whose fields are
// reverse bars at columns 1 to 6 and 10 to 15.
Cells editing_rows(char first_record) {
  TextScreen screen;
  for (int row = 7; row <= 17; ++row) {
    char record = static_cast<char>(first_record + (row - 7));
    screen.fast_print(row, 1, std::string(6, record) + "   " + std::string(6, record));
  }
  screen.set_colour(0, 7);
  for (int column : {1, 10}) {
    screen.locate(12, column);
    screen.print("      ");
  }
  // Row 12 is the sixth of these rows, so 'A' gives F here. The bars were printed as blanks over
  // the record, so its text is put back.
  screen.fast_print(12, 1, std::string(6, static_cast<char>(first_record + 5)));
  screen.fast_print(12, 10, std::string(6, static_cast<char>(first_record + 5)));
  return screen.snapshot().cells;
}

std::string row_text(const Cells& cells, int row) {
  std::string text;
  for (int column = 0; column < TextScreen::kColumns; ++column) {
    text += static_cast<char>(cells[static_cast<std::size_t>((row - 1) * 80 + column)].character);
  }
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool same_row(const Cells& a, const Cells& b, int row) {
  for (int column = 0; column < TextScreen::kColumns; ++column) {
    std::size_t at = static_cast<std::size_t>((row - 1) * 80 + column);
    if (!(a[at] == b[at])) return false;
  }
  return true;
}

TEST(TerminalPresentSteps, ALineMoveScrollsAroundTheFieldRowBeforeChangingIt) {
  Cells shown = editing_rows('A');  // field row: F
  Cells next = editing_rows('B');   // field row: G

  auto first = first_step(shown, next);
  ASSERT_TRUE(first);
  for (int row : {7, 8, 9, 10, 13, 14, 15, 16, 17}) EXPECT_TRUE(same_row(*first, next, row)) << row;
  EXPECT_EQ(row_text(*first, 11), "") << "F shows plain only once it has left the field row";
  EXPECT_TRUE(same_row(*first, shown, 12)) << "the bars stay while the rows around move";

  auto second = first_step(*first, next);
  ASSERT_TRUE(second);
  EXPECT_TRUE(same_row(*second, next, 12)) << "the field row changes in place";
  EXPECT_EQ(row_text(*second, 11), "");

  // Row 11 is still blank in the second picture; the F that next holds there comes with the final
  // change.
  EXPECT_FALSE(first_step(*second, next));
}

TEST(TerminalPresentSteps, ChangesThatMoveNoRowAcrossLooksTakeOneStep) {
  Cells shown = editing_rows('A');
  Cells typed = shown;
  // Cells count from 0 and rows and columns from 1, so this is row 12, column 3.
  typed[11 * 80 + 2].character = 'x';  // a character typed into the field row
  EXPECT_FALSE(first_step(shown, typed));

  TextScreen plain;
  plain.fast_print(3, 1, "one");
  plain.fast_print(4, 1, "two");
  TextScreen moved;
  moved.fast_print(2, 1, "one");
  moved.fast_print(3, 1, "two");
  EXPECT_FALSE(first_step(plain.snapshot().cells, moved.snapshot().cells));
  EXPECT_FALSE(first_step(shown, shown));
}

}  // namespace
}  // namespace platform::terminal
