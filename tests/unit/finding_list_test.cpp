// A list of findings stops after a screenful of findings on lines, says how many more there
// were, and still sums up, and ends with the status of, every finding.
#include "jobcheck/finding_list.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "exchange/exchange_result.h"
#include "jobcheck/check_report.h"

namespace jobcheck {
namespace {

Finding on_line(int line, Severity severity = Severity::fault) {
  return Finding{severity, "B.MSH", line, "finding " + std::to_string(line)};
}

Finding of_file(const std::string& message, Severity severity = Severity::fault) {
  return Finding{severity, "B.LDS", 0, message};
}

// "B.MSH:1: finding 1" to "B.MSH:20: finding 20": a screenful.
std::vector<std::string> lines_from(int first, int last) {
  std::vector<std::string> texts;
  for (int line = first; line <= last; ++line) {
    texts.push_back("B.MSH:" + std::to_string(line) + ": finding " + std::to_string(line));
  }
  return texts;
}

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(FindingList, ShowsAScreenfulOfFindingsOnLinesAndTellsHowManyMore) {
  struct Case {
    const char* what;
    int on_lines;                    // findings on lines 1 to this
    std::vector<std::string> texts;  // as listed
  };
  const Case cases[] = {
      {"none", 0, {}},
      {"a screenful", 20, lines_from(1, 20)},
      {"one more than a screenful", 21, joined({lines_from(1, 20), {"and 1 more"}})},
      {"two million", 2'000'000, joined({lines_from(1, 20), {"and 1999980 more"}})},
  };
  for (const Case& each : cases) {
    FindingList list;
    for (int line = 1; line <= each.on_lines; ++line) list.push_back(on_line(line));
    EXPECT_EQ(finding_texts(list, ""), each.texts) << each.what;
    EXPECT_EQ(list.total(), static_cast<std::size_t>(each.on_lines)) << each.what;
    EXPECT_LE(static_cast<std::size_t>(std::distance(list.begin(), list.end())),
              kScreenfulOfFindings)
        << each.what;
  }
}

// A file that is missing or cannot be read is never left out, wherever it comes.
TEST(FindingList, FindingsAboutAWholeFileAreAlwaysShown) {
  FindingList list;
  for (int line = 1; line <= 25; ++line) list.push_back(on_line(line));
  list.push_back(of_file("the file is missing", Severity::unreadable));
  EXPECT_EQ(finding_texts(list, "jobs"),
            joined({[] {
                      std::vector<std::string> texts = lines_from(1, 20);
                      for (std::string& text : texts) text = "jobs/" + text;
                      return texts;
                    }(),
                    {"jobs/B.LDS: the file is missing", "and 5 more"}}));
  EXPECT_EQ(exit_status(list), 2);
}

// The sum and the status count what was left out: here the only fault, after a screenful of
// notes.
TEST(FindingList, TheSumAndTheStatusCountEveryFinding) {
  FindingList notes;
  for (int line = 1; line <= 30; ++line) notes.push_back(on_line(line, Severity::note));
  EXPECT_EQ(exit_status(notes), 0);
  notes.push_back(on_line(31));
  EXPECT_EQ(std::distance(notes.begin(), notes.end()), 20);
  EXPECT_EQ(exit_status(notes), 1);
  EXPECT_EQ(findings_summary(notes), "1 fault and 30 notes");

  // Appended, a list keeps those it left out left out, and its findings count in the sum.
  FindingList both;
  both.push_back(on_line(1));
  both.append(notes);
  EXPECT_EQ(finding_texts(both, ""), joined({{"B.MSH:1: finding 1"},
                                             [] {
                                               std::vector<std::string> texts;
                                               for (int line = 1; line <= 19; ++line) {
                                                 texts.push_back("B.MSH:" + std::to_string(line) +
                                                                 ": note: finding " +
                                                                 std::to_string(line));
                                               }
                                               return texts;
                                             }(),
                                             {"and 12 more"}}));
  EXPECT_EQ(findings_summary(both), "2 faults and 30 notes");
}

}  // namespace
}  // namespace jobcheck

namespace exchange {
namespace {

using jobcheck::Finding;
using jobcheck::Severity;

Finding row_refusal(int line) {
  return Finding{Severity::fault, "B-nodes.csv", line, "refused " + std::to_string(line)};
}

std::vector<std::string> refusals_from(int first, int last) {
  std::vector<std::string> texts;
  for (int line = first; line <= last; ++line) {
    texts.push_back("csv/B-nodes.csv:" + std::to_string(line) + ": refused " +
                    std::to_string(line));
  }
  return texts;
}

// What an import found is one list and the job check another; each stops after a screenful,
// and what was written is told whatever came before.
TEST(ExchangeResult, EachListStopsAfterAScreenfulAndTheFilesWrittenAreAllTold) {
  ExchangeResult result;
  for (int line = 1; line <= 18; ++line) result.say(Folder::exchange, row_refusal(line));
  jobcheck::FindingList read;  // a list read on its own, which left 100 out
  for (int line = 19; line <= 140; ++line) read.push_back(row_refusal(line));
  result.refuse_all(Folder::exchange, read);
  result.say(Folder::exchange, row_refusal(141));
  result.tell(Folder::job, "B.MSH", "written: 2 nodes");
  result.refuse(Folder::job, Finding{Severity::fault, "B.LDS", 0, "cannot be written"});
  result.say(Folder::exchange, row_refusal(142));
  jobcheck::FindingList check;
  for (int line = 1; line <= 22; ++line) {
    check.push_back(Finding{Severity::fault, "B.MSH", line, "checked " + std::to_string(line)});
  }
  result.say_list(Folder::job, "job check: 22 faults", check);

  std::vector<std::string> expected = refusals_from(1, 20);
  expected.push_back("and 122 more");
  expected.push_back("jobs/B.MSH: written: 2 nodes");
  expected.push_back("jobs/B.LDS: cannot be written");
  expected.push_back("job check: 22 faults");
  for (int line = 1; line <= 20; ++line) {
    expected.push_back("jobs/B.MSH:" + std::to_string(line) + ": checked " + std::to_string(line));
  }
  expected.push_back("and 2 more");
  EXPECT_EQ(result_texts(result, "csv", "jobs"), expected);
  EXPECT_TRUE(result.refused);
}

}  // namespace
}  // namespace exchange
