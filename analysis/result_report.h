#pragma once

#include <string>
#include <vector>

#include "analysis/job_analysis.h"
#include "common/reports/listing.h"

namespace analysis {

// The solved job's report for the report frame, on the disk beside the job as its base name
// and "RES": first the conventions on one screen page, then the notes, then
// for each case solved its node displacements (the largest of each kind marked), its
// reactions with their sums beside the loads' and the equilibrium error, and its member end
// forces at both ends of each member.
common::SectionedListing result_report(const JobAnalysis& analysis);

// A value in ten characters: a sign position and four significant digits, "-1.234E-03";
// 0 as " 0" right-justified.
std::string result_number(double value);

}  // namespace analysis
