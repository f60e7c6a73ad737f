#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/case_results.h"
#include "analysis/frame_model.h"
#include "analysis/job_screening.h"
#include "jobcheck/finding.h"
#include "jobcheck/job_files.h"

namespace analysis {

// A job analysed, or why it could not be.
struct JobAnalysis {
  std::string job_name;  // the job file: "BRIDGE.JOB"
  // The reasons that kept it from being solved, and the notes of the readers and of the
  // analysis (rotations held at 0), in the job check's words.
  Screening screening;
  FrameModel model;
  int load_case_count = 0;  // in the load file
  int unknowns = 0;
  long factor_entries = 0;          // below the diagonal of the stiffness's factor
  std::vector<CaseResult> results;  // the cases solved, in order

  // 0 when solved, 1 when the job cannot be analysed, 2 when one of its files cannot be read.
  int status() const;
};

// Reads nothing: the job's three files as the job check read them. Solves every load case,
// or only the one numbered only_case.
JobAnalysis analyse_job(const jobcheck::JobReadings& job, const std::string& job_name,
                        std::optional<int> only_case = std::nullopt);

// What the analysis adds to the job check's list, for a job whose structure is clear: the
// ways the structure can move freely, the rotations held at 0 and, when the loads are clear
// too, node loads whose moments nothing would carry.
std::vector<jobcheck::Finding> analysis_findings(const jobcheck::JobReadings& job);

}  // namespace analysis
