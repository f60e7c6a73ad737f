#pragma once

#include <string>
#include <string_view>

namespace jobcheck {

// How bad a finding is: a file that could not be read, a fault in the records, or a note
// that asks for nothing.
enum class Severity { unreadable, fault, note };

// One line of the job check's list.
struct Finding {
  Severity severity;
  std::string file;  // the data file as the programs name it: "PORTAL.MSH"
  int line = 0;      // the file line the record begins on; 0 for the file as a whole
  std::string message;
  bool operator==(const Finding&) const = default;
};

// "PORTAL.MSH:4: node 3: Node Number ALREADY in file!", with the folder (which may be empty)
// in front of the file; a note says "note: " after the place, and a finding about the whole
// file has no line. Always one line: a control character in a name or a record is written
// as a C escape ("\n", "\x1b").
std::string finding_text(const Finding& finding, std::string_view folder);

}  // namespace jobcheck
