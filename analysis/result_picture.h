#pragma once

#include <vector>

#include "analysis/job_analysis.h"
#include "picture/case_results.h"

namespace analysis {

// The steps along each member at which a picture's curves are drawn: its ends and the points
// between.
inline constexpr int kCurveSteps = 16;

// The cases solved, in order, as the pictures show them: at kCurveSteps + 1 points along each
// member, evenly spaced, the member's own displacement and its bending moment (MemberShape)
// in global axes, the moment as the vector x x M. The members in the order of their records.
std::vector<picture::CaseResults> result_pictures(const JobAnalysis& analysis);

}  // namespace analysis
