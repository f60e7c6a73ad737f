#include "briskan/dropped_cases.h"

#include <gtest/gtest.h>

namespace briskan {
namespace {

TEST(DroppedCases, TheNoticeNamesTheDroppedCasesAndTheNewNumbersOfThoseThatMoved) {
  struct Case {
    int case_count;
    std::vector<int> dropped;
    std::string notice;
  };
  const Case cases[] = {
      {3, {}, ""},
      {4, {2}, "Case 2 had no loads and is not filed; cases 3 and 4 are now 2 and 3"},
      {5, {2}, "Case 2 had no loads and is not filed; cases 3 to 5 are now 2 to 4"},
      {3, {2}, "Case 2 had no loads and is not filed; case 3 is now 2"},
      {3, {3}, "Case 3 had no loads and is not filed"},
      {5, {2, 4}, "Cases 2 and 4 had no loads and are not filed; cases 3 and 5 are now 2 and 3"},
      {6, {1, 2}, "Cases 1 and 2 had no loads and are not filed; cases 3 to 6 are now 1 to 4"},
      {8, {6, 7, 8}, "Cases 6 to 8 had no loads and are not filed"},
      // Too long for the status line with both lists: the cases that moved say it all.
      {8, {2, 4, 6, 8}, "Cases with no loads are not filed; cases 3, 5 and 7 are now 2 to 4"},
      {8, {1, 2, 5, 6}, "Cases with no loads are not filed; cases 3, 4, 7 and 8 are now 1 to 4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dropped_cases_notice(c.case_count, c.dropped), c.notice) << c.notice;
  }
}

TEST(DroppedCases, EveryNoticeFitsTheStatusLine) {
  for (int count = 2; count <= 8; ++count) {
    // Every set of dropped cases that leaves one at least.
    for (int set = 1; set < (1 << count) - 1; ++set) {
      std::vector<int> dropped;
      for (int number = 1; number <= count; ++number) {
        if (set & (1 << (number - 1))) dropped.push_back(number);
      }
      EXPECT_LE(dropped_cases_notice(count, dropped).size(), 79u) << count << " " << set;
    }
  }
}

}  // namespace
}  // namespace briskan
