#pragma once

#include <vector>

#include "common/program_frame.h"
#include "tarvelo/mesh/mesh_records.h"
#include "tarvelo/mesh/node_lists.h"

namespace tarvelo {

// The file line, counted from 1, on which each record stands: entry n - 1 for record n.
struct MeshFileLines {
  std::vector<int> nodes;
  std::vector<int> members;
};

// Reads the mesh file into the records: the node count and a line per node, then the member
// count and a line per member. Each record is taken from its own line. A count below 0 ends
// the reading there, and so does the end of the file after a node count of 0 (the member
// count then stays as it was), but members after a node count of 0 are read, as "9" files
// members before any node is typed. Counts above the limits are cut to them after message
// 15 or 16. A file whose lines do not fit its counts (an empty line where a record belongs,
// a count there, a count line that holds more) is refused with the line, and the program
// ends; lines past the last member are told. Runs under the program's error handler: a
// missing file is its new-file case, a damaged one its fallback with what was read so far.
// The lines of the records read go into lines, when given.
void read_mesh_file(common::ProgramFrame& frame, MeshRecords& mesh, MeshFileLines* lines = nullptr);

// Writes the mesh file: the node records in the write order (entry c names the node line
// written at place c, each node line once), then the member records in list order. A full disk
// writes the whole file again from its opening.
void write_mesh_file(common::ProgramFrame& frame, const MeshRecords& mesh,
                     const NodeList& write_order);

}  // namespace tarvelo
