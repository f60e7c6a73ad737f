#pragma once

#include <string_view>
#include <vector>

#include "common/record_list.h"
#include "common/screens/messages.h"

namespace common {

// One failed check: the message code and the number of the record it is about.
struct RecordFinding {
  int code;
  int record;
  bool operator==(const RecordFinding&) const = default;
};

// The frame around a program's record checks: a progress line with the record count, the
// number of the record being checked at row 1, column 16, one line per finding below, and a
// key wait at the end when anything was found.
class CheckingPass {
 public:
  // number_picture: " ###" or " ##".
  CheckingPass(platform::Pc& pc, MessageRoutine& messages, std::string_view number_picture)
      : pc_(pc), messages_(messages), number_picture_(number_picture) {}

  // Clears the screen and prints the progress line with the count (and any further values of
  // its picture), then an empty line when asked.
  void begin(std::string_view progress_picture, std::initializer_list<double> values,
             bool empty_line);
  // The record's number at row 1, column 16; the cursor goes back where it was.
  void record(int number);
  // One finding: the message through the cursor entry.
  void finding(int code, int record_number) { messages_.at_cursor(code, record_number); }
  // The records of the list, each number shown in turn with its findings after it; the
  // findings must be in record order, each of a record of the list.
  void list(const RecordList& records, const std::vector<RecordFinding>& findings);
  // "Press ANY key to continue ..." when anything was found.
  void end();

 private:
  platform::Pc& pc_;
  MessageRoutine& messages_;
  std::string_view number_picture_;
};

}  // namespace common
