#pragma once

#include <string>
#include <string_view>

#include "common/screens/messages.h"

namespace common {

// Whether the lines of a data file fit its counts, and what the program says when they do not.
// Some lines where a record belongs are taken as one in doubt: a blank line shorter than the
// program writes a blank record, and a record of its first field alone that reads like a
// count (" 12"), since an editor that cuts trailing blanks leaves such records so; but the
// first may as well be a line put in by hand, the second a count that came early, either of
// which shifts every record after it. So once a later line does not fit, it is the first line
// taken in doubt that is named.
class LineFit {
 public:
  explicit LineFit(MessageRoutine& messages) : messages_(messages) {}

  // A line taken as record number of the kind ("Node"): words say what it may be instead
  // ("is empty").
  void took_in_doubt(int line, std::string_view words, std::string_view kind_name, int number);

  // Line does not fit, for what the words say ("holds more than the node count"): the notice
  // names the file and the line (the first line taken in doubt, when there is one),
  // held on the status line; then the program ends before it keeps anything of the file, so
  // that "9" cannot file what a misread shifted.
  [[noreturn]] void refuse(int line, std::string_view words);

  // Line holds something past the last record that the counts give: refused as above after a
  // line taken in doubt, which may have pushed the last record there; otherwise told, since
  // "9" would not file it, and the reading goes on.
  void past_the_records(int line);

 private:
  MessageRoutine& messages_;
  int doubtful_line_ = 0;
  std::string doubtful_words_;
};

// A record as the notices name it, by its kind's name and its number: "node record 1".
std::string record_words(std::string_view kind_name, int number);
// Where a record belongs, what the line holds in its place: "is empty where node record 1
// belongs".
std::string in_place_of(std::string_view words, std::string_view kind_name, int number);

}  // namespace common
