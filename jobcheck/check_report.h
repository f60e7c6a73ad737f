#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "jobcheck/finding_list.h"
#include "platform/pc.h"

namespace jobcheck {

// The job check's list as a report of the report frame: the destination chooser, then on the
// disk the file base_path + "CHK" beside the job, on the printer, or on the screen 16 lines
// a page under a line that sums the list up. A finding longer than a line goes on in the
// next. False when a failure stopped the report before its end.
bool report_job_check(platform::Pc& pc, const std::string& base_path, const std::string& job_name,
                      const FindingList& findings);

// "10 nodes", "1 load case".
std::string counted(std::size_t count, std::string_view word);

// "2 faults and 1 note", "no faults".
std::string findings_summary(const FindingList& findings);

}  // namespace jobcheck
