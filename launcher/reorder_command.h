#pragma once

#include <ostream>
#include <string>

namespace launcher {

// volmerik --reorder JOB [--seconds S] [--write]: the order of the smallest node bandwidth
// TARVELO's "r" finds for the job's mesh file, with the work of S seconds (search_work), in
// one line on output: "BRIDGE.MSH: bandwidth 35 -> 16 (proven minimum)", or "(lower bound
// 10)" when the work was done first, with the clock named when it stopped the search. With
// write, a better order is filed as TARVELO files it, through the same safe save, and read
// back. Returns 0, or 2 when the mesh cannot be read, reordered or written, or the line
// cannot be written (and then nothing is filed), with the reason on errors.
int reorder_command(const std::string& job_path, double seconds, bool write, std::ostream& output,
                    std::ostream& errors);

}  // namespace launcher
