#include "common/reading/item_stream.h"

#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace common {
namespace {

const MessageTable kNoMessages{"Record ### - ", {}};

// Reads a file's bytes as an item stream, as a program's reader would.
class ItemStreamTest : public ::testing::Test {
 protected:
  ItemStream& stream_of(const std::string& bytes) {
    run.machine.write_file("ITEMS", bytes);
    EXPECT_EQ(run.machine.pc().disk.open_input("ITEMS", file), platform::failure::kNone);
    stream = std::make_unique<ItemStream>(errors, messages, *file);
    return *stream;
  }

  test_support::ProgramRun run;
  MessageRoutine messages{run.machine.pc(), kNoMessages};
  ErrorHandler errors{run.machine.pc(), messages, {"", 5, 1}};
  std::unique_ptr<platform::InputChannel> file;
  std::unique_ptr<ItemStream> stream;
};

TEST_F(ItemStreamTest, ItemsRunOnAcrossLinesAndNameTheLineTheyBeganOn) {
  ItemStream& items = stream_of(" 2  \r\n\r\n  7,  -1.5e2\r\n\r\n  YA  ,8\r\n\"A, B\"\r\n");
  EXPECT_EQ(items.count(1), 2);
  EXPECT_EQ(items.line_number(), 1);
  EXPECT_EQ(items.number_item(1), "7");
  EXPECT_EQ(items.line_number(), 3);
  EXPECT_EQ(items.number_item(1), "-1.5e2");
  EXPECT_EQ(items.text_item(1), "YA  ");
  EXPECT_EQ(items.line_number(), 5);
  EXPECT_EQ(items.number_item(1), "8");
  EXPECT_EQ(items.text_item(1), "A, B");
  EXPECT_EQ(items.line_number(), 6);
}

TEST_F(ItemStreamTest, ARecordThatBeginsALineInFixedColumnsKeepsItsBlankFields) {
  const FileLayout layout{
      {{FieldKind::whole, 3, 1}, {FieldKind::real, 5, 5}, {FieldKind::code, 2, 11}}, 0};
  ItemStream& items = stream_of(" 1\r\n 12       YA\r\n 13 4.5 Y\r\n 14\r\n  2.5\r\nZZ\r\n");
  EXPECT_EQ(items.count(1), 1);
  std::vector<FileItem> fixed = items.next_record(layout, 1);
  ASSERT_EQ(fixed.size(), 3u);
  EXPECT_EQ(fixed[0].text, " 12");
  EXPECT_EQ(fixed[1].text, "     ");
  EXPECT_EQ(fixed[2].text, "YA");
  EXPECT_EQ(items.line_number(), 2);
  // Not in the fixed columns: read item by item.
  std::vector<FileItem> free = items.next_record(layout, 1);
  EXPECT_EQ(free[0].text, "13");
  EXPECT_EQ(free[1].text, "4.5");
  EXPECT_EQ(free[2].text, "Y");
  // Spread over three lines, and begun on the first of them.
  std::vector<FileItem> spread = items.next_record(layout, 1);
  EXPECT_EQ(items.line_number(), 4);
  EXPECT_EQ(spread[0].text, "14");
  EXPECT_EQ(spread[1].text, "2.5");
  EXPECT_EQ(spread[2].text, "ZZ");
}

// A file as the program writes it, its trailing blanks cut by an editor, reads as written:
// a short line in the columns is its record, blank fields and all, and a blank line is a
// blank record. Once a line is not as the program writes it (a count not plain-printed, a
// line passed over, a record read item by item), short lines and blank lines are read as
// free format again: items run on across them.
TEST_F(ItemStreamTest, ShortAndBlankLinesAreRecordsOnlyInAFileAsTheProgramWritesIt) {
  const FileLayout layout{{{FieldKind::whole, 3, 1}, {FieldKind::code, 2, 5}}, 0};
  struct Case {
    std::string bytes;
    std::vector<std::string> first, second;  // the items of two records
    int second_on;                           // the line the second begins on
  };
  const Case cases[] = {
      {" 2\r\n      \r\n  7 ZA\r\n", {"   ", "  "}, {"  7", "ZA"}, 3},
      {" 2\r\n\r\n  7 ZA\r\n", {"   ", "  "}, {"  7", "ZA"}, 3},
      {" 2\r\n   \r\n  7\r\n", {"   ", "  "}, {"  7", "  "}, 3},
      {" 2 \r\n  7\r\n  8 Z\r\n", {"  7", "  "}, {"  8", "Z "}, 3},
      // Not as the program writes them: the count, a line passed over, a record by items.
      {"2\r\n  7\r\nZA\r\n  8 YA\r\n", {"7", "ZA"}, {"  8", "YA"}, 4},
      {"\r\n 2\r\n  7\r\nZA\r\n  8 YA\r\n", {"7", "ZA"}, {"  8", "YA"}, 5},
      {" 2\r\n7\r\nZA\r\n\r\n  8\r\nYA\r\n", {"7", "ZA"}, {"8", "YA"}, 5},
  };
  for (const Case& c : cases) {
    ItemStream& items = stream_of(c.bytes);
    EXPECT_EQ(items.count(1), 2) << c.bytes;
    for (const std::vector<std::string>& expected : {c.first, c.second}) {
      std::vector<FileItem> record = items.next_record(layout, 1);
      ASSERT_EQ(record.size(), 2u);
      EXPECT_EQ(record[0].text, expected[0]) << c.bytes;
      EXPECT_EQ(record[1].text, expected[1]) << c.bytes;
    }
    EXPECT_EQ(items.line_number(), c.second_on) << c.bytes;
  }
}

}  // namespace
}  // namespace common
