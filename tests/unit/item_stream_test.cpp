#include "common/item_stream.h"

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
    stream = std::make_unique<ItemStream>(errors, *file);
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
  std::vector<FileItem> fixed = items.record_items(layout, 1);
  ASSERT_EQ(fixed.size(), 3u);
  EXPECT_EQ(fixed[0].text, " 12");
  EXPECT_TRUE(fixed[1].blank);
  EXPECT_EQ(fixed[2].text, "YA");
  EXPECT_EQ(items.line_number(), 2);
  // Not in the fixed columns: read item by item.
  std::vector<FileItem> free = items.record_items(layout, 1);
  EXPECT_EQ(free[0].text, "13");
  EXPECT_EQ(free[1].text, "4.5");
  EXPECT_EQ(free[2].text, "Y");
  // Spread over three lines, and begun on the first of them.
  std::vector<FileItem> spread = items.record_items(layout, 1);
  EXPECT_EQ(items.line_number(), 4);
  EXPECT_EQ(spread[0].text, "14");
  EXPECT_EQ(spread[1].text, "2.5");
  EXPECT_EQ(spread[2].text, "ZZ");
}

TEST_F(ItemStreamTest, ABlankLineAsLongAsTheWriterMakesItIsARecordOfBlankFields) {
  const FileLayout layout{{{FieldKind::whole, 3, 1}, {FieldKind::code, 2, 5}}, 0};
  ItemStream& items = stream_of(" 2\r\n      \r\n\r\n   \r\n  7 ZA\r\n");
  EXPECT_EQ(items.count(1), 2);
  std::vector<FileItem> blank = items.record_items(layout, 1);
  EXPECT_EQ(items.line_number(), 2);
  EXPECT_TRUE(blank[0].blank);
  EXPECT_EQ(blank[1].text, "  ");
  // Shorter blank lines are no records.
  std::vector<FileItem> next = items.record_items(layout, 1);
  EXPECT_EQ(items.line_number(), 5);
  EXPECT_EQ(next[0].text, "  7");
  EXPECT_EQ(next[1].text, "ZA");
}

}  // namespace
}  // namespace common
