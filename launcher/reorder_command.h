#pragma once

#include <ostream>
#include <string>

namespace launcher {

// volmerik --reorder JOB [--seconds S] [--write]: the order of the smallest node bandwidth
// TARVELO's "r" finds for the job's mesh file, searched for at most S seconds, in one line on
// output: "BRIDGE.MSH: bandwidth 35 -> 16 (proven minimum)", or "(lower bound 10)" when the
// search ran out of time. With write, a better order is filed as TARVELO files it, through
// the same safe save, and read back. Returns 0, or 2 when the mesh cannot be read, reordered
// or written, with the reason on errors.
int reorder_command(const std::string& job_path, double seconds, bool write, std::ostream& output,
                    std::ostream& errors);

}  // namespace launcher
