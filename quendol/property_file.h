#pragma once

#include <vector>

#include "common/program_frame.h"
#include "common/record_line.h"
#include "quendol/property_records.h"

namespace quendol {

// The property records as the program holds them.
struct PropertyRecords {
  std::vector<common::RecordLine> lines = common::make_line_array(kPropertyLimit);
  int count = 0;
};

// Reads the property file into the records: the count, then each record's name and seven
// values, as one stream of items across the lines. The file line on which each record begins
// goes into record_lines, when given: entry i - 1 for record i.
void read_property_file(common::ProgramFrame& frame, PropertyRecords& records,
                        std::vector<int>* record_lines = nullptr);

// Writes the records as the property file: the count in two columns, then each record line
// with a comma in column 10.
void write_property_file(common::ProgramFrame& frame, const PropertyRecords& records);

}  // namespace quendol
