#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "common/launch_block.h"
#include "jobcheck/finding_list.h"

namespace launcher {

// The job check's list with what the analysis adds to it: the ways the structure can move
// freely and the rotations it holds at 0.
jobcheck::FindingList job_check_findings(const std::filesystem::path& folder,
                                         const common::LaunchBlock& block);

// volmerik --check JOB: the job check's list on output, one finding a line as
// FILE:LINE: message, the files named as the job is. Returns 0 when nothing but notes was
// found, 1 for faults, 2 when a file could not be read or the job cannot be one, and 2 with
// a message on errors when the list could not be written whole (output already failed
// before: it is not open).
int check_command(const std::string& job_path, std::ostream& output, std::ostream& errors);

}  // namespace launcher
