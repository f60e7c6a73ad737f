#pragma once

#include <filesystem>

#include "common/launch_block.h"
#include "jobcheck/finding_list.h"
#include "jobcheck/job_files.h"

namespace jobcheck {

// Checks a whole job: its mesh, load and property files in the job's folder, named as the
// programs name them from the block's job name, each read by its program's own reader and
// none written. The list holds, in this order: each file that is missing or cannot be read,
// with the reader's messages; each program's checking-pass findings for its records; then
// what one file says of another: member types without a property record, property records no
// member uses (notes), loads on nodes and members the mesh does not have, and loads or
// properties in a job without a mesh file.
FindingList check_job(const std::filesystem::path& folder, const common::LaunchBlock& block);
// The same check of files already read.
FindingList check_job(const JobReadings& job);

}  // namespace jobcheck
