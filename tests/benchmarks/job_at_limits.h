#pragma once

#include <filesystem>

namespace benchmarks {

// Writes LIMITS.MSH, LIMITS.LDS and LIMITS.PRP into the folder: a job at every limit, 128
// nodes, 256 members, 64 property records and 8 load cases of 128 node and 128 member loads,
// each file in the layout its program writes. Every load and every type is on the mesh.
void write_job_at_limits(const std::filesystem::path& folder);

}  // namespace benchmarks
