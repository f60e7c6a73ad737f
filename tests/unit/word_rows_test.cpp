#include "common/screens/word_rows.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(WordRows, BreakBetweenWordsAndCutOnlyAWordLongerThanARow) {
  struct Case {
    std::string text;
    std::size_t width;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"", 10, {}},
      {"short", 10, {"short"}},
      {"two words", 9, {"two words"}},
      {"two words", 8, {"two", "words"}},
      {"one  two   three", 8, {"one  two", "three"}},
      {"abcdefghijkl mn", 5, {"abcde", "fghij", "kl mn"}},
      {"  blanks around  ", 7, {"blanks", "around"}},
  };
  for (const Case& c : cases) EXPECT_EQ(word_rows(c.text, c.width), c.rows) << c.text;
}

// The reasons the disk gives, above its prompt: whole, each word on one row.
TEST(WordRows, AReasonAboveThePromptTakesASecondRowRatherThanLoseAWord) {
  const std::string way_out = "Esc: back to the main menu";
  struct Case {
    std::string said;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"JOB.PRP is marked read-only (mode 0444)",
       {"JOB.PRP is marked read-only (mode 0444)  Esc: back to the main menu"}},
      {"The folder takes no new file, so JOB.PRP cannot be saved safely",
       {"The folder takes no new file, so JOB.PRP cannot be saved safely", way_out}},
      {"PORTAL.PRP belongs to someone else, who does not let you write it",
       {"PORTAL.PRP belongs to someone else, who does not let you write it", way_out}},
      {"The folder takes no new file, so PORTAL_FRAME_OF_THE_NORTH_HALL.PRP cannot be saved "
       "safely",
       {"The folder takes no new file, so PORTAL_FRAME_OF_THE_NORTH_HALL.PRP cannot be",
        "saved safely  Esc: back to the main menu"}},
      // Too long for two rows: the way out stays, and the words that do not fit go.
      {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
       "sixteen seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three",
       {"one two three four five six seven eight nine ten eleven twelve thirteen",
        "fourteen fifteen sixteen seventeen eighteen...  Esc: back to the main menu"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows = reason_rows(c.said, way_out, 79);
    EXPECT_EQ(rows, c.rows) << c.said;
    for (const std::string& row : rows) EXPECT_LE(row.size(), 79u) << row;
  }
}

}  // namespace
}  // namespace common
