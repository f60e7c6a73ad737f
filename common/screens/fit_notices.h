#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

// The values of a data file that no text of their field's width could keep, gathered while
// the file is read, so that start-up tells them all at once when the reading is over.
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
  // The notice when one value was noted: "1 value changed to fit. Node record 3: 123456789
  // stored as 1.234568E+08". More are listed by their lines.
  std::string summary() const;
  // "Node record 3: 123456789 stored as 1.234568E+08", for each value in turn.
  std::vector<std::string> lines() const;
  void clear() { *this = FitNotices{}; }

 private:
  static std::string told(const Note& note);
  std::vector<Note> notes_;
};

}  // namespace common
