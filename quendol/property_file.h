#pragma once

#include <vector>

#include "common/program_frame.h"
#include "common/record_list.h"
#include "quendol/property_records.h"

namespace quendol {

// Reads the property file into the records: the count, then each record's name and seven
// values, as one stream of items across the lines. A count below 0 ends the reading there; the
// records past 64 are dropped after message 9. A file whose lines do not fit the count is
// refused, and the program ends; lines past the last record are told. The file line on which
// each record begins goes into record_lines, when given: entry i - 1 for record i.
void read_property_file(common::ProgramFrame& frame, common::RecordList& records,
                        std::vector<int>* record_lines = nullptr);

// Writes the records as the property file: the count in two columns, then each record line
// with a comma in column 10.
void write_property_file(common::ProgramFrame& frame, const common::RecordList& records);

}  // namespace quendol
