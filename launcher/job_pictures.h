#pragma once

#include <optional>

#include "analysis/job_analysis.h"
#include "jobcheck/job_files.h"
#include "picture/case_pictures.h"

namespace launcher {

// The pictures of a job read as the job check reads it, on the structure of its mesh file:
// the loads of its cases, the first shown the one at first.
picture::LoadsPicture loads_picture(const jobcheck::JobReadings& job, std::size_t first = 0);

// The results of the cases solved, for a job the analysis solved.
picture::ResultsPicture results_picture(const jobcheck::JobReadings& job,
                                        const analysis::JobAnalysis& analysis);

}  // namespace launcher
