// A file read line by line: its line ends, its end-of-file mark, lines longer than any record
// and lines that run across the reads the channel makes.
#include "platform/files/file_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/files/line_reader.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

struct LinesCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

// Every line of the file, until the channel says it is at its end.
std::vector<std::string> lines_of(const std::string& bytes) {
  test_support::TempFolder folder;
  std::filesystem::path path = folder.path() / "LINES";
  std::ofstream(path, std::ios::binary) << bytes;
  std::unique_ptr<InputChannel> channel;
  std::string detail;
  EXPECT_EQ(open_file_input(path, channel, detail), failure::kNone);
  std::vector<std::string> lines;
  while (!channel->at_end()) {
    std::string line;
    EXPECT_EQ(channel->read_line(line), failure::kNone);
    lines.push_back(line);
  }
  std::string past;
  EXPECT_EQ(channel->read_line(past), failure::kInputPastEnd);
  return lines;
}

TEST(FileInput, CutsTheFileIntoItsLines) {
  // The channel reads 8192 bytes at a time: the third line runs from one read into the next.
  const std::string a(4000, 'a'), b(4000, 'b'), across(1000, 'x');
  const std::string longest(4096, 'b');
  const LinesCase cases[] = {
      {"CR LF", "12\r\n 3 \r\n", {"12", " 3 "}},
      {"LF alone", "12\n3\n", {"12", "3"}},
      {"no end to the last line", "12\r\n3", {"12", "3"}},
      {"blank lines", "\r\n\r\nx\r\n", {"", "", "x"}},
      {"a CR inside a line stays", "1\r2\r\n", {"1\r2"}},
      {"the end-of-file mark ends it",
       "1\r\n2\x1a"
       "3\r\n4\r\n",
       {"1", "2"}},
      {"nothing", "", {}},
      {"a line across two reads", a + "\r\n" + b + "\r\n" + across + "\r\n", {a, b, across}},
      {"the rest of a long line is passed over", longest + "cc\r\nnext\r\n", {longest, "next"}},
      {"a long line across reads", std::string(9000, 'c') + "\nd\n", {std::string(4096, 'c'), "d"}},
  };
  for (const LinesCase& c : cases) EXPECT_EQ(lines_of(c.bytes), c.lines) << c.what;
}

// Bytes that come a few at a time, as from a slow disk, into the smallest buffer the cutter
// makes: the lines of every length up to twice the longest kept, some with a carriage return
// at their end or where a long one is cut, run across each refill of the buffer, and come
// out as those of a file read in one go.
class TrickleReader : public LineReader {
 public:
  explicit TrickleReader(std::string bytes) : LineReader(0), bytes_(std::move(bytes)) {}

 private:
  std::size_t read_more(char* into, std::size_t room, int&) override {
    std::size_t got = std::min({room, bytes_.size() - read_, 1 + random_() % 6000});
    std::copy_n(bytes_.data() + read_, got, into);
    read_ += got;
    return got;
  }
  std::string bytes_;
  std::size_t read_ = 0;
  std::mt19937 random_{7};
};

TEST(FileInput, LinesRunAcrossTheRefillsOfTheBuffer) {
  std::mt19937 random(16);
  std::string bytes;
  std::vector<std::string> expected;
  for (int n = 0; n < 2000; ++n) {
    std::string line(std::uniform_int_distribution<std::size_t>(0, 8192)(random), 'x');
    for (char& c : line) c = static_cast<char>('a' + random() % 26);
    if (random() % 3 == 0 && !line.empty()) line.back() = '\r';
    if (random() % 5 == 0 && line.size() > 4096) line[4095] = '\r';
    bytes += line + "\n";
    std::string kept = line.substr(0, 4096);
    if (!kept.empty() && kept.back() == '\r') kept.pop_back();
    expected.push_back(kept);
  }
  bytes += "last\x1a" + std::string(5000, 'z') + "\n";
  expected.push_back("last");

  TrickleReader reader(bytes);
  std::vector<std::string> lines;
  while (!reader.at_end()) {
    std::string_view line;
    ASSERT_EQ(reader.next_line(line), failure::kNone);
    lines.emplace_back(line);
  }
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace platform
