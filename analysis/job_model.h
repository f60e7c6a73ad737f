#pragma once

#include "analysis/frame_model.h"
#include "jobcheck/job_files.h"

namespace analysis {

// The structure as numbers from the records, each field read by the number reading rule:
// the nodes in the order of their records, the members with the values of the first
// property record of their type. Only for a job whose structure screening is clear.
FrameModel structure_model(const jobcheck::JobReadings& job);

// The load cases as numbers, each member load on the first member with its two nodes. Only
// once the loads' screening is clear too.
void add_load_cases(FrameModel& model, const jobcheck::JobReadings& job);

}  // namespace analysis
