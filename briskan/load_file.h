#pragma once

#include <string>
#include <vector>

#include "briskan/load_cases.h"
#include "common/program_frame.h"

namespace briskan {

// Reads the load file into the cases at start-up: the number of cases, then per case its
// header (node-load count, member-load count, members' weight) and its records, taken as one
// stream of items across lines. Case 1 is current afterwards.
void read_load_file(common::ProgramFrame& frame, LoadCaseSet& cases);

// The lines of the load file for the cases as they stand: the number of cases, then per case
// its header, its node-load lines and its member-load lines.
std::vector<std::string> load_file_lines(const LoadCaseSet& cases);

// Drops the cases without records (the only case stays), writes the load file and makes
// case 1 current. A full disk starts the whole write again at its wait notice.
void write_load_file(common::ProgramFrame& frame, LoadCaseSet& cases);

}  // namespace briskan
