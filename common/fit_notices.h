#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

// The values of a data file that no text of their field's width could keep, gathered while
// the file is read, so that start-up is held for one notice at most, however many there are.
class FitNotices {
 public:
  struct Note {
    std::string kind;
    int record_number;
    std::string value;   // as the file holds it, without blanks around it
    std::string stored;  // the text it is stored as
  };

  // A value of record record_number of a kind ("Node", "Member", "Property") and the text it
  // is stored as.
  void note(std::string_view kind, int record_number, std::string_view value,
            std::string_view stored);

  bool empty() const { return notes_.empty(); }
  // Every value noted, in the order they were read.
  const std::vector<Note>& notes() const { return notes_; }
  // "12 values changed to fit. Node record 3: 123456789 stored as 1.234568E+08": how many,
  // and the first of them.
  std::string summary() const;
  void clear() { *this = FitNotices{}; }

 private:
  std::vector<Note> notes_;
};

}  // namespace common
