#pragma once

#include <string>
#include <string_view>

#include "common/screens/messages.h"

namespace common {

// Whether the lines of a data file fit its counts, and what the program says when they do not.
// A blank line shorter than the program writes a blank record, where a record belongs, is
// taken as one, since an editor that cuts trailing blanks leaves a blank record so; but it
// may as well be a line put in by hand, which shifts every record after it. So once a later
// line does not fit, it is the first such line that is named.
class LineFit {
 public:
  explicit LineFit(MessageRoutine& messages) : messages_(messages) {}

  // A short blank line taken as record number of the kind ("Node").
  void took_empty_line(int line, std::string_view kind_name, int number);

  // Line does not fit, for what the words say ("holds more than the node count"): the notice
  // names the file and the line (the first empty line taken as a record, when there is one),
  // held on the status line; then the program ends before it keeps anything of the file, so
  // that "9" cannot file what a misread shifted.
  [[noreturn]] void refuse(int line, std::string_view words);

  // Line holds something past the last record that the counts give: refused as above after an
  // empty line taken as a record, which may have pushed the last record there; otherwise told,
  // since "9" would not file it, and the reading goes on.
  void past_the_records(int line);

 private:
  MessageRoutine& messages_;
  int empty_line_ = 0;
  std::string empty_words_;
};

// A record as the notices name it, by its kind's name and its number: "node record 1".
std::string record_words(std::string_view kind_name, int number);

}  // namespace common
