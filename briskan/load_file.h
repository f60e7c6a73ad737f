#pragma once

#include <array>
#include <string>
#include <vector>

#include "briskan/load_cases.h"
#include "common/program_frame.h"

namespace briskan {

// The file line, counted from 1, on which each load record begins: for case c, entry j - 1 of
// node_loads[c - 1] for its node load j, and of member_loads[c - 1] for its member load j.
struct LoadFileLines {
  std::array<std::vector<int>, kCaseLimit> node_loads;
  std::array<std::vector<int>, kCaseLimit> member_loads;
};

// The words a load record's name in its case begins with: "Case 2 " of "Case 2 node load".
inline std::string case_words(int load_case) {
  return "Case " + std::to_string(load_case) + " ";
}

// Reads the load file into the cases at start-up: the number of cases, then per case its
// header (node-load count, member-load count, members' weight) and its records, taken as one
// stream of items across lines. Every case the first line counts is read, one without loads
// as well. A file whose lines do not fit its counts is refused, and the program ends; lines
// past the last case are told. Case 1 is current afterwards. The lines of the records read go
// into lines, when given.
void read_load_file(common::ProgramFrame& frame, LoadCaseSet& cases,
                    LoadFileLines* lines = nullptr);

// Drops the cases without records (the only case stays), writes the load file and makes
// case 1 current. A full disk starts the whole write again at its wait notice. The numbers
// the dropped cases had go into dropped, when given, before the file is written.
void write_load_file(common::ProgramFrame& frame, LoadCaseSet& cases,
                     std::vector<int>* dropped = nullptr);

}  // namespace briskan
